// The status fields of the supplier orders (`fl1ts`, `fl3ts`, the import
// mark `selezione`) and the invoices' register mark (`sel`) are declared
// with their letters: a status change writes each letter its writers
// use, and the state it gives; any other letter is refused, naming the
// field, and the stored value stays.

#include "ordini_fornitori_prova.h"

#include "documents/salvataggio.h"
#include "purchases/orders/ordini_fornitori.h"
#include "sales/invoicing/fatture_vendita.h"

#include <gtest/gtest.h>

using namespace vesk;
using documents::Stato;

namespace {

QString sd(const char *t) { return QString::fromUtf8(t); }

class StatiDocumenti : public test::OrdiniFornitoriProva {};

TEST_F(StatiDocumenti, OgniCampoDiStatoPrendeSoloLeSueLettere)
{
    struct Lettera {
        const char *valore;
        Stato stato;        // the state of the header once written
    };
    struct Caso {
        documents::Disposizione disposizione;
        const char *campo;
        data::Values testata;   // the header as first stored
        QList<Lettera> ammesse;
        const char *rifiutata;
    };
    const documents::Disposizione ordini = purchases::orders::disposizioneOrdiniFornitori();
    const documents::Disposizione fatture = sales::invoicing::disposizioneFatture();
    const data::Values ordine{{sd("fl2ts"), sd("O")}};
    // Not yet registered: an invoice with no mark at all counts as
    // registered.
    const data::Values fattura{{sd("fl1ts"), sd("F")}, {sd("regis"), sd("")}};
    const Caso casi[] = {
        // Received (or invoiced straight from the order): no longer open.
        {ordini, "fl1ts", ordine, {{"E", Stato::Ricevuto}, {"", Stato::Aperto}}, "X"},
        {ordini, "fl3ts", ordine, {{"F", Stato::Fatturato}, {"", Stato::Aperto}}, "E"},
        {ordini, "selezione", ordine, {{"X", Stato::Aperto}, {"", Stato::Aperto}}, "S"},
        {fatture, "sel", fattura, {{"X", Stato::Aperto}, {"", Stato::Aperto}}, "S"},
    };
    qint64 numero = 0;
    for (const Caso &c : casi) {
        const QString campo = sd(c.campo);
        const documents::ChiaveDocumento k{1, 2026, ++numero};
        data::Values v{{sd("codutente"), k.societa}, {sd("anno"), k.anno}, {sd("numero"), k.numero}};
        ASSERT_TRUE(db.insert(c.disposizione.testata, v + c.testata).ok()) << c.campo;
        const auto stored = [&]() {
            auto t = documents::leggiTestata(db, c.disposizione, k);
            EXPECT_TRUE(t.ok() && t->has_value());
            return **t;
        };
        for (const Lettera &l : c.ammesse) {
            Status s = documents::cambiaStato(db, c.disposizione, k, campo, sd(l.valore), documents::Azione::Segna);
            ASSERT_TRUE(s.ok()) << c.campo << " " << l.valore << ": " << s.error().toStdString();
            const data::Row t = stored();
            EXPECT_EQ(data::rtrim(t.text(campo)), sd(l.valore)) << c.campo;
            EXPECT_EQ(documents::statoDi(c.disposizione.testata, t), l.stato) << c.campo << " " << l.valore;
        }
        ASSERT_TRUE(documents::cambiaStato(db, c.disposizione, k, campo, sd(c.ammesse.constFirst().valore),
                                           documents::Azione::Segna)
                        .ok());
        Status no = documents::cambiaStato(db, c.disposizione, k, campo, sd(c.rifiutata), documents::Azione::Segna);
        ASSERT_FALSE(no.ok()) << c.campo;
        EXPECT_TRUE(no.error().contains(campo)) << no.error().toStdString();
        EXPECT_EQ(data::rtrim(stored().text(campo)), sd(c.ammesse.constFirst().valore)) << c.campo;
    }
}

} // namespace
