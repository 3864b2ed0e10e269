#pragma once
// ute07 - "Gestione Società": the company card.

#include "core/campi.h"
#include "core/registro.h"
#include "data/result.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class ute07 : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(ute07)
public:
    explicit ute07(QWidget *parent = nullptr);
    bool carica() override;

    // Company
    QLineEdit *desutew = nullptr, *codfiw = nullptr, *pivaw = nullptr, *indirw = nullptr, *capw = nullptr,
              *cittaw = nullptr, *provw = nullptr, *attivw = nullptr, *notew = nullptr;
    QGroupBox *frameTelefoni = nullptr;     // "Telefoni"
    QLineEdit *telefono1w = nullptr, *telefono2w = nullptr;
    QComboBox *DBCombo3 = nullptr;          // companies, no action
    // Bank
    QGroupBox *frameBanca = nullptr;        // "Banca:"
    QLineEdit *bancaw = nullptr, *abiw = nullptr, *cabw = nullptr, *ccw = nullptr, *cinw = nullptr, *ibanw = nullptr;
    // Goods destination
    QGroupBox *frameDestinazione = nullptr; // "Destinazione merci"
    QLineEdit *dintw = nullptr, *destw = nullptr, *dcapw = nullptr, *dlocw = nullptr, *dprw = nullptr;
    // Years
    QComboBox *DBCombo2 = nullptr;          // "Anno contabile produzione"
    QComboBox *DBCombo4 = nullptr;          // "Anno Contabile"
    // Ledger defaults
    QLineEdit *grbanw = nullptr, *cobanw = nullptr, *sobanw = nullptr, *desbanw = nullptr;
    QLineEdit *grcasw = nullptr, *cocasw = nullptr, *socasw = nullptr, *descasw = nullptr;
    QLineEdit *grarrw = nullptr, *coarrw = nullptr, *soarrw = nullptr, *desarrw = nullptr;
    QLineEdit *grarfw = nullptr, *coarfw = nullptr, *soarfw = nullptr, *desarfw = nullptr;
    QLineEdit *grricw = nullptr, *coricw = nullptr, *soricw = nullptr;
    QLineEdit *gracqw = nullptr, *coacqw = nullptr, *soacqw = nullptr;
    QLineEdit *grbolw = nullptr, *cobolw = nullptr, *sobolw = nullptr, *desbolw = nullptr;
    QLineEdit *grtraw = nullptr, *cotraw = nullptr, *sotraw = nullptr, *destraw = nullptr;
    QLineEdit *cauincw = nullptr, *caupagw = nullptr;
    // Group and account under which the customer and supplier cards open
    // their parties' sub-accounts.
    QLineEdit *grcliw = nullptr, *cocliw = nullptr, *grforw = nullptr, *coforw = nullptr;
    // Certified mail
    QGroupBox *framePec = nullptr;          // "Posta elettronica Certificata(PEC)"
    QLineEdit *userw = nullptr, *miapecw = nullptr, *miapasw = nullptr, *miaserverw = nullptr, *miaportaw = nullptr;
    QCheckBox *miassl = nullptr;
    // E-invoice exchange
    QLineEdit *pecsdiw = nullptr, *codicesdiw = nullptr, *emailcommw = nullptr, *percorsofatturew = nullptr;
    QCheckBox *fftp = nullptr;
    // The company's e-invoice FTP server (settings in vesk.ini, password
    // in the credential store), beside the "FTP" tick.
    QGroupBox *frameFtp = nullptr;          // "Invio fatture per FTP"
    QLineEdit *ftphostw = nullptr, *ftpportaw = nullptr, *ftputentew = nullptr, *ftpcartellaw = nullptr,
              *ftppasw = nullptr;
    // Ordinary mail
    QGroupBox *framePosta = nullptr;        // "Posta elettronica Normale"
    QLineEdit *emailw = nullptr, *passmw = nullptr, *serverw = nullptr, *portamw = nullptr;
    QCheckBox *sslmw = nullptr;
    // Buttons
    QPushButton *Command4 = nullptr;        // save
    QPushButton *Command6 = nullptr;        // exit

    void conferma();
    void esci();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    struct Terna {
        QLineEdit *gruppo, *conto, *sottoconto, *descrizione;
        bool picker;    // F3 opens the account picker
    };

    QList<Campo> campiScheda();
    void costruisci();
    QWidget *costruisciSocieta();
    QWidget *costruisciConti();
    QWidget *costruisciFtp();
    QWidget *costruisciPosta();
    void azzera();
    void chiaro();
    bool caricaRiga();
    void caricaAnni();
    void caricaConti();
    void caricaPassword();
    void caricaServerFtp();
    bool controlla();
    bool controllaServerFtp();
    void salvaServerFtp();
    bool controllaContiClientiFornitori();
    bool rifiuta(const QString &motivo, QWidget *casella);
    Status imposta();
    void dcont(const Terna &terna);
    void apriPicker(const Terna &terna);
    const Terna *ternaDi(const QObject *casella) const;

    // Every box of the card; those bound to a column of `utenti` are
    // cleared, loaded and read back through it.
    Campi campi_;
    QList<Terna> terne_;
};

} // namespace vesk
