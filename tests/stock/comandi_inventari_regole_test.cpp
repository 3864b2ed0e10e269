// The commands of a whole inventory: the confirmation into stock (item,
// barcode and secondary item on their own rows, missing rows, notes, a
// second confirmation, no lines, no header, progress), the deletion with
// its reversal and the numerator, the cost refresh of posted and unposted
// lines and a line deleted meanwhile.

#include "stock/inventari_prova.h"
#include "stock/comandi_inventari.h"
#include "stock/stock.h"

using namespace vesk;
using namespace vesk::stock;

namespace {

class ComandiInventari : public test::InventariProva {
protected:
    void SetUp() override
    {
        InventariProva::SetUp();
        articolo(t("A1"), {{t("cofart"), 3.0}, {t("cosmp"), 2.0}, {t("qinv"), 0}, {t("qgia"), 5}, {t("valgia"), 10}});
        barcode(t("8000000000011"), t("A1"), {{t("einv"), 0}, {t("egia"), 0}});
        articolo(t("P1"), {{t("cofart"), 1.0}, {t("qgia"), 0}});
        articolo(t("S1"), {{t("cofart"), 4.0}, {t("prisec"), 2}, {t("codarpri"), t("P1")}, {t("qgia"), 0}});
        // A barcode whose item is no longer on file.
        barcode(t("8000000000028"), t("GONE"), {{t("einv"), 0}, {t("egia"), 0}});
    }

    static TestataInventario testata(qint64 numero = 42, bool nuova = true)
    {
        return {{1, 2026, numero}, nuova, t("31/12/2026"), 3};
    }

    static RigaInventario riga(const char *codart, const char *ean, double q, double costo, bool articolo = true)
    {
        RigaInventario r;
        r.articolo = articolo;
        r.codart = t(codart);
        r.ean = t(ean);
        r.descrizione = articolo ? t("VITE") : t("Rif. nota");
        r.quantita = Decimal::fromDouble(q);
        r.costo = Decimal::fromDouble(costo);
        r.iva = t("22");
        r.um = t("PZ");
        return r;
    }

    void salvaRiga(const RigaInventario &r, qint64 numero = 42)
    {
        const bool nuova = !leggiInventario(db, {1, 2026, numero})->has_value();
        auto s = salvaRigaInventario(db, testata(numero, nuova), r);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
    }

    qint64 righe(const QString &tabella) { return *db.count(tabella, {}); }
    data::Row linea(int bns) { return **db.first(t("SELECT * FROM invmo WHERE bnumer = 42 AND bns = ?"), {bns}); }
    QString regis() { return (**db.first(t("SELECT regis FROM invte WHERE numero = 42"))).text(t("regis")); }
    qint64 ultnum() { return (**db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'IN'"))).integer(t("ultnum")); }
};

TEST_F(ComandiInventari, TheConfirmationPostsEachUnpostedLineOnceOnItsOwnRowsAndMarksLinesAndHeader)
{
    salvaRiga(riga("A1", "8000000000011", 3, 2.5));
    salvaRiga(riga("S1", "", 2, 4));
    salvaRiga(riga("", "", 0, 0, false));
    salvaRiga(riga("A1", "8000000000011", 1, 2.5));
    // An item line whose item went but whose barcode stays.
    ASSERT_TRUE(db.exec(t("UPDATE invmo SET articoli = 'GONE', eanrig = '8000000000028' WHERE bns = 4")).ok());

    QList<std::pair<int, int>> passi;
    auto e = confermaInventario(db, {1, 2026, 42}, [&](int fatte, int totale) { passi.append({fatte, totale}); });
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->registrate, 3);
    EXPECT_EQ(e->note, 1);
    EXPECT_EQ(passi.size(), 3);
    EXPECT_EQ(passi.last(), std::make_pair(3, 3));
    // 3 at 2.50 on an item holding 5 worth 10; the average cost unchanged.
    const auto a1 = contatori(t("A1"));
    EXPECT_EQ(a1.qinv, 3);
    EXPECT_EQ(a1.qgia, 8);
    EXPECT_EQ(a1.valgia, 17.5);
    EXPECT_EQ(a1.cosmp, 2);
    EXPECT_EQ(contatoriEan(t("8000000000011")).einv, 3);
    EXPECT_EQ(contatoriEan(t("8000000000011")).egia, 3);
    // The secondary item moves on its own row, never its primary's.
    EXPECT_EQ(contatori(t("S1")).qinv, 2);
    EXPECT_EQ(contatori(t("P1")).qinv, 0);
    // The barcode moves although its item is gone.
    EXPECT_EQ(contatoriEan(t("8000000000028")).einv, 1);
    for (int bns : {1, 2, 3, 4})
        EXPECT_EQ(linea(bns).text(t("bflag1")), t("E")) << bns;
    EXPECT_EQ(regis(), t("R"));

    // A second confirmation posts nothing again.
    ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
    EXPECT_EQ(contatori(t("A1")).qinv, 3);
    // A line added later is the only one the next confirmation posts.
    salvaRiga(riga("A1", "8000000000011", 2, 2.5));
    EXPECT_EQ(regis(), QString());
    auto seconda = confermaInventario(db, {1, 2026, 42});
    ASSERT_TRUE(seconda.ok());
    EXPECT_EQ(seconda->registrate, 1);
    EXPECT_EQ(contatori(t("A1")).qinv, 5);
    EXPECT_EQ(regis(), t("R"));
}

// A confirmation of many lines writes them together: it posts, marks,
// journals and reports exactly what confirming the same lines a few at a
// time does, and deleting either inventory takes everything back.  The
// lines meet items many times (once in lower case), a secondary item, an
// item gone with its barcode kept, an unknown item, an unknown barcode,
// notes, and a line marked before the confirmation.
TEST_F(ComandiInventari, ManyLinesConfirmedTogetherEqualAFewAtATime)
{
    const auto carica = [&](qint64 numero, int da, int a) {
        for (int i = da; i <= a; ++i) {
            switch (i % 7) {
            case 0: salvaRiga(riga("", "", 0, 0, false), numero); break;
            case 1: salvaRiga(riga("A1", "8000000000011", i % 4 + 1, 2.5), numero); break;
            case 2: salvaRiga(riga("S1", "", 2, 4), numero); break;
            default: salvaRiga(riga("A1", "", 0.5, 2.5), numero); break;
            }
        }
        for (const char *sql : {"UPDATE invmo SET articoli = 'GONE', eanrig = '8000000000028' WHERE bns % 7 = 4",
                                "UPDATE invmo SET articoli = 'NOPE', eanrig = '' WHERE bns % 7 = 5",
                                "UPDATE invmo SET articoli = 'a1', eanrig = '8009999999999' WHERE bns % 7 = 6",
                                "UPDATE invmo SET bflag1 = 'E' WHERE bns = 10"})
            ASSERT_TRUE(db.exec(t(sql) + t(" AND bnumer = ? AND bflag1 <> 'E'"), {numero}).ok());
    };
    // The counters, with the average costs when asked.
    const auto stato = [&](bool costi = true) {
        std::vector<double> v;
        for (const char *c : {"A1", "S1", "P1"}) {
            const auto a = contatori(t(c));
            v.insert(v.end(), {a.qinv, a.qgia, a.valgia});
            if (costi)
                v.push_back(a.cosmp);
        }
        for (const char *e : {"8000000000011", "8000000000028"}) {
            const auto b = contatoriEan(t(e));
            v.insert(v.end(), {b.einv, b.egia});
        }
        return v;
    };
    const auto giornale = [&](qint64 numero) {
        QStringList out;
        auto rows = db.query(t("SELECT riga, voce, movimento, quantita, codart, eanare, qinv, qgia, valgia, einv, egia, "
                               "COALESCE(stornata, '') AS stornata FROM movimag WHERE numero = ? ORDER BY riga, voce"),
                             {numero});
        EXPECT_TRUE(rows.ok());
        for (const data::Row &r : *rows) {
            QStringList campi;
            for (int i = 0; i < r.size(); ++i)
                campi << r.value(i).toString();
            out << campi.join(QLatin1Char('|'));
        }
        return out;
    };
    const auto nonMarcate = [&](qint64 numero) {
        return (**db.first(t("SELECT COUNT(*) AS n FROM invmo WHERE bnumer = ? AND COALESCE(bflag1, '') <> 'E'"),
                           {numero}))
            .integer(t("n"));
    };

    const auto prima = stato();
    const auto primaContatori = stato(false);
    carica(42, 1, 70);
    auto insieme = confermaInventario(db, {1, 2026, 42});
    ASSERT_TRUE(insieme.ok()) << insieme.error().toStdString();
    const auto dopoInsieme = stato();

    carica(43, 1, 35);
    auto primaParte = confermaInventario(db, {1, 2026, 43});
    ASSERT_TRUE(primaParte.ok()) << primaParte.error().toStdString();
    carica(43, 36, 70);
    auto secondaParte = confermaInventario(db, {1, 2026, 43});
    ASSERT_TRUE(secondaParte.ok()) << secondaParte.error().toStdString();
    const auto dopoParti = stato();

    EXPECT_EQ(insieme->registrate, primaParte->registrate + secondaParte->registrate);
    EXPECT_EQ(insieme->registrate, 59);
    EXPECT_EQ(insieme->note, primaParte->note + secondaParte->note);
    EXPECT_EQ(insieme->avvisi, primaParte->avvisi + secondaParte->avvisi);
    EXPECT_EQ(insieme->avvisi.size(), 30);
    EXPECT_TRUE(insieme->avvisi.contains(t("Riga 5: l'articolo NOPE non esiste, il magazzino non è stato movimentato")));
    EXPECT_TRUE(insieme->avvisi.contains(
        t("Riga 6: il codice Ean 8009999999999 non esiste, il suo magazzino non è stato movimentato")));
    for (std::size_t k = 0; k < prima.size(); ++k)
        EXPECT_EQ(dopoInsieme[k] - prima[k], dopoParti[k] - dopoInsieme[k]) << k;
    EXPECT_NE(dopoInsieme, prima);
    const QStringList righeGiornale = giornale(42);
    EXPECT_EQ(righeGiornale.size(), 59);
    EXPECT_EQ(righeGiornale, giornale(43));
    EXPECT_EQ(nonMarcate(42), 0);
    EXPECT_EQ(nonMarcate(43), 0);

    // The line marked by hand was never posted: unmarked, the deletions
    // leave it alone.  A removal recomputes the average cost, so only the
    // counters come back as they were.
    ASSERT_TRUE(db.exec(t("UPDATE invmo SET bflag1 = '' WHERE bns = 10")).ok());
    ASSERT_TRUE(cancellaInventario(db, {1, 2026, 42}).ok());
    ASSERT_TRUE(cancellaInventario(db, {1, 2026, 43}).ok());
    EXPECT_EQ(stato(false), primaContatori);
}

TEST_F(ComandiInventari, AMissingHeaderIsRefusedAndAnInventoryWithoutLinesIsConfirmedEmpty)
{
    auto e = confermaInventario(db, {1, 2026, 42});
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MsgInventarioInesistente);
    EXPECT_EQ(e.causa(), Causa::Scomparsa);

    ASSERT_TRUE(salvaTestataInventario(db, testata()).ok());
    auto vuoto = confermaInventario(db, {1, 2026, 42});
    ASSERT_TRUE(vuoto.ok());
    EXPECT_EQ(vuoto->registrate, 0);
    EXPECT_EQ(regis(), t("R"));
}

TEST_F(ComandiInventari, DeletionTakesBackWhatWasPostedAndReleasesTheNumberOnlyWhenItWasTheLast)
{
    for (const auto &[ultimo, atteso] : {std::pair{42, 41}, std::pair{43, 43}}) {
        SCOPED_TRACE(ultimo);
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 41 WHERE tipo = 'IN'")).ok());
        salvaRiga(riga("A1", "8000000000011", 4, 2.5));
        salvaRiga(riga("", "", 0, 0, false));
        ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
        // The line's last cost differs from what was posted: the deletion
        // takes back the 10.00 the confirmation added, not 4 x 3.00.
        ASSERT_TRUE(db.exec(t("UPDATE invmo SET costof = 3 WHERE bns = 1")).ok());
        salvaRiga(riga("A1", "8000000000011", 1, 2.5));   // not posted
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = ? WHERE tipo = 'IN'"), {ultimo}).ok());
        EXPECT_EQ(contatori(t("A1")).valgia, 20);

        ASSERT_TRUE(cancellaInventario(db, {1, 2026, 42}).ok());
        const auto a1 = contatori(t("A1"));
        EXPECT_EQ(a1.qinv, 0);
        EXPECT_EQ(a1.qgia, 5);
        EXPECT_EQ(a1.valgia, 10);
        const auto ean = contatoriEan(t("8000000000011"));
        EXPECT_EQ(ean.einv, 0);
        EXPECT_EQ(ean.flagean, "S");
        EXPECT_EQ(righe(t("invmo")), 0);
        EXPECT_EQ(righe(t("invte")), 0);
        EXPECT_EQ(ultnum(), atteso);
        ASSERT_TRUE(db.exec(t("UPDATE codean SET flagean = ''")).ok());
    }
}

TEST_F(ComandiInventari, NothingIsDeletedWithoutAnInventoryHeaderOfItsType)
{
    salvaRiga(riga("A1", "8000000000011", 4, 2.5));
    ASSERT_TRUE(db.exec(t("UPDATE invte SET tipodoc = 'DDTVEN'")).ok());
    auto c = cancellaInventario(db, {1, 2026, 42});
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error(), MsgInventarioSparito);
    EXPECT_EQ(righe(t("invmo")), 1);
    EXPECT_EQ(righe(t("invte")), 1);
    EXPECT_FALSE(cancellaInventario(db, {1, 2026, 99}).ok());
}

TEST_F(ComandiInventari, CostRefreshStoresTheLastCostMovesOnlyThePostedValueDifferenceAndStoresTheTotals)
{
    salvaRiga(riga("A1", "8000000000011", 4, 2.5));
    salvaRiga(riga("", "", 0, 0, false));
    ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
    salvaRiga(riga("S1", "", 2, 1));  // not posted
    EXPECT_EQ(contatori(t("A1")).valgia, 20);

    auto r = aggiornaCostiInventario(db, {1, 2026, 42});
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // Posted at 2.50, now at 3.00: 2.00 more value, no quantity.
    EXPECT_EQ(contatori(t("A1")).valgia, 22);
    EXPECT_EQ(contatori(t("A1")).qgia, 9);
    EXPECT_EQ(contatori(t("S1")).qgia, 0);
    EXPECT_EQ(linea(1).real(t("prezzo")), 3);
    EXPECT_EQ(linea(1).real(t("costof")), 3);
    EXPECT_EQ(linea(1).real(t("totrig")), 12);
    EXPECT_EQ(linea(3).real(t("prezzo")), 4);
    EXPECT_EQ(linea(3).real(t("totrig")), 8);
    EXPECT_EQ(linea(2).real(t("totrig")), 0);
    EXPECT_EQ((**db.first(t("SELECT totimp FROM invte"))).real(t("totimp")), 20);

    // A later deletion takes back what stands posted.
    ASSERT_TRUE(cancellaInventario(db, {1, 2026, 42}).ok());
    EXPECT_EQ(contatori(t("A1")).valgia, 10);
    EXPECT_EQ(contatori(t("A1")).qgia, 5);
}

TEST_F(ComandiInventari, ALineDeletedMeanwhileIsRefusedAndNothingMoves)
{
    salvaRiga(riga("A1", "8000000000011", 4, 2.5));
    ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
    auto e = eliminaRigaInventario(db, {1, 2026, 42}, 7);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MsgRigaInventarioSparita);
    EXPECT_EQ(contatori(t("A1")).qinv, 4);
    ASSERT_TRUE(eliminaRigaInventario(db, {1, 2026, 42}, 1).ok());
    EXPECT_EQ(contatori(t("A1")).qinv, 0);
}

// The confirmation writes its marks through the save, which takes only
// the letters the inventory kind declares for `bflag1`: with "E" taken
// out of them, neither an item line nor a note line is marked, and
// nothing of the confirmation stays.
TEST_F(ComandiInventari, TheConfirmationMarksGoThroughTheDeclaredStates)
{
    using documents::Stato;
    const auto soloInserita = [] {
        documents::dichiaraStati({TabellaRigheInventari, {{t("bflag1"), {{RigaInserita, Stato::Aperto}}, Stato::Aperto}}});
    };
    for (const bool conArticolo : {false, true}) {
        SCOPED_TRACE(conArticolo);
        ASSERT_TRUE(db.exec(t("DELETE FROM invmo")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM invte")).ok());
        if (conArticolo)
            salvaRiga(riga("A1", "8000000000011", 3, 2.5));
        salvaRiga(riga("", "", 0, 0, false));
        soloInserita();
        auto e = confermaInventario(db, {1, 2026, 42});
        stock::registerStates();
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(*db.count(t("invmo"), {{t("bflag1"), RigaRegistrata}}), 0);
        EXPECT_EQ(regis(), QString());
        EXPECT_EQ(contatori(t("A1")).qinv, 0);
    }
    // Declared again, the same inventory is confirmed.
    ASSERT_TRUE(confermaInventario(db, {1, 2026, 42}).ok());
    EXPECT_EQ(*db.count(t("invmo"), {{t("bflag1"), RigaRegistrata}}), 2);
    EXPECT_EQ(regis(), t("R"));
}

} // namespace
