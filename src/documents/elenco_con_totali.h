#pragma once
// The document lists with totals: a document list (`FinestraDocumenti`)
// with the five buttons "Gestione ", "Stampa", "Stampa Elenco",
// "Calcola Totali" and "Uscita", and the taxable amount, VAT and total of
// the rows it shows in three boxes that stay hidden until "Calcola
// Totali".  The printed list has the boxed page header, eight columns and
// a totals band with what the boxes show.  "Uscita", Esc and every close
// bring back the selection dialog that opened the list.  What "Gestione ",
// "Stampa" and Enter open is the list's own.

#include "documents/finestra_documenti.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk::documents {

// What a list with totals prints and where it goes back.
struct DefinizioneTotali {
    QString selezione;          // the selection dialog "Uscita" brings back
    QString titolo;             // the printed list's title
    QString colonnaParte;       // the heading of its third column
    // The eight cells of a row in the printed list.
    std::function<QStringList(const data::Row &)> celle;
};

// The masks of the three totals.
inline const QString MascheraImponibileElenco = QStringLiteral("#,###,###0.00");
inline const QString MascheraTotaleElenco = QStringLiteral("###,##0.00");

class ElencoConTotali : public FinestraDocumenti {
    Q_OBJECT
public:
    bool carica() override;

    QTableView *flex1 = nullptr;
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command1 = nullptr;    // "Stampa"
    QPushButton *Command2 = nullptr;    // "Stampa Elenco"
    QPushButton *Command5 = nullptr;    // "Calcola Totali"
    QPushButton *Command3 = nullptr;    // "Uscita"
    QLabel *Label1 = nullptr;           // " Iva"
    QLineEdit *tivaw = nullptr;
    QLabel *Label2 = nullptr;           // " Imponibile"
    QLineEdit *timpw = nullptr;
    QLabel *Label3 = nullptr;           // " Totale"
    QLineEdit *totaw = nullptr;

    // Command5: the taxable amount, VAT and total of the rows listed,
    // summed exactly; an empty list shows empty boxes.
    void caltot();
    // Command2: prints the list with the totals the boxes show.
    void stampa();
    // "Uscita" and Esc: closes and brings back the selection dialog.
    void uscita();
    // Command1: prints the chosen document.
    virtual void stampaDocumento() = 0;
    // Command4: the chosen document in the editor.
    virtual void gestione() = 0;

    // The printed list's layout, with the totals the boxes show now.
    ImpostazioneElenco impostazioneStampa() const;

protected:
    ElencoConTotali(DefinizioneDocumenti definizione, DefinizioneTotali totali, QWidget *parent = nullptr);

    // Enter in the grid.
    virtual void invio() = 0;
    // A list read again while its totals are shown shows them anew.
    void dopoLettura() override;
    void esc() override { uscita(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void mostraTotali(bool si);

    DefinizioneTotali totali_;
    bool totaliMostrati_ = false;
};

// A number as an unformatted print shows it: its plain form with a blank
// where a minus would go and a blank after it; nothing for no value.
QString numeroStampato(const QVariant &v);
// A field of a listed row for its printed cell: its value, or its text
// (nothing when the row has no such field).
QVariant valoreCella(const data::Row &r, const char *campo);
QString testoCella(const data::Row &r, const char *campo);

} // namespace vesk::documents
