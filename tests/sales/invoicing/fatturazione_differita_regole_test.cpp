// The deferred invoicing run: notes grouped by customer in code order,
// reference lines before each note's copied lines, the header and line
// fields, stamp duty and exempt codes in the totals, the selection's
// bounds, the first-number rules, an invoice refused for its VAT codes
// while the run goes on, and a failure part-way leaving whole invoices that
// a second run completes with no gap.  The goods never move again: each
// invoice line takes over its note line's posting.

#include "documents/documenti_prova.h"
#include "documents/riepiloghi.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/invoicing/fatture_vendita.h"
#include "sales/orders/ordini.h"

using namespace vesk;
using namespace vesk::sales::invoicing;
namespace delivery = vesk::sales::delivery;

namespace {

class FatturazioneDifferita : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2026, 0), "
                              "(1, 'FA', 2026, 40), (1, 'FA', 2027, 0)"))
                        .ok());
        for (const char *codice : {"22", "10", "55"})
            ASSERT_TRUE(db.exec(t("INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, ?)"),
                                QVariantList{t(codice), QString(t("ALIQUOTA ") + t(codice)),
                                             t(codice) == t("55") ? 0 : t(codice).toInt()})
                            .ok());
        articolo(t("A1"), {{t("qgia"), 100}, {t("valgia"), 200}, {t("cosmp"), 2}, {t("cofart"), 1.5}});
        barcode(t("E1"), t("A1"), {{t("egia"), 100}});
        for (qint64 c : {7, 8, 9})
            ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), c}, {t("dsccliente"), t("CLIENTE %1").arg(c)}}).ok());
        ASSERT_TRUE(db.insert(t("sedi"), {{t("codcliente"), 7}, {t("codsed"), 2}, {t("desede"), t("MAGAZZINO")}}).ok());
    }

    // A note of the editor, with its item lines posted: each line is
    // (quantity, price, VAT code).
    qint64 bolla(qint64 cliente, const char *data, QList<std::tuple<double, double, const char *>> righe,
                 int sede = 0)
    {
        delivery::TestataBolla h;
        h.chiave = {1, 2026, 0};
        h.nuova = true;
        h.data = t(data);
        h.cliente = cliente;
        h.dsccliente = t("CLIENTE %1").arg(cliente);
        h.codsede = sede;
        h.dscsede = sede ? t("MAGAZZINO") : QString();
        h.commesso = 5;
        h.agente = 3;
        if (righe.isEmpty()) {
            auto k = delivery::salvaTestataBolla(db, h);
            EXPECT_TRUE(k.ok()) << k.error().toStdString();
            return k.ok() ? k->numero : 0;
        }
        qint64 numero = 0;
        for (const auto &[quantita, prezzo, iva] : righe) {
            delivery::RigaBolla r;
            r.quantita = Decimal::fromDouble(quantita);
            r.prezzo = Decimal::fromDouble(prezzo);
            r.campi = {{t("eanrig"), t("E1")}, {t("descrizione"), t("VITE")}, {t("iva"), t(iva)}, {t("unitam"), t("PZ")}};
            auto s = delivery::salvaRigaBolla(db, h, r);
            EXPECT_TRUE(s.ok()) << s.error().toStdString();
            if (!s)
                return 0;
            h.chiave = s->chiave;
            h.nuova = false;
            numero = s->chiave.numero;
        }
        return numero;
    }

    static SelezioneFatturazione selezione(qint64 primo = 0)
    {
        SelezioneFatturazione s;
        s.societa = 1;
        s.dal = QDate(2026, 3, 1);
        s.al = QDate(2026, 3, 31);
        s.dataFattura = QDate(2026, 3, 31);
        s.anno = 2026;
        s.primoNumero = primo;
        return s;
    }

    EsitoFatturazione esegui(const SelezioneFatturazione &s)
    {
        auto e = fatturaBolle(db, s);
        EXPECT_TRUE(e.ok()) << e.error().toStdString();
        return e.ok() ? *e : EsitoFatturazione{};
    }

    data::Row fattura(qint64 numero, int anno = 2026)
    {
        auto r = db.first(t("SELECT * FROM fatte WHERE codutente = 1 AND anno = ? AND numero = ?"), {anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value()) << numero;
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    QList<data::Row> righeFattura(qint64 numero)
    {
        auto r = db.query(t("SELECT * FROM fatmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ? ORDER BY bns"), {numero});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : QList<data::Row>();
    }

    QString stato(qint64 bolla)
    {
        return (**db.first(t("SELECT flagfa FROM bolte WHERE numero = ?"), {bolla})).text(t("flagfa"));
    }

    qint64 ultnum(int anno = 2026)
    {
        return (**db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'FA' AND anno = ?"), {anno})).integer(t("ultnum"));
    }

    qint64 conta(const char *sql)
    {
        return (**db.first(t(sql))).integer(t("n"));
    }
};

TEST_F(FatturazioneDifferita, OneInvoicePerCustomerWithAReferenceLineBeforeEachNotesLines)
{
    const qint64 b1 = bolla(9, "05/03/2026", {{1, 10, "22"}});
    const qint64 b2 = bolla(7, "06/03/2026", {{2, 10, "22"}, {1, 5, "10"}}, 2);
    const qint64 b3 = bolla(8, "07/03/2026", {{3, 1.5, "22"}});
    const qint64 b4 = bolla(7, "08/03/2026", {{1, 20, "22"}});
    const auto prima = std::make_tuple(contatori(t("A1")), contatoriEan(t("E1")));
    const qint64 giornale = conta("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' AND quantita <> 0");

    QList<std::pair<int, int>> avanzamento;
    auto e = fatturaBolle(db, selezione(), [&](int fatte, int totale) { avanzamento.append({fatte, totale}); });
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->primo, 41);
    EXPECT_EQ(e->ultimo, 43);
    EXPECT_EQ(e->fatture, 3);
    EXPECT_EQ(e->bolle, 4);
    EXPECT_TRUE(e->escluse.isEmpty());
    EXPECT_TRUE(e->interrotta.isEmpty());
    EXPECT_EQ(avanzamento, (QList<std::pair<int, int>>{{2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(ultnum(), 43);

    // Customer 7 first, its two notes in number order under one invoice.
    const data::Row h = fattura(41);
    EXPECT_EQ(h.integer(t("cliente")), 7);
    EXPECT_EQ(h.text(t("tipodoc")).trimmed(), t("FATTDIFF"));
    EXPECT_EQ(h.text(t("codtipdoc")), t("FA"));
    EXPECT_EQ(h.text(t("causa")), t("Vendita"));
    EXPECT_EQ(h.text(t("fl1ts")), t("F"));
    EXPECT_EQ(h.text(t("dataor")), t("2026-03-31"));
    EXPECT_EQ(h.integer(t("codsede")), 2);
    EXPECT_EQ(h.integer(t("agente")), 3);
    EXPECT_EQ(h.integer(t("commesso")), 5);
    // 20 + 5 + 20 at 22%, 5 at 10%.
    EXPECT_EQ(h.text(t("iva01")), t("22"));
    EXPECT_DOUBLE_EQ(h.real(t("imp01")), 40);
    EXPECT_DOUBLE_EQ(h.real(t("ims01")), 8.8);
    EXPECT_EQ(h.text(t("iva02")), t("10"));
    EXPECT_DOUBLE_EQ(h.real(t("imp02")), 5);
    EXPECT_DOUBLE_EQ(h.real(t("ims02")), 0.5);
    EXPECT_EQ(h.text(t("iva03")).trimmed(), QString());
    EXPECT_DOUBLE_EQ(h.real(t("imp03")), 0);
    EXPECT_DOUBLE_EQ(h.real(t("totimp")), 45);
    EXPECT_DOUBLE_EQ(h.real(t("totiva")), 9.3);
    EXPECT_DOUBLE_EQ(h.real(t("totale")), 54.3);
    EXPECT_DOUBLE_EQ(h.real(t("bolli")), 0);

    const QList<data::Row> r = righeFattura(41);
    ASSERT_EQ(r.size(), 5);
    const QString data2 = QDate(2026, 3, 6).toString(t("dd/MM/yyyy"));
    EXPECT_EQ(r[0].text(t("tipmov")), t("NO"));
    EXPECT_EQ(r[0].text(t("descrizione")), t("Rif. DDT N° %1  Del  %2").arg(b2).arg(data2));
    EXPECT_EQ(r[0].integer(t("numbo")), b2);
    EXPECT_EQ(r[0].text(t("iva")), t("0"));
    for (int i : {1, 2}) {
        EXPECT_EQ(r[i].text(t("tipmov")), t("AR"));
        EXPECT_EQ(r[i].text(t("bflag1")), t("V"));
        EXPECT_EQ(r[i].integer(t("numbo")), b2);
        EXPECT_EQ(r[i].integer(t("annobo")), 2026);
        EXPECT_EQ(r[i].text(t("databo")), t("2026-03-06"));
        EXPECT_EQ(r[i].text(t("bdator")), t("2026-03-31"));
        EXPECT_EQ(r[i].text(t("eanrig")), t("E1"));
        EXPECT_EQ(r[i].text(t("articoli")), t("A1"));
    }
    EXPECT_DOUBLE_EQ(r[1].real(t("totrig")), 20);
    EXPECT_DOUBLE_EQ(r[2].real(t("quantita")), 1);
    EXPECT_EQ(r[3].text(t("tipmov")), t("NO"));
    EXPECT_EQ(r[3].integer(t("numbo")), b4);
    EXPECT_EQ(r[4].integer(t("bns")), 5);
    EXPECT_EQ(fattura(42).integer(t("cliente")), 8);
    EXPECT_EQ(fattura(43).integer(t("cliente")), 9);
    for (qint64 b : {b1, b2, b3, b4})
        EXPECT_EQ(stato(b), t("F")) << b;

    // The goods moved with the notes: counters unchanged, each posting now
    // the invoice line's, none left on a note line.
    EXPECT_EQ(std::make_tuple(contatori(t("A1")), contatoriEan(t("E1"))), prima);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' AND quantita <> 0"), giornale);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'bolmo' AND COALESCE(stornata, '') <> 'S' AND quantita <> 0"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'fatmo' AND COALESCE(stornata, '') <> 'S' AND quantita <> 0"), 5);

    // Nothing is left to invoice: a second run says so and writes nothing.
    auto ancora = fatturaBolle(db, selezione());
    ASSERT_FALSE(ancora.ok());
    EXPECT_EQ(ancora.error(), MsgBolleDaFatturareAssenti);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 3);
}

TEST_F(FatturazioneDifferita, StampDutyAndExemptCodesEnterTheTotals)
{
    ASSERT_TRUE(db.exec(t("UPDATE clienti SET bolli = 'S', impbol = 2 WHERE codcliente = 7")).ok());
    ASSERT_TRUE(db.exec(t("UPDATE clienti SET unica = 'S' WHERE codcliente = 8")).ok());
    ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1}, {t("dscutente"), t("DITTA")}, {t("ivabol"), t("22")}}).ok());
    bolla(7, "10/03/2026", {{1, 100, "22"}});
    bolla(8, "10/03/2026", {{1, 100, "22"}, {1, 50, "55"}}, 2);
    const EsitoFatturazione e = esegui(selezione());
    ASSERT_EQ(e.fatture, 2);
    // 100 + 22 VAT, stamp duty 2 with its VAT 0.44.
    const data::Row bollo = fattura(41);
    EXPECT_DOUBLE_EQ(bollo.real(t("bolli")), 2);
    EXPECT_EQ(bollo.text(t("ivabol")), t("22"));
    EXPECT_DOUBLE_EQ(bollo.real(t("imsbol")), 0.44);
    EXPECT_DOUBLE_EQ(bollo.real(t("totimp")), 100);
    EXPECT_DOUBLE_EQ(bollo.real(t("totiva")), 22.44);
    EXPECT_DOUBLE_EQ(bollo.real(t("totale")), 124.44);
    // The next customer has no stamp duty; its exempt line is taxable with
    // no tax; a single-invoice customer's invoice carries no site.
    const data::Row esente = fattura(42);
    EXPECT_DOUBLE_EQ(esente.real(t("bolli")), 0);
    EXPECT_DOUBLE_EQ(esente.real(t("imsbol")), 0);
    EXPECT_EQ(esente.text(t("iva02")), t("55"));
    EXPECT_DOUBLE_EQ(esente.real(t("imp02")), 50);
    EXPECT_DOUBLE_EQ(esente.real(t("ims02")), 0);
    EXPECT_DOUBLE_EQ(esente.real(t("totimp")), 150);
    EXPECT_DOUBLE_EQ(esente.real(t("totale")), 172);
    EXPECT_EQ(esente.integer(t("codsede")), 0);
    EXPECT_EQ(esente.text(t("dscsede")), QString());
    // The stored summary reads back as it was written.
    const documents::RiepilogoIva letto = documents::riepilogoDa(esente);
    EXPECT_EQ(letto.codici_iva[1].value(), t("22"));
    EXPECT_EQ(letto.imponibile_iva[2], Decimal::fromInt(50));
    EXPECT_EQ(letto.codici_iva[3].value(), t("  "));
}

// The run writes its totals by the invoices' one rule: the editor's totals
// step, run again on the invoice as a save of it does, changes nothing.
TEST_F(FatturazioneDifferita, TheEditorsTotalsStepFindsTheRunsTotals)
{
    ASSERT_TRUE(db.exec(t("UPDATE clienti SET bolli = 'S', impbol = 2 WHERE codcliente = 7")).ok());
    ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1}, {t("dscutente"), t("DITTA")}, {t("ivabol"), t("22")}}).ok());
    bolla(7, "10/03/2026", {{3, 1.99, "22"}, {1, 50, "55"}, {2, 7.15, "10"}});
    ASSERT_EQ(esegui(selezione()).fatture, 1);
    const QStringList campi = {t("totimp"), t("totiva"), t("totale"), t("imsbol"), t("ivabol"), t("iva01"), t("imp01"),
                               t("ims01"), t("iva02"), t("imp02"), t("ims02"), t("iva03"), t("imp03"), t("ims03")};
    auto valori = [&] {
        const data::Row f = fattura(41);
        QStringList v;
        for (const QString &c : campi)
            v << f.value(c).toString();
        return v;
    };
    const QStringList scritti = valori();
    EXPECT_EQ(scritti.at(2), t("75.45")) << scritti.join(u' ').toStdString();
    auto passo = passoTotali()(db, {1, 2026, 41});
    ASSERT_TRUE(passo.ok()) << passo.error().toStdString();
    EXPECT_EQ(valori(), scritti);
}

TEST_F(FatturazioneDifferita, TheSelectionTakesOnlyOpenNotesOfItsBounds)
{
    const qint64 primo = bolla(7, "01/03/2026", {{1, 10, "22"}});
    const qint64 ultimo = bolla(7, "31/03/2026", {{1, 10, "22"}});
    const qint64 prima = bolla(7, "28/02/2026", {{1, 10, "22"}});
    const qint64 dopo = bolla(7, "01/04/2026", {{1, 10, "22"}});
    const qint64 bloccata = bolla(7, "10/03/2026", {{1, 10, "22"}});
    const qint64 altraSede = bolla(7, "10/03/2026", {{1, 10, "22"}}, 2);
    const qint64 altroCliente = bolla(8, "10/03/2026", {{1, 10, "22"}});
    const qint64 vuota = bolla(7, "11/03/2026", {});
    ASSERT_TRUE(db.exec(t("UPDATE bolte SET flagfa = 'C' WHERE numero = ?"), {bloccata}).ok());
    SelezioneFatturazione s = selezione();
    s.cliente = 7;
    s.sede = 0;
    // Site 2 only.
    SelezioneFatturazione soloSede = s;
    soloSede.sede = 2;
    EsitoFatturazione e = esegui(soloSede);
    EXPECT_EQ(e.bolle, 1);
    EXPECT_EQ(stato(altraSede), t("F"));
    e = esegui(s);
    EXPECT_EQ(e.fatture, 1);
    EXPECT_EQ(e.bolle, 3);
    for (qint64 b : {primo, ultimo, vuota})
        EXPECT_EQ(stato(b), t("F")) << b;
    for (qint64 b : {prima, dopo, altroCliente})
        EXPECT_EQ(stato(b), t("B")) << b;
    EXPECT_EQ(stato(bloccata), t("C"));
    // A note without lines gives its reference line only.
    const QList<data::Row> r = righeFattura(e.primo);
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r.last().integer(t("numbo")), vuota);
    EXPECT_EQ(r.last().text(t("tipmov")), t("NO"));
}

TEST_F(FatturazioneDifferita, TheFirstNumberRules)
{
    struct Caso {
        const char *nome;
        qint64 primo;
        int anno;
        qint64 atteso;          // 0: refused
        QString rifiuto;
    };
    const Caso casi[] = {
        {"proposta", 0, 2026, 41, {}},
        {"sopra la proposta", 90, 2026, 41, {}},
        {"sotto, numeri liberi", 20, 2026, 20, {}},
        {"sotto, un numero usato", 24, 2026, 0, MsgNumeroFatturaCreato},
        {"anno senza numeratore", 0, 2028, 0, delivery::MsgAnnoNonAbilitato},
        {"anno zero", 0, 0, 0, sales::orders::MsgAnnoZero},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM fatte")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM fatmo")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE bolte SET flagfa = 'B'")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM conversioni")).ok());
        ASSERT_TRUE(db.exec(t("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = 2026")).ok());
        // An invoice of another type holds number 25.
        ASSERT_TRUE(db.insert(t("fatte"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 25},
                                           {t("tipodoc"), t("FATTIMM")}})
                        .ok());
        if (conta("SELECT COUNT(*) AS n FROM bolte") == 0) {
            bolla(7, "10/03/2026", {{1, 10, "22"}});
            bolla(8, "10/03/2026", {{1, 10, "22"}});
        }
        SelezioneFatturazione s = selezione(c.primo);
        s.anno = c.anno;
        auto e = fatturaBolle(db, s);
        if (c.atteso == 0) {
            ASSERT_FALSE(e.ok());
            EXPECT_EQ(e.error(), c.rifiuto);
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 1);
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM bolte WHERE flagfa = 'B'"), 2);
            EXPECT_EQ(ultnum(), 40);
            continue;
        }
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_EQ(e->primo, c.atteso);
        EXPECT_EQ(e->ultimo, c.atteso + 1);
        // A lower number leaves the series as it was; the proposal moves it.
        EXPECT_EQ(ultnum(), std::max<qint64>(40, c.atteso + 1));
    }
}

TEST_F(FatturazioneDifferita, AnInvoiceRefusedForItsVatCodesLeavesItsNotesAndTheRunGoesOn)
{
    ASSERT_TRUE(db.exec(t("INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES ('04', 'QUATTRO', 4), "
                          "('05', 'CINQUE', 5), ('06', 'SEI', 6), ('07', 'SETTE', 7), ('08', 'OTTO', 8)"))
                    .ok());
    // Seven codes through the editor, an eighth on a line another program wrote.
    const qint64 otto = bolla(7, "10/03/2026",
                              {{1, 1, "22"}, {1, 1, "10"}, {1, 1, "55"}, {1, 1, "04"}, {1, 1, "05"}, {1, 1, "06"},
                               {1, 1, "07"}});
    ASSERT_TRUE(db.exec(t("INSERT INTO bolmo (codute, bannoc, bnumer, bns, tipmov, iva, quantita, prezzo, totrig) "
                          "VALUES (1, 2026, ?, 8, 'NO', '08', 1, 1, 1)"),
                        {otto})
                    .ok());
    const qint64 buona = bolla(8, "10/03/2026", {{1, 10, "22"}});
    const qint64 ignota = bolla(9, "10/03/2026", {{1, 10, "22"}});
    ASSERT_TRUE(db.exec(t("UPDATE bolmo SET iva = '77' WHERE bnumer = ?"), {ignota}).ok());
    const EsitoFatturazione e = esegui(selezione());
    EXPECT_EQ(e.fatture, 1);
    EXPECT_EQ(e.primo, 41);
    EXPECT_EQ(e.ultimo, 41);
    ASSERT_EQ(e.escluse.size(), 2);
    EXPECT_EQ(e.escluse[0].cliente, 7);
    EXPECT_EQ(e.escluse[1].cliente, 9);
    EXPECT_TRUE(e.escluse[1].motivo.contains(t("77")));
    EXPECT_EQ(stato(otto), t("B"));
    EXPECT_EQ(stato(ignota), t("B"));
    EXPECT_EQ(stato(buona), t("F"));
    EXPECT_EQ(fattura(41).integer(t("cliente")), 8);
    EXPECT_EQ(ultnum(), 41);
    const QString m = messaggioFatturazione(e);
    EXPECT_TRUE(m.startsWith(MsgElaborazioneTerminata));
    EXPECT_TRUE(m.contains(t("dal numero 41 al numero 41")));
    EXPECT_TRUE(m.contains(t("Cliente 9 CLIENTE 9")));
}

// Two notes of one customer whose gifts bring four VAT codes: the header
// keeps three gift codes, so the invoice is refused with the gifts'
// message, its notes stay open and the run goes on.
TEST_F(FatturazioneDifferita, AnInvoiceWithAFourthGiftCodeIsRefusedAndItsNotesStayOpen)
{
    ASSERT_TRUE(db.exec(t("INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES ('04', 'QUATTRO', 4)")).ok());
    const qint64 prima = bolla(7, "10/03/2026", {{1, 1, "22"}, {1, 1, "10"}});
    const qint64 seconda = bolla(7, "11/03/2026", {{1, 1, "55"}, {1, 1, "04"}, {1, 1, "22"}});
    const qint64 buona = bolla(8, "10/03/2026", {{1, 10, "22"}});
    ASSERT_TRUE(db.exec(t("UPDATE bolmo SET bflag1 = 'O' WHERE bnumer IN (?, ?)"), {prima, seconda}).ok());
    const EsitoFatturazione e = esegui(selezione());
    EXPECT_EQ(e.fatture, 1);
    ASSERT_EQ(e.escluse.size(), 1);
    EXPECT_EQ(e.escluse[0].cliente, 7);
    EXPECT_TRUE(e.escluse[0].motivo.contains(documents::MsgTroppeAliquoteOmaggi)) << e.escluse[0].motivo.toStdString();
    EXPECT_EQ(stato(prima), t("B"));
    EXPECT_EQ(stato(seconda), t("B"));
    EXPECT_EQ(stato(buona), t("F"));
    EXPECT_EQ(fattura(41).integer(t("cliente")), 8);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 1);
}

TEST_F(FatturazioneDifferita, AFailurePartWayLeavesWholeInvoicesAndASecondRunGoesOnWithNoGap)
{
    for (qint64 c : {7, 8, 9})
        bolla(c, "10/03/2026", {{2, 10, "22"}, {1, 10, "22"}});
    const auto prima = std::make_tuple(contatori(t("A1")), contatoriEan(t("E1")));
    // The third invoice's second line cannot be written.
    ASSERT_TRUE(db.script(t("CREATE TRIGGER guasto BEFORE INSERT ON fatmo WHEN NEW.bnumer = 43 AND NEW.bns = 3 "
                            "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"))
                    .ok());
    const EsitoFatturazione e = esegui(selezione());
    EXPECT_EQ(e.fatture, 2);
    EXPECT_FALSE(e.interrotta.isEmpty());
    EXPECT_TRUE(messaggioFatturazione(e).contains(t("interrotta")));
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatte"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM fatmo WHERE bnumer = 43"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM bolte WHERE flagfa = 'B'"), 1);
    EXPECT_EQ(ultnum(), 42);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'bolmo' AND COALESCE(stornata, '') <> 'S' AND quantita <> 0"), 2);

    ASSERT_TRUE(db.script(t("DROP TRIGGER guasto")).ok());
    const EsitoFatturazione seconda = esegui(selezione());
    EXPECT_EQ(seconda.primo, 43);
    EXPECT_EQ(seconda.fatture, 1);
    EXPECT_EQ(fattura(43).integer(t("cliente")), 9);
    EXPECT_EQ(ultnum(), 43);
    EXPECT_EQ(std::make_tuple(contatori(t("A1")), contatoriEan(t("E1"))), prima);
    // Each posting moved once, to its invoice line.
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'fatmo' AND COALESCE(stornata, '') <> 'S' AND quantita <> 0"), 6);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimag WHERE tabdoc = 'bolmo' AND COALESCE(stornata, '') <> 'S' AND quantita <> 0"), 0);
}

} // namespace
