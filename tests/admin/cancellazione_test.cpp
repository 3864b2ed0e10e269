// Uti01: deletion of the finished customer orders of one year.

#include "azienda.h"

#include "sales/orders/Uti01.h"
#include "admin/anni_societa.h"
#include "core/contesto.h"
#include "core/registro.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace vesk;
using namespace vesk::data;
using vesk::test::Azienda;

namespace {

const QString Domanda = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare gli ordini ?");
const QString AnnoMancante = QStringLiteral("Attenzione !!! L'anno non è stato selezionato.");

class Cancellazione : public Azienda {
protected:
    void SetUp() override
    {
        Azienda::SetUp();
        ASSERT_TRUE(preparaAnniSocieta(azienda).ok());
        for (int anno : {1999, 2023, 2024})
            riga(QStringLiteral("anni"), {QStringLiteral("anno")}, {anno});
        // company, year, number, state; each order has two lines, except
        // order 6, which has none.
        const QVariantList ordini[] = {
            {1, 2023, 1, QStringLiteral("B")}, {1, 2023, 2, QStringLiteral("F")}, {1, 2023, 3, QStringLiteral("A")},
            {1, 2023, 4, QStringLiteral("L")}, {1, 2023, 5, test::nullo()},     {1, 2023, 6, QStringLiteral("X")},
            {1, 2024, 1, QStringLiteral("L")}, {1, 2024, 2, QStringLiteral("B")}, {2, 2023, 1, QStringLiteral("F")},
        };
        for (const QVariantList &o : ordini) {
            riga(QStringLiteral("testa"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"),
                                           QStringLiteral("flagfa")}, o);
            if (o[2].toInt() == 6)
                continue;
            for (int bns : {1, 2})
                riga(QStringLiteral("movimenti"), {QStringLiteral("codute"), QStringLiteral("bannoc"),
                                                   QStringLiteral("bnumer"), QStringLiteral("bns")},
                     {o[0], o[1], o[2], bns});
        }
        // A line stored with the company only in `codutente` belongs to no order.
        riga(QStringLiteral("movimenti"), {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer")},
             {1, 2023, 1});
    }

    Uti01 *apri()
    {
        auto *w = registro().mostra<Uti01>(QStringLiteral("Uti01"));
        EXPECT_TRUE(w);
        return w;
    }

    static void scegli(QComboBox *combo, const QString &anno)
    {
        const int i = combo->findText(anno);
        ASSERT_GE(i, 0) << anno.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }

    QStringList testate() const
    {
        return righe(QStringLiteral("SELECT codutente, anno, numero, flagfa FROM testa ORDER BY 1, 2, 3"));
    }
    QStringList linee() const
    {
        return righe(QStringLiteral("SELECT codute, codutente, bannoc, bnumer, bns FROM movimenti ORDER BY 1, 2, 3, 4, 5"));
    }
};

} // namespace

TEST_F(Cancellazione, DeletesTheFinishedOrdersOfTheChosenYearWithTheirLines)
{
    Uti01 *w = apri();
    QStringList anni;
    for (int i = 0; i < w->DBCombo1->count(); ++i)
        anni << w->DBCombo1->itemText(i);
    EXPECT_EQ(anni.mid(0, 2), (QStringList{QStringLiteral("2023"), QStringLiteral("2024")}));
    EXPECT_FALSE(anni.contains(QStringLiteral("1999")));
    for (QLabel *l : {w->Label1, w->Label6, w->Label7, w->Label8, w->Label9})
        EXPECT_TRUE(l->isHidden());

    // The last choice is the one used.
    scegli(w->DBCombo1, QStringLiteral("2024"));
    scegli(w->DBCombo1, QStringLiteral("2023"));
    EXPECT_EQ(contesto().anno_documento, 2023);
    EXPECT_EQ(contesto().anno_cancella_scadenze, 2023);
    w->ordcli->setChecked(true);
    test::attendi(Domanda, Risposta::Si);
    w->Command1->click();
    const Messaggio &m = test::ricevuti().last();
    EXPECT_EQ(m.titolo, QStringLiteral("Cancellazione Ordine"));
    EXPECT_EQ(m.icona, Icona::Errore);
    EXPECT_EQ(m.pulsanti, Pulsanti::SiNo);
    EXPECT_FALSE(aperta(QStringLiteral("Uti01")));

    // Order 6's letter is none the order states know: it counts as open
    // and stays.
    EXPECT_EQ(testate(), (QStringList{QStringLiteral("1|2023|4|L"), QStringLiteral("1|2023|5|null"),
                                      QStringLiteral("1|2023|6|X"), QStringLiteral("1|2024|1|L"),
                                      QStringLiteral("1|2024|2|B"), QStringLiteral("2|2023|1|F")}));
    EXPECT_EQ(linee(), (QStringList{QStringLiteral("null|1|2023|1|null"),
                                    QStringLiteral("1|null|2023|4|1"), QStringLiteral("1|null|2023|4|2"),
                                    QStringLiteral("1|null|2023|5|1"), QStringLiteral("1|null|2023|5|2"),
                                    QStringLiteral("1|null|2024|1|1"), QStringLiteral("1|null|2024|1|2"),
                                    QStringLiteral("1|null|2024|2|1"), QStringLiteral("1|null|2024|2|2"),
                                    QStringLiteral("2|null|2023|1|1"), QStringLiteral("2|null|2023|1|2")}));
}

TEST_F(Cancellazione, NothingIsDeletedWithoutTheBoxTheYearOrAYes)
{
    const QStringList primaT = testate(), primaL = linee();
    // Another window left a year in the shared variable: it does not count.
    contesto().anno_documento = 2023;
    Uti01 *w = apri();
    for (QCheckBox *c : {w->Check2, w->Check3, w->Check4, w->Check5})
        c->setChecked(true);
    w->Command1->click();                       // the other boxes do nothing
    w->ordcli->setChecked(true);
    test::attendi(AnnoMancante);
    w->Command1->click();
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore);
    scegli(w->DBCombo1, QStringLiteral("2023"));
    test::attendi(Domanda, Risposta::No);
    w->Command1->click();
    EXPECT_TRUE(aperta(QStringLiteral("Uti01")));
    EXPECT_EQ(testate(), primaT);
    EXPECT_EQ(linee(), primaL);
}

TEST_F(Cancellazione, AFailureHalfWayDeletesNothing)
{
    ASSERT_TRUE(azienda.exec(QStringLiteral("CREATE TRIGGER blocca BEFORE DELETE ON testa WHEN old.numero = 3 "
                                            "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END")).ok());
    const QStringList primaT = testate(), primaL = linee();
    Uti01 *w = apri();
    scegli(w->DBCombo1, QStringLiteral("2023"));
    w->ordcli->setChecked(true);
    test::attendi(Domanda, Risposta::Si);
    test::attendi(QStringLiteral("Nessun ordine è stato cancellato"));
    w->Command1->click();
    EXPECT_TRUE(aperta(QStringLiteral("Uti01")));
    EXPECT_EQ(testate(), primaT);
    EXPECT_EQ(linee(), primaL);
}
