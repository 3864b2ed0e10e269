#pragma once
// fat01 - "Gestione Fatture": the invoices and credit notes the selection
// dialog chose, in number order.  A click on the "Sel" column marks a
// document for electronic invoicing (stored at once); "Gestione ", a
// double click and Enter open the document in the editor, "Stampa" in the
// invoice print window; "Calcola Totali" adds up the amounts of the rows
// shown and "Stampa Elenco" prints them; "Crea File XML e Invia" shows the
// panel of the electronic invoices over the grid.

#include "documents/elenco_con_totali.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace vesk {

namespace sales::emesse {
class PostaRegistro;
struct FatturaInvio;
}

class fat01 : public documents::ElencoConPulsanti {
    Q_OBJECT
    VESK_FINESTRA(fat01)
public:
    explicit fat01(QWidget *parent = nullptr);

    bool carica() override;

    QLabel *Label2 = nullptr;           // " Iva"
    QLineEdit *tivaw = nullptr;
    QLabel *Label3 = nullptr;           // " Imponibile"
    QLineEdit *timpw = nullptr;
    QLabel *Label4 = nullptr;           // " Totale"
    QLineEdit *totaw = nullptr;
    QPushButton *Command13 = nullptr;   // "Crea File XML e Invia"

    // The panel "Crea file XML", in the grid's place when shown.
    QGroupBox *Frame7 = nullptr;
    QPlainTextEdit *txtStatus = nullptr;
    QCheckBox *invio1 = nullptr;        // "Agenzia delle Entrate"
    QCheckBox *invio2 = nullptr;        // "Cliente (Solo file PDF)"
    QCheckBox *invio3 = nullptr;        // "Commercialista(solo file XML)"
    QLineEdit *pecsdiw = nullptr;
    QLineEdit *peccliw = nullptr;
    QLineEdit *peccommw = nullptr;
    QLineEdit *nomefileXML = nullptr;
    QRadioButton *Tpec = nullptr;       // "Tramite PEC(Agenzia Entrate+Cliente)"
    QRadioButton *Tnorm = nullptr;      // "E-Mail (Cliente+Commercialista)"
    QCheckBox *artSI = nullptr;         // "Attiva"
    QLineEdit *numeroiw = nullptr;
    QLineEdit *numerofw = nullptr;
    QRadioButton *singola = nullptr;    // "Invio singola fattura"
    QRadioButton *tutte = nullptr;      // "Invio Tutte le fatture(unico file)"
    QPushButton *Command8 = nullptr;    // "Crea File XML"
    QPushButton *Command6 = nullptr;    // "Invia File XML"
    QPushButton *Command7 = nullptr;    // "Uscita" of the panel

    // Command4: the current document in the editor.
    void gestione() override;
    // Command1: the current document in the invoice print window.
    void stampaDocumento() override;
    // Command2: the list on the default printer, with its totals.
    void stampa() override;
    // Command13: the panel with its starting values.
    void mostraPannello();
    // One more line of the status box, after the current time.
    void scrivi_stato(const QString &testo);
    // Command8: the e-invoice files of the ticked invoices or of the range.
    void creo_xml();

    // Command6 "Invia File XML": with Tpec chosen, the certified-mail
    // channel (ftp_fatture 0) or the FTP channel (1); otherwise nothing.
    void inviaFileXml();
    // The ticked invoices by certified mail to the exchange system.
    void sendBat();
    // The ticked invoices uploaded to the company's FTP intermediary, each
    // then mailed to the customer and the accountant.
    void FTP_SendMail3();
    // The mailing of one uploaded invoice, its PDF copy made first when it
    // is missing.
    void sendmail3(sales::emesse::PostaRegistro &posta, const sales::emesse::FatturaInvio &fattura);

    // The printed list's layout, with the totals of the rows it prints.
    ImpostazioneElenco impostazioneStampa(const QList<data::Row> &righe) const;

protected:
    // Enter or a double click on a row: the document in the editor.
    void rigaConfermata(const data::Row &riga) override;
    // Command5: the sums of the rows shown, in the three total boxes; an
    // empty list leaves them as they were.
    void scriviTotali(const documents::SommeDocumenti &s) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;

private:
    void restaNelloSchermo();
    void costruisciPannello();
    void cellaCliccata(const QModelIndex &indice);
    void cambiaSel(const data::Row &riga);
    void apriEditor(const data::Row *riga, bool conData);
};

} // namespace vesk
