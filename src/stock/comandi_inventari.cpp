#include "stock/comandi_inventari.h"

#include "tables/riferimento.h"

namespace vesk::stock {

using namespace vesk::data;

namespace {

QString c(const char *t) { return QString::fromUtf8(t); }

bool registrata(const Row &r) { return rtrim(r.text(c("bflag1"))).compare(RigaRegistrata, Qt::CaseInsensitive) == 0; }

bool articolo(const Row &r)
{
    return rtrim(r.text(c("tipmov"))).compare(documents::RigaArticolo, Qt::CaseInsensitive) == 0;
}

documents::SalvataggioDocumento salvataggio(const documents::ChiaveDocumento &chiave)
{
    documents::SalvataggioDocumento sv;
    sv.disposizione = disposizioneInventari();
    sv.dichiarazioneRighe = &dichiarazioneInvmo();
    sv.chiave = chiave;
    return sv;
}

Failure inesistente(const QString &testo) { return fail(testo, Causa::Scomparsa); }

} // namespace

Result<TotaliInventario> aggiornaCostiInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return calcolaTotaliInventario(db, chiave);
    // The item lines with the last cost of their item on file.
    auto righe = db.query(c("SELECT l.bns, l.tipmov, l.bflag1, l.quantita, a.cofart FROM invmo l "
                            "JOIN articoli a ON a.codart = l.articoli "
                            "WHERE l.codute = ? AND l.bannoc = ? AND l.bnumer = ? ORDER BY l.bns"),
                          {chiave.societa, chiave.anno, chiave.numero});
    if (!righe)
        return righe.failure();
    // The posted lines are stored through the stock rule, the others
    // without it; the second save stores the totals of both.
    documents::SalvataggioDocumento postate = salvataggio(chiave);
    postate.magazzino = items::Documento::Inventario;
    documents::SalvataggioDocumento altre = salvataggio(chiave);
    for (const Row &r : std::as_const(*righe)) {
        if (!articolo(r))
            continue;
        const Decimal costo = decimalValue(r.value(c("cofart")));
        const Decimal quantita = decimalValue(r.value(c("quantita")));
        const Decimal totale =
            documents::totaleRiga(documents::RegolaTotaleRiga::Inventario, true, quantita, costo, {});
        documents::RigaDocumento riga;
        riga.numero = int(r.integer(c("bns")));
        riga.campi = {{c("costof"), costo}, {c("prezzo"), costo}, {c("totrig"), totale}};
        (registrata(r) ? postate : altre).righe.append(riga);
    }
    documents::TotaliDocumento totali;
    altre.totali = documents::passoTotali(regoleInventari(), &totali);
    if (!postate.righe.isEmpty())
        if (auto e = documents::salva(db, postate); !e)
            return e.failure();
    if (auto e = documents::salva(db, altre); !e)
        return e.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return totaliInventario(totali);
}

Result<EsitoConferma> confermaInventario(const Database &db, const documents::ChiaveDocumento &chiave,
                                         const items::Progresso &progresso)
{
    // One document kept whole: its lines' savepoints join this transaction.
    Transaction tx(db, Transaction::Intera);
    if (!tx.ok())
        return tx.failure();
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return inesistente(MsgInventarioInesistente);
    auto righe = db.query(c("SELECT bns, tipmov, bflag1 FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ? "
                            "ORDER BY bns"),
                          {chiave.societa, chiave.anno, chiave.numero});
    if (!righe)
        return righe.failure();
    EsitoConferma esito;
    // The item lines are posted by the inventory rule; the note lines move
    // nothing and are only marked, by a second save without the rule.
    documents::SalvataggioDocumento sv = salvataggio(chiave);
    sv.magazzino = items::Documento::Inventario;
    documents::SalvataggioDocumento note = salvataggio(chiave);
    for (const Row &r : std::as_const(*righe)) {
        if (registrata(r))
            continue;
        documents::RigaDocumento riga;
        riga.numero = int(r.integer(c("bns")));
        riga.campi = {{c("bflag1"), RigaRegistrata}};
        (articolo(r) ? sv : note).righe.append(riga);
    }
    esito.registrate = int(sv.righe.size());
    esito.note = int(note.righe.size());
    // A header already marked stays so; any other is confirmed now.
    if (documents::statoDelCampo(TabellaInventari, **letta, CampoRegistrato) != documents::Stato::Confermato) {
        sv.azione = documents::Azione::Conferma;
        sv.stato = {{CampoRegistrato, InventarioRegistrato}};
    }
    sv.progresso = progresso;
    auto salvato = documents::salva(db, sv);
    if (!salvato)
        return salvato.failure();
    if (!note.righe.isEmpty())
        if (auto n = documents::salva(db, note); !n)
            return n.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    esito.avvisi = salvato->avvisi;
    return esito;
}

Status cancellaInventario(const Database &db, const documents::ChiaveDocumento &chiave)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = leggiInventario(db, chiave);
    if (!letta)
        return letta.failure();
    // Only a header of the inventory type is deleted.
    if (!letta->has_value() ||
        rtrim((**letta).text(c("tipodoc"))).compare(TipoInventario, Qt::CaseInsensitive) != 0)
        return inesistente(MsgInventarioSparito);
    auto tipo = tables::tipoDocumento(db, TipoInventario);
    if (!tipo)
        return tipo.failure();
    documents::EliminazioneDocumento e;
    e.disposizione = disposizioneInventari();
    e.chiave = chiave;
    e.serie = tipo->has_value() ? (**tipo).numeratore.trimmed() : QString();
    e.magazzino = items::Documento::Inventario;
    if (auto r = documents::elimina(db, e); !r)
        return r;
    return tx.commit();
}

} // namespace vesk::stock
