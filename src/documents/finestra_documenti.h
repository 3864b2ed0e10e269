#pragma once
// The document lists of either party: a searchable list of the headers of
// one kind of document that a selection dialog chose (company, year,
// status, dates, numbers, customer or supplier), with the count and sums of the rows it shows, its
// printed listing, and the document of the current row for the editor and
// the print window it opens.  The list always keeps to the company; it is
// read again, on the same row, whenever a save writes its table; closing
// it, by whatever means, brings back the window that opened it.

#include "core/elenco.h"
#include "core/elenco_tabella.h"
#include "documents/disposizione.h"
#include "documents/elenco_documenti.h"

#include <QPointer>
#include <optional>

namespace vesk::documents {

struct DefinizioneDocumenti {
    // Table, columns, order, key field, grid and its margin.  Its condition
    // is the selection's, set by the list.
    DefinizioneElenco elenco;
    // The tables and key fields of the kind of document listed.
    Disposizione disposizione;
    // Whether the selection's document type narrows the list.
    bool conTipo = false;
    // The document types the list keeps to (empty: any).
    QStringList tipi;
    // The fields the totals add up, besides counting the rows.
    QStringList somme;
    // When given, a row adds to those sums only while this field holds a
    // value (it is still counted).
    QString sommeSoloCon;
    // When given, the status the list always keeps to, whatever the
    // selection handed over says.
    QString stato;
};

class FinestraDocumenti : public FinestraElenco, public ApertaCon<SelezioneDocumenti> {
    Q_OBJECT
public:
    // The selection to list; the load that follows lists it.  A selection
    // naming a party of the other side, or a type the list does not keep
    // to, is refused with its message and the list does not open.
    bool apri(const SelezioneDocumenti &selezione) override;
    // Lists the selection handed over, or, opened without one, every
    // document of the company and working year.
    bool carica() override;

    const SelezioneDocumenti &selezione() const { return selezione_; }
    // The count and sums of the rows the list shows now (its selection and
    // its search).
    Result<SommeDocumenti> somme() const;
    // The document of the current row; none when no row is chosen or the
    // row names none.
    std::optional<ChiaveDocumento> documentoScelto() const;
    // Prints the rows the list shows, in its order, on the current printer,
    // one row of cells per document; says why when it could not.
    bool stampaRighe(const ImpostazioneElenco &impostazione,
                     const std::function<QStringList(const data::Row &)> &celle, const QString &lavoro);

protected:
    FinestraDocumenti(DefinizioneDocumenti definizione, QList<RicercaElenco> ricerche = {},
                      QWidget *parent = nullptr);

    void esc() override { close(); }
    // Opened by a selection dialog, the list takes its place: the dialog
    // hides, so one "Gestione" and one "Uscita" show at a time, and comes
    // back as it was left when the list closes.
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    DefinizioneDocumenti documenti_;
    QPointer<QWidget> dialogo_;     // the selection dialog hidden under the list
    SelezioneDocumenti selezione_;
    bool selezionata_ = false;
    data::CondizioneSql condizione_;
};

} // namespace vesk::documents
