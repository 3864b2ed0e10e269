#include "sales/register/fatture_stampa.h"

#include "core/formato.h"
#include "documents/riepiloghi.h"

#include <QHash>

#include <cmath>

namespace vesk::sales::emesse {

using namespace vesk::data;

namespace {

QString testoFs(const Row &r, const char *campo)
{
    const QString nome = QString::fromUtf8(campo);
    return r.has(nome) ? rtrim(r.text(nome)) : QString();
}

std::optional<int> interoFs(const Row &r, const char *campo)
{
    const QString nome = QString::fromUtf8(campo);
    if (!r.has(nome) || r.isNull(nome) || rtrim(r.text(nome)).isEmpty())
        return std::nullopt;
    return int(r.integer(nome));
}

std::optional<double> realeFs(const Row &r, const char *campo)
{
    const QString nome = QString::fromUtf8(campo);
    if (!r.has(nome) || r.isNull(nome))
        return std::nullopt;
    return r.real(nome);
}

Decimal decimaleFs(const Row &r, const char *campo)
{
    const QString nome = QString::fromUtf8(campo);
    return r.has(nome) && !r.isNull(nome) ? r.decimal(nome) : Decimal();
}

QDate dataFs(const Row &r, const char *campo)
{
    return QDate::fromString(testoFs(r, campo).left(10), Qt::ISODate);
}

SedeStampa sedeDa(const Row &s)
{
    return SedeStampa{testoFs(s, "desede"), testoFs(s, "indirizzo"), testoFs(s, "cap"), testoFs(s, "citta"),
                      testoFs(s, "provincia")};
}

// The short descriptions of the VAT codes, read once per document.
Result<QHash<QString, QString>> descrizioniBrevi(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codali, dscbreve FROM aliquote"));
    if (!righe)
        return righe.failure();
    QHash<QString, QString> out;
    for (const Row &r : *righe)
        out.insert(testoFs(r, "codali").toUpper(), testoFs(r, "dscbreve"));
    return out;
}

Result<TipoStampa> tipoStampa(const Database &db, const QString &codice)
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
        t.titolo = testoFs(row, "testos").left(25);
        t.fornitore = testoFs(row, "archi").toUpper() == QStringLiteral("F");
        t.trasporto = testoFs(row, "stafi").toUpper() == QStringLiteral("SI");
        t.numeratore = testoFs(row, "numeratore");
    }
    return t;
}

Result<QList<RigaStampa>> righeStampa(const Database &db, int societa, int anno, int numero)
{
    auto righe = db.query(QStringLiteral("SELECT * FROM fatmo WHERE codute = ? AND bannoc = ? AND bnumer = ? "
                                         "ORDER BY bns"),
                          {societa, anno, numero});
    if (!righe)
        return righe.failure();
    QList<RigaStampa> out;
    out.reserve(righe->size());
    for (const Row &r : *righe) {
        RigaStampa riga;
        riga.numero = interoFs(r, "bns").value_or(0);
        riga.codice = testoFs(r, "articoli");
        riga.descrizione = testoFs(r, "descrizione");
        riga.unita = testoFs(r, "unitam");
        riga.quantita = decimaleFs(r, "quantita");
        riga.prezzo = decimaleFs(r, "prezzo");
        riga.sconto = decimaleFs(r, "sconto");
        riga.totale = decimaleFs(r, "totrig");
        riga.iva = testoFs(r, "iva");
        riga.tipo = testoFs(r, "bflag1");
        riga.tipmov = testoFs(r, "tipmov");
        riga.numbo = interoFs(r, "numbo").value_or(0);
        riga.annobo = interoFs(r, "annobo").value_or(0);
        riga.databo = dataFs(r, "databo");
        out.append(riga);
    }
    return out;
}

ParteStampa parteCliente(const delivery::ClienteDocumento &c)
{
    ParteStampa p;
    p.trovata = true;
    p.codice = c.codice;
    p.nome = c.nome.left(45);
    p.indirizzo = c.indirizzo;
    p.cap = c.cap;
    p.citta = c.citta;
    p.provincia = c.provincia;
    p.piva = c.piva;
    p.codpagamento = c.codpagamento;
    p.classe = c.classe;
    p.affidabilita = c.affidabilita;
    p.disk3 = c.disk3;
    return p;
}

} // namespace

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

QList<RigaRiepilogo> FatturaStampa::righeRiepilogo() const
{
    QList<RigaRiepilogo> out = riepilogo;
    if (!spese.isZero() || !impostaSpese.isZero())
        out.append(RigaRiepilogo{ivaSpese, descrizioneIvaSpese, spese, impostaSpese});
    return out;
}

Result<std::pair<ParteStampa, std::optional<SedeStampa>>> anagr(const Database &db, qint64 cliente, int sede)
{
    auto a = delivery::anagr(db, cliente, sede);
    if (!a)
        return a.failure();
    std::pair<ParteStampa, std::optional<SedeStampa>> out;
    out.first.codice = cliente;
    if (a->has_value()) {
        out.first = parteCliente((**a).cliente);
        out.second = (**a).sede;
    }
    return out;
}

Result<std::pair<ParteStampa, std::optional<SedeStampa>>> anagrf(const Database &db, qint64 fornitore)
{
    std::pair<ParteStampa, std::optional<SedeStampa>> out;
    out.first.fornitore = true;
    out.first.codice = fornitore;
    auto f = db.first(QStringLiteral("SELECT * FROM fornitori WHERE codfornitore = ?"), {fornitore});
    if (!f)
        return f.failure();
    if (f->has_value()) {
        const Row &r = **f;
        ParteStampa &p = out.first;
        p.trovata = true;
        p.nome = testoFs(r, "dscfornitore").left(45);
        p.indirizzo = testoFs(r, "indirizzo");
        p.cap = testoFs(r, "cap");
        p.citta = testoFs(r, "citta");
        p.provincia = testoFs(r, "provincia");
        p.piva = testoFs(r, "piva");
        p.codpagamento = interoFs(r, "codpagamento");
    }
    // The destinations of supplier documents are kept under customer 999999.
    auto s = db.first(QStringLiteral("SELECT * FROM sedi WHERE codcliente = 999999 ORDER BY desede LIMIT 1"));
    if (!s)
        return s.failure();
    if (s->has_value())
        out.second = sedeDa(**s);
    return out;
}

Result<std::optional<SedeStampa>> anagr2(const Database &db, int societa, qint64 cliente, int annobo, int numbo)
{
    auto b = db.first(QStringLiteral("SELECT codsede FROM bolte WHERE codutente = ? AND anno = ? AND numero = ?"),
                      {societa, annobo, numbo});
    if (!b)
        return b.failure();
    if (!b->has_value())
        return std::optional<SedeStampa>();
    const std::optional<int> sede = interoFs(**b, "codsede");
    if (!sede || *sede == 0)
        return std::optional<SedeStampa>();
    auto s = db.first(QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"), {cliente, *sede});
    if (!s)
        return s.failure();
    if (!s->has_value())
        return std::optional<SedeStampa>();
    return std::optional<SedeStampa>(sedeDa(**s));
}

Result<std::optional<FatturaStampa>> leggiFatturaStampa(const Database &db, int societa, int anno, int numero)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto t = db.first(QStringLiteral("SELECT * FROM fatte WHERE codutente = ? AND anno = ? AND numero = ?"),
                      {societa, anno, numero});
    if (!t)
        return t.failure();
    if (!t->has_value())
        return std::optional<FatturaStampa>();
    const Row &r = **t;
    FatturaStampa f;
    f.societa = societa;
    f.anno = anno;
    f.numero = numero;
    f.data = dataFs(r, "dataor");
    f.serie = testoFs(r, "codtipdoc");
    f.causa = testoFs(r, "causa");
    f.cliente = r.integer(QStringLiteral("cliente"));
    f.codsede = interoFs(r, "codsede").value_or(0);
    auto tipo = tipoStampa(db, testoFs(r, "tipodoc"));
    if (!tipo)
        return tipo.failure();
    f.tipo = *tipo;

    auto parte = f.tipo.fornitore ? anagrf(db, f.cliente) : anagr(db, f.cliente, f.codsede);
    if (!parte)
        return parte.failure();
    f.parte = parte->first;
    f.sede = parte->second;

    // The document's payment term, else the party's.
    f.codpagamento = interoFs(r, "codpagamento");
    if (!f.codpagamento || *f.codpagamento == 0)
        f.codpagamento = f.parte.codpagamento ? f.parte.codpagamento : f.codpagamento;
    if (f.codpagamento) {
        auto p = db.first(QStringLiteral("SELECT tdsc FROM tabsca WHERE tcod = ?"), {*f.codpagamento});
        if (!p)
            return p.failure();
        if (p->has_value())
            f.pagamento = testoFs(**p, "tdsc");
    }

    auto brevi = descrizioniBrevi(db);
    if (!brevi)
        return brevi.failure();
    const documents::RiepilogoIva s = documents::riepilogoDa(r);
    for (int i = 1; i <= documents::RiepilogoIva::slot; ++i) {
        if (s.imponibile_iva[i].isZero() && s.imposta_iva[i].isZero())
            continue;
        const QString codice = s.codici_iva[i].value().trimmed();
        f.riepilogo.append(RigaRiepilogo{codice, brevi->value(codice.toUpper()), s.imponibile_iva[i], s.imposta_iva[i]});
    }
    f.spese = decimaleFs(r, "spese");
    f.ivaSpese = testoFs(r, "ivaspe");
    f.descrizioneIvaSpese = brevi->value(f.ivaSpese.trimmed().toUpper());
    f.impostaSpese = decimaleFs(r, "imspes");
    f.totimp = decimaleFs(r, "totimp");
    f.totiva = decimaleFs(r, "totiva");
    f.bolli = decimaleFs(r, "bolli");
    f.totale = decimaleFs(r, "totale");
    f.porto = testoFs(r, "porto");
    f.acura = testoFs(r, "acura");
    f.aspetto = testoFs(r, "aspetto");
    f.colli = realeFs(r, "colli");
    f.peso = realeFs(r, "peso");
    f.dataUscita = dataFs(r, "dataus");
    f.oraUscita = testoFs(r, "oraus");
    f.note = testoFs(r, "note");
    f.fileXml = testoFs(r, "filexml");

    auto righe = righeStampa(db, societa, anno, numero);
    if (!righe)
        return righe.failure();
    f.righe = std::move(*righe);
    // Each reference line's delivery note gives its own site, so no line
    // prints another's.
    if (!f.tipo.fornitore) {
        for (RigaStampa &riga : f.righe) {
            if (riga.numbo == 0)
                continue;
            auto sede = anagr2(db, societa, f.cliente, riga.annobo, riga.numbo);
            if (!sede)
                return sede.failure();
            riga.sedeBolla = *sede;
        }
    }
    return std::optional<FatturaStampa>(std::move(f));
}

int spaziImporto(Decimal importo)
{
    if (!importo.isValid())
        return 0;
    const qsizetype n = QString::number(importo.parteIntera()).size();
    return int(std::max<qsizetype>(n < 4 ? 10 - n : 9 - n, 0));
}

QString quantitaAllineata(Decimal valore, const QString &maschera)
{
    return QString(delivery::spaziQuantita(valore), QLatin1Char(' ')) + formatta(valore, maschera);
}

QString importoAllineato(Decimal valore, const QString &maschera)
{
    return QString(spaziImporto(valore), QLatin1Char(' ')) + formatta(valore, maschera);
}

Result<std::optional<DittaStampa>> leggiDittaStampa(const Database &db, int societa)
{
    auto base = delivery::leggiDitta(db, societa);
    if (!base)
        return base.failure();
    if (!base->has_value())
        return std::optional<DittaStampa>();
    DittaStampa d;
    static_cast<delivery::DittaDocumento &>(d) = **base;
    auto r = db.first(QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {societa});
    if (!r)
        return r.failure();
    if (r->has_value()) {
        d.abi = testoFs(**r, "abi");
        d.cab = testoFs(**r, "cab");
        d.cin = testoFs(**r, "cin");
        d.cc = testoFs(**r, "cc");
    }
    return std::optional<DittaStampa>(std::move(d));
}

QString titoloDocumento(const TipoStampa &tipo, bool cortesia)
{
    const QString t = cortesia ? QStringLiteral("FATTURA DI CORTESIA") : tipo.titolo;
    return t.leftJustified(25, QLatin1Char(' '), true);
}

} // namespace vesk::sales::emesse
