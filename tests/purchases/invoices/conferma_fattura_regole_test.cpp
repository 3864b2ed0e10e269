// The confirmation of a supplier invoice without its window: the boxes
// filled on opening (nothing written), the typed boxes checked in their
// order, the header stored field by field with all seven VAT slots adding
// up to the stored totals, the items' last costs copied while their
// quantities and value stay those of the goods' arrival, a second
// confirmation changing nothing, and nothing written when the invoice is
// blocked, gone, has lines the summary cannot take or a step fails
// half-way.

#include "purchases/delivery/ricevimento.h"
#include "purchases/invoices/conferma_fattura.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/fatture_fornitori.h"
#include "purchases/invoices/fatture_fornitori_prova.h"
#include "purchases/orders/ordini_fornitori.h"
#include "items/giacenze.h"

#include "core/righe_griglia.h"
#include "documents/dichiarazione.h"
#include "documents/riepiloghi.h"

using namespace vesk;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_conferma {

QString cv(const char *t) { return QString::fromUtf8(t); }

const ChiaveDocumento Controfattura{1, 2026, 5};
const QDate Oggi(2026, 6, 3);
const QStringList CampiTrasporto{cv("colli"), cv("peso"), cv("spese"), cv("causa"), cv("note")};

// The boxes as a user fills them for a sound confirmation.
ConfermaDigitata digitata()
{
    ConfermaDigitata c;
    c.data = cv("15/03/2026");
    c.numeroFornitore = cv("812");
    c.dataFornitore = cv("12/03/2026");
    c.trasporto.colli = cv("3");
    c.trasporto.peso = cv("12,5");
    c.trasporto.spese = cv("10");
    c.trasporto.note = cv("CONSEGNA AL MAGAZZINO");
    c.trasporto.causale = documents::VoceTrasporto{2, cv("RESO A FORNITORE"), cv("B")};
    c.sconto1 = cv("10");
    c.sconto2 = cv("");
    c.arrotondamento = cv("0,01");
    return c;
}

class ConfermaFattura : public test::FattureFornitoriProva {
protected:
    void SetUp() override
    {
        FattureFornitoriProva::SetUp();
        inserisci("utenti", {{cv("codutente"), 1}, {cv("dscutente"), cv("DITTA")}, {cv("ivatra"), cv("22")}});
        articolo(cv("A1"), {{cv("qacq"), 2}, {cv("qgia"), 2}, {cv("valgia"), 16}, {cv("cosmp"), 8}, {cv("cobart"), 7},
                            {cv("cofart"), 8}});
        barcode(cv("8000000000011"), cv("A1"));
        articolo(cv("A2"), {{cv("cosmp"), 3}, {cv("cobart"), 3}, {cv("cofart"), 3}});
        barcode(cv("8000000000028"), cv("A2"));
        ASSERT_TRUE(db.exec(cv("DELETE FROM numeri WHERE tipo = 'FF'")).ok());
        ASSERT_TRUE(db.insert(cv("numeri"), {{cv("codutente"), 1}, {cv("tipo"), cv("FF")}, {cv("anno"), 2026},
                                             {cv("ultnum"), 4}})
                        .ok());
        TestataFatturaFornitore t;
        t.chiave = Controfattura;
        t.nuova = true;
        t.serie = cv("FF");
        t.tipo = cv("FATTACQIMM");
        t.data = cv("14/03/2026");
        t.fornitore = 5;
        t.nome = cv("ROSSI SPA");
        auto e = salvaTestataFattura(db, t);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(cv(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static documents::RigaDocumento rigaArticolo(const char *codart, const char *ean, double quantita, double costob,
                                                 double sc1, double costof, const char *iva)
    {
        documents::RigaDocumento r;
        r.campi = {{cv("tipmov"), cv("AR")}, {cv("articoli"), cv(codart)}, {cv("eanrig"), cv(ean)},
                   {cv("quantita"), quantita}, {cv("quanci"), quantita}, {cv("costob"), costob},
                   {cv("sc1ord"), sc1}, {cv("costof"), costof}, {cv("conai"), 0.5}, {cv("bflag2"), cv("")},
                   {cv("totrig"), quantita * costof}, {cv("iva"), cv(iva)}};
        return r;
    }

    // A reference line, two lines of items on file (the second with no
    // stock) and one of an item no longer on file, posted by the line
    // window's rule as they were typed.
    void righe(QList<documents::RigaDocumento> altre = {})
    {
        documents::SalvataggioDocumento s;
        documents::applica(regoleFattureFornitori(), s);
        s.chiave = Controfattura;
        documents::RigaDocumento riferimento;
        riferimento.campi = {{cv("tipmov"), cv("NO")}, {cv("articoli"), cv(" ")},
                             {cv("descrizione"), cv("Rif.Ordine nr. 3")}};
        s.righe = {riferimento, rigaArticolo("A1", "8000000000011", 3, 10, 10, 9, "22"),
                   rigaArticolo("A2", "8000000000028", 2, 5, 0, 5, "10"),
                   rigaArticolo("ZZ", "", 1, 4, 0, 4, "22")};
        s.magazzino = items::Documento::RigaFatturaFornitore;
        auto e = documents::salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        // Lines the invoice's save would refuse (its totals cannot take
        // them) are found as an older program stored them.
        int bns = 4;
        for (const documents::RigaDocumento &r : std::as_const(altre))
            inserisci("ordinif", data::Values{{cv("codutente"), Controfattura.societa}, {cv("bannoc"), Controfattura.anno},
                                              {cv("bnumer"), Controfattura.numero}, {cv("bns"), ++bns}} +
                                     r.campi);
    }

    DatiConferma dati(const ConfermaDigitata &c = digitata())
    {
        const LetturaConferma l = leggiConferma(c);
        EXPECT_TRUE(l.ok()) << l.errore.toStdString();
        return l.dati;
    }

    Result<EsitoConferma> conferma(const ConfermaDigitata &c = digitata())
    {
        return confermaFattura(db, Controfattura, dati(c), CampiTrasporto);
    }

    data::Row testata()
    {
        auto r = leggiFattura(db, Controfattura);
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    // Every value of the rows a query reads, to compare a whole state.
    std::string istantanea(const char *sql)
    {
        auto righe = db.query(cv(sql));
        EXPECT_TRUE(righe.ok());
        std::string out;
        for (const data::Row &r : *righe) {
            for (int i = 0; i < r.size(); ++i)
                out += r.names().at(i).toStdString() + "=" + r.value(i).toString().toStdString() + " ";
            out += "\n";
        }
        return out;
    }

    std::string tutto()
    {
        return istantanea("SELECT * FROM testaof") + istantanea("SELECT * FROM ordinif ORDER BY bns") +
               istantanea("SELECT * FROM articoli ORDER BY codart") + istantanea("SELECT * FROM codean ORDER BY eanare") +
               istantanea("SELECT * FROM movimag ORDER BY rowid");
    }
};

// --- the typed boxes ---------------------------------------------------

TEST(LeggiConferma, EachCheckInItsOrderNamesItsBox)
{
    struct Caso {
        const char *nome;
        std::function<void(ConfermaDigitata &)> cambia;
        QString errore;
        CasellaConferma casella;
        documents::CasellaTrasporto trasporto = documents::CasellaTrasporto::Nessuna;
        bool informazione = false;
    };
    const Caso casi[] = {
        {"a supplier date that is no day, before an empty number",
         [](ConfermaDigitata &c) { c.dataFornitore = cv("31/02/2026"), c.numeroFornitore.clear(); },
         purchases::delivery::MsgDataBollaNonCorretta, CasellaConferma::DataFornitore, {}, true},
        {"an empty number with an empty date",
         [](ConfermaDigitata &c) { c.numeroFornitore = cv("  "), c.dataFornitore.clear(); },
         purchases::delivery::MsgNumeroBollaMancante, CasellaConferma::NumeroFornitore},
        {"an empty date", [](ConfermaDigitata &c) { c.dataFornitore = cv(" "); }, purchases::delivery::MsgDataBollaMancante,
         CasellaConferma::DataFornitore},
        {"a number that is not a whole number", [](ConfermaDigitata &c) { c.numeroFornitore = cv("A-12"); },
         MsgNumeroFatturaFornitoreNonNumerico, CasellaConferma::NumeroFornitore},
        {"a number beyond the column", [](ConfermaDigitata &c) { c.numeroFornitore = cv("99999999999"); },
         MsgNumeroFatturaFornitoreNonNumerico, CasellaConferma::NumeroFornitore},
        {"an invoice date that is no day", [](ConfermaDigitata &c) { c.data = cv("32/01/2026"); },
         MessaggioDataNonCorretta, CasellaConferma::Data},
        {"an empty invoice date", [](ConfermaDigitata &c) { c.data.clear(); }, MessaggioDataNonCorretta,
         CasellaConferma::Data},
        {"packages", [](ConfermaDigitata &c) { c.trasporto.colli = cv("tre"); },
         cv("ATTENZIONE !!! Il campo Nr.Colli deve contenere un numero"), CasellaConferma::Trasporto,
         documents::CasellaTrasporto::Colli},
        {"weight", [](ConfermaDigitata &c) { c.trasporto.peso = cv("12kg"); },
         cv("ATTENZIONE !!! Il campo Peso(Kg) deve contenere un numero"), CasellaConferma::Trasporto,
         documents::CasellaTrasporto::Peso},
        {"expenses", [](ConfermaDigitata &c) { c.trasporto.spese = cv("dieci"); },
         cv("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero"), CasellaConferma::Trasporto,
         documents::CasellaTrasporto::Spese},
        {"first discount", [](ConfermaDigitata &c) { c.sconto1 = cv("10%"); },
         cv("ATTENZIONE !!! Il campo Sc. 1 deve contenere un numero"), CasellaConferma::Sconto1},
        {"second discount", [](ConfermaDigitata &c) { c.sconto2 = cv("x"); },
         cv("ATTENZIONE !!! Il campo Sc. 2 deve contenere un numero"), CasellaConferma::Sconto2},
        {"rounding", [](ConfermaDigitata &c) { c.arrotondamento = cv("0,0,1"); },
         cv("ATTENZIONE !!! Il campo Arrotond. deve contenere un numero"), CasellaConferma::Arrotondamento},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ConfermaDigitata c = digitata();
        caso.cambia(c);
        const LetturaConferma l = leggiConferma(c);
        EXPECT_EQ(l.errore, caso.errore);
        EXPECT_EQ(l.casella, caso.casella);
        EXPECT_EQ(l.casellaTrasporto, caso.trasporto);
        EXPECT_EQ(l.informazione, caso.informazione);
    }
}

TEST(LeggiConferma, SoundBoxesAreReadExactlyAndEmptyAmountsCountZero)
{
    ConfermaDigitata c = digitata();
    c.sconto2 = cv("2,5");
    c.trasporto.spese = cv("1.234,5678");
    c.trasporto.colli.clear();
    const LetturaConferma l = leggiConferma(c);
    ASSERT_TRUE(l.ok()) << l.errore.toStdString();
    EXPECT_EQ(l.dati.data, QDate(2026, 3, 15));
    EXPECT_EQ(l.dati.dataFornitore, QDate(2026, 3, 12));
    EXPECT_EQ(l.dati.numeroFornitore, 812);
    EXPECT_EQ(l.dati.spese, *Decimal::parse(cv("1234.5678")));
    EXPECT_EQ(l.dati.sconto1, Decimal::fromInt(10));
    EXPECT_EQ(l.dati.sconto2, *Decimal::parse(cv("2.5")));
    EXPECT_EQ(l.dati.arrotondamento, *Decimal::parse(cv("0.01")));
    EXPECT_EQ(l.dati.trasporto.colli, 0);
    EXPECT_EQ(l.dati.trasporto.causa, cv("RESO A FORNITORE"));
}

// --- the loading -------------------------------------------------------

TEST_F(ConfermaFattura, AnUnconfirmedInvoiceLoadsTheDefaultsAndItsTotalsWritingNothing)
{
    righe();
    const std::string prima = tutto();
    auto c = caricaConferma(db, Controfattura, Oggi);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(c->numero, cv("5"));
    EXPECT_EQ(c->anno, cv("2026"));
    EXPECT_EQ(c->data, cv("14/03/2026"));
    EXPECT_EQ(c->numeroFornitore, QString());
    EXPECT_EQ(c->annoFornitore, cv("2026"));
    EXPECT_EQ(c->dataFornitore, cv("03/06/2026"));
    EXPECT_EQ(c->colli, cv("0"));
    EXPECT_EQ(c->peso, cv("0"));
    EXPECT_EQ(c->spese, cv("0"));
    EXPECT_EQ(c->sconto1, cv("0"));
    EXPECT_EQ(c->sconto2, cv("0"));
    EXPECT_EQ(c->arrotondamento, cv("0"));
    EXPECT_EQ(c->note, QString());
    ASSERT_TRUE(c->causale.has_value());
    EXPECT_EQ(c->causale->codice, 4);
    EXPECT_EQ(c->ivaTrasporto, cv("22"));
    EXPECT_TRUE(c->avviso.isEmpty());
    // 27 + 4 at 22%, 10 at 10%, no discount, tax to the cent.
    EXPECT_EQ(c->totali.totimp, Decimal::fromInt(41));
    EXPECT_EQ(c->totali.totiva, *Decimal::parse(cv("7.82")));
    EXPECT_EQ(c->totali.quantita, Decimal::fromInt(6));
    EXPECT_EQ(tutto(), prima);
}

TEST_F(ConfermaFattura, AConfirmedInvoiceLoadsWhatItStores)
{
    righe();
    ASSERT_TRUE(conferma().ok());
    auto c = caricaConferma(db, Controfattura, Oggi);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(c->data, cv("15/03/2026"));
    EXPECT_EQ(c->numeroFornitore, cv("812"));
    EXPECT_EQ(c->annoFornitore, cv("2026"));
    EXPECT_EQ(c->dataFornitore, cv("12/03/2026"));
    EXPECT_EQ(c->colli, cv("3"));
    EXPECT_EQ(c->peso, cv("12,5"));
    EXPECT_EQ(c->spese, cv("10"));
    EXPECT_EQ(c->note, cv("CONSEGNA AL MAGAZZINO"));
    EXPECT_EQ(c->sconto1, cv("10,00"));
    EXPECT_EQ(c->sconto2, cv("0,00"));
    EXPECT_EQ(c->arrotondamento, cv("0,01"));
    // The reason it was confirmed with, not the preset one.
    ASSERT_TRUE(c->causale.has_value());
    EXPECT_EQ(c->causale->codice, 2);
    EXPECT_EQ(c->totali.totale, testata().decimal(cv("totale")));
}

TEST_F(ConfermaFattura, AnInvoiceNoLongerOnFileIsRefusedOnLoadingAndOnConfirming)
{
    righe();
    ASSERT_TRUE(db.exec(cv("DELETE FROM testaof")).ok());
    const std::string prima = tutto();
    auto c = caricaConferma(db, Controfattura, Oggi);
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error(), fatturaScomparsa(Controfattura));
    auto e = conferma();
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), fatturaScomparsa(Controfattura));
    EXPECT_EQ(tutto(), prima);
}

TEST_F(ConfermaFattura, LinesTheSummaryCannotTakeAreShownOnLoading)
{
    righe({rigaArticolo("A1", "8000000000011", 1, 1, 0, 1, "")});
    auto c = caricaConferma(db, Controfattura, Oggi);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(c->avviso, documents::MsgAliquotaErrata + cv(" alla riga 5"));
    EXPECT_EQ(c->colli, cv("0"));
}

TEST_F(ConfermaFattura, WithoutTheReasonOfPurchasesNoReasonIsPreset)
{
    righe();
    ASSERT_TRUE(db.exec(cv("DELETE FROM causave WHERE codcau = 4")).ok());
    auto c = caricaConferma(db, Controfattura, Oggi);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_FALSE(c->causale.has_value());
    EXPECT_EQ(c->causali.size(), 2);
}

// --- the confirmation --------------------------------------------------

TEST_F(ConfermaFattura, TheHeaderIsStoredFieldByField)
{
    righe();
    // What an earlier run left in the slots the lines no longer fill.
    ASSERT_TRUE(db.exec(cv("UPDATE testaof SET iva03 = '74', imp03 = 99, ims03 = 1, iva07 = '04', imp07 = 5, "
                           "totale = 1000")).ok());
    auto e = conferma();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->messaggio, MsgControfatturaCreata);
    EXPECT_EQ(e->righeArticolo, 3);
    const data::Row t = testata();
    // Slot 1: 27 + 4 + transport 10 (before the discounts), less 10%:
    // 36.9 at 22% = 8.118 -> 8.12; slot 2: 10 less 10% = 9 at 10% = 0.9.
    const std::pair<const char *, QVariant> attesi[] = {
        {"dataor", cv("2026-03-15")}, {"numfa", 812}, {"datafa", cv("2026-03-12")}, {"annofa", 2026},
        {"colli", 3.0}, {"peso", 12.5}, {"spese", 10.0}, {"causa", cv("RESO A FORNITORE")},
        {"note", cv("CONSEGNA AL MAGAZZINO")}, {"sconto1", 10.0}, {"sconto2", 0.0}, {"arro", 0.01},
        {"fl1ts", cv("E")}, {"fl2ts", cv("F")}, {"codfor", 5}, {"dscfornitore", cv("ROSSI SPA")},
        {"iva01", cv("22")}, {"imp01", 36.9}, {"ims01", 8.12},
        {"iva02", cv("10")}, {"imp02", 9.0}, {"ims02", 0.9},
        {"totimp", 45.9}, {"totiva", 9.02}, {"totale", 54.93},
        {"iva03", cv("")}, {"imp03", 0.0}, {"ims03", 0.0}, {"iva07", cv("")}, {"imp07", 0.0}, {"ims07", 0.0},
    };
    for (const auto &[campo, valore] : attesi) {
        SCOPED_TRACE(campo);
        if (valore.typeId() == QMetaType::QString)
            EXPECT_EQ(t.text(cv(campo)).trimmed(), valore.toString());
        else
            EXPECT_DOUBLE_EQ(t.real(cv(campo)), valore.toDouble());
    }
}

TEST_F(ConfermaFattura, AllSevenSlotsAreStoredAndAddUpToTheStoredTotals)
{
    QList<documents::RigaDocumento> altre;
    for (const char *iva : {"04", "05", "50", "51", "53"})
        altre.append(rigaArticolo("A2", "8000000000028", 1, 3, 0, 3, iva));
    righe(altre);
    auto e = conferma();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    const data::Row t = testata();
    Decimal imponibili, imposte;
    for (int i = 1; i <= 7; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(n.toStdString());
        EXPECT_FALSE(t.text(cv("iva") + n).trimmed().isEmpty());
        EXPECT_FALSE(t.decimal(cv("imp") + n).isZero());
        imponibili += t.decimal(cv("imp") + n);
        imposte += t.decimal(cv("ims") + n);
    }
    EXPECT_EQ(imponibili.rounded(2), t.decimal(cv("totimp")));
    EXPECT_EQ(imposte.rounded(2), t.decimal(cv("totiva")));
    EXPECT_EQ(t.decimal(cv("totimp")) + t.decimal(cv("totiva")) + t.decimal(cv("arro")), t.decimal(cv("totale")));
    // Codes of 50 or more carry no tax.
    EXPECT_TRUE(t.decimal(cv("ims07")).isZero());
}

TEST_F(ConfermaFattura, LastCostsAreCopiedWhileQuantitiesAndValueStayThoseOfTheArrival)
{
    righe();
    const test::ContatoriArticolo a1 = contatori(cv("A1")), a2 = contatori(cv("A2"));
    const test::ContatoriBarcode e1 = contatoriEan(cv("8000000000011"));
    ASSERT_TRUE(conferma().ok());
    EXPECT_EQ(contatori(cv("A1")), a1);
    EXPECT_EQ(contatori(cv("A2")), a2);
    EXPECT_EQ(contatoriEan(cv("8000000000011")), e1);
    const data::Row r = riga(cv("articoli"), cv("codart"), cv("A1"));
    EXPECT_DOUBLE_EQ(r.real(cv("cobart")), 10);
    EXPECT_DOUBLE_EQ(r.real(cv("sc1art")), 10);
    EXPECT_DOUBLE_EQ(r.real(cv("cofart")), 9);
    EXPECT_DOUBLE_EQ(r.real(cv("conai")), 0.5);
    const data::Row r2 = riga(cv("articoli"), cv("codart"), cv("A2"));
    EXPECT_DOUBLE_EQ(r2.real(cv("cobart")), 5);
    EXPECT_DOUBLE_EQ(r2.real(cv("cofart")), 5);
}

TEST_F(ConfermaFattura, ASecondConfirmationChangesNothing)
{
    righe();
    ASSERT_TRUE(conferma().ok());
    const std::string prima = tutto();
    auto e = conferma();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(tutto(), prima);
}

TEST_F(ConfermaFattura, ABlockedInvoiceIsRefusedWithNothingWritten)
{
    righe();
    auto b = bloccaSbloccaFattura(db, Controfattura);
    ASSERT_TRUE(b.ok() && *b);
    const std::string prima = tutto();
    auto e = conferma();
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MsgFatturaBloccata);
    EXPECT_EQ(tutto(), prima);
}

TEST_F(ConfermaFattura, LinesTheSummaryCannotTakeRefuseTheConfirmationWithNothingWritten)
{
    struct Caso {
        const char *nome;
        QList<const char *> codici;
        QString errore;
    };
    const Caso casi[] = {
        {"an eighth code", {"04", "05", "50", "51", "53", "74"}, documents::MsgTroppeAliquote},
        {"an amount without a code", {""}, documents::MsgAliquotaErrata + cv(" alla riga 5")},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(db.exec(cv("DELETE FROM ordinif")).ok());
        ASSERT_TRUE(db.exec(cv("DELETE FROM movimag")).ok());
        QList<documents::RigaDocumento> altre;
        for (const char *iva : caso.codici)
            altre.append(rigaArticolo("A2", "8000000000028", 1, 3, 0, 3, iva));
        righe(altre);
        const std::string prima = tutto();
        auto e = conferma();
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(e.error(), caso.errore);
        EXPECT_EQ(tutto(), prima);
    }
}

TEST_F(ConfermaFattura, AFailureHalfWayThroughTheLinesLeavesEverythingAsItWas)
{
    righe();
    const std::string prima = tutto();
    ASSERT_TRUE(db.exec(cv("CREATE TRIGGER guasto BEFORE UPDATE ON articoli WHEN OLD.codart = 'A2' "
                           "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"))
                    .ok());
    auto e = conferma();
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(tutto(), prima);
}

TEST_F(ConfermaFattura, OnlyTheTransportFieldsTheWindowShowsAreStored)
{
    righe();
    ASSERT_TRUE(db.exec(cv("UPDATE testaof SET note = 'DA RITIRARE'")).ok());
    ConfermaDigitata c = digitata();
    c.trasporto.causale.reset();
    auto e = confermaFattura(db, Controfattura, dati(c), {cv("colli"), cv("peso"), cv("spese"), cv("causa")});
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    const data::Row t = testata();
    EXPECT_EQ(t.text(cv("note")).trimmed(), cv("DA RITIRARE"));
    EXPECT_EQ(t.text(cv("causa")).trimmed(), QString());
    EXPECT_DOUBLE_EQ(t.real(cv("colli")), 3);
}

TEST_F(ConfermaFattura, AConfirmedInvoiceDeletedTakesBackExactlyWhatItsLinesLoaded)
{
    const test::ContatoriArticolo a1 = contatori(cv("A1")), a2 = contatori(cv("A2"));
    righe();
    ASSERT_TRUE(conferma().ok());
    ASSERT_TRUE(conferma().ok());
    const Status c = eliminaFattura(db, Controfattura);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    EXPECT_EQ(contatori(cv("A1")), a1);
    // Back to no stock, the average cost stays the last one (value over
    // quantity has no meaning at 0).
    const test::ContatoriArticolo dopo = contatori(cv("A2"));
    EXPECT_EQ(dopo.qacq, a2.qacq);
    EXPECT_EQ(dopo.qgia, a2.qgia);
    EXPECT_EQ(dopo.valgia, a2.valgia);
}

// A delivery note received (its goods loaded), then imported into the
// invoice: its lines take over the note's postings.
TEST_F(ConfermaFattura, ImportedLinesKeepTheNotesPostingThroughConfirmationAndDeletion)
{
    inserisci("testao", {{cv("codutente"), 1}, {cv("anno"), 2026}, {cv("numero"), 7}, {cv("dataor"), cv("2026-03-10")},
                         {cv("codfor"), 5}, {cv("tipodoc"), cv("DDTACQ")}, {cv("fl2ts"), cv("O")}, {cv("fl1ts"), cv(" ")}});
    inserisci("ordini", {{cv("codutente"), 1}, {cv("bannoc"), 2026}, {cv("bnumer"), 7}, {cv("bns"), 1},
                         {cv("tipmov"), cv("AR")}, {cv("articoli"), cv("A1")}, {cv("eanrig"), cv("8000000000011")},
                         {cv("quantita"), 4}, {cv("quanci"), 0}, {cv("costof"), 6.0}});
    documents::SalvataggioDocumento r;
    documents::applica(purchases::orders::regoleOrdiniFornitori(), r);
    r.chiave = {1, 2026, 7};
    r.azione = documents::Azione::Ricevi;
    r.testata = data::Values{{cv("numbol"), cv("B-12")}, {cv("datbol"), cv("2026-03-15")}, {cv("fl1ts"), cv("E")}};
    r.stato = {{cv("fl2ts"), cv("B")}};
    r.righe = {{1, {{cv("quanci"), 4}}, std::nullopt}};
    r.magazzino = items::Documento::OrdineInBollaFornitore;
    ASSERT_TRUE(documents::salva(db, r).ok());
    const test::ContatoriArticolo ricevuto = contatori(cv("A1"));

    documents::SalvataggioDocumento i;
    documents::applica(regoleFattureFornitori(), i);
    i.chiave = Controfattura;
    documents::RigaDocumento l = rigaArticolo("A1", "8000000000011", 4, 7, 0, 6.5, "22");
    l.origine = documents::RigaOrigine{cv("ordini"), 2026, 7, 1};
    i.righe = {l};
    i.disposizioneOrigine = purchases::orders::disposizioneOrdiniFornitori();
    i.magazzino = items::Documento::ImportBolleInFattura;
    auto importata = documents::salva(db, i);
    ASSERT_TRUE(importata.ok()) << importata.error().toStdString();
    ASSERT_TRUE(db.exec(cv("UPDATE testao SET fl2ts = 'F', fl3ts = 'F' WHERE numero = 7")).ok());

    auto e = conferma();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(contatori(cv("A1")), ricevuto);
    EXPECT_DOUBLE_EQ(riga(cv("articoli"), cv("codart"), cv("A1")).real(cv("cofart")), 6.5);

    const Status c = eliminaFattura(db, Controfattura);
    ASSERT_TRUE(c.ok()) << c.error().toStdString();
    // The goods stay loaded by the note, which holds its posting again.
    EXPECT_EQ(contatori(cv("A1")), ricevuto);
    auto stato = items::statoGiornale(db, {cv("ordini"), 1, 2026, 7, 1});
    ASSERT_TRUE(stato.ok());
    EXPECT_EQ(*stato, items::StatoGiornale::Registrata);
}

} // namespace prova_conferma
