// Every sales document table names master rows (customer, delivery site,
// agent, payment term, price list, VAT code, item): each such reference
// keeps the master row from being deleted, as the delete of every master
// window checks through the declared referrers.

#include "tables/finestre_prova.h"

#include "data/schema.h"

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

class RiferimentiDocumenti : public FinestreTabelle {};

} // namespace

TEST_F(RiferimentiDocumenti, EveryDocumentTableKeepsTheMasterRowsItNames)
{
    struct Caso {
        QString padrone;        // the master table
        QVariantList chiave;
        QString documento;      // the document table
        data::Values riga;      // the columns that name the master row
    };
    const auto s = [](const char *t) { return QString::fromLatin1(t); };
    QList<Caso> casi;
    for (const char *testata : {"testa", "bolte", "fatte"}) {
        const QString t = s(testata);
        casi << Caso{s("clienti"), {7}, t, {{s("cliente"), 7}}}
             << Caso{s("sedi"), {7, 3}, t, {{s("cliente"), 7}, {s("codsede"), 3}}}
             << Caso{s("agenti"), {2}, t, {{s("agente"), 2}}}
             << Caso{s("tabsca"), {1}, t, {{s("codpagamento"), 1}}}
             << Caso{s("listini"), {s("L1")}, t, {{s("codlis"), s("L1")}}};
    }
    for (const char *righe : {"movimenti", "bolmo", "fatmo"}) {
        casi << Caso{s("aliquote"), {s("22")}, s(righe), {{s("iva"), s("22")}}}
             << Caso{s("articoli"), {s("A1")}, s(righe), {{s("articoli"), s("A1")}}};
    }
    // The invoice's own VAT codes: expenses, stamp duty, summaries.
    for (const char *colonna : {"ivaspe", "ivabol", "iva01", "iva07", "ivam1", "ivam3"})
        casi << Caso{s("aliquote"), {s("22")}, s("fatte"), {{s(colonna), s("22")}}};

    for (const Caso &c : casi) {
        SCOPED_TRACE(QString(c.padrone + QStringLiteral(" <- ") + c.documento + QLatin1Char('.') + c.riga.first().first).toStdString());
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(c.documento)).ok());
        EXPECT_TRUE(data::checkNotReferenced(db, schemaProgramma(), c.padrone, c.chiave).ok());
        data::Values riga = c.riga;
        if (c.documento == QLatin1String("testa") || c.documento == QLatin1String("bolte") ||
            c.documento == QLatin1String("fatte"))
            riga += data::Values{{s("codutente"), 1}, {s("anno"), 2026}, {s("numero"), 1}};
        inserisci(c.documento, riga);
        const auto esito = data::checkNotReferenced(db, schemaProgramma(), c.padrone, c.chiave);
        ASSERT_FALSE(esito.ok());
        EXPECT_EQ(esito.causa(), Causa::Riferita);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM \"%1\"").arg(c.documento)).ok());
    }
}
