// The supplier invoice made from an open supplier order: the opening
// values, the checks of the typed boxes in their order, the invoice
// header and lines field by field, the stock loaded once (by the invoice
// for an order without postings, by the source's own postings otherwise),
// the series raised only upward, a typed number kept or refused when in
// use, and a refusal or a failure leaving everything as it was.

#include "fotografia.h"
#include "fatture_fornitori_prova.h"

#include "documents/dichiarazione.h"
#include "documents/riepiloghi.h"
#include "documents/totali_acquisto.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

#include <functional>

using namespace vesk;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_fattura_da_ordine {

const ChiaveDocumento Ordine{1, 2026, 7};
const QDate Oggi(2026, 3, 20);

class FatturaDaOrdine : public test::FattureFornitoriProva {
protected:
    void SetUp() override
    {
        FattureFornitoriProva::SetUp();
        ASSERT_TRUE(db.exec(t("INSERT OR REPLACE INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FF', 2026, 10)")).ok());
        // The company's transport VAT code, which the invoice's totals take.
        ASSERT_TRUE(db.exec(t("INSERT OR IGNORE INTO utenti (codutente) VALUES (1)")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE utenti SET ivatra = '20' WHERE codutente = 1")).ok());
        articolo(t("A1"), {{t("qgia"), 10.0}, {t("valgia"), 100.0}, {t("cosmp"), 10.0}});
        articolo(t("B2"));
        barcode(t("8000000000011"), t("A1"));
        barcode(t("8000000000028"), t("B2"));
        sorgente();
    }

    // Order 7 of supplier 5 with its transport data, discounts and lines.
    void sorgente()
    {
        auto r = db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 7},
                                         {t("dataor"), t("2026-03-01")}, {t("codfor"), 5},
                                         {t("dscfornitore"), t("ROSSI SPA")}, {t("tipodoc"), t("ORDFOR")},
                                         {t("fl1ts"), t(" ")}, {t("fl2ts"), t("O")}, {t("spese"), 30.0},
                                         {t("colli"), 2.0}, {t("peso"), 3.5}, {t("note"), t("URGENTE")},
                                         {t("sconto1"), 10.0}, {t("sconto2"), 5.0}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        // A sale line, a line not delivered, a free line of another code,
        // a gift line.
        riga(1, "A1", "8000000000011", 4, 12.5, 1000, "22");
        riga(2, "B2", "8000000000028", 0, 3, 500, "22");
        riga(3, "B2", "8000000000028", 2, 0, 200, "10");
        riga(4, "A1", "8000000000011", 1, 50, 50, "22", "OM");
    }

    void riga(int bns, const char *codart, const char *ean, double quanci, double costof, double totrig,
              const char *iva, const char *bflag2 = "  ")
    {
        auto r = db.insert(t("ordini"), {{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), bns},
                                         {t("tipmov"), t("AR")}, {t("articoli"), t(codart)}, {t("eanrig"), t(ean)},
                                         {t("quantita"), quanci + 1}, {t("quanci"), quanci}, {t("costob"), costof},
                                         {t("costof"), costof}, {t("totrig"), totrig}, {t("iva"), t(iva)},
                                         {t("bflag2"), t(bflag2)}, {t("descrizione"), t("RIGA %1").arg(bns)},
                                         {t("unitam"), t("PZ")}});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static DatiControfattura dati(qint64 numero = 11)
    {
        DatiControfattura d;
        d.numero = numero;
        d.data = QDate(2026, 3, 21);
        d.numeroFornitore = 77;
        d.dataFornitore = QDate(2026, 3, 18);
        d.trasporto.colli = 2;
        d.trasporto.peso = 3.5;
        d.trasporto.spese = Decimal::fromInt(30);
        d.trasporto.note = t("URGENTE");
        d.trasporto.causa = t("C/ACQUISTO");
        d.sconto1 = Decimal::fromInt(10);
        d.sconto2 = Decimal::fromInt(5);
        return d;
    }

    Result<EsitoControfattura> crea(const DatiControfattura &d = dati()) { return creaControfattura(db, Ordine, d); }

    data::Row prima(const char *sql)
    {
        auto r = db.first(t(sql));
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    // The journal's rows that moved goods: table, line, item, quantity.
    QStringList giornale()
    {
        auto r = db.query(t("SELECT tabdoc, riga, codart, qgia, eacq FROM movimag WHERE qgia <> 0 OR eacq <> 0 "
                            "ORDER BY tabdoc, riga"));
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        QStringList out;
        for (const data::Row &g : r.valueOr({}))
            out << (g.text(t("tabdoc")) + t(" ") + QString::number(g.integer(t("riga"))) + t(" ") +
                    g.text(t("codart")) + t(" ") + QString::number(std::max(g.real(t("qgia")), g.real(t("eacq")))));
        return out;
    }

    qint64 ultimo() { return prima("SELECT ultnum FROM numeri WHERE tipo = 'FF'").integer(t("ultnum")); }

    // Everything the invoice may write, to compare before and after.
    QString fotografia()
    {
        return test::fotografia(db, {"SELECT * FROM testao ORDER BY numero", "SELECT * FROM ordini ORDER BY bnumer, bns",
                                "SELECT * FROM testaof", "SELECT * FROM ordinif", "SELECT * FROM numeri",
                                "SELECT * FROM articoli ORDER BY codart", "SELECT * FROM codean ORDER BY eanare",
                                "SELECT * FROM movimag"});
    }
};

TEST_F(FatturaDaOrdine, TheOpeningProposesTheSeriesNumberAndTheSourcesDataWritingNothing)
{
    const QString prima = fotografia();
    auto a = aperturaControfattura(db, Ordine, Oggi);
    ASSERT_TRUE(a.ok()) << a.error().toStdString();
    EXPECT_TRUE(a->trovata);
    EXPECT_FALSE(a->evasa);
    EXPECT_EQ(a->numero, t("11"));
    EXPECT_EQ(a->data, t("20/03/2026"));
    EXPECT_EQ(a->numeroFornitore, QString());
    EXPECT_EQ(a->dataFornitore, t("20/03/2026"));
    EXPECT_EQ(a->annoFornitore, 2026);
    EXPECT_EQ(a->spese, t("30"));
    EXPECT_EQ(a->colli, t("2"));
    EXPECT_EQ(a->peso, t("3,5"));
    EXPECT_EQ(a->note, t("URGENTE"));
    EXPECT_EQ(a->sconto1, t("10,00"));
    EXPECT_EQ(a->sconto2, t("5,00"));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(FatturaDaOrdine, TheOpeningCoversAnotherYearNoSeriesAStoredSupplierInvoiceAndAGoneSource)
{
    struct Caso {
        const char *nome;
        QString sql;
        QDate oggi;
        QString numero, data, numeroFornitore, dataFornitore;
        int annoFornitore;
        bool trovata, evasa;
    };
    const Caso casi[] = {
        {"anno passato", QString(), QDate(2027, 1, 5), t("11"), t("31/12/2026"), QString(), t("31/12/2026"), 2026,
         true, false},
        {"senza serie", t("DELETE FROM numeri WHERE tipo = 'FF'"), Oggi, t("7"), QString(), QString(), t("20/03/2026"),
         2026, true, false},
        {"fattura del fornitore", t("UPDATE testao SET numfa = 9, datafa = '2025-12-30', annofa = 2025"), Oggi,
         t("11"), t("20/03/2026"), t("9"), t("30/12/2025"), 2025, true, false},
        {"già evaso", t("UPDATE testao SET fl1ts = 'E', fl2ts = 'B'"), Oggi, t("11"), t("20/03/2026"), QString(),
         t("20/03/2026"), 2026, true, true},
        {"scomparso", t("DELETE FROM testao"), Oggi, t("11"), t("20/03/2026"), QString(), t("20/03/2026"), 2026, false,
         false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM ordini")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM testao")).ok());
        sorgente();
        ASSERT_TRUE(
            db.exec(t("INSERT OR REPLACE INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FF', 2026, 10)")).ok());
        if (!c.sql.isEmpty()) {
            ASSERT_TRUE(db.exec(c.sql).ok());
        }
        auto a = aperturaControfattura(db, Ordine, c.oggi);
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        EXPECT_EQ(a->numero, c.numero);
        EXPECT_EQ(a->data, c.data);
        EXPECT_EQ(a->numeroFornitore, c.numeroFornitore);
        EXPECT_EQ(a->dataFornitore, c.dataFornitore);
        EXPECT_EQ(a->annoFornitore, c.annoFornitore);
        EXPECT_EQ(a->trovata, c.trovata);
        EXPECT_EQ(a->evasa, c.evasa);
    }
}

// A received delivery note is invoiced by the import of notes, never from
// here: the opening knows it, and both the typed boxes and the making of
// the invoice refuse it saying so, with nothing written; a source already
// invoiced keeps the plain refusal.
TEST_F(FatturaDaOrdine, AReceivedNoteIsSentToTheImportOfNotes)
{
    struct Caso {
        const char *nome;
        QString sql;
        bool bolla;
        QString errore;
    };
    const Caso casi[] = {
        {"bolla ricevuta", t("UPDATE testao SET fl1ts = 'E', fl2ts = 'B'"), true, MsgBollaDaImportare},
        {"fatturato", t("UPDATE testao SET fl1ts = 'E', fl2ts = 'F'"), false, purchases::delivery::MsgOrdineGiaEvaso},
    };
    ASSERT_TRUE(MsgBollaDaImportare.startsWith(purchases::delivery::MsgOrdineGiaEvaso));
    ASSERT_TRUE(MsgBollaDaImportare.contains(t("\"Importo Bolle\"")));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM ordini")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM testao")).ok());
        sorgente();
        ASSERT_TRUE(db.exec(c.sql).ok());
        auto a = aperturaControfattura(db, Ordine, Oggi);
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        EXPECT_TRUE(a->evasa);
        EXPECT_EQ(a->bolla, c.bolla);

        ControfatturaDigitata d;
        d.numeroFornitore = t("1");
        d.dataFornitore = t("18/03/2026");
        d.evasa = a->evasa;
        d.bolla = a->bolla;
        const LetturaControfattura l = leggiControfattura(d);
        EXPECT_EQ(l.errore, c.errore);
        EXPECT_EQ(l.casella, CasellaControfattura::Nessuna);

        const QString prima = fotografia();
        auto e = crea();
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(e.error(), c.errore);
        EXPECT_EQ(fotografia(), prima);
    }
}

TEST_F(FatturaDaOrdine, TheTypedBoxesAreCheckedInTheirOrder)
{
    using C = CasellaControfattura;
    struct Caso {
        const char *numeroFornitore, *dataFornitore, *numero, *data, *colli, *spese, *sconto1, *sconto2;
        bool evasa;
        QString errore;
        C casella;
        bool informazione;
    };
    const QString noColli = t("ATTENZIONE !!! Il campo Nr.Colli deve contenere un numero");
    const Caso casi[] = {
        // A supplier's date that is not a date comes first, even without a number.
        {"", "31/02/2026", "x", "x", "x", "x", "x", "x", true, purchases::delivery::MsgDataBollaNonCorretta, C::DataFornitore, true},
        {"", "", "x", "x", "x", "x", "x", "x", true, purchases::delivery::MsgNumeroBollaMancante, C::NumeroFornitore, false},
        {"F1", "", "x", "x", "x", "x", "x", "x", true, purchases::delivery::MsgDataBollaMancante, C::DataFornitore, false},
        {"F1", "18/03/2026", "x", "x", "x", "x", "x", "x", true, purchases::delivery::MsgOrdineGiaEvaso, C::Nessuna, false},
        {"F1", "18/03/2026", "x", "x", "x", "x", "x", "x", false, MsgNumeroFatturaFornitoreNonNumerico, C::NumeroFornitore,
         false},
        {"1", "18/03/2026", "x", "x", "x", "x", "x", "x", false, MsgNumeroFatturaNonCorretto, C::Numero, false},
        {"1", "18/03/2026", "0", "21/03/2026", "1", "0", "0", "0", false, MsgNumeroFatturaNonCorretto, C::Numero,
         false},
        {"1", "18/03/2026", "11", "", "x", "x", "x", "x", false, MsgDataFatturaNonCorretta, C::Data, true},
        {"1", "18/03/2026", "11", "32/03/2026", "x", "x", "x", "x", false, MsgDataFatturaNonCorretta, C::Data, true},
        {"1", "18/03/2026", "11", "21/03/2026", "x", "x", "x", "x", false, noColli, C::Trasporto, false},
        {"1", "18/03/2026", "11", "21/03/2026", "1", "dieci", "x", "x", false,
         t("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero"), C::Trasporto, false},
        {"1", "18/03/2026", "11", "21/03/2026", "1", "0", "5%", "x", false, nonNumerico(t("Sc. 1")), C::Sconto1,
         false},
        {"1", "18/03/2026", "11", "21/03/2026", "1", "0", "", "x", false, nonNumerico(t("Sc. 2")), C::Sconto2, false},
        {"1", "18/03/2026", "11", "21/03/2026", "1", "1.234,5", "", "2,5", false, QString(), C::Nessuna, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.errore.toStdString());
        ControfatturaDigitata d;
        d.numeroFornitore = t(c.numeroFornitore);
        d.dataFornitore = t(c.dataFornitore);
        d.numero = t(c.numero);
        d.data = t(c.data);
        d.trasporto.colli = t(c.colli);
        d.trasporto.spese = t(c.spese);
        d.sconto1 = t(c.sconto1);
        d.sconto2 = t(c.sconto2);
        d.evasa = c.evasa;
        const LetturaControfattura l = leggiControfattura(d);
        EXPECT_EQ(l.errore, c.errore);
        EXPECT_EQ(l.casella, c.casella);
        EXPECT_EQ(l.informazione, c.informazione);
        if (l.ok()) {
            EXPECT_EQ(l.dati.numero, 11);
            EXPECT_EQ(l.dati.data, QDate(2026, 3, 21));
            EXPECT_EQ(l.dati.numeroFornitore, 1);
            EXPECT_EQ(l.dati.dataFornitore, QDate(2026, 3, 18));
            EXPECT_EQ(l.dati.trasporto.spese, *Decimal::parse(t("1234.5")));
            EXPECT_EQ(l.dati.sconto1, Decimal());
            EXPECT_EQ(l.dati.sconto2, *Decimal::parse(t("2.5")));
        }
    }
}

TEST_F(FatturaDaOrdine, TheInvoiceIsWrittenFieldByFieldWithItsTotalsAndTheSourceIsMarked)
{
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->salvataggio.chiave, (ChiaveDocumento{1, 2026, 11}));
    EXPECT_EQ(e->righeCopiate, 3);
    const data::Row f = prima("SELECT * FROM testaof");
    const std::pair<const char *, QVariant> attesi[] = {
        {"codutente", 1},          {"anno", 2026},           {"numero", 11},
        {"dataor", t("2026-03-21")}, {"codfor", 5},          {"dscfornitore", t("ROSSI SPA")},
        {"annofa", 2026},          {"datafa", t("2026-03-18")}, {"numfa", 77},
        {"peso", 3.5},             {"colli", 2},             {"causa", t("C/ACQUISTO")},
        {"spese", 30},             {"note", t("URGENTE")},   {"fl1ts", t("E")},
        {"fl2ts", t("F")},         {"annord", 2026},         {"numord", 7},
        {"sconto1", 10},           {"sconto2", 5},
        // The totals of the delivered lines: 1000 at "22" and the gift of 50
        // in slot 1, 200 at "10", the discounts in cascade, then the
        // transport costs undiscounted at the company's code "20".
        {"iva01", t("22")},        {"imp01", 855},           {"ims01", 188.1},
        {"iva02", t("10")},        {"imp02", 171},           {"ims02", 17.1},
        {"iva03", t("20")},        {"imp03", 30},            {"ims03", 6},
        {"imp04", 0},              {"ims04", 0},             {"imp07", 0},
        {"totimp", 1056},          {"totiva", 211.2},        {"totale", 1267.2},
    };
    for (const auto &[campo, valore] : attesi) {
        SCOPED_TRACE(campo);
        if (valore.typeId() == QMetaType::QString)
            EXPECT_EQ(f.text(t(campo)).trimmed(), valore.toString());
        else
            EXPECT_NEAR(f.real(t(campo)), valore.toDouble(), 1e-9);
    }
    EXPECT_EQ(f.text(t("tipodoc")).trimmed(), t("FATTACQIMM"));
    EXPECT_TRUE(f.text(t("iva04")).trimmed().isEmpty());

    // The reference line, then the delivered lines in the source's order.
    auto righe = db.query(t("SELECT * FROM ordinif WHERE bnumer = 11 ORDER BY bns"));
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 4);
    const data::Row &rif = (*righe)[0];
    EXPECT_EQ(rif.integer(t("bns")), 1);
    EXPECT_EQ(rif.text(t("descrizione")), t("Rif.Ordine nr. 7 Del 01/03/2026"));
    EXPECT_TRUE(rif.text(t("articoli")).trimmed().isEmpty());
    EXPECT_EQ(rif.text(t("tipmov")), t("NO"));
    EXPECT_EQ(rif.real(t("quanci")), 0);
    const struct {
        int bns;
        const char *descrizione, *articoli, *iva, *bflag2;
        double quanci, totrig;
    } copiate[] = {{2, "RIGA 1", "A1", "22", "", 4, 1000}, {3, "RIGA 3", "B2", "10", "", 2, 200},
                   {4, "RIGA 4", "A1", "22", "OM", 1, 50}};
    for (int i = 0; i < 3; ++i) {
        const data::Row &r = (*righe)[i + 1];
        SCOPED_TRACE(copiate[i].bns);
        EXPECT_EQ(r.integer(t("bns")), copiate[i].bns);
        EXPECT_EQ(r.text(t("descrizione")), t(copiate[i].descrizione));
        EXPECT_EQ(r.text(t("articoli")).trimmed(), t(copiate[i].articoli));
        EXPECT_EQ(r.text(t("iva")).trimmed(), t(copiate[i].iva));
        EXPECT_EQ(r.text(t("bflag2")).trimmed(), t(copiate[i].bflag2));
        EXPECT_EQ(r.real(t("quanci")), copiate[i].quanci);
        EXPECT_EQ(r.real(t("quantita")), copiate[i].quanci + 1);
        EXPECT_EQ(r.real(t("totrig")), copiate[i].totrig);
        EXPECT_EQ(r.text(t("unitam")), t("PZ"));
    }

    // The source keeps the supplier's invoice and is invoiced.
    const data::Row o = prima("SELECT * FROM testao WHERE numero = 7");
    EXPECT_EQ(o.text(t("fl1ts")), t("E"));
    EXPECT_EQ(o.text(t("fl2ts")), t("F"));
    EXPECT_EQ(o.text(t("fl3ts")), t("F"));
    EXPECT_EQ(o.text(t("tipodoc")).trimmed(), t("FATTACQIMM"));
    EXPECT_EQ(o.integer(t("numfa")), 77);
    EXPECT_EQ(o.text(t("datafa")), t("2026-03-18"));
    EXPECT_EQ(o.integer(t("annofa")), 2026);
    EXPECT_EQ(ultimo(), 11);

    // The order held no posting: the invoice loads the delivered goods.
    // A1: 10 worth 100, then 4 at 12.50 and 1 at 50.
    EXPECT_EQ(contatori(t("A1")), (test::ContatoriArticolo{0, 5, 0, 0, 15, 200, arrotonda(200.0 / 15, 4)}));
    EXPECT_EQ(contatoriEan(t("8000000000011")), (test::ContatoriBarcode{0, 5, 0, 0, 5, "S"}));
    // The free line moves the barcode only; the line not delivered nothing.
    EXPECT_EQ(contatoriEan(t("8000000000028")), (test::ContatoriBarcode{0, 2, 0, 0, 2, "S"}));
    EXPECT_EQ(contatori(t("B2")).valgia, 0);
    EXPECT_EQ(giornale(), (QStringList{t("ordinif 2 A1 4"), t("ordinif 3 B2 2"), t("ordinif 4 A1 1")}));

    // Invoiced once.
    const QString dopo = fotografia();
    auto ancora = crea(dati(12));
    ASSERT_FALSE(ancora.ok());
    EXPECT_EQ(ancora.error(), purchases::delivery::MsgOrdineGiaEvaso);
    EXPECT_EQ(fotografia(), dopo);
}

TEST_F(FatturaDaOrdine, ADeliveryNoteGivesItsOwnReferenceLine)
{
    ASSERT_TRUE(db.exec(t("UPDATE testao SET numbol = 'A12', datbol = '2026-03-05'")).ok());
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(prima("SELECT descrizione FROM ordinif WHERE bns = 1").text(t("descrizione")),
              t("Rif.Bolla nr. A12 Del 05/03/2026"));
}

TEST_F(FatturaDaOrdine, ASourceNotOpenGoneOrWithoutDeliveredLinesIsRefusedWithNothingWritten)
{
    struct Caso {
        const char *nome;
        QString sql;
        QString errore;
    };
    const Caso casi[] = {
        {"già evaso", t("UPDATE testao SET fl1ts = 'E'"), purchases::delivery::MsgOrdineGiaEvaso},
        // A note made by the receipt window reaches an invoice by the import.
        {"bolla ricevuta", t("UPDATE testao SET fl1ts = 'E', fl2ts = 'B'"), MsgBollaDaImportare},
        {"fatturato", t("UPDATE testao SET fl2ts = 'F'"), purchases::delivery::MsgOrdineGiaEvaso},
        {"scomparso", t("DELETE FROM testao"), purchases::delivery::MsgOrdineNonPresente},
        {"nulla consegnato", t("UPDATE ordini SET quanci = 0"), MsgSenzaRigheConsegnate},
        {"senza righe", t("DELETE FROM ordini"), MsgSenzaRigheConsegnate},
        {"ottava aliquota",
         t("INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, quanci, totrig, iva) "
           "SELECT 1, 2026, 7, 10 + n, 'A1', 1, 1, n FROM (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3 UNION "
           "SELECT 4 UNION SELECT 5)"),
         documents::MsgTroppeAliquote},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM ordini")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM testao")).ok());
        sorgente();
        ASSERT_TRUE(db.exec(c.sql).ok());
        const QString prima = fotografia();
        auto e = crea();
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(e.error(), c.errore);
        EXPECT_EQ(fotografia(), prima);
    }
}

// A copied line whose item or barcode is no longer on file is still
// copied; the stock it cannot reach is skipped with a notice, the rest
// is posted.
TEST_F(FatturaDaOrdine, ALineWhoseItemOrBarcodeIsGoneIsCopiedWithANotice)
{
    riga(5, "ZZ", "8000000000099", 3, 2, 6, "22");
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->righeCopiate, 4);
    EXPECT_FALSE(e->salvataggio.avvisi.isEmpty());
    EXPECT_EQ(prima("SELECT articoli FROM ordinif WHERE bns = 5").text(t("articoli")).trimmed(), t("ZZ"));
    EXPECT_EQ(contatori(t("A1")).qgia, 15);
}

// The invoice deleted in its editor gives the order back open, with the
// stock the invoice loaded taken back.
TEST_F(FatturaDaOrdine, TheInvoiceDeletedGivesTheOrderBackWithItsStock)
{
    const test::ContatoriArticolo prima = contatori(t("A1"));
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    ASSERT_NE(contatori(t("A1")), prima);
    // Confirmed at birth: it is deleted like any confirmed invoice.
    auto c = eliminaFattura(db, e->salvataggio.chiave);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(contatori(t("A1")), prima);
    const data::Row o = this->prima("SELECT * FROM testao WHERE numero = 7");
    EXPECT_EQ(o.text(t("fl2ts")), t("O"));
    EXPECT_TRUE(o.text(t("fl1ts")).trimmed().isEmpty());
    // And it can be invoiced again.
    auto ancora = crea(dati(12));
    EXPECT_TRUE(ancora.ok()) << ancora.error().toStdString();
}

TEST_F(FatturaDaOrdine, ATypedNumberBelowTheLastIsKeptAndLeavesTheSeries)
{
    auto e = crea(dati(4));
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(prima("SELECT numero FROM testaof").integer(t("numero")), 4);
    EXPECT_EQ(prima("SELECT count(*) AS n FROM ordinif WHERE bnumer = 4").integer(t("n")), 4);
    EXPECT_EQ(ultimo(), 10);
}

TEST_F(FatturaDaOrdine, ATypedNumberAboveTheLastIsKeptAndRaisesTheSeries)
{
    auto e = crea(dati(15));
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(prima("SELECT numero FROM testaof").integer(t("numero")), 15);
    EXPECT_EQ(ultimo(), 15);
}

TEST_F(FatturaDaOrdine, ANumberInUseForTheCompanyAndYearIsRefusedWithNothingWritten)
{
    ASSERT_TRUE(db.insert(t("testaof"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 11}, {t("codfor"), 9}})
                    .ok());
    const QString prima = fotografia();
    auto e = crea(dati(11));
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), controfatturaGiaCreata({1, 2026, 11}));
    EXPECT_EQ(fotografia(), prima);
}

TEST_F(FatturaDaOrdine, AFailureAmongTheLinesLeavesEverythingAsItWas)
{
    const QString prima = fotografia();
    ASSERT_TRUE(db.exec(t("CREATE TRIGGER guasto BEFORE INSERT ON ordinif WHEN NEW.bns = 3 "
                          "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"))
                    .ok());
    auto e = crea();
    ASSERT_FALSE(e.ok());
    EXPECT_FALSE(e.error().isEmpty());
    ASSERT_TRUE(db.exec(t("DROP TRIGGER guasto")).ok());
    EXPECT_EQ(fotografia(), prima);
    EXPECT_EQ(ultimo(), 10);
}

TEST_F(FatturaDaOrdine, AStockTypeThatMovesNothingCopiesTheLinesOnly)
{
    ASSERT_TRUE(db.exec(t("UPDATE tipodoc SET maga = 'NO' WHERE coddoc = 'FATTACQIMM'")).ok());
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(*db.count(t("ordinif")), 4);
    EXPECT_EQ(giornale(), QStringList());
    EXPECT_EQ(contatori(t("A1")).qgia, 10);
}

// A note made by the receipt window, whose lines posted their goods, is
// refused here (it reaches an invoice by the import) and stock stays as
// the receipt left it.
TEST_F(FatturaDaOrdine, AReceivedNoteIsRefusedAndItsGoodsStayLoadedOnce)
{
    purchases::delivery::DatiBolla b;
    b.numero = t("B1");
    b.data = QDate(2026, 3, 5);
    auto r = purchases::delivery::riceviOrdine(db, Ordine, b, {});
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    const QString ricevuta = fotografia();
    ASSERT_EQ(contatori(t("A1")).qgia, 15);
    auto e = crea();
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MsgBollaDaImportare);
    EXPECT_EQ(fotografia(), ricevuta);
}

// A source still open whose lines nonetheless hold postings (an archive
// brought over with its goods already loaded): the invoice's lines take
// those postings over, so the goods are loaded once, not a second time.
TEST_F(FatturaDaOrdine, LinesThatAlreadyPostedTheirGoodsAreLoadedOnce)
{
    purchases::delivery::DatiBolla b;
    b.numero = t("B1");
    b.data = QDate(2026, 3, 5);
    auto r = purchases::delivery::riceviOrdine(db, Ordine, b, {});
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_TRUE(db.exec(t("UPDATE testao SET fl1ts = ' ', fl2ts = 'O'")).ok());
    const test::ContatoriArticolo caricato = contatori(t("A1"));
    const test::ContatoriBarcode barcode = contatoriEan(t("8000000000011"));
    ASSERT_EQ(caricato.qgia, 15);
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(contatori(t("A1")), caricato);
    EXPECT_EQ(contatoriEan(t("8000000000011")), barcode);
    // The postings now belong to the invoice's lines.
    EXPECT_EQ(giornale(), (QStringList{t("ordinif 2 A1 4"), t("ordinif 3 B2 2"), t("ordinif 4 A1 1")}));
}

// The invoice's totals are its own lines': a line taken out of the invoice
// after the conversion (the order still has it) is taken out of its
// stored totals by the save that removes it.
TEST_F(FatturaDaOrdine, TheStoredTotalsFollowTheInvoicesOwnLinesNotTheOrders)
{
    auto e = crea();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    const ChiaveDocumento fattura = e->salvataggio.chiave;
    documents::SalvataggioDocumento s;
    documents::applica(regoleFattureFornitori(), s);
    s.chiave = fattura;
    s.rimosse = {3};
    s.magazzino = items::Documento::RigaFatturaFornitore;
    auto tolta = documents::salva(db, s);
    ASSERT_TRUE(tolta.ok()) << tolta.error().toStdString();

    // Left: 1000 at "22" and the gift; the transport costs of 30 at the
    // company's "20" join before the discounts as the invoice's rule has
    // it: 855 and 25.65, taxed 188.10 and 5.13.
    const data::Row f = prima("SELECT * FROM testaof");
    const std::pair<const char *, QVariant> attesi[] = {
        {"iva01", t("22")}, {"imp01", 855},   {"ims01", 188.1},  {"iva02", t("20")}, {"imp02", 25.65},
        {"ims02", 5.13},    {"imp03", 0},     {"totimp", 880.65}, {"totiva", 193.23}, {"totale", 1073.88},
        {"sconto1", 10},    {"sconto2", 5},   {"spese", 30},
    };
    for (const auto &[campo, valore] : attesi) {
        SCOPED_TRACE(campo);
        if (valore.typeId() == QMetaType::QString) {
            EXPECT_EQ(f.text(t(campo)).trimmed(), valore.toString());
        } else {
            EXPECT_EQ(f.decimal(t(campo)), Decimal::fromDouble(valore.toDouble()));
        }
    }
    // The order's lines would still give the line taken out.
    auto ordine = documents::totaliAcquisto(db, purchases::orders::disposizioneOrdiniFornitori(), Ordine,
                                            documents::VarianteAcquisto::fattura(),
                                            documents::terminiAcquisto(f, t("20")));
    ASSERT_TRUE(ordine.ok()) << ordine.error().toStdString();
    EXPECT_NE(ordine->totimp, f.decimal(t("totimp")));
}

// Deleting the invoice gives its order back through the links of its
// lines, whatever its header's `annord`/`numord` say: the order is open
// again, its goods taken back when the invoice loaded them.
TEST_F(FatturaDaOrdine, DeletingTheInvoiceReopensTheOrderThroughTheLinkAlone)
{
    struct Caso {
        const char *nome;
        const char *maga;
        const char *sql;
    };
    const Caso casi[] = {
        {"as written", "SI", nullptr},
        {"header fields blanked", "SI", "UPDATE testaof SET annord = NULL, numord = NULL"},
        {"header naming another order", "NO", "UPDATE testaof SET annord = 2025, numord = 99"},
    };
    const auto a1 = contatori(t("A1"));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("UPDATE tipodoc SET maga = ? WHERE coddoc = 'FATTACQIMM'"), {t(c.maga)}).ok());
        auto e = crea();
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        const data::Row f = prima("SELECT annord, numord FROM testaof");
        EXPECT_EQ(f.integer(t("annord")), 2026);
        EXPECT_EQ(f.integer(t("numord")), 7);
        if (c.sql) {
            ASSERT_TRUE(db.exec(t(c.sql)).ok());
        }
        const Status x = eliminaFattura(db, e->salvataggio.chiave);
        ASSERT_TRUE(x.ok()) << x.error().toStdString();
        const data::Row o = prima("SELECT * FROM testao WHERE numero = 7");
        EXPECT_EQ(o.text(t("fl2ts")), t("O"));
        EXPECT_TRUE(o.text(t("fl1ts")).trimmed().isEmpty());
        EXPECT_TRUE(o.text(t("fl3ts")).trimmed().isEmpty());
        EXPECT_EQ(*db.count(t("conversioni")), 0);
        EXPECT_EQ(*db.count(t("testaof")), 0);
        EXPECT_EQ(contatori(t("A1")), a1);
        // Open again, it is invoiced anew.
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 10 WHERE tipo = 'FF'")).ok());
    }
    auto ancora = crea();
    ASSERT_TRUE(ancora.ok()) << ancora.error().toStdString();
}

} // namespace prova_fattura_da_ordine
