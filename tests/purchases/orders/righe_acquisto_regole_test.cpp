// One line of a supplier order stored and deleted through the document
// core: the number after the highest taken inside the save, every field
// the line writes, the refusals with nothing written (a received or
// invoiced order, an unknown item, another item on a stored line, an
// order gone), a line removed meanwhile stored as a new one, no stock
// moved by an order line whatever the flag, and the item found by the
// supplier's code.

#include "purchases/orders/ordini_fornitori_prova.h"

#include "documents/salvataggio_riga.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

using namespace vesk;
using namespace vesk::purchases::orders;
using documents::ChiaveDocumento;

namespace {

const ChiaveDocumento Ordine{1, 2026, 7};

class RigheAcquisto : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        ordine("O", " ");
        articolo(t("ART1"), {{t("imbart"), 6}, {t("tipart"), t("M")}, {t("desgru"), t("FERRAMENTA")},
                             {t("qgia"), 10}, {t("qacq"), 10}, {t("codafo"), t("L'ABC")}});
        barcode(t("8000000000017"), t("ART1"), {{t("egia"), 10}});
    }

    void ordine(const char *fl2ts, const char *fl1ts)
    {
        ASSERT_TRUE(db.exec(t("DELETE FROM testao")).ok());
        ASSERT_TRUE(db.insert(t("testao"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 7},
                                            {t("dataor"), t("2026-03-10")}, {t("codfor"), 5},
                                            {t("dscfornitore"), t("ROSSI SPA")}, {t("tipodoc"), t("ORDFOR")},
                                            {t("fl2ts"), t(fl2ts)}, {t("fl1ts"), t(fl1ts)}})
                        .ok());
    }

    void rigaSalvata(int bns, const char *articolo = "ART1", data::Values altro = {})
    {
        data::Values v{{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 7}, {t("bns"), bns},
                       {t("tipmov"), t("AR")}, {t("articoli"), t(articolo)}, {t("quantita"), 2}};
        v += altro;
        ASSERT_TRUE(db.insert(t("ordini"), v).ok());
    }

    static RigaAcquisto nuova(const char *articolo = "ART1", int quantita = 4)
    {
        RigaAcquisto r;
        r.documento = Ordine;
        r.articolo = t(articolo);
        r.ean = t("8000000000017");
        r.codiceFornitore = t("L'ABC");
        r.descrizione = t("VITI");
        r.unita = t("PZ");
        r.iva = t("22");
        r.scontoMerce = t("10+1");
        r.costoBase = *Decimal::parse(t("1.5"));
        r.sconto1 = Decimal::fromInt(10);
        r.costoFinito = *Decimal::parse(t("1.23456"));
        r.conai = *Decimal::parse(t("0.1"));
        r.quantita = Decimal::fromInt(quantita);
        r.ricevuta = Decimal::fromInt(3);
        return r;
    }

    qint64 righe()
    {
        auto r = db.first(t("SELECT COUNT(*) AS n FROM ordini"));
        return r.ok() ? (**r).integer(t("n")) : -1;
    }

    std::optional<data::Row> letta(int bns)
    {
        auto r = rigaAcquisto(db, regoleOrdiniFornitori(), Ordine, bns);
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }
};

// A new line takes the highest number plus one inside the save: 1 on an
// order without lines, 6 after lines 1, 2 and 5, and the number of a last
// line deleted is given again.
TEST_F(RigheAcquisto, ANewLineIsNumberedAfterTheHighestInsideTheSave)
{
    auto primo = salvaRigaAcquisto(db, regoleOrdiniFornitori(), nuova());
    ASSERT_TRUE(primo.ok()) << primo.error().toStdString();
    EXPECT_EQ(primo->numero, 1);
    rigaSalvata(2);
    rigaSalvata(5);
    EXPECT_EQ(*prossimaRiga(db, regoleOrdiniFornitori(), Ordine), 6);
    auto sesta = salvaRigaAcquisto(db, regoleOrdiniFornitori(), nuova());
    ASSERT_TRUE(sesta.ok());
    EXPECT_EQ(sesta->numero, 6);
    ASSERT_TRUE(eliminaRigaAcquisto(db, regoleOrdiniFornitori(), Ordine, 6).ok());
    auto ancora = salvaRigaAcquisto(db, regoleOrdiniFornitori(), nuova());
    ASSERT_TRUE(ancora.ok());
    EXPECT_EQ(ancora->numero, 6);
}

// The fields the line writes: the boxes as given, the item's packing
// factor, type and group, packages and total computed.
TEST_F(RigheAcquisto, TheLineWritesTheBoxesAndTheItemsData)
{
    auto s = salvaRigaAcquisto(db, regoleOrdiniFornitori(), nuova());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    const auto r = letta(s->numero);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(t("articoli")), t("ART1"));
    EXPECT_EQ(r->text(t("tipmov")), t("AR"));
    EXPECT_EQ(r->text(t("eanrig")), t("8000000000017"));
    EXPECT_EQ(r->text(t("codafo")), t("L'ABC"));
    EXPECT_EQ(r->text(t("bflag2")), t("10+1"));
    EXPECT_EQ(r->text(t("bflag3")), t("M"));
    EXPECT_EQ(r->text(t("desgru")), t("FERRAMENTA"));
    EXPECT_EQ(r->integer(t("imballo")), 6);
    EXPECT_DOUBLE_EQ(r->real(t("colli")), 24);
    EXPECT_DOUBLE_EQ(r->real(t("quanci")), 3);
    EXPECT_DOUBLE_EQ(r->real(t("collic")), 3);
    EXPECT_DOUBLE_EQ(r->real(t("costof")), 1.23456);
    EXPECT_DOUBLE_EQ(r->real(t("totrig")), 4.94);
    EXPECT_TRUE(r->text(t("bflag1")).trimmed().isEmpty());

    // A line without an item: packing factor 1, no type, no group; a code
    // that starts with a blank is a note line.
    struct Caso {
        const char *codice;
        const char *tipmov;
    };
    const Caso casi[] = {{"", "AR"}, {" NOTA", "NO"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.codice);
        RigaAcquisto senza = nuova(c.codice, 0);
        auto n = salvaRigaAcquisto(db, regoleOrdiniFornitori(), senza);
        ASSERT_TRUE(n.ok()) << n.error().toStdString();
        const auto v = letta(n->numero);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->text(t("tipmov")), t(c.tipmov));
        EXPECT_EQ(v->integer(t("imballo")), 1);
        EXPECT_DOUBLE_EQ(v->real(t("colli")), 0);
        EXPECT_TRUE(v->text(t("bflag3")).trimmed().isEmpty());
        EXPECT_TRUE(v->text(t("desgru")).trimmed().isEmpty());
        // Stored with its code as typed, the line is saved again as itself.
        EXPECT_EQ(v->text(t("articoli")), t(c.codice));
        senza.numero = n->numero;
        auto ancora = salvaRigaAcquisto(db, regoleOrdiniFornitori(), senza);
        ASSERT_TRUE(ancora.ok()) << ancora.error().toStdString();
        EXPECT_EQ(ancora->numero, n->numero);
    }
}

// A stored line saved again is rewritten under its number, and keeps the
// fields the save does not write.
TEST_F(RigheAcquisto, AStoredLineIsRewrittenAndKeepsWhatTheSaveDoesNotWrite)
{
    rigaSalvata(3, "ART1", {{t("numbol"), t("B12")}});
    RigaAcquisto r = nuova();
    r.numero = 3;
    r.quantita = Decimal::fromInt(9);
    auto s = salvaRigaAcquisto(db, regoleOrdiniFornitori(), r);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->numero, 3);
    EXPECT_EQ(righe(), 1);
    const auto v = letta(3);
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->real(t("quantita")), 9);
    EXPECT_EQ(v->text(t("numbol")), t("B12"));
}

// A stored line another desktop removed is stored again as a new line,
// after the highest, never merged into another.
TEST_F(RigheAcquisto, ALineRemovedMeanwhileIsStoredAsANewOne)
{
    rigaSalvata(4);
    RigaAcquisto r = nuova();
    r.numero = 9;
    auto s = salvaRigaAcquisto(db, regoleOrdiniFornitori(), r);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->numero, 5);
    EXPECT_EQ(righe(), 2);
}

// Each refusal names its reason and writes nothing; a received order also
// refuses the deletion of its lines.
TEST_F(RigheAcquisto, RefusedSavesAndDeletionsWriteNothing)
{
    struct Caso {
        const char *fl2ts, *fl1ts;
        const char *articolo;
        int numero;
        QString messaggio;
        bool anchePerEliminare;
    };
    const Caso casi[] = {
        {"B", "E", "ART1", 1, MsgOrdineEvasoNonModificabile, true},
        {"O", "E", "ART1", 1, MsgOrdineEvasoNonModificabile, true},
        {"O", " ", "NONCE", 0, documents::MsgArticoloInesistente, false},
        {"O", " ", "ART2", 1, documents::MsgCodiciDiversi, false},
    };
    articolo(t("ART2"));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        ASSERT_TRUE(db.exec(t("DELETE FROM ordini")).ok());
        rigaSalvata(1);
        ordine(c.fl2ts, c.fl1ts);
        RigaAcquisto r = nuova(c.articolo, 8);
        r.numero = c.numero;
        auto s = salvaRigaAcquisto(db, regoleOrdiniFornitori(), r);
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), c.messaggio);
        EXPECT_EQ(righe(), 1);
        EXPECT_DOUBLE_EQ(letta(1)->real(t("quantita")), 2);
        Status e = eliminaRigaAcquisto(db, regoleOrdiniFornitori(), Ordine, 1);
        EXPECT_EQ(e.ok(), !c.anchePerEliminare);
        if (c.anchePerEliminare) {
            EXPECT_EQ(e.error(), c.messaggio);
            EXPECT_EQ(righe(), 1);
        }
    }
    // An invoiced order is refused by the document states; an order
    // deleted elsewhere by its own message.
    ASSERT_TRUE(db.exec(t("DELETE FROM ordini")).ok());
    ordine("F", "E");
    EXPECT_FALSE(salvaRigaAcquisto(db, regoleOrdiniFornitori(), nuova()).ok());
    ASSERT_TRUE(db.exec(t("DELETE FROM testao")).ok());
    auto via = salvaRigaAcquisto(db, regoleOrdiniFornitori(), nuova());
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), ordineScomparso(Ordine));
    EXPECT_EQ(righe(), 0);
}

// Order lines move no stock, even when the caller says the document's
// type moves it: the item, its barcode and the journal stay as they were,
// on a save, a second save and a deletion.
TEST_F(RigheAcquisto, OrderLinesMoveNoStock)
{
    const auto prima = contatori(t("ART1"));
    const auto primaEan = contatoriEan(t("8000000000017"));
    RigaAcquisto r = nuova();
    r.movimentaMagazzino = true;
    auto s = salvaRigaAcquisto(db, regoleOrdiniFornitori(), r);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    r.numero = s->numero;
    r.ricevuta = Decimal::fromInt(7);
    ASSERT_TRUE(salvaRigaAcquisto(db, regoleOrdiniFornitori(), r).ok());
    EXPECT_EQ(contatori(t("ART1")), prima);
    EXPECT_EQ(contatoriEan(t("8000000000017")), primaEan);
    ASSERT_TRUE(eliminaRigaAcquisto(db, regoleOrdiniFornitori(), Ordine, s->numero, true).ok());
    EXPECT_EQ(contatori(t("ART1")), prima);
    auto movimenti = db.first(t("SELECT COUNT(*) AS n FROM movimag"));
    ASSERT_TRUE(movimenti.ok());
    EXPECT_EQ((**movimenti).integer(t("n")), 0);
    EXPECT_EQ(righe(), 0);
}

// Deleting a line that was never stored deletes nothing and is no error.
TEST_F(RigheAcquisto, DeletingALineNotOnFileDeletesNothing)
{
    rigaSalvata(1);
    EXPECT_TRUE(eliminaRigaAcquisto(db, regoleOrdiniFornitori(), Ordine, 2).ok());
    EXPECT_EQ(righe(), 1);
}

// The item of a supplier's code, an apostrophe in it bound as a value.
TEST_F(RigheAcquisto, TheItemIsFoundByItsSuppliersCode)
{
    auto a = articoloDelFornitore(db, t("L'ABC"));
    ASSERT_TRUE(a.ok()) << a.error().toStdString();
    ASSERT_TRUE(a->has_value());
    EXPECT_EQ((**a).text(t("codart")), t("ART1"));
    auto nessuno = articoloDelFornitore(db, t("ZZZ"));
    ASSERT_TRUE(nessuno.ok());
    EXPECT_FALSE(nessuno->has_value());
}

// The document as the line window reads it by its key: the supplier's
// list and the order's date, never what another window left.
TEST_F(RigheAcquisto, TheDocumentGivesTheSuppliersListAndItsDate)
{
    ASSERT_TRUE(db.insert(t("fornitori"), {{t("codfornitore"), 5}, {t("dscfornitore"), t("ROSSI SPA")},
                                           {t("codlif"), t("F1")}})
                    .ok());
    auto d = leggiDocumentoAcquisto(db, regoleOrdiniFornitori(), Ordine);
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    EXPECT_EQ(d->listino, t("F1"));
    EXPECT_EQ(d->data, QDate(2026, 3, 10));
    EXPECT_EQ(d->nomeFornitore, t("ROSSI SPA"));
}

} // namespace
