// Amounts travel from the rules to the database, the files and the prints
// as exact decimals.  No source of a folder with money rules turns a value
// into a double or keeps an amount in one, unless the line says why the
// value may be one: a comment "// double:" on the same line, naming the
// reason (a rate, a ratio, a chart coordinate, a quantity of packages, a
// statistic's percentage, ...).
//
// A line is caught when its code
//   - reads a value as a double (`.toDouble(`),
//   - reads a stored real as a double (`.real(`),
//   - turns a value into an amount through a double (`fromDouble(` of a
//     `.toDouble(`, `.real(`, `.value(` or `.toFloat(`), or
//   - declares a double or a float (a member, a variable, a parameter)
//     whose name says an amount: one of its words (split at `_` and at
//     capitals) is a price, a cost, an amount, a total, a taxable amount,
//     VAT, a discount, a levy, expenses, a value, ...  A name that starts
//     with a word of the page layout (`altezza`, `cima`, `riga`, `y`, ...)
//     is a print coordinate, not an amount.
//
// Every folder of the sources is read but four: `data` holds the exact type
// itself and the database layer that turns stored reals into it; `core`
// formats and reads the numbers of every box and grid, quantities and
// amounts alike, and draws the pages; `app` opens the windows and
// `searches` lists rows for the pickers, and neither holds a money rule.
// `admin` is read: the working context it fills carries amounts to the
// documents.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace vesk {
namespace {

const QStringList CartelleSenzaDenaro = {QStringLiteral("data"), QStringLiteral("core"), QStringLiteral("app"),
                                         QStringLiteral("searches")};

// The words a name of an amount is made of, with the field names of the
// tables (przart, cofart, cosmp, totrig, ...).  "tot..." as a whole word
// (totale, totiva, totdoc), "sc" with a digit as the line discounts.
const QRegularExpression &paroleImporto()
{
    static const QRegularExpression re(
        QStringLiteral("^(prezz|prz|cofart|cobart|cosmp|costo|costi|costo[a-z]$|import|total|tot[a-z]*$|imponib|iva|scont|sc\\d|conai|spes[ae]|"
                       "valor|valgia|netto|lordo|ricav|incass|pagat|saldo|dare$|avere$|accont|abbuon|bolli$|provvig|"
                       "ritenut|arrotondament|residu|dovut|euro|contant|utile|fatturato)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The first words of a print coordinate.
const QRegularExpression &paroleImpaginazione()
{
    static const QRegularExpression re(
        QStringLiteral("^(altezza|larghezza|cima|fondo|riga|colonna|x|y|passo|spessore|margine|posizione)$"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The words of an identifier: "prezzoNetto_iva" -> prezzo, Netto, iva.
QStringList parole(const QString &nome)
{
    static const QRegularExpression taglio(QStringLiteral("_|(?<=[a-z0-9])(?=[A-Z])"));
    QStringList p = nome.split(taglio);
    p.removeAll(QString());
    return p;
}

bool nomeDiImporto(const QString &nome)
{
    const QStringList p = parole(nome);
    if (p.isEmpty() || paroleImpaginazione().match(p.first()).hasMatch())
        return false;
    for (const QString &w : p)
        if (paroleImporto().match(w).hasMatch())
            return true;
    return false;
}

// Why a line of source lets an amount travel as a double; empty when it
// does not.
QString motivo(const QString &riga)
{
    const QString pulita = riga.trimmed();
    if (pulita.startsWith(QLatin1String("//")) || pulita.startsWith(QLatin1Char('*')) ||
        pulita.startsWith(QLatin1String("/*")) || riga.contains(QLatin1String("// double:")))
        return {};
    const QString codice = riga.section(QLatin1String("//"), 0, 0);
    static const QRegularExpression versoDouble(QStringLiteral(R"(\.toDouble\s*\()"));
    static const QRegularExpression reale(QStringLiteral(R"(\.real\s*\()"));
    static const QRegularExpression andataRitorno(
        QStringLiteral(R"(fromDouble\s*\(.*\.(toDouble|real|value|toFloat)\s*\()"));
    // A double declared with a name: the type, then the name, not a call.
    static const QRegularExpression dichiarato(
        QStringLiteral(R"(\b(?:double|float)\b\s*>?\s*[&*]?\s*([A-Za-z_]\w*)\b(?!\s*\())"));
    // The further names of "double a = 0, b = 0;".
    static const QRegularExpression elenco(
        QStringLiteral(R"(^\s*(?:(?:static|const|constexpr|inline|mutable)\s+)*(?:double|float)\s+(.*)$)"));
    static const QRegularExpression altroNome(QStringLiteral(R"(,\s*([A-Za-z_]\w*)\s*(?==|;|,|\{|$))"));

    QStringList perche;
    if (codice.contains(andataRitorno))
        perche << QStringLiteral("an amount through a double");
    else if (codice.contains(versoDouble))
        perche << QStringLiteral(".toDouble(");
    if (codice.contains(reale) && perche.isEmpty())
        perche << QStringLiteral("a stored real read as a double");
    QStringList nomi;
    for (auto it = dichiarato.globalMatch(codice); it.hasNext();)
        nomi << it.next().captured(1);
    if (const auto m = elenco.match(codice); m.hasMatch())
        for (auto it = altroNome.globalMatch(m.captured(1)); it.hasNext();)
            nomi << it.next().captured(1);
    QStringList importi;
    for (const QString &n : std::as_const(nomi))
        if (nomeDiImporto(n) && !importi.contains(n))
            importi << n;
    if (!importi.isEmpty())
        perche << QStringLiteral("amount held in a double (") + importi.join(QStringLiteral(", ")) + QLatin1Char(')');
    return perche.join(QStringLiteral("; "));
}

TEST(DenaroEsatto, TheReadingCatchesEveryWayAnAmountBecomesADouble)
{
    struct Caso {
        const char *riga;
        bool presa;
    };
    const Caso casi[] = {
        // Values read as doubles.
        {"    const double q = r.value(campo).toDouble();", true},
        {"    m.quantita = riga.real(QStringLiteral(\"quantita\"));", true},
        {"    t.spese = Decimal::fromDouble(r.value(QStringLiteral(\"spese\")).toDouble());", true},
        {"    const Decimal c = Decimal::fromDouble(r.real(QStringLiteral(\"costof\")));", true},
        // Amounts held in doubles: members, lists of names, parameters.
        {"    double prezzo = 0;          // list price", true},
        {"    double qinv = 0, qgia = 0, valgia = 0;", true},
        {"    std::optional<double> totale = {};", true},
        {"Decimal lordo(double importoRiga, int decimali);", true},
        {"    float sconto_cliente;", true},
        {"    double totaleIva = 0;", true},
        {"    double sc1ord = 0;", true},
        {"    double przart = 0;", true},
        // Allowed: a reason given, a rate, a quantity, a coordinate, a comment.
        {"    double aliquota = r.real(QStringLiteral(\"perce\")); // double: a VAT rate", false},
        {"    double ricarico = 0;", false},
        {"    double quantita = 0;", false},
        {"    inline constexpr double AltezzaTotali = 20;", false},
        {"    const double yTotali = y2 + 38;", false},
        {"    // a double prezzo here is only a comment: .toDouble(", false},
        {"    const Decimal totale = r.decimal(QStringLiteral(\"totale\"));", false},
        {"    double costante(double x);", false},
        {"    void disegnaTratto(QPointF da, double spessorePixel);", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(!motivo(QString::fromUtf8(c.riga)).isEmpty(), c.presa) << c.riga;
}

TEST(DenaroEsatto, NoAmountTravelsAsADouble)
{
    const QString radice = QStringLiteral(VESK_SORGENTI);
    QMap<QString, QStringList> trovati;   // by file
    int letti = 0;
    const QStringList cartelle = QDir(radice).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &cartella : cartelle) {
        if (CartelleSenzaDenaro.contains(cartella))
            continue;
        QDirIterator it(radice + QLatin1Char('/') + cartella, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString percorso = it.next();
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
            ++letti;
            const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < righe.size(); ++i)
                if (const QString m = motivo(righe.at(i)); !m.isEmpty())
                    trovati[percorso.mid(radice.size() + 1)]
                        << QStringLiteral("  %1: %2\n      %3").arg(i + 1).arg(m, righe.at(i).trimmed());
        }
    }
    EXPECT_GT(letti, 300) << "the sources were not found under " << radice.toStdString();
    QString elenco;
    for (auto it = trovati.cbegin(); it != trovati.cend(); ++it)
        elenco += it.key() + QLatin1Char('\n') + it.value().join(QLatin1Char('\n')) + QLatin1Char('\n');
    EXPECT_TRUE(trovati.isEmpty()) << trovati.size() << " files:\n" << elenco.toStdString();
}

} // namespace
} // namespace vesk
