// The amounts of the electronic invoice: prices with five decimals,
// quantities with four, discounts with three, the exchange system's
// checks on exact values, and random invoices whose file declares, to the
// cent, the totals the invoice stores.

#include "documents/documenti_prova.h"
#include "documents/totali.h"
#include "sales/register/fattura_xml.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

// A repeatable stream of random cases: whole numbers below a bound, and
// amounts of up to `massimo` units written with `decimali` places.
struct Casuale {
    quint64 seme;
    qint64 caso(quint64 n)
    {
        seme ^= seme << 13;
        seme ^= seme >> 7;
        seme ^= seme << 17;
        return qint64(seme % n);
    }
    QString numero(qint64 massimo, int decimali)
    {
        QString s = QString::number(1 + caso(quint64(massimo)));
        while (s.size() <= decimali)
            s.prepend(QLatin1Char('0'));
        return decimali == 0 ? s : s.left(s.size() - decimali) + QLatin1Char('.') + s.right(decimali);
    }
};

class ImportiXml : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        data::Schema schema;
        registerTables(schema);
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        cartella = test::home() + t("/fatture");
        QDir(cartella).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cartella));
        scrivi("utenti", {{t("codutente"), 1},
                          {t("dscutente"), t("DITTA ESEMPIO SRL")},
                          {t("indirizzo"), t("VIA ROMA 1")},
                          {t("cap"), t("00100")},
                          {t("località"), t("ROMA")},
                          {t("pr"), t("RM")},
                          {t("piva"), t("01234567897")},
                          {t("codfis"), t("01234567897")},
                          {t("codicetrasmittente"), t("")},
                          {t("percorsofatture"), cartella}});
        scrivi("clienti", {{t("codcliente"), 8},          {t("dsccliente"), t("BAR DEL CORSO")},
                           {t("indirizzo"), t("CORSO ITALIA 5")}, {t("cap"), t("20100")},
                           {t("citta"), t("MILANO")},       {t("provincia"), t("MI")},
                           {t("piva"), t("12345678903")},   {t("codfis"), t("")},
                           {t("pec"), t("bar@pec.it")},     {t("codiceae"), t("")}});
    }

    void scrivi(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(t(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    // Invoice `numero` of customer 8 with the header fields `campi`.
    void fattura(qint64 numero, const data::Values &campi = {})
    {
        data::Values v{{t("codutente"), 1}, {t("anno"), 2024},        {t("numero"), numero},
                       {t("dataor"), t("2024-03-05")}, {t("cliente"), 8}, {t("tipodoc"), t("FATTDIFF")},
                       {t("codtipdoc"), t("FA")}};
        v += campi;
        scrivi("fatte", v);
    }

    // Line `bns` of invoice `numero`: its total by the invoice's rule.
    void riga(qint64 numero, int bns, const char *quantita, const char *prezzo, const char *sconto,
              const char *iva = "22", const char *tipo = "V")
    {
        const Decimal q = *Decimal::parse(t(quantita));
        const Decimal p = *Decimal::parse(t(prezzo));
        const Decimal s = *Decimal::parse(t(sconto));
        const Decimal totale = documents::totaleRiga(documents::RegolaTotaleRiga::Fattura, true, q, p, s);
        scrivi("fatmo", {{t("codute"), 1},          {t("bannoc"), 2024},          {t("bnumer"), numero},
                         {t("bns"), bns},           {t("tipmov"), t("AR")},       {t("articoli"), t("A1")},
                         {t("descrizione"), t("VITE")}, {t("quantita"), q.toDouble()}, {t("prezzo"), p.toDouble()},
                         {t("sconto"), s.toDouble()}, {t("totrig"), totale.toDouble()}, {t("iva"), t(iva)},
                         {t("unitam"), t("PZ")},    {t("bflag1"), t(tipo)}});
    }

    // The totals stored by the invoice family's one routine.
    void totali(qint64 numero)
    {
        auto s = documents::scriviTotaliFattura(db, fatture(), {1, 2024, numero});
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
    }

    Result<QByteArray> file(qint64 numero)
    {
        return fatturaXml(db, ParametriXml{1, 2024, t("ditta@pec.it")}, {1, 2024, numero});
    }

    Decimal memorizzato(qint64 numero, const char *campo)
    {
        auto r = db.first(t("SELECT * FROM fatte WHERE codutente = 1 AND anno = 2024 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).decimal(t(campo)) : Decimal::outOfRange();
    }

    // The file validates with xmllint against the schema kept with the tests.
    void valido(const QByteArray &xml)
    {
        const QString percorso = cartella + t("/prova.xml");
        {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(xml);
        }
        QProcess p;
        const QString schema = qEnvironmentVariable("VESK_FIXTURES") + t("/fatturapa/FatturaPA_v1.2.1.xsd");
        p.start(t("xmllint"), {t("--noout"), t("--nonet"), t("--schema"), schema, percorso});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    QString cartella;
};

QStringList righeImporti(const QString &xml, const QString &inizio)
{
    QStringList r;
    for (const QString &riga : xml.split(QStringLiteral("\r\n")))
        if (riga.startsWith(inizio))
            r.append(riga);
    return r;
}

// The values of the elements `nome` in `xml`.
QList<Decimal> valoriImporti(const QString &xml, const char *nome)
{
    const QString apre = QLatin1Char('<') + QString::fromLatin1(nome) + QLatin1Char('>');
    const QString chiude = QStringLiteral("</") + QString::fromLatin1(nome) + QLatin1Char('>');
    QList<Decimal> v;
    for (const QString &riga : righeImporti(xml, apre))
        v.append(Decimal::parse(riga.mid(apre.size(), riga.size() - apre.size() - chiude.size())).value_or(Decimal::outOfRange()));
    return v;
}

Decimal sommaImporti(const QList<Decimal> &v)
{
    Decimal s;
    for (const Decimal &d : v)
        s += d;
    return s;
}

// A price with five decimals, a quantity with four, discounts of three
// decimals: written as they are, and each line checked on the exact values.
TEST_F(ImportiXml, FivePlacePricesFourPlaceQuantitiesAndFineDiscountsAreWrittenAsTheyAre)
{
    fattura(7);
    riga(7, 1, "10000", "0.01235", "0");
    riga(7, 2, "1.2345", "10", "0");
    riga(7, 3, "3", "10", "33.333");
    // 708.36 x 0.005 less 33.33 % is 2.36132: a price rounded to four
    // decimals before the product would make it 2.34.
    riga(7, 4, "708.36", "0.005", "33.33");
    riga(7, 5, "2", "-10", "12.345");
    totali(7);
    // The slot keeps each line's fifth decimal, as the lines do.
    EXPECT_EQ(memorizzato(7, "imp01"), *Decimal::parse(t("123.5")) + *Decimal::parse(t("12.345")) +
                                           *Decimal::parse(t("20.0001")) + *Decimal::parse(t("2.36132")) +
                                           *Decimal::parse(t("-17.531")));
    auto xml = file(7);
    ASSERT_TRUE(xml.ok()) << xml.error().toStdString();
    valido(*xml);
    const QString testo = QString::fromUtf8(*xml);
    EXPECT_EQ(righeImporti(testo, t("<Quantita>")),
              QStringList({t("<Quantita>10000.000</Quantita>"), t("<Quantita>1.2345</Quantita>"), t("<Quantita>3.000</Quantita>"),
                           t("<Quantita>708.360</Quantita>"), t("<Quantita>2.000</Quantita>")}));
    EXPECT_EQ(righeImporti(testo, t("<PrezzoUnitario>")),
              QStringList({t("<PrezzoUnitario>0.01235</PrezzoUnitario>"), t("<PrezzoUnitario>10.00000</PrezzoUnitario>"),
                           t("<PrezzoUnitario>10.00000</PrezzoUnitario>"), t("<PrezzoUnitario>0.00500</PrezzoUnitario>"),
                           t("<PrezzoUnitario>-10.00000</PrezzoUnitario>")}));
    // A discount of three decimals is the amount of one unit; two fit the percentage.
    EXPECT_EQ(righeImporti(testo, t("<Importo>")),
              QStringList({t("<Importo>3.3333</Importo>"), t("<Importo>-1.2345</Importo>")}));
    EXPECT_EQ(righeImporti(testo, t("<Percentuale>")), QStringList{t("<Percentuale>33.33</Percentuale>")});
    EXPECT_EQ(righeImporti(testo, t("<PrezzoTotale>")),
              QStringList({t("<PrezzoTotale>123.50</PrezzoTotale>"), t("<PrezzoTotale>12.34</PrezzoTotale>"),
                           t("<PrezzoTotale>20.00</PrezzoTotale>"), t("<PrezzoTotale>2.36</PrezzoTotale>"),
                           t("<PrezzoTotale>-17.53</PrezzoTotale>")}));
    EXPECT_EQ(righeImporti(testo, t("<ImportoTotaleDocumento>")),
              QStringList{t("<ImportoTotaleDocumento>") + memorizzato(7, "totale").toString(2) + t("</ImportoTotaleDocumento>")});
}

// Within the exchange system's tolerance a line passes, a cent past it is refused.
TEST_F(ImportiXml, TheLineCheckAllowsACentOnTheExactValues)
{
    struct Caso {
        const char *totrig;
        bool accettata;
    };
    // The exact total is 2.36132.
    const Caso casi[] = {{"2.36", true}, {"2.37", true}, {"2.35", false}, {"2.38", false}};
    qint64 numero = 20;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.totrig);
        ++numero;
        fattura(numero);
        riga(numero, 1, "708.36", "0.005", "33.33");
        ASSERT_TRUE(db.exec(t("UPDATE fatmo SET totrig = ? WHERE bnumer = ?"), {Decimal::parse(t(c.totrig))->toDouble(), numero})
                        .ok());
        totali(numero);
        auto xml = file(numero);
        EXPECT_EQ(xml.ok(), c.accettata) << (xml.ok() ? "" : xml.error().toStdString());
        if (!c.accettata && !xml.ok()) {
            EXPECT_TRUE(xml.error().startsWith(t("riga 1: il totale"))) << xml.error().toStdString();
        }
    }
}

// Many random invoices, their totals stored by the one routine: each file
// passes its checks, and its summary and total are the stored totals to
// the cent.
TEST_F(ImportiXml, RandomInvoicesDeclareTheirStoredTotals)
{
    Casuale casuale{20240305};
    const auto caso = [&casuale](quint64 n) { return casuale.caso(n); };
    const auto numero = [&casuale](qint64 massimo, int decimali) { return casuale.numero(massimo, decimali); };
    const char *const codici[] = {"22", "10", "04", "05", "53"};
    int conOmaggi = 0, conSpese = 0;
    for (qint64 n = 1; n <= 300; ++n) {
        SCOPED_TRACE(n);
        data::Values testata;
        if (caso(3) == 0) {
            const Decimal spese = *Decimal::parse(numero(5000, 2));
            testata += {{t("spese"), spese.toDouble()}, {t("ivaspe"), t("22")},
                        {t("imspes"), moltiplica(spese, *Decimal::parse(t("0.22")), 2).toDouble()}};
            ++conSpese;
        }
        if (caso(5) == 0)
            testata += {{t("bolli"), 2.0}};
        fattura(n, testata);
        const int righe = 1 + int(caso(8));
        for (int b = 1; b <= righe; ++b) {
            const char *codice = codici[caso(5)];
            const qint64 k = caso(10);
            const char *tipo = k == 0 ? "S" : "V";
            if (k == 1 && (QByteArray(codice) == "22" || QByteArray(codice) == "10")) {
                tipo = "O";
                ++conOmaggi;
            }
            QString q = numero(5000, int(caso(5)));
            if (caso(20) == 0)
                q.prepend(QLatin1Char('-'));
            const QString p = numero(5000000, 2 + int(caso(4)));
            const qint64 ks = caso(5);
            const QString s = ks < 3 ? t("0") : ks == 3 ? numero(6000, 2) : numero(60000, 3);
            riga(n, b, q.toLatin1().constData(), p.toLatin1().constData(), s.toLatin1().constData(), codice, tipo);
        }
        totali(n);
        auto xml = file(n);
        ASSERT_TRUE(xml.ok()) << xml.error().toStdString();
        if (n % 50 == 0)
            valido(*xml);
        const QString testo = QString::fromUtf8(*xml);
        const Decimal imposte = sommaImporti(valoriImporti(testo, "Imposta"));
        const Decimal imponibili = sommaImporti(valoriImporti(testo, "ImponibileImporto"));
        const Decimal bollo = sommaImporti(valoriImporti(testo, "ImportoBollo"));
        const Decimal totale = sommaImporti(valoriImporti(testo, "ImportoTotaleDocumento"));
        EXPECT_EQ(imposte, memorizzato(n, "totiva"));
        EXPECT_EQ(imponibili, memorizzato(n, "totimp") + memorizzato(n, "spese"));
        EXPECT_EQ(totale, memorizzato(n, "totale"));
        EXPECT_EQ(imponibili + imposte + bollo, totale);
    }
    // The random invoices did meet gifts and expenses.
    EXPECT_GT(conOmaggi, 10);
    EXPECT_GT(conSpese, 50);
}

// The file declares the totals an invoice stores: its taxes, its taxable
// amounts and its total.
void dichiaraTotali(const QString &testo, Decimal totiva, Decimal imponibili, Decimal totale)
{
    const Decimal imposte = sommaImporti(valoriImporti(testo, "Imposta"));
    EXPECT_EQ(imposte, totiva);
    EXPECT_EQ(sommaImporti(valoriImporti(testo, "ImponibileImporto")), imponibili);
    EXPECT_EQ(sommaImporti(valoriImporti(testo, "ImportoTotaleDocumento")), totale);
    EXPECT_EQ(sommaImporti(valoriImporti(testo, "ImponibileImporto")) + imposte +
                  sommaImporti(valoriImporti(testo, "ImportoBollo")),
              totale);
}

// Lines the invoice editor stores, whose totals it stores, each make a
// file: a sale and its return of one code that add up to nothing, and
// lines of a kind that counts in no total (a blank or a letter typed in
// the kind box) are declared as the totals count them.
TEST_F(ImportiXml, LinesThatAddUpToNothingOrCountInNoTotalAreDeclaredAsTheTotalsCountThem)
{
    struct Riga {
        const char *quantita, *prezzo, *iva, *tipo;
    };
    struct Caso {
        const char *nome;
        QList<Riga> righe;
        const char *dichiarato;     // the groups written: "rate|nature|taxable|tax" ...
    };
    const Caso casi[] = {
        {"una vendita esente e il suo reso", {{"2", "10", "53", "V"}, {"-2", "10", "53", "V"}, {"1", "5", "22", "V"}},
         "0.00|N4|0.00|0.00 22.00||5.00|1.10"},
        {"una vendita e il suo reso, unica aliquota", {{"3", "1.5", "10", "V"}, {"-3", "1.5", "10", "V"}},
         "10.00||0.00|0.00"},
        {"un omaggio esente, una vendita e il reso dello stesso codice",
         {{"1", "8", "51", "O"}, {"4", "2.5", "51", "V"}, {"-4", "2.5", "51", "V"}},
         "0.00|N4|8.00|0.00 0.00|N1|-8.00|0.00"},
        {"omaggi che si annullano", {{"1", "8", "22", "O"}, {"-1", "8", "22", "O"}, {"1", "1", "04", "V"}},
         "4.00||1.00|0.04 22.00||0.00|0.00"},
        {"tipo in bianco", {{"2", "10", "22", ""}, {"1", "4", "10", "V"}}, "10.00||4.00|0.40 22.00||0.00|0.00"},
        {"tipo sconosciuto accanto a una vendita dello stesso codice", {{"2", "10", "22", "X"}, {"1", "4", "22", "V"}},
         "22.00||4.00|0.88"},
        {"solo merce in sconto esente", {{"2", "10", "54", "S"}, {"1", "3", "05", "V"}},
         "5.00||3.00|0.15 0.00|N4|0.00|0.00"},
    };
    qint64 numero = 400;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ++numero;
        fattura(numero);
        int bns = 0;
        for (const Riga &r : c.righe)
            riga(numero, ++bns, r.quantita, r.prezzo, "0", r.iva, r.tipo);
        totali(numero);
        auto xml = file(numero);
        if (!xml.ok()) {
            ADD_FAILURE() << xml.error().toStdString();
            continue;
        }
        valido(*xml);
        const QString testo = QString::fromUtf8(*xml);
        QStringList gruppi;
        for (const QString &g : testo.split(t("<DatiRiepilogo>")).mid(1)) {
            const auto valore = [&g](const QString &tag) {
                const QString apre = t("<") + tag + t(">");
                const qsizetype i = g.indexOf(apre);
                return i < 0 ? QString() : g.mid(i + apre.size(), g.indexOf(t("</") + tag + t(">")) - i - apre.size());
            };
            gruppi << QStringList{valore(t("AliquotaIVA")), valore(t("Natura")), valore(t("ImponibileImporto")),
                                  valore(t("Imposta"))}
                          .join(QLatin1Char('|'));
        }
        gruppi.sort();
        QStringList attesi = t(c.dichiarato).split(QLatin1Char(' '));
        attesi.sort();
        EXPECT_EQ(gruppi, attesi);
        dichiaraTotali(testo, memorizzato(numero, "totiva"), memorizzato(numero, "totimp"), memorizzato(numero, "totale"));
    }
}

// Random invoices of every kind of line the editor stores, with at most
// the three gift codes the header keeps: exempt codes sold and given,
// returns that cancel a line, kinds that count in no total, transport
// costs at a taxed or an exempt code, a stamp duty, credit notes.  Every
// one is written and declares its stored totals.
TEST_F(ImportiXml, EveryInvoiceTheEditorStoresIsWritten)
{
    Casuale casuale{977};
    const auto caso = [&casuale](quint64 n) { return casuale.caso(n); };
    const auto numero = [&casuale](qint64 massimo, int decimali) { return casuale.numero(massimo, decimali); };
    const char *const codici[] = {"22", "10", "04", "05", "51", "52", "53", "54"};
    const char *const tipi[] = {"V", "V", "V", "V", "O", "O", "O", "S", "", "X"};
    struct Riga {
        QString quantita, prezzo, sconto;
        const char *iva, *tipo;
    };
    int annullate = 0, omaggiEsenti = 0, senzaTotale = 0;
    for (qint64 n = 1001; n <= 1800; ++n) {
        SCOPED_TRACE(n);
        data::Values testata;
        if (caso(4) == 0) {
            const Decimal spese = *Decimal::parse(numero(5000, 2));
            const bool tassate = caso(2) == 0;
            testata += {{t("spese"), spese.toDouble()}, {t("ivaspe"), tassate ? t("22") : t("53")},
                        {t("imspes"), tassate ? moltiplica(spese, *Decimal::parse(t("0.22")), 2).toDouble() : 0.0}};
        }
        if (caso(5) == 0)
            testata += {{t("bolli"), 2.0}};
        if (caso(6) == 0)
            testata += {{t("tipodoc"), t("NCREDCLI")}};
        fattura(n, testata);
        QSet<QByteArray> codiciOmaggio;
        QList<Riga> righe;
        const int quante = 1 + int(caso(6));
        for (int b = 1; b <= quante; ++b) {
            Riga r;
            if (!righe.isEmpty() && caso(5) == 0) {
                // The return of a line already entered.
                r = righe.at(caso(righe.size()));
                r.quantita = r.quantita.startsWith(QLatin1Char('-')) ? r.quantita.mid(1) : t("-") + r.quantita;
                ++annullate;
            } else {
                r.iva = codici[caso(8)];
                r.tipo = tipi[caso(10)];
                if (QByteArray(r.tipo) == "O") {
                    if (codiciOmaggio.size() == 3 && !codiciOmaggio.contains(r.iva))
                        r.tipo = "V";
                    else
                        codiciOmaggio.insert(r.iva);
                }
                omaggiEsenti += QByteArray(r.tipo) == "O" && QByteArray(r.iva) >= "50";
                senzaTotale += QByteArray(r.tipo) == "" || QByteArray(r.tipo) == "X";
                r.quantita = numero(caso(2) ? 50 : 5000, int(caso(5)));
                if (caso(6) == 0)
                    r.quantita.prepend(QLatin1Char('-'));
                r.prezzo = numero(caso(2) ? 300 : 5000000, 2 + int(caso(4)));
                const qint64 ks = caso(5);
                r.sconto = ks < 3 ? t("0") : ks == 3 ? numero(6000, 2) : numero(60000, 3);
            }
            righe.append(r);
            riga(n, b, r.quantita.toLatin1().constData(), r.prezzo.toLatin1().constData(), r.sconto.toLatin1().constData(),
                 r.iva, r.tipo);
        }
        totali(n);
        auto xml = file(n);
        ASSERT_TRUE(xml.ok()) << xml.error().toStdString();
        if (n % 100 == 0)
            valido(*xml);
        const QString testo = QString::fromUtf8(*xml);
        // A credit note stored negative is written with its signs turned.
        const Decimal totale = memorizzato(n, "totale");
        const bool girata = testo.contains(t("<TipoDocumento>TD04</TipoDocumento>")) &&
                            (totale < Decimal() || (totale.isZero() && memorizzato(n, "totimp") < Decimal()));
        const auto segnato = [girata](Decimal d) { return girata ? -d : d; };
        dichiaraTotali(testo, segnato(memorizzato(n, "totiva")),
                       segnato(memorizzato(n, "totimp") + memorizzato(n, "spese")), segnato(totale));
    }
    // The random invoices did meet what they are for.
    EXPECT_GT(annullate, 50);
    EXPECT_GT(omaggiEsenti, 50);
    EXPECT_GT(senzaTotale, 50);
}

} // namespace
