#pragma once
// com01 - "Gestione Operatori": the login operators, their permissions and
// passwords.

#include "core/password.h"
#include "core/registro.h"
#include "core/tabella_gestita.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

inline const QString MsgPrimaSelezionare = QStringLiteral("ATTENZIONE ! ! ! .Prima selezionare un operatore !!!");
inline const QString MsgPasswordErrata = QStringLiteral("ATTENZIONE ! ! ! .La Password inserita non è corretta !!!");
inline const QString MsgCommessoMancante = QStringLiteral("ATTENZIONE ! ! ! .Il campo Commesso deve essere inserito !!!");
inline const QString MsgNuovaPassword = QStringLiteral("ATTENZIONE ! ! ! .Inserire la Nuova Password !!!");
inline const QString MsgEliminaOperatore =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Commesso...");

class com01 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(com01)
public:
    explicit com01(QWidget *parent = nullptr);
    bool carica() override;

    QLabel *Label1 = nullptr;           // "Operatore"
    QComboBox *DBCombo1 = nullptr;
    QPushButton *Command2 = nullptr;    // "Modifica Password"
    QLabel *Label2 = nullptr;           // "Vecchia Password"
    QLineEdit *passw = nullptr;
    QLabel *Label3 = nullptr;           // "Nuova Password"
    QLineEdit *npassw = nullptr;
    QGroupBox *Frame1 = nullptr;        // "Abilitazioni"
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr,
              *Check11 = nullptr, *Check12 = nullptr;
    QPushButton *Command4 = nullptr;    // save
    QPushButton *Command3 = nullptr;    // "Elimina"
    QPushButton *Command1 = nullptr;    // new operator
    QPushButton *Command6 = nullptr;    // exit

    // Rounds of the password hash (tests use few).
    int iterazioniPassword = IterazioniPassword;

    // The operator chosen in the combo: the window's own current row.
    std::optional<int> scelto() const { return scelto_; }

    void scegli(int indice);
    void modificaPassword();
    void verificaVecchia();
    void conferma();
    void elimina();
    void nuovo();
    // Adds an operator handed over by the insertion window; returns its code.
    Result<qint64> inserisci(const RecordTabella &record);

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void dimentica();
    void nascondiPassword();
    bool riempi();

    std::optional<ArchivioTabella> archivio_;
    QList<QCheckBox *> abilitazioni_;
    std::optional<int> scelto_;
    QString nomeScelto_;                // as stored
    QString hashScelto_;
};

} // namespace vesk
