// The kinds of document as the core knows them: each sales kind declared
// by its folder, a kind declared here on tables of its own (a supplier's
// layout the core has never heard of), the numbering options of the save
// and the totals of each family against what the header stores.

#include "documenti_prova.h"
#include "documents/dichiarazione.h"
#include "documents/totali.h"
#include "sales/delivery/bolle.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/ordini.h"

#include <tuple>

using namespace vesk;
using namespace vesk::documents;

namespace {

QString tc(const char *s) { return QString::fromUtf8(s); }

// The supplier's loads: a purchase header with the sales slots of a VAT
// summary and the invoice totals, no gift slots; purchase lines.
data::TableDecl tabellaCarichi()
{
    QList<data::Column> proprie;
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        const QString n = QString::number(i).rightJustified(2, QLatin1Char('0'));
        proprie << data::text(tc("iva") + n, 2) << data::real(tc("imp") + n) << data::real(tc("ims") + n);
    }
    proprie << data::text(tc("ivabol"), 2) << data::real(tc("imsbol")) << data::real(tc("bolli"))
            << data::real(tc("totimp")) << data::real(tc("totiva")) << data::real(tc("totale"));
    return tabellaTestata(tc("carichi"), Lato::Acquisto, proprie);
}

data::TableDecl tabellaRigheCarichi() { return tabellaRighe(tc("carmo"), Lato::Acquisto, {}); }

DichiarazioneDocumento dichiarazioneCarichi()
{
    DichiarazioneDocumento d;
    d.nome = tc("carichi di prova");
    d.disposizione = disposizione(tc("carichi"), tc("carmo"), Lato::Acquisto);
    d.regolaRiga = RegolaTotaleRiga::Fattura;
    d.totali = FamigliaTotali::Fattura;
    d.numerazione.fonte = FonteNumero::Digitato;
    d.numerazione.serie = tc("CP");
    d.numerazione.annoAbilitato = true;
    d.tabellaStati = tc("carichi");
    return d;
}

class Dichiarazioni : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema schema;
        schema.add(tabellaCarichi());
        schema.add(tabellaRigheCarichi());
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'CP', 2026, 10)")).ok());
        dichiaraDocumento(dichiarazioneCarichi());
    }

    // A supplier's line: quantity ordered and received, final cost, VAT
    // code; `bflag1` is the line's status, not a kind.
    static RigaDocumento rigaCarico(double quantita, double ricevuta, double costo, const char *iva)
    {
        RigaDocumento r;
        r.campi = {{t("tipmov"), t("AR")}, {t("quantita"), quantita}, {t("quanci"), ricevuta},
                   {t("costof"), costo},   {t("iva"), t(iva)},         {t("bflag1"), t("A")}};
        return r;
    }

    // A new load numbered `numero` (0: the series' next) with `righe`,
    // saved by its declaration looked up by name.
    Result<EsitoSalvataggio> salvaCarico(qint64 numero, QList<RigaDocumento> righe, int anno = 2026)
    {
        auto d = dichiarazione(t("carichi di prova"));
        EXPECT_TRUE(d.has_value());
        SalvataggioDocumento s;
        applica(*d, s);
        s.chiave = {1, anno, numero};
        s.nuovo = true;
        s.testata = data::Values{{t("dataor"), t("2026-03-10")}, {t("codfor"), 5}};
        s.righe = std::move(righe);
        return documents::salva(db, s);
    }

    qint64 ultimoCP()
    {
        return (*db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'CP'")))->integer(t("ultnum"));
    }

    data::Row carico(qint64 numero)
    {
        auto r = db.first(t("SELECT * FROM carichi WHERE numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }
};

// Each sales folder declares its kind when it registers its tables; the
// core finds it by name or by its header table.
TEST_F(Dichiarazioni, EachSalesKindIsDeclaredByItsFolder)
{
    struct Caso {
        const char *nome, *testata, *righe;
        RegolaTotaleRiga regola;
        FamigliaTotali totali;
        FonteNumero fonte;
        bool annoAbilitato;
    };
    const Caso casi[] = {
        {"ordini", "testa", "movimenti", RegolaTotaleRiga::Ordine, FamigliaTotali::Righe, FonteNumero::Massimo, false},
        {"bolle", "bolte", "bolmo", RegolaTotaleRiga::Bolla, FamigliaTotali::Righe, FonteNumero::Digitato, true},
        {"fatture", "fatte", "fatmo", RegolaTotaleRiga::Fattura, FamigliaTotali::Fattura, FonteNumero::Digitato, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = dichiarazione(t(c.nome));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->disposizione.testata, t(c.testata));
        EXPECT_EQ(d->disposizione.righe, t(c.righe));
        EXPECT_EQ(d->disposizione.lato, Lato::Vendita);
        EXPECT_EQ(d->regolaRiga, c.regola);
        EXPECT_EQ(d->totali, c.totali);
        EXPECT_EQ(d->numerazione.fonte, c.fonte);
        EXPECT_EQ(d->numerazione.annoAbilitato, c.annoAbilitato);
        EXPECT_EQ(d->tabellaStati, t(c.testata));
        auto perTestata = dichiarazioneDellaTestata(t(c.testata));
        ASSERT_TRUE(perTestata.has_value());
        EXPECT_EQ(perTestata->nome, t(c.nome));
    }
    EXPECT_FALSE(dichiarazione(t("nessuno")).has_value());
}

// The numbering options of the save, on the kind declared here: the year
// must have its numerator row, a typed number is refused when in use and
// taken when free (a hole under the last one too, leaving the series as
// it is), no number takes the series' next, and a save refused after its
// number was given leaves the series as it was.
TEST_F(Dichiarazioni, TheNumberingOptionsOfTheSave)
{
    ASSERT_TRUE(salvaCarico(7, {rigaCarico(1, 1, 2, "22")}).ok());
    ASSERT_EQ(ultimoCP(), 10);
    RigaDocumento senzaColonna = rigaCarico(1, 1, 2, "22");
    senzaColonna.campi.append({t("nessuna"), 1});
    struct Caso {
        const char *nome;
        qint64 digitato;
        int anno;
        QList<RigaDocumento> righe;
        qint64 numero;          // the number given; 0: refused
        qint64 ultimo;          // the series' last number after the save
        const char *rifiuto;
    };
    const Caso casi[] = {
        {"year not enabled", 0, 2027, {rigaCarico(1, 1, 2, "22")}, 0, 10,
         "ATTENZIONE !!! Manca il numeratore CP dell'anno 2027: il documento non è stato salvato"},
        {"typed number in use", 7, 2026, {rigaCarico(1, 1, 2, "22")}, 0, 10,
         "ATTENZIONE !!! Il numero 7/2026 è già in uso: il documento non è stato salvato"},
        {"hole under the last", 5, 2026, {rigaCarico(1, 1, 2, "22")}, 5, 10, ""},
        {"next number", 0, 2026, {rigaCarico(1, 1, 2, "22")}, 11, 11, ""},
        {"typed above the last", 15, 2026, {rigaCarico(1, 1, 2, "22")}, 15, 15, ""},
        {"refusal after the number", 0, 2026, {senzaColonna}, 0, 15, "*"},
        {"refusal of a typed number", 20, 2026, {senzaColonna}, 0, 15, "*"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const qint64 prima = *db.count(t("carichi"));
        auto e = salvaCarico(c.digitato, c.righe, c.anno);
        if (c.numero == 0) {
            ASSERT_FALSE(e.ok());
            if (std::string(c.rifiuto) != "*") {
                EXPECT_EQ(e.error().toStdString(), c.rifiuto);
            }
            EXPECT_EQ(*db.count(t("carichi")), prima);
        } else {
            ASSERT_TRUE(e.ok()) << e.error().toStdString();
            EXPECT_EQ(e->chiave.numero, c.numero);
        }
        EXPECT_EQ(ultimoCP(), c.ultimo);
    }
}

// A supplier's layout goes through the totals and the VAT summary: the
// amount of a line is its quantity x final cost, the received quantities
// are summed apart, its `bflag1` status is no gift kind, and the invoice
// family's writer stores the summary in a header without gift slots.
TEST_F(Dichiarazioni, APurchaseLayoutThroughTotalsAndVatSummary)
{
    auto e = salvaCarico(0, {rigaCarico(3, 2, 10.5, "22"), rigaCarico(1, 1, 4, "10"), rigaCarico(2, 0, 0.125, "22")});
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    const Disposizione d = dichiarazioneCarichi().disposizione;
    auto tt = totaliDocumento(db, d, e->chiave);
    ASSERT_TRUE(tt.ok()) << tt.error().toStdString();
    EXPECT_EQ(tt->quantita, Decimal::fromInt(6));
    EXPECT_EQ(tt->quantitaRicevuta, Decimal::fromInt(3));
    // 31.5 + 4 + 0.25
    EXPECT_EQ(tt->netto, *Decimal::parse(t("35.75")));
    EXPECT_EQ(tt->righe, 3);
    EXPECT_TRUE(tt->avviso.isEmpty());

    const data::Row h = carico(e->chiave.numero);
    EXPECT_EQ(h.text(t("iva01")), t("22"));
    EXPECT_DOUBLE_EQ(h.real(t("imp01")), 31.75);
    EXPECT_DOUBLE_EQ(h.real(t("ims01")), 6.985);
    EXPECT_EQ(h.text(t("iva02")), t("10"));
    EXPECT_DOUBLE_EQ(h.real(t("imp02")), 4.0);
    EXPECT_DOUBLE_EQ(h.real(t("ims02")), 0.4);
    // Each code's tax to the even cent: 6.98 + 0.40.
    EXPECT_DOUBLE_EQ(h.real(t("totimp")), 35.75);
    EXPECT_DOUBLE_EQ(h.real(t("totiva")), 7.38);
    EXPECT_DOUBLE_EQ(h.real(t("totale")), 43.13);
    auto r = ricalcolaFattura(db, d, e->chiave, terminiDa(h));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->totali.totale, data::decimalValue(h.value(t("totale"))));
    // The summary's fields of a table without gift slots are the sales ones.
    for (const auto &campo : campiRiepilogo(r->riepilogo, false))
        EXPECT_FALSE(campo.first.startsWith(t("ivam")) || campo.first.startsWith(t("impom")) ||
                     campo.first.startsWith(t("imsm")))
            << campo.first.toStdString();
}

// The totals of each family as the save leaves them against what is
// stored: an order's and a delivery note's answered from their lines, an
// invoice's written into its header by the family's one writer.
TEST_F(Dichiarazioni, TheTotalsOfEachFamilyAgainstTheStoredDocument)
{
    articolo(t("A"), {{t("qgia"), 10}});
    barcode(t("E1"), t("A"), {{t("egia"), 10}});
    struct Caso {
        const DichiarazioneDocumento *tipo;
        data::Values testata;
    };
    const Caso casi[] = {
        {&sales::orders::regoleOrdini(), {{t("cliente"), 7}, {t("flagfa"), t("L")}}},
        {&sales::delivery::regoleBolle(), {{t("cliente"), 7}, {t("flagfa"), t("B")}, {t("dataor"), t("2026-03-10")}}},
        {&sales::invoicing::regoleFatture(), {{t("cliente"), 7}, {t("fl1ts"), t("F")}, {t("dataor"), t("2026-03-10")}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo->nome.toStdString());
        SalvataggioDocumento s;
        TotaliDocumento totali;
        QList<RigaDocumento> righe;
        for (auto [q, p, iva] : {std::tuple{2.0, 10.25, "22"}, std::tuple{3.0, 1.5, "10"}}) {
            RigaDocumento r = rigaArticolo("A", "E1", q, p);
            const Decimal tot = totaleRiga(c.tipo->regolaRiga, true, Decimal::fromDouble(q), Decimal::fromDouble(p),
                                           Decimal());
            r.campi += data::Values{{t("iva"), t(iva)}, {t("totrig"), tot}};
            righe.append(r);
        }
        applica(*c.tipo, s, &totali, {0, 0});
        s.chiave = {1, 2026, 3};
        s.nuovo = true;
        s.fonte = FonteNumero::Dato;
        if (c.tipo->numerazione.annoAbilitato)
            s.serie = t("BV");
        s.testata = c.testata;
        s.righe = righe;
        auto e = documents::salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        auto letti = totaliDocumento(db, c.tipo->disposizione, e->chiave);
        ASSERT_TRUE(letti.ok());
        EXPECT_EQ(letti->netto, Decimal::fromInt(25));
        if (c.tipo->totali == FamigliaTotali::Righe) {
            EXPECT_EQ(totali.netto, letti->netto);
            EXPECT_EQ(totali.righe, 2);
            continue;
        }
        auto h = leggiTestata(db, c.tipo->disposizione, e->chiave);
        ASSERT_TRUE(h.ok() && h->has_value());
        // 20.50 + 4.51 of VAT, 4.50 + 0.45.
        EXPECT_DOUBLE_EQ((**h).real(t("totimp")), 25.0);
        EXPECT_DOUBLE_EQ((**h).real(t("totiva")), 4.96);
        EXPECT_DOUBLE_EQ((**h).real(t("totale")), 29.96);
        EXPECT_EQ((**h).text(t("iva01")), t("22"));
    }
}

} // namespace
