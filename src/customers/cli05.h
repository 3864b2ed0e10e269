#pragma once
// cli05 - "Gestione Clienti": the tabbed customer card.

#include "core/campi.h"
#include "core/registro.h"
#include "customers/scheda_cliente.h"
#include "admin/caselle_contropartita.h"
#include "data/database.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vesk {

class GuardiaModifiche;

namespace customers {
struct Cliente;
}

class cli05 : public QWidget, public Caricabile, public ApertaCon<customers::CodiceCliente> {
    Q_OBJECT
    VESK_FINESTRA(cli05)
public:
    explicit cli05(QWidget *parent = nullptr);
    ~cli05() override;

    // Loads the customer its opener gave, or else `codice_cliente` (0: a
    // new one).
    bool carica() override;
    bool apri(const customers::CodiceCliente &cliente) override;

    // Header
    QLineEdit *Codicew = nullptr, *desclw = nullptr;
    QTabWidget *SSTab1 = nullptr;           // "Dati Generali", "Altri Dati", "WEB"
    // "Dati Generali"
    QLineEdit *indirw = nullptr, *cittaw = nullptr, *provw = nullptr, *codfiw = nullptr, *pivaw = nullptr,
              *clicliw = nullptr;
    QComboBox *capw = nullptr;
    QLineEdit *tel1w = nullptr, *tel2w = nullptr, *faxw = nullptr;
    QComboBox *DBCombo3 = nullptr;          // "Listino"
    QComboBox *DBCombo5 = nullptr;          // "Giorno di visita"
    QComboBox *DBCombo12 = nullptr;         // "Frequenza. Visita"
    QComboBox *DBCombo7 = nullptr;          // "Tipologia cliente"
    QComboBox *DBCombo8 = nullptr;          // "Pos.geografica"
    QComboBox *DBCombo9 = nullptr;          // "Zona"
    QComboBox *DBCombo10 = nullptr;         // "Insegna"
    QComboBox *DBCombo11 = nullptr;         // "Gruppo di appartenenza"
    QGroupBox *frameStato = nullptr;        // "Stato", locked until the password
    QCheckBox *Check2 = nullptr, *Check1 = nullptr, *Check7 = nullptr;   // "Attivo", "Sospeso", "SC"
    QGroupBox *frameClasse = nullptr;       // "Classe Cliente"
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    QGroupBox *frameAffidabilita = nullptr; // "Livello affidabilità"
    QRadioButton *Option6 = nullptr, *Option7 = nullptr, *Option8 = nullptr;
    QGroupBox *framePassword = nullptr;     // "Password"
    QLineEdit *passw = nullptr;
    // "Altri Dati"
    QComboBox *DBCombo2 = nullptr, *DBCombo6 = nullptr;     // "1°", "2°"
    QComboBox *DBCombo4 = nullptr;          // "Cliente Fatturazione"
    QComboBox *DBCombo1 = nullptr;          // "Agente"
    QPlainTextEdit *notew = nullptr;
    QLineEdit *sconw = nullptr, *dtattiw = nullptr;
    QGroupBox *frameTipoDocumento = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;    // "Bolla", "Fattura"
    QGroupBox *frameBolli = nullptr;
    QCheckBox *Check6 = nullptr;
    QLineEdit *impbolw = nullptr;
    CaselleContropartita contropartita;
    QLineEdit *fidow = nullptr;
    QGroupBox *frameGestioni = nullptr;
    QCheckBox *Check3 = nullptr, *Check5 = nullptr, *topdi = nullptr, *casa = nullptr, *Check4 = nullptr;
    QLineEdit *bancaw = nullptr, *abiww = nullptr, *cabww = nullptr, *ccw = nullptr, *ibanw = nullptr;
    QGroupBox *frameControllo = nullptr;
    QRadioButton *ok = nullptr, *nok = nullptr;             // "OK", "No OK"
    // "WEB"
    QLineEdit *naziow = nullptr, *pecw = nullptr, *codiceaew = nullptr;
    // Buttons
    QPushButton *Command4 = nullptr;        // save
    QPushButton *Command10 = nullptr;       // show the password box
    QPushButton *Command2 = nullptr;        // payment terms window
    QPushButton *Command1 = nullptr;        // "Sedi "
    QPushButton *Command6 = nullptr;        // exit

    // The save; true when the customer and its sub-account were stored
    // (the card is then cleared and closed).
    bool creo();
    void salva();
    void esci();
    void sedi();
    void mostraPassword();

    // The card's own choices, as the save writes them.
    QString stato() const { return stato_; }
    QString classe() const { return classe_; }
    QString affidabilita() const { return affidabilita_; }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;

private:
    QList<Campo> campiCliente();
    void costruisciPulsanti(QBoxLayout *v);
    QWidget *costruisciStato(QWidget *genitore);
    QWidget *costruisciDocumento(QWidget *genitore);
    QWidget *costruisciGestioni(QWidget *genitore);
    void collega();
    void nuovoCliente();
    bool leggiCliente(qint64 codice);
    void mostraCliente(const data::Row &riga);
    void mostraSpunte(const data::Row &riga);
    void azzera();
    void pubblica();
    void impostaStato(const QString &stato);
    void impostaClasse(const QString &classe);
    void impostaAffidabilita(const QString &livello);
    void controllaPassword();
    std::optional<customers::Cliente> leggiScheda();
    void aggiungiVisite(customers::Cliente &cliente) const;
    void aggiungiSpunte(data::Values &valori) const;
    static void riporta(QWidget *finestra);

    Campi campi_;
    GuardiaModifiche *guardia_ = nullptr;
    data::Database db_;
    qint64 codice_ = 0;
    std::optional<qint64> richiesto_;   // the customer the opener gave
    bool nuovo_ = false;
    QString desfat_;
    QString stato_, classe_, affidabilita_, disk_, unica_, bolli_;
};

} // namespace vesk
