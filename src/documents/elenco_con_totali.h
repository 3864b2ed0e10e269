#pragma once
// The document lists with buttons: a document list (`FinestraDocumenti`)
// with "Gestione " and "Uscita", and as the list asks "Stampa" and the
// pair "Stampa Elenco" / "Calcola Totali" with boxes of totals that stay
// hidden until "Calcola Totali" and follow every reading after it.
// "Gestione " and "Stampa" stay off while the window they open (when the
// list names one) is not registered.
//
// `ElencoConTotali` is the list with the five buttons and the taxable
// amount, VAT and total of the rows it shows in three boxes.  Its printed
// list has the boxed page header, eight columns and a totals band with
// what the boxes show.  "Uscita", Esc and every close bring back the
// selection dialog that opened the list.  What "Gestione ", "Stampa" and
// Enter open is the list's own.

#include "documents/finestra_documenti.h"

#include <QHash>

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk::documents {

// A list of the headers of `disposizione` in the grid "flex1" with a
// margin of 250 twips, in the order of `ordine`, which is also its key.
DefinizioneDocumenti elencoDocumenti(Disposizione disposizione, QList<ColonnaElenco> colonne,
                                     const QString &ordine = QStringLiteral("numero"));

// The three amount fields of a header, as the totals add them up.
inline const QStringList CampiImporti = {QStringLiteral("totimp"), QStringLiteral("totiva"),
                                         QStringLiteral("totale")};

// The grid columns of a list over `campi`, in their order: a header's
// date 1000 twips wide, its number 800, its site 2500, any other 1000 and
// shown as text, unless `proprie` gives it a width and form of its own.
QList<ColonnaElenco> colonneDaCampi(const QList<CampoDocumenti> &campi,
                                    const QHash<QString, std::pair<int, Formato>> &proprie);

// The grid columns of the three amounts, "Imponibile", "Iva" and "Totale",
// then of the type and the year, of the widths in twips given.
QList<ColonnaElenco> colonneImportiTipoAnno(const std::array<int, 5> &twip);

// The buttons of a list and the windows they need.
struct PulsantiDocumenti {
    QString editore = {};       // the window "Gestione " opens (none: always on)
    QString stampa = {};        // the window "Stampa" opens (none: always on)
    bool conStampa = false;     // whether there is a "Stampa" (Command1)
    bool conTotali = false;     // whether there are "Stampa Elenco" and "Calcola Totali"
    // When given, the caption, and after each load this title with the
    // company's name and the year.
    QString titoloAnnuale = {};
};

class ElencoConPulsanti : public FinestraDocumenti {
    Q_OBJECT
public:
    // The buttons on or off by the windows they open, the totals hidden,
    // then the list read.
    bool carica() override;

    QTableView *flex1 = nullptr;
    QPushButton *Command4 = nullptr;    // "Gestione "
    QPushButton *Command1 = nullptr;    // "Stampa", when asked for
    QPushButton *Command2 = nullptr;    // "Stampa Elenco", with the totals
    QPushButton *Command5 = nullptr;    // "Calcola Totali", with the totals
    QPushButton *Command3 = nullptr;    // "Uscita"

    // Command4: the chosen document in the editor.
    virtual void gestione() = 0;
    // Command1: prints the chosen document.
    virtual void stampaDocumento() {}
    // Command2: prints the list.
    virtual void stampa() {}
    // Command5: the count and sums of the rows listed in the boxes; an
    // error reading them is told and the boxes stay as they were.
    void caltot();
    // Command3: closes the list.
    virtual void uscita() { close(); }

protected:
    ElencoConPulsanti(DefinizioneDocumenti definizione, PulsantiDocumenti bottoni, QWidget *parent = nullptr);

    // "Stampa", "Gestione " and "Uscita" at the right of the row of
    // buttons, Tab going through them in that order.
    void pulsantiADestra();
    // A total: its label and its read-only box, right-aligned, `twip` wide
    // at most; both hidden and shown with the totals.
    using VoceTotale = std::pair<QLabel *, QLineEdit *>;
    VoceTotale voceTotale(QStringView nomeEtichetta, const QString &testo, QStringView nomeCasella, int twip);
    // The boxes show the sums of `somme`.
    virtual void scriviTotali(const SommeDocumenti &somme) { Q_UNUSED(somme); }
    // The taxable amount, VAT and total of `s` (CampiImporti) in the three
    // boxes; false, touching nothing, when no document is listed.
    bool scriviImporti(const SommeDocumenti &s, QLineEdit *imponibile, QLineEdit *iva, QLineEdit *totale);
    // "Stampa", Enter and "Gestione " name the document of `riga`; none
    // (no row, or a row naming no document) shows `rifiuto`.
    std::optional<ChiaveDocumento> documentoDi(const std::optional<data::Row> &riga, const QString &rifiuto);
    // The same, the row read again first: a document deleted since the
    // list was read is told, and the list read again on its place.
    std::optional<ChiaveDocumento> documentoInArchivio(const std::optional<data::Row> &riga,
                                                       const QString &rifiuto);
    // A list read again while its totals are shown shows them anew.
    void dopoLettura() override;

private:
    void mostraTotali(bool si);

    PulsantiDocumenti pulsanti_;
    QList<QWidget *> totali_;
    bool totaliMostrati_ = false;
};

// The cells of a document in a printed list: number, short date, the
// party and the site (padded or cut to 30 and 25 characters), then the
// number fields and the text fields.
struct CelleDocumento {
    QString parte = QStringLiteral("dsccliente");
    bool conSede = true;            // without: an empty cell
    bool riempi = true;             // party and site padded with blanks, not only cut
    QStringList numeri = CampiImporti;
    QStringList testi = {QStringLiteral("tipodoc")};
    // How a number prints (numeroStampato when not given).
    std::function<QString(const QVariant &)> numero = {};
};
QStringList celleDocumento(const data::Row &r, const CelleDocumento &c);

// The printed list of documents: `titolo` in the boxed page header, 50
// rows of height 10 a page under headings 15 high, and the totals band:
// " Totali ", an empty box, then three boxes of the words and value of a
// total each (a total with no words: an empty box).
ImpostazioneElenco impostazioneDocumenti(const QString &titolo, QList<ColonnaStampa> colonne,
                                         const TestataRiquadri &riquadri,
                                         const QList<std::pair<QString, QString>> &totali);
// The eight printed columns of a list of amounts, the third headed `parte`.
QList<ColonnaStampa> colonneImporti(const QString &parte);
// The totals band's words of a list of amounts with the values of the
// three boxes.
QList<std::pair<QString, QString>> totaliImporti(const QString &imponibile, const QString &iva,
                                                 const QString &totale);
// Rows of "label  box", one total a row.
QGridLayout *righeTotali(const QList<std::pair<QLabel *, QLineEdit *>> &voci);

// What a list with totals prints and where it goes back.
struct DefinizioneTotali {
    QString selezione;          // the selection dialog "Uscita" brings back
    QString titolo;             // the printed list's title
    QString colonnaParte;       // the heading of its third column
    CelleDocumento celle;       // the eight cells of a row in the printed list
};

// The masks of the three totals.
inline const QString MascheraImponibileElenco = QStringLiteral("#,###,###0.00");
inline const QString MascheraTotaleElenco = QStringLiteral("###,##0.00");

// Its totals are the sums of CampiImporti.
class ElencoConTotali : public ElencoConPulsanti {
    Q_OBJECT
public:
    bool carica() override;

    QLabel *Label1 = nullptr;           // " Iva"
    QLineEdit *tivaw = nullptr;
    QLabel *Label2 = nullptr;           // " Imponibile"
    QLineEdit *timpw = nullptr;
    QLabel *Label3 = nullptr;           // " Totale"
    QLineEdit *totaw = nullptr;

    // Command4: the editor on the document of the chosen row (the current
    // one, else the first).
    void gestione() override { apriEditore(rigaScelta()); }
    // Command2: prints the list with the totals the boxes show.
    void stampa() override;
    // "Uscita" and Esc: closes and brings back the selection dialog.
    void uscita() override;

    // The printed list's layout, with the totals the boxes show now.
    ImpostazioneElenco impostazioneStampa() const;

protected:
    ElencoConTotali(DefinizioneDocumenti definizione, PulsantiDocumenti bottoni, DefinizioneTotali totali,
                    QWidget *parent = nullptr);

    // The editor on the document of `riga`, the list staying open beneath it.
    virtual void apriEditore(const std::optional<data::Row> &riga) = 0;
    // An empty list shows empty boxes.
    void scriviTotali(const SommeDocumenti &s) override;
    // Enter in the grid: as "Gestione ".
    virtual void invio() { gestione(); }
    // A double click on a row: the editor on its document.
    void rigaConfermata(const data::Row &riga) override { apriEditore(riga); }
    void esc() override { uscita(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    DefinizioneTotali totali_;
};

// A number as an unformatted print shows it: its plain form with a blank
// where a minus would go and a blank after it; nothing for no value.
QString numeroStampato(const QVariant &v);
// A field of a listed row for its printed cell: its value, or its text
// (nothing when the row has no such field).
QVariant valoreCella(const data::Row &r, const char *campo);
QString testoCella(const data::Row &r, const char *campo);

} // namespace vesk::documents
