#include "purchases/invoices/fattura_fornitore.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "documents/conversione_documento.h"
#include "documents/dichiarazione.h"
#include "documents/riepiloghi.h"
#include "documents/stati.h"
#include "documents/totali.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"

namespace vesk::purchases::invoices {

using namespace vesk::data;
using documents::ChiaveDocumento;

namespace {

QString ff(const char *t) { return QString::fromUtf8(t); }

QString campoFattura(const Row &r, const QString &campo)
{
    return !r.has(campo) || r.isNull(campo) ? QString() : rtrim(r.text(campo));
}

// Gives back the supplier document `o` an invoice's lines were made
// from: an order invoiced directly (it carries the invoice's type the
// conversion gave it) is an open order again; a delivery note imported is
// invoiceable again.  A document gone since, or no longer invoiced, only
// loses its mark of being in an invoice.
Status restituisci(const Database &db, const ChiaveDocumento &o)
{
    const documents::Disposizione d = orders::disposizioneOrdiniFornitori();
    auto letta = documents::leggiTestata(db, d, o);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return {};
    const Row &t = **letta;
    if (documents::statoDelCampo(d.testata, t, ff("fl2ts")) == documents::Stato::Fatturato) {
        const bool diretta =
            campoFattura(t, ff("tipodoc")).compare(TipoFatturaAcquistoImmediata, Qt::CaseInsensitive) == 0;
        if (auto c = documents::cambiaStato(db, d, o, ff("fl2ts"), diretta ? orders::StatoOrdine : orders::StatoRicevuto,
                                            documents::Azione::Restituisci);
            !c)
            return c;
        // An order invoiced directly is open again: no longer marked as
        // gone out, so it can be received or invoiced anew.
        if (diretta)
            if (auto c = documents::cambiaStato(db, d, o, ff("fl1ts"), QString(), documents::Azione::Segna); !c)
                return c;
    }
    // Its mark of being in an invoice goes, through the core like every
    // header write of a document.
    return documents::cambiaStato(db, d, o, ff("fl3ts"), QString(), documents::Azione::Segna);
}

} // namespace

QString numeroFatturaInUso(const ChiaveDocumento &k)
{
    return ff("ATTENZIONE !!! Il numero %1/%2 è già in uso da un'altra Controfattura: ripetere \"Nuovo\" per avere il "
             "numero seguente.")
        .arg(k.numero)
        .arg(k.anno);
}

QDate dataNuovaFattura(int anno, const QDate &oggi) { return oggi.year() == anno ? oggi : QDate(anno, 12, 31); }

Result<std::optional<Row>> leggiFattura(const Database &db, const ChiaveDocumento &k)
{
    return documents::leggiTestata(db, disposizioneFattureFornitori(), k);
}

Result<Row> fatturaPresente(const Database &db, const ChiaveDocumento &k)
{
    return documents::testataDi(db, regoleFattureFornitori(), k);
}

Result<documents::EsitoSalvataggio> salvaTestataFattura(const Database &db, const TestataFatturaFornitore &t)
{
    const auto data = leggiData(t.data);
    if (!data)
        return fail(MessaggioDataNonCorretta);
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = leggiFattura(db, t.chiave);
    if (!letta)
        return letta.failure();
    if (t.nuova && letta->has_value())
        return fail(numeroFatturaInUso(t.chiave));
    if (!t.nuova && !letta->has_value())
        return fail(fatturaScomparsa(t.chiave), Causa::Scomparsa);
    if (!t.nuova)
        if (const QString r = documents::rifiutoModifica(regoleFattureFornitori(), **letta); !r.isEmpty())
            return fail(r);
    documents::SalvataggioDocumento sv;
    documents::applica(regoleFattureFornitori(), sv);
    sv.chiave = t.chiave;
    sv.nuovo = t.nuova;
    sv.serie = t.nuova ? t.serie : QString();
    sv.numeroInUso = numeroFatturaInUso(t.chiave);
    sv.movimentaMagazzino = false;
    Values v{{ff("dscfornitore"), t.nome},
             {ff("codfor"), t.fornitore},
             {ff("rifor"), QVariant()},
             {ff("dataco"), QVariant()},
             {ff("dataor"), data->toString(Qt::ISODate)},
             {ff("annofa"), data->year()}};
    if (!t.tipo.trimmed().isEmpty())
        v.append({ff("tipodoc"), t.tipo.leftJustified(13, QLatin1Char(' '))});
    sv.testata = v;
    auto e = documents::salva(db, sv);
    if (!e)
        return e;
    if (Status c = tx.commit(); !c)
        return c.failure();
    return e;
}

Result<QuantitaFattura> quantitaFattura(const Database &db, const ChiaveDocumento &k)
{
    auto righe = db.query(ff("SELECT quantita, quanci FROM ordinif WHERE codutente = ? AND bannoc = ? AND bnumer = ? "
                            "AND tipmov = ?"),
                          {k.societa, k.anno, k.numero, ff("AR")});
    if (!righe)
        return righe.failure();
    const documents::TotaliDocumento t = documents::calcolaTotali(*righe, documents::TabellaAliquote());
    return QuantitaFattura{int(t.righe), t.quantita, t.quantitaRicevuta};
}

Result<bool> bloccaSbloccaFattura(const Database &db, const ChiaveDocumento &k)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto t = fatturaPresente(db, k);
    if (!t)
        return t.failure();
    const bool bloccata = documents::statoDi(disposizioneFattureFornitori().testata, *t) == documents::Stato::Bloccato;
    QString valore = FatturaBloccata;
    if (bloccata)
        valore = campoFattura(*t, ff("fl2ts")).compare(FatturaRegistrataF, Qt::CaseInsensitive) == 0 ? FatturaConfermata
                                                                                              : QString();
    if (auto c = documents::cambiaStato(db, disposizioneFattureFornitori(), k, ff("fl1ts"), valore,
                                        bloccata ? documents::Azione::Sblocca : documents::Azione::Modifica);
        !c)
        return c.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return !bloccata;
}

Status eliminaFattura(const Database &db, const ChiaveDocumento &k)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto t = fatturaPresente(db, k);
    if (!t)
        return t.failure();
    if (const QString r = documents::rifiutoModifica(regoleFattureFornitori(), *t); !r.isEmpty())
        return fail(r);
    const QString tipo = campoFattura(*t, ff("tipodoc"));
    auto movimenta = delivery::tipoMovimenta(db, tipo);
    if (!movimenta)
        return movimenta.failure();
    auto serie = orders::serieDelTipo(db, tipo);
    if (!serie)
        return serie.failure();
    // The documents to give back, by the links of the invoice's lines,
    // read before the deletion forgets them.
    auto origini = documents::documentiCollegati(db, disposizioneFattureFornitori(), k,
                                                 orders::disposizioneOrdiniFornitori());
    if (!origini)
        return origini.failure();

    documents::EliminazioneDocumento e;
    e.disposizione = disposizioneFattureFornitori();
    e.chiave = k;
    e.serie = *serie;
    e.magazzino = items::Documento::CancellaFatturaFornitore;
    e.movimentaMagazzino = *movimenta;
    e.dopo = [o = *origini](const Database &d, const ChiaveDocumento &) -> Status {
        for (const ChiaveDocumento &origine : o)
            if (Status r = restituisci(d, origine); !r)
                return r;
        return {};
    };
    if (Status r = documents::elimina(db, e); !r)
        return r;
    return tx.commit();
}

} // namespace vesk::purchases::invoices
