// The inventory rules: the totals and VAT summary by the inventory's terms,
// the numbering of a new inventory, the header refusals leaving nothing
// written, the lines stored field by field, line numbers, the `regis`
// mark, and a posted line stored again moving only the difference.

#include "core/righe_griglia.h"
#include "stock/inventari_prova.h"
#include "documents/magazzino_documento.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio_riga.h"
#include "stock/inventari.h"
#include "stock/stock.h"

using namespace vesk;
using namespace vesk::stock;

namespace {

class Inventari : public test::InventariProva {
protected:
    void SetUp() override
    {
        InventariProva::SetUp();
        articolo(t("A1"), {{t("cofart"), 1.5}, {t("cosmp"), 1.25}, {t("qinv"), 0}, {t("qgia"), 0}});
        barcode(t("8000000000011"), t("A1"), {{t("colare"), t("ROSSO")}, {t("tagliare"), t("M")}, {t("einv"), 0}});
    }

    static TestataInventario testata(qint64 numero = 42, bool nuova = true, const char *data = "31/12/2026")
    {
        return {{1, 2026, numero}, nuova, t(data), 3};
    }

    static RigaInventario riga(const char *codart, const char *ean, double q, double costo, const char *iva = "22",
                               int numero = 0)
    {
        RigaInventario r;
        r.numero = numero;
        r.codart = t(codart);
        r.ean = t(ean);
        r.descrizione = t("VITE");
        r.quantita = Decimal::fromDouble(q);
        r.costo = Decimal::fromDouble(costo);
        r.iva = t(iva);
        r.um = t("PZ");
        return r;
    }

    qint64 ultnum() { return (*db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'IN'")))->integer(t("ultnum")); }
    data::Row testataSalvata(qint64 n = 42)
    {
        return **db.first(t("SELECT * FROM invte WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {n});
    }
    data::Row linea(int bns, qint64 n = 42)
    {
        return **db.first(t("SELECT * FROM invmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? AND bns = ?"),
                          {n, bns});
    }

    // Lines of inventory 42 written as they stand, for the totals.
    void linee(const QList<std::tuple<const char *, double, double>> &righe)
    {
        int bns = 0;
        for (const auto &[iva, totale, quantita] : righe)
            ASSERT_TRUE(db.insert(t("invmo"), {{t("codute"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 42},
                                               {t("bns"), ++bns}, {t("iva"), t(iva)}, {t("totrig"), totale},
                                               {t("quantita"), quantita}, {t("bflag1"), t("E")}})
                            .ok());
    }
};

TEST_F(Inventari, TheTotalsTakeEachLinesRateFromItsCodeEverySlotInOrderRoundedOnceHalvesToEven)
{
    struct Caso {
        const char *nome;
        QList<std::tuple<const char *, double, double>> righe;
        QString slot1, slot2;
        double imp1, ims1, imp2, ims2, totimp, totiva, totale;
    };
    const QList<Caso> casi = {
        {"two codes", {{"22", 100, 1}, {"10", 30, 1}, {"22", 50, 1}, {"10", 20, 1}}, t("22"), t("10"), 150, 33, 50, 5,
         200, 38, 238},
        {"first appearance decides", {{"10", 30, 1}, {"22", 100, 1}, {"10", 20, 1}, {"22", 50, 1}}, t("10"), t("22"),
         50, 5, 150, 33, 200, 38, 238},
        {"exempt code, no tax", {{"55", 80, 1}}, t("55"), t("  "), 80, 0, 0, 0, 80, 0, 80},
        {"a zero line takes no slot", {{"04", 0, 5}, {"22", 10, 1}}, t("22"), t("  "), 10, 2.2, 0, 0, 10, 2.2, 12.2},
        {"halves to even", {{"60", 10.125, 1}}, t("60"), t("  "), 10.125, 0, 0, 0, 10.12, 0, 10.12},
        {"tax per line to four places", {{"22", 0.05, 1}, {"22", 0.05, 1}, {"22", 0.05, 1}}, t("22"), t("  "), 0.15,
         0.033, 0, 0, 0.15, 0.03, 0.18},
        {"a code not in the table still counts", {{"07", 100, 1}}, t("07"), t("  "), 100, 7, 0, 0, 100, 7, 107},
        {"a blank code keeps its own slot", {{"", 40, 1}, {"22", 10, 1}}, t("  "), t("22"), 40, 0, 10, 2.2, 50, 2.2,
         52.2},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM invmo")).ok());
        linee(c.righe);
        auto r = calcolaTotaliInventario(db, {1, 2026, 42});
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        const documents::RiepilogoIva &s = r->righe.iva;
        EXPECT_EQ(s.codici_iva[1].value(), c.slot1);
        EXPECT_EQ(s.codici_iva[2].value(), c.slot2);
        EXPECT_DOUBLE_EQ(s.imponibile_iva[1].toDouble(), c.imp1);
        EXPECT_DOUBLE_EQ(s.imposta_iva[1].toDouble(), c.ims1);
        EXPECT_DOUBLE_EQ(s.imponibile_iva[2].toDouble(), c.imp2);
        EXPECT_DOUBLE_EQ(s.imposta_iva[2].toDouble(), c.ims2);
        EXPECT_DOUBLE_EQ(r->totimp.toDouble(), c.totimp);
        EXPECT_DOUBLE_EQ(r->totiva.toDouble(), c.totiva);
        EXPECT_DOUBLE_EQ(r->totale.toDouble(), c.totale);
    }
}

TEST_F(Inventari, AnEighthCodeIsRefusedAndNothingIsStored)
{
    ASSERT_TRUE(salvaTestataInventario(db, testata()).ok());
    linee({{"01", 1, 1}, {"02", 1, 1}, {"03", 1, 1}, {"04", 1, 1}, {"05", 1, 1}, {"06", 1, 1}, {"07", 1, 1},
           {"08", 1, 1}});
    auto r = ricalcolaInventario(db, {1, 2026, 42});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), documents::MsgTroppeAliquote);
    EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), 0);
}

TEST_F(Inventari, ANewInventoryIsNumberedOnItsSeries)
{
    struct Caso {
        const char *nome;
        qint64 numero;
        qint64 ultnum;
    };
    for (const Caso &c : {Caso{"the number proposed", 42, 42}, Caso{"a higher number raises", 50, 50},
                          Caso{"a lower number leaves", 30, 41}}) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM invte")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 41 WHERE tipo = 'IN'")).ok());
        auto s = salvaTestataInventario(db, testata(c.numero));
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(s->chiave.numero, c.numero);
        EXPECT_EQ(ultnum(), c.ultnum);
        const data::Row h = testataSalvata(c.numero);
        EXPECT_EQ(h.text(t("tipodoc")), t("INVENTARIO"));
        EXPECT_EQ(h.text(t("dsccliente")), t("Inventario"));
        EXPECT_EQ(h.text(t("causa")), t("INVENT"));
        EXPECT_EQ(h.text(t("dataor")), t("2026-12-31"));
        EXPECT_EQ(h.integer(t("commesso")), 3);
    }
}

// A new inventory is numbered by the save's options: the number typed
// (a hole under the series' last one too), refused when the year has no
// row of the series, when the type names no series, or when another
// inventory has it; a refusal writes nothing, neither header, line nor
// series.
TEST_F(Inventari, ANewInventoryIsRefusedInAYearNotEnabledOrUnderANumberInUse)
{
    ASSERT_TRUE(salvaTestataInventario(db, testata(42)).ok());
    struct Caso {
        const char *nome;
        const char *prima;   // SQL run before the save
        qint64 numero;
        QString messaggio;   // empty: saved
    };
    const QList<Caso> casi = {
        {"a hole under the last number", nullptr, 12, QString()},
        {"the number in use", nullptr, 42, MsgNumeroInventarioCreato},
        {"year not enabled", "DELETE FROM numeri WHERE tipo = 'IN'", 43,
         documents::messaggioAnnoNonAbilitato(t("IN"), 2026)},
        {"the type names no series", "UPDATE tipodoc SET numeratore = '' WHERE coddoc = 'INVENTARIO'", 44,
         MsgTipoInventarioMancante},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.prima) {
            ASSERT_TRUE(db.exec(t(c.prima)).ok());
        }
        const qint64 intestazioni = *db.count(t("invte"));
        const qint64 serie = *db.count(t("numeri"), {{t("tipo"), t("IN")}});
        auto r = salvaRigaInventario(db, testata(c.numero), riga("A1", "8000000000011", 1, 1));
        if (c.messaggio.isEmpty()) {
            ASSERT_TRUE(r.ok()) << r.error().toStdString();
            EXPECT_EQ(r->chiave.numero, c.numero);
            EXPECT_EQ(ultnum(), 42);
            continue;
        }
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), c.messaggio);
        EXPECT_EQ(*db.count(t("invte")), intestazioni);
        EXPECT_EQ(*db.count(t("invmo"), {{t("bnumer"), c.numero}}), 0);
        EXPECT_EQ(*db.count(t("numeri"), {{t("tipo"), t("IN")}}), serie);
    }
}

TEST_F(Inventari, TheHeaderRefusalsWriteNothingNeitherHeaderNorLine)
{
    ASSERT_TRUE(salvaTestataInventario(db, testata(42)).ok());
    struct Caso {
        const char *nome;
        TestataInventario testata;
        QString messaggio;
    };
    const QList<Caso> casi = {
        {"number zero", testata(0), MsgNumeroZero},
        {"year zero", {{1, 0, 43}, true, t("31/12/2026"), 3}, t("ATTENZIONE !!!! Anno contabile è zero ...")},
        {"empty date", testata(43, true, ""), MessaggioDataNonCorretta},
        {"not a date", testata(43, true, "31/02/2026"), MessaggioDataNonCorretta},
        {"number in use", testata(42), MsgNumeroInventarioCreato},
        {"number too large", testata(2147483648LL), QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = salvaRigaInventario(db, c.testata, riga("A1", "8000000000011", 2, 1));
        ASSERT_FALSE(r.ok());
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(r.error(), c.messaggio);
        }
        EXPECT_EQ(*db.count(t("invmo")), 0);
        EXPECT_EQ(*db.count(t("invte")), 1);
        EXPECT_EQ(ultnum(), 42);
    }
}

TEST_F(Inventari, LinesAreStoredFieldByFieldWithNumbersAfterTheHighest)
{
    auto r = salvaRigaInventario(db, testata(), riga("A1", "8000000000011", 3, 2.5, "04"));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    data::Row l = linea(1);
    EXPECT_EQ(l.text(t("articoli")), t("A1"));
    EXPECT_EQ(l.text(t("eanrig")), t("8000000000011"));
    EXPECT_EQ(l.text(t("iva")), t("04"));
    EXPECT_DOUBLE_EQ(l.real(t("colli")), 3);
    EXPECT_DOUBLE_EQ(l.real(t("totrig")), 7.5);
    EXPECT_DOUBLE_EQ(l.real(t("costof")), 1.5);
    EXPECT_DOUBLE_EQ(l.real(t("cosmp")), 1.25);
    EXPECT_EQ(l.text(t("dsccolore")), t("ROSSO"));
    EXPECT_EQ(l.text(t("taglia")), t("M"));
    EXPECT_EQ(l.text(t("bflag1")), t("V"));
    EXPECT_EQ(l.text(t("tipmov")), t("AR"));
    EXPECT_EQ(l.integer(t("commesso")), 3);
    EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), 7.8);
    // Storing moves no stock.
    EXPECT_EQ(contatori(t("A1")).qinv, 0);

    // A barcode not on file, and a priced line with an unknown VAT code.
    EXPECT_EQ(salvaRigaInventario(db, testata(42, false), riga("A1", "123", 1, 1)).error(),
              documents::MsgArticoloInesistente);
    EXPECT_EQ(salvaRigaInventario(db, testata(42, false), riga("A1", "", 1, 1, "99")).error(),
              documents::MsgIvaInesistente);
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("A1", "", 1, 0, "99")).ok());

    // A note line: its costs are its cost, an empty VAT code 0.
    RigaInventario nota = riga("", "", 0, 0, "");
    nota.articolo = false;
    nota.descrizione = t("CONTATO IL 31");
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), nota).ok());
    l = linea(3);
    EXPECT_EQ(l.text(t("tipmov")), t("NO"));
    EXPECT_EQ(l.text(t("iva")), t("0"));
    EXPECT_EQ(l.text(t("descrizione")), t("CONTATO IL 31"));
    EXPECT_TRUE(l.isNull(t("eanrig")) || l.text(t("eanrig")).isEmpty());

    // With line 2 gone the next line is 4; a picked line no longer on file
    // is stored as a new one after the highest.
    ASSERT_TRUE(eliminaRigaInventario(db, {1, 2026, 42}, 2).ok());
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("A1", "", 1, 0, "22", 2)).ok());
    EXPECT_EQ(*db.count(t("invmo"), {{t("bns"), 4}}), 1);
    EXPECT_EQ(*db.count(t("invmo"), {{t("bns"), 2}}), 0);
}

TEST_F(Inventari, APostedLineStoredAgainMovesOnlyTheDifferenceAndRegisKeepsItsMarkUntilALineIsLeftToPost)
{
    ASSERT_TRUE(salvaRigaInventario(db, testata(), riga("A1", "8000000000011", 10, 2)).ok());
    // The confirmation posts the line and marks it, and the header.
    documents::DocumentoMagazzino m;
    m.regola = items::Documento::Inventario;
    m.tabellaRighe = TabellaRigheInventari;
    m.societa = 1;
    m.anno = 2026;
    m.numero = 42;
    ASSERT_TRUE(documents::registraRiga(db, m, {1, documents::rigaMagazzino(linea(1)), std::nullopt, true}).ok());
    ASSERT_TRUE(db.exec(t("UPDATE invmo SET bflag1 = 'E'")).ok());
    ASSERT_TRUE(db.exec(t("UPDATE invte SET regis = 'R'")).ok());
    EXPECT_EQ(contatori(t("A1")).qinv, 10);
    EXPECT_EQ(contatoriEan(t("8000000000011")).einv, 10);

    // The header saved again keeps "R": every line is posted.
    ASSERT_TRUE(salvaTestataInventario(db, testata(42, false)).ok());
    EXPECT_EQ(testataSalvata().text(t("regis")), t("R"));

    // The posted line stored with 12: 2 more, and it stays posted.
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("A1", "8000000000011", 12, 2, "22", 1)).ok());
    EXPECT_EQ(linea(1).text(t("bflag1")), t("E"));
    EXPECT_EQ(contatori(t("A1")).qinv, 12);
    EXPECT_EQ(contatoriEan(t("8000000000011")).einv, 12);
    EXPECT_EQ(testataSalvata().text(t("regis")), t("R"));

    // A new line is left to post: the header is open again, and no stock moved.
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("A1", "8000000000011", 5, 2)).ok());
    EXPECT_EQ(testataSalvata().text(t("regis")), QString());
    EXPECT_EQ(contatori(t("A1")).qinv, 12);

    // Deleting the posted line takes back exactly what stands posted.
    ASSERT_TRUE(eliminaRigaInventario(db, {1, 2026, 42}, 1).ok());
    EXPECT_EQ(contatori(t("A1")).qinv, 0);
    EXPECT_EQ(contatoriEan(t("8000000000011")).einv, 0);
}

// An inventory line goes through the documents' one line save: its total
// by the inventory's rule (cost x quantity, rounded once to four places,
// halves to even), and the save's checks, each refusal writing nothing.
TEST_F(Inventari, ALineIsTotalledAndCheckedByTheOneLineSave)
{
    struct Totale {
        double quantita, costo, totale;
    };
    for (const Totale &c : {Totale{3, 1.23457, 3.7037}, Totale{1, 0.12345, 0.1234}, Totale{1, 0.12355, 0.1236},
                            Totale{2.5, 4, 10}}) {
        SCOPED_TRACE(c.costo);
        ASSERT_TRUE(db.exec(t("DELETE FROM invmo")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM invte")).ok());
        auto r = salvaRigaInventario(db, testata(), riga("A1", "8000000000011", c.quantita, c.costo));
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_DOUBLE_EQ(linea(1).real(t("totrig")), c.totale);
        EXPECT_DOUBLE_EQ(linea(1).real(t("colli")), c.quantita);
        EXPECT_DOUBLE_EQ(r->totali.totimp.toDouble(), Decimal::fromDouble(c.totale).rounded(2).toDouble());
    }

    // Seven codes on file fill the summary.
    ASSERT_TRUE(db.exec(t("DELETE FROM invmo")).ok());
    ASSERT_TRUE(db.exec(t("DELETE FROM invte")).ok());
    bool nuova = true;
    for (const char *iva : {"22", "10", "05", "04", "51", "52", "53"}) {
        ASSERT_TRUE(salvaRigaInventario(db, testata(42, nuova), riga("A1", "8000000000011", 1, 1, iva)).ok()) << iva;
        nuova = false;
    }
    const double totale = testataSalvata().real(t("totale"));
    struct Rifiuto {
        const char *nome;
        RigaInventario riga;
        QString messaggio;
    };
    RigaInventario altroArticolo = riga("B9", "", 1, 1, "22", 1);
    const QList<Rifiuto> rifiuti = {
        {"a priced line's VAT code not on file", riga("A1", "8000000000011", 1, 1, "99"), documents::MsgIvaInesistente},
        {"an eighth VAT code", riga("A1", "8000000000011", 1, 1, "54"), documents::MsgTroppeAliquote},
        {"another item on a chosen line", altroArticolo, documents::MsgCodiciDiversi},
        {"a barcode not on file", riga("A1", "8000000000099", 1, 1), documents::MsgArticoloInesistente},
    };
    articolo(t("B9"), {{t("cofart"), 1.0}});
    for (const Rifiuto &c : rifiuti) {
        SCOPED_TRACE(c.nome);
        auto r = salvaRigaInventario(db, testata(42, false), c.riga);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), c.messaggio);
        EXPECT_EQ(*db.count(t("invmo")), 7);
        EXPECT_EQ(linea(1).text(t("articoli")), t("A1"));
        EXPECT_EQ(linea(2).text(t("iva")), t("10"));
        EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), totale);
    }
    // By the inventory's terms a line of total 0 takes no slot: an eighth
    // code at cost 0, and a note line, are stored.
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("A1", "8000000000011", 3, 0, "54")).ok());
    RigaInventario nota = riga("", "", 0, 0, "");
    nota.articolo = false;
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), nota).ok());
    EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), totale);

    // An item code no card has is kept as typed when no barcode is named;
    // an item on file named without a barcode gets none of its costs.
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("NONCE", "", 1, 1)).ok());
    EXPECT_EQ(linea(10).text(t("articoli")), t("NONCE"));
    ASSERT_TRUE(salvaRigaInventario(db, testata(42, false), riga("A1", "", 1, 1)).ok());
    EXPECT_TRUE(linea(11).isNull(t("costof")));
    EXPECT_TRUE(linea(11).text(t("eanrig")).isEmpty());
}

// The totals are stored by the saves alone: computing them for the screen
// leaves the header as it is, "Ricalcola Totali" stores them.
TEST_F(Inventari, ShowingTheTotalsWritesNothingTheSavesStoreThem)
{
    ASSERT_TRUE(salvaRigaInventario(db, testata(), riga("A1", "8000000000011", 4, 2.5)).ok());
    EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), 12.2);
    ASSERT_TRUE(db.exec(t("UPDATE invte SET totale = 999, regis = 'R'")).ok());
    auto mostrati = calcolaTotaliInventario(db, {1, 2026, 42});
    ASSERT_TRUE(mostrati.ok());
    EXPECT_DOUBLE_EQ(mostrati->totale.toDouble(), 12.2);
    EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), 999);
    auto ricalcolati = ricalcolaInventario(db, {1, 2026, 42});
    ASSERT_TRUE(ricalcolati.ok());
    EXPECT_DOUBLE_EQ(testataSalvata().real(t("totale")), 12.2);
    EXPECT_EQ(testataSalvata().text(t("regis")), t("R"));
}

// The inventory kind declares its states: the header's `regis` and the
// lines' `bflag1` take only their letters, whoever writes them.
TEST_F(Inventari, TheStatesOfRegisAndBflag1RefuseALetterNotDeclared)
{
    ASSERT_TRUE(salvaRigaInventario(db, testata(), riga("A1", "8000000000011", 1, 1)).ok());
    const documents::ChiaveDocumento k{1, 2026, 42};
    EXPECT_FALSE(documents::cambiaStato(db, disposizioneInventari(), k, CampoRegistrato, t("X"),
                                        documents::Azione::Modifica)
                     .ok());
    EXPECT_EQ(testataSalvata().text(t("regis")), QString());

    documents::SalvataggioDocumento sv;
    sv.disposizione = disposizioneInventari();
    sv.chiave = k;
    documents::RigaDocumento marcata;
    marcata.numero = 1;
    marcata.campi = {{t("bflag1"), t("X")}};
    sv.righe = {marcata};
    EXPECT_FALSE(documents::salva(db, sv).ok());
    EXPECT_EQ(linea(1).text(t("bflag1")), t("V"));
    marcata.campi = {{t("bflag1"), RigaRegistrata}};
    sv.righe = {marcata};
    EXPECT_TRUE(documents::salva(db, sv).ok());
    EXPECT_EQ(documents::statoDiValore(TabellaRigheInventari, t("bflag1"), RigaRegistrata),
              documents::Stato::Confermato);
    EXPECT_EQ(documents::statoDiValore(TabellaInventari, CampoRegistrato, InventarioRegistrato),
              documents::Stato::Confermato);
    // A confirmed inventory is not confirmed a second time.
    EXPECT_TRUE(documents::cambiaStato(db, disposizioneInventari(), k, CampoRegistrato, InventarioRegistrato,
                                       documents::Azione::Conferma)
                    .ok());
    EXPECT_FALSE(documents::cambiaStato(db, disposizioneInventari(), k, CampoRegistrato, InventarioRegistrato,
                                        documents::Azione::Conferma)
                     .ok());
}

} // namespace
