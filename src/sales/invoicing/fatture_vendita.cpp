#include "sales/invoicing/fatture_vendita.h"

#include "documents/riepiloghi.h"
#include "documents/totali.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/invoicing.h"
#include "tables/numerazione.h"

namespace vesk::sales::invoicing {

using namespace vesk::data;

documents::Disposizione disposizioneFatture()
{
    documents::Disposizione d = documents::disposizione(QStringLiteral("fatte"), QStringLiteral("fatmo"));
    // A line names the delivery note, order or invoice it was made from.
    d.annoRiferimento = QStringLiteral("annobo");
    d.numeroRiferimento = QStringLiteral("numbo");
    d.dataRiferimento = QStringLiteral("databo");
    return d;
}

const TableDecl &dichiarazioneFatte()
{
    static const TableDecl t = tabellaFatte();
    return t;
}

const TableDecl &dichiarazioneFatmo()
{
    static const TableDecl t = tabellaFatmo();
    return t;
}

const documents::DichiarazioneDocumento &regoleFatture()
{
    static const documents::DichiarazioneDocumento d = [] {
        documents::DichiarazioneDocumento r;
        r.nome = QStringLiteral("fatture");
        r.disposizione = disposizioneFatture();
        r.dichiarazioneTestata = &dichiarazioneFatte();
        r.dichiarazioneRighe = &dichiarazioneFatmo();
        r.regolaRiga = documents::RegolaTotaleRiga::Fattura;
        r.totali = documents::FamigliaTotali::Fattura;
        r.numerazione.fonte = documents::FonteNumero::Digitato;
        r.numerazione.annoAbilitato = true;
        r.numerazione.annoNonAbilitato = delivery::MsgAnnoNonAbilitato;
        r.tabellaStati = r.disposizione.testata;
        // A line typed in the invoice editor posts by the editor's rule.
        r.magazzino = items::Documento::EditorFatture;
        return r;
    }();
    return d;
}

documents::PassoDocumento passoTotali()
{
    return documents::passoTotali(regoleFatture());
}

Result<std::optional<Row>> leggiFattura(const Database &db, const documents::ChiaveDocumento &chiave)
{
    return documents::leggiTestata(db, disposizioneFatture(), chiave);
}

Result<Row> fatturaPresente(const Database &db, const documents::ChiaveDocumento &chiave)
{
    auto testata = leggiFattura(db, chiave);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return fail(MsgFatturaNonPresente, Causa::Scomparsa);
    return **testata;
}

Result<std::optional<qint64>> numeroDocumentoProposto(const Database &db, int societa, int anno, const QString &tipo)
{
    auto serie = delivery::serieDelTipo(db, tipo);
    if (!serie)
        return serie.failure();
    return tables::proponi(db, {societa, *serie, anno});
}

Result<IvaSpese> ivaSpese(const Database &db, int societa, Decimal spese)
{
    auto r = db.first(QStringLiteral("SELECT ivatra FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    IvaSpese i;
    if (r->has_value())
        i.codice = rtrim((**r).text(QStringLiteral("ivatra")));
    if (spese.isZero() || i.codice.trimmed().isEmpty())
        return i;
    auto aliquote = documents::TabellaAliquote::carica(db);
    if (!aliquote)
        return aliquote.failure();
    if (const auto *a = aliquote->trova(i.codice))
        i.imposta = (Decimal::fromDouble(a->perce) * spese / Decimal::fromInt(100)).rounded(2);
    return i;
}

Result<SchedaFattura> schedaFattura(const Database &db, qint64 cliente)
{
    auto c = db.first(QStringLiteral("SELECT note, bolli, impbol FROM clienti WHERE codcliente = ?"), {cliente});
    if (!c)
        return c.failure();
    SchedaFattura s;
    if (!c->has_value())
        return s;
    const Row &r = **c;
    s.trovata = true;
    s.note = r.text(QStringLiteral("note")).trimmed();
    if (rtrim(r.text(QStringLiteral("bolli"))).toUpper() == QStringLiteral("S"))
        s.bolli = decimalValue(r.value(QStringLiteral("impbol")));
    return s;
}

} // namespace vesk::sales::invoicing
