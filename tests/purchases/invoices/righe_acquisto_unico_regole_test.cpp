// The lines of a supplier order, a supplier delivery note and a supplier
// invoice through the one line save of the document core: each kind's
// line total (final cost times the ordered quantity, the invoice's times
// the delivered one, exact to the cent), a cost's fifth decimal kept, and
// the core's checks for every kind (another item on a chosen line, a VAT
// code not on file, an eighth VAT code at line entry), each writing
// nothing.

#include "fotografia.h"
#include "purchases/invoices/fatture_fornitori_prova.h"

#include "documents/dichiarazione.h"
#include "purchases/invoices/righe_fattura_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

using namespace vesk;
using namespace vesk::purchases;
using documents::ChiaveDocumento;

namespace prova_righe_acquisto_unico {

QString ru(const char *t) { return QString::fromUtf8(t); }
Decimal dec(const char *t) { return *Decimal::parse(ru(t)); }

const ChiaveDocumento Documento{1, 2026, 7};

// One kind of purchase line, its header and what a line of 3 ordered and
// 2 delivered at 1.23456 totals.
struct Tipo {
    const char *nome;
    documents::DichiarazioneDocumento (*tipo)();
    const char *testata, *righe;
    const char *fl2ts, *fl1ts;
    const char *totale;
    const char *unita;              // the typed unit is "PZ", the item's "KG"
};

documents::DichiarazioneDocumento ordine() { return orders::regoleOrdiniFornitori(); }
documents::DichiarazioneDocumento bolla() { return orders::regoleBolleFornitori(); }

const Tipo Tipi[] = {
    {"supplier order", &ordine, "testao", "ordini", "O", " ", "3.70", "PZ"},
    {"supplier delivery note", &bolla, "testao", "ordini", "B", "E", "3.70", "KG"},
    {"supplier invoice", &invoices::righeFattureFornitori, "testaof", "ordinif", "", "", "2.47", "KG"},
};

const char *const SetteAliquote[] = {"22", "10", "04", "05", "51", "52", "53"};

class RigheAcquistoUnico : public test::FattureFornitoriProva {
protected:
    void SetUp() override
    {
        FattureFornitoriProva::SetUp();
        ASSERT_TRUE(db.exec(ru("DELETE FROM aliquote")).ok());
        for (const char *codice : {"22", "10", "04", "05", "51", "52", "53", "54"})
            ASSERT_TRUE(db.exec(ru("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES (?, 'ALIQUOTA', 10)"),
                                QVariantList{ru(codice)})
                            .ok());
        articolo(ru("A"), {{ru("imbart"), 6}, {ru("tipart"), ru("M")}, {ru("desgru"), ru("FERRAMENTA")},
                           {ru("umart"), ru("KG")}});
        articolo(ru("B"));
    }

    void testata(const Tipo &k)
    {
        for (const char *tabella : {"testao", "ordini", "testaof", "ordinif"})
            ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM %1").arg(ru(tabella))).ok());
        data::Values v{{ru("codutente"), 1}, {ru("anno"), 2026}, {ru("numero"), 7}, {ru("dataor"), ru("2026-03-10")},
                       {ru("codfor"), 5}, {ru("dscfornitore"), ru("ROSSI SPA")}};
        if (*k.fl2ts)
            v += {{ru("fl2ts"), ru(k.fl2ts)}, {ru("fl1ts"), ru(k.fl1ts)}, {ru("tipodoc"), ru("ORDFOR")}};
        ASSERT_TRUE(db.insert(ru(k.testata), v).ok());
    }

    // An item line of 3 ordered, 2 delivered, at a final cost of 1.23456.
    static orders::RigaAcquisto riga(const char *articolo = "A", const char *iva = "22", int numero = 0)
    {
        orders::RigaAcquisto r;
        r.documento = Documento;
        r.numero = numero;
        r.articolo = ru(articolo);
        r.descrizione = ru("RIGA");
        r.unita = ru("PZ");
        r.iva = ru(iva);
        r.costoBase = dec("1.23456");
        r.costoFinito = dec("1.23456");
        r.quantita = dec("3");
        r.ricevuta = dec("2");
        return r;
    }

    data::Row letta(const Tipo &k, int bns)
    {
        auto r = db.first(QStringLiteral("SELECT * FROM %1 WHERE bns = ?").arg(ru(k.righe)), {bns});
        EXPECT_TRUE(r.ok() && r->has_value()) << k.righe << " " << bns;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    QString fotografia(const Tipo &k)
    {
        return test::fotografia(db, QStringList{QStringLiteral("SELECT * FROM %1 ORDER BY bns").arg(ru(k.righe)),
                                   QStringLiteral("SELECT * FROM %1").arg(ru(k.testata))});
    }
};

// Each kind writes its line through the one save: the final cost as the
// price with its five decimals, the item's packing, type and group, the
// unit by its own rule, and its own total.
TEST_F(RigheAcquistoUnico, EachKindTotalsItsLineByThePurchaseRule)
{
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        testata(k);
        auto s = orders::salvaRigaAcquisto(db, k.tipo(), riga());
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(s->numero, 1);
        const data::Row r = letta(k, 1);
        EXPECT_EQ(r.decimal(ru("costof")), dec("1.23456"));
        EXPECT_EQ(r.decimal(ru("costob")), dec("1.23456"));
        EXPECT_EQ(r.decimal(ru("quantita")), dec("3"));
        EXPECT_EQ(r.decimal(ru("quanci")), dec("2"));
        EXPECT_EQ(r.decimal(ru("totrig")), dec(k.totale));
        EXPECT_EQ(r.decimal(ru("colli")), dec("18"));
        EXPECT_EQ(r.integer(ru("imballo")), 6);
        EXPECT_EQ(r.text(ru("bflag3")), ru("M"));
        EXPECT_EQ(r.text(ru("desgru")), ru("FERRAMENTA"));
        EXPECT_EQ(r.text(ru("tipmov")), ru("AR"));
        // The order keeps the typed unit, the note and the invoice the item's.
        EXPECT_EQ(r.text(ru("unitam")), ru(k.unita));
    }
}

// Every kind refuses what the core refuses, and writes nothing: another
// item on a chosen line, a priced line's VAT code not on file, an eighth
// VAT code in the document, an item not on file.
TEST_F(RigheAcquistoUnico, EveryKindRefusesWhatTheCoreRefusesAndWritesNothing)
{
    struct Caso {
        const char *nome;
        orders::RigaAcquisto riga;
        QString messaggio;
    };
    const Caso casi[] = {
        {"another item on the chosen line", riga("B", "22", 1), documents::MsgCodiciDiversi},
        {"a VAT code not on file", riga("A", "99"), documents::MsgIvaInesistente},
        {"no VAT code on a priced line", riga("A", ""), documents::MsgIvaInesistente},
        {"an eighth VAT code", riga("A", "54"),
         ru("ATTENZIONE !!! Il documento ha più di sette aliquote IVA diverse")},
        {"an item not on file", riga("ZZ"), documents::MsgArticoloInesistente},
    };
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        testata(k);
        // Line 1 is item A; lines 2.. bring the document to seven VAT codes.
        for (const char *iva : SetteAliquote) {
            auto s = orders::salvaRigaAcquisto(db, k.tipo(), riga(*iva == '2' ? "A" : "B", iva));
            ASSERT_TRUE(s.ok()) << iva << " " << s.error().toStdString();
        }
        const QString prima = fotografia(k);
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.nome);
            auto s = orders::salvaRigaAcquisto(db, k.tipo(), c.riga);
            ASSERT_FALSE(s.ok());
            EXPECT_EQ(s.error(), c.messaggio);
            EXPECT_EQ(fotografia(k), prima);
        }
        // The same item on the chosen line, with a VAT code among the seven,
        // is written.
        orders::RigaAcquisto stessa = riga("A", "10", 1);
        stessa.quantita = dec("5");
        ASSERT_TRUE(orders::salvaRigaAcquisto(db, k.tipo(), stessa).ok());
        EXPECT_EQ(letta(k, 1).decimal(ru("quantita")), dec("5"));
    }
}

// The kinds are declared once: the order's kind found by its name gives
// the purchase line rule, and so do the note's and the invoice lines'.
TEST_F(RigheAcquistoUnico, ThePurchaseKindsCarryThePurchaseLineRule)
{
    const auto perNome = documents::tipoRiga(ru("ordini fornitori"));
    ASSERT_TRUE(perNome.has_value());
    EXPECT_EQ(perNome->regola, documents::RegolaTotaleRiga::Acquisto);
    EXPECT_EQ(perNome->campoPrezzo, ru("costof"));
    EXPECT_TRUE(perNome->campoSconto.isEmpty());
    for (const Tipo &k : Tipi) {
        SCOPED_TRACE(k.nome);
        const documents::TipoRiga t = documents::tipoRiga(k.tipo());
        EXPECT_EQ(t.regola, documents::RegolaTotaleRiga::Acquisto);
        EXPECT_TRUE(bool(t.completa));
        EXPECT_EQ(t.totaleDalRicevuto, ru(k.testata) == ru("testaof"));
    }
    EXPECT_EQ(documents::totaleRiga(documents::RegolaTotaleRiga::Acquisto, true, dec("1.2"), dec("0.90425"), {}),
              dec("1.09"));
}

} // namespace prova_righe_acquisto_unico
