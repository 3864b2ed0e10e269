#include "sales/delivery/stampa_bolle.h"

#include "core/formato.h"

#include <cmath>

namespace vesk::sales::delivery {

using namespace vesk::data;

namespace {

// A text field that may be null reads as empty, without its padding.
QString testoStampaBolla(const Row &r, const char *campo)
{
    return rtrim(r.text(QString::fromUtf8(campo)));
}

std::optional<int> interoStampaBolla(const Row &r, const QString &campo)
{
    if (r.isNull(campo))
        return std::nullopt;
    return int(r.integer(campo));
}

std::optional<double> realeStampaBolla(const Row &r, const QString &campo)
{
    if (r.isNull(campo))
        return std::nullopt;
    return r.real(campo);
}

// A one-character code of the customer: its first character, or a blank
// when the field holds nothing.
QString codiceUnCarattereBolla(const Row &r, const char *campo)
{
    const QString v = testoStampaBolla(r, campo);
    return v.isEmpty() ? QStringLiteral(" ") : v.left(1);
}

Result<QString> descrizionePagamentoBolla(const Database &db, int codice)
{
    auto r = db.first(QStringLiteral("SELECT tdsc FROM tabsca WHERE tcod = ?"), {codice});
    if (!r)
        return r.failure();
    return r->has_value() ? testoStampaBolla(**r, "tdsc") : QString();
}

Result<QString> nomeRepartoBolla(const Database &db, int codice)
{
    auto r = db.first(QStringLiteral("SELECT descrizione FROM reparti WHERE codice = ?"), {codice});
    if (!r)
        return r.failure();
    return r->has_value() ? testoStampaBolla(**r, "descrizione") : QString();
}

Result<QList<RigaBollaStampa>> righeBollaStampa(const Database &db, int societa, int anno, int numero)
{
    auto righe = db.query(QStringLiteral("SELECT articoli, descrizione, unitam, quantita, bflag1, sconto, totrig FROM bolmo "
                                         "WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bnumer, bns"),
                          {societa, anno, numero});
    if (!righe)
        return righe.failure();
    QList<RigaBollaStampa> out;
    out.reserve(righe->size());
    for (const Row &r : *righe) {
        RigaBollaStampa riga;
        riga.codice = testoStampaBolla(r, "articoli");
        riga.descrizione = testoStampaBolla(r, "descrizione");
        riga.unita = testoStampaBolla(r, "unitam");
        if (!r.isNull(QStringLiteral("quantita")))
            riga.quantita = r.decimal(QStringLiteral("quantita"));
        riga.tipo = testoStampaBolla(r, "bflag1");
        riga.sconto = realeStampaBolla(r, QStringLiteral("sconto"));
        riga.totale = realeStampaBolla(r, QStringLiteral("totrig"));
        out.append(riga);
    }
    return out;
}

} // namespace

Result<std::optional<Anagrafica>> anagr(const Database &db, qint64 cliente, qint64 sede)
{
    auto c = db.first(QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {cliente});
    if (!c)
        return c.failure();
    if (!c->has_value())
        return std::optional<Anagrafica>();
    const Row &rc = **c;
    Anagrafica a;
    a.cliente.codice = cliente;
    a.cliente.nome = testoStampaBolla(rc, "dsccliente");
    a.cliente.indirizzo = testoStampaBolla(rc, "indirizzo");
    a.cliente.cap = testoStampaBolla(rc, "cap");
    a.cliente.citta = testoStampaBolla(rc, "citta");
    a.cliente.provincia = testoStampaBolla(rc, "provincia");
    a.cliente.piva = testoStampaBolla(rc, "piva");
    a.cliente.codpagamento = interoStampaBolla(rc, QStringLiteral("codpagamento"));
    a.cliente.sconto = int(rc.integer(QStringLiteral("sconto")));
    a.cliente.listino = testoStampaBolla(rc, "codlis");
    a.cliente.classe = codiceUnCarattereBolla(rc, "classe");
    a.cliente.affidabilita = codiceUnCarattereBolla(rc, "affidabilita");
    a.cliente.disk3 = codiceUnCarattereBolla(rc, "disk3");

    auto s = db.first(QStringLiteral("SELECT desede, indirizzo, cap, citta, provincia FROM sedi "
                                     "WHERE codcliente = ? AND codsed = ?"),
                      {cliente, sede});
    if (!s)
        return s.failure();
    if (s->has_value()) {
        const Row &rs = **s;
        a.sede = SedeDocumento{testoStampaBolla(rs, "desede"), testoStampaBolla(rs, "indirizzo"),
                               testoStampaBolla(rs, "cap"), testoStampaBolla(rs, "citta"),
                               testoStampaBolla(rs, "provincia")};
    }
    return std::optional<Anagrafica>(std::move(a));
}

Result<std::optional<DittaDocumento>> leggiDitta(const Database &db, int societa)
{
    auto r = db.first(QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<DittaDocumento>();
    const Row &u = **r;
    DittaDocumento d;
    d.nome = testoStampaBolla(u, "dscutente");
    d.indirizzo = testoStampaBolla(u, "indirizzo");
    d.cap = testoStampaBolla(u, "cap");
    d.localita = testoStampaBolla(u, "località");
    d.provincia = testoStampaBolla(u, "pr");
    d.telefono1 = testoStampaBolla(u, "telefono1");
    d.telefono2 = testoStampaBolla(u, "telefono2");
    d.piva = testoStampaBolla(u, "piva");
    d.email = testoStampaBolla(u, "email");
    d.banca = testoStampaBolla(u, "banca");
    d.iban = testoStampaBolla(u, "iban");
    return std::optional<DittaDocumento>(std::move(d));
}

Result<std::optional<BollaStampa>> leggiBollaStampa(const Database &db, int societa, int anno, int numero)
{
    auto t = db.first(QStringLiteral("SELECT * FROM bolte WHERE codutente = ? AND anno = ? AND numero = ?"),
                      {societa, anno, numero});
    if (!t)
        return t.failure();
    if (!t->has_value())
        return std::optional<BollaStampa>();
    const Row &r = **t;
    BollaStampa b;
    b.societa = societa;
    b.anno = anno;
    b.numero = numero;
    b.data = QDate::fromString(r.text(QStringLiteral("dataor")).left(10), Qt::ISODate);
    b.cliente = r.integer(QStringLiteral("cliente"));
    b.sede = r.integer(QStringLiteral("codsede"));
    b.causa = testoStampaBolla(r, "causa");
    b.aspetto = testoStampaBolla(r, "aspetto");
    b.porto = testoStampaBolla(r, "porto");
    b.acura = testoStampaBolla(r, "acura");
    b.note = testoStampaBolla(r, "note");
    b.colli = realeStampaBolla(r, QStringLiteral("colli"));
    b.peso = realeStampaBolla(r, QStringLiteral("peso"));
    b.dataUscita = QDate::fromString(r.text(QStringLiteral("dataus")).left(10), Qt::ISODate);
    b.oraUscita = testoStampaBolla(r, "oraus");

    auto a = anagr(db, b.cliente, b.sede);
    if (!a)
        return a.failure();
    b.anagrafica = std::move(*a);

    // The note's own payment terms; the customer's when the note has none.
    std::optional<int> pagamento = interoStampaBolla(r, QStringLiteral("codpagamento"));
    if (!pagamento && b.anagrafica)
        pagamento = b.anagrafica->cliente.codpagamento;
    if (pagamento) {
        auto p = descrizionePagamentoBolla(db, *pagamento);
        if (!p)
            return p.failure();
        b.pagamento = *p;
    }
    if (auto reparto = interoStampaBolla(r, QStringLiteral("codrep"))) {
        auto n = nomeRepartoBolla(db, *reparto);
        if (!n)
            return n.failure();
        b.reparto = *n;
    }
    auto righe = righeBollaStampa(db, societa, anno, numero);
    if (!righe)
        return righe.failure();
    b.righe = std::move(*righe);
    return std::optional<BollaStampa>(std::move(b));
}

QString motivoClienteMancante(qint64 cliente)
{
    return QStringLiteral("cliente %1 non in archivio").arg(cliente);
}

int spaziQuantita(Decimal quantita)
{
    if (!quantita.isValid())
        return 0;
    const qsizetype l = QString::number(quantita.parteIntera()).size();
    const qsizetype n = l < 4 ? 7 - l : 6 - l;
    return int(std::max<qsizetype>(n, 0));
}

QString quantitaStampata(Decimal quantita)
{
    return QString(spaziQuantita(quantita), QLatin1Char(' ')) + formatta(quantita, MascheraImporto);
}

} // namespace vesk::sales::delivery
