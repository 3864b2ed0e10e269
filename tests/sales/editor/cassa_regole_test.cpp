// The registration of a cash sale: the header's mark, the paid due date
// and the cash-desk receipt with their fields, ids counted per company,
// the document's total as the amount, and the refusals and failures that
// leave nothing written.

#include "documents/documenti_prova.h"
#include "sales/editor/cassa.h"
#include "sales/editor/editor.h"
#include "tables/definizioni.h"

using namespace vesk;
using namespace vesk::sales::editor;

namespace {

QString txtCassa(const char *s) { return QString::fromUtf8(s); }

const QDate OggiCassa(2026, 4, 15);

class RegistrazioneCassa : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema schema = test::schemaDocumenti();
        registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
    }

    // A stored invoice header, as the editor's header save leaves it.
    void testataCassa(int societa, qint64 numero, const QVariant &totale, const QVariant &regis = QString(),
                      const char *fl1ts = "F")
    {
        auto scritta = db.insert(txtCassa("fatte"), {{txtCassa("codutente"), societa},
                                               {txtCassa("anno"), 2026},
                                               {txtCassa("numero"), numero},
                                               {txtCassa("tipodoc"), txtCassa("FATTIMM")},
                                               {txtCassa("dataor"), txtCassa("2026-04-10")},
                                               {txtCassa("cliente"), 7},
                                               {txtCassa("dsccliente"), txtCassa("L'ALBERO SRL")},
                                               {txtCassa("fl1ts"), txtCassa(fl1ts)},
                                               {txtCassa("causa"), txtCassa("Vendita")},
                                               {txtCassa("regis"), regis},
                                               {txtCassa("totale"), totale}});
        ASSERT_TRUE(scritta.ok()) << scritta.error().toStdString();
    }

    static RegistrazioneVendita venditaCassa(int societa, qint64 numero)
    {
        RegistrazioneVendita r;
        r.chiave = {societa, 2026, numero};
        r.cliente = 7;
        r.codpagamento = 3;
        r.commesso = 5;
        r.oggi = OggiCassa;
        return r;
    }

    QVariant regisCassa(int societa, qint64 numero)
    {
        auto r = db.first(txtCassa("SELECT regis FROM fatte WHERE codutente = ? AND anno = 2026 AND numero = ?"),
                          {societa, numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (*r)->value(txtCassa("regis")) : QVariant();
    }

    data::Row rigaCassa(const char *tabella, const char *id, int societa, qint64 valore)
    {
        auto r = db.first(txtCassa("SELECT * FROM %1 WHERE codutente = ? AND %2 = ?").arg(txtCassa(tabella), txtCassa(id)), {societa, valore});
        EXPECT_TRUE(r.ok() && r->has_value()) << tabella << " " << valore;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    // Every field expected, compared as text (numbers as the database
    // gives them back).
    static void campiCassa(const data::Row &riga, const QList<std::pair<const char *, QVariant>> &attesi)
    {
        for (const auto &[campo, atteso] : attesi) {
            SCOPED_TRACE(campo);
            const QVariant letto = riga.value(txtCassa(campo));
            if (atteso.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(letto.toDouble(), atteso.toDouble());
            else
                EXPECT_EQ(letto.toString(), atteso.toString());
        }
    }
};

TEST_F(RegistrazioneCassa, WritesTheMarkThePaidDueDateAndTheReceiptWithTheTotal)
{
    // A blocked document is registered like any other.
    testataCassa(1, 15, 1234.56, QString(), "T");
    auto esito = registraVendita(db, venditaCassa(1, 15));
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_EQ(esito->codscadenza, 1);
    EXPECT_EQ(esito->codpnota, 1);
    EXPECT_EQ(esito->importo, Decimal::fromUnits(123456000));
    EXPECT_EQ(regisCassa(1, 15).toString(), txtCassa("R"));

    const QString oggi = txtCassa("2026-04-15");
    campiCassa(rigaCassa("scadenze", "codscadenza", 1, 1),
               {{"tipmov", txtCassa("C")}, {"codclifor", 7}, {"commesso", 5}, {"codpagamento", 3}, {"codcategoria", 1},
                {"numdocumento", 1}, {"datadocumento", oggi}, {"nrata", 1}, {"importo", 1234.56}, {"timporto", 1234.56},
                {"saldare", QVariant()}, {"datascadenza", oggi}, {"finescadenza", oggi}, {"dtscpa", oggi},
                {"pagato", txtCassa("Si")}, {"datapagamento", oggi}, {"tipopagamento", 0}, {"tipo", txtCassa("F")},
                {"riferimento", txtCassa("")}, {"note", txtCassa("ASSEGNO")}});
    EXPECT_TRUE(rigaCassa("scadenze", "codscadenza", 1, 1).isNull(txtCassa("saldare")));
    campiCassa(rigaCassa("pnota", "codpnota", 1, 1),
               {{"codclifor", 1}, {"dscbanca", txtCassa("CASSA")}, {"da", txtCassa("D")}, {"pagato", txtCassa("Incasso")},
                {"tipmov", txtCassa("C")}, {"tipo", txtCassa("F")}, {"codscadenza", 1}, {"codcategoria", 1}, {"codpagamento", 3},
                {"numdocumento", 1}, {"datadocumento", oggi}, {"importo", 1234.56}, {"datascadenza", oggi},
                {"finescadenza", oggi}, {"datapagamento", oggi}, {"dtscpa", oggi}, {"tipopagamento", 0},
                {"riferimento", txtCassa("")}, {"note", txtCassa("ASSEGNO")}});
    EXPECT_TRUE(rigaCassa("pnota", "codpnota", 1, 1).isNull(txtCassa("nrata")));
    EXPECT_EQ(conta("scadenze"), 1);
    EXPECT_EQ(conta("pnota"), 1);
}

TEST_F(RegistrazioneCassa, IdsAreTheCompanysHighestPlusOne)
{
    // Company 1 has due dates up to 41 and receipts up to 17; company 2
    // higher ones, which company 1 does not count, nor company 2 its.
    for (auto [societa, scadenza, pnota] : {std::tuple{1, 41, 17}, std::tuple{2, 90, 80}}) {
        ASSERT_TRUE(db.insert(txtCassa("scadenze"), {{txtCassa("codutente"), societa}, {txtCassa("codscadenza"), scadenza}}).ok());
        ASSERT_TRUE(db.insert(txtCassa("scadenze"), {{txtCassa("codutente"), societa}, {txtCassa("codscadenza"), 3}}).ok());
        ASSERT_TRUE(db.insert(txtCassa("pnota"), {{txtCassa("codutente"), societa}, {txtCassa("codpnota"), pnota}}).ok());
    }
    struct Caso {
        int societa;
        qint64 numero;
        qint64 scadenza, pnota;
    };
    const Caso casi[] = {
        {1, 15, 42, 18},
        {2, 15, 91, 81},
        {1, 16, 43, 19},
        {3, 15, 1, 1},  // no row of its own yet
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.societa << "/" << c.numero);
        testataCassa(c.societa, c.numero, 10.0);
        auto esito = registraVendita(db, venditaCassa(c.societa, c.numero));
        ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
        EXPECT_EQ(esito->codscadenza, c.scadenza);
        EXPECT_EQ(esito->codpnota, c.pnota);
        auto ricevuta = rigaCassa("pnota", "codpnota", c.societa, c.pnota);
        EXPECT_EQ(ricevuta.integer(txtCassa("codscadenza")), c.scadenza);
        EXPECT_EQ(ricevuta.integer(txtCassa("numdocumento")), c.pnota);
        EXPECT_EQ(rigaCassa("scadenze", "codscadenza", c.societa, c.scadenza).integer(txtCassa("numdocumento")), c.scadenza);
    }
}

TEST_F(RegistrazioneCassa, RefusalsWriteNothing)
{
    testataCassa(1, 20, 50.0);
    ASSERT_TRUE(registraVendita(db, venditaCassa(1, 20)).ok());
    testataCassa(1, 21, 50.0, QVariant());      // a mark with no value at all
    testataCassa(1, 22, 50.0, txtCassa("X"));
    testataCassa(2, 23, 50.0);                  // another company's document
    struct Caso {
        const char *nome;
        int societa;
        int anno;
        qint64 numero;
        QString messaggio;
    };
    const Caso casi[] = {
        {"registered a second time", 1, 2026, 20, MsgVenditaRegistrata},
        {"mark with no value", 1, 2026, 21, MsgVenditaRegistrata},
        {"any other mark", 1, 2026, 22, MsgVenditaRegistrata},
        {"header not saved yet", 1, 2026, 24, MsgDocumentoNonSalvato},
        {"the number in another company", 1, 2026, 23, MsgDocumentoNonSalvato},
        {"the number in another year", 2, 2025, 23, MsgDocumentoNonSalvato},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto prima = db.query(txtCassa("SELECT codutente, anno, numero, regis FROM fatte ORDER BY codutente, numero"));
        ASSERT_TRUE(prima.ok());
        RegistrazioneVendita r = venditaCassa(c.societa, c.numero);
        r.chiave.anno = c.anno;
        auto esito = registraVendita(db, r);
        ASSERT_FALSE(esito.ok());
        EXPECT_EQ(esito.error(), c.messaggio);
        EXPECT_EQ(conta("scadenze"), 1);
        EXPECT_EQ(conta("pnota"), 1);
        auto dopo = db.query(txtCassa("SELECT codutente, anno, numero, regis FROM fatte ORDER BY codutente, numero"));
        ASSERT_TRUE(dopo.ok());
        ASSERT_EQ(prima->size(), dopo->size());
        for (int i = 0; i < prima->size(); ++i)
            EXPECT_EQ((*prima)[i].value(txtCassa("regis")), (*dopo)[i].value(txtCassa("regis")));
    }
    EXPECT_TRUE(regisCassa(1, 21).isNull());
}

TEST_F(RegistrazioneCassa, AFailurePartWayLeavesNothingWritten)
{
    // The due date or the receipt cannot be written: the mark already set
    // and the due date already written go back with it.
    const char *tabelle[] = {"scadenze", "pnota"};
    for (const char *tabella : tabelle) {
        SCOPED_TRACE(tabella);
        testataCassa(1, 30, 99.9);
        ASSERT_TRUE(db.exec(txtCassa("CREATE TRIGGER guasto_cassa BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disco pieno'); END")
                                .arg(txtCassa(tabella)))
                        .ok());
        auto esito = registraVendita(db, venditaCassa(1, 30));
        ASSERT_FALSE(esito.ok());
        EXPECT_FALSE(esito.error().isEmpty());
        EXPECT_EQ(regisCassa(1, 30).toString(), txtCassa(""));
        EXPECT_EQ(conta("scadenze"), 0);
        EXPECT_EQ(conta("pnota"), 0);

        // Once the fault is gone the same sale registers.
        ASSERT_TRUE(db.exec(txtCassa("DROP TRIGGER guasto_cassa")).ok());
        auto ripresa = registraVendita(db, venditaCassa(1, 30));
        ASSERT_TRUE(ripresa.ok()) << ripresa.error().toStdString();
        EXPECT_EQ(ripresa->codscadenza, 1);
        EXPECT_EQ(ripresa->codpnota, 1);
        for (const char *t : {"fatte", "scadenze", "pnota"})
            ASSERT_TRUE(db.exec(txtCassa("DELETE FROM %1").arg(txtCassa(t))).ok());
    }
}

TEST_F(RegistrazioneCassa, AHeaderWithoutTotalRegistersZero)
{
    testataCassa(1, 40, QVariant());
    auto esito = registraVendita(db, venditaCassa(1, 40));
    ASSERT_TRUE(esito.ok()) << esito.error().toStdString();
    EXPECT_TRUE(esito->importo.isZero());
    EXPECT_DOUBLE_EQ(rigaCassa("pnota", "codpnota", 1, 1).real(txtCassa("importo")), 0.0);
    EXPECT_DOUBLE_EQ(rigaCassa("scadenze", "codscadenza", 1, 1).real(txtCassa("timporto")), 0.0);
}

TEST_F(RegistrazioneCassa, TheCashDeskAndThePaymentTermOfAReceiptAreNotDeleted)
{
    data::Schema schema = test::schemaDocumenti();
    registerTables(schema);
    ASSERT_TRUE(db.insert(txtCassa("tabsca"), {{txtCassa("tcod"), 3}, {txtCassa("tdsc"), txtCassa("RIMESSA DIRETTA")}}).ok());
    testataCassa(1, 50, 20.0);
    ASSERT_TRUE(registraVendita(db, venditaCassa(1, 50)).ok());
    // The due date names the payment term too: only the receipt's
    // reference is looked at here.
    ASSERT_TRUE(db.exec(txtCassa("DELETE FROM scadenze")).ok());
    EXPECT_EQ(data::checkNotReferenced(db, schema, txtCassa("banche"), {1}).error(), tables::RifiutoBanca);
    EXPECT_EQ(data::checkNotReferenced(db, schema, txtCassa("tabsca"), {3}).error(), tables::RifiutoPagamento);
    ASSERT_TRUE(db.exec(txtCassa("DELETE FROM pnota")).ok());
    EXPECT_TRUE(data::checkNotReferenced(db, schema, txtCassa("banche"), {1}).ok());
    EXPECT_TRUE(data::checkNotReferenced(db, schema, txtCassa("tabsca"), {3}).ok());
}

} // namespace
