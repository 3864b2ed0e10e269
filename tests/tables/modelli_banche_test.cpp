// Models (col01, col01a) and banks with the cash desk (ban01, ban01a).

#include "tables/contesto_tabelle.h"
#include "finestre_prova.h"
#include "tables/ban01.h"
#include "tables/ban01a.h"
#include "tables/col01.h"
#include "tables/col01a.h"
#include "tables/definizioni.h"

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::tables;

namespace {

const QString Col01 = QStringLiteral("col01");
const QString Col01a = QStringLiteral("col01a");
const QString Ban01 = QStringLiteral("ban01");
const QString Ban01a = QStringLiteral("ban01a");
const QString MancaColore = QStringLiteral("ATTENZIONE ! ! ! .Il campo Colore deve essere inserito !!!");
const QString MancaDescrizioneColore = QStringLiteral("ATTENZIONE ! ! ! .Il campo Descrizione Colore deve essere inserito !!!");
const QString DomandaColore = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Colore...");
const QString MancaBanca = QStringLiteral("Il campo Banca deve essere inserito !!!");
const QString DomandaBanca = QStringLiteral("Sei sicuro di voler cancellare questa Banca/Cassa ...");

using Modelli = FinestreTabelle;
using Banche = FinestreTabelle;

QString nomeColore(const std::optional<data::Row> &r)
{
    return r ? r->text(QStringLiteral("dsccolore")) : QString();
}

} // namespace

TEST_F(Modelli, NewModelsTakeTheNextCodeAndHandItToTheItemCard)
{
    for (const char16_t *nome : {u"ROSSO", u"BLU"}) {
        auto *n = apri<col01a>(Col01a);
        EXPECT_EQ(n->windowTitle(), QStringLiteral("Inserimento modelli"));
        scrivi(n->descaw, QString::fromUtf16(nome));
        clic(n->Command4);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(Col01a));
    }
    EXPECT_EQ(nomeColore(riga(QStringLiteral("colori"), QStringLiteral("codcol"), 1)), QStringLiteral("ROSSO"));
    EXPECT_EQ(nomeColore(riga(QStringLiteral("colori"), QStringLiteral("codcol"), 2)), QStringLiteral("BLU"));
    EXPECT_EQ(contesto<ContestoTabelle>().codice_colore, 2);

    auto *g = aperta<col01>(Col01);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gestione Modelli"));
    EXPECT_EQ(elenco(g->DBCombo1), (QStringList{QStringLiteral("BLU"), QStringLiteral("ROSSO")}));
    scegli(g->DBCombo1, QStringLiteral("ROSSO"));
    EXPECT_EQ(contesto<ContestoTabelle>().codice_colore, 1);
    EXPECT_EQ(contesto<ContestoTabelle>().colore_articolo.value(), QStringLiteral("ROSSO").leftJustified(15));
}

TEST_F(Modelli, RenameKeepsTheCodeAndAnEmptyNameIsRefused)
{
    inserisci(QStringLiteral("colori"), {{QStringLiteral("codcol"), 3}, {QStringLiteral("dsccolore"), QStringLiteral("VERDE")}});
    auto *g = apri<col01>(Col01);
    scegli(g->DBCombo1, QStringLiteral("VERDE"));
    scrivi(g->DBCombo1, QString());
    test::attendi(MancaColore);
    clic(g->Command4);
    EXPECT_TRUE(eGiallo(g->DBCombo1));
    EXPECT_EQ(nomeColore(riga(QStringLiteral("colori"), QStringLiteral("codcol"), 3)), QStringLiteral("VERDE"));

    scrivi(g->DBCombo1, QStringLiteral("VERDE BOSCO"));
    clic(g->Command4);
    EXPECT_EQ(nomeColore(riga(QStringLiteral("colori"), QStringLiteral("codcol"), 3)), QStringLiteral("VERDE BOSCO"));
    EXPECT_EQ(righe(QStringLiteral("colori")), 1);
    EXPECT_EQ(elenco(g->DBCombo1), QStringList{QStringLiteral("VERDE BOSCO")});
}

TEST_F(Modelli, InsertionRefusalAndExitBothOpenTheManagement)
{
    auto *n = apri<col01a>(Col01a);
    test::attendi(MancaDescrizioneColore);
    clic(n->Command4);
    EXPECT_TRUE(eAperta(Col01a));
    EXPECT_TRUE(eAperta(Col01));
    EXPECT_TRUE(eGiallo(n->descaw));
    registro().chiudi(Col01);
    eliminaChiuse();

    clic(n->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Col01a));
    EXPECT_TRUE(eAperta(Col01));
    EXPECT_EQ(righe(QStringLiteral("colori")), 0);
}

TEST_F(Modelli, ModelOfAnItemIsNotDeleted)
{
    inserisci(QStringLiteral("colori"), {{QStringLiteral("codcol"), 1}, {QStringLiteral("dsccolore"), QStringLiteral("NERO")}});
    inserisci(QStringLiteral("colori"), {{QStringLiteral("codcol"), 2}, {QStringLiteral("dsccolore"), QStringLiteral("BIANCO")}});
    inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A1")}, {QStringLiteral("colore"), 1}});

    auto *g = apri<col01>(Col01);
    scegli(g->DBCombo1, QStringLiteral("NERO"));
    test::attendi(DomandaColore, Risposta::Si);
    test::attendi(RifiutoColore);
    clic(g->Command3);
    EXPECT_EQ(righe(QStringLiteral("colori")), 2);

    scegli(g->DBCombo1, QStringLiteral("BIANCO"));
    test::attendi(DomandaColore, Risposta::Si);
    clic(g->Command3);
    EXPECT_EQ(elenco(g->DBCombo1), QStringList{QStringLiteral("NERO")});
}

TEST_F(Banche, CashDeskComesWithTheDatabaseAndIsNeverDeleted)
{
    auto cassa = riga(QStringLiteral("banche"), QStringLiteral("codbanca"), CodiceCassa);
    ASSERT_TRUE(cassa);
    EXPECT_EQ(cassa->text(QStringLiteral("dscbanca")), QStringLiteral("CASSA"));

    auto *g = apri<ban01>(Ban01);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Gestione Banche"));
    EXPECT_EQ(g->Command1->text(), QStringLiteral("Nuovo"));
    scegli(g->DBCombo1, QStringLiteral("CASSA"));
    scrivi(g->DBCombo1, QStringLiteral("CASSA CENTRALE"));
    clic(g->Command4);
    scegli(g->DBCombo1, QStringLiteral("CASSA CENTRALE"));
    EXPECT_EQ(g->Codicew->text(), QStringLiteral("1"));
    // Refused before any question.
    test::attendi(CassaFissa);
    clic(g->Command3);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(riga(QStringLiteral("banche"), QStringLiteral("codbanca"), 1).has_value());
    EXPECT_TRUE(eAperta(Ban01));
}

TEST_F(Banche, NewCodesFollowTheHighestCode)
{
    for (int i = 2; i <= 7; ++i)
        inserisci(QStringLiteral("banche"), {{QStringLiteral("codbanca"), i}, {QStringLiteral("dscbanca"), QStringLiteral("BANCA %1").arg(i)}});
    const std::pair<int, int> casi[] = {{7, 7}, {5, 8}, {8, 8}};
    for (const auto &[eliminata, prossima] : casi) {
        auto *g = apri<ban01>(Ban01);
        scegli(g->DBCombo1, QStringLiteral("BANCA %1").arg(eliminata));
        test::attendi(DomandaBanca, Risposta::Si);
        clic(g->Command3);
        eliminaChiuse();
        EXPECT_FALSE(eAperta(Ban01));   // a deletion closes the window

        auto *n = apri<ban01a>(Ban01a);
        EXPECT_EQ(n->Codicew->text(), QString::number(prossima));
        scrivi(n->desclw, QStringLiteral("BANCA %1").arg(prossima));
        clic(n->Command4);
        eliminaChiuse();
        EXPECT_TRUE(riga(QStringLiteral("banche"), QStringLiteral("codbanca"), prossima).has_value());
        EXPECT_TRUE(eAperta(Ban01));
        registro().chiudiTutte();
    }
}

TEST_F(Banche, InsertionRefusalsStayInTheInsertionWindow)
{
    auto *n = apri<ban01a>(Ban01a);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Inserimento  Banche"));
    EXPECT_EQ(n->saldow->text(), QStringLiteral("0"));
    test::attendi(MancaBanca);
    clic(n->Command4);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_TRUE(eGiallo(n->desclw));
    EXPECT_FALSE(eAperta(Ban01));

    scrivi(n->desclw, QStringLiteral("BANCA NUOVA"));
    clic(n->capw);
    scrivi(n->datasaw, QStringLiteral("31/02/2024"));
    test::attendi(DataErrata);
    clic(n->Command4);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    // The date check leaves its own box alone yellow, with the focus: a
    // box clicked before it does not stay yellow as if it were at fault.
    EXPECT_EQ(gialle(n->caselleBanca()), QStringList{QStringLiteral("datasaw")});
    EXPECT_EQ(n->focusWidget(), n->datasaw);
    EXPECT_FALSE(eAperta(Ban01));
    EXPECT_EQ(righe(QStringLiteral("banche")), 1);

    clic(n->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Ban01a));
    EXPECT_FALSE(eAperta(Ban01));
}

TEST_F(Banche, EveryFieldGoesInAndComesBack)
{
    auto *n = apri<ban01a>(Ban01a);
    const QList<std::pair<QString, QString>> battuti = {
        {QStringLiteral("desclw"), QStringLiteral("BANCA ROSSI")}, {QStringLiteral("codfiw"), QStringLiteral("RSSMRA80A01H501U")},
        {QStringLiteral("pivaw"), QStringLiteral("01234567890")},  {QStringLiteral("indirw"), QStringLiteral("VIA ROMA 1")},
        {QStringLiteral("capw"), QStringLiteral("00100")},         {QStringLiteral("cittaw"), QStringLiteral("ROMA")},
        {QStringLiteral("provw"), QStringLiteral("RM")},           {QStringLiteral("naziow"), QStringLiteral("info@rossi.it")},
        {QStringLiteral("tel1w"), QStringLiteral("06 111")},       {QStringLiteral("tel2w"), QStringLiteral("06 222")},
        {QStringLiteral("faxw"), QStringLiteral("06 333")},        {QStringLiteral("abiww"), QStringLiteral("03069")},
        {QStringLiteral("cabww"), QStringLiteral("05034")},        {QStringLiteral("ccw"), QStringLiteral("000012345678")},
        {QStringLiteral("notew"), QStringLiteral("filiale centro")}, {QStringLiteral("saldow"), QStringLiteral("1.234,5")},
        {QStringLiteral("datasaw"), QStringLiteral("150324")},
    };
    for (const auto &[nome, testo] : battuti) {
        auto *box = n->findChild<QLineEdit *>(nome);
        ASSERT_TRUE(box) << nome.toStdString();
        scrivi(box, testo);
    }
    clic(n->Command4);
    eliminaChiuse();

    auto r = riga(QStringLiteral("banche"), QStringLiteral("codbanca"), 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(QStringLiteral("cc")), QStringLiteral("000012345678"));
    EXPECT_EQ(r->text(QStringLiteral("nazione")), QStringLiteral("info@rossi.it"));
    EXPECT_EQ(r->real(QStringLiteral("saldo")), 1234.5);
    EXPECT_EQ(r->text(QStringLiteral("datasa")), QStringLiteral("2024-03-15"));

    auto *g = aperta<ban01>(Ban01);
    ASSERT_TRUE(g);
    scegli(g->DBCombo1, QStringLiteral("BANCA ROSSI"));
    EXPECT_EQ(g->Codicew->text(), QStringLiteral("2"));
    for (const auto &[nome, testo] : battuti) {
        if (nome == QStringLiteral("desclw") || nome == QStringLiteral("saldow") || nome == QStringLiteral("datasaw"))
            continue;
        auto *mostrata = g->findChild<QLineEdit *>(nome);
        ASSERT_TRUE(mostrata) << nome.toStdString();
        EXPECT_EQ(mostrata->text(), testo) << nome.toStdString();
    }
    EXPECT_EQ(g->saldow->text(), QStringLiteral("1234,5"));
    EXPECT_EQ(g->datasaw->text(), QStringLiteral("15/03/2024"));
}

TEST_F(Banche, ManagementSaveKeepsTheDateWhenItsBoxIsEmpty)
{
    inserisci(QStringLiteral("banche"), {{QStringLiteral("codbanca"), 2}, {QStringLiteral("dscbanca"), QStringLiteral("BANCA DATATA")},
                                         {QStringLiteral("saldo"), 0}, {QStringLiteral("datasa"), QStringLiteral("2023-12-31")}});
    inserisci(QStringLiteral("banche"), {{QStringLiteral("codbanca"), 3}, {QStringLiteral("dscbanca"), QStringLiteral("BANCA NUDA")}});
    auto *g = apri<ban01>(Ban01);
    scegli(g->DBCombo1, QStringLiteral("BANCA NUDA"));
    EXPECT_EQ(g->saldow->text(), QStringLiteral("0"));
    EXPECT_EQ(g->datasaw->text(), QString());

    scegli(g->DBCombo1, QStringLiteral("BANCA DATATA"));
    EXPECT_EQ(g->saldow->text(), QStringLiteral("0"));
    EXPECT_EQ(g->datasaw->text(), QStringLiteral("31/12/2023"));
    scrivi(g->datasaw, QStringLiteral("31/02/2024"));
    clic(g->ccw);
    test::attendi(DataErrata);
    clic(g->Command4);
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_EQ(gialle(g->caselleBanca()), QStringList{QStringLiteral("ccw")});
    EXPECT_EQ(riga(QStringLiteral("banche"), QStringLiteral("codbanca"), 2)->text(QStringLiteral("datasa")), QStringLiteral("2023-12-31"));

    scrivi(g->datasaw, QString());
    scrivi(g->ccw, QStringLiteral("999"));
    clic(g->Command4);
    auto r = riga(QStringLiteral("banche"), QStringLiteral("codbanca"), 2);
    EXPECT_EQ(r->text(QStringLiteral("datasa")), QStringLiteral("2023-12-31"));
    EXPECT_EQ(r->text(QStringLiteral("cc")), QStringLiteral("999"));
    EXPECT_EQ(g->Codicew->text(), QString());
}

TEST_F(Banche, DeleteAnsweredNoOrRefusedLeavesTheBank)
{
    inserisci(QStringLiteral("banche"), {{QStringLiteral("codbanca"), 2}, {QStringLiteral("dscbanca"), QStringLiteral("BANCA USATA")},
                                         {QStringLiteral("cab"), QStringLiteral("12345")}});
    inserisci(QStringLiteral("pagamenti"), {{QStringLiteral("codpagamento"), 1}, {QStringLiteral("dscpagamento"), QStringLiteral("RIBA")},
                                            {QStringLiteral("codbanca"), 2}});
    auto *g = apri<ban01>(Ban01);
    scegli(g->DBCombo1, QStringLiteral("BANCA USATA"));
    test::attendi(DomandaBanca, Risposta::No);
    clic(g->Command3);
    EXPECT_EQ(g->cabww->text(), QStringLiteral("12345"));
    EXPECT_EQ(g->DBCombo1->currentText(), QStringLiteral("BANCA USATA"));

    test::attendi(DomandaBanca, Risposta::Si);
    test::attendi(RifiutoBanca);
    clic(g->Command3);
    EXPECT_TRUE(eAperta(Ban01));
    EXPECT_EQ(g->cabww->text(), QString());
    EXPECT_EQ(g->saldow->text(), QStringLiteral("0"));
    EXPECT_EQ(g->DBCombo1->currentText(), QString());
    EXPECT_EQ(righe(QStringLiteral("banche")), 2);
}
