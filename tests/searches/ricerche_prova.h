#pragma once
// A company database with the sales and purchase document tables and the
// work table of the searches, and helpers that write headers and lines
// as the editors leave them.

#include "documents/documenti_prova.h"
#include "purchases/invoices/invoices.h"
#include "purchases/orders/orders.h"
#include "searches/searches.h"

namespace vesk::test {

class RicercheProva : public DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema s = schemaDocumenti();
        purchases::orders::registerTables(s);
        purchases::invoices::registerTables(s);
        searches::registerTables(s);
        auto pronto = data::bringUpToDate(db, s, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    // A date, or none for an empty text.
    static QVariant d(const char *iso) { return *iso ? QVariant(t(iso)) : QVariant(); }

    void scrivi(const char *tabella, const data::Values &valori)
    {
        auto r = db.insert(t(tabella), valori);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // A sales header of company 1 in `tabella` (bolte or fatte).
    void testataVendita(const char *tabella, qint64 numero, int anno, const char *data, qint64 cliente,
                        const char *nome, int agente, const char *tipo, double totale = 0, int societa = 1)
    {
        data::Values v = {{t("codutente"), societa}, {t("anno"), anno},      {t("numero"), numero},
                          {t("dataor"), t(data)},    {t("cliente"), cliente}, {t("dsccliente"), t(nome)},
                          {t("agente"), agente},     {t("tipodoc"), t(tipo)}, {t("dscsede"), t("SEDE")}};
        if (QString::fromUtf8(tabella) == t("fatte"))
            v.append({t("totale"), totale});
        scrivi(tabella, v);
    }

    // A sales line in `tabella` (bolmo or fatmo).
    void rigaVendita(const char *tabella, qint64 numero, int anno, int bns, const char *articolo, double quantita,
                     const char *tipmov = "AR", int societa = 1)
    {
        scrivi(tabella, {{t("codute"), societa},
                         {t("bannoc"), anno},
                         {t("bnumer"), numero},
                         {t("bns"), bns},
                         {t("tipmov"), t(tipmov)},
                         {t("articoli"), t(articolo)},
                         {t("descrizione"), t("VITE")},
                         {t("quantita"), quantita},
                         {t("prezzo"), 10.0},
                         {t("totrig"), quantita * 10},
                         {t("iva"), t("22")},
                         {t("unitam"), t("PZ")}});
    }

    // A supplier order or delivery note.
    void testao(qint64 numero, int anno, const char *tipo, qint64 fornitore, const char *numbol, const char *datbol,
                const char *fl1ts, const char *dataco, qint64 numfa = 0, const char *datafa = "")
    {
        scrivi("testao", {{t("codutente"), 1},
                          {t("anno"), anno},
                          {t("numero"), numero},
                          {t("dataor"), t("2026-02-01")},
                          {t("codfor"), fornitore},
                          {t("dscfornitore"), t("VERDI")},
                          {t("tipodoc"), t(tipo)},
                          {t("numbol"), t(numbol)},
                          {t("datbol"), d(datbol)},
                          {t("fl1ts"), t(fl1ts)},
                          {t("dataco"), d(dataco)},
                          {t("numfa"), numfa},
                          {t("datafa"), d(datafa)}});
    }

    // A supplier invoice.
    void testaof(qint64 numero, int anno, const char *tipo, qint64 fornitore, double totale, qint64 numfa,
                 const char *datafa)
    {
        scrivi("testaof", {{t("codutente"), 1},
                           {t("anno"), anno},
                           {t("numero"), numero},
                           {t("dataor"), t(datafa)},
                           {t("codfor"), fornitore},
                           {t("dscfornitore"), t("NERI")},
                           {t("tipodoc"), t(tipo)},
                           {t("totale"), totale},
                           {t("annofa"), anno},
                           {t("numfa"), numfa},
                           {t("datafa"), t(datafa)}});
    }

    // A purchase line in `tabella` (ordini or ordinif).
    void rigaAcquisto(const char *tabella, qint64 numero, int anno, int bns, const char *articolo, double quantita,
                      double totale)
    {
        scrivi(tabella, {{t("codutente"), 1},
                         {t("bannoc"), anno},
                         {t("bnumer"), numero},
                         {t("bns"), bns},
                         {t("articoli"), t(articolo)},
                         {t("descrizione"), t("BULLONE")},
                         {t("quantita"), quantita},
                         {t("costof"), 10.0},
                         {t("totrig"), totale},
                         {t("iva"), t("22")},
                         {t("unitam"), t("PZ")}});
    }

    // The sales documents and lines the sales cases read.
    void venditeDiProva()
    {
        testataVendita("bolte", 1, 2026, "2026-01-10", 7, "ROSSI L'ANGOLO", 2, "DDTVEN");
        testataVendita("bolte", 2, 2026, "2026-03-05", 8, "BIANCHI", 3, "DDTVEN");
        testataVendita("bolte", 3, 2025, "2025-12-20", 7, "ROSSI L'ANGOLO", 2, "DDTVEN");
        testataVendita("bolte", 1, 2026, "2026-01-10", 7, "ROSSI L'ANGOLO", 2, "DDTVEN", 0, 2);
        testataVendita("fatte", 1, 2026, "2026-02-01", 7, "ROSSI L'ANGOLO", 2, "FATTDIFF", 100.5);
        testataVendita("fatte", 2, 2026, "2026-03-10", 8, "BIANCHI", 3, "FATTIMM", 50);
        testataVendita("fatte", 3, 2026, "2026-03-12", 8, "BIANCHI", 2, "NCREDCLI", -20);
        rigaVendita("bolmo", 1, 2026, 1, "ART01", 2);
        rigaVendita("bolmo", 1, 2026, 2, "ART01", 0, "NO");
        rigaVendita("bolmo", 2, 2026, 1, "ART02", 3);
        rigaVendita("bolmo", 3, 2025, 1, "ART01", 1);
        rigaVendita("bolmo", 1, 2026, 1, "ART01", 6, "AR", 2);
        rigaVendita("fatmo", 1, 2026, 1, "ART01", 2);
        rigaVendita("fatmo", 2, 2026, 1, "ART03", 5);
    }

    // The purchase documents and lines the purchase cases read.
    void acquistiDiProva()
    {
        testao(1, 2026, "DDTACQ", 20, "12A", "2026-03-02", "E", "2026-03-03", 7, "2026-03-31");
        testao(2, 2026, "ORDFOR", 21, "", "", "", "2026-05-01");
        testao(3, 2026, "DDTACQ", 20, "5", "2026-04-10", "", "2026-04-10");
        testao(4, 2025, "DDTACQ", 20, "3", "2025-12-01", "E", "2025-12-01", 9, "2025-12-31");
        testaof(1, 2026, "FATTACQDIFF", 20, 120, 7, "2026-03-31");
        testaof(2, 2026, "FATTACQIMM", 22, 30, 8, "2026-04-15");
        rigaAcquisto("ordini", 1, 2026, 1, "ART01", 5, 50);
        rigaAcquisto("ordini", 1, 2026, 2, "ART02", 1, 0);
        rigaAcquisto("ordini", 2, 2026, 1, "ART01", 9, 9);
        rigaAcquisto("ordini", 3, 2026, 1, "ART01", 4, 4);
        rigaAcquisto("ordini", 4, 2025, 1, "ART01", 1, 1);
        rigaAcquisto("ordinif", 1, 2026, 1, "ART01", 5, 50);
        rigaAcquisto("ordinif", 2, 2026, 1, "ART01", 2, 20);
    }

    // The operator's rows as "tipodoc numero", in type and number order.
    QStringList righe(int operatore)
    {
        QStringList r;
        auto rows = db.query(t("SELECT tipodoc, numero FROM stati01 WHERE codcom = ? ORDER BY tipodoc, numero, rowid"),
                             {operatore});
        EXPECT_TRUE(rows.ok());
        for (const data::Row &x : *rows)
            r << x.text(t("tipodoc")) + QLatin1Char(' ') + x.text(t("numero"));
        return r;
    }
};

} // namespace vesk::test
