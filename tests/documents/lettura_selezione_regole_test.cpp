// The bounds typed in a selection dialog read back: dates refused unless
// they are dates, numbers that are no numbers taken as no bound, a
// customer code refused unless it is one, and the code a box gives to
// Enter and F3.

#include "documents/selezione.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::documents;

namespace {

QString sl(const char *t) { return QString::fromUtf8(t); }

TEST(LetturaSelezione, EachBoxReadOrRefused)
{
    struct Caso {
        const char *nome;
        SelezioneDigitata digitata;
        CasellaSelezione rifiutata;
        std::function<void(SelezioneDocumenti &)> attesa;
    };
    const auto d = [](const char *dal, const char *al, const char *n1, const char *n2, const char *cod,
                      const char *nome = "") {
        return SelezioneDigitata{sl(dal), sl(al), sl(n1), sl(n2), sl(cod), sl(nome)};
    };
    const auto nulla = [](SelezioneDocumenti &) {};
    const Caso casi[] = {
        {"tutto vuoto", d("", "", "", "", ""), CasellaSelezione::Nessuna, nulla},
        {"date", d(" 01/02/2024 ", "29/2/24", "", "", "0"), CasellaSelezione::Nessuna,
         [](SelezioneDocumenti &s) {
             s.dal = QDate(2024, 2, 1);
             s.al = QDate(2024, 2, 29);
         }},
        {"31 febbraio", d("31/02/2024", "", "", "", ""), CasellaSelezione::Dal, nulla},
        {"al non data", d("", "domani", "", "", ""), CasellaSelezione::Al, nulla},
        {"numeri", d("", "", "3", " 12 ", ""), CasellaSelezione::Nessuna,
         [](SelezioneDocumenti &s) {
             s.numeroDal = 3;
             s.numeroAl = 12;
         }},
        // A number with decimals goes to the even neighbour of a half.
        {"numeri con decimali", d("", "", "2,5", "3,5", ""), CasellaSelezione::Nessuna,
         [](SelezioneDocumenti &s) {
             s.numeroDal = 2;
             s.numeroAl = 4;
         }},
        {"numeri non numeri", d("", "", "abc", "12abc", ""), CasellaSelezione::Nessuna, nulla},
        {"numero troppo grande", d("", "", "99999999999", "", ""), CasellaSelezione::Nessuna, nulla},
        {"codice e nome", d("", "", "", "", " 7 ", "ROSSI  "), CasellaSelezione::Nessuna,
         [](SelezioneDocumenti &s) {
             s.cliente = 7;
             s.nomeCliente = sl("ROSSI  ");
         }},
        {"nome con spazio davanti", d("", "", "", "", "0", " ROSSI"), CasellaSelezione::Nessuna,
         [](SelezioneDocumenti &s) { s.nomeCliente = sl(" ROSSI"); }},
        {"codice con lettere", d("", "", "", "", "12abc"), CasellaSelezione::Cliente, nulla},
        {"codice con condizione", d("", "", "", "", "7 OR 1=1"), CasellaSelezione::Cliente, nulla},
        {"codice negativo", d("", "", "", "", "-3"), CasellaSelezione::Cliente, nulla},
        {"codice con decimali", d("", "", "", "", "7,5"), CasellaSelezione::Cliente, nulla},
        {"codice troppo grande", d("", "", "", "", "99999999999"), CasellaSelezione::Cliente, nulla},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const LetturaSelezione l = leggiSelezione(c.digitata);
        EXPECT_EQ(l.casella, c.rifiutata);
        if (c.rifiutata == CasellaSelezione::Nessuna) {
            EXPECT_TRUE(l.ok()) << l.errore.toStdString();
            SelezioneDocumenti attesa;
            c.attesa(attesa);
            EXPECT_EQ(l.selezione, attesa);
        } else {
            EXPECT_EQ(l.errore, c.rifiutata == CasellaSelezione::Cliente ? MsgCodiceClienteErrato : MsgDataSelezioneErrata);
        }
    }
}

TEST(LetturaSelezione, TheCodeABoxGivesToEnterAndF3)
{
    struct Caso {
        const char *testo;
        qint64 codice;
    };
    const Caso casi[] = {{"7", 7},     {"  12abc", 12}, {"abc", 0},          {"", 0},
                         {"2.5", 2},   {"3.5", 4},      {"-4", 0},           {"99999999999", 0},
                         {"3 OR 1=1", 3}};
    for (const Caso &c : casi)
        EXPECT_EQ(codiceClienteDigitato(sl(c.testo)), c.codice) << c.testo;
}

} // namespace
