// A supplier order through the document core: its first save under the
// number its opener gives, the series that number raises and never
// lowers, a number in use refused with nothing written, the quantity
// totals of its lines, and the release of the series by its deletion.

#include "purchases/orders/ordini_fornitori_prova.h"

#include "documents/magazzino_documento.h"
#include "documents/totali.h"
#include "purchases/orders/ordini_fornitori.h"
#include "purchases/orders/righe_acquisto.h"

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::purchases::orders;

namespace {

class OrdiniFornitori : public test::OrdiniFornitoriProva {
protected:
    void SetUp() override
    {
        OrdiniFornitoriProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri WHERE codutente = 1 AND tipo = 'OF' AND anno = 2026")).ok());
        auto serie = db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'OF', 2026, 10)"));
        ASSERT_TRUE(serie.ok()) << serie.error().toStdString();
    }

    // A new order of supplier 5 under `numero`, numbered in the series "OF".
    Result<EsitoSalvataggio> nuovoOrdine(qint64 numero)
    {
        static const data::TableDecl testao = tabellaTestao();
        SalvataggioDocumento s;
        applica(regoleOrdiniFornitori(), s);
        s.dichiarazioneTestata = &testao;
        s.chiave = {1, 2026, numero};
        s.nuovo = true;
        s.serie = t("OF");
        s.testata = data::Values{{t("dataor"), t("2026-03-10")},
                                 {t("codfor"), 5},
                                 {t("dscfornitore"), t("ROSSI SPA")},
                                 {t("tipodoc"), t("ORDFOR")},
                                 {t("fl1ts"), t(" ")}};
        s.stato = {{t("fl2ts"), StatoOrdine}};
        return salva(db, s);
    }

    qint64 ultimo()
    {
        auto r = db.first(t("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'OF' AND anno = 2026"));
        return r.ok() && r->has_value() ? (**r).integer(t("ultnum")) : -1;
    }

    void riga(qint64 numero, int bns, const QVariant &quantita, const QVariant &quanci)
    {
        ASSERT_TRUE(db.insert(t("ordini"), {{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), numero},
                                            {t("bns"), bns}, {t("tipmov"), t("AR")}, {t("quantita"), quantita},
                                            {t("quanci"), quanci}, {t("costof"), 2}})
                        .ok());
    }
};

// The opener's number is stored as given; the series follows it upward
// only: a number typed below the last leaves the last as it was.
TEST_F(OrdiniFornitori, TheSeriesNeverGoesDownOnASave)
{
    struct Caso {
        qint64 numero;
        bool salvato;
        qint64 ultimo;
    };
    const Caso casi[] = {
        {7, true, 10},      // below the last: a hole filled, the series kept
        {11, true, 11},
        {25, true, 25},
        {11, false, 25},    // in use: refused, nothing written
        {3, true, 25},
    };
    qint64 ordini = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        auto e = nuovoOrdine(c.numero);
        EXPECT_EQ(e.ok(), c.salvato);
        if (e.ok()) {
            ++ordini;
            EXPECT_EQ(e->chiave.numero, c.numero);
        }
        EXPECT_EQ(conta("testao"), ordini);
        EXPECT_EQ(ultimo(), c.ultimo);
    }
    auto r = db.first(t("SELECT fl2ts, fl1ts, codfor FROM testao WHERE numero = 11"));
    ASSERT_TRUE(r.ok() && r->has_value());
    EXPECT_EQ((**r).text(t("fl2ts")), t("O"));
    EXPECT_EQ((**r).integer(t("codfor")), 5);
}

// Deleting the order that holds the series' last number gives the number
// back; deleting an older one leaves the series.
TEST_F(OrdiniFornitori, TheDeleteReleasesOnlyTheLastNumber)
{
    for (qint64 n : {11, 12})
        ASSERT_TRUE(nuovoOrdine(n).ok());
    riga(11, 1, 2, 0);
    EliminazioneDocumento e;
    e.disposizione = disposizioneOrdiniFornitori();
    e.serie = t("OF");
    e.movimentaMagazzino = false;
    e.chiave = {1, 2026, 11};
    ASSERT_TRUE(elimina(db, e).ok());
    EXPECT_EQ(ultimo(), 12);
    EXPECT_EQ(conta("ordini"), 0);
    e.chiave = {1, 2026, 12};
    ASSERT_TRUE(elimina(db, e).ok());
    EXPECT_EQ(ultimo(), 11);
}

// The quantity totals of an order: ordered and received summed apart,
// exactly; an empty received quantity counts as 0, an order without lines
// has both at 0.
TEST_F(OrdiniFornitori, QuantityTotalsSumOrderedAndReceived)
{
    for (qint64 n : {11, 12})
        ASSERT_TRUE(nuovoOrdine(n).ok());
    riga(11, 1, 3, 2);
    riga(11, 2, 1.5, QVariant());
    riga(11, 3, 0.1, 0.2);
    struct Caso {
        qint64 numero;
        const char *ordinato, *ricevuto;
        int righe;
    };
    const Caso casi[] = {{11, "4.6", "2.2", 3}, {12, "0", "0", 0}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        auto tt = totaliDocumento(db, disposizioneOrdiniFornitori(), {1, 2026, c.numero});
        ASSERT_TRUE(tt.ok()) << tt.error().toStdString();
        EXPECT_EQ(tt->quantita, *Decimal::parse(t(c.ordinato)));
        EXPECT_EQ(tt->quantitaRicevuta, *Decimal::parse(t(c.ricevuto)));
        EXPECT_EQ(tt->righe, c.righe);
        // The editor's quantities alone, as the totals sum them.
        auto q = quantitaDocumento(db, disposizioneOrdiniFornitori(), {1, 2026, c.numero});
        ASSERT_TRUE(q.ok()) << q.error().toStdString();
        EXPECT_EQ(q->quantita, tt->quantita);
        EXPECT_EQ(q->quantitaRicevuta, tt->quantitaRicevuta);
        EXPECT_EQ(q->righe, tt->righe);
    }
}

// A supplier order's lines saved through the core move no stock, whatever
// stock flag the caller leaves: the order's save has no stock step.  Its
// goods received into the same row then load quantity and value once,
// line by line, naming the lines whose item or barcode is not on file; a
// second receipt moves nothing; a corrected line replaces its posting,
// value included; taking the note's stock back brings every counter back.
TEST_F(OrdiniFornitori, AnOrderMovesNoStockItsReceiptLoadsItOnce)
{
    articolo(t("A"), {{t("qgia"), 10}, {t("valgia"), 80}, {t("cosmp"), 8}, {t("cofart"), 8}});
    barcode(t("E1"), t("A"), {{t("egia"), 10}});
    ASSERT_TRUE(nuovoOrdine(11).ok());
    const auto rigaAcquisto = [](int bns, const char *codart, const char *ean, double quanci, double costof) {
        RigaDocumento r;
        r.numero = bns;
        r.campi = {{t("tipmov"), t("AR")}, {t("articoli"), t(codart)}, {t("eanrig"), t(ean)}, {t("quantita"), 9},
                   {t("quanci"), quanci}, {t("costof"), costof}, {t("costob"), costof + 1}};
        return r;
    };
    for (bool flag : {true, false}) {
        SalvataggioDocumento s;
        applica(regoleOrdiniFornitori(), s);
        s.chiave = {1, 2026, 11};
        s.movimentaMagazzino = flag;
        s.righe = {rigaAcquisto(1, "A", "E1", 2.5, 4), rigaAcquisto(2, "A", "", 1.5, 8),
                   rigaAcquisto(3, "GONE", "E1", 3, 5), rigaAcquisto(4, "A", "E1", 0, 5)};
        auto e = salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_TRUE(e->avvisi.isEmpty());
    }
    const test::ContatoriArticolo inizio{0, 0, 0, 0, 10, 80, 8};
    EXPECT_EQ(contatori(t("A")), inizio);
    EXPECT_EQ(conta("movimag"), 0);

    // The receipt: the order's row and lines as they are, the lines with
    // goods dated.
    const auto ricevimento = [&](bool convertito) {
        SalvataggioDocumento s;
        applica(regoleOrdiniFornitori(), s);
        s.chiave = {1, 2026, 11};
        if (!convertito) {
            s.azione = Azione::Ricevi;
            s.stato = {{t("fl2ts"), StatoRicevuto}};
        }
        s.magazzino = items::Documento::OrdineInBollaFornitore;
        s.origineConvertita = convertito;
        for (int bns : {1, 2, 3})
            s.righe.append(RigaDocumento{bns, {{t("bdator"), t("2026-03-12")}}, std::nullopt});
        return salva(db, s);
    };
    auto ricevuto = ricevimento(false);
    ASSERT_TRUE(ricevuto.ok()) << ricevuto.error().toStdString();
    // 2,5 at 4 and 1,5 at 8 (the second line without a barcode); the line
    // of a missing item posts nothing.
    const test::ContatoriArticolo carico{0, 4, 0, 0, 14, 102, arrotonda(102 / 14.0, 4)};
    EXPECT_EQ(contatori(t("A")), carico);
    EXPECT_EQ(contatoriEan(t("E1")), (test::ContatoriBarcode{0, 2.5, 0, 0, 12.5, "S"}));
    EXPECT_EQ(ricevuto->avvisi,
              QStringList{t("Riga 3: l'articolo GONE non esiste, il magazzino non è stato movimentato")});
    EXPECT_EQ(test::MagazzinoProva::riga(t("articoli"), t("codart"), t("A")).real(t("cofart")), 8);

    // Its lines saved again by the receipt's rule once received: nothing
    // moves.
    auto ancora = ricevimento(true);
    ASSERT_TRUE(ancora.ok()) << ancora.error().toStdString();
    EXPECT_EQ(contatori(t("A")), carico);
    EXPECT_EQ(contatoriEan(t("E1")).egia, 12.5);

    // Line 1 corrected to 3,5 at 2: its receipt's 2,5 at 4 taken back, 3,5
    // at 2 loaded; the last costs stay.
    {
        SalvataggioDocumento s;
        applica(regoleOrdiniFornitori(), s);
        s.chiave = {1, 2026, 11};
        s.magazzino = items::Documento::RigaBollaFornitore;
        s.righe = {rigaAcquisto(1, "A", "E1", 3.5, 2)};
        auto e = salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
    }
    EXPECT_EQ(contatori(t("A")), (test::ContatoriArticolo{0, 5, 0, 0, 15, 99, 6.6}));
    EXPECT_EQ(contatoriEan(t("E1")), (test::ContatoriBarcode{0, 3.5, 0, 0, 13.5, "S"}));
    EXPECT_EQ(test::MagazzinoProva::riga(t("articoli"), t("codart"), t("A")).real(t("cofart")), 8);

    // The note's stock taken back, as its cancellation does: every
    // counter back.
    DocumentoMagazzino m;
    m.regola = items::Documento::CancellaBollaFornitore;
    m.tabellaRighe = t("ordini");
    m.societa = 1;
    m.anno = 2026;
    m.numero = 11;
    auto via = stornaDocumento(db, m, {});
    ASSERT_TRUE(via.ok()) << via.error().toStdString();
    EXPECT_EQ(contatori(t("A")), inizio);
    EXPECT_EQ(contatoriEan(t("E1")), (test::ContatoriBarcode{0, 0, 0, 0, 10, "S"}));
}

// The header of an order keeps the value of its goods as its lines are
// stored and deleted, so the lists show it for an order just made: the
// lines' amounts by VAT code, their tax, the total.  A priced line without
// a VAT code is refused when it is entered; one found on file (written by
// an older program) leaves the three empty rather than wrong.
TEST_F(OrdiniFornitori, TheHeaderKeepsTheValueOfItsLines)
{
    ASSERT_TRUE(nuovoOrdine(11).ok());
    for (const char *codice : {"A1", "A2"})
        ASSERT_TRUE(db.insert(t("articoli"), {{t("codart"), t(codice)}, {t("desart"), t(codice)}}).ok());
    const ChiaveDocumento k{1, 2026, 11};
    const auto riga = [&](const char *articolo, double costo, double quantita, const char *iva) {
        RigaAcquisto r;
        r.documento = k;
        r.articolo = t(articolo);
        r.iva = t(iva);
        r.costoBase = Decimal::fromDouble(costo);
        r.costoFinito = Decimal::fromDouble(costo);
        r.quantita = Decimal::fromDouble(quantita);
        auto e = salvaRigaAcquisto(db, regoleOrdiniFornitori(), r);
        EXPECT_TRUE(e.ok()) << e.error().toStdString();
        return e.ok() ? e->numero : 0;
    };
    const auto totali = [&] {
        auto r = db.first(t("SELECT totimp, totiva, totale FROM testao WHERE numero = 11"));
        EXPECT_TRUE(r.ok() && r->has_value());
        QStringList out;
        for (const char *c : {"totimp", "totiva", "totale"})
            out << ((**r).isNull(t(c)) ? t("-") : QString::number((**r).real(t(c))));
        return out;
    };
    riga("A1", 2.5, 10, "22");
    EXPECT_EQ(totali(), (QStringList{t("25"), t("5.5"), t("30.5")}));
    const int seconda = riga("A2", 2, 3, "10");
    EXPECT_EQ(totali(), (QStringList{t("31"), t("6.1"), t("37.1")}));
    ASSERT_TRUE(eliminaRigaAcquisto(db, regoleOrdiniFornitori(), k, seconda).ok());
    EXPECT_EQ(totali(), (QStringList{t("25"), t("5.5"), t("30.5")}));
    RigaAcquisto senzaIva;
    senzaIva.documento = k;
    senzaIva.articolo = t("A2");
    senzaIva.costoFinito = Decimal::fromInt(1);
    senzaIva.quantita = Decimal::fromInt(1);
    auto rifiutata = salvaRigaAcquisto(db, regoleOrdiniFornitori(), senzaIva);
    ASSERT_FALSE(rifiutata.ok());
    EXPECT_EQ(rifiutata.error(), documents::MsgIvaInesistente);
    EXPECT_EQ(totali(), (QStringList{t("25"), t("5.5"), t("30.5")}));
    ASSERT_TRUE(db.insert(t("ordini"), {{t("codutente"), 1}, {t("bannoc"), 2026}, {t("bnumer"), 11}, {t("bns"), 9},
                                        {t("tipmov"), t("AR")}, {t("articoli"), t("A2")}, {t("quantita"), 1},
                                        {t("costof"), 1}, {t("totrig"), 1}})
                    .ok());
    ASSERT_TRUE(scriviTotaliOrdineFornitore(db, k).ok());
    EXPECT_EQ(totali(), (QStringList{t("-"), t("-"), t("-")}));
}

} // namespace
