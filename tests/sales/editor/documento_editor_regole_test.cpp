// What the sales document editor reads and decides besides its saves: the
// stored header it opens on, the number a new document is offered, the
// list the "Listino" box gives, the stamp duty proposed, a supplier's line
// at its cost, the totals shown or stored, and a grid row read back.

#include "documents/documenti_prova.h"
#include "sales/editor/documento_editor.h"

using namespace vesk;
using namespace vesk::sales::editor;

namespace {

QVariant valore(const data::Values &valori, const QString &campo)
{
    for (const auto &[c, v] : valori)
        if (c == campo)
            return v;
    return {};
}

class DocumentoEditor : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FA', 2026, 41)")).ok());
        ASSERT_TRUE(db.exec(t("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22)"))
                        .ok());
        ASSERT_TRUE(db.insert(t("utenti"), {{t("codutente"), 1}, {t("dscutente"), t("DITTA")}, {t("ivabol"), t("22")}}).ok());
        ASSERT_TRUE(db.insert(t("listini"), {{t("codlis"), t("001")}, {t("dsclistino"), t("BASE")}}).ok());
        ASSERT_TRUE(db.insert(t("fistini"), {{t("codlis"), t("F9")}, {t("dsclistino"), t("GROSSISTA")}}).ok());
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 7}, {t("dsccliente"), t("CON BOLLO")}, {t("stato"), t("A")},
                                             {t("codlis"), t("001")}, {t("bolli"), t("S")}, {t("impbol"), 2.0}})
                        .ok());
        ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), 8}, {t("dsccliente"), t("SENZA BOLLO")},
                                             {t("stato"), t("A")}, {t("bolli"), t("N")}, {t("impbol"), 5.0}})
                        .ok());
        articolo(t("A1"), {{t("qgia"), 100}, {t("cofart"), 1.5}, {t("ivart"), t("22")}, {t("umart"), t("PZ")}});
        barcode(t("E1"), t("A1"));
        articolo(t("A2"), {{t("cofart"), 4.25}});
        // A1 in the supplier list: 10.00 less 10%, then 10 paid of 11.
        ASSERT_TRUE(db.insert(t("listi02"), {{t("codlis"), t("F9")}, {t("codart"), t("A1")}, {t("datval"), t("2026-01-01")},
                                             {t("cobart"), 10}, {t("sc1art"), 10}, {t("sc2art"), 0}, {t("sc3art"), 0},
                                             {t("scomag"), t("10+1")}, {t("conan"), 0}})
                        .ok());
    }

    TipoEditor tipo(const char *codice)
    {
        auto r = tipoEditor(db, t(codice));
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : TipoEditor{};
    }

    // A stored invoice 42 of customer 7 with one line of A1.
    TestataFattura fattura()
    {
        TestataFattura h;
        h.chiave = {1, 2026, 42};
        h.nuova = true;
        h.tipo = t("FATTIMM");
        h.data = t("10/03/2026");
        h.cliente = 7;
        h.codsede = 2;
        h.codlis = t("001");
        auto k = salvaTestataFattura(db, h);
        EXPECT_TRUE(k.ok() && k->has_value()) << (k.ok() ? "" : k.error().toStdString());
        h.nuova = false;
        RigaFattura r;
        r.codice = t("A1");
        r.descrizione = t("VITE");
        r.quantita = t("3");
        r.prezzo = t("10");
        r.iva = t("22");
        r.um = t("PZ");
        auto s = salvaRigaFattura(db, h, r);
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().toStdString());
        return h;
    }

    data::Row testata42()
    {
        auto r = db.first(t("SELECT * FROM fatte WHERE codutente = 1 AND anno = 2026 AND numero = 42"));
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? **r : data::Row();
    }
};

TEST_F(DocumentoEditor, TheStoredHeaderDecidesTypePartyAndBlock)
{
    fattura();
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET codlis = '0019  ', bolli = 1.5, fl1ts = 't' WHERE numero = 42")).ok());
    // The stored header's type wins over the one handed over.
    auto d = apriDocumento(db, {1, 2026, 42}, t("DDTVEN"));
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    EXPECT_TRUE(d->inArchivio);
    EXPECT_EQ(d->cliente, 7);
    EXPECT_EQ(d->sede, 2);
    EXPECT_EQ(d->listino, t("001"));
    EXPECT_EQ(d->data, QDate(2026, 3, 10));
    ASSERT_TRUE(d->bolli.has_value());
    EXPECT_EQ(*d->bolli, Decimal::fromDouble(1.5));
    EXPECT_TRUE(d->bloccato);
    EXPECT_EQ(d->tipo.codice, t("FATTIMM"));
    EXPECT_TRUE(d->tipo.trovato);

    // A number with no header, and number 0: a new document of the type
    // handed over; a type not on file keeps its code.
    for (qint64 numero : {qint64(43), qint64(0)}) {
        SCOPED_TRACE(numero);
        auto nuovo = apriDocumento(db, {1, 2026, numero}, t("NONCE"));
        ASSERT_TRUE(nuovo.ok());
        EXPECT_FALSE(nuovo->inArchivio);
        EXPECT_EQ(nuovo->cliente, 0);
        EXPECT_FALSE(nuovo->data.has_value());
        EXPECT_FALSE(nuovo->bolli.has_value());
        EXPECT_FALSE(nuovo->bloccato);
        EXPECT_FALSE(nuovo->tipo.trovato);
        EXPECT_EQ(nuovo->tipo.codice, t("NONCE"));
    }
}

TEST_F(DocumentoEditor, ANewDocumentIsOfferedTheSeriesNextNumberOnlyWhenItWantsOne)
{
    const TipoEditor fattura = tipo("FATTIMM");
    TipoEditor senzaSerie = fattura;
    senzaSerie.serie.clear();
    struct Caso {
        const char *nome;
        PropostaNumero p;
        const TipoEditor &tipo;
        std::optional<qint64> atteso;
    };
    const Caso casi[] = {
        {"new, box typed: the series' next over it", {1, 2026, true, false, false, 7}, fattura, 42},
        {"new, empty box where only an empty one is filled", {1, 2026, true, false, true, 0}, fattura, 42},
        {"new, box typed where only an empty one is filled", {1, 2026, true, false, true, 7}, fattura, std::nullopt},
        {"stored", {1, 2026, false, false, false, 0}, fattura, std::nullopt},
        {"numbered at its first save", {1, 2026, true, true, false, 0}, fattura, std::nullopt},
        {"a year without a series row", {1, 2027, true, false, false, 0}, fattura, std::nullopt},
        {"a type without a series", {1, 2026, true, false, false, 0}, senzaSerie, std::nullopt},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto n = numeroDaProporre(db, c.p, c.tipo);
        ASSERT_TRUE(n.ok()) << n.error().toStdString();
        EXPECT_EQ(*n, c.atteso);
    }
}

TEST_F(DocumentoEditor, TheTypedListMustBeOnFileAmongThePartysLists)
{
    struct Caso {
        const char *testo;
        bool fornitore;
        std::optional<QString> atteso;
    };
    const Caso casi[] = {
        {" 0019", false, t("001")},     // the first three characters, trimmed
        {"F9", false, std::nullopt},    // a supplier list is no sales list
        {"F9", true, t("F9")},
        {"001", true, std::nullopt},    // nor a sales list a supplier's
        {"000", false, t("000")},       // the web list has no header
        {"0", true, QString()},         // a supplier's "0" is no list
        {"0", false, std::nullopt},     // a customer's is a code like any other
        {"", false, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.testo) + (c.fornitore ? " supplier" : " customer"));
        auto l = listinoDigitato(db, t(c.testo), c.fornitore);
        ASSERT_TRUE(l.ok()) << l.error().toStdString();
        EXPECT_EQ(*l, c.atteso);
    }
}

TEST_F(DocumentoEditor, ACustomerGivesItsTermsASupplierOnlyThoseItHas)
{
    const CondizioniParte documento{5, t("L7"), 9};
    documents::DatiParte pieno;
    pieno.agente = 3;
    pieno.listino = t("0011");
    pieno.pagamento = 4;
    const documents::DatiParte vuoto;
    struct Caso {
        const char *nome;
        const documents::DatiParte &parte;
        bool fornitore;
        CondizioniParte attese;
    };
    const Caso casi[] = {
        {"customer", pieno, false, {3, t("001"), 4}},
        {"customer without any", vuoto, false, {0, QString(), 0}},
        {"supplier", pieno, true, {3, t("001"), 9}},
        {"supplier without any", vuoto, true, {5, t("L7"), 9}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const CondizioniParte r = condizioniDellaParte(c.parte, c.fornitore, documento);
        EXPECT_EQ(r.agente, c.attese.agente);
        EXPECT_EQ(r.listino, c.attese.listino);
        EXPECT_EQ(r.pagamento, c.attese.pagamento);
    }
}

TEST_F(DocumentoEditor, StampDutyIsProposedByTheTypeAndTheCustomer)
{
    const TipoEditor conBolli = tipo("FATTIMM");
    const TipoEditor senzaBolli = tipo("DDTVEN");
    ASSERT_TRUE(conBolli.bolli);
    ASSERT_FALSE(senzaBolli.bolli);
    auto proposti = bolliProposti(db, conBolli, 7);
    ASSERT_TRUE(proposti.ok());
    EXPECT_EQ(*proposti, std::optional<Decimal>(Decimal::fromInt(2)));
    // A customer without stamp duty (its amount is not counted), a
    // customer not on file, a type without stamp duty.
    for (const auto &[t, cliente] : {std::pair{conBolli, qint64(8)}, std::pair{conBolli, qint64(99)},
                                     std::pair{senzaBolli, qint64(7)}}) {
        SCOPED_TRACE(cliente);
        auto nessuno = bolliProposti(db, t, cliente);
        ASSERT_TRUE(nessuno.ok());
        EXPECT_FALSE(nessuno->has_value());
    }
}

TEST_F(DocumentoEditor, ASuppliersLineTakesTheItemAtItsCostUnlessItsListIsASalesList)
{
    const TipoEditor cliente = tipo("FATTIMM");
    const TipoEditor fornitore = tipo("DDTACQ");
    ASSERT_TRUE(fornitore.fornitore);
    EXPECT_TRUE(rigaAPrezzoDiVendita(db, cliente, QString()));
    EXPECT_TRUE(rigaAPrezzoDiVendita(db, cliente, t("F9")));
    EXPECT_TRUE(rigaAPrezzoDiVendita(db, fornitore, t("001")));
    EXPECT_FALSE(rigaAPrezzoDiVendita(db, fornitore, t("F9")));
    EXPECT_FALSE(rigaAPrezzoDiVendita(db, fornitore, QString()));

    const QDate data(2026, 3, 10);
    struct Caso {
        const char *codice, *listino;
        std::optional<Decimal> costo;   // none: not on file
    };
    const Caso casi[] = {
        // 10.00 less 10% = 9.00, 10 paid of 11: 8.18182.
        {"A1", "F9", *Decimal::parse(t("8.18182"))},
        {"A1", "", Decimal::fromDouble(1.5)},       // no list: the card's last cost
        {"A2", "F9", Decimal::fromDouble(4.25)},    // not in the list: the card's
        {"ZZ", "F9", std::nullopt},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.codice) + "/" + c.listino);
        auto a = articoloACosto(db, t(c.codice), t(c.listino), data);
        ASSERT_TRUE(a.ok()) << a.error().toStdString();
        ASSERT_EQ(a->has_value(), c.costo.has_value());
        if (c.costo) {
            EXPECT_EQ((**a).costo, *c.costo);
        }
    }
    // Before the row is in force the card's cost holds.
    auto prima = articoloACosto(db, t("A1"), t("F9"), QDate(2025, 12, 31));
    ASSERT_TRUE(prima.ok() && prima->has_value());
    EXPECT_EQ((**prima).costo, Decimal::fromDouble(1.5));
    EXPECT_EQ((**prima).ean, t("E1"));
}

TEST_F(DocumentoEditor, ShownTotalsAreStoredOnlyWhenAskedOrWithTheStampDutyTyped)
{
    const TestataFattura h = fattura();
    // The header's totals gone stale.
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET totimp = 0, totale = 0 WHERE numero = 42")).ok());

    auto mostrati = totaliMostrati(db, h.chiave, std::nullopt, false);
    ASSERT_TRUE(mostrati.ok()) << mostrati.error().toStdString();
    EXPECT_EQ(mostrati->totali.totimp, Decimal::fromInt(30));
    EXPECT_DOUBLE_EQ(testata42().real(t("totale")), 0.0);

    // The stamp duty typed is stored with the totals it changes.
    auto bollo = totaliMostrati(db, h.chiave, Decimal::fromInt(2), false);
    ASSERT_TRUE(bollo.ok()) << bollo.error().toStdString();
    EXPECT_DOUBLE_EQ(testata42().real(t("bolli")), 2.0);
    EXPECT_EQ(bollo->totali.imsbol, Decimal::fromDouble(0.44));

    // "Ricalcola Totali" stores them whatever changed.
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET totimp = 0, totale = 0 WHERE numero = 42")).ok());
    auto memorizzati = totaliMostrati(db, h.chiave, std::nullopt, true);
    ASSERT_TRUE(memorizzati.ok()) << memorizzati.error().toStdString();
    EXPECT_DOUBLE_EQ(testata42().real(t("totimp")), 30.0);
    EXPECT_EQ(Decimal::fromDouble(testata42().real(t("totale"))), memorizzati->totali.totale);
    EXPECT_FALSE(memorizzati->totali.totale.isZero());
}

TEST_F(DocumentoEditor, AGridRowShowsWhatItsSaveStored)
{
    const TestataFattura h = fattura();
    auto id = db.first(t("SELECT rowid AS id FROM fatmo WHERE bnumer = 42"));
    ASSERT_TRUE(id.ok() && id->has_value());
    const qint64 rowid = (**id).integer(t("id"));
    auto riga = db.first(t("SELECT * FROM fatmo WHERE rowid = ?"), {rowid});
    ASSERT_TRUE(riga.ok() && riga->has_value());
    const data::Row &r = **riga;

    const CelleRigaFattura celle = celleDellaRiga(r);
    EXPECT_EQ(celle.numero, int(r.integer(t("bns"))));
    EXPECT_EQ(celle.quantita, Decimal::fromInt(3));
    EXPECT_EQ(celle.prezzo, Decimal::fromInt(10));
    EXPECT_TRUE(celle.sconto.isZero());
    EXPECT_TRUE(celle.celle.isEmpty());

    // The row as the grid typed it: its total stale, a field the table
    // does not have.
    data::Values valori{{t("totrig"), 0}, {t("descrizione"), t("DIGITATA")}, {t("nonce"), t("RESTA")}};
    ASSERT_TRUE(valoriMemorizzati(db, t("fatmo"), rowid, valori).ok());
    EXPECT_EQ(valore(valori, t("totrig")).toDouble(), 30.0);
    EXPECT_EQ(valore(valori, t("descrizione")).toString(), t("VITE"));
    EXPECT_EQ(valore(valori, t("nonce")).toString(), t("RESTA"));

    // A row no longer on file leaves them.
    data::Values scomparsa{{t("totrig"), 7}};
    ASSERT_TRUE(valoriMemorizzati(db, t("fatmo"), 9999, scomparsa).ok());
    EXPECT_EQ(valore(scomparsa, t("totrig")).toInt(), 7);
    // A table name that cannot be a table is refused.
    EXPECT_FALSE(valoriMemorizzati(db, t("fatmo; DROP"), 1, scomparsa).ok());
}

} // namespace
