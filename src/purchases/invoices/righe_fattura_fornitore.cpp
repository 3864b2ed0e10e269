#include "purchases/invoices/righe_fattura_fornitore.h"

#include "documents/stati.h"
#include "items/giacenze.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/invoices.h"

namespace vesk::purchases::invoices {

const orders::TipoRigaAcquisto &tipoRigaFatturaFornitore()
{
    static const data::TableDecl testaof = tabellaTestaof();
    static const data::TableDecl ordinif = tabellaOrdinif();
    static const orders::TipoRigaAcquisto t = [] {
        orders::TipoRigaAcquisto r;
        r.disposizione = disposizioneFattureFornitori();
        r.dichiarazioneTestata = &testaof;
        r.dichiarazioneRighe = &ordinif;
        // Only when the invoice's type moves stock (the store is told so
        // by the type's flag).
        r.magazzino = items::Documento::RigaFatturaFornitore;
        // A blocked invoice was passed to the accounts: its own words.
        r.testoStato = [](documents::Stato s) {
            return s == documents::Stato::Bloccato ? MsgFatturaBloccata : QString();
        };
        r.unitaDaArticolo = true;
        r.unitaSenzaArticolo = QStringLiteral("PZ");
        r.noteSenzaArticolo = true;
        r.scomparso = fatturaScomparsa;
        return r;
    }();
    return t;
}

} // namespace vesk::purchases::invoices
