#include "documents/documento_stampa.h"

#include "core/formato.h"
#include "documents/parte.h"
#include "documents/salvataggio.h"

namespace vesk::documents {

using namespace vesk::data;

namespace {

QString ds(const char *t) { return QString::fromUtf8(t); }

// A one-character code of a customer: its first character, or a blank
// when the field holds nothing.
QString unCarattere(const Row &r, const char *campo)
{
    const QString v = testoStampa(r, ds(campo));
    return v.isEmpty() ? QStringLiteral(" ") : v.left(1);
}

} // namespace

Result<std::optional<Row>> rigaDitta(const Database &db, int societa)
{
    return db.first(QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {societa});
}

Result<std::optional<DittaDocumento>> leggiDitta(const Database &db, int societa)
{
    auto r = rigaDitta(db, societa);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<DittaDocumento>();
    return std::optional<DittaDocumento>(dittaDa(**r));
}

DittaDocumento dittaDa(const Row &u)
{
    DittaDocumento d;
    d.nome = testoStampa(u, ds("dscutente"));
    d.indirizzo = testoStampa(u, ds("indirizzo"));
    d.cap = testoStampa(u, ds("cap"));
    d.localita = testoStampa(u, ds("località"));
    d.provincia = testoStampa(u, ds("pr"));
    d.telefono1 = testoStampa(u, ds("telefono1"));
    d.telefono2 = testoStampa(u, ds("telefono2"));
    d.piva = testoStampa(u, ds("piva"));
    d.email = testoStampa(u, ds("email"));
    d.banca = testoStampa(u, ds("banca"));
    d.iban = testoStampa(u, ds("iban"));
    return d;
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

QString testoStampa(const Row &r, const QString &campo)
{
    return r.has(campo) ? rtrim(r.text(campo)) : QString();
}

std::optional<int> interoStampa(const Row &r, const QString &campo)
{
    if (!r.has(campo) || r.isNull(campo) || rtrim(r.text(campo)).isEmpty())
        return std::nullopt;
    return int(r.integer(campo));
}

std::optional<double> realeStampa(const Row &r, const QString &campo)
{
    if (!r.has(campo) || r.isNull(campo))
        return std::nullopt;
    return r.real(campo); // double: packages and weight, not amounts
}

Decimal decimaleStampa(const Row &r, const QString &campo)
{
    return r.has(campo) && !r.isNull(campo) ? r.decimal(campo) : Decimal();
}

QDate dataStampa(const Row &r, const QString &campo)
{
    return QDate::fromString(testoStampa(r, campo).left(10), Qt::ISODate);
}

QString RigaStampa::segnoSconto() const
{
    if (!sconto.isZero())
        return QString();
    const QString t = tipo.trimmed().toUpper();
    if (t == QStringLiteral("O"))
        return QStringLiteral("OM");
    if (t == QStringLiteral("S"))
        return QStringLiteral("SM");
    return QString();
}

ParteStampa parteDa(const Row &r, Lato lato, qint64 codice)
{
    ParteStampa p;
    p.trovata = true;
    p.fornitore = lato == Lato::Acquisto;
    p.codice = codice;
    p.nome = testoStampa(r, parteDi(lato).nome);
    p.indirizzo = testoStampa(r, ds("indirizzo"));
    p.cap = testoStampa(r, ds("cap"));
    p.citta = testoStampa(r, ds("citta"));
    p.provincia = testoStampa(r, ds("provincia"));
    p.piva = testoStampa(r, ds("piva"));
    p.codpagamento = interoStampa(r, ds("codpagamento"));
    // A supplier has no discount, list or marks of a customer.
    if (p.fornitore)
        return p;
    p.sconto = interoStampa(r, ds("sconto")).value_or(0);
    p.listino = testoStampa(r, ds("codlis"));
    p.classe = unCarattere(r, "classe");
    p.affidabilita = unCarattere(r, "affidabilita");
    p.disk3 = unCarattere(r, "disk3");
    return p;
}

Result<ParteStampa> parteStampa(const Database &db, Lato lato, qint64 codice)
{
    auto r = leggiParte(db, lato, codice);
    if (!r)
        return r.failure();
    if (r->has_value())
        return parteDa(**r, lato, codice);
    ParteStampa p;
    p.fornitore = lato == Lato::Acquisto;
    p.codice = codice;
    return p;
}

SedeStampa sedeDa(const Row &s)
{
    return SedeStampa{testoStampa(s, ds("desede")), testoStampa(s, ds("indirizzo")), testoStampa(s, ds("cap")),
                      testoStampa(s, ds("citta")), testoStampa(s, ds("provincia"))};
}

Result<std::optional<SedeStampa>> leggiSede(const Database &db, qint64 cliente, qint64 sede)
{
    auto s = db.first(QStringLiteral("SELECT desede, indirizzo, cap, citta, provincia FROM sedi "
                                     "WHERE codcliente = ? AND codsed = ?"),
                      {cliente, sede});
    if (!s)
        return s.failure();
    if (!s->has_value())
        return std::optional<SedeStampa>();
    return std::optional<SedeStampa>(sedeDa(**s));
}

Result<QString> descrizionePagamento(const Database &db, int codice)
{
    auto r = db.first(QStringLiteral("SELECT tdsc FROM tabsca WHERE tcod = ?"), {codice});
    if (!r)
        return r.failure();
    return r->has_value() ? testoStampa(**r, ds("tdsc")) : QString();
}

TestataStampa testataDa(const Row &r, const Disposizione &d)
{
    TestataStampa t;
    t.societa = int(r.integer(d.societa));
    t.anno = int(r.integer(d.anno));
    t.numero = int(r.integer(d.numero));
    t.data = dataStampa(r, d.data);
    t.cliente = r.integer(d.parte);
    t.causa = testoStampa(r, ds("causa"));
    t.aspetto = testoStampa(r, ds("aspetto"));
    t.porto = testoStampa(r, ds("porto"));
    t.acura = testoStampa(r, ds("acura"));
    t.note = testoStampa(r, ds("note"));
    t.colli = realeStampa(r, ds("colli"));
    t.peso = realeStampa(r, ds("peso"));
    t.dataUscita = dataStampa(r, ds("dataus"));
    t.oraUscita = testoStampa(r, ds("oraus"));
    return t;
}

QList<RigaStampa> righeDa(const Rows &righe)
{
    QList<RigaStampa> out;
    out.reserve(righe.size());
    for (const Row &r : righe) {
        RigaStampa riga;
        riga.numero = interoStampa(r, ds("bns")).value_or(0);
        riga.codice = testoStampa(r, ds("articoli"));
        riga.descrizione = testoStampa(r, ds("descrizione"));
        riga.unita = testoStampa(r, ds("unitam"));
        riga.quantita = decimaleStampa(r, ds("quantita"));
        // A purchase line has its final cost where a sale has its price.
        riga.prezzo = decimaleStampa(r, r.has(ds("prezzo")) ? ds("prezzo") : ds("costof"));
        riga.sconto = decimaleStampa(r, ds("sconto"));
        riga.totale = decimaleStampa(r, ds("totrig"));
        riga.iva = testoStampa(r, ds("iva"));
        riga.tipo = testoStampa(r, ds("bflag1"));
        riga.tipmov = testoStampa(r, ds("tipmov"));
        riga.numbo = interoStampa(r, ds("numbo")).value_or(0);
        riga.annobo = interoStampa(r, ds("annobo")).value_or(0);
        riga.databo = dataStampa(r, ds("databo"));
        out.append(riga);
    }
    return out;
}

Result<std::optional<DocumentoStampa>> leggiDocumentoStampa(const Database &db, const Disposizione &d,
                                                            const ChiaveDocumento &chiave, DocumentoLetto *letto)
{
    auto documento = leggiDocumento(db, d, chiave);
    if (!documento)
        return documento.failure();
    if (!documento->has_value())
        return std::optional<DocumentoStampa>();
    const DocumentoLetto &l = **documento;
    DocumentoStampa out;
    static_cast<TestataStampa &>(out) = testataDa(l.testata, d);
    out.testata = l.testata;
    out.codsede = interoStampa(l.testata, ds("codsede")).value_or(0);
    out.parte.fornitore = d.lato == Lato::Acquisto;
    out.parte.codice = out.cliente;
    if (l.parte) {
        out.parte = parteDa(*l.parte, d.lato, out.cliente);
        // A customer's document names its delivery site.
        if (d.lato == Lato::Vendita) {
            auto sede = leggiSede(db, out.cliente, out.codsede);
            if (!sede)
                return sede.failure();
            out.sede = *sede;
        }
    }
    // The document's own payment terms; the party's when it has none.
    out.codpagamento = interoStampa(l.testata, ds("codpagamento"));
    if (!out.codpagamento)
        out.codpagamento = out.parte.codpagamento;
    if (out.codpagamento) {
        auto p = descrizionePagamento(db, *out.codpagamento);
        if (!p)
            return p.failure();
        out.pagamento = *p;
    }
    out.righe = righeDa(l.righe);
    if (letto)
        *letto = l;
    return std::optional<DocumentoStampa>(std::move(out));
}

} // namespace vesk::documents
