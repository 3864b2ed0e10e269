#include "admin/contesto_admin.h"
#include "azienda_prova.h"
#include "tables/ali01.h"
#include "tables/ali02.h"
#include "tables/convenzione_iva.h"
#include "core/elenco.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace vesk;
using namespace vesk::tables;

TEST(ConvenzioneIva, RateFromTheCodeAgreesWithTheAcceptedRates)
{
    struct Caso {
        QString codice;
        QVariant perce;
        bool accettato;
        double daCodice;
    };
    const Caso casi[] = {
        {QStringLiteral("22"), 22.0, true, 22},
        {QStringLiteral("04"), 4.0, true, 4},
        {QStringLiteral("49"), 49.0, true, 49},
        {QStringLiteral("50"), 0.0, true, 0},
        {QStringLiteral("51"), 0.0, true, 0},
        {QStringLiteral("51"), QVariant(), true, 0},
        {QStringLiteral("51"), 22.0, false, 0},
        {QStringLiteral("99"), 0.5, false, 0},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(controllaAliquota(c.codice, c.perce).ok(), c.accettato) << c.codice.toStdString();
        EXPECT_EQ(aliquotaDaCodice(c.codice), c.daCodice) << c.codice.toStdString();
    }
}

TEST(ConvenzioneIva, VatGridRefusesAnExemptCodeWithARate)
{
    auto db = test::apriAzienda();
    auto *w = registro().mostra<ali01>(QStringLiteral("ali01"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aliquote Iva"));
    EXPECT_EQ(w->Label2->text().trimmed(), QStringLiteral("ROSSI SRL"));
    const int nuova = w->righe();
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("codali"), QStringLiteral("55")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("dscaliquo"), QStringLiteral("ESENTE ART.7")));
    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("perce"), QStringLiteral("10")));
    test::attendi(MessaggioAliquotaEsente);
    EXPECT_FALSE(w->salvaRiga(nuova));
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("aliquote"), {{QStringLiteral("codali"), QStringLiteral("55")}}), 0);

    ASSERT_TRUE(w->scriviCella(nuova, QStringLiteral("perce"), QStringLiteral("0")));
    EXPECT_TRUE(w->salvaRiga(nuova));
    EXPECT_EQ(test::contaRighe(db, QStringLiteral("aliquote"), {{QStringLiteral("codali"), QStringLiteral("55")}}), 1);

    // A rate typed on an existing exempt code is refused too.
    int riga51 = -1;
    for (int i = 0; i < w->righe(); ++i)
        if (w->valore(i, QStringLiteral("codali")).toString() == QLatin1String("51"))
            riga51 = i;
    ASSERT_GE(riga51, 0);
    ASSERT_TRUE(w->scriviCella(riga51, QStringLiteral("perce"), QStringLiteral("4")));
    test::attendi(MessaggioAliquotaEsente);
    EXPECT_FALSE(w->salvaRiga(riga51));
    ASSERT_TRUE(w->scriviCella(riga51, QStringLiteral("perce"), QStringLiteral("0")));
    EXPECT_TRUE(w->salvaRiga(riga51));
}

namespace {

// A stand-in for a document editor: a window with the VAT box `ivaw`.
QWidget *editore()
{
    auto *w = new QWidget;
    auto *ivaw = new QLineEdit(w);
    ivaw->setObjectName(QStringLiteral("ivaw"));
    (new QVBoxLayout(w))->addWidget(ivaw);
    return w;
}

QLineEdit *ivaDi(QWidget *w) { return w->findChild<QLineEdit *>(QStringLiteral("ivaw")); }

// What an editor passes to the picker: the chosen code goes into its own
// VAT box.
ali02 *apriPicker(QWidget *editore)
{
    return qobject_cast<ali02 *>(apriScelta(QStringLiteral("ali02"), editore, [editore](const data::Row &aliquota) {
        ivaDi(editore)->setText(aliquota.text(QStringLiteral("codali")));
    }));
}

int rigaDelCodice(const ali02 &p, const QString &codice)
{
    const auto *m = p.flex2->model();
    for (int i = 0; i < m->rowCount(); ++i)
        if (m->index(i, 0).data().toString() == codice)
            return i;
    return -1;
}

QString descrizione(const ali02 &p, int riga) { return p.flex2->model()->index(riga, 1).data().toString(); }

} // namespace

TEST(PickerIva, HandsTheCodeOnlyToTheWindowThatOpenedIt)
{
    test::apriAzienda();
    // Two invoice editors; the first opens the picker, then the second.
    registro().registra(QStringLiteral("fat02"), editore);
    registro().registra(QStringLiteral("fat04"), editore);
    QWidget *primo = registro().mostra(QStringLiteral("fat02"));
    QWidget *secondo = registro().mostra(QStringLiteral("fat04"));
    ASSERT_TRUE(primo && secondo);

    ASSERT_TRUE(apriPicker(primo));
    auto *p = apriPicker(secondo);
    ASSERT_TRUE(p);
    const int riga = rigaDelCodice(*p, QStringLiteral("10"));
    ASSERT_GE(riga, 0);
    p->flex2->setCurrentIndex(p->flex2->model()->index(riga, 0));
    QTest::keyClick(p->flex2, Qt::Key_Return);
    test::smaltisciChiuse();

    EXPECT_EQ(ivaDi(secondo)->text(), QStringLiteral("10"));
    EXPECT_EQ(ivaDi(primo)->text(), QString());
    EXPECT_EQ(contesto<ContestoAdmin>().codice_iva.value(), QStringLiteral("10"));
    EXPECT_FALSE(registro().aperta(QStringLiteral("ali02")));

    // Opened by a window that passed no receiver, the picker writes into
    // no box of it.
    p = registro().mostra<ali02>(QStringLiteral("ali02"), primo);
    ASSERT_TRUE(p);
    QTest::keyClick(p->flex2, Qt::Key_Return);
    test::smaltisciChiuse();
    EXPECT_FALSE(registro().aperta(QStringLiteral("ali02")));
    EXPECT_EQ(ivaDi(primo)->text(), QString());
    EXPECT_EQ(contesto<ContestoAdmin>().codice_iva.value(), QStringLiteral("53"));
}

TEST(PickerIva, EscClosesWithoutHandingBack)
{
    test::apriAzienda();
    registro().registra(QStringLiteral("bol04"), editore);
    QWidget *bolla = registro().mostra(QStringLiteral("bol04"));
    for (QString casella : {QStringLiteral("codcw"), QStringLiteral("ricw")}) {
        auto *p = apriPicker(bolla);
        ASSERT_TRUE(p);
        QTest::keyClick(p->findChild<QLineEdit *>(casella), Qt::Key_Escape);
        test::smaltisciChiuse();
        EXPECT_FALSE(registro().aperta(QStringLiteral("ali02"))) << casella.toStdString();
    }
    // Esc in the list leaves the picker open.
    auto *p = apriPicker(bolla);
    ASSERT_TRUE(p);
    QTest::keyClick(p->flex2, Qt::Key_Escape);
    test::smaltisciChiuse();
    EXPECT_EQ(registro().aperta(QStringLiteral("ali02")), p);
    EXPECT_EQ(ivaDi(bolla)->text(), QString());
}

TEST(PickerIva, SearchStartsTheListAtTheTypedDescription)
{
    test::apriAzienda();
    auto *p = registro().mostra<ali02>(QStringLiteral("ali02"));
    ASSERT_TRUE(p);
    const auto *m = p->flex2->model();
    EXPECT_EQ(m->rowCount(), 8);
    EXPECT_EQ(descrizione(*p, 0), QStringLiteral("ESCLUSO ART.15"));
    p->ricw->setText(QStringLiteral("IVA"));
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_EQ(descrizione(*p, 0), QStringLiteral("IVA 10%"));
    EXPECT_EQ(p->flex2->currentIndex().row(), 0);
    p->ricw->setText(QStringLiteral("O'BRIEN"));
    EXPECT_EQ(m->rowCount(), 0);
}
