#include "azienda_prova.h"
#include "tables/ali03.h"
#include "tables/riferimento.h"
#include "sales/orders/ordini.h"

#include <QDate>

using namespace vesk;
using namespace vesk::tables;

namespace {

int rigaDi(const GrigliaTabella &g, const QString &codice)
{
    for (int i = 0; i < g.righe(); ++i)
        if (g.valore(i, QStringLiteral("coddoc")).toString() == codice)
            return i;
    return -1;
}

} // namespace

TEST(TipiDocumento, NewCompanyHasTheTenTypesAndTheirSeriesForThisYear)
{
    auto db = test::apriAzienda();
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("tipodoc")), 10);
    QSet<QString> serie;
    for (const QString &codice : tipiFissi()) {
        auto t = tipoDocumento(db, codice);
        ASSERT_TRUE(t.ok() && *t) << codice.toStdString();
        serie.insert((*t)->numeratore);
        EXPECT_EQ(test::contaRighe(db, QStringLiteral("numeri"),
                                   {{QStringLiteral("codutente"), 1},
                                    {QStringLiteral("anno"), QDate::currentDate().year()},
                                    {QStringLiteral("tipo"), (*t)->numeratore},
                                    {QStringLiteral("ultnum"), 0}}),
                  1)
            << codice.toStdString();
        EXPECT_EQ(test::contaRighe(db, QStringLiteral("numtipo"), {{QStringLiteral("tipo"), (*t)->numeratore}}), 1);
    }
    // The sales invoice family numbers from one series.
    const QString fa = (*tipoDocumento(db, QStringLiteral("FATTIMM")))->numeratore;
    EXPECT_EQ((*tipoDocumento(db, QStringLiteral("FATTDIFF")))->numeratore, fa);
    EXPECT_EQ((*tipoDocumento(db, QStringLiteral("NCREDCLI")))->numeratore, fa);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("numeri")), serie.size());
}

TEST(TipiDocumento, LookupIgnoresTrailingBlanksAndCase)
{
    auto db = test::apriAzienda();
    struct Caso {
        QString codice;
        bool trovato;
    };
    const Caso casi[] = {{QStringLiteral("DDTVEN       "), true},
                         {QStringLiteral("ddtven"), true},
                         {QStringLiteral("DDTVE"), false},
                         {QString(), false}};
    for (const Caso &c : casi) {
        auto t = tipoDocumento(db, c.codice);
        ASSERT_TRUE(t.ok());
        EXPECT_EQ(t->has_value(), c.trovato) << c.codice.toStdString();
    }
    EXPECT_EQ((*tipoDocumento(db, QStringLiteral("DDTVEN")))->stafi, QStringLiteral("SI"));
}

TEST(TipiDocumento, FixedAndUsedTypesCannotBeDeleted)
{
    auto db = test::apriAzienda();
    ASSERT_TRUE(db.insert(QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), QStringLiteral("FATTPRO")},
                                                      {QStringLiteral("dscdoc"), QStringLiteral("PROFORMA")}})
                    .ok());
    ASSERT_TRUE(db.insert(QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), QStringLiteral("LIBERO")},
                                                      {QStringLiteral("dscdoc"), QStringLiteral("LIBERO")}})
                    .ok());
    ASSERT_TRUE(db.insert(QStringLiteral("fatte"), {{QStringLiteral("tipodoc"), QStringLiteral("FATTPRO")},
                                                    {QStringLiteral("numero"), 1}})
                    .ok());

    auto *w = registro().mostra<ali03>(QStringLiteral("ali03"));
    ASSERT_TRUE(w);
    struct Caso {
        QString codice;
        QString rifiuto;        // empty: the delete goes through
    };
    const Caso casi[] = {{QStringLiteral("INVENTARIO"), RifiutoTipoFisso},
                         {QStringLiteral("NCREDCLI"), RifiutoTipoFisso},
                         {QStringLiteral("FATTPRO"), RifiutoTipoUsato},
                         {QStringLiteral("LIBERO"), QString()}};
    for (const Caso &c : casi) {
        const int riga = rigaDi(*w, c.codice);
        ASSERT_GE(riga, 0) << c.codice.toStdString();
        if (!c.rifiuto.isEmpty())
            test::attendi(c.rifiuto);
        EXPECT_EQ(w->eliminaRiga(riga), c.rifiuto.isEmpty()) << c.codice.toStdString();
        EXPECT_EQ(test::contaRighe(db, QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), c.codice}}),
                  c.rifiuto.isEmpty() ? 0 : 1);
    }
}

TEST(TipiDocumento, FixedTypesCannotBeRenamedInTheGrid)
{
    auto db = test::apriAzienda();
    auto *w = registro().mostra<ali03>(QStringLiteral("ali03"));
    ASSERT_TRUE(w);
    const int riga = rigaDi(*w, QStringLiteral("DDTVEN"));
    ASSERT_GE(riga, 0);
    ASSERT_TRUE(w->scriviCella(riga, QStringLiteral("coddoc"), QStringLiteral("DDTNUOVO")));
    test::attendi(RifiutoCambioCodiceTipo);
    EXPECT_FALSE(w->salvaRiga(riga));
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), QStringLiteral("DDTVEN")}}), 1);
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), QStringLiteral("DDTNUOVO")}}), 0);

    // A free type may change its code; the same code in other capitals is no change.
    ASSERT_TRUE(db.insert(QStringLiteral("tipodoc"), {{QStringLiteral("coddoc"), QStringLiteral("LIBERO")},
                                                      {QStringLiteral("dscdoc"), QStringLiteral("LIBERO")}})
                    .ok());
    ASSERT_TRUE(w->aggiorna());
    const int libero = rigaDi(*w, QStringLiteral("LIBERO"));
    ASSERT_GE(libero, 0);
    ASSERT_TRUE(w->scriviCella(libero, QStringLiteral("coddoc"), QStringLiteral("ALTRO")));
    EXPECT_TRUE(w->salvaRiga(libero));
    const int fisso = rigaDi(*w, QStringLiteral("FATTIMM"));
    ASSERT_TRUE(w->scriviCella(fisso, QStringLiteral("coddoc"), QStringLiteral("fattimm")));
    EXPECT_TRUE(w->salvaRiga(fisso));
}

TEST(TipiDocumento, GridRefusesASecondRowWithTheSameCode)
{
    auto db = test::apriAzienda();
    auto *w = registro().mostra<ali03>(QStringLiteral("ali03"));
    ASSERT_TRUE(w);
    const int nuova = w->righe();
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("coddoc"), QStringLiteral("ddtven")));
    test::attendi(MessaggioChiaveDoppia);
    EXPECT_FALSE(w->salvaRiga(nuova));
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("tipodoc")), 10);
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("coddoc"), QStringLiteral("RICEVUTA")));
    EXPECT_TRUE(w->salvaRiga(nuova));
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("tipodoc")), 11);
}

TEST(TipiDocumento, OpeningTheTableWindowsLeavesTheSessionAlone)
{
    auto db = test::apriAzienda();
    ASSERT_TRUE(db.insert(QStringLiteral("testa"), {{QStringLiteral("codutente"), 1},
                                                    {QStringLiteral("anno"), 2019},
                                                    {QStringLiteral("numero"), 4},
                                                    {QStringLiteral("cliente"), 1}})
                    .ok());
    ASSERT_TRUE(db.insert(QStringLiteral("provvitab"), {{QStringLiteral("descrizione"), QStringLiteral("A")},
                                                        {QStringLiteral("codlis"), QStringLiteral("L9")}})
                    .ok());
    contesto().anno_lavoro = 2019;
    contesto().anno_contabile = 2018;
    contesto().listino_corrente = QStringLiteral("B1");
    contesto().numero_documento = 4;
    for (const char16_t *nome : {u"ali01", u"ali02", u"ali03", u"ali04", u"ali05", u"num01", u"num02", u"pnu01",
                                 u"pnu02", u"cat01", u"ord06", u"ord07a", u"prt08"}) {
        const QString n = QString::fromUtf16(nome);
        // The order print is opened on its order, as its editor opens it.
        QWidget *w = n == QStringLiteral("prt08")
                         ? registro().mostraCon(n, nullptr, sales::orders::ChiaveOrdine{1, 2019, 4})
                         : registro().mostra(n);
        EXPECT_TRUE(w) << n.toStdString();
        registro().chiudi(n);
        test::smaltisciChiuse();
        EXPECT_EQ(contesto().anno_lavoro, 2019) << n.toStdString();
        EXPECT_EQ(contesto().anno_contabile, 2018) << n.toStdString();
        EXPECT_EQ(contesto().listino_corrente.value(), QStringLiteral("B1 ")) << n.toStdString();
    }
}
