// The states of the documents: what each status value written anywhere
// means, the states a purchase, return or inventory document takes
// (declared here on tables of the test, as the folder that owns such a
// table declares them), the change of a whole selection that refuses and
// names the first document its state forbids, and a status value no state
// knows, refused and named.

#include "documenti_prova.h"

#include "purchases/orders/orders.h"
#include "purchases/orders/ordini_fornitori.h"

using namespace vesk;
using namespace vesk::documents;

namespace {

class Stati : public test::DocumentiProva {
protected:
    // A stored header of `tabella` with the given status fields.
    void testata(const char *tabella, qint64 numero, const data::Values &stato)
    {
        data::Values v{{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), numero}};
        v += stato;
        auto r = db.insert(t(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    QString campo(const char *tabella, qint64 numero, const char *nome)
    {
        auto r = db.first(t("SELECT * FROM %1 WHERE codutente = 1 AND anno = 2026 AND numero = ?").arg(t(tabella)),
                          {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? data::rtrim((**r).text(t(nome))) : t("<assente>");
    }
};

// Every status value a writer of the program writes, with the state it
// means: each is a value its field knows, and reads back as that state.
TEST_F(Stati, EveryStatusValueWrittenMeansItsState)
{
    struct Caso {
        const char *scrittore;
        const char *tabella;
        const char *campo;
        const char *valore;
        Stato stato;
    };
    const Caso casi[] = {
        {"order saved", "testa", "flagfa", "L", Stato::Aperto},
        {"order cancelled", "testa", "flagfa", "A", Stato::Annullato},
        {"delivery note from an order", "testa", "flagfa", "B", Stato::Convertito},
        {"invoice from an order", "testa", "flagfa", "F", Stato::Fatturato},
        {"picking list printed", "testa", "fl1ts", "S", Stato::Aperto},
        {"new delivery note, usual reason", "bolte", "flagfa", "B", Stato::Aperto},
        {"new delivery note, a reason's own status", "bolte", "flagfa", "X", Stato::Bloccato},
        {"delivery note blocked", "bolte", "flagfa", "C", Stato::Bloccato},
        {"delivery note invoiced", "bolte", "flagfa", "F", Stato::Fatturato},
        {"new invoice, unblock", "fatte", "fl1ts", "F", Stato::Aperto},
        {"invoice blocked", "fatte", "fl1ts", "T", Stato::Bloccato},
        {"sent by FTP", "fatte", "trx", "T", Stato::Trasmesso},
        {"sent to the revenue agency", "fatte", "trxae", "T", Stato::Trasmesso},
        {"sent by certified mail", "fatte", "gxml", "T", Stato::Trasmesso},
        {"new invoice, not registered", "fatte", "regis", "", Stato::Aperto},
        {"sale registered", "fatte", "regis", "R", Stato::Confermato},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.scrittore);
        EXPECT_TRUE(campoDiStato(t(c.tabella), t(c.campo)));
        EXPECT_TRUE(valoreAmmesso(t(c.tabella), t(c.campo), t(c.valore)).ok());
        EXPECT_EQ(statoDiValore(t(c.tabella), t(c.campo), t(c.valore)), c.stato);
    }
}

// A stored row takes the most restrictive state of its fields; a field
// with no value at all reads as its declared state.
TEST_F(Stati, AStoredRowTakesTheStateOfAllItsFields)
{
    struct Caso {
        const char *nome;
        data::Values stato;
        Stato atteso;
    };
    const Caso casi[] = {
        {"free, not registered", {{t("fl1ts"), t("F")}, {t("regis"), t("")}}, Stato::Aperto},
        {"free, registered", {{t("fl1ts"), t("F")}, {t("regis"), t("R")}}, Stato::Confermato},
        {"free, registration mark with no value", {{t("fl1ts"), t("F")}, {t("regis"), QVariant()}},
         Stato::Confermato},
        {"registered and blocked", {{t("fl1ts"), t("T")}, {t("regis"), t("R")}}, Stato::Bloccato},
        {"blocked and sent", {{t("fl1ts"), t("T")}, {t("trxae"), t("T")}, {t("regis"), t("")}}, Stato::Trasmesso},
    };
    qint64 numero = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        testata("fatte", ++numero, c.stato);
        auto r = leggiTestata(db, fatture(), {1, 2026, numero});
        ASSERT_TRUE(r.ok() && r->has_value());
        EXPECT_EQ(statoDi(t("fatte"), **r), c.atteso);
    }
}

// The states of the purchase road, on tables declared here as the
// purchase folder declares its own: a supplier order becomes the delivery
// note in the same row, which can still be corrected, imported into an
// invoice and cancelled back into its order, but not deleted as an order;
// once invoiced it is none of these, and only the deletion of its invoice
// gives it back.  An inventory and a supplier invoice are confirmed once.
class StatiAcquisti : public Stati {
protected:
    void SetUp() override
    {
        Stati::SetUp();
        data::Schema schema;
        schema.add(tabellaTestata(t("ordprova"), Lato::Acquisto,
                                  {data::text(t("fl1ts"), 1), data::text(t("fl2ts"), 1), data::text(t("fl3ts"), 1)}));
        schema.add(tabellaRighe(t("ordprovam"), Lato::Acquisto, {}));
        schema.add(tabellaTestata(t("invprova"), Lato::Vendita, {data::text(t("regis"), 1)}));
        schema.add(tabellaRighe(t("invprovam"), Lato::Vendita, {}));
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        dichiaraStati({t("ordprova"),
                       {{t("fl1ts"), {{t(""), Stato::Aperto}, {t("E"), Stato::Ricevuto}}},
                        {t("fl2ts"), {{t("O"), Stato::Aperto}, {t("B"), Stato::Ricevuto}, {t("F"), Stato::Fatturato}}},
                        {t("fl3ts"), {{t(""), Stato::Aperto}, {t("F"), Stato::Fatturato}}}}});
        dichiaraStati({t("invprova"), {{t("regis"), {{t(""), Stato::Aperto}, {t("R"), Stato::Confermato}}}}});
    }

    static Disposizione acquisti() { return disposizione(t("ordprova"), t("ordprovam"), Lato::Acquisto); }
    static Disposizione inventari() { return disposizione(t("invprova"), t("invprovam")); }

    Stato stato(const char *tabella, qint64 numero)
    {
        auto r = db.first(t("SELECT * FROM %1 WHERE numero = ?").arg(t(tabella)), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? statoDi(t(tabella), **r) : Stato::Annullato;
    }
};

TEST_F(StatiAcquisti, EachStateOfAPurchaseDocumentAllowsWhatItShould)
{
    struct Caso {
        const char *nome;
        const char *fl1ts, *fl2ts, *fl3ts;
        Stato stato;
        bool modifica, elimina, converti, riporta, restituisci, ricevi;
    };
    const Caso casi[] = {
        {"order", "", "O", "", Stato::Aperto, true, true, true, false, false, true},
        {"received delivery note", "E", "B", "", Stato::Ricevuto, true, false, true, true, false, false},
        // Imported into an invoice, or an order invoiced directly.
        {"invoiced", "E", "F", "F", Stato::Fatturato, false, false, false, false, true, false},
    };
    qint64 numero = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        testata("ordprova", ++numero, {{t("fl1ts"), t(c.fl1ts)}, {t("fl2ts"), t(c.fl2ts)}, {t("fl3ts"), t(c.fl3ts)}});
        const Stato s = stato("ordprova", numero);
        EXPECT_EQ(s, c.stato);
        EXPECT_EQ(consentita(s, Azione::Modifica), c.modifica);
        EXPECT_EQ(consentita(s, Azione::Elimina), c.elimina);
        EXPECT_EQ(consentita(s, Azione::Converti), c.converti);
        EXPECT_EQ(consentita(s, Azione::RiportaInOrdine), c.riporta);
        EXPECT_EQ(consentita(s, Azione::Restituisci), c.restituisci);
        EXPECT_EQ(consentita(s, Azione::Ricevi), c.ricevi);
    }
    // Only an open order has goods to receive; a document made into a
    // later one allows nothing but its marks and its giving back.
    for (Stato s : {Stato::Convertito, Stato::Fatturato, Stato::Annullato, Stato::Bloccato, Stato::Trasmesso,
                    Stato::Ricevuto, Stato::Confermato})
        EXPECT_FALSE(consentita(s, Azione::Ricevi)) << nomeStato(s).toStdString();
    for (Azione a : {Azione::Modifica, Azione::Elimina, Azione::Converti, Azione::RiportaInOrdine, Azione::Ricevi})
        EXPECT_FALSE(consentita(Stato::Convertito, a)) << nomeAzione(a).toStdString();
}

// The supplier orders' own table, as their folder declares it: `fl2ts`
// "O" open, "B" received, "F" invoiced.  An order is received once: the
// received note is corrected, cancelled back into its order or imported
// into an invoice, never received again nor deleted as an order.
class StatiOrdiniFornitori : public Stati {
protected:
    void SetUp() override
    {
        Stati::SetUp();
        data::Schema schema = test::schemaDocumenti();
        purchases::orders::registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        testata("testao", 1, {{t("fl2ts"), t("O")}});
    }

    static Disposizione ordiniFornitori() { return purchases::orders::disposizioneOrdiniFornitori(); }
    Status cambia(const char *valore, Azione a)
    {
        return cambiaStato(db, ordiniFornitori(), {1, 2026, 1}, t("fl2ts"), t(valore), a);
    }
};

TEST_F(StatiOrdiniFornitori, EachLetterOfTheOrderMeansItsState)
{
    struct Caso {
        const char *valore;
        Stato stato;
    };
    const Caso casi[] = {{"O", Stato::Aperto}, {"B", Stato::Ricevuto}, {"F", Stato::Fatturato}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_TRUE(valoreAmmesso(t("testao"), t("fl2ts"), t(c.valore)).ok());
        EXPECT_EQ(statoDiValore(t("testao"), t("fl2ts"), t(c.valore)), c.stato);
    }
    EXPECT_FALSE(valoreAmmesso(t("testao"), t("fl2ts"), t("E")).ok());
    EXPECT_EQ(ordiniFornitori().stato, t("fl2ts"));
    const auto tipo = dichiarazioneDellaTestata(t("testao"));
    ASSERT_TRUE(tipo.has_value());
    EXPECT_EQ(tipo->tabellaStati, t("testao"));
}

TEST_F(StatiOrdiniFornitori, AnOrderIsReceivedOnceAndGoesBackOnlyAsAnOrder)
{
    ASSERT_TRUE(cambia("B", Azione::Ricevi).ok());
    EXPECT_EQ(campo("testao", 1, "fl2ts"), t("B"));
    // Received again, or deleted as an order: refused, nothing changes.
    const Status ancora = cambia("B", Azione::Ricevi);
    ASSERT_FALSE(ancora.ok());
    EXPECT_EQ(ancora.error(), t("ATTENZIONE !!! Il documento è ricevuto e non può essere caricato."));
    EliminazioneDocumento e;
    e.disposizione = ordiniFornitori();
    e.chiave = {1, 2026, 1};
    auto via = elimina(db, e);
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), t("ATTENZIONE !!! Il documento è ricevuto e non può essere eliminato."));
    EXPECT_EQ(conta("testao"), 1);

    // Cancelled back into its order, it can be received again.
    ASSERT_TRUE(cambia("O", Azione::RiportaInOrdine).ok());
    ASSERT_TRUE(cambia("B", Azione::Ricevi).ok());
    // Imported into an invoice: nothing more but its giving back.
    ASSERT_TRUE(cambia("F", Azione::Converti).ok());
    for (Azione a : {Azione::Ricevi, Azione::RiportaInOrdine, Azione::Modifica})
        EXPECT_FALSE(cambia("O", a).ok()) << nomeAzione(a).toStdString();
    EXPECT_EQ(campo("testao", 1, "fl2ts"), t("F"));
    ASSERT_TRUE(cambia("B", Azione::Restituisci).ok());
    EXPECT_EQ(campo("testao", 1, "fl2ts"), t("B"));
}

// The road of one row: received, refused as an order's delete, cancelled
// back into its order, then deleted as an order.
TEST_F(StatiAcquisti, AReceivedDeliveryNoteGoesBackIntoItsOrder)
{
    testata("ordprova", 1, {{t("fl1ts"), t("E")}, {t("fl2ts"), t("B")}, {t("fl3ts"), t("")}});
    EliminazioneDocumento e;
    e.disposizione = acquisti();
    e.chiave = {1, 2026, 1};
    auto via = elimina(db, e);
    ASSERT_FALSE(via.ok());
    EXPECT_EQ(via.error(), t("ATTENZIONE !!! Il documento è ricevuto e non può essere eliminato."));

    ASSERT_TRUE(cambiaStato(db, acquisti(), {1, 2026, 1}, t("fl2ts"), t("O"), Azione::RiportaInOrdine).ok());
    ASSERT_TRUE(cambiaStato(db, acquisti(), {1, 2026, 1}, t("fl1ts"), t(""), Azione::RiportaInOrdine).ok());
    EXPECT_EQ(stato("ordprova", 1), Stato::Aperto);
    // An open order has nothing to cancel back.
    EXPECT_FALSE(cambiaStato(db, acquisti(), {1, 2026, 1}, t("fl2ts"), t("O"), Azione::RiportaInOrdine).ok());
    EXPECT_TRUE(elimina(db, e).ok());
    EXPECT_EQ(conta("ordprova"), 0);
}

// An invoiced delivery note is not cancelled back into its order behind
// its invoice; the invoice's deletion gives it back to be invoiced again.
TEST_F(StatiAcquisti, AnInvoicedDeliveryNoteIsGivenBackOnlyByItsInvoice)
{
    testata("ordprova", 1, {{t("fl1ts"), t("E")}, {t("fl2ts"), t("F")}, {t("fl3ts"), t("F")}});
    auto riporta = cambiaStato(db, acquisti(), {1, 2026, 1}, t("fl2ts"), t("O"), Azione::RiportaInOrdine);
    ASSERT_FALSE(riporta.ok());
    EXPECT_EQ(riporta.error(), t("ATTENZIONE !!! Il documento è già fatturato e non può essere riportato nel suo ordine."));
    EXPECT_EQ(campo("ordprova", 1, "fl2ts"), t("F"));

    ASSERT_TRUE(cambiaStato(db, acquisti(), {1, 2026, 1}, t("fl3ts"), t(""), Azione::Restituisci).ok());
    ASSERT_TRUE(cambiaStato(db, acquisti(), {1, 2026, 1}, t("fl2ts"), t("B"), Azione::Restituisci).ok());
    EXPECT_EQ(stato("ordprova", 1), Stato::Ricevuto);
}

// An inventory is confirmed once; confirmed, it can still be changed and
// deleted (its posted lines are taken back by its own rule).
TEST_F(StatiAcquisti, AConfirmedInventoryIsNotConfirmedAgain)
{
    testata("invprova", 1, {{t("regis"), t("")}});
    ASSERT_TRUE(cambiaStato(db, inventari(), {1, 2026, 1}, t("regis"), t("R"), Azione::Conferma).ok());
    EXPECT_EQ(stato("invprova", 1), Stato::Confermato);
    auto ancora = cambiaStato(db, inventari(), {1, 2026, 1}, t("regis"), t("R"), Azione::Conferma);
    ASSERT_FALSE(ancora.ok());
    EXPECT_EQ(ancora.error(), t("ATTENZIONE !!! Il documento è confermato e non può essere confermato."));
    EXPECT_TRUE(consentita(Stato::Confermato, Azione::Modifica));
    EliminazioneDocumento e;
    e.disposizione = inventari();
    e.chiave = {1, 2026, 1};
    EXPECT_TRUE(elimina(db, e).ok());
}

// A selection moves together or not at all: one blocked note in it is
// named, and no note of the selection changes.
TEST_F(Stati, ASelectionWithOneForbiddenDocumentIsRefusedWhole)
{
    testata("bolte", 4, {{t("flagfa"), t("B")}});
    testata("bolte", 5, {{t("flagfa"), t("C")}});
    testata("bolte", 6, {{t("flagfa"), t("B")}});
    struct Caso {
        const char *nome;
        std::function<void(CambioStati &)> seleziona;
    };
    const Caso casi[] = {
        {"by key",
         [](CambioStati &c) { c.documenti = {{1, 2026, 4}, {1, 2026, 5}, {1, 2026, 6}}; }},
        {"by condition",
         [](CambioStati &c) { c.condizione = data::CondizioneSql{t("codutente = ? AND anno = ?"), {1, 2026}}; }},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        CambioStati c;
        c.disposizione = bolle();
        c.campo = t("flagfa");
        c.valore = t("F");
        c.azione = Azione::Converti;
        k.seleziona(c);
        auto r = cambiaStati(db, c);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(),
                  t("ATTENZIONE !!! Il documento 5/2026 è bloccato e non può essere convertito: non è stato scritto nulla"));
        EXPECT_EQ(campo("bolte", 4, "flagfa"), t("B"));
        EXPECT_EQ(campo("bolte", 5, "flagfa"), t("C"));
        EXPECT_EQ(campo("bolte", 6, "flagfa"), t("B"));
        EXPECT_FALSE(db.inTransaction());
    }
    // Without the blocked note the selection moves, and says how many.
    CambioStati c;
    c.disposizione = bolle();
    c.documenti = {{1, 2026, 4}, {1, 2026, 6}};
    c.campo = t("flagfa");
    c.valore = t("F");
    c.azione = Azione::Converti;
    auto r = cambiaStati(db, c);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(*r, 2);
    EXPECT_EQ(campo("bolte", 4, "flagfa"), t("F"));
    EXPECT_EQ(campo("bolte", 6, "flagfa"), t("F"));
}

// A status value no state of its field knows is refused by every writer,
// naming the field and the value, and nothing is written: a reason for
// transport that gives no status makes no note that nothing lists.
TEST_F(Stati, AnUnknownStatusValueIsRefusedAndNamed)
{
    testata("bolte", 5, {{t("flagfa"), t("B")}});
    const QString atteso = t("ATTENZIONE !!! \"\" non è uno stato del campo flagfa di bolte: non è stato scritto nulla");
    struct Caso {
        const char *nome;
        std::function<Status()> scrivi;
    };
    const Caso casi[] = {
        {"a new note's status",
         [&] {
             SalvataggioDocumento s = nuovaBolla({rigaArticolo("A", "E1", 1)});
             s.stato = {{t("flagfa"), t("")}};
             auto e = salva(db, s);
             return e.ok() ? Status{} : Status(e.failure());
         }},
        {"a new note's header",
         [&] {
             SalvataggioDocumento s = nuovaBolla();
             (*s.testata)[3].second = t("");
             auto e = salva(db, s);
             return e.ok() ? Status{} : Status(e.failure());
         }},
        {"a stored note's status",
         [&] {
             SalvataggioDocumento s = bolla(5);
             s.stato = {{t("flagfa"), t("")}};
             auto e = salva(db, s);
             return e.ok() ? Status{} : Status(e.failure());
         }},
        {"a status change", [&] { return cambiaStato(db, bolle(), {1, 2026, 5}, t("flagfa"), t(""), Azione::Modifica); }},
        {"a selection's change",
         [&] {
             CambioStati c;
             c.disposizione = bolle();
             c.documenti = {{1, 2026, 5}};
             c.campo = t("flagfa");
             c.valore = t("");
             auto r = cambiaStati(db, c);
             return r.ok() ? Status{} : Status(r.failure());
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Status s = c.scrivi();
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), atteso);
        EXPECT_EQ(conta("bolte"), 1);
        EXPECT_EQ(campo("bolte", 5, "flagfa"), t("B"));
        EXPECT_EQ(ultimoNumero(), 4);
    }
}

} // namespace
