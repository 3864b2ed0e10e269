#pragma once
// prt10 - "Stampa Fatture e Note di Credito": prints a range of invoices and
// credit notes of the working year on A4 sheets or on the continuous form,
// one print job per document on the printer chosen in its list, and makes
// the PDF copy of the one document it was opened for, logging each step in
// its status box.  Opened for a range by the windows that make, finish or
// list invoices, or from the menu with the range last printed.

#include "core/registro.h"
#include "documents/finestra_stampa.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QDateTime>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

class Stampa;

namespace sales::emesse {
struct FatturaStampa;
struct DittaStampa;
struct RecapitiCliente;
}

// Label1 asks "Conferma Stampa"; the window has the copies box and the
// printer list.
class prt10 : public documents::FinestraStampa,
              public Caricabile,
              public ApertaCon<sales::invoicing::AperturaStampaFatture> {
    Q_OBJECT
    VESK_FINESTRA(prt10)
public:
    explicit prt10(QWidget *parent = nullptr);

    QCheckBox *cortesia = nullptr;      // "Fattura di Cortesia"
    QLineEdit *nomefileXML = nullptr;   // the document's own XML file, shown only
    QLineEdit *nomefile = nullptr;      // the PDF copy made last
    QRadioButton *Tpec = nullptr;
    QRadioButton *Tnorm = nullptr;
    QCheckBox *invio1 = nullptr;
    QCheckBox *invio2 = nullptr;
    QCheckBox *invio3 = nullptr;
    QLineEdit *pecsdiw = nullptr;
    QLineEdit *peccliw = nullptr;
    QLineEdit *peccommw = nullptr;
    QPlainTextEdit *txtStatus = nullptr;
    QPushButton *Command3 = nullptr;    // "Crea file PDF"
    QPushButton *Command4 = nullptr;    // "Invia E-mail"

    bool apri(const sales::invoicing::AperturaStampaFatture &apertura) override;
    bool carica() override;

    // A printer chosen in the list becomes the one of document prints and
    // enables both prints.
    void sceltaStampante(int indice);
    // "Stampa su Foglio A4" and " Modulo Continuo": the range, then the
    // window closes.
    void stampaA4();
    void stampaModuloContinuo();
    // "Crea file PDF": the PDF copy of the window's document.
    void creaPdf();

    // "Invia E-mail": the certified mode with Tpec chosen, the ordinary
    // mode with Tnorm.
    void inviaEmail();
    // Certified mode: the XML file to the exchange system, the PDF copy to
    // the customer's certified address, the XML file to the accountant, as
    // ticked.
    void sendmail2();
    // Ordinary mode: the PDF copy to the customer's e-mail addresses, the
    // XML file to the accountant.
    void sendmail3();
    // The clicks of the two options: the customer's address shown in
    // peccliw (and, for Tnorm, the recipients ticked).
    void clickTnorm();
    void clickTpec();

    // One time-stamped line in the status box.
    void scrivi_stato(const QString &testo);
    // The in-process PDF printer made ready (its status line).
    bool setto_pdf();
    // The PDF copy of document `numero` into the company's invoice folder,
    // its path in `nomefile`; false after a refusal or failure (shown).
    bool creo_pdf(qint64 numero);

private:
    std::optional<std::pair<int, int>> intervallo();
    // The document the PDF and the e-mail work on: the range boxes' when
    // both hold the same number (they open on the one handed over); none
    // after the message asking for one document.
    std::optional<qint64> documentoScelto();
    // One print job per document of the range, drawn by `disegna`.
    void stampaIntervallo(
        int dal, int al, int copie,
        const std::function<void(Stampa &, const sales::emesse::FatturaStampa &, const sales::emesse::DittaStampa &)>
            &disegna);
    void tornaAgliOrdini();
    // The customer of the document the range boxes name; none (0) when
    // they name a range.
    qint64 clienteDocumento();
    std::optional<std::optional<sales::emesse::RecapitiCliente>> recapitiDocumento();
    // The settings and callbacks of a mailing of this window.
    bool spedisci(bool certificata);

    std::optional<sales::invoicing::AperturaStampaFatture> apertura_;
    bool pdfPronto_ = false;
    QDateTime inizioPdf_;
};

} // namespace vesk
