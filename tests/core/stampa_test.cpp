#include "core/stampa.h"
#include "core/stampanti.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vesk;

namespace {

// One typographic point in millimetres.
constexpr double MmPerPunto = 25.4 / 72;

// The recording device prints on the printable area of an A4 sheet,
// 200 x 287 mm: a scale (0,0)-(200,287) is therefore in millimetres.
constexpr double LarghezzaMm = 200;
constexpr double AltezzaMm = 287;

class StampaTest : public testing::Test {
protected:
    void TearDown() override { sostituisciStampanti(nullptr); }

    // Installs printers that record, and keeps a handle on them.
    StampantiRegistrate &installa(QStringList nomi, QString predefinita = QString())
    {
        auto finte = std::make_unique<StampantiRegistrate>(std::move(nomi), std::move(predefinita));
        StampantiRegistrate &handle = *finte;
        sostituisciStampanti(std::move(finte));
        return handle;
    }
};

int pagineDelPdf(const QByteArray &pdf)
{
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(QString::fromLatin1(pdf).count(pagina));
}

} // namespace

TEST_F(StampaTest, ListingHeaderLandsAtTheUserScalePositions)
{
    // A listing header as the table listings print it, on a 450 x 650 scale.
    RegistroStampa registro;
    registro.impostaScala(0, 0, 450, 650);
    registro.impostaPosizione(10, 20);
    registro.impostaCarattere(QStringLiteral("courier new"));
    registro.impostaDimensione(10);
    registro.scrivi(QStringLiteral("31/12/2025"));
    registro.impostaDimensione(14);
    registro.impostaGrassetto(true);
    registro.scriviRiga(QStringLiteral("     STAMPA ELENCO CATEGORIE"));
    registro.impostaSpessore(3);
    registro.riquadro(10, 45, 250, 65);
    registro.impostaPosizione(12, 47);
    registro.impostaDimensione(8);
    registro.scriviRiga(QStringLiteral("Descrizione"));
    ASSERT_TRUE(registro.fine().ok());

    const Registrazione &r = registro.registrazione();
    ASSERT_EQ(r.testi.size(), 3);
    const Carattere data{QStringLiteral("courier new"), 10, false, false, false};
    EXPECT_EQ(r.testi[0], (TestoStampato{QStringLiteral("31/12/2025"), 10, 20, data, 1}));

    // Ten courier characters at 10 points are 60 points wide; 450 units span 200 mm.
    const double larghezzaData = 60 * MmPerPunto * 450 / LarghezzaMm;
    const TestoStampato &titolo = r.testi[1];
    EXPECT_NEAR(titolo.x, 10 + larghezzaData, 0.005 * larghezzaData);
    EXPECT_EQ(titolo.y, 20);
    EXPECT_TRUE(titolo.carattere.grassetto);
    EXPECT_EQ(titolo.carattere.punti, 14);

    EXPECT_EQ(r.tratti, (QList<TrattoStampato>{{TrattoStampato::Riquadro, 10, 45, 250, 65, 3, 1}}));
    EXPECT_EQ(r.testi[2].x, 12);
    EXPECT_EQ(r.testi[2].y, 47);
    EXPECT_TRUE(r.finita);
}

TEST_F(StampaTest, StayingOnTheLineAndEndingItMoveTheCursor)
{
    struct Caso {
        const char *nome;
        double x1, y1, x2, y2;
    };
    const Caso casi[] = {
        {"millimetres", 0, 0, LarghezzaMm, AltezzaMm},
        {"listing scale", 0, 0, 450, 650},
        {"shifted origin", 100, 50, 620, 730},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        RegistroStampa registro;
        registro.impostaScala(c.x1, c.y1, c.x2, c.y2);
        const double perMmX = (c.x2 - c.x1) / LarghezzaMm;
        const double perMmY = (c.y2 - c.y1) / AltezzaMm;
        registro.impostaCarattere(QStringLiteral("courier new"));
        registro.impostaDimensione(12);
        const double x0 = c.x1 + 30;
        const double y0 = c.y1 + 40;
        registro.impostaPosizione(x0, y0);

        // Five 12-point courier characters: 5 x 7.2 points.
        registro.scrivi(QStringLiteral("ABCDE"));
        EXPECT_NEAR(registro.posizioneX(), x0 + 36 * MmPerPunto * perMmX, 0.005 * 36 * MmPerPunto * perMmX);
        EXPECT_EQ(registro.posizioneY(), y0);
        EXPECT_DOUBLE_EQ(registro.posizioneX() - x0, registro.larghezzaTesto(QStringLiteral("ABCDE")));

        // A courier line is about 1.13 em high.
        registro.scriviRiga(QStringLiteral("FG"));
        EXPECT_EQ(registro.posizioneX(), c.x1);
        EXPECT_NEAR(registro.posizioneY() - y0, 12 * 1.133 * MmPerPunto * perMmY, 0.03 * 12 * MmPerPunto * perMmY);

        // An empty line prints nothing and moves down one line.
        const double prima = registro.posizioneY();
        registro.scriviRiga();
        EXPECT_NEAR(registro.posizioneY() - prima, registro.altezzaTesto(), 1e-9);

        const Registrazione &r = registro.registrazione();
        ASSERT_EQ(r.testi.size(), 2);
        EXPECT_EQ(r.testi[1].x, registro.larghezzaTesto(QStringLiteral("ABCDE")) + x0);
        EXPECT_EQ(r.testi[1].y, y0);
    }
}

TEST_F(StampaTest, FixedUnitsMeasureThePrintableArea)
{
    RegistroStampa registro;
    registro.impostaUnita(Unita::Millimetri);
    EXPECT_NEAR(registro.scala().width(), LarghezzaMm, 1e-6);
    EXPECT_NEAR(registro.scala().height(), AltezzaMm, 1e-6);
    registro.impostaUnita(Unita::Twip);
    EXPECT_NEAR(registro.scala().width(), LarghezzaMm / 25.4 * 1440, 1e-6);
    registro.impostaCarattere(QStringLiteral("courier new"));
    registro.impostaDimensione(10);
    EXPECT_NEAR(registro.larghezzaTesto(QStringLiteral("X")), 6 * 20, 1);   // 6 points, 20 twips each
}

TEST_F(StampaTest, NewPageCountsPagesAndKeepsTheSettings)
{
    RegistroStampa registro;
    registro.impostaScala(0, 0, 520, 680);
    registro.impostaCarattere(QStringLiteral("times new roman"));
    registro.impostaSpessore(4);
    registro.impostaPosizione(300, 45);
    registro.scriviRiga(QStringLiteral("FATTURA"));
    registro.nuovaPagina();
    EXPECT_EQ(registro.posizioneX(), 0);
    EXPECT_EQ(registro.posizioneY(), 0);
    registro.nuovaPagina();
    registro.linea(2, 220, 510, 220);
    registro.scrivi(QStringLiteral("Totali"));
    registro.immagine(QImage(40, 20, QImage::Format_RGB32), 300, 600, 340, 620);
    ASSERT_TRUE(registro.fine().ok());

    const Registrazione &r = registro.registrazione();
    EXPECT_EQ(r.pagine, 3);
    EXPECT_EQ(registro.pagina(), 3);
    EXPECT_EQ(r.testiPagina(2).size(), 0);
    ASSERT_EQ(r.testiPagina(3).size(), 1);
    const TestoStampato totali = r.testiPagina(3).first();
    EXPECT_EQ(totali.carattere.nome, QStringLiteral("times new roman"));
    // A line leaves the cursor at its end, where the next text starts.
    EXPECT_EQ(totali.x, 510);
    EXPECT_EQ(totali.y, 220);
    EXPECT_EQ(r.trattiPagina(3), (QList<TrattoStampato>{{TrattoStampato::Linea, 2, 220, 510, 220, 4, 3}}));
    ASSERT_EQ(r.immagini.size(), 1);
    EXPECT_EQ(r.immagini[0].area, QRectF(300, 600, 40, 20));
    EXPECT_EQ(r.immagini[0].pagina, 3);
}

TEST_F(StampaTest, AJobNotEndedIsThrownAway)
{
    std::shared_ptr<Registrazione> dati;
    {
        RegistroStampa registro;
        dati = registro.condivisa();
        registro.scrivi(QStringLiteral("mezza stampa"));
    }
    EXPECT_TRUE(dati->annullata);
    EXPECT_FALSE(dati->finita);

    const QString percorso = QDir(test::home()).filePath(QStringLiteral("interrotta.pdf"));
    {
        auto pdf = apriPdf(percorso);
        ASSERT_TRUE(pdf.ok()) << pdf.error().toStdString();
        (*pdf)->scrivi(QStringLiteral("mezza stampa"));
    }
    EXPECT_FALSE(QFile::exists(percorso));
}

TEST_F(StampaTest, PdfIsWrittenWithItsPagesAndNeedsNoPrinter)
{
    StampantiRegistrate &nessuna = installa({});
    const QString percorso = QDir(test::home()).filePath(QStringLiteral("fattura.pdf"));
    auto pdf = apriPdf(percorso, QStringLiteral("Fattura 15"));
    ASSERT_TRUE(pdf.ok()) << pdf.error().toStdString();
    Stampa &s = **pdf;
    s.impostaScala(0, 0, 520, 680);
    s.impostaSpessore(4);
    for (int pagina = 1; pagina <= 3; ++pagina) {
        if (pagina > 1)
            s.nuovaPagina();
        s.riquadro(2, 100, 250, 170);
        s.riquadroPieno(2, 210, 70, 220);
        s.immagine(QImage(40, 20, QImage::Format_RGB32), 300, 600, 340, 620);
        s.impostaPosizione(300, 45);
        s.impostaCarattere(QStringLiteral("times new roman"));
        s.scriviRiga(QStringLiteral("FATTURA pagina ") + QString::number(pagina));
    }
    EXPECT_FALSE(QFile::exists(percorso));   // nothing on disk before the end
    ASSERT_TRUE(s.fine().ok());

    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contenuto = file.readAll();
    EXPECT_TRUE(contenuto.startsWith("%PDF"));
    EXPECT_EQ(pagineDelPdf(contenuto), 3);
    EXPECT_TRUE(nessuna.lavori().isEmpty());
}

TEST_F(StampaTest, PdfInAFolderThatDoesNotExistIsRefused)
{
    const QString percorso = QDir(test::home()).filePath(QStringLiteral("manca/fattura.pdf"));
    auto pdf = apriPdf(percorso);
    ASSERT_FALSE(pdf.ok());
    EXPECT_TRUE(pdf.error().contains(percorso));
}

TEST_F(StampaTest, WindowsFacesResolveToInstalledLiberationFamilies)
{
    struct Caso {
        QString nome;
        QString famiglia;
    };
    const Caso casi[] = {
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("ARIAL"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("TERMINAL"), QStringLiteral("Liberation Mono")},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(famigliaCarattere(c.nome), c.famiglia) << c.nome.toStdString();
        Carattere carattere;
        carattere.nome = c.nome;
        carattere.grassetto = true;
        const QFontInfo installato(fontDi(carattere));
        EXPECT_EQ(installato.family(), c.famiglia) << c.nome.toStdString();
        EXPECT_TRUE(installato.bold());
    }
}

TEST_F(StampaTest, WithNoPrinterThePrintIsOfferedAsAPdfFileAndDeclinedWritesNothing)
{
    StampantiRegistrate &nessuna = installa({});
    struct Caso {
        const char *nome;
        Risposta risposta;
        QString percorso;       // answered to the save dialog; empty: none asked
        QString atteso;         // the file written; empty: refused, nothing written
    };
    const QString cartella = test::home();
    const Caso casi[] = {
        {"no", Risposta::No, QString(), QString()},
        {"si, dialogo annullato", Risposta::Si, QStringLiteral(""), QString()},
        {"si", Risposta::Si, cartella + QStringLiteral("/fattura.pdf"), cartella + QStringLiteral("/fattura.pdf")},
        // A name without the suffix gets it: a database is never replaced.
        {"si, nome senza .pdf", Risposta::Si, cartella + QStringLiteral("/client.db"),
         cartella + QStringLiteral("/client.db.pdf")},
        // A plain name lands in the data folder.
        {"si, nome relativo", Risposta::Si, QStringLiteral("copia.pdf"), cartella + QStringLiteral("/copia.pdf")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::attendi(QStringLiteral("Salvare la stampa in un file PDF"), c.risposta);
        if (c.risposta == Risposta::Si)
            test::rispondiFile(c.percorso);
        auto job = apriStampante(QString(), LavoroStampa{QStringLiteral("Fattura 7"), 1});
        EXPECT_TRUE(test::mancanti().isEmpty());
        const Messaggio &domanda = test::ricevuti().last();
        EXPECT_TRUE(domanda.testo.contains(QStringLiteral("Nessuna stampante installata")));
        EXPECT_EQ(domanda.pulsanti, Pulsanti::SiNo);
        if (c.atteso.isEmpty()) {
            ASSERT_FALSE(job.ok());
            EXPECT_EQ(job.error(), QStringLiteral("ATTENZIONE !!! Nessuna stampante installata"));
            continue;
        }
        ASSERT_TRUE(job.ok()) << job.error().toStdString();
        (*job)->scriviRiga(QStringLiteral("FATTURA N. 7"));
        ASSERT_TRUE((*job)->fine().ok());
        job->reset();
        QFile pdf(c.atteso);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << c.atteso.toStdString();
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    }
    // Nothing went to a printer, and no other file was written.
    EXPECT_TRUE(nessuna.lavori().isEmpty());
    const QStringList pdf = QDir(cartella).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    EXPECT_EQ(pdf, (QStringList{QStringLiteral("client.db.pdf"), QStringLiteral("copia.pdf"), QStringLiteral("fattura.pdf")}));
    EXPECT_FALSE(QFile::exists(cartella + QStringLiteral("/client.db")));
}

TEST_F(StampaTest, AJobGoesToTheNamedOrTheDefaultPrinter)
{
    struct Caso {
        QStringList installate;
        QString predefinita;
        QString richiesta;
        QString attesa;     // empty: refused
    };
    const Caso casi[] = {
        {{QStringLiteral("Ufficio"), QStringLiteral("Magazzino")}, QStringLiteral("Magazzino"), QString(),
         QStringLiteral("Magazzino")},
        {{QStringLiteral("Ufficio"), QStringLiteral("Magazzino")}, QStringLiteral("Magazzino"),
         QStringLiteral("Ufficio"), QStringLiteral("Ufficio")},
        {{QStringLiteral("Ufficio"), QStringLiteral("Magazzino")}, QString(), QString(), QStringLiteral("Ufficio")},
        {{QStringLiteral("Ufficio")}, QStringLiteral("Ufficio"), QStringLiteral("Rimossa"), QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.richiesta.toStdString());
        StampantiRegistrate &finte = installa(c.installate, c.predefinita);
        auto job = apriStampante(c.richiesta, LavoroStampa{QStringLiteral("Fattura 7"), 2});
        if (c.attesa.isEmpty()) {
            ASSERT_FALSE(job.ok());
            EXPECT_TRUE(job.error().contains(c.richiesta));
            continue;
        }
        ASSERT_TRUE(job.ok()) << job.error().toStdString();
        (*job)->scriviRiga(QStringLiteral("riga"));
        ASSERT_TRUE((*job)->fine().ok());
        job->reset();
        ASSERT_EQ(finte.lavori().size(), 1);
        const Registrazione &lavoro = *finte.lavori().first();
        EXPECT_EQ(lavoro.stampante, c.attesa);
        EXPECT_EQ(lavoro.lavoro.copie, 2);
        EXPECT_TRUE(lavoro.finita);
        EXPECT_TRUE(lavoro.cerca(QStringLiteral("riga")).has_value());
    }
}
