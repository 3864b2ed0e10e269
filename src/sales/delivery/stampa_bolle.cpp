#include "sales/delivery/stampa_bolle.h"

#include "core/formato.h"
#include "documents/salvataggio.h"
#include "sales/delivery/bolle.h"

#include <cmath>

namespace vesk::sales::delivery {

using namespace vesk::data;

namespace {

// A text field that may be null reads as empty, without its padding.
QString testoStampaBolla(const Row &r, const char *campo)
{
    return documents::testoStampa(r, QString::fromUtf8(campo));
}

Result<QString> nomeRepartoBolla(const Database &db, int codice)
{
    auto r = db.first(QStringLiteral("SELECT descrizione FROM reparti WHERE codice = ?"), {codice});
    if (!r)
        return r.failure();
    return r->has_value() ? testoStampaBolla(**r, "descrizione") : QString();
}

// A line as the note's prints show it: a quantity, discount or total the
// line does not hold stays empty.
RigaBollaStampa rigaBollaStampa(const Row &r)
{
    RigaBollaStampa riga;
    riga.codice = testoStampaBolla(r, "articoli");
    riga.descrizione = testoStampaBolla(r, "descrizione");
    riga.unita = testoStampaBolla(r, "unitam");
    if (!r.isNull(QStringLiteral("quantita")))
        riga.quantita = r.decimal(QStringLiteral("quantita"));
    riga.tipo = testoStampaBolla(r, "bflag1");
    const auto importo = [&r](const QString &campo) {
        return r.has(campo) && !r.isNull(campo) ? std::optional<Decimal>(r.decimal(campo)) : std::nullopt;
    };
    riga.sconto = importo(QStringLiteral("sconto"));
    riga.totale = importo(QStringLiteral("totrig"));
    return riga;
}

// The destination of supplier documents: the first by name of the sites
// kept under customer 999999.
Result<std::optional<SedeDocumento>> destinazioneFornitori(const Database &db)
{
    auto s = db.first(QStringLiteral("SELECT * FROM sedi WHERE codcliente = 999999 ORDER BY desede LIMIT 1"));
    if (!s)
        return s.failure();
    if (!s->has_value())
        return std::optional<SedeDocumento>();
    return std::optional<SedeDocumento>(documents::sedeDa(**s));
}

// A document of a supplier's type takes its party from `fornitori`, and
// the supplier's payment term when it holds none of its own.
Status parteFornitore(const Database &db, const Row &testata, BollaStampa &b)
{
    auto a = anagrf(db, b.cliente);
    if (!a)
        return a.failure();
    b.fornitore = true;
    b.anagrafica.reset();
    if (a->cliente.trovata)
        b.anagrafica = *a;
    if (documents::interoStampa(testata, QStringLiteral("codpagamento")))
        return {};
    b.pagamento.clear();
    if (const std::optional<int> pagamento = a->cliente.codpagamento) {
        auto p = documents::descrizionePagamento(db, *pagamento);
        if (!p)
            return p.failure();
        b.pagamento = *p;
    }
    return {};
}

} // namespace

Result<Anagrafica> anagrf(const Database &db, qint64 fornitore)
{
    auto parte = documents::parteStampa(db, documents::Lato::Acquisto, fornitore);
    if (!parte)
        return parte.failure();
    auto sede = destinazioneFornitori(db);
    if (!sede)
        return sede.failure();
    return Anagrafica{std::move(*parte), std::move(*sede)};
}

Result<TipoStampa> leggiTipoStampa(const Database &db, const QString &codice)
{
    TipoStampa t;
    t.codice = codice.trimmed();
    auto r = db.first(QStringLiteral("SELECT testos, archi, stafi, numeratore FROM tipodoc WHERE coddoc = ?"),
                      {t.codice});
    if (!r)
        return r.failure();
    if (r->has_value()) {
        const Row &row = **r;
        t.trovato = true;
        t.titolo = testoStampaBolla(row, "testos").left(25);
        t.fornitore = testoStampaBolla(row, "archi").toUpper() == QStringLiteral("F");
        t.trasporto = testoStampaBolla(row, "stafi").toUpper() == QStringLiteral("SI");
        t.numeratore = testoStampaBolla(row, "numeratore");
    }
    return t;
}

Result<std::optional<Anagrafica>> anagr(const Database &db, qint64 cliente, qint64 sede)
{
    auto parte = documents::parteStampa(db, documents::Lato::Vendita, cliente);
    if (!parte)
        return parte.failure();
    if (!parte->trovata)
        return std::optional<Anagrafica>();
    auto s = documents::leggiSede(db, cliente, sede);
    if (!s)
        return s.failure();
    return std::optional<Anagrafica>(Anagrafica{std::move(*parte), std::move(*s)});
}

Result<std::optional<BollaStampa>> leggiBollaStampa(const Database &db, int societa, int anno, int numero)
{
    return leggiBollaStampa(db, societa, anno, numero, disposizioneBolle());
}

Result<std::optional<BollaStampa>> leggiBollaStampa(const Database &db, int societa, int anno, int numero,
                                                    const documents::Disposizione &disposizione)
{
    documents::DocumentoLetto letto;
    auto d = documents::leggiDocumentoStampa(db, disposizione, {societa, anno, numero}, &letto);
    if (!d)
        return d.failure();
    if (!d->has_value())
        return std::optional<BollaStampa>();
    const documents::DocumentoStampa &documento = **d;
    BollaStampa b;
    static_cast<documents::TestataStampa &>(b) = documento;
    b.sede = documento.codsede;
    if (documento.parte.trovata)
        b.anagrafica = Anagrafica{documento.parte, documento.sede};
    auto tipo = leggiTipoStampa(db, testoStampaBolla(letto.testata, "tipodoc"));
    if (!tipo)
        return tipo.failure();
    if (tipo->fornitore) {
        if (auto f = parteFornitore(db, letto.testata, b); !f)
            return f.failure();
    }
    if (auto reparto = documents::interoStampa(letto.testata, QStringLiteral("codrep"))) {
        auto n = nomeRepartoBolla(db, *reparto);
        if (!n)
            return n.failure();
        b.reparto = *n;
    }
    b.righe.reserve(letto.righe.size());
    for (const Row &r : letto.righe)
        b.righe.append(rigaBollaStampa(r));
    return std::optional<BollaStampa>(std::move(b));
}

QString motivoClienteMancante(qint64 cliente)
{
    return QStringLiteral("cliente %1 non in archivio").arg(cliente);
}

QString motivoFornitoreMancante(qint64 fornitore)
{
    return QStringLiteral("fornitore %1 non in archivio").arg(fornitore);
}

} // namespace vesk::sales::delivery
