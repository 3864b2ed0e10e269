// The electronic invoice files without a window: the whole file of a plain
// invoice byte by byte, the file names and their progressive, the header's
// optional values, the certified address beside a recipient code, legal
// names as stored, Latin-1 letters kept and others named as typed, the
// document number in one form, cleaning and escaping, the body's line rule,
// a discounted note line through deferred invoicing, reference
// lines, rates and natures, seven slots, transport costs and stamp duty,
// free goods, a return line and a credit note, and every check refusing a
// crafted invoice while the rest of the run is written.  Every file
// written is validated by xmllint against the copy of the schema.

#include "documents/documenti_prova.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/invoicing/fatturazione_differita.h"
#include "sales/register/fattura_xml.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace vesk;
using namespace vesk::sales::emesse;

namespace {

const char *const PivaSocieta = "01234567897";
const char *const PivaCliente = "12345678903";

class FileXml : public test::DocumentiProva {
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
        societa({});
        cliente(8, {});
    }

public:
    void scrivi(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(t(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    void societa(const data::Values &campi)
    {
        ASSERT_TRUE(db.exec(t("DELETE FROM utenti WHERE codutente = 1")).ok());
        data::Values v{{t("codutente"), 1},
                       {t("dscutente"), t("DITTA L'ESEMPIO & C. SRL")},
                       {t("indirizzo"), t("VIA ROMA, 1")},
                       {t("cap"), t("00000")},
                       {t("località"), t("ROMA")},
                       {t("pr"), t("RM")},
                       {t("piva"), t("1234567897")},
                       {t("codfis"), t(PivaSocieta)},
                       {t("codicetrasmittente"), t("")},
                       {t("percorsofatture"), cartella}};
        unisci(v, campi);
        scrivi("utenti", v);
    }

    void cliente(qint64 codice, const data::Values &campi)
    {
        ASSERT_TRUE(db.exec(t("DELETE FROM clienti WHERE codcliente = ?"), {codice}).ok());
        data::Values v{{t("codcliente"), codice},      {t("dsccliente"), t("BAR DEL CORSO")},
                       {t("indirizzo"), t("CORSO ITALIA 5")}, {t("cap"), t("20100")},
                       {t("citta"), t("MILANO")},       {t("provincia"), t("MI")},
                       {t("piva"), t(PivaCliente)},     {t("codfis"), t("")},
                       {t("pec"), t("bar@pec.it")},     {t("codiceae"), t("")}};
        unisci(v, campi);
        scrivi("clienti", v);
    }

    // Invoice `numero` of customer 8, ticked: one line of 2 x 10 at 22 %.
    void fattura(qint64 numero, const data::Values &campi = {}, int anno = 2024)
    {
        data::Values v{{t("codutente"), 1},       {t("anno"), anno},          {t("numero"), numero},
                       {t("dataor"), t("2024-03-05")}, {t("cliente"), 8},     {t("tipodoc"), t("FATTDIFF")},
                       {t("codtipdoc"), t("FA")}, {t("iva01"), t("22")},      {t("imp01"), 20.0},
                       {t("ims01"), 4.4},         {t("totimp"), 20.0},        {t("totiva"), 4.4},
                       {t("totale"), 24.4},       {t("sel"), t("X")}};
        unisci(v, campi);
        scrivi("fatte", v);
    }

    // Line `bns` of invoice `numero`: item A1, 2 x 10 at 22 % unless told.
    void riga(qint64 numero, int bns, const data::Values &campi = {}, int anno = 2024)
    {
        data::Values v{{t("codute"), 1},          {t("bannoc"), anno},         {t("bnumer"), numero},
                       {t("bns"), bns},           {t("tipmov"), t("AR")},      {t("articoli"), t("A1")},
                       {t("descrizione"), t("VITE")}, {t("quantita"), 2.0},    {t("prezzo"), 10.0},
                       {t("sconto"), 0.0},        {t("totrig"), 20.0},         {t("iva"), t("22")},
                       {t("unitam"), t("PZ")},    {t("bflag1"), t("V")}};
        unisci(v, campi);
        scrivi("fatmo", v);
    }

    void fatturaSemplice(qint64 numero, int anno = 2024)
    {
        fattura(numero, {}, anno);
        riga(numero, 1, {}, anno);
    }

    Result<EsitoXml> esegui(const SelezioneXml &s = {}, int anno = 2024)
    {
        stato.clear();
        fileInCorso.clear();
        ParametriXml p{1, anno, t("ditta@pec.it")};
        AvvisiXml a;
        a.stato = [this](const QString &r) { stato.append(r); };
        a.file = [this](const QString &f) { fileInCorso.append(f); };
        return creaFileXml(db, p, s, a);
    }

    QString filexml(qint64 numero, int anno = 2024)
    {
        auto r = db.first(t("SELECT filexml FROM fatte WHERE codutente = 1 AND anno = ? AND numero = ?"), {anno, numero});
        EXPECT_TRUE(r.ok() && r->has_value());
        return r.ok() && r->has_value() ? (**r).text(t("filexml")) : QString();
    }

    QString percorso(const char *nome) const { return QDir(cartella).filePath(t(nome)); }

    static QByteArray leggi(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }

    // The file validates with xmllint against the schema kept with the tests.
    static void valido(const QString &file)
    {
        QProcess p;
        const QString schema = qEnvironmentVariable("VESK_FIXTURES") + t("/fatturapa/FatturaPA_v1.2.1.xsd");
        p.start(t("xmllint"), {t("--noout"), t("--nonet"), t("--schema"), schema, file});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }

    // The file of invoice `numero`, written by a run over it alone and valid.
    QString scriviUna(qint64 numero, int anno = 2024)
    {
        auto e = esegui({numero, numero}, anno);
        EXPECT_TRUE(e.ok()) << (e.ok() ? "" : e.error().toStdString());
        EXPECT_EQ(e.ok() ? e->scritte : -1, 1) << stato.join(t("\n")).toStdString();
        const QString f = filexml(numero, anno);
        valido(f);
        return QString::fromUtf8(leggi(f));
    }

    // Files of the folder, temporary ones included.
    QStringList fileCartella() const { return QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QString cartella;
    QStringList stato;
    QStringList fileInCorso;
};

// The lines of `xml` between `da` and `a` (both included), the first such block.
QStringList blocco(const QString &xml, const QString &da, const QString &a)
{
    const QStringList righe = xml.split(QStringLiteral("\r\n"));
    QStringList r;
    bool dentro = false;
    for (const QString &riga : righe) {
        if (riga == da)
            dentro = true;
        if (dentro)
            r.append(riga);
        if (dentro && riga == a)
            break;
    }
    return r;
}

QStringList righeCon(const QString &xml, const QString &inizio)
{
    QStringList r;
    for (const QString &riga : xml.split(QStringLiteral("\r\n")))
        if (riga.startsWith(inizio))
            r.append(riga);
    return r;
}

TEST_F(FileXml, APlainInvoiceIsWrittenLineByLineAndRecorded)
{
    fatturaSemplice(7);
    auto e = esegui();
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    EXPECT_EQ(e->scritte, 1);
    EXPECT_EQ(e->rifiutate, 0);
    const QString file = percorso("IT01234567897_FF007.xml");
    EXPECT_EQ(filexml(7), file);
    EXPECT_EQ(fileInCorso, QStringList{file});
    valido(file);
    const QByteArray atteso =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<ns0:FatturaElettronica versione=\"FPR12\" "
        "xmlns:ns0=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\" "
        "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">\r\n"
        "<FatturaElettronicaHeader>\r\n<DatiTrasmissione>\r\n<IdTrasmittente>\r\n<IdPaese>IT</IdPaese>\r\n"
        "<IdCodice>01234567897</IdCodice>\r\n</IdTrasmittente>\r\n<ProgressivoInvio>0000000007</ProgressivoInvio>\r\n"
        "<FormatoTrasmissione>FPR12</FormatoTrasmissione>\r\n<CodiceDestinatario>0000000</CodiceDestinatario>\r\n"
        "<ContattiTrasmittente>\r\n<Email>ditta@pec.it</Email>\r\n</ContattiTrasmittente>\r\n"
        "<PECDestinatario>bar@pec.it</PECDestinatario>\r\n</DatiTrasmissione>\r\n"
        "<CedentePrestatore>\r\n<DatiAnagrafici>\r\n<IdFiscaleIVA>\r\n<IdPaese>IT</IdPaese>\r\n"
        "<IdCodice>01234567897</IdCodice>\r\n</IdFiscaleIVA>\r\n<CodiceFiscale>01234567897</CodiceFiscale>\r\n"
        "<Anagrafica>\r\n<Denominazione>DITTA L'ESEMPIO &amp; C. SRL</Denominazione>\r\n</Anagrafica>\r\n"
        "<RegimeFiscale>RF01</RegimeFiscale>\r\n</DatiAnagrafici>\r\n<Sede>\r\n<Indirizzo>VIA ROMA  1</Indirizzo>\r\n"
        "<CAP>00000</CAP>\r\n<Comune>ROMA</Comune>\r\n<Provincia>RM</Provincia>\r\n<Nazione>IT</Nazione>\r\n"
        "</Sede>\r\n<Contatti>\r\n<Email>ditta@pec.it</Email>\r\n</Contatti>\r\n</CedentePrestatore>\r\n"
        "<CessionarioCommittente>\r\n<DatiAnagrafici>\r\n<IdFiscaleIVA>\r\n<IdPaese>IT</IdPaese>\r\n"
        "<IdCodice>12345678903</IdCodice>\r\n</IdFiscaleIVA>\r\n<Anagrafica>\r\n"
        "<Denominazione>BAR DEL CORSO</Denominazione>\r\n</Anagrafica>\r\n</DatiAnagrafici>\r\n<Sede>\r\n"
        "<Indirizzo>CORSO ITALIA 5</Indirizzo>\r\n<CAP>20100</CAP>\r\n<Comune>MILANO</Comune>\r\n"
        "<Provincia>MI</Provincia>\r\n<Nazione>IT</Nazione>\r\n</Sede>\r\n</CessionarioCommittente>\r\n"
        "</FatturaElettronicaHeader>\r\n"
        "<FatturaElettronicaBody>\r\n<DatiGenerali>\r\n<DatiGeneraliDocumento>\r\n"
        "<TipoDocumento>TD01</TipoDocumento>\r\n<Divisa>EUR</Divisa>\r\n<Data>2024-03-05</Data>\r\n"
        "<Numero>FA7</Numero>\r\n<ImportoTotaleDocumento>24.40</ImportoTotaleDocumento>\r\n"
        "<Causale>Vendita</Causale>\r\n</DatiGeneraliDocumento>\r\n</DatiGenerali>\r\n<DatiBeniServizi>\r\n"
        "<DettaglioLinee>\r\n<NumeroLinea>1</NumeroLinea>\r\n<CodiceArticolo>\r\n<CodiceTipo>CodArtFor</CodiceTipo>\r\n"
        "<CodiceValore>A1</CodiceValore></CodiceArticolo>\r\n<Descrizione>VITE</Descrizione>\r\n"
        "<Quantita>2.000</Quantita>\r\n<UnitaMisura>PZ</UnitaMisura>\r\n<PrezzoUnitario>10.00000</PrezzoUnitario>\r\n"
        "<PrezzoTotale>20.00</PrezzoTotale>\r\n<AliquotaIVA>22.00</AliquotaIVA>\r\n</DettaglioLinee>\r\n"
        "<DatiRiepilogo>\r\n<AliquotaIVA>22.00</AliquotaIVA>\r\n<ImponibileImporto>20.00</ImponibileImporto>\r\n"
        "<Imposta>4.40</Imposta>\r\n<EsigibilitaIVA>I</EsigibilitaIVA>\r\n</DatiRiepilogo>\r\n"
        "</DatiBeniServizi>\r\n</FatturaElettronicaBody>\r\n</ns0:FatturaElettronica>\r\n";
    EXPECT_EQ(leggi(file), atteso);
    EXPECT_EQ(stato, QStringList({t("Inizio elaborazione... Attendere"), t("Elaboro fattura nr :7 BAR DEL CORSO"), t(" "),
                                  t("ELABORAZIONE TERMINATA "), t("File XML creati: 1 - fatture non elaborate: 0")}));
    // Nothing but the file in the folder: no temporary file left.
    EXPECT_EQ(fileCartella(), QStringList{t("IT01234567897_FF007.xml")});
}

TEST_F(FileXml, FileNamesFollowTheYearTableAndTheCounterBeyondIt)
{
    struct Caso {
        int anno;
        qint64 numero;
        const char *numeratore;
        const char *nome;
    };
    const Caso casi[] = {
        {2019, 5, "NC", "IT01234567897_N0005.xml"},   {2020, 27, "FA", "IT01234567897_FB027.xml"},
        {2020, 999, "FA", "IT01234567897_FB999.xml"}, {2020, 1000, "FA", "IT01234567897_FI000.xml"},
        {2020, 5000, "FA", "IT01234567897_FQ000.xml"}, {2021, 1234, "FA", "IT01234567897_FL234.xml"},
        {2021, 5999, "FA", "IT01234567897_Fd999.xml"}, {2022, 2001, "FA", "IT01234567897_Ff001.xml"},
        {2023, 2500, "FA", "IT01234567897_Fm500.xml"}, {2023, 3500, "FA", "IT01234567897_Fo500.xml"},
        {2024, 4321, "FA", "IT01234567897_Fu321.xml"},
        // Only the case tells it from 2021's "FL234": both are kept.
        {2023, 1234, "FA", "IT01234567897_Fl234.xml"},
        // Beyond the table: the sender's own counter, never a name again.
        {2025, 7, "FA", "IT01234567897_00001.xml"},   {2020, 6000, "FA", "IT01234567897_00002.xml"},
        {2026, 1, "FA", "IT01234567897_00003.xml"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.nome));
        fattura(c.numero, {{t("codtipdoc"), t(c.numeratore)}}, c.anno);
        riga(c.numero, 1, {}, c.anno);
        scriviUna(c.numero, c.anno);
        EXPECT_EQ(filexml(c.numero, c.anno), percorso(c.nome));
    }
    // Written again, an invoice keeps its own progressive, from the
    // counter too, and the counter does not move.
    scriviUna(7, 2025);
    EXPECT_EQ(filexml(7, 2025), percorso("IT01234567897_00001.xml"));
    fattura(8, {}, 2025);
    riga(8, 1, {}, 2025);
    scriviUna(8, 2025);
    EXPECT_EQ(filexml(8, 2025), percorso("IT01234567897_00004.xml"));
}

TEST_F(FileXml, APathAnotherInvoiceNamesIsNeverWrittenOver)
{
    // Two numerators with the same first letter give the same table name;
    // here another company's invoice names the path first.
    fattura(27, {{t("codtipdoc"), t("FA")}}, 2020);
    riga(27, 1, {}, 2020);
    scriviUna(27, 2020);
    const QByteArray primo = leggi(percorso("IT01234567897_FB027.xml"));
    ASSERT_TRUE(db.exec(t("DELETE FROM fatte WHERE numero = 27 AND anno = 2020")).ok());
    ASSERT_TRUE(db.exec(t("DELETE FROM fatmo WHERE bnumer = 27 AND bannoc = 2020")).ok());
    fattura(27, {{t("codtipdoc"), t("FB")}, {t("filexml"), t("")}}, 2020);
    riga(27, 1, {}, 2020);
    // A row of another company names the first file.
    fattura(27, {{t("codutente"), 2}, {t("filexml"), percorso("IT01234567897_FB027.xml")}}, 2020);
    scriviUna(27, 2020);
    EXPECT_EQ(filexml(27, 2020), percorso("IT01234567897_00001.xml"));
    EXPECT_EQ(leggi(percorso("IT01234567897_FB027.xml")), primo);
}

TEST_F(FileXml, TheSenderCodeComesFromTheRecordOrTheVatNumber)
{
    societa({{t("codicetrasmittente"), t(" ABC123 ")}});
    fatturaSemplice(7);
    const QString xml = scriviUna(7);
    EXPECT_EQ(filexml(7), percorso("ITABC123_FF007.xml"));
    EXPECT_EQ(blocco(xml, t("<IdTrasmittente>"), t("</IdTrasmittente>")),
              QStringList({t("<IdTrasmittente>"), t("<IdPaese>IT</IdPaese>"), t("<IdCodice>ABC123</IdCodice>"),
                           t("</IdTrasmittente>")}));
}

TEST_F(FileXml, OptionalHeaderValuesAreLeftOutWhenEmpty)
{
    // No certified address anywhere, a recipient code, a customer without
    // VAT number (its fiscal code alone), province or unit, its postcode
    // "00000".
    cliente(8, {{t("pec"), t("")}, {t("codiceae"), t(" abc1234 ")}, {t("piva"), QVariant()},
                {t("codfis"), t(" rssmra80a01h501u")}, {t("provincia"), t("")}, {t("cap"), t("00000")}});
    societa({{t("pr"), t(" ")}});
    fattura(7);
    riga(7, 1, {{t("unitam"), t("")}});
    auto e = creaFileXml(db, ParametriXml{1, 2024, t("  ")}, {7, 7}, {});
    ASSERT_TRUE(e.ok()) << e.error().toStdString();
    ASSERT_EQ(e->scritte, 1);
    valido(filexml(7));
    const QString xml = QString::fromUtf8(leggi(filexml(7)));
    EXPECT_EQ(blocco(xml, t("<CodiceDestinatario>ABC1234</CodiceDestinatario>"), t("</DatiTrasmissione>")),
              QStringList({t("<CodiceDestinatario>ABC1234</CodiceDestinatario>"), t("<ContattiTrasmittente>"),
                           t("</ContattiTrasmittente>"), t("</DatiTrasmissione>")}));
    EXPECT_EQ(blocco(xml, t("<CessionarioCommittente>"), t("</CessionarioCommittente>")),
              QStringList({t("<CessionarioCommittente>"), t("<DatiAnagrafici>"),
                           t("<CodiceFiscale>RSSMRA80A01H501U</CodiceFiscale>"), t("<Anagrafica>"),
                           t("<Denominazione>BAR DEL CORSO</Denominazione>"), t("</Anagrafica>"), t("</DatiAnagrafici>"),
                           t("<Sede>"), t("<Indirizzo>CORSO ITALIA 5</Indirizzo>"), t("<CAP>00100</CAP>"),
                           t("<Comune>MILANO</Comune>"), t("<Nazione>IT</Nazione>"), t("</Sede>"),
                           t("</CessionarioCommittente>")}));
    EXPECT_EQ(righeCon(xml, t("<Provincia>")), QStringList());
    EXPECT_EQ(righeCon(xml, t("<UnitaMisura>")), QStringList());
    EXPECT_EQ(righeCon(xml, t("<Email>")), QStringList());
    // A blank VAT number with a fiscal code: the code alone.
    cliente(8, {{t("piva"), t("")}, {t("codfis"), t("rssmra80a01h501u")}});
    const QString conCodice = scriviUna(7);
    EXPECT_EQ(righeCon(conCodice, t("<CodiceFiscale>")),
              QStringList({t("<CodiceFiscale>01234567897</CodiceFiscale>"), t("<CodiceFiscale>RSSMRA80A01H501U</CodiceFiscale>")}));
}

TEST_F(FileXml, TextsAreCleanedAndEscaped)
{
    cliente(8, {{t("dsccliente"), t("L'Ape & C. <sas>")}, {t("indirizzo"), t("   ")}, {t("citta"), t("Forlì")}});
    fattura(7);
    riga(7, 1, {{t("descrizione"), t("Vite \"M8\" > 5 mm; à")}, {t("articoli"), t("A&B")}});
    const QString xml = scriviUna(7);
    // The legal name as stored, only escaped.
    EXPECT_EQ(righeCon(xml, t("<Denominazione>L'Ape")), QStringList{t("<Denominazione>L'Ape &amp; C. &lt;sas&gt;</Denominazione>")});
    EXPECT_EQ(righeCon(xml, t("<Indirizzo>ABCD")), QStringList{t("<Indirizzo>ABCD</Indirizzo>")});
    EXPECT_EQ(righeCon(xml, t("<Comune>FORL")), QStringList{t("<Comune>FORLÌ</Comune>")});
    EXPECT_EQ(righeCon(xml, t("<Descrizione>")), QStringList{t("<Descrizione>VITE  M8  &gt; 5 MM   </Descrizione>")});
    EXPECT_EQ(righeCon(xml, t("<CodiceValore>")), QStringList{t("<CodiceValore>A&amp;B</CodiceValore></CodiceArticolo>")});
    EXPECT_EQ(stato.value(1), t("Elaboro fattura nr :7 L APE   C  <SAS>"));
}

TEST_F(FileXml, ACertifiedAddressGoesOnlyWithTheCodeOfNoRecipient)
{
    struct Caso {
        const char *codiceae, *pec;
        const char *codice;     // CodiceDestinatario written
        bool conPec;            // PECDestinatario written
    };
    const Caso casi[] = {
        {"", "bar@pec.it", "0000000", true},
        {"0000000", "bar@pec.it", "0000000", true},
        {"ABC1234", "bar@pec.it", "ABC1234", false},
        {"UFABCD", "bar@pec.it", "UFABCD", false},
        {"ABC1234", "", "ABC1234", false},
        {"", "", "0000000", false},
    };
    fatturaSemplice(7);
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.codiceae) + " " + c.pec);
        cliente(8, {{t("codiceae"), t(c.codiceae)}, {t("pec"), t(c.pec)}});
        const QString xml = scriviUna(7);
        EXPECT_EQ(righeCon(xml, t("<CodiceDestinatario>")),
                  QStringList{t("<CodiceDestinatario>%1</CodiceDestinatario>").arg(t(c.codice))});
        EXPECT_EQ(righeCon(xml, t("<PECDestinatario>")),
                  c.conPec ? QStringList{t("<PECDestinatario>%1</PECDestinatario>").arg(t(c.pec))} : QStringList());
    }
}

TEST_F(FileXml, LegalNamesAreWrittenAsStored)
{
    const std::pair<const char *, const char *> casi[] = {
        {"L'ANTICA BOTTEGA", "L'ANTICA BOTTEGA"},
        {"ROSSI S.R.L.", "ROSSI S.R.L."},
        {"  Bar dell'Angolo di G. Verdi s.n.c.  ", "Bar dell'Angolo di G. Verdi s.n.c."},
        {"Fratelli D'Amico & Figli - Roma", "Fratelli D'Amico &amp; Figli - Roma"},
        {"Caffè Müller", "Caffè Müller"},
    };
    fatturaSemplice(7);
    for (const auto &[nome, scritto] : casi) {
        SCOPED_TRACE(nome);
        societa({{t("dscutente"), t(nome)}});
        cliente(8, {{t("dsccliente"), t(nome)}});
        const QString xml = scriviUna(7);
        const QString riga = t("<Denominazione>%1</Denominazione>").arg(t(scritto));
        EXPECT_EQ(righeCon(xml, t("<Denominazione>")), QStringList({riga, riga}));
    }
}

TEST_F(FileXml, LatinLettersAreKeptAndAnyOtherIsNamedAsTyped)
{
    // Letters of Latin-1 whose capitals lie beyond it.
    cliente(8, {{t("indirizzo"), t("via \u00b5-ponte 1")}});
    fattura(7);
    riga(7, 1, {{t("descrizione"), t("vite 5 \u00b5m \u00ffs \u00e9")}});
    const QString xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<Descrizione>")), QStringList{t("<Descrizione>VITE 5 \u00b5M \u00ffS \u00c9</Descrizione>")});
    EXPECT_EQ(righeCon(xml, t("<Indirizzo>VIA \u00b5")), QStringList{t("<Indirizzo>VIA \u00b5 PONTE 1</Indirizzo>")});

    // Beyond Latin-1: refused, naming the character the user typed.
    struct Caso {
        const char *descrizione;
        const char *motivo;
    };
    const Caso casi[] = {
        {"vite \U0001F600", "il campo Descrizione (\"VITE \U0001F600\") contiene il carattere \"\U0001F600\" (U+1F600)"},
        {"\u0142\u00f3d\u017a", "il campo Descrizione (\"\u0142\u00d3D\u017a\") contiene il carattere \"\u0142\" (U+0142)"},
        {"10 \u20ac", "il campo Descrizione (\"10 \u20ac\") contiene il carattere \"\u20ac\" (U+20AC)"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.descrizione);
        ASSERT_TRUE(db.exec(t("UPDATE fatmo SET descrizione = ? WHERE bnumer = 7"), {t(c.descrizione)}).ok());
        auto e = esegui({7, 7});
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e->rifiutate, 1);
        const QString prefisso = t("Fattura nr 7: ") + t(c.motivo);
        EXPECT_EQ(std::count_if(stato.begin(), stato.end(), [&](const QString &r) { return r.startsWith(prefisso); }), 1)
            << stato.join(t("\n")).toStdString();
        auto diretta = fatturaXml(db, ParametriXml{1, 2024, QString()}, {1, 2024, 7});
        ASSERT_FALSE(diretta.ok());
        EXPECT_TRUE(diretta.error().startsWith(t(c.motivo))) << diretta.error().toStdString();
    }
}

TEST_F(FileXml, TheDocumentNumberHasOneFormWithoutBlanks)
{
    struct Caso {
        QVariant numeratore;
        const char *tipo;
        const char *numero;
    };
    // The starting types: FATTIMM, FATTDIFF and NCREDCLI share the series FA.
    const Caso casi[] = {
        {t("FA"), "FATTDIFF", "FA7"},
        {t("A"), "FATTDIFF", "A7"},
        {t(" B"), "FATTIMM", "B7"},
        {t(""), "FATTDIFF", "FA7"},
        {QVariant(), "FATTIMM", "FA7"},
        {t("  "), "NCREDCLI", "FA7"},
        {t(""), "ALTRO", "7"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.numero);
        ASSERT_TRUE(db.exec(t("DELETE FROM fatte")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM fatmo")).ok());
        fattura(7, {{t("codtipdoc"), c.numeratore}, {t("tipodoc"), t(c.tipo)}});
        riga(7, 1);
        const QString xml = scriviUna(7);
        EXPECT_EQ(righeCon(xml, t("<Numero>")), QStringList{t("<Numero>%1</Numero>").arg(t(c.numero))});
    }
}

// A note line of a delivery note, priced and discounted as the user typed
// it, becomes an invoice line of the deferred run that the file carries
// with its discount; the invoice carries its numerator.
TEST_F(FileXml, ADiscountedNoteLineGoesThroughDeferredInvoicingIntoTheFile)
{
    ASSERT_TRUE(db.exec(t("DELETE FROM numeri")).ok());
    ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BO', 2026, 0), (1, 'FA', 2026, 40)"))
                    .ok());
    articolo(t("A1"), {{t("qgia"), 100}});
    barcode(t("E1"), t("A1"));
    namespace delivery = sales::delivery;
    delivery::TestataBolla h;
    h.chiave = {1, 2026, 0};
    h.nuova = true;
    h.data = t("10/03/2026");
    h.cliente = 8;
    h.dsccliente = t("BAR DEL CORSO");
    delivery::RigaBolla vite;
    vite.quantita = Decimal::fromInt(2);
    vite.prezzo = Decimal::fromInt(10);
    vite.campi = {{t("eanrig"), t("E1")}, {t("descrizione"), t("VITE")}, {t("iva"), t("22")}, {t("unitam"), t("PZ")}};
    auto primo = delivery::salvaRigaBolla(db, h, vite);
    ASSERT_TRUE(primo.ok()) << primo.error().toStdString();
    h.chiave = primo->chiave;
    h.nuova = false;
    delivery::RigaBolla nota;
    nota.articolo = false;
    nota.quantita = Decimal::fromInt(3);
    nota.prezzo = Decimal::fromInt(10);
    nota.sconto = Decimal::fromInt(10);
    nota.campi = {{t("descrizione"), t("Montaggio")}, {t("iva"), t("22")}, {t("unitam"), t("H")}};
    auto secondo = delivery::salvaRigaBolla(db, h, nota);
    ASSERT_TRUE(secondo.ok()) << secondo.error().toStdString();

    sales::invoicing::SelezioneFatturazione sel;
    sel.societa = 1;
    sel.dal = QDate(2026, 3, 1);
    sel.al = QDate(2026, 3, 31);
    sel.dataFattura = QDate(2026, 3, 31);
    sel.anno = 2026;
    auto fatte = sales::invoicing::fatturaBolle(db, sel);
    ASSERT_TRUE(fatte.ok()) << fatte.error().toStdString();
    ASSERT_EQ(fatte->fatture, 1);
    ASSERT_EQ(fatte->primo, 41);
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET sel = 'X' WHERE numero = 41")).ok());

    const QString xml = scriviUna(41, 2026);
    EXPECT_EQ(righeCon(xml, t("<Numero>")), QStringList{t("<Numero>FA41</Numero>")});
    // Reference line 1, the item line 2, the note line 3 with its discount.
    EXPECT_EQ(blocco(xml, t("<NumeroLinea>3</NumeroLinea>"), t("</DettaglioLinee>")),
              QStringList({t("<NumeroLinea>3</NumeroLinea>"), t("<CodiceArticolo>"), t("<CodiceTipo>CodArtFor</CodiceTipo>"),
                           t("<CodiceValore>1</CodiceValore></CodiceArticolo>"), t("<Descrizione>MONTAGGIO</Descrizione>"),
                           t("<Quantita>3.000</Quantita>"), t("<UnitaMisura>H</UnitaMisura>"),
                           t("<PrezzoUnitario>10.00000</PrezzoUnitario>"), t("<ScontoMaggiorazione>"), t("<Tipo>SC</Tipo>"),
                           t("<Percentuale>10.00</Percentuale>"), t("</ScontoMaggiorazione>"),
                           t("<PrezzoTotale>27.00</PrezzoTotale>"), t("<AliquotaIVA>22.00</AliquotaIVA>"),
                           t("</DettaglioLinee>")}));
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")), QStringList{t("<ImponibileImporto>47.00</ImponibileImporto>")});
    EXPECT_EQ(righeCon(xml, t("<RiferimentoNumeroLinea>")),
              QStringList{t("<RiferimentoNumeroLinea>1</RiferimentoNumeroLinea>")});
}

TEST_F(FileXml, TheLineRuleTakesPricedRowsAndAttachesTheFollowingNote)
{
    fattura(7, {{t("imp01"), 50.0}, {t("ims01"), 11.0}, {t("iva02"), t("55")}, {t("imp02"), 9.0}, {t("ims02"), 0.0},
                {t("iva03"), t("4")}, {t("imp03"), 3.0}, {t("ims03"), 0.12}, {t("totale"), 73.12}});
    // note (price 0), item, item, note (price 0), item with blank code,
    // two notes (price 0), a note without price, an item.
    riga(7, 1, {{t("articoli"), t("")}, {t("descrizione"), t("Consegna urgente")}, {t("prezzo"), 0.0}, {t("quantita"), 0.0},
                {t("totrig"), 0.0}, {t("tipmov"), t("NO")}});
    riga(7, 2, {{t("sconto"), 10.0}, {t("quantita"), 2.0}, {t("prezzo"), 10.0}, {t("totrig"), 18.0}});
    riga(7, 3, {{t("articoli"), t("B2")}, {t("quantita"), 1.0}, {t("prezzo"), 9.0}, {t("totrig"), 9.0}, {t("iva"), t("55")}});
    riga(7, 4, {{t("articoli"), t("")}, {t("descrizione"), t("lotto 12")}, {t("prezzo"), 0.0}, {t("quantita"), 0.0},
                {t("totrig"), 0.0}, {t("tipmov"), t("NO")}});
    riga(7, 5, {{t("articoli"), t("")}, {t("quantita"), 3.0}, {t("prezzo"), 11.0}, {t("totrig"), 33.0}});
    riga(7, 6, {{t("articoli"), t("X")}, {t("descrizione"), t("prima nota")}, {t("prezzo"), 0.0}, {t("totrig"), 0.0}});
    riga(7, 7, {{t("articoli"), t("")}, {t("descrizione"), t("seconda nota")}, {t("prezzo"), 0.0}, {t("totrig"), 0.0}});
    riga(7, 8, {{t("articoli"), t("")}, {t("descrizione"), t("senza prezzo")}, {t("prezzo"), QVariant()}, {t("totrig"), 0.0}});
    riga(7, 9, {{t("articoli"), t("C3")}, {t("quantita"), 1.0}, {t("prezzo"), 3.0}, {t("totrig"), 3.0}, {t("iva"), t("4")}});
    const QString xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<NumeroLinea>")),
              QStringList({t("<NumeroLinea>2</NumeroLinea>"), t("<NumeroLinea>3</NumeroLinea>"),
                           t("<NumeroLinea>4</NumeroLinea>"), t("<NumeroLinea>7</NumeroLinea>")}));
    EXPECT_EQ(righeCon(xml, t("<RiferimentoTesto>")),
              QStringList({t("<RiferimentoTesto>LOTTO 12</RiferimentoTesto>"), t("<RiferimentoTesto>PRIMA NOTA</RiferimentoTesto>")}));
    // Reasons: the blank-code rows of price 0, not the one without price.
    EXPECT_EQ(righeCon(xml, t("<Causale>")),
              QStringList({t("<Causale>Vendita</Causale>"), t("<Causale>CONSEGNA URGENTE</Causale>"),
                           t("<Causale>LOTTO 12</Causale>"), t("<Causale>SECONDA NOTA</Causale>")}));
    EXPECT_EQ(righeCon(xml, t("<CodiceValore>")),
              QStringList({t("<CodiceValore>A1</CodiceValore></CodiceArticolo>"), t("<CodiceValore>B2</CodiceValore></CodiceArticolo>"),
                           t("<CodiceValore>1</CodiceValore></CodiceArticolo>"), t("<CodiceValore>C3</CodiceValore></CodiceArticolo>")}));
    EXPECT_EQ(blocco(xml, t("<ScontoMaggiorazione>"), t("</ScontoMaggiorazione>")),
              QStringList({t("<ScontoMaggiorazione>"), t("<Tipo>SC</Tipo>"), t("<Percentuale>10.00</Percentuale>"),
                           t("</ScontoMaggiorazione>")}));
    EXPECT_EQ(righeCon(xml, t("<ScontoMaggiorazione>")).size(), 1);
    // Rates: 22, 55 as 0.00 with N4, "4" as 4.00; the summary likewise.
    EXPECT_EQ(righeCon(xml, t("<AliquotaIVA>")),
              QStringList({t("<AliquotaIVA>22.00</AliquotaIVA>"), t("<AliquotaIVA>0.00</AliquotaIVA>"),
                           t("<AliquotaIVA>22.00</AliquotaIVA>"), t("<AliquotaIVA>4.00</AliquotaIVA>"),
                           t("<AliquotaIVA>22.00</AliquotaIVA>"), t("<AliquotaIVA>0.00</AliquotaIVA>"),
                           t("<AliquotaIVA>4.00</AliquotaIVA>")}));
    EXPECT_EQ(righeCon(xml, t("<Natura>")), QStringList({t("<Natura>N4</Natura>"), t("<Natura>N4</Natura>")}));
}

TEST_F(FileXml, ReferenceLinesBecomeDeliveryNoteData)
{
    fattura(7);
    riga(7, 1, {{t("articoli"), t("")}, {t("descrizione"), t("Rif. DDT N. 45")}, {t("tipmov"), t("NO")},
                {t("prezzo"), QVariant()}, {t("totrig"), 0.0}, {t("numbo"), 45}, {t("databo"), t("2021-03-03")}});
    riga(7, 2);
    riga(7, 4, {{t("articoli"), t("")}, {t("descrizione"), t("Rif. DDT N. 46")}, {t("tipmov"), t("NO")},
                {t("prezzo"), 0.0}, {t("totrig"), 0.0}, {t("numbo"), 46}, {t("databo"), QVariant()},
                {t("bdator"), t("2021-03-04")}});
    const QString xml = scriviUna(7);
    EXPECT_EQ(blocco(xml, t("</DatiGeneraliDocumento>"), t("</DatiGenerali>")),
              QStringList({t("</DatiGeneraliDocumento>"), t("<DatiDDT>"), t("<NumeroDDT>45</NumeroDDT>"),
                           t("<DataDDT>2021-03-03</DataDDT>"), t("<RiferimentoNumeroLinea>1</RiferimentoNumeroLinea>"),
                           t("</DatiDDT>"), t("<DatiDDT>"), t("<NumeroDDT>46</NumeroDDT>"), t("<DataDDT>2021-03-04</DataDDT>"),
                           t("<RiferimentoNumeroLinea>4</RiferimentoNumeroLinea>"), t("</DatiDDT>"), t("</DatiGenerali>")}));
}

TEST_F(FileXml, SevenSlotsMakeSevenGroupsAndTheNumberCarriesItsNumerator)
{
    const char *codici[] = {"22", "10", "04", "05", "51", "52", "53"};
    data::Values v{{t("codtipdoc"), t("A")}, {t("datafa"), t("2024-04-30")}};
    double totale = 0;
    for (int i = 0; i < 7; ++i) {
        const QString n = QString::number(i + 1).rightJustified(2, QLatin1Char('0'));
        const int aliquota = QString::fromLatin1(codici[i]).toInt() < 50 ? QString::fromLatin1(codici[i]).toInt() : 0;
        const double imposta = 100.0 * aliquota / 100;
        v += {{t("iva") + n, t(codici[i])}, {t("imp") + n, 100.0}, {t("ims") + n, imposta}};
        totale += 100 + imposta;
        riga(7, i + 1, {{t("iva"), t(codici[i])}, {t("quantita"), 10.0}, {t("totrig"), 100.0}});
    }
    v += {{t("totale"), totale}};
    fattura(7, v);
    const QString xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<DatiRiepilogo>")).size(), 5);  // 51, 52 and 53 are one nature N4
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")),
              QStringList({t("<ImponibileImporto>100.00</ImponibileImporto>"), t("<ImponibileImporto>100.00</ImponibileImporto>"),
                           t("<ImponibileImporto>100.00</ImponibileImporto>"), t("<ImponibileImporto>100.00</ImponibileImporto>"),
                           t("<ImponibileImporto>300.00</ImponibileImporto>")}));
    EXPECT_EQ(righeCon(xml, t("<Numero>")), QStringList{t("<Numero>A7</Numero>")});
    EXPECT_EQ(righeCon(xml, t("<Data>")), QStringList{t("<Data>2024-04-30</Data>")});
    EXPECT_EQ(righeCon(xml, t("<ImportoTotaleDocumento>")), QStringList{t("<ImportoTotaleDocumento>741.00</ImportoTotaleDocumento>")});
}

TEST_F(FileXml, TransportCostsAndStampDutyAreDeclared)
{
    // Expenses 10 at 22 %, a stamp duty of 2 without VAT.
    fattura(7, {{t("spese"), 10.0}, {t("ivaspe"), t("22")}, {t("imspes"), 2.2}, {t("bolli"), 2.0}, {t("ivabol"), t("53")},
                {t("totale"), 24.4 + 12.2 + 2.0}});
    riga(7, 1);
    QString xml = scriviUna(7);
    EXPECT_EQ(blocco(xml, t("<DatiBollo>"), t("</DatiBollo>")),
              QStringList({t("<DatiBollo>"), t("<BolloVirtuale>SI</BolloVirtuale>"), t("<ImportoBollo>2.00</ImportoBollo>"),
                           t("</DatiBollo>")}));
    EXPECT_EQ(righeCon(xml, t("<Descrizione>")),
              QStringList({t("<Descrizione>VITE</Descrizione>"), t("<Descrizione>SPESE DI TRASPORTO</Descrizione>")}));
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")), QStringList{t("<ImponibileImporto>30.00</ImponibileImporto>")});
    EXPECT_EQ(righeCon(xml, t("<Imposta>")), QStringList{t("<Imposta>6.60</Imposta>")});
    // A stamp duty whose code carries VAT is a line of that code.
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET ivabol = '22', imsbol = 0.44, totale = ? WHERE numero = 7"), {24.4 + 12.2 + 2.44})
                    .ok());
    xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<DatiBollo>")), QStringList());
    EXPECT_EQ(righeCon(xml, t("<Descrizione>IMPOSTA")), QStringList{t("<Descrizione>IMPOSTA DI BOLLO</Descrizione>")});
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")), QStringList{t("<ImponibileImporto>32.00</ImponibileImporto>")});
    EXPECT_EQ(righeCon(xml, t("<NumeroLinea>")),
              QStringList({t("<NumeroLinea>1</NumeroLinea>"), t("<NumeroLinea>2</NumeroLinea>"), t("<NumeroLinea>3</NumeroLinea>")}));
}

TEST_F(FileXml, FreeGoodsAndGiftsWithTheirVat)
{
    // A goods discount and a gift at 10 % whose VAT is not charged.
    fattura(7);
    riga(7, 1);
    riga(7, 2, {{t("articoli"), t("S1")}, {t("iva"), t("10")}, {t("bflag1"), t("S")}, {t("prezzo"), 4.0}, {t("totrig"), 8.0}});
    riga(7, 3, {{t("articoli"), t("O1")}, {t("bflag1"), t("O")}, {t("prezzo"), 5.0}, {t("totrig"), 10.0}});
    QString xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<PrezzoTotale>")),
              QStringList({t("<PrezzoTotale>20.00</PrezzoTotale>"), t("<PrezzoTotale>0.00</PrezzoTotale>"),
                           t("<PrezzoTotale>0.00</PrezzoTotale>")}));
    EXPECT_EQ(righeCon(xml, t("<Percentuale>")),
              QStringList({t("<Percentuale>100.00</Percentuale>"), t("<Percentuale>100.00</Percentuale>")}));
    // The 10 % rate of the free goods has a group with nothing in it.
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")),
              QStringList({t("<ImponibileImporto>20.00</ImponibileImporto>"), t("<ImponibileImporto>0.00</ImponibileImporto>")}));

    // The customer pays the VAT on the gift: the gift at its value, then
    // the same value taken off out of VAT.
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET ivam1 = '22', impom1 = 10, imsm1 = 2.2, totale = 26.6 WHERE numero = 7")).ok());
    xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<PrezzoTotale>")),
              QStringList({t("<PrezzoTotale>20.00</PrezzoTotale>"), t("<PrezzoTotale>0.00</PrezzoTotale>"),
                           t("<PrezzoTotale>10.00</PrezzoTotale>"), t("<PrezzoTotale>-10.00</PrezzoTotale>")}));
    EXPECT_EQ(righeCon(xml, t("<NumeroLinea>")),
              QStringList({t("<NumeroLinea>1</NumeroLinea>"), t("<NumeroLinea>2</NumeroLinea>"),
                           t("<NumeroLinea>3</NumeroLinea>"), t("<NumeroLinea>4</NumeroLinea>")}));
    EXPECT_EQ(righeCon(xml, t("<Natura>")), QStringList({t("<Natura>N1</Natura>"), t("<Natura>N1</Natura>")}));
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")),
              QStringList({t("<ImponibileImporto>30.00</ImponibileImporto>"), t("<ImponibileImporto>-10.00</ImponibileImporto>"),
                           t("<ImponibileImporto>0.00</ImponibileImporto>")}));
    EXPECT_EQ(righeCon(xml, t("<Imposta>")),
              QStringList({t("<Imposta>6.60</Imposta>"), t("<Imposta>0.00</Imposta>"), t("<Imposta>0.00</Imposta>")}));
}

TEST_F(FileXml, AReturnLineAndACreditNoteCarryTheirSignsWhereTheSchemaAllows)
{
    // An invoice with a return line: 3 x 10 taken back.
    fattura(7, {{t("imp01"), -10.0}, {t("ims01"), -2.2}, {t("totale"), -12.2}});
    riga(7, 1);
    riga(7, 2, {{t("quantita"), -3.0}, {t("totrig"), -30.0}});
    QString xml = scriviUna(7);
    EXPECT_EQ(righeCon(xml, t("<Quantita>")), QStringList({t("<Quantita>2.000</Quantita>"), t("<Quantita>3.000</Quantita>")}));
    EXPECT_EQ(righeCon(xml, t("<PrezzoUnitario>")),
              QStringList({t("<PrezzoUnitario>10.00000</PrezzoUnitario>"), t("<PrezzoUnitario>-10.00000</PrezzoUnitario>")}));
    EXPECT_EQ(righeCon(xml, t("<PrezzoTotale>")),
              QStringList({t("<PrezzoTotale>20.00</PrezzoTotale>"), t("<PrezzoTotale>-30.00</PrezzoTotale>")}));
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")), QStringList{t("<ImponibileImporto>-10.00</ImponibileImporto>")});

    // A credit note stored negative: every amount turned.
    fattura(8, {{t("tipodoc"), t("NCREDCLI")}, {t("imp01"), -30.0}, {t("ims01"), -6.6}, {t("totale"), -36.6}});
    riga(8, 1, {{t("quantita"), -3.0}, {t("totrig"), -30.0}});
    xml = scriviUna(8);
    EXPECT_EQ(righeCon(xml, t("<TipoDocumento>")), QStringList{t("<TipoDocumento>TD04</TipoDocumento>")});
    EXPECT_EQ(righeCon(xml, t("<ImportoTotaleDocumento>")), QStringList{t("<ImportoTotaleDocumento>36.60</ImportoTotaleDocumento>")});
    EXPECT_EQ(righeCon(xml, t("<Quantita>")), QStringList{t("<Quantita>3.000</Quantita>")});
    EXPECT_EQ(righeCon(xml, t("<PrezzoUnitario>")), QStringList{t("<PrezzoUnitario>10.00000</PrezzoUnitario>")});
    EXPECT_EQ(righeCon(xml, t("<PrezzoTotale>")), QStringList{t("<PrezzoTotale>30.00</PrezzoTotale>")});
    EXPECT_EQ(righeCon(xml, t("<ImponibileImporto>")), QStringList{t("<ImponibileImporto>30.00</ImponibileImporto>")});
    EXPECT_EQ(righeCon(xml, t("<Imposta>")), QStringList{t("<Imposta>6.60</Imposta>")});
}

TEST_F(FileXml, EachCheckRefusesItsInvoiceAndTheRunGoesOn)
{
    struct Caso {
        const char *nome;
        std::function<void(FileXml &, qint64)> prepara;
        const char *motivo;     // the start of the reason
    };
    const Caso casi[] = {
        {"cliente mancante", [](FileXml &f, qint64 n) { f.fattura(n, {{t("cliente"), 99}}); f.riga(n, 1); },
         "cliente 99 non in archivio"},
        {"partita IVA di 10 cifre",
         [](FileXml &f, qint64 n) { f.cliente(20, {{t("piva"), t("1234567890")}}); f.fattura(n, {{t("cliente"), 20}}); f.riga(n, 1); },
         "partita IVA cliente non valida"},
        {"cifra di controllo",
         [](FileXml &f, qint64 n) { f.cliente(21, {{t("piva"), t("12345678901")}}); f.fattura(n, {{t("cliente"), 21}}); f.riga(n, 1); },
         "partita IVA cliente non valida"},
        {"nessuna riga con prezzo",
         [](FileXml &f, qint64 n) { f.fattura(n); f.riga(n, 1, {{t("prezzo"), 0.0}, {t("totrig"), 0.0}}); },
         "nessuna riga con prezzo"},
        {"totale riga", [](FileXml &f, qint64 n) { f.fattura(n); f.riga(n, 1, {{t("totrig"), 20.02}}); }, "riga 1: il totale"},
        {"imposta del riepilogo", [](FileXml &f, qint64 n) { f.fattura(n, {{t("ims01"), 4.5}, {t("totale"), 24.5}}); f.riga(n, 1); },
         "riepilogo IVA 22.00%: l'imposta"},
        {"riepilogo diverso dalle righe",
         [](FileXml &f, qint64 n) { f.fattura(n, {{t("imp01"), 22.0}, {t("ims01"), 4.84}, {t("totale"), 26.84}}); f.riga(n, 1); },
         "riepilogo IVA 22.00%: l'imponibile"},
        {"aliquota senza riepilogo",
         [](FileXml &f, qint64 n) { f.fattura(n); f.riga(n, 1); f.riga(n, 2, {{t("iva"), t("10")}}); },
         "riepilogo IVA: manca l'aliquota 10.00"},
        {"totale documento", [](FileXml &f, qint64 n) { f.fattura(n, {{t("totale"), 25.0}}); f.riga(n, 1); },
         "il totale documento"},
        {"aliquota zero senza natura",
         [](FileXml &f, qint64 n) {
             f.fattura(n, {{t("iva01"), t("0")}, {t("ims01"), 0.0}, {t("totale"), 20.0}});
             f.riga(n, 1, {{t("iva"), t("0")}});
         },
         "riga 1: manca la natura IVA dell'aliquota 0.00"},
        {"cliente senza partita IVA né codice fiscale",
         [](FileXml &f, qint64 n) {
             f.cliente(24, {{t("piva"), QVariant()}, {t("codfis"), QVariant()}, {t("dsccliente"), t(" Mario Rossi ")}});
             f.fattura(n, {{t("cliente"), 24}});
             f.riga(n, 1);
         },
         "il cliente 24 Mario Rossi non ha né partita IVA né codice fiscale"},
        {"partita IVA e codice fiscale in bianco",
         [](FileXml &f, qint64 n) {
             f.cliente(25, {{t("piva"), t("   ")}, {t("codfis"), t("  ")}});
             f.fattura(n, {{t("cliente"), 25}});
             f.riga(n, 1);
         },
         "il cliente 25 BAR DEL CORSO non ha né partita IVA né codice fiscale"},
        {"codice articolo con U+FFFE",
         [](FileXml &f, qint64 n) { f.fattura(n); f.riga(n, 1, {{t("articoli"), t("A\uFFFE1")}}); },
         "il campo CodiceValore (\"A\uFFFE1\") contiene il carattere \"\uFFFE\" (U+FFFE)"},
        {"codice articolo con U+FFFF",
         [](FileXml &f, qint64 n) { f.fattura(n); f.riga(n, 1, {{t("articoli"), t("\uFFFFB2")}}); },
         "il campo CodiceValore (\"\uFFFFB2\") contiene il carattere \"\uFFFF\" (U+FFFF)"},
        {"carattere fuori dal formato",
         [](FileXml &f, qint64 n) { f.cliente(22, {{t("dsccliente"), t("ŁÓDŹ SP")}}); f.fattura(n, {{t("cliente"), 22}}); f.riga(n, 1); },
         "il campo Denominazione"},
        {"provincia lunga",
         [](FileXml &f, qint64 n) { f.cliente(23, {{t("provincia"), t("M1")}}); f.fattura(n, {{t("cliente"), 23}}); f.riga(n, 1); },
         "provincia del cliente non valida"},
    };
    qint64 numero = 100;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(t("DELETE FROM fatte")).ok());
        ASSERT_TRUE(db.exec(t("DELETE FROM fatmo")).ok());
        QDir(cartella).removeRecursively();
        QDir().mkpath(cartella);
        // The refused invoice between two good ones, its earlier path kept.
        fatturaSemplice(1);
        ++numero;
        c.prepara(*this, numero);
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET filexml = 'prima.xml' WHERE numero = ?"), {numero}).ok());
        fatturaSemplice(999);
        auto e = esegui();
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_EQ(e->scritte, 2);
        EXPECT_EQ(e->rifiutate, 1);
        EXPECT_EQ(filexml(numero), t("prima.xml"));
        EXPECT_EQ(fileCartella(), QStringList({t("IT01234567897_FF001.xml"), t("IT01234567897_FF999.xml")}));
        const QString prefisso = t("Fattura nr ") + QString::number(numero) + t(": ") + t(c.motivo);
        EXPECT_EQ(std::count_if(stato.begin(), stato.end(), [&](const QString &r) { return r.startsWith(prefisso); }), 1)
            << stato.join(t("\n")).toStdString();
        EXPECT_EQ(stato.last(), t("File XML creati: 2 - fatture non elaborate: 1"));
    }
}

TEST_F(FileXml, TheRunIsRefusedWholeForTheCompanyAndItsFolder)
{
    fatturaSemplice(7);
    struct Caso {
        const char *nome;
        data::Values societa;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"barra nel trasmittente", {{t("codicetrasmittente"), t("AB/CD")}}, "ATTENZIONE !!! Codice trasmittente"},
        {"risalita nel trasmittente", {{t("codicetrasmittente"), t("..")}}, "ATTENZIONE !!! Codice trasmittente"},
        {"nessun trasmittente", {{t("piva"), t("")}}, "ATTENZIONE !!! La società non ha"},
        {"codice fiscale vuoto", {{t("codfis"), t("  ")}}, "ATTENZIONE !!! Codice fiscale della società mancante"},
        {"cartella vuota", {{t("percorsofatture"), t("")}}, "ATTENZIONE !!!! Cartella dei file fatture non impostata"},
        {"cartella assente", {{t("percorsofatture"), t("/non/esiste/fatture")}},
         "ATTENZIONE !!! La cartella dei file fatture \"/non/esiste/fatture\" non esiste"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        societa(c.societa);
        auto e = esegui();
        ASSERT_FALSE(e.ok());
        EXPECT_TRUE(e.error().startsWith(t(c.messaggio))) << e.error().toStdString();
        EXPECT_EQ(fileCartella(), QStringList());
        EXPECT_EQ(filexml(7), QString());
    }
    ASSERT_TRUE(db.exec(t("DELETE FROM utenti")).ok());
    auto e = esegui();
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), MsgSocietaMancanteXml);
    EXPECT_EQ(e.failure().causa, Causa::Scomparsa);
}

TEST_F(FileXml, TheRangeReplacesTheTickedInvoices)
{
    fatturaSemplice(5);
    fatturaSemplice(12);
    fatturaSemplice(14);
    ASSERT_TRUE(db.exec(t("UPDATE fatte SET sel = '' WHERE numero = 12")).ok());
    // Of another year and company: never taken.
    fatturaSemplice(6, 2023);
    fattura(13, {{t("codutente"), 2}});
    struct Caso {
        SelezioneXml s;
        QList<qint64> scritte;
    };
    const Caso casi[] = {{{0, 0}, {5, 14}}, {{12, 14}, {12, 14}}, {{12, 0}, {}}, {{5, 5}, {5}}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.s.dal);
        ASSERT_TRUE(db.exec(t("UPDATE fatte SET filexml = ''")).ok());
        auto e = esegui(c.s);
        ASSERT_TRUE(e.ok());
        QList<qint64> scritte;
        for (const qint64 n : {5, 12, 14})
            if (!filexml(n).isEmpty())
                scritte.append(n);
        EXPECT_EQ(scritte, c.scritte);
        EXPECT_EQ(e->scritte, c.scritte.size());
    }
}

TEST_F(FileXml, AFileIsCheckedAgainBeforeItLeaves)
{
    fatturaSemplice(7);
    scriviUna(7);
    const QString file = filexml(7);
    const ParametriXml p{1, 2024, t("ditta@pec.it")};
    const documents::ChiaveDocumento chiave{1, 2024, 7};
    EXPECT_TRUE(controllaFileFattura(db, p, chiave, file).ok());
    // Edited by hand, still valid: refused.
    QByteArray testo = leggi(file);
    testo.replace("BAR DEL CORSO", "BAR DEL PORTO");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    auto s = controllaFileFattura(db, p, chiave, file);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(t("modificato"))) << s.error().toStdString();
    // Broken: the schema says so.
    testo.replace("<Divisa>EUR</Divisa>", "");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    s = controllaFileFattura(db, p, chiave, file);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().startsWith(t("il file non rispetta lo schema FatturaPA"))) << s.error().toStdString();
    // Gone.
    QFile::remove(file);
    s = controllaFileFattura(db, p, chiave, file);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().startsWith(t("file XML mancante")));
    // The invoice changed since: refused too.
    scriviUna(7);
    ASSERT_TRUE(db.exec(t("UPDATE clienti SET dsccliente = 'ALTRO' WHERE codcliente = 8")).ok());
    EXPECT_FALSE(controllaFileFattura(db, p, chiave, file).ok());
}

} // namespace
