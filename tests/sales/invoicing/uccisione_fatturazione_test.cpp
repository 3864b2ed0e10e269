// The deferred invoicing run killed with SIGKILL at a random moment, in a
// child process running this same test binary over a prepared database:
// whatever moment the kill lands on, the database holds whole invoices
// only (every header with its reference and copied lines, totals agreeing
// with the stored summary), every note on an invoice marked invoiced and
// every invoiced note on one, the series at the highest number written,
// the stock counters equal to the journal and untouched by the run, each
// posting on exactly one line; a second run then invoices the rest with
// consecutive numbers.  The seed of the moments is printed (and taken from
// VESK_SEME_UCCISIONE when set) so a failing round can be run again.

#include "documents/documenti_prova.h"
#include "sales/invoicing/fatturazione_differita.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <unistd.h>

using namespace vesk;
using namespace vesk::sales::invoicing;

namespace {

// The child's database, when this process is the child.
const char *const VariabileFiglio = "VESK_FATTURAZIONE_DA_UCCIDERE";

constexpr int ClientiUccisione = 60;
constexpr int BolleUccisione = 180;
constexpr int RigheUccisione = 5;
constexpr int ArticoliUccisione = 12;
constexpr qint64 PrimaFatturaUccisione = 100;      // the series' last number before the run

SelezioneFatturazione selezioneUccisione()
{
    SelezioneFatturazione s;
    s.societa = 1;
    s.dal = QDate(2026, 3, 1);
    s.al = QDate(2026, 3, 31);
    s.dataFattura = QDate(2026, 3, 31);
    s.anno = 2026;
    return s;
}

// The child: the run over the given database, telling the parent after
// each customer how far it got; it never returns to the test runner.
[[noreturn]] void eseguiFiglioUccisione(const QString &path)
{
    auto db = data::Database::open(path);
    if (!db) {
        std::fprintf(stdout, "errore %s\n", qPrintable(db.error()));
        std::fflush(stdout);
        _exit(3);
    }
    std::fprintf(stdout, "via\n");
    std::fflush(stdout);
    auto esito = fatturaBolle(*db, selezioneUccisione(), [](int fatte, int totale) {
        std::fprintf(stdout, "%d %d\n", fatte, totale);
        std::fflush(stdout);
    });
    std::fprintf(stdout, "fine %s\n", esito ? "ok" : qPrintable(esito.error()));
    std::fflush(stdout);
    _exit(esito ? 0 : 4);
}

class UccisioneFatturazione : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        const QByteArray figlio = qgetenv(VariabileFiglio);
        if (!figlio.isEmpty())
            eseguiFiglioUccisione(QString::fromLocal8Bit(figlio));
        DocumentiProva::SetUp();
    }

    qint64 numero(const QString &sql, const QVariantList &parametri = {})
    {
        auto r = db.first(sql, parametri);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql.toStdString();
        return r.ok() && r->has_value() ? (**r).integer(t("n")) : -1;
    }

    // 180 notes of 5 lines of 12 items for 60 customers, as the delivery
    // note editor saves them (stock posted, journal written).
    void preparaBolle()
    {
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri WHERE tipo = 'FA'")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FA', 2026, ?)"),
                            {PrimaFatturaUccisione})
                        .ok());
        ASSERT_TRUE(db.exec(t("INSERT OR IGNORE INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22), "
                              "('10', 'IVA 10', 10)"))
                        .ok());
        for (int i = 0; i < ArticoliUccisione; ++i) {
            articolo(t("U%1").arg(i), {{t("qgia"), 1000}, {t("valgia"), 2000}, {t("cosmp"), 2}});
            barcode(t("800%1").arg(i), t("U%1").arg(i), {{t("egia"), 1000}});
        }
        for (int c = 1; c <= ClientiUccisione; ++c)
            ASSERT_TRUE(db.insert(t("clienti"), {{t("codcliente"), c}, {t("dsccliente"), t("CLIENTE %1").arg(c)}}).ok());
        data::Transaction tx(db);
        for (int b = 0; b < BolleUccisione; ++b) {
            QList<documents::RigaDocumento> righe;
            for (int r = 0; r < RigheUccisione; ++r) {
                const int i = (b * RigheUccisione + r) % ArticoliUccisione;
                const double quantita = 1 + r % 3;
                const double prezzo = 2.5 + (b + r) % 7 * 1.25;
                documents::RigaDocumento riga = rigaArticolo("", "", quantita, prezzo);
                unisci(riga.campi, {{t("articoli"), t("U%1").arg(i)},
                                    {t("eanrig"), t("800%1").arg(i)},
                                    {t("totrig"), quantita * prezzo},
                                    {t("iva"), r % 2 ? t("10") : t("22")}});
                righe.append(riga);
            }
            documents::SalvataggioDocumento s = nuovaBolla(righe);
            const int cliente = b % ClientiUccisione + 1;
            unisci(*s.testata, {{t("cliente"), cliente}, {t("dsccliente"), t("CLIENTE %1").arg(cliente)},
                                {t("dataor"), t("2026-03-%1").arg(1 + b % 28, 2, 10, QLatin1Char('0'))}});
            ASSERT_TRUE(documents::salva(db, s).ok());
        }
        ASSERT_TRUE(tx.commit().ok());
    }

    // The counters of every item and barcode, to compare before and after.
    std::map<QString, std::vector<double>> contatoriTutti()
    {
        std::map<QString, std::vector<double>> c;
        auto articoli = db.query(t("SELECT codart, qven, qgia, valgia FROM articoli"));
        auto barcode = db.query(t("SELECT eanare, even, egia FROM codean"));
        EXPECT_TRUE(articoli.ok() && barcode.ok());
        if (!articoli || !barcode)
            return c;
        for (const data::Row &r : std::as_const(*articoli))
            c[r.text(t("codart"))] = {r.real(t("qven")), r.real(t("qgia")), r.real(t("valgia"))};
        for (const data::Row &r : std::as_const(*barcode))
            c[t("ean ") + r.text(t("eanare"))] = {r.real(t("even")), r.real(t("egia"))};
        return c;
    }

    // Whatever the kill left must be whole.
    void controllaIntegra(const std::map<QString, std::vector<double>> &contatoriPrima, qint64 giornalePrima)
    {
        // No line without its header, no header without lines.
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM fatmo m WHERE NOT EXISTS (SELECT 1 FROM fatte f WHERE "
                           "f.codutente = m.codute AND f.anno = m.bannoc AND f.numero = m.bnumer)")),
                  0);
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM fatte f WHERE NOT EXISTS (SELECT 1 FROM fatmo m WHERE "
                           "m.codute = f.codutente AND m.bannoc = f.anno AND m.bnumer = f.numero)")),
                  0);
        // Each note on an invoice: one reference line and every line of
        // the note copied; the note marked invoiced.
        auto note = db.query(t("SELECT bnumer, annobo, numbo, SUM(tipmov = 'NO') AS rif, SUM(tipmov = 'AR') AS copiate "
                               "FROM fatmo GROUP BY bnumer, annobo, numbo"));
        ASSERT_TRUE(note.ok());
        for (const data::Row &r : std::as_const(*note)) {
            SCOPED_TRACE(r.integer(t("numbo")));
            EXPECT_EQ(r.integer(t("rif")), 1);
            EXPECT_EQ(r.integer(t("copiate")), RigheUccisione);
            EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM bolte WHERE codutente = 1 AND anno = ? AND numero = ? "
                               "AND flagfa = 'F'"),
                             {r.integer(t("annobo")), r.integer(t("numbo"))}),
                      1);
        }
        // Every invoiced note is on an invoice.
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM bolte b WHERE flagfa = 'F' AND NOT EXISTS (SELECT 1 FROM fatmo m "
                           "WHERE m.codute = b.codutente AND m.annobo = b.anno AND m.numbo = b.numero)")),
                  0);
        // Totals: the taxable amount is the stored slots' sum to the cent
        // and the lines' sum; the total adds the tax.
        auto fatture = db.query(t("SELECT * FROM fatte"));
        ASSERT_TRUE(fatture.ok());
        for (const data::Row &f : std::as_const(*fatture)) {
            SCOPED_TRACE(f.integer(t("numero")));
            double slot = 0;
            for (int i = 1; i <= 7; ++i)
                slot += f.real(t("imp%1").arg(i, 2, 10, QLatin1Char('0')));
            EXPECT_NEAR(f.real(t("totimp")), std::round(slot * 100) / 100, 1e-9);
            auto righe = db.first(t("SELECT COALESCE(SUM(totrig), 0) AS s FROM fatmo WHERE codute = 1 AND bannoc = ? "
                                    "AND bnumer = ? AND tipmov = 'AR'"),
                                  {f.integer(t("anno")), f.integer(t("numero"))});
            ASSERT_TRUE(righe.ok());
            EXPECT_NEAR(f.real(t("totimp")), (**righe).real(t("s")), 0.005);
            EXPECT_GT(f.real(t("totiva")), 0);
            EXPECT_NEAR(f.real(t("totale")), f.real(t("totimp")) + f.real(t("totiva")) + f.real(t("bolli")), 1e-6);
        }
        // The series stands at the highest invoice written.
        EXPECT_EQ(numero(t("SELECT ultnum AS n FROM numeri WHERE codutente = 1 AND tipo = 'FA' AND anno = 2026")),
                  numero(t("SELECT COALESCE(MAX(numero), ?) AS n FROM fatte WHERE codutente = 1 AND anno = 2026"),
                         {PrimaFatturaUccisione}));
        // The run moves no goods: counters as before it, and equal to the
        // opening stock plus what the journal's live postings moved.
        EXPECT_EQ(contatoriTutti(), contatoriPrima);
        for (int i = 0; i < ArticoliUccisione; ++i) {
            auto g = db.first(t("SELECT COALESCE(SUM(qgia), 0) AS q, COALESCE(SUM(qven), 0) AS v, "
                                "COALESCE(SUM(egia), 0) AS e FROM movimag WHERE codart = ? AND COALESCE(stornata, '') <> 'S'"),
                              {t("U%1").arg(i)});
            ASSERT_TRUE(g.ok());
            const std::vector<double> &art = contatoriPrima.at(t("U%1").arg(i));
            EXPECT_NEAR(1000 + (**g).real(t("q")), art[1], 1e-6) << i;
            EXPECT_NEAR((**g).real(t("v")), art[0], 1e-6) << i;
            EXPECT_NEAR(1000 + (**g).real(t("e")), contatoriPrima.at(t("ean 800%1").arg(i))[1], 1e-6) << i;
        }
        // Each live posting is on exactly one existing line: a note line
        // still to invoice, or an invoice line with its conversion.
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' AND quantita <> 0")),
                  giornalePrima);
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM movimag g WHERE COALESCE(stornata, '') <> 'S' AND quantita <> 0 "
                           "AND NOT ((g.tabdoc = 'bolmo' AND EXISTS (SELECT 1 FROM bolmo b JOIN bolte h ON "
                           "h.codutente = b.codute AND h.anno = b.bannoc AND h.numero = b.bnumer WHERE h.flagfa = 'B' "
                           "AND b.codute = g.codute AND b.bannoc = g.anno AND b.bnumer = g.numero AND b.bns = g.riga)) "
                           "OR (g.tabdoc = 'fatmo' AND EXISTS (SELECT 1 FROM fatmo f JOIN conversioni c ON "
                           "c.tabdst = 'fatmo' AND c.codute = f.codute AND c.annodst = f.bannoc AND c.numdst = f.bnumer "
                           "AND c.rigadst = f.bns AND c.tabori = 'bolmo' AND c.spostata = 'S' WHERE f.codute = g.codute "
                           "AND f.bannoc = g.anno AND f.bnumer = g.numero AND f.bns = g.riga)))")),
                  0);
        // Every invoice line is linked: the item lines to their note lines,
        // the reference lines to their notes.
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM fatmo")),
                  numero(t("SELECT COUNT(*) AS n FROM conversioni WHERE tabdst = 'fatmo'")));
    }
};

TEST_F(UccisioneFatturazione, AKilledRunLeavesWholeInvoicesAndASecondRunCompletesWithoutGaps)
{
    preparaBolle();
    if (HasFatalFailure())
        return;
    const auto contatoriPrima = contatoriTutti();
    const qint64 giornalePrima = numero(t("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' "
                                          "AND quantita <> 0"));
    ASSERT_EQ(giornalePrima, qint64(BolleUccisione) * RigheUccisione);
    const QString modello = db.path();
    db = data::Database();
    data::Database::closeAll();

    const QByteArray semeDato = qgetenv("VESK_SEME_UCCISIONE");
    const quint32 seme = semeDato.isEmpty() ? QRandomGenerator::global()->generate() : semeDato.toUInt();
    std::printf("seme dell'uccisione: %u (VESK_SEME_UCCISIONE)\n", seme);
    std::fflush(stdout);
    RecordProperty("seme", std::to_string(seme));
    std::mt19937 caso(seme);

    for (int giro = 0; giro < 3; ++giro) {
        // The kill lands after a random customer of each third of the run,
        // a few milliseconds on, most often inside an invoice's transaction.
        const int dopo = std::uniform_int_distribution<int>(giro * 20, giro * 20 + 19)(caso);
        const int attesa = std::uniform_int_distribution<int>(0, 40)(caso);
        SCOPED_TRACE(testing::Message() << "giro " << giro << ", dopo " << dopo << " clienti e " << attesa << " ms");
        const QString path = test::home() + t("/giro%1.db").arg(giro);
        ASSERT_TRUE(QFile::copy(modello, path));

        QProcess figlio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(VariabileFiglio), path);
        // The child's own data folder goes with this test's, even when
        // the kill leaves it behind.
        env.insert(t("TMPDIR"), test::home());
        figlio.setProcessEnvironment(env);
        figlio.setProcessChannelMode(QProcess::SeparateChannels);
        figlio.start(QCoreApplication::applicationFilePath(),
                     {t("--gtest_filter=UccisioneFatturazione.AKilledRunLeavesWholeInvoicesAndASecondRunCompletesWithoutGaps")});
        ASSERT_TRUE(figlio.waitForStarted(30000));
        int clienti = -1;       // progress lines seen; -1 until the run starts
        QByteArray uscita;
        while (clienti < dopo && figlio.state() != QProcess::NotRunning) {
            if (!figlio.canReadLine() && !figlio.waitForReadyRead(30000))
                break;
            while (figlio.canReadLine()) {
                const QByteArray riga = figlio.readLine();
                uscita += riga;
                if (riga.startsWith("via"))
                    clienti = 0;
                else if (clienti >= 0 && !riga.isEmpty() && std::isdigit(static_cast<unsigned char>(riga[0])))
                    ++clienti;
            }
        }
        QThread::msleep(attesa);
        if (figlio.state() != QProcess::NotRunning) {
            figlio.kill();
            ASSERT_TRUE(figlio.waitForFinished(30000));
        }
        uscita += figlio.readAllStandardOutput();
        ASSERT_GE(clienti, 0) << uscita.constData() << figlio.readAllStandardError().constData();
        // A journal left behind: the kill fell inside an invoice's writes.
        const bool interrotta = QFile::exists(path + t("-journal"));
        std::printf("giro %d: ucciso dopo %d clienti e %d ms%s\n", giro, clienti, attesa,
                    interrotta ? ", a fattura aperta" : "");
        std::fflush(stdout);

        // Opening the file rolls back the invoice the kill interrupted.
        auto aperto = data::Database::open(path);
        ASSERT_TRUE(aperto.ok()) << aperto.error().toStdString();
        db = *aperto;
        const qint64 scritte = numero(t("SELECT COUNT(*) AS n FROM fatte"));
        controllaIntegra(contatoriPrima, giornalePrima);

        // A second run invoices the rest, going on from the last number.
        auto seconda = fatturaBolle(db, selezioneUccisione());
        if (scritte == ClientiUccisione) {
            ASSERT_FALSE(seconda.ok());
            EXPECT_EQ(seconda.error(), MsgBolleDaFatturareAssenti);
        } else {
            ASSERT_TRUE(seconda.ok()) << seconda.error().toStdString();
            EXPECT_TRUE(seconda->interrotta.isEmpty()) << seconda->interrotta.toStdString();
            EXPECT_EQ(seconda->primo, PrimaFatturaUccisione + scritte + 1);
            EXPECT_EQ(seconda->fatture, ClientiUccisione - scritte);
        }
        controllaIntegra(contatoriPrima, giornalePrima);
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM bolte WHERE flagfa <> 'F'")), 0);
        // One invoice per customer, numbered with no gap and no repeat.
        EXPECT_EQ(numero(t("SELECT COUNT(DISTINCT cliente) AS n FROM fatte")), ClientiUccisione);
        EXPECT_EQ(numero(t("SELECT COUNT(DISTINCT numero) AS n FROM fatte")), ClientiUccisione);
        EXPECT_EQ(numero(t("SELECT MIN(numero) AS n FROM fatte")), PrimaFatturaUccisione + 1);
        EXPECT_EQ(numero(t("SELECT MAX(numero) AS n FROM fatte")), PrimaFatturaUccisione + ClientiUccisione);
        EXPECT_EQ(numero(t("SELECT COUNT(*) AS n FROM conversioni WHERE tabdst = 'fatmo'")),
                  qint64(BolleUccisione) * (RigheUccisione + 1));
        db = data::Database();
        data::Database::closeAll();
    }
}

} // namespace
