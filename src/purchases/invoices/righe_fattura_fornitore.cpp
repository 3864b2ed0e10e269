#include "purchases/invoices/righe_fattura_fornitore.h"

#include "documents/stati.h"
#include "items/giacenze.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/invoices.h"

namespace vesk::purchases::invoices {

documents::DichiarazioneDocumento righeFattureFornitori()
{
    static const data::TableDecl testaof = tabellaTestaof();
    static const data::TableDecl ordinif = tabellaOrdinif();
    // The invoice's kind as declared when its tables were registered.
    documents::DichiarazioneDocumento r =
        documents::dichiarazione(regoleFattureFornitori().nome).value_or(regoleFattureFornitori());
    if (!r.dichiarazioneTestata)
        r.dichiarazioneTestata = &testaof;
    if (!r.dichiarazioneRighe)
        r.dichiarazioneRighe = &ordinif;
    // Only when the invoice's type moves stock (the store is told so by
    // the type's flag).
    r.magazzino = items::Documento::RigaFatturaFornitore;
    orders::righeAcquisto(r, {true, QStringLiteral("PZ"), true});
    r.totaleDalRicevuto = true;
    // A blocked invoice was passed to the accounts: its own words.
    r.testoStato = [](documents::Stato s) {
        return s == documents::Stato::Bloccato ? MsgFatturaBloccata : QString();
    };
    r.scomparso = fatturaScomparsa;
    return r;
}

} // namespace vesk::purchases::invoices
