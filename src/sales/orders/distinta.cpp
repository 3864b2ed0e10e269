#include "sales/orders/distinta.h"

#include "customers/scelta_clienti.h"
#include "documents/salvataggio.h"
#include "documents/controlli_cliente.h"

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

// A text field that may be null or missing reads as empty.
QString testoDi(const Row &r, const QString &campo)
{
    return r.has(campo) ? r.text(campo) : QString();
}

Result<QList<RigaDistinta>> righeDistinta(const Database &db, const ChiaveOrdine &chiave)
{
    auto righe = db.query(QStringLiteral("SELECT articoli, eanrig, descrizione, unitam, quantita, colli FROM movimenti "
                                         "WHERE codute = ? AND bnumer = ? AND bannoc = ? ORDER BY bannoc, bnumer, bns"),
                          {chiave.societa, chiave.numero, chiave.anno});
    if (!righe)
        return righe.failure();
    QList<RigaDistinta> out;
    out.reserve(righe->size());
    for (const Row &r : *righe) {
        RigaDistinta riga;
        riga.codice = r.text(QStringLiteral("articoli"));
        riga.barcode = r.text(QStringLiteral("eanrig"));
        riga.descrizione = r.text(QStringLiteral("descrizione"));
        riga.unita = r.text(QStringLiteral("unitam"));
        riga.quantita = r.decimal(QStringLiteral("quantita"));
        if (!r.isNull(QStringLiteral("colli")))
            riga.colli = r.decimal(QStringLiteral("colli"));
        out.append(riga);
    }
    return out;
}

} // namespace

Result<std::optional<DistintaOrdine>> leggiDistinta(const Database &db, const ChiaveOrdine &chiave)
{
    if (chiave.numero == 0)
        return std::optional<DistintaOrdine>();
    auto testata = leggiOrdine(db, chiave);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return std::optional<DistintaOrdine>();
    const Row &t = **testata;
    DistintaOrdine d;
    d.chiave = chiave;
    d.data = QDate::fromString(t.text(QStringLiteral("dataor")).left(10), Qt::ISODate);
    d.cliente = t.integer(QStringLiteral("cliente"));
    d.nomeCliente = rtrim(t.text(QStringLiteral("dsccliente")));
    d.sede = rtrim(t.text(QStringLiteral("dscsede")));

    // The customer's and the site's current data, as the editor shows them.
    auto cliente = documents::caricaCliente(db, chiave.societa, d.cliente);
    if (!cliente)
        return cliente.failure();
    if (cliente->has_value()) {
        d.nomeCliente = (**cliente).nome;
        auto sede = customers::sedeScelta(db, d.cliente, t.integer(QStringLiteral("codsede")));
        if (!sede)
            return sede.failure();
        if (sede->has_value()) {
            const Row &s = **sede;
            d.sede = testoDi(s, QStringLiteral("desede"));
            d.indirizzo = testoDi(s, QStringLiteral("indirizzo"));
            d.localita = testoDi(s, QStringLiteral("citta"));
            d.telefono = testoDi(s, QStringLiteral("telefono1"));
        }
    }
    if (!t.isNull(QStringLiteral("codrep"))) {
        auto reparto = descrizioneReparto(db, int(t.integer(QStringLiteral("codrep"))));
        if (!reparto)
            return reparto.failure();
        d.reparto = *reparto;
    }
    auto righe = righeDistinta(db, chiave);
    if (!righe)
        return righe.failure();
    d.righe = std::move(*righe);
    return std::optional<DistintaOrdine>(std::move(d));
}

TotaliDistinta totaliDistinta(const QList<RigaDistinta> &righe)
{
    TotaliDistinta t;
    for (const RigaDistinta &r : righe) {
        t.quantita += r.quantita;
        if (r.colli)
            t.colli += *r.colli;
    }
    return t;
}

Status segnaStampata(const Database &db, const ChiaveOrdine &chiave)
{
    // Only the mark is written: the order's state, open or closed, stays.
    documents::CambioStati c;
    c.disposizione = disposizioneOrdini();
    c.documenti = {{chiave.societa, chiave.anno, chiave.numero}};
    c.campo = QStringLiteral("fl1ts");
    c.valore = OrdineStampato;
    c.azione = documents::Azione::Segna;
    c.assentiIgnorati = true;
    if (auto scritte = documents::cambiaStati(db, c); !scritte)
        return scritte.failure();
    return {};
}

} // namespace vesk::sales::orders
