#pragma once
// The window registry: every window of the program is created through its
// name.  Showing a window that is open brings it to the front; showing a
// closed one creates it and runs its load routine; closing destroys it.
// The registry remembers which window opened which, and places each new
// window over the main window instead of the corner of the screen.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <type_traits>

namespace vesk {

// A window with a load routine.  `carica` returns false when the window
// cannot work (it has told the user why); it is then closed at once.
class Caricabile {
public:
    virtual ~Caricabile() = default;
    virtual bool carica() = 0;
};

// A window opened for a given row: it receives the row's key (and whatever
// else it needs, such as whom to return to) as a typed argument before its
// load, instead of reading hand-offs from the working context.
template <class A>
class ApertaCon {
public:
    virtual ~ApertaCon() = default;
    // Takes the argument; false refuses the opening (after saying why).
    virtual bool apri(const A &argomento) = 0;
};

// Gives a window class its name, written once: `VESK_FINESTRA(pag01)` in
// the class makes `pag01::nome` the name it is registered and shown by.
#define VESK_FINESTRA(classe) \
public:                       \
    static inline const QString nome = QStringLiteral(#classe);

// Makes a new window of class T (the factory each window is registered by).
template <class T>
QWidget *creaFinestra()
{
    return new T;
}

class Registro {
public:
    // A window factory: a plain function, so registering the program's
    // windows at start costs a name and a pointer each.
    using Fabbrica = QWidget *(*)();
    // A factory that carries values of its own (tests, stand-in windows).
    using FabbricaConStato = std::function<QWidget *()>;

    void registra(const QString &nome, Fabbrica fabbrica);
    void registra(const QString &nome, FabbricaConStato fabbrica);
    // Any callable: one that converts to a plain function is kept as one.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Fabbrica> && !std::is_same_v<std::decay_t<F>, FabbricaConStato>)
    void registra(const QString &nome, F &&fabbrica)
    {
        if constexpr (std::is_convertible_v<F, Fabbrica>)
            registra(nome, static_cast<Fabbrica>(fabbrica));
        else
            registra(nome, FabbricaConStato(std::forward<F>(fabbrica)));
    }
    bool registrata(const QString &nome) const;
    // Forgets the window `nome`: what opens it by name finds it missing,
    // as in a program built without it.
    void togli(const QString &nome);
    QStringList nomi() const;

    // Shows the window `nome`; returns it, or nullptr when it is not
    // registered or its load refused.
    QWidget *mostra(const QString &nome, QWidget *apertaDa = nullptr);
    // The same, handing the window a typed argument before its load: a
    // window of a folder above is opened by name with an argument whose
    // type lives in a lower folder's rules.  A window already open takes
    // the new argument and loads again.  Nothing opens when the window
    // does not take that type of argument or refuses it.
    template <class A>
    QWidget *mostraCon(const QString &nome, QWidget *apertaDa, const A &argomento)
    {
        return mostraPreparata(nome, apertaDa, [&argomento](QWidget *w) {
            auto *c = dynamic_cast<ApertaCon<A> *>(w);
            return c && c->apri(argomento);
        });
    }
    // Shows the window `nome` behind `davanti`, which stays in front with
    // its focus where it was: the user goes on typing where he was.
    QWidget *mostraDietro(const QString &nome, QWidget *davanti);
    QWidget *aperta(const QString &nome) const;
    QWidget *apertaDa(const QString &nome) const;
    // Brings back to the front the window that opened `nome`, when it is
    // still open: a window that closes returns the user where he came
    // from.
    void tornaAChiHaAperto(const QString &nome) const;
    // The name under which `finestra` was shown (empty if none).
    QString nomeDi(const QWidget *finestra) const;
    void chiudi(const QString &nome);
    // Closes and shows again, with the same opener.
    QWidget *ricarica(const QString &nome);
    QStringList aperte() const;

    void chiudiTutte();
    // True while chiudiTutte closes the windows: nothing is asked then.
    bool chiudeTutte() const { return chiudeTutte_; }
    void svuota();          // forgets every factory too (tests)

    template <class T>
    T *mostra(const QString &nome, QWidget *apertaDa = nullptr) { return qobject_cast<T *>(mostra(nome, apertaDa)); }

    // The window class T under its own name (see VESK_FINESTRA).
    template <class T>
    void registra() { registra(T::nome, &creaFinestra<T>); }
    template <class T>
    T *mostra(QWidget *apertaDa = nullptr) { return qobject_cast<T *>(mostra(T::nome, apertaDa)); }
    // `registro().mostra<art13>(this, ChiaveRigaListino{...})`.
    template <class T, class A>
    T *mostra(QWidget *apertaDa, const A &argomento)
    {
        return qobject_cast<T *>(mostraCon(T::nome, apertaDa, argomento));
    }

private:
    QWidget *mostraPreparata(const QString &nome, QWidget *apertaDa, const std::function<bool(QWidget *)> &prepara);
    // Places a new window centred over the main window (the open window
    // with a menu bar), or over the screen when none is open, one step
    // down and right of any open window already in that place.
    void posiziona(QWidget *w) const;

    struct Aperta {
        QPointer<QWidget> finestra;
        QPointer<QWidget> apertaDa;
    };
    std::map<QString, Fabbrica> fabbriche_;
    std::map<QString, FabbricaConStato> fabbricheConStato_;
    std::map<QString, Aperta> aperte_;
    bool chiudeTutte_ = false;
};

Registro &registro();

} // namespace vesk
