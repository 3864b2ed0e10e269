// The returns list fat06 driven as a user drives it: the headers of
// `reste` of every type that the selection handed over chooses (dates,
// numbers, supplier), its caption, the totals with empty amounts adding
// nothing, the printed list with its own title, heading and site cells,
// the editor and the document print opened on the chosen document with the
// refusal when none is, a save read again, and "Uscita" back to fat05.

#include "tables/finestre_prova.h"

#include "core/kit.h"
#include "core/stampanti.h"
#include "documents/elenco_documenti.h"
#include "purchases/returns/fat05.h"
#include "purchases/returns/fat06.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_fat06 {

QString so(const char *t) { return QString::fromUtf8(t); }

using EditorProva = FinestraRicevente<sales::invoicing::AperturaDocumento>;
using StampaProva = FinestraRicevente<sales::invoicing::AperturaStampaFatture>;

documents::SelezioneDocumenti selezione(const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
{
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = 2026;
    if (cambia)
        cambia(s);
    return s;
}

class ElencoResi : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        contesto().descrizione_societa = so("DITTA DELL'ELENCO DEI RESI CON NOME LUNGO");
        registro().registra(so("fat07"), [] { return new EditorProva; });
        registro().registra(so("prt13"), [] { return new StampaProva; });
        EditorProva::ricevuta.reset();
        StampaProva::ricevuta.reset();
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{so("LASER")}, so("LASER"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));
        data::Transaction tx(db);
        reso(1, 2026, 1, "2026-01-10", 44, "DDTRESFOR", "SEDE CENTRALE", 100, 22, 122);
        reso(1, 2026, 2, "2026-02-10", 45, "DDTRESFOR", "", 1000.5, 220.11, 1220.61);
        // Another type kept in the table, never totalled.
        reso(1, 2026, 3, "2026-03-10", 44, "RESOCLI", "", QVariant(), QVariant(), QVariant());
        // Never listed: another year, another company.
        reso(1, 2025, 4, "2025-03-10", 44, "DDTRESFOR", "", 7, 1, 8);
        reso(2, 2026, 5, "2026-03-10", 44, "DDTRESFOR", "", 7, 1, 8);
        ASSERT_TRUE(tx.commit().ok());
    }

    void reso(int societa, int anno, int numero, const char *data, qint64 fornitore, const char *tipo,
              const char *sede, const QVariant &imponibile, const QVariant &iva, const QVariant &totale)
    {
        inserisci(so("reste"), {{so("codutente"), societa},
                                {so("anno"), anno},
                                {so("numero"), numero},
                                {so("dataor"), so(data)},
                                {so("cliente"), fornitore},
                                {so("dsccliente"), so(fornitore == 44 ? "L'ALBERO FORNITURE SPA" : "ZETA SRL")},
                                {so("dscsede"), so(sede)},
                                {so("tipodoc"), so(tipo)},
                                {so("archi"), so("F")},
                                {so("codlis"), so("001")},
                                {so("totimp"), imponibile},
                                {so("totiva"), iva},
                                {so("totale"), totale}});
    }

    static fat06 *elenca(const documents::SelezioneDocumenti &s)
    {
        auto *w = registro().mostra<fat06>(nullptr, s);
        EXPECT_TRUE(w);
        return w;
    }

    static QList<int> numeri(const FinestraElenco *w)
    {
        QList<int> out;
        for (const data::Row &r : w->righeMostrate())
            out << int(r.integer(so("numero")));
        return out;
    }

    static void scegliRiga(fat06 *w, int riga) { w->flex1->setCurrentIndex(w->flex1->model()->index(riga, 0)); }

    // The texts of page 1 printed at x `x`, top down, under the headings.
    static QStringList aX(const Registrazione &r, double x)
    {
        double testa = 0;
        for (const TestoStampato &t : r.testiPagina(1))
            if (t.testo == so("Numero") && t.x == 4)
                testa = t.y;
        QStringList out;
        for (const TestoStampato &t : r.testiPagina(1))
            if (t.x == x && t.y > testa)
                out << t.testo;
        return out;
    }

    StampantiRegistrate *stampanti_ = nullptr;
};

TEST_F(ElencoResi, OpensWithItsCaptionColumnsAndTheTotalsHidden)
{
    fat06 *w = elenca(selezione());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), so("Gestione Resi a Fornitori   1  DITTA DELL'ELENCO DEI RESI CON  2026"));
    QStringList titoli;
    for (int c = 0; c < w->flex1->model()->columnCount(); ++c)
        titoli << w->flex1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titoli, (QStringList{so("Data"), so("Numero"), so("Fornitore"), so("Sede"), so("Imponibile"), so("Iva"),
                                   so("Totale"), so("Tipo Doc."), so("Anno"), so("Listino")}));
    const int larghezze[] = {1000, 800, 2000, 2500};
    for (int c = 0; c < 4; ++c)
        EXPECT_GE(w->flex1->columnWidth(c), kit::twip(larghezze[c])) << c;
    EXPECT_EQ(w->flex1->model()->index(0, 3).data().toString(), so("SEDE CENTRALE"));
    for (QWidget *t : {static_cast<QWidget *>(w->timpw), static_cast<QWidget *>(w->Label1)})
        EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// Every type of the table is listed; dates, numbers and the supplier narrow
// the list, a year of 0 empties it.
TEST_F(ElencoResi, ListsEveryTypeOfTheSelection)
{
    using S = documents::SelezioneDocumenti;
    struct Caso {
        const char *nome;
        std::function<void(S &)> cambia;
        QList<int> numeri;
    };
    const Caso casi[] = {
        {"nessun limite", {}, {1, 2, 3}},
        {"un tipo scelto", [](S &s) { s.tipo = so("DDTRESFOR"); }, {1, 2, 3}},
        {"dalla data", [](S &s) { s.dal = QDate(2026, 2, 1); }, {2, 3}},
        {"alla data", [](S &s) { s.al = QDate(2026, 2, 10); }, {1, 2}},
        {"dal numero", [](S &s) { s.numeroDal = 2; }, {2, 3}},
        {"al numero", [](S &s) { s.numeroAl = 1; }, {1}},
        {"fornitore", [](S &s) { s.cliente = 44; }, {1, 3}},
        {"altro anno", [](S &s) { s.anno = 2025; }, {4}},
        {"anno zero", [](S &s) { s.anno = 0; }, {}},
        {"altra società", [](S &s) { s.societa = 2; }, {5}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        fat06 *w = elenca(selezione(c.cambia));
        ASSERT_TRUE(w);
        EXPECT_EQ(numeri(w), c.numeri);
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(ElencoResi, TotalsAddEveryListedDocumentEmptyAmountsAddingNothing)
{
    fat06 *w = elenca(selezione());
    ASSERT_TRUE(w);
    for (int volta = 0; volta < 2; ++volta) {
        clic(w->Command5);
        EXPECT_EQ(w->timpw->text(), so("1.100,50"));
        EXPECT_EQ(w->tivaw->text(), so("242,11"));
        EXPECT_EQ(w->totaw->text(), so("1.342,61"));
        EXPECT_TRUE(w->totaw->isVisible());
    }
    // A document saved meanwhile: the list and the totals shown follow.
    {
        data::Transaction tx(db);
        reso(1, 2026, 6, "2026-04-01", 45, "DDTRESFOR", "", 10, 2.2, 12.2);
        ASSERT_TRUE(tx.commit().ok());
    }
    avvisiConsegnati();
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3, 6}));
    EXPECT_EQ(w->totaw->text(), so("1.354,81"));
}

// The list's own title and third heading, the party cut to 30 and the site
// to 25 characters in the third and fourth cells.
TEST_F(ElencoResi, PrintsTheListWithItsTitleHeadingAndSites)
{
    fat06 *w = elenca(selezione());
    ASSERT_TRUE(w);
    clic(w->Command5);
    clic(w->Command2);
    ASSERT_EQ(stampanti_->lavori().size(), 1);
    const auto r = stampanti_->lavori().constFirst();
    EXPECT_TRUE(r->finita);
    ASSERT_TRUE(r->cerca(so(" ELENCO FATTURE ")));
    EXPECT_EQ(r->cerca(so(" ELENCO FATTURE "))->x, 125);
    EXPECT_TRUE(r->cerca(so(" Cliente  ")));
    EXPECT_EQ(aX(*r, 4), (QStringList{so(" 1 "), so(" 2 "), so(" 3 "), so(" Totali ")}));
    EXPECT_EQ(aX(*r, 82), (QStringList{so("L'ALBERO FORNITURE SPA"), so("ZETA SRL"), so("L'ALBERO FORNITURE SPA")}));
    // Empty cells print nothing.
    EXPECT_EQ(aX(*r, 192), QStringList{so("SEDE CENTRALE")});
    EXPECT_EQ(aX(*r, 292), (QStringList{so(" 100 "), so(" 1000,5 ")}));
    EXPECT_EQ(aX(*r, 412), (QStringList{so("DDTRESFOR"), so("DDTRESFOR"), so("RESOCLI")}));
    EXPECT_EQ(aX(*r, 190), QStringList{so("1.100,50")});
}

// "Gestione ", a double click and Enter open the editor on the row's
// document with its type; "Stampa" the print on its number alone.
TEST_F(ElencoResi, OpensTheEditorAndThePrintOnTheChosenDocument)
{
    fat06 *w = elenca(selezione());
    ASSERT_TRUE(w);
    // Without touching the grid: the first document.
    clic(w->Command4);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave, (documents::ChiaveDocumento{1, 2026, 1}));
    EXPECT_EQ(EditorProva::ricevuta->tipo.trimmed(), so("DDTRESFOR"));
    EXPECT_EQ(registro().apertaDa(so("fat07")), w);

    registro().chiudi(so("fat07"));
    eliminaChiuse();
    EditorProva::ricevuta.reset();
    scegliRiga(w, 2);
    w->flex1->setFocus();
    QTest::keyClick(w->flex1, Qt::Key_Return);
    ASSERT_TRUE(EditorProva::ricevuta);
    EXPECT_EQ(EditorProva::ricevuta->chiave.numero, 3);
    EXPECT_EQ(EditorProva::ricevuta->tipo.trimmed(), so("RESOCLI"));

    scegliRiga(w, 1);
    clic(w->Command1);
    ASSERT_TRUE(StampaProva::ricevuta);
    EXPECT_EQ(StampaProva::ricevuta->dal, 2);
    EXPECT_EQ(StampaProva::ricevuta->al, 2);
    EXPECT_EQ(StampaProva::ricevuta->anno, 2026);
    EXPECT_TRUE(eAperta(fat06::nome));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

// With no document listed, every action that needs one says so, with no
// icon, and opens nothing.
TEST_F(ElencoResi, AnEmptyListOpensNothing)
{
    fat06 *w = elenca(selezione([](documents::SelezioneDocumenti &s) { s.anno = 0; }));
    ASSERT_TRUE(w);
    for (QPushButton *b : {w->Command4, w->Command1}) {
        test::attendi(documents::MsgScegliDocumento);
        clic(b);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Nessuna);
    }
    EXPECT_FALSE(EditorProva::ricevuta);
    EXPECT_FALSE(StampaProva::ricevuta);
}

// fat05's "Gestione" opens the list on its selection; "Uscita" brings the
// dialog back.
TEST_F(ElencoResi, TheSelectionDialogOpensTheListAndUscitaBringsItBack)
{
    auto *dialogo = registro().mostra<fat05>();
    ASSERT_TRUE(dialogo);
    clic(dialogo->Command1);
    auto *w = qobject_cast<fat06 *>(registro().aperta(fat06::nome));
    ASSERT_TRUE(w);
    EXPECT_EQ(numeri(w), (QList<int>{1, 2, 3}));
    clic(w->Command3);
    QCoreApplication::processEvents();
    eliminaChiuse();
    EXPECT_FALSE(eAperta(fat06::nome));
    EXPECT_TRUE(eAperta(fat05::nome));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace prova_fat06
