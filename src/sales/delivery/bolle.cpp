#include "sales/delivery/bolle.h"

#include "sales/delivery/delivery.h"
#include "sales/delivery/editor_bolle.h"
#include "documents/trasporto.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

namespace vesk::sales::delivery {

using namespace vesk::data;

documents::Disposizione disposizioneBolle()
{
    return documents::disposizione(QStringLiteral("bolte"), QStringLiteral("bolmo"));
}

const documents::DichiarazioneDocumento &regoleBolle()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("bolle");
        r.disposizione = disposizioneBolle();
        r.regolaRiga = documents::RegolaTotaleRiga::Bolla;
        r.totali = documents::FamigliaTotali::Righe;
        r.numerazione.fonte = documents::FonteNumero::Digitato;
        r.numerazione.annoAbilitato = true;
        r.numerazione.annoNonAbilitato = MsgAnnoNonAbilitato;
        r.tabellaStati = r.disposizione.testata;
        return r;
    }();
    return d;
}

QString tipoMancante(const QString &tipo)
{
    return QStringLiteral("ATTENZIONE !!!! Manca il tipo documento %1 o il suo numeratore: la bolla non è stata "
                          "creata ...")
        .arg(tipo.trimmed());
}

Result<QString> serieDelTipo(const Database &db, const QString &tipo)
{
    auto t = tables::tipoDocumento(db, tipo);
    if (!t)
        return t.failure();
    if (!t->has_value() || (**t).numeratore.trimmed().isEmpty())
        return fail(tipoMancante(tipo));
    return (**t).numeratore.trimmed();
}

Result<std::optional<qint64>> numeroProposto(const Database &db, int societa, int anno, const QString &serie)
{
    return tables::proponi(db, {societa, serie, anno});
}

Result<qint64> ultimoNumeroBolle(const Database &db, int societa, int anno)
{
    auto r = db.first(QStringLiteral("SELECT (SELECT MAX(numero) FROM bolte WHERE codutente = ?1 AND anno = ?2) AS bolle, "
                                     "(SELECT MAX(numero) FROM reste WHERE codutente = ?1 AND anno = ?2) AS resi"),
                      {societa, anno});
    if (!r)
        return r.failure();
    const Row &riga = **r;
    if (riga.isNull(QStringLiteral("bolle")))
        return qint64(0);
    return std::max(riga.integer(QStringLiteral("bolle")), riga.integer(QStringLiteral("resi")));
}

Result<std::optional<Row>> leggiBolla(const Database &db, const documents::ChiaveDocumento &chiave)
{
    return documents::leggiTestata(db, disposizioneBolle(), chiave);
}

Result<Row> bollaPresente(const Database &db, const documents::ChiaveDocumento &chiave)
{
    auto letta = leggiBolla(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(MsgBollaNonPresente, Causa::Scomparsa);
    return **letta;
}

Status salvaTrasportoBolla(const Database &db, const documents::ChiaveDocumento &chiave, const documents::DatiTrasporto &dati,
                           bool causaleScelta)
{
    static const TableDecl bolte = tabellaBolte();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto letta = bollaPresente(db, chiave);
    if (!letta)
        return letta.failure();
    const Row &testata = *letta;
    const QString data = dati.data.toString(Qt::ISODate);
    Values v = {{QStringLiteral("dataor"), data}, {QStringLiteral("databo"), data}};
    const bool senzaCausale = testata.text(QStringLiteral("causa")).trimmed().isEmpty();
    for (const auto &campo : documents::valoriTrasporto(dati))
        if (campo.first != QStringLiteral("causa") || causaleScelta || senzaCausale)
            v.append(campo);
    documents::SalvataggioDocumento s;
    s.disposizione = disposizioneBolle();
    s.dichiarazioneTestata = &bolte;
    s.chiave = chiave;
    s.testata = v;
    if (causaleScelta && testata.text(QStringLiteral("flagfa")).trimmed() == BollaDaFatturare)
        s.stato = {{QStringLiteral("flagfa"), dati.gestione}};
    if (auto r = documents::salva(db, s); !r)
        return r.failure();
    return tx.commit();
}

bool numeroSequenziale(std::optional<qint64> proposto, qint64 ultimo) { return proposto.value_or(0) - ultimo == 1; }

} // namespace vesk::sales::delivery
