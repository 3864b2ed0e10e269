// What the administration windows show and take: each box at most its
// column's declared width, the company list's grid whole with its
// headings, and no button without a caption or a picture with a tip.

#include "archivi_prova.h"
#include "admin/ute08.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::data;

namespace {

class CaselleAmministrazione : public test::ArchiviProva {};

// The line box of `nome` in `finestra` (a combo's own line box for a combo).
QLineEdit *casellaDi(QWidget *finestra, const QString &nome)
{
    if (auto *combo = finestra->findChild<QComboBox *>(nome))
        return combo->lineEdit();
    return finestra->findChild<QLineEdit *>(nome);
}

} // namespace

TEST_F(CaselleAmministrazione, EveryBoxKeepsAtMostItsColumnsDeclaredWidth)
{
    struct Caso {
        const char *finestra, *casella, *tabella, *colonna;
        Store archivio;
    };
    const Caso casi[] = {
        {"ute07", "telefono1w", "utenti", "telefono1", Store::Company},
        {"ute07", "telefono2w", "utenti", "telefono2", Store::Company},
        {"ute07", "desutew", "utenti", "dscutente", Store::Company},
        {"ute07", "notew", "utenti", "note", Store::Company},
        {"ute07", "miapasw", "utenti", "miapas", Store::Company},
        {"prima01", "societaw", "società", "desute", Store::Master},
        {"prima01", "nomew", "operatori", "desope", Store::Master},
        {"com01", "DBCombo1", "operatori", "desope", Store::Master},
        {"com01a", "descaw", "operatori", "desope", Store::Master},
        {"ute08", "ricw", "utenti", "dscutente", Store::Company},
        {"ute08", "pivaw", "utenti", "piva", Store::Company},
        {"ute08", "indw", "utenti", "indirizzo", Store::Company},
    };
    for (const Caso &c : casi) {
        const QString nome = QString::fromUtf8(c.finestra) + QLatin1Char('.') + QString::fromUtf8(c.casella);
        const Column *colonna =
            schemaProgramma().table(QString::fromUtf8(c.tabella), c.archivio)->column(QString::fromUtf8(c.colonna));
        ASSERT_TRUE(colonna) << nome.toStdString();
        ASSERT_GT(colonna->width, 0) << nome.toStdString();
        QWidget *finestra = registro().mostra(QString::fromUtf8(c.finestra));
        ASSERT_TRUE(finestra) << nome.toStdString();
        QLineEdit *casella = casellaDi(finestra, QString::fromUtf8(c.casella));
        ASSERT_TRUE(casella) << nome.toStdString();
        casella->clear();
        QTest::keyClicks(casella, QString(colonna->width + 15, QLatin1Char('7')));
        EXPECT_EQ(casella->text().size(), colonna->width) << nome.toStdString();
        registro().chiudi(QString::fromUtf8(c.finestra));
    }
}

TEST_F(CaselleAmministrazione, CompanyListShowsEveryColumnWholeUnderItsItalianHeading)
{
    ASSERT_TRUE(azienda.insert(QStringLiteral("utenti"), {{QStringLiteral("codutente"), 99999},
                                                          {QStringLiteral("dscutente"), QString(30, QLatin1Char('W'))},
                                                          {QStringLiteral("indirizzo"), QString(30, QLatin1Char('M'))},
                                                          {QStringLiteral("piva"), QStringLiteral("12345678901")},
                                                          {QStringLiteral("annoc"), 2024},
                                                          {QStringLiteral("annok"), 2024}}));
    auto *w = registro().mostra<ute08>(QStringLiteral("ute08"));
    ASSERT_TRUE(w);
    QApplication::processEvents();
    QTableView *grid = w->flex1;
    const QStringList attese = {QStringLiteral("Codice"),   QStringLiteral("Descrizione"), QStringLiteral("Indirizzo"),
                                QStringLiteral("P.Iva"),    QStringLiteral("Anno Mag."),   QStringLiteral("Anno Cont.")};
    QStringList intestazioni;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        intestazioni << grid->model()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(intestazioni, attese);

    const QAbstractItemView *vista = grid;
    for (int i = 0; i < grid->model()->columnCount(); ++i) {
        const std::string colonna = intestazioni.value(i).toStdString();
        EXPECT_GE(grid->columnWidth(i), grid->horizontalHeader()->sectionSizeHint(i)) << colonna;
        EXPECT_GE(grid->columnWidth(i), vista->sizeHintForColumn(i)) << colonna;
        EXPECT_LE(grid->columnViewportPosition(i) + grid->columnWidth(i), grid->viewport()->width()) << colonna;
    }
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

TEST_F(CaselleAmministrazione, EveryButtonHasACaptionOrAPictureWithATip)
{
    for (const char *nome : {"ute08", "ute07", "com01", "com01a", "arc01", "arc02", "Uti01", "lis03", "prima01"}) {
        QWidget *finestra = registro().mostra(QString::fromUtf8(nome));
        ASSERT_TRUE(finestra) << nome;
        const auto pulsanti = finestra->findChildren<QPushButton *>();
        EXPECT_FALSE(pulsanti.isEmpty()) << nome;
        for (const QPushButton *b : pulsanti)
            EXPECT_TRUE(!b->text().trimmed().isEmpty() || (!b->icon().isNull() && !b->toolTip().isEmpty()))
                << nome << "." << b->objectName().toStdString();
        registro().chiudi(QString::fromUtf8(nome));
    }
}
