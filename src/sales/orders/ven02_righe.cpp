// The lines of the order editor on the line editor: the grid with the two
// cells typed in it, the order's own checks and save of a line, and the
// totals.

#include "sales/orders/ven02.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/messaggi.h"
#include "documents/voce_riga.h"
#include "sales/orders/orders.h"
#include "sales/orders/righe_ordine.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::orders;

ImpostazioneGriglia ven02::grigliaOrdine()
{
    using documents::colonna;
    ImpostazioneGriglia g = grigliaRighe(tabellaMovimenti(),
                                         {colonna("bns", "", 300), colonna("articoli", "", 1600), colonna("eanrig", "", 1500),
                                          colonna("descrizione", "", 3800), colonna("quantita", "", 700),
                                          colonna("quaril", "", 900), colonna("prezzo", "", 800), colonna("colli", "", 600),
                                          colonna("sconto", "", 900), colonna("tipmov", "Tipo riga"), colonna("bflag1")});
    // Only the packages and the kind are typed in the grid, each cell
    // written by the order's save, with the line's total.
    const QString colli = QStringLiteral("colli");
    const QString stato = QStringLiteral("bflag1");
    celleDigitate(g, {colli, stato}, [this](const Database &db, const documents::RigaEditata &r, const Values &celle) {
        auto scritta = sales::orders::salvaRiga(db, {chiave_, r.numero, r.articolo, r.quantita, r.prezzo, r.sconto, celle});
        return scritta ? Status() : Status(scritta.failure());
    });
    g.regole[stato].lettura = [](const QString &testo) -> Result<QVariant> {
        if (!statoRigaValido(testo.trimmed()))
            return fail(MsgStatoRiga);
        return QVariant(testo.trimmed());
    };
    for (const data::Column &c : std::as_const(g.tabella.columns))
        if (c.name == colli)
            g.regole[colli].lettura = vuotoComeZero(c);
    return g;
}

documents::ChiaveDocumento ven02::chiaveRighe() const { return {chiave_.societa, chiave_.anno, chiave_.numero}; }

std::optional<documents::RigaEditata> ven02::leggiRiga()
{
    documents::ControlliRiga c{.parte = codcliw, .data = dataw, .senzaNumero = documents::MsgNumeroOrdineZero};
    c.articoloRiletto = true;
    c.propri = [this] {
        if (statoRigaValido(Statow->text()))
            return true;
        messaggio(MsgStatoRiga, Icona::Errore);
        return false;
    };
    return controllaRiga(c);
}

std::optional<documents::RigaMemorizzata> ven02::scriviRiga(const documents::RigaEditata &r)
{
    RigaDaSalvare riga{chiave_, r.numero, r.articolo, r.quantita, r.prezzo, r.sconto, campiRiga(r)};
    riga.campi += campiRigaEditore(r.articolo, r.voce.has_value(), colliRiga_, Statow->text());
    auto scritta = sales::orders::salvaRiga(db_, riga);
    if (!scritta) {
        messaggio(scritta.error(), Icona::Errore);
        return std::nullopt;
    }
    return documents::RigaMemorizzata{scritta->totali, {}};
}

std::optional<documents::TotaliDocumento> ven02::eliminaRigaDocumento(int numero)
{
    return rigaEliminata(eliminaRiga(db_, chiave_, numero));
}

void ven02::rigaSvuotata()
{
    Statow->setText(RigaVendita);
    colliRiga_ = Decimal();
}

void ven02::rigaCaricata(const Row &r)
{
    Statow->setText(testoRiga(r, QStringLiteral("bflag1")));
    const QString colli = QStringLiteral("colli");
    colliRiga_ = r.has(colli) && !r.isNull(colli) ? r.decimal(colli) : Decimal();
}

void ven02::mostraTotali(const documents::TotaliDocumento &t)
{
    // An order without lines leaves the boxes as they are.
    if (chiave_.numero == 0 || t.righe == 0)
        return;
    totimpw->setText(formatta(t.lordo, MascheraTotale));
    impnew->setText(formatta(t.netto, MascheraTotale));
    totscw->setText(formatta(t.sconto(), MascheraImporto));
    quantiw->setText(formatta(t.quantita, MascheraImporto));
    totcolw->setText(formatta(t.colli.rounded(0), QStringLiteral("###,##0")));
}

} // namespace vesk
