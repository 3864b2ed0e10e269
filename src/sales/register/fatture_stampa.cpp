#include "sales/register/fatture_stampa.h"

#include "core/formato.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio.h"
#include "sales/invoicing/fatture_vendita.h"

#include <QHash>

#include <cmath>

namespace vesk::sales::emesse {

using namespace vesk::data;

namespace {

QString testoFs(const Row &r, const char *campo) { return documents::testoStampa(r, QString::fromUtf8(campo)); }

std::optional<int> interoFs(const Row &r, const char *campo)
{
    return documents::interoStampa(r, QString::fromUtf8(campo));
}

Decimal decimaleFs(const Row &r, const char *campo) { return documents::decimaleStampa(r, QString::fromUtf8(campo)); }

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

} // namespace

QList<RigaRiepilogo> FatturaStampa::righeRiepilogo() const
{
    QList<RigaRiepilogo> out = riepilogo;
    if (!spese.isZero() || !impostaSpese.isZero())
        out.append(RigaRiepilogo{ivaSpese, descrizioneIvaSpese, spese, impostaSpese});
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
    return std::optional<SedeStampa>(documents::sedeDa(**s));
}

Result<std::optional<FatturaStampa>> leggiFatturaStampa(const Database &db, int societa, int anno, int numero)
{
    return leggiFatturaStampa(db, societa, anno, numero, invoicing::disposizioneFatture());
}

Result<std::optional<FatturaStampa>> leggiFatturaStampa(const Database &db, int societa, int anno, int numero,
                                                        const documents::Disposizione &disposizione)
{
    Transaction tx(db, Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto d = documents::leggiDocumentoStampa(db, disposizione, {societa, anno, numero});
    if (!d)
        return d.failure();
    if (!d->has_value())
        return std::optional<FatturaStampa>();
    FatturaStampa f;
    static_cast<documents::DocumentoStampa &>(f) = std::move(**d);
    const Row &r = f.testata;
    f.serie = testoFs(r, "codtipdoc");
    auto tipo = delivery::leggiTipoStampa(db, testoFs(r, "tipodoc"));
    if (!tipo)
        return tipo.failure();
    f.tipo = *tipo;

    // A type whose party is a supplier reads it from `fornitori`, with the
    // destination kept for supplier documents.
    if (f.tipo.fornitore) {
        auto fornitore = delivery::anagrf(db, f.cliente);
        if (!fornitore)
            return fornitore.failure();
        f.parte = std::move(fornitore->cliente);
        f.sede = std::move(fornitore->sede);
    }
    f.parte.nome = f.parte.nome.left(45);

    // The document's payment term, else the party's: a stored 0 is none.
    const std::optional<int> propria = interoFs(r, "codpagamento");
    std::optional<int> pagamento = propria;
    if (!propria || *propria == 0)
        pagamento = f.parte.codpagamento ? f.parte.codpagamento : propria;
    if (pagamento != f.codpagamento) {
        f.codpagamento = pagamento;
        f.pagamento.clear();
        if (pagamento) {
            auto p = documents::descrizionePagamento(db, *pagamento);
            if (!p)
                return p.failure();
            f.pagamento = *p;
        }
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
    f.fileXml = testoFs(r, "filexml");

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
    auto r = delivery::rigaDitta(db, societa);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<DittaStampa>();
    DittaStampa d;
    static_cast<delivery::DittaDocumento &>(d) = delivery::dittaDa(**r);
    d.abi = testoFs(**r, "abi");
    d.cab = testoFs(**r, "cab");
    d.cin = testoFs(**r, "cin");
    d.cc = testoFs(**r, "cc");
    return std::optional<DittaStampa>(std::move(d));
}

QString titoloDocumento(const TipoStampa &tipo, bool cortesia)
{
    const QString t = cortesia ? QStringLiteral("FATTURA DI CORTESIA") : tipo.titolo;
    return t.leftJustified(25, QLatin1Char(' '), true);
}

} // namespace vesk::sales::emesse
