// The transport data of a document of either party: each box checked,
// with its refusal naming the box; the copies typed; the rows the four
// choices offer from the core's transport tables, code 1 the default.

#include "documenti_prova.h"
#include "documents/trasporto.h"

#include <functional>

using namespace vesk;
using namespace vesk::documents;

namespace {

using TabelleTrasporto = test::DocumentiProva;

// The transport boxes: each refusal names its box; numbers empty are 0.
TEST(Trasporto, TheBoxesAreChecked)
{
    const auto t = [](const char *s) { return QString::fromUtf8(s); };
    const VoceTrasporto vendita{1, t("VENDITA PER CONTO DI TERZI CON CONSEGNA"), t("B")};
    struct Caso {
        const char *nome;
        std::function<void(TrasportoDigitato &)> cambia;
        CasellaTrasporto casella;
        QString errore;
    };
    const Caso casi[] = {
        {"data vuota", [&](TrasportoDigitato &d) { d.data.clear(); }, CasellaTrasporto::Data, t("La data inserita non è corretta !!!")},
        {"data errata", [&](TrasportoDigitato &d) { d.data = t("31/02/2026"); }, CasellaTrasporto::Data, t("La data inserita non è corretta !!!")},
        {"uscita errata", [&](TrasportoDigitato &d) { d.uscita = t("domani"); }, CasellaTrasporto::Uscita, t("La data inserita non è corretta !!!")},
        {"ora errata", [&](TrasportoDigitato &d) { d.ora = t("25:00"); }, CasellaTrasporto::Ora, MsgOraNonCorretta},
        {"colli", [&](TrasportoDigitato &d) { d.colli = t("tre"); }, CasellaTrasporto::Colli, t("ATTENZIONE !!! Il campo Nr.Colli deve contenere un numero")},
        {"peso", [&](TrasportoDigitato &d) { d.peso = t("12kg"); }, CasellaTrasporto::Peso, t("ATTENZIONE !!! Il campo Peso(Kg) deve contenere un numero")},
        {"peso negativo", [&](TrasportoDigitato &d) { d.peso = t("-3"); }, CasellaTrasporto::Peso, t("ATTENZIONE !!! Il campo Peso(Kg) non può essere negativo")},
        {"colli negativi", [&](TrasportoDigitato &d) { d.colli = t("-1"); }, CasellaTrasporto::Colli, t("ATTENZIONE !!! Il campo Nr.Colli non può essere negativo")},
        {"spese", [&](TrasportoDigitato &d) { d.spese = t("x"); }, CasellaTrasporto::Spese, t("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero")},
        {"causale", [&](TrasportoDigitato &d) { d.causale.reset(); }, CasellaTrasporto::Causale, MsgCausaleMancante},
        {"buono", [&](TrasportoDigitato &) {}, CasellaTrasporto::Nessuna, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TrasportoDigitato d{t("10/03/2026"), t("11/03/2026"), t("8:30"), t("4"), t("12,5"), t(""), t("NOTE"),
                            t("A VISTA"), t("FRANCO"), t("MITTENTE"), vendita};
        c.cambia(d);
        const LetturaTrasporto l = leggiTrasporto(d);
        EXPECT_EQ(l.errore, c.errore);
        EXPECT_EQ(l.casella, c.casella);
        if (l.ok()) {
            EXPECT_EQ(l.dati.peso, 12.5);
            EXPECT_TRUE(l.dati.spese.isZero());
            // A reason is stored cut to 25 characters, with its status.
            EXPECT_EQ(l.dati.causa, t("VENDITA PER CONTO DI TERZ"));
            EXPECT_EQ(l.dati.gestione, t("B"));
            EXPECT_FALSE(dateNonCongruenti(l.dati));
            l.dati.uscita.isValid();
        }
    }
    TrasportoDigitato prima{t("10/03/2026"), t("09/03/2026"), t(""), t(""), t(""), t(""), t(""), t(""), t(""), t(""), vendita};
    EXPECT_TRUE(dateNonCongruenti(leggiTrasporto(prima).dati));
    prima.uscita.clear();
    EXPECT_FALSE(dateNonCongruenti(leggiTrasporto(prima).dati));

    // Copies: the number the text starts with, halves to even, below 1 one.
    const std::pair<const char *, int> copie[] = {{"2", 2}, {"0", 1}, {"", 1}, {"2.5", 2}, {"3.5", 4}, {"-4", 1}, {"2,9", 2}};
    for (const auto &[testo, n] : copie)
        EXPECT_EQ(copieDigitate(t(testo)), n) << testo;
}

// The expenses are an amount: read exactly as typed, a fifth decimal
// kept, and stored as that amount; they may be negative (a refund).
TEST(Trasporto, TheExpensesAreReadExactly)
{
    const auto t = [](const char *s) { return QString::fromUtf8(s); };
    const std::pair<const char *, const char *> casi[] = {
        {"", "0"}, {"12,5", "12.5"}, {"1.234,56785", "1234.56785"}, {"0,1", "0.1"}, {"-7,35", "-7.35"},
        {"99999999999,9999", "99999999999.9999"},
    };
    for (const auto &[digitato, atteso] : casi) {
        TrasportoDigitato d;
        d.data = t("10/03/2026");
        d.spese = t(digitato);
        const LetturaTrasporto l = leggiTrasporto(d, false);
        ASSERT_TRUE(l.ok()) << digitato << ": " << l.errore.toStdString();
        EXPECT_EQ(l.dati.spese, *Decimal::parse(t(atteso))) << digitato;
        const data::Values v = valoriTrasporto(l.dati, {t("spese")});
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(data::decimalValue(v.first().second), *Decimal::parse(t(atteso))) << digitato;
    }
    TrasportoDigitato troppo;
    troppo.data = t("10/03/2026");
    troppo.spese = t("100000000000");
    EXPECT_EQ(leggiTrasporto(troppo, false).casella, CasellaTrasporto::Spese);
}

// The choices: reasons in the order written, the others by description;
// code 1 is the default.
TEST_F(TabelleTrasporto, TheTransportChoices)
{
    ASSERT_TRUE(db.insert(t("porto"), {{t("codpor"), 2}, {t("dscporto"), t("ASSEGNATO")}}).ok());
    auto porto = *vociTrasporto(db, TabellaTrasporto::Porto);
    ASSERT_EQ(porto.size(), 2);
    EXPECT_EQ(porto[0].descrizione, t("ASSEGNATO"));
    EXPECT_EQ(vocePredefinita(porto)->descrizione, t("FRANCO"));
    auto causali = *vociTrasporto(db, TabellaTrasporto::Causali);
    ASSERT_EQ(causali.size(), 3);
    EXPECT_EQ(causali[0].descrizione, t("VENDITA"));
    EXPECT_EQ(causali[2].codice, 4);
    EXPECT_EQ(causali[0].gestione, t("B"));
    ASSERT_TRUE(db.exec(t("DELETE FROM acura")).ok());
    EXPECT_FALSE(vocePredefinita(*vociTrasporto(db, TabellaTrasporto::ACura)).has_value());
}

} // namespace
