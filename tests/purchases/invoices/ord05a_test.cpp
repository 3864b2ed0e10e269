// The window ord05a "Importa Bolle Fornitori" driven as a user drives it:
// opened by "Importo Bolle" of the invoice editor, the supplier's notes
// waiting listed by note date, a click marking and unmarking a note in the
// archive, a note another desktop invoiced refused on its click,
// "Conferma" importing the marked notes and the editor showing their
// lines, "Uscita" going back with the marks kept.

#include "tables/finestre_prova.h"

#include "core/griglia_righe.h"
#include "purchases/invoices/importa_bolle.h"
#include "purchases/invoices/ord05a.h"
#include "purchases/invoices/ord11.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::purchases::invoices;
using documents::ChiaveDocumento;

namespace prova_ord05a {

QString o5(const char *t) { return QString::fromUtf8(t); }

const int Anno = QDate::currentDate().year();

class ImportaBolleFinestra : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = Anno;
        inserisci(o5("articoli"), {{o5("codart"), o5("A1")}, {o5("desart"), o5("ARTICOLO A1")}, {o5("prisec"), 1}});
        inserisci(o5("testaof"), {{o5("codutente"), 1}, {o5("anno"), Anno}, {o5("numero"), 12},
                                  {o5("dataor"), QStringLiteral("%1-03-10").arg(Anno)}, {o5("codfor"), 5},
                                  {o5("dscfornitore"), o5("ROSSI SPA")}, {o5("tipodoc"), o5("FATTACQIMM")}});
        // Notes of supplier 5 dated out of their numbers' order, and one
        // of another supplier.
        nota(7, 5, "B10", "03-05", 2);
        nota(8, 5, "B9", "03-04", 1);
        nota(9, 6, "C1", "03-01", 1);
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        FinestreTabelle::TearDown();
    }

    void nota(qint64 numero, qint64 fornitore, const char *numbol, const char *giorno, int righe)
    {
        inserisci(o5("testao"), {{o5("codutente"), 1}, {o5("anno"), Anno}, {o5("numero"), numero},
                                 {o5("dataor"), QStringLiteral("%1-03-01").arg(Anno)}, {o5("codfor"), fornitore},
                                 {o5("dscfornitore"), fornitore == 5 ? o5("ROSSI SPA") : o5("L'ALTRO SRL")},
                                 {o5("tipodoc"), o5("DDTACQ       ")}, {o5("fl1ts"), o5("E")}, {o5("fl2ts"), o5("B")},
                                 {o5("numbol"), o5(numbol)}, {o5("datbol"), QStringLiteral("%1-%2").arg(Anno).arg(o5(giorno))}});
        for (int bns = 1; bns <= righe; ++bns)
            inserisci(o5("ordini"), {{o5("codutente"), 1}, {o5("bannoc"), Anno}, {o5("bnumer"), numero}, {o5("bns"), bns},
                                     {o5("tipmov"), o5("AR")}, {o5("articoli"), o5("A1")}, {o5("quantita"), 3.0},
                                     {o5("quanci"), 2.0}, {o5("costof"), 4.0}, {o5("totrig"), 8.0}, {o5("iva"), o5("22")},
                                     {o5("descrizione"), o5("SCARPA")}});
    }

    // The invoice editor on invoice 12, and the window its "Importo
    // Bolle" opens.
    static ord05a *daEditore()
    {
        auto *e = registro().mostra<ord11>(nullptr, AperturaFatturaFornitore{ChiaveDocumento{1, Anno, 12},
                                                                            o5("FATTACQIMM"), o5("FF"), false});
        EXPECT_TRUE(e);
        if (!e)
            return nullptr;
        EXPECT_TRUE(e->Command1->isEnabled());
        clic(e->Command1);
        return aperta<ord05a>(ord05a::nome);
    }

    static void clicRiga(GrigliaRighe *g, int riga)
    {
        const QModelIndex i = g->model()->index(riga, 0);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }

    static QStringList elencoBolle(GrigliaRighe *g)
    {
        QStringList out;
        for (int r = 0; r < g->righe(); ++r)
            out << g->valore(r, o5("selezione")).toString().trimmed() + o5("|") + g->valore(r, o5("numbol")).toString().trimmed();
        return out;
    }

    QString selezione(qint64 numero) { return riga(o5("testao"), o5("numero"), numero)->text(o5("selezione")).trimmed(); }
};

TEST_F(ImportaBolleFinestra, ClicksMarkTheNotesAndConfermaImportsThemIntoTheEditor)
{
    ord05a *w = daEditore();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), o5("Importa Bolle Fornitori"));
    EXPECT_EQ(w->Command1->toolTip(), o5("Importa bolle fornitori"));
    EXPECT_EQ(w->Command3->toolTip(), o5("Uscita Programma"));
    EXPECT_EQ(elencoBolle(w->flex1), (QStringList{o5("|B9"), o5("|B10")}));

    clicRiga(w->flex1, 0);
    EXPECT_EQ(selezione(8), o5("X"));
    EXPECT_EQ(elencoBolle(w->flex1), (QStringList{o5("X|B9"), o5("|B10")}));
    clicRiga(w->flex1, 0);
    EXPECT_EQ(selezione(8), QString());
    clicRiga(w->flex1, 0);
    clicRiga(w->flex1, 1);
    EXPECT_EQ(elencoBolle(w->flex1), (QStringList{o5("X|B9"), o5("X|B10")}));

    test::attendi(bolleImportate(2, 3));
    clic(w->Command1);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Informazione);
    EXPECT_FALSE(eAperta(ord05a::nome));
    for (qint64 n : {7, 8})
        EXPECT_EQ(riga(o5("testao"), o5("numero"), n)->text(o5("fl2ts")), o5("F"));
    EXPECT_EQ(riga(o5("testao"), o5("numero"), 9)->text(o5("fl2ts")), o5("B"));
    // The editor, still open, shows the reference lines and the lines.
    auto *e = aperta<ord11>(ord11::nome);
    ASSERT_TRUE(e);
    avvisiConsegnati();
    ASSERT_EQ(e->flex1->righe(), 5);
    EXPECT_EQ(e->flex1->valore(0, o5("descrizione")).toString().trimmed(),
              QStringLiteral("Rif.Bolla nr. B9 Del 04/03/%1").arg(Anno));
    EXPECT_EQ(e->qcow->text().trimmed(), o5("6"));
}

// A note invoiced by another desktop after the list was read: its click
// is refused and the list read again without it; "Uscita" goes back to
// the editor and a mark stays on its note for the next import.
TEST_F(ImportaBolleFinestra, AStaleRowIsRefusedAndUscitaKeepsTheMarks)
{
    ord05a *w = daEditore();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.exec(o5("UPDATE testao SET fl2ts = 'F' WHERE numero = 8")).ok());
    test::attendi(MsgBollaNonInAttesa);
    clicRiga(w->flex1, 0);
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_EQ(selezione(8), QString());
    EXPECT_EQ(elencoBolle(w->flex1), QStringList{o5("|B10")});

    clicRiga(w->flex1, 0);
    EXPECT_EQ(selezione(7), o5("X"));
    clic(w->Command3);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(ord05a::nome));
    EXPECT_TRUE(eAperta(ord11::nome));
    EXPECT_EQ(selezione(7), o5("X"));
    EXPECT_EQ(riga(o5("testao"), o5("numero"), 7)->text(o5("fl2ts")), o5("B"));
}

// "Conferma" with nothing marked says so and writes nothing.
TEST_F(ImportaBolleFinestra, ConfermaWithNothingMarkedWritesNothing)
{
    ord05a *w = daEditore();
    ASSERT_TRUE(w);
    test::attendi(MsgNessunaBollaSelezionata);
    clic(w->Command1);
    eliminaChiuse();
    ASSERT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(righe(o5("ordinif")), 0);
    EXPECT_FALSE(eAperta(ord05a::nome));
}

} // namespace prova_ord05a
