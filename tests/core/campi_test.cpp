// The field table and the control kit: boxes made from one declaration,
// shown from a stored row, read back with their formats, and the refusal
// look.

#include "core/campi.h"
#include "core/kit.h"
#include "core/tasti.h"
#include "data/schema.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vesk;

namespace {

data::TableDecl dichiarazione()
{
    data::TableDecl t;
    t.name = QStringLiteral("prove");
    t.columns = {
        data::integer(QStringLiteral("codice")),
        data::text(QStringLiteral("descrizione"), 20),
        data::real(QStringLiteral("rate")),
        data::real(QStringLiteral("importo")),
        data::date(QStringLiteral("data")),
        data::text(QStringLiteral("note"), 8),
        data::text(QStringLiteral("attivo"), 2),
        data::integer(QStringLiteral("tipo")),
        data::text(QStringLiteral("segreto"), 10),
        data::text(QStringLiteral("sigla"), 30),
        data::text(QStringLiteral("ragione"), 12),
    };
    return t;
}

class Scheda : public QWidget {
public:
    Scheda()
    {
        using Finestra = Scheda;
        campi.crea(this,
                   {
                       {VESK_CASELLA(codw), u"codice", u"Codice:", Formato::Intero, true},
                       {VESK_CASELLA(dscw), u"descrizione", u"Descrizione:", Formato::Testo, true},
                       {VESK_CASELLA(ratew), u"rate", u"Rate", Formato::NumeroLibero},
                       Campo{VESK_CASELLA(importow), u"importo", u"Importo", Formato::Importo}.conLimiti(0, 5000),
                       {VESK_CASELLA(dataw), u"data", u"Data", Formato::Data},
                       {VESK_CASELLA(notew), u"note", u"Note", Formato::Note},
                       {VESK_CASELLA(attivow), u"attivo", u"Attivo", Formato::Spunta},
                       {VESK_CASELLA(tipow), u"tipo", u"Tipo", Formato::Scelta},
                       {VESK_CASELLA(passw), u"segreto", u"Segreto", Formato::Password},
                       Campo{VESK_CASELLA(siglaw), u"sigla", u"Sigla"}.conLarghezza(3),
                       Campo{VESK_CASELLA(ragionew), u"ragione", u"Ragione"}.conLarghezza(45),
                       {VESK_CASELLA(cercaw), {}, u"Cerca"},
                   },
                   &decl);
        tipow->addItem(QStringLiteral("Primo"), 1);
        tipow->addItem(QStringLiteral("Terzo"), 3);
        campi.disponi(new QGridLayout(this));
        campi.ordineTab();
    }

    QLineEdit *codw = nullptr;
    QLineEdit *dscw = nullptr;
    QLineEdit *ratew = nullptr;
    QLineEdit *importow = nullptr;
    QLineEdit *dataw = nullptr;
    QPlainTextEdit *notew = nullptr;
    QCheckBox *attivow = nullptr;
    QComboBox *tipow = nullptr;
    QLineEdit *passw = nullptr;
    QLineEdit *ragionew = nullptr;
    QLineEdit *siglaw = nullptr;
    QLineEdit *cercaw = nullptr;

    data::TableDecl decl = dichiarazione();
    Campi campi;
};

data::Row riga(const data::Values &valori)
{
    auto nomi = std::make_shared<QStringList>();
    QVariantList v;
    for (const auto &[n, x] : valori) {
        *nomi << n;
        v << x;
    }
    return data::Row(std::move(nomi), v);
}

void riempi(Scheda &s)
{
    s.codw->setText(QStringLiteral("7"));
    s.dscw->setText(QStringLiteral("ROSSI"));
    s.ratew->setText(QStringLiteral("2.5"));
    s.importow->setText(QStringLiteral("1.234,5"));
    s.dataw->setText(QStringLiteral("150324"));
}

} // namespace

TEST(Campi, OneTableMakesNamedBoxesWithTheirWidthsAndTabOrder)
{
    Scheda s;
    const QList<QWidget *> attese{s.codw, s.dscw, s.ratew, s.importow, s.dataw, s.notew,
                                  s.attivow, s.tipow, s.passw, s.siglaw, s.ragionew, s.cercaw};
    ASSERT_EQ(s.campi.caselle(), attese);
    for (QWidget *w : attese)
        ASSERT_TRUE(w);
    EXPECT_EQ(s.codw->objectName(), QStringLiteral("codw"));
    EXPECT_EQ(s.tipow->objectName(), QStringLiteral("tipow"));
    EXPECT_EQ(s.findChild<QLineEdit *>(QStringLiteral("dscw")), s.dscw);
    EXPECT_EQ(s.dscw->maxLength(), 20);                 // from the declaration
    EXPECT_EQ(s.siglaw->maxLength(), 3);                // the row's own width
    EXPECT_EQ(s.ragionew->maxLength(), 12);             // never wider than its column
    QTest::keyClicks(s.ragionew, QStringLiteral("FARMACIA SANT'ANNA S.R.L."));
    EXPECT_EQ(s.ragionew->text(), QStringLiteral("FARMACIA SAN"));
    EXPECT_EQ(s.passw->maxLength(), 10);
    EXPECT_EQ(s.passw->echoMode(), QLineEdit::Password);
    EXPECT_EQ(s.codw->maxLength(), 32767);              // a number column has no width
    EXPECT_TRUE(s.notew->tabChangesFocus());
    EXPECT_EQ(s.attivow->text(), QStringLiteral("Attivo"));
    EXPECT_EQ(s.campi.casella(u"ratew"), s.ratew);
    EXPECT_EQ(s.campi.casellaColonna(u"DATA"), s.dataw);
    EXPECT_EQ(s.campi.casellaColonna(u"manca"), nullptr);
    EXPECT_EQ(s.campi.casellaColonna(QStringView()), nullptr);
    EXPECT_EQ(s.campi.campoDi(s.importow)->etichetta, QStringLiteral("Importo"));

    // Labels are the boxes' buddies; the check box carries its own.
    const auto etichette = s.findChildren<QLabel *>();
    QStringList testi;
    for (const QLabel *l : etichette)
        if (l->buddy())
            testi << l->text();
    EXPECT_TRUE(testi.contains(QStringLiteral("Codice:")));
    EXPECT_FALSE(testi.contains(QStringLiteral("Attivo")));

    // Tab goes from each box to the next one of the table (a note box's
    // own viewport comes in between).
    for (int i = 1; i < attese.size(); ++i) {
        QWidget *dopo = attese.at(i - 1)->nextInFocusChain();
        while (dopo && !attese.contains(dopo) && dopo != &s)
            dopo = dopo->nextInFocusChain();
        EXPECT_EQ(dopo, attese.at(i)) << i;
    }

    // A note box takes back what goes past its column's width.
    QTest::keyClicks(s.notew, QStringLiteral("123456789"));
    EXPECT_EQ(s.notew->toPlainText(), QStringLiteral("12345678"));
}

TEST(Campi, StoredRowShownAndReadBack)
{
    Scheda s;
    s.campi.carica(riga({{QStringLiteral("codice"), qlonglong(7)},
                         {QStringLiteral("descrizione"), QStringLiteral("ROSSI")},
                         {QStringLiteral("rate"), 2.5},
                         {QStringLiteral("importo"), 1234.5},
                         {QStringLiteral("data"), QStringLiteral("2024-03-15")},
                         {QStringLiteral("note"), QStringLiteral("riga")},
                         {QStringLiteral("attivo"), QStringLiteral("1")},
                         {QStringLiteral("tipo"), qlonglong(3)},
                         {QStringLiteral("segreto"), QVariant()}}));
    EXPECT_EQ(s.codw->text(), QStringLiteral("7"));
    EXPECT_EQ(s.dscw->text(), QStringLiteral("ROSSI"));
    EXPECT_EQ(s.ratew->text(), QStringLiteral("2.5"));
    EXPECT_EQ(s.importow->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(s.dataw->text(), QStringLiteral("15/03/2024"));
    EXPECT_EQ(s.notew->toPlainText(), QStringLiteral("riga"));
    EXPECT_TRUE(s.attivow->isChecked());
    EXPECT_EQ(s.tipow->currentText(), QStringLiteral("Terzo"));
    EXPECT_EQ(s.passw->text(), QString());
    EXPECT_EQ(s.campi.testo(u"rate"), QStringLiteral("2.5"));
    EXPECT_EQ(s.campi.testo(u"note"), QStringLiteral("riga"));

    const Lettura l = s.campi.leggi();
    ASSERT_TRUE(l.ok()) << l.errore.toStdString();
    EXPECT_EQ(l.valore(QStringLiteral("codice")).toLongLong(), 7);
    EXPECT_EQ(l.valore(QStringLiteral("descrizione")).toString(), QStringLiteral("ROSSI"));
    EXPECT_EQ(l.valore(QStringLiteral("rate")).toDouble(), 2.5);
    EXPECT_EQ(l.valore(QStringLiteral("importo")).toDouble(), 1234.5);
    EXPECT_EQ(l.valore(QStringLiteral("data")).toString(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(l.valore(QStringLiteral("note")).toString(), QStringLiteral("riga"));
    EXPECT_EQ(l.valore(QStringLiteral("attivo")).toString(), QStringLiteral("1"));
    EXPECT_EQ(l.valore(QStringLiteral("tipo")).toLongLong(), 3);
    // The box of its own is not read.
    EXPECT_EQ(l.valori.size(), 11);
    EXPECT_FALSE(l.valore(QStringLiteral("cerca")).isValid());

    s.campi.mostra(QStringLiteral("rate"), 30.0);
    EXPECT_EQ(s.ratew->text(), QStringLiteral("30"));
    s.campi.azzera();
    for (QLineEdit *c : {s.codw, s.dscw, s.ratew, s.importow, s.dataw, s.passw})
        EXPECT_EQ(c->text(), QString()) << c->objectName().toStdString();
    EXPECT_EQ(s.notew->toPlainText(), QString());
    EXPECT_FALSE(s.attivow->isChecked());
    EXPECT_EQ(s.tipow->currentIndex(), -1);
}

TEST(Campi, NumbersAsTheBoxesShowThem)
{
    EXPECT_EQ(testoCampo(0.0, Formato::Numero), QStringLiteral("0"));
    EXPECT_EQ(testoCampo(2.5, Formato::Numero), QStringLiteral("2,5"));
    EXPECT_EQ(testoCampo(-1234.75, Formato::Numero), QStringLiteral("-1234,75"));
    EXPECT_EQ(testoCampo(QVariant(), Formato::Numero), QString());
    EXPECT_EQ(testoCampo(30.0, Formato::NumeroLibero), QStringLiteral("30"));
    EXPECT_EQ(testoCampo(2.5, Formato::NumeroLibero), QStringLiteral("2.5"));
    EXPECT_EQ(testoCampo(QStringLiteral("60"), Formato::NumeroLibero), QStringLiteral("60"));
    EXPECT_EQ(testoCampo(QVariant(), Formato::NumeroLibero), QString());
    EXPECT_EQ(testoCampo(qlonglong(42), Formato::Intero), QStringLiteral("42"));
    EXPECT_EQ(testoCampo(0.0, Formato::Importo), QStringLiteral("0,00"));
}

TEST(Campi, FreeNumbersAreReadAsTheirLeadingNumberAndNeverRefused)
{
    Scheda s;
    riempi(s);
    const std::pair<const char16_t *, double> casi[] = {
        {u"", 0}, {u"abc", 0}, {u"3x", 3}, {u" 12.5 giorni", 12.5}, {u"2,5", 2}};
    for (const auto &[testo, valore] : casi) {
        s.ratew->setText(QString::fromUtf16(testo));
        const Lettura l = s.campi.leggi();
        ASSERT_TRUE(l.ok()) << l.errore.toStdString();
        EXPECT_FALSE(l.valore(QStringLiteral("rate")).isNull());
        EXPECT_EQ(l.valore(QStringLiteral("rate")).toDouble(), valore);
    }
}

TEST(Campi, FirstFailingBoxRefusesTheReading)
{
    Scheda s;
    struct Caso {
        QLineEdit *casella;
        const char16_t *testo;
        QString errore;
    };
    const Caso casi[] = {
        {s.codw, u"", QStringLiteral("ATTENZIONE !!! Il campo Codice è obbligatorio")},
        {s.codw, u"x", QStringLiteral("ATTENZIONE !!! Il campo Codice deve contenere un numero intero")},
        {s.dscw, u"   ", QStringLiteral("ATTENZIONE !!! Il campo Descrizione è obbligatorio")},
        {s.importow, u"dieci", QStringLiteral("ATTENZIONE !!! Il campo Importo deve contenere un numero")},
        {s.importow, u"6000", QStringLiteral("ATTENZIONE !!! Il campo Importo deve essere compreso fra 0 e 5000")},
        {s.dataw, u"31/02/2024", QStringLiteral("La data inserita non è corretta !!!")},
    };
    for (const Caso &c : casi) {
        riempi(s);
        c.casella->setText(QString::fromUtf16(c.testo));
        // A later box in error does not hide the first one.
        if (c.casella != s.dataw)
            s.dataw->setText(QStringLiteral("99/99/9999"));
        const Lettura l = s.campi.leggi();
        EXPECT_FALSE(l.ok());
        EXPECT_EQ(l.errore, c.errore) << l.errore.toStdString();
        EXPECT_EQ(l.casella, c.casella) << c.errore.toStdString();
        EXPECT_TRUE(l.valori.isEmpty());
    }
    riempi(s);
    EXPECT_TRUE(s.campi.leggi().ok());
}

TEST(Kit, RefusalShowsTheMessageAndLeavesOnlyTheFailingBoxYellowWithTheFocus)
{
    QWidget w;
    auto *g = new QGridLayout(&w);
    QLineEdit *a = kit::casella(&w, u"aw", 5);
    QLineEdit *b = kit::casella(&w, u"bw");
    QComboBox *c = kit::combo(&w, u"cw", true);
    QPushButton *p = kit::pulsante(&w, u"Command1", {}, QStringLiteral("Uscita"), QStyle::SP_DialogCloseButton);
    kit::righe(g, {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}, {QStringLiteral("C"), c}});
    g->addWidget(p, g->rowCount(), 1);
    EXPECT_EQ(a->maxLength(), 5);
    EXPECT_EQ(c->objectName(), QStringLiteral("cw"));
    EXPECT_TRUE(c->isEditable());
    EXPECT_EQ(p->toolTip(), QStringLiteral("Uscita"));
    EXPECT_FALSE(p->icon().isNull());
    w.show();
    QApplication::setActiveWindow(&w);

    coloraGiallo(a);
    coloraGiallo(c);
    test::attendi(QStringLiteral("Il campo B è sbagliato"));
    kit::rifiuta(&w, QStringLiteral("Il campo B è sbagliato"), b);
    QApplication::processEvents();
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    EXPECT_FALSE(eGiallo(a));
    EXPECT_FALSE(eGiallo(c));
    EXPECT_TRUE(eGiallo(b));
    EXPECT_TRUE(b->hasFocus());

    test::attendi(QStringLiteral("Nessuna casella"));
    kit::rifiuta(&w, QStringLiteral("Nessuna casella"), nullptr, Icona::Informazione);
    EXPECT_FALSE(eGiallo(b));
    kit::chiaro(&w);
    EXPECT_FALSE(eGiallo(b));
}
