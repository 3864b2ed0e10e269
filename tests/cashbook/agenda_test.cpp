// The due-date agendas driven as a user drives them: the month of today
// at the opening, the months chosen in the month and year boxes, the red
// days of the company's unpaid due dates of each agenda's party, the
// click on a red day handing the day over and the next opening on that
// month, clicks that change nothing, and a year the year list lacks.

#include "tables/finestre_prova.h"

#include "cashbook/calend.h"
#include "cashbook/calendc.h"
#include "cashbook/contesto_scadenze.h"
#include "core/formato.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::cashbook;

namespace prova_agenda {

QString a(const char *t) { return QString::fromUtf8(t); }

const QColor Rosso(255, 0, 0);

class Agenda : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().descrizione_societa = a("DITTA");
    }

    void scadenza(const char *data, const char *parte = "F", const char *pagato = "No", int societa = 1)
    {
        ++codice_;
        inserisci(a("scadenze"), {{a("codutente"), societa}, {a("codscadenza"), codice_}, {a("tipmov"), a(parte)},
                                  {a("codcategoria"), 1}, {a("importo"), 10}, {a("datascadenza"), a(data)},
                                  {a("pagato"), a(pagato)}});
    }

    static bool rossa(const FinestraAgenda *w, int n) { return w->cella(n)->palette().color(QPalette::Base) == Rosso; }

    // The numbers of the red cells.
    static QList<int> rosse(const FinestraAgenda *w)
    {
        QList<int> out;
        for (int n = 1; n <= CelleAgenda; ++n)
            if (rossa(w, n))
                out << n;
        return out;
    }

    // What the cells show, as the month build laid them out.
    static void mostraIlMese(const FinestraAgenda *w, int anno, int mese)
    {
        const MeseAgenda m = costruisciMese(anno, mese);
        for (int n = 1; n <= CelleAgenda; ++n) {
            const int g = m.giorni[std::size_t(n)];
            EXPECT_EQ(w->cella(n)->text(), g == 0 ? QString() : QString::number(g)) << "cell " << n;
        }
    }

    int codice_ = 0;
};

TEST_F(Agenda, OpensOnTodaysMonthWithItsLayoutAndBoxes)
{
    auto *w = apri<calend>(a("calend"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), a("Agenda Scadenza Fornitori"));
    const QDate oggi = QDate::currentDate();
    mostraIlMese(w, oggi.year(), oggi.month());
    EXPECT_EQ(w->DBCombo1->count(), 12);
    EXPECT_EQ(w->DBCombo1->currentData().toInt(), oggi.month());
    EXPECT_EQ(w->DBCombo2->currentText(), QString::number(oggi.year()));
    QStringList giorni;
    for (QLabel *l : w->giorniSettimana)
        giorni << l->text();
    EXPECT_EQ(giorni, (QStringList{a("Lunedì"), a("Martedì"), a("Mercoledì"), a("Giovedì"), a("Venerdì"),
                                   a("Sabato"), a("Domenica")}));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(w->giorniSettimana.first()->palette().color(QPalette::Window), QColor(128, 128, 255));
    EXPECT_TRUE(w->cella(1)->font().bold());
    EXPECT_EQ(w->riempitivi.size(), 5);
    EXPECT_TRUE(w->findChild<QLineEdit *>(a("g37")));
    EXPECT_TRUE(w->findChild<QLineEdit *>(a("Text7")));
}

TEST_F(Agenda, MarksTheUnpaidDueDatesOfItsPartyAndCompanyInTheMonthShown)
{
    const int anno = QDate::currentDate().year();
    const auto giorno = [anno](int mese, int g) { return QDate(anno, mese, g).toString(Qt::ISODate).toUtf8(); };
    const QByteArray d10 = giorno(3, 10), d11 = giorno(3, 11), d12 = giorno(3, 12), d13 = giorno(3, 13),
                     d14 = giorno(3, 14), d1apr = giorno(4, 1), d20 = giorno(3, 20);
    scadenza(d10.constData());
    scadenza(d10.constData());                 // twice on one day: one red cell
    scadenza(d11.constData(), "F", "Si");      // paid
    scadenza(d12.constData(), "C");            // a customer's
    scadenza(d13.constData(), "F", "No", 2);   // another company's
    scadenza(d14.constData(), "C");
    scadenza(d1apr.constData());               // next month
    scadenza(d20.constData());

    auto *f = apri<calend>(a("calend"));
    ASSERT_TRUE(f);
    scegli(f->DBCombo1, a("Marzo"));
    mostraIlMese(f, anno, 3);
    const MeseAgenda marzo = costruisciMese(anno, 3);
    const auto cellaDi = [&marzo](int g) {
        for (int n = 1; n <= CelleAgenda; ++n)
            if (marzo.giorni[std::size_t(n)] == g)
                return n;
        return 0;
    };
    EXPECT_EQ(rosse(f), (QList<int>{cellaDi(10), cellaDi(20)}));
    EXPECT_EQ(contesto<ContestoScadenze>().data_dal, QDate(anno, 3, 1));
    EXPECT_EQ(contesto<ContestoScadenze>().data_al, QDate(anno, 3, 31));

    // The customers' agenda marks the customers' days only.
    auto *c = apri<calendc>(a("calendc"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), a("Agenda Scadenza Clienti"));
    scegli(c->DBCombo1, a("Marzo"));
    EXPECT_EQ(rosse(c), (QList<int>{cellaDi(12), cellaDi(14)}));

    // Another month: the marks follow it, the year stays.
    scegli(f->DBCombo1, a("Aprile"));
    EXPECT_EQ(f->DBCombo2->currentText(), QString::number(anno));
    mostraIlMese(f, anno, 4);
    EXPECT_EQ(rosse(f), QList<int>{costruisciMese(anno, 4).primo.dayOfWeek()});
    // Another year: the month stays, and it has no due dates.
    scegli(f->DBCombo2, QString::number(anno + 1));
    EXPECT_EQ(f->DBCombo1->currentText(), a("Aprile"));
    mostraIlMese(f, anno + 1, 4);
    EXPECT_TRUE(rosse(f).isEmpty());
}

TEST_F(Agenda, AClickOnARedDayHandsItOverAndTheNextOpeningShowsItsMonth)
{
    scadenza("2026-03-10");
    scadenza("2026-03-20");
    auto *w = apri<calend>(a("calend"));
    ASSERT_TRUE(w);
    scegli(w->DBCombo2, a("2026"));
    scegli(w->DBCombo1, a("Marzo"));
    ASSERT_EQ(rosse(w), (QList<int>{16, 26}));
    ContestoScadenze &c = contesto<ContestoScadenze>();

    // An empty cell and a day without due dates change nothing.
    for (int n : {1, 17}) {
        clic(w->cella(n));
        EXPECT_TRUE(eAperta(a("calend"))) << n;
        EXPECT_EQ(c.data_dal, QDate(2026, 3, 1));
        EXPECT_EQ(c.data_al, QDate(2026, 3, 31));
        EXPECT_NE(c.ritorno_agenda, a("1"));
    }

    // The second red day: that day handed over, the first red day kept.
    clic(w->cella(26));
    eliminaChiuse();
    EXPECT_FALSE(eAperta(a("calend")));
    EXPECT_EQ(c.data_dal, QDate(2026, 3, 20));
    EXPECT_EQ(c.data_al, QDate(2026, 3, 20));
    EXPECT_EQ(c.giorno_agenda, QDate(2026, 3, 10));
    EXPECT_EQ(c.cella_agenda, 26);
    EXPECT_EQ(c.ritorno_agenda, a("1"));

    // Either agenda opens on that March now.
    auto *d = apri<calendc>(a("calendc"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->DBCombo1->currentText(), a("Marzo"));
    EXPECT_EQ(d->DBCombo2->currentText(), a("2026"));
    mostraIlMese(d, 2026, 3);
    // Until another window puts the mark back.
    d->close();
    eliminaChiuse();
    c.ritorno_agenda = a("0");
    auto *e = apri<calend>(a("calend"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->DBCombo1->currentData().toInt(), QDate::currentDate().month());
}

TEST_F(Agenda, AYearMissingFromTheListShowsItsDaysAllTheSame)
{
    scadenza("1990-05-15");
    ContestoScadenze &c = contesto<ContestoScadenze>();
    c.ritorno_agenda = a("1");
    c.giorno_agenda = QDate(1990, 5, 15);
    auto *w = apri<calend>(a("calend"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBCombo2->currentIndex(), -1);
    EXPECT_EQ(w->DBCombo2->placeholderText(), a("1990"));
    EXPECT_EQ(w->DBCombo1->currentText(), a("Maggio"));
    mostraIlMese(w, 1990, 5);
    EXPECT_EQ(rosse(w), QList<int>{costruisciMese(1990, 5).primo.dayOfWeek() + 14});
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(Agenda, NoAgendaOpensWithoutACompany)
{
    contesto().codice_societa = 0;
    for (const char *nome : {"calend", "calendc"}) {
        test::attendi(a("Società non selezionata"));
        EXPECT_FALSE(registro().mostra(a(nome)));
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace prova_agenda
