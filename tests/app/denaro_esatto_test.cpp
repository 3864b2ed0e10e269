// Amounts travel from the document rules to the database as exact
// decimals.  No source of the document core or of the sales folders turns
// a value into a double, unless the line says why the value may be one:
// a comment "// double:" on the same line, naming the reason (a quantity
// of packages, a stored real read into an exact amount at once, ...).

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace vesk {
namespace {

TEST(DenaroEsatto, NoAmountBecomesADoubleInTheDocumentRules)
{
    const QString radice = QStringLiteral(VESK_SORGENTI);
    const QRegularExpression doppio(QStringLiteral(R"(\.toDouble\s*\()"));
    QStringList trovati;
    int letti = 0;
    for (const char *cartella : {"/documents", "/sales"}) {
        QDirIterator it(radice + QLatin1String(cartella), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString percorso = it.next();
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
            ++letti;
            const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < righe.size(); ++i)
                if (righe.at(i).contains(doppio) && !righe.at(i).contains(QLatin1String("// double:")))
                    trovati << percorso.mid(radice.size() + 1) + QLatin1Char(':') + QString::number(i + 1) +
                                   QStringLiteral(": ") + righe.at(i).trimmed();
        }
    }
    EXPECT_GT(letti, 50) << "the sources were not found under " << radice.toStdString();
    EXPECT_TRUE(trovati.isEmpty()) << trovati.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vesk
