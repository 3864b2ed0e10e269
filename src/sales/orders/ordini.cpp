#include "sales/orders/ordini.h"

#include "core/formato.h"
#include "documents/stati.h"
#include "sales/orders/orders.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

documents::ChiaveDocumento chiaveDocumento(const ChiaveOrdine &k) { return {k.societa, k.anno, k.numero}; }

// The typed date as the table stores it; a text that is no date is kept
// as typed, so the save refuses it.
QVariant dataDaSalvare(const QString &testo)
{
    if (const auto d = leggiData(testo.trimmed()))
        return d->toString(Qt::ISODate);
    return testo;
}

} // namespace

documents::Disposizione disposizioneOrdini()
{
    return documents::disposizione(QStringLiteral("testa"), QStringLiteral("movimenti"));
}

const documents::DichiarazioneDocumento &regoleOrdini()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("ordini");
        r.disposizione = disposizioneOrdini();
        r.regolaRiga = documents::RegolaTotaleRiga::Ordine;
        r.totali = documents::FamigliaTotali::Righe;
        r.numerazione.fonte = documents::FonteNumero::Massimo;
        r.tabellaStati = r.disposizione.testata;
        return r;
    }();
    return d;
}

Result<std::optional<Row>> leggiOrdine(const Database &db, const ChiaveOrdine &chiave)
{
    return documents::leggiTestata(db, disposizioneOrdini(), chiaveDocumento(chiave));
}

documents::SalvataggioDocumento salvataggioTestata(const TestataOrdine &t)
{
    static const TableDecl dichiarazione = tabellaTesta();
    documents::SalvataggioDocumento s;
    documents::applica(regoleOrdini(), s);
    s.dichiarazioneTestata = &dichiarazione;
    s.chiave = chiaveDocumento(t.chiave);
    s.nuovo = t.chiave.numero == 0 || t.numeroDato;
    if (t.numeroDato) {
        s.fonte = documents::FonteNumero::Dato;
        s.numeroInUso = QStringLiteral("ATTENZIONE !!! L'ordine numero %1 dell'anno %2 esiste già: non è stato salvato")
                            .arg(t.chiave.numero)
                            .arg(t.chiave.anno);
    }
    s.testata = Values{
        {QStringLiteral("dataor"), dataDaSalvare(t.data)},
        {QStringLiteral("dsccliente"), t.dsccliente.left(45)},
        {QStringLiteral("cliente"), t.cliente},
        {QStringLiteral("codsede"), t.codsede},
        {QStringLiteral("dscsede"), t.dscsede.left(45)},
        {QStringLiteral("regis"), QString()},
        {QStringLiteral("commesso"), t.commesso},
        {QStringLiteral("codlis"), t.codlis.left(3)},
        {QStringLiteral("agente"), t.agente},
        {QStringLiteral("codpagamento"), t.codpagamento},
    };
    if (t.codrep)
        s.testata->append({QStringLiteral("codrep"), *t.codrep});
    // "L" on a new order and again on an open one; a closed order is
    // refused by its state before anything is written.
    s.stato = {{QStringLiteral("flagfa"), StatoInCorso}};
    s.azione = documents::Azione::Modifica;
    return s;
}

Result<ChiaveOrdine> salvaTestata(const Database &db, const TestataOrdine &t)
{
    auto esito = documents::salva(db, salvataggioTestata(t));
    if (!esito)
        return esito.failure();
    return ChiaveOrdine{esito->chiave.societa, esito->chiave.anno, esito->chiave.numero};
}

Status annullaOrdine(const Database &db, const ChiaveOrdine &chiave)
{
    auto testata = leggiOrdine(db, chiave);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return {};
    return documents::cambiaStato(db, disposizioneOrdini(), chiaveDocumento(chiave), QStringLiteral("flagfa"),
                                  StatoAnnullato, documents::Azione::Elimina);
}

Result<QString> descrizioneReparto(const Database &db, int codice)
{
    auto r = db.first(QStringLiteral("SELECT descrizione FROM reparti WHERE codice = ?"), {codice});
    if (!r)
        return r.failure();
    return r->has_value() ? rtrim((**r).text(QStringLiteral("descrizione"))) : QString();
}

QString letteraStato(StatoElenco s)
{
    switch (s) {
    case StatoElenco::InCorso:
        return StatoInCorso;
    case StatoElenco::Bollettati:
        return StatoBollettato;
    case StatoElenco::Fatturati:
        return StatoFatturato;
    case StatoElenco::Annullati:
        return StatoAnnullato;
    }
    return StatoInCorso;
}

CondizioneElenco condizioneElenco(int societa, int anno, StatoElenco stato)
{
    return {QStringLiteral("codutente = ? AND anno = ? AND flagfa = ?"), {societa, anno, letteraStato(stato)}};
}

CondizioneElenco condizioneData(int societa, const QDate &data)
{
    return {QStringLiteral("codutente = ? AND dataor = ? AND flagfa = ?"),
            {societa, data.toString(Qt::ISODate), StatoInCorso}};
}

Result<bool> ciSonoOrdini(const Database &db, const CondizioneElenco &c)
{
    auto r = db.first(QStringLiteral("SELECT 1 FROM testa WHERE ") + c.sql + QStringLiteral(" LIMIT 1"), c.valori);
    if (!r)
        return r.failure();
    return r->has_value();
}

} // namespace vesk::sales::orders
