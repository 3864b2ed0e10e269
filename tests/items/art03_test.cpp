// The item modification card art03, driven as a user drives it: what it
// shows of an item, the save that carries the item's data into its
// barcodes and price-list rows in one transaction, the delete, and what
// it refuses.

#include "tables/finestre_prova.h"

#include "core/formato.h"
#include "items/art03.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "suppliers/contesto_fornitori.h"

#include <QRadioButton>
#include "core/avvisi.h"

#include <functional>

namespace prova_art03 {

using namespace vesk;
using namespace vesk::prove_tabelle;

const QString Art03 = QStringLiteral("art03");
const QString Fornitore = QStringLiteral("FORNITORE UNO");
const QString Fornitore45 = QStringLiteral("FORNITORE DI VITI E BULLONI PER FERRAMENTA SPA");

// A window showing items: it hears each committed change of them.
class Elenco : public QWidget {
public:
    Elenco() { seguiModifiche(this, {QStringLiteral("articoli")}, [this] { ++aggiornamenti; }); }
    int aggiornamenti = 0;
};

class ModificaArticolo : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        for (const auto &[codice, nome] : {std::pair{1, Fornitore}, std::pair{2, Fornitore45}})
            inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), codice},
                                                    {QStringLiteral("dscfornitore"), nome}});
        for (const auto &[codice, nome] : {std::pair{1, "FERRAMENTA"}, std::pair{2, "COLORI"}})
            inserisci(QStringLiteral("gruppi"), {{QStringLiteral("codgru"), codice},
                                                 {QStringLiteral("dscgruppo"), QString::fromLatin1(nome)}});
        articolo(QStringLiteral("A100"), {});
        articolo(QStringLiteral("B200"), {{QStringLiteral("desart"), QStringLiteral("ALTRO ARTICOLO")}});
        for (const auto &[ean, codart] : {std::pair{"2000000000015", "A100"}, std::pair{"2000000000022", "A100"},
                                          std::pair{"2000000000039", "B200"}})
            inserisci(QStringLiteral("codean"), {{QStringLiteral("eanare"), QString::fromLatin1(ean)},
                                                 {QStringLiteral("codare"), QString::fromLatin1(codart)},
                                                 {QStringLiteral("desart"), QStringLiteral("VECCHIA")},
                                                 {QStringLiteral("codafo"), QStringLiteral("F1")}});
        for (const auto &[lista, codart] : {std::pair{"1", "A100"}, std::pair{"2", "A100"}, std::pair{"1", "B200"}})
            inserisci(QStringLiteral("listi01"), {{QStringLiteral("codlis"), QString::fromLatin1(lista)},
                                                  {QStringLiteral("codart"), QString::fromLatin1(codart)},
                                                  {QStringLiteral("desart"), QStringLiteral("VECCHIA")},
                                                  {QStringLiteral("umart"), QStringLiteral("PZ")},
                                                  {QStringLiteral("przart"), 5.5},
                                                  {QStringLiteral("tipart"), QStringLiteral("1")},
                                                  {QStringLiteral("datval"), QStringLiteral("2024-01-01")}});
    }

    // An item on file; `campi` replace the defaults of the same name.
    void articolo(const QString &codice, const data::Values &campi)
    {
        data::Values v{{QStringLiteral("codart"), codice},   {QStringLiteral("desart"), QStringLiteral("VITE")},
                       {QStringLiteral("umart"), QStringLiteral("PZ")}, {QStringLiteral("umvrt"), QStringLiteral("PZ")},
                       {QStringLiteral("ivart"), QStringLiteral("22")}, {QStringLiteral("imbart"), 1},
                       {QStringLiteral("cobart"), 100.0},    {QStringLiteral("sc1art"), 10.0},
                       {QStringLiteral("cofart"), 90.0},     {QStringLiteral("cosmp"), 88.0},
                       {QStringLiteral("desfor"), Fornitore}, {QStringLiteral("desgru"), QStringLiteral("FERRAMENTA")},
                       {QStringLiteral("tipart"), QStringLiteral("1")}, {QStringLiteral("tipges"), QStringLiteral("M")},
                       {QStringLiteral("prisec"), 1},        {QStringLiteral("colore"), 7},
                       {QStringLiteral("qinv"), 3.0},        {QStringLiteral("qgia"), 0.0},
                       {QStringLiteral("datreg"), QStringLiteral("2024-03-05")},
                       {QStringLiteral("datval"), QStringLiteral("2024-03-05")},
                       {QStringLiteral("annoco"), 2024},     {QStringLiteral("codafo"), QStringLiteral("F1")}};
        for (const auto &campo : campi) {
            auto it = std::find_if(v.begin(), v.end(), [&](const auto &x) { return x.first == campo.first; });
            if (it != v.end())
                it->second = campo.second;
            else
                v.append(campo);
        }
        inserisci(QStringLiteral("articoli"), v);
    }

    art03 *scheda(const QString &codice = QStringLiteral("A100"), QWidget *chiamante = nullptr)
    {
        contesto().codice_articolo = codice.leftJustified(15, QLatin1Char(' '));
        return registro().mostra<art03>(Art03, chiamante);
    }

    void salva(art03 *w)
    {
        clic(w->Command2);
        eliminaChiuse();
    }

    data::Row leggi(const QString &sql, const QVariantList &parametri = {}) const
    {
        auto r = db.first(sql, parametri);
        EXPECT_TRUE(r.ok() && r->has_value()) << sql.toStdString();
        return r.ok() && r->has_value() ? **r : data::Row();
    }

    data::Row voce(const QString &codart) const
    {
        return leggi(QStringLiteral("SELECT * FROM articoli WHERE codart = ?"), {codart});
    }

    // Every row of `tabella` as text, to compare before and after.
    QStringList istantanea(const QString &tabella) const
    {
        QStringList out;
        auto righe = db.query(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" ORDER BY 1, 2, 3"));
        EXPECT_TRUE(righe.ok());
        if (!righe)
            return out;
        for (const data::Row &r : *righe) {
            QStringList campi;
            for (int i = 0; i < r.size(); ++i)
                campi << r.value(i).toString();
            out << campi.join(u'|');
        }
        return out;
    }

    QStringList tutto() const
    {
        return istantanea(QStringLiteral("articoli")) + istantanea(QStringLiteral("codean")) +
               istantanea(QStringLiteral("listi01"));
    }

    static const Messaggio *ultimo() { return test::ricevuti().isEmpty() ? nullptr : &test::ricevuti().last(); }
};

TEST_F(ModificaArticolo, TheCardShowsEveryFieldOfTheItem)
{
    art03 *w = scheda();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Modifica  Articoli"));
    const std::pair<QLineEdit *, const char *> caselle[] = {
        {w->codarw, "A100           "}, {w->desarw, "VITE"},        {w->imbarw, "1"},
        {w->Annocw, "2024"},            {w->cosbaw, "100,00000"},   {w->sco1w, "10"},
        {w->cosfiw, "90,00000"},        {w->cosmpw, "88,00000"},    {w->qinvw, "3"},
        {w->qgiaw, "0"},                {w->dtregw, "05/03/2024"},  {w->artfow, "F1"},
    };
    for (const auto &[casella, testo] : caselle)
        EXPECT_EQ(casella->text(), QString::fromLatin1(testo)) << casella->objectName().toStdString();
    EXPECT_EQ(w->DBCombo1->currentText(), QStringLiteral("PEZZI"));
    EXPECT_EQ(w->DBCombo5->currentText(), QStringLiteral("PEZZI"));
    EXPECT_EQ(w->DBCombo4->currentText(), QStringLiteral("IVA 22%"));
    EXPECT_EQ(w->DBCombo3->currentText(), Fornitore);
    EXPECT_EQ(w->DBCombo2->currentText(), QStringLiteral("FERRAMENTA"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option4->isChecked());
    EXPECT_TRUE(w->pri->isChecked());
    EXPECT_FALSE(w->DBCombo6->isEnabled());
    EXPECT_EQ(w->Command6->text(), QStringLiteral("Elimina"));
    EXPECT_EQ(w->Command1->toolTip(), QStringLiteral("Codici a barre"));
    registro().chiudi(Art03);
    eliminaChiuse();

    // A secondary item shows its primary.
    ASSERT_TRUE(db.update(QStringLiteral("articoli"),
                          {{QStringLiteral("prisec"), 2}, {QStringLiteral("codarpri"), QStringLiteral("B200")},
                           {QStringLiteral("umpri"), QStringLiteral("KG")}, {QStringLiteral("tipges"), QStringLiteral("E")},
                           {QStringLiteral("annoco"), 0}},
                          {{QStringLiteral("codart"), QStringLiteral("A100")}}).ok());
    w = scheda();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->sec->isChecked());
    EXPECT_TRUE(w->DBCombo6->isEnabled());
    EXPECT_EQ(w->DBCombo6->currentText(), QStringLiteral("ALTRO ARTICOLO"));
    EXPECT_EQ(w->codpriw->text(), QStringLiteral("B200"));
    EXPECT_EQ(w->umpriw->text(), QStringLiteral("KG"));
    EXPECT_TRUE(w->Option5->isChecked());
    EXPECT_TRUE(w->Annocw->text().isEmpty());
}

TEST_F(ModificaArticolo, TheCodeItsOpenerGivesIsTheItemShown)
{
    // The session names another item: the card shows the one handed over.
    contesto().codice_articolo = QStringLiteral("A100").leftJustified(15, QLatin1Char(' '));
    art03 *w = registro().mostra<art03>(nullptr, items::CodiceArticolo{QStringLiteral("B200")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->codarw->text().trimmed(), QStringLiteral("B200"));
    EXPECT_EQ(w->desarw->text(), QStringLiteral("ALTRO ARTICOLO"));
}

TEST_F(ModificaArticolo, ASaveCarriesTheItemIntoItsBarcodesAndListRowsOnly)
{
    Elenco elenco;
    elenco.show();
    const QStringList altri = istantanea(QStringLiteral("codean")).filter(QStringLiteral("B200")) +
                              istantanea(QStringLiteral("listi01")).filter(QStringLiteral("B200"));
    art03 *w = scheda(QStringLiteral("A100"), &elenco);
    ASSERT_TRUE(w);
    scrivi(w->desarw, QStringLiteral("VITE NUOVA"));
    scrivi(w->imbarw, QStringLiteral("6"));
    scrivi(w->artfow, QStringLiteral("F9"));
    scegli(w->DBCombo5, QStringLiteral("CHILOGRAMMI"));
    // The purchase unit changes only itself.
    scegli(w->DBCombo1, QStringLiteral("NUMERO"));
    EXPECT_EQ(w->DBCombo5->currentText(), QStringLiteral("CHILOGRAMMI"));
    scegli(w->DBCombo3, Fornitore45);
    scegli(w->DBCombo2, QStringLiteral("COLORI"));
    scegli(w->DBCombo4, QStringLiteral("IVA 4%"));
    w->Option5->setChecked(true);
    salva(w);
    EXPECT_TRUE(test::ricevuti().isEmpty()) << (ultimo() ? ultimo()->testo.toStdString() : std::string());
    EXPECT_FALSE(eAperta(Art03));
    QCoreApplication::processEvents();
    EXPECT_EQ(elenco.aggiornamenti, 1);

    const data::Row a = voce(QStringLiteral("A100"));
    EXPECT_EQ(a.text(QStringLiteral("desart")), QStringLiteral("VITE NUOVA"));
    EXPECT_EQ(a.text(QStringLiteral("umart")), QStringLiteral("NR"));
    EXPECT_EQ(a.text(QStringLiteral("umvrt")), QStringLiteral("KG"));
    EXPECT_EQ(a.text(QStringLiteral("ivart")), QStringLiteral("04"));
    EXPECT_EQ(a.text(QStringLiteral("desfor")), Fornitore45.left(35));
    EXPECT_EQ(a.text(QStringLiteral("desgru")), QStringLiteral("COLORI"));
    EXPECT_EQ(a.text(QStringLiteral("tipges")), QStringLiteral("E"));
    EXPECT_EQ(a.text(QStringLiteral("datval")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(a.integer(QStringLiteral("imbart")), 6);
    EXPECT_EQ(a.integer(QStringLiteral("colore")), 7);     // not shown, not written
    EXPECT_DOUBLE_EQ(a.real(QStringLiteral("qinv")), 3);
    EXPECT_DOUBLE_EQ(a.real(QStringLiteral("cosmp")), 88);
    EXPECT_DOUBLE_EQ(a.real(QStringLiteral("cofart")), 90);

    auto barcode = db.query(QStringLiteral("SELECT desart, codafo FROM codean WHERE codare = ?"), {QStringLiteral("A100")});
    ASSERT_TRUE(barcode.ok());
    ASSERT_EQ(barcode->size(), 2);
    for (const data::Row &r : *barcode) {
        EXPECT_EQ(r.text(QStringLiteral("desart")), QStringLiteral("VITE NUOVA"));
        EXPECT_EQ(r.text(QStringLiteral("codafo")), QStringLiteral("F9"));
    }
    auto listino = db.query(QStringLiteral("SELECT * FROM listi01 WHERE codart = ?"), {QStringLiteral("A100")});
    ASSERT_TRUE(listino.ok());
    ASSERT_EQ(listino->size(), 2);
    for (const data::Row &r : *listino) {
        const std::pair<const char *, QString> attesi[] = {
            {"desart", QStringLiteral("VITE NUOVA")}, {"desfor", Fornitore45.left(45)}, {"codafo", QStringLiteral("F9")},
            {"umart", QStringLiteral("KG")},          {"tipges", QStringLiteral("E")},
            {"desgru", QStringLiteral("COLORI")},     {"imbart", QStringLiteral("6")},
            {"ivart", QStringLiteral("04")},          {"tipart", QStringLiteral("1")},
            {"datval", QStringLiteral("2024-01-01")},
        };
        for (const auto &[campo, valore] : attesi)
            EXPECT_EQ(r.text(QString::fromLatin1(campo)), valore) << campo;
        EXPECT_DOUBLE_EQ(r.real(QStringLiteral("przart")), 5.5);
    }
    // Another item's rows stay as they were.
    EXPECT_EQ(istantanea(QStringLiteral("codean")).filter(QStringLiteral("B200")) +
                  istantanea(QStringLiteral("listi01")).filter(QStringLiteral("B200")),
              altri);
    EXPECT_EQ(voce(QStringLiteral("B200")).text(QStringLiteral("desart")), QStringLiteral("ALTRO ARTICOLO"));
}

TEST_F(ModificaArticolo, ARefusedSaveWritesNothing)
{
    struct Caso {
        const char *nome;
        std::function<void(art03 *)> guasta;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"costo", [](art03 *w) { scrivi(w->cosbaw, QStringLiteral("12a")); }, "Costo Base"},
        {"conai", [](art03 *w) { scrivi(w->conaiw, QStringLiteral("x")); }, "Conai"},
        {"imballo", [](art03 *w) { scrivi(w->imbarw, QStringLiteral("uno")); }, "Imballo"},
        {"riordino", [](art03 *w) { scrivi(w->qtariow, QStringLiteral("tanti")); }, "Q.tà Riordino"},
        {"data", [](art03 *w) { scrivi(w->dtregw, QStringLiteral("31/02/2024")); },
         "La data inserita non è corretta !!!"},
        {"fornitore",
         [](art03 *w) {
             scrivi(w->DBCombo3, QString());
             QTest::keyClick(w->DBCombo3->lineEdit(), Qt::Key_Return);
         },
         "ATTENZIONE !!!. Il fornitore non è stato inserito ...\n"
         "I fornitori si inseriscono dal menu Fornitori, voce Archivio Fornitori."},
        // The list rows cannot be written: the item and its barcodes are
        // not written either.
        {"listino",
         [this](art03 *) {
             ASSERT_TRUE(db.script(QStringLiteral("CREATE TRIGGER rifiuta BEFORE UPDATE ON listi01 "
                                                  "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END;"))
                             .ok());
         },
         "ATTENZIONE !!! Dati immessi non corretti ..."},
    };
    const QStringList prima = tutto();
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        art03 *w = scheda();
        ASSERT_TRUE(w);
        scrivi(w->desarw, QStringLiteral("VITE NUOVA"));
        c.guasta(w);
        const QString messaggio = QString::fromUtf8(c.messaggio);
        test::attendi(messaggio);
        salva(w);
        ASSERT_TRUE(eAperta(Art03));
        EXPECT_TRUE(std::any_of(test::ricevuti().begin(), test::ricevuti().end(),
                                [&](const Messaggio &m) { return m.testo.contains(messaggio); }));
        EXPECT_EQ(w->desarw->text(), QStringLiteral("VITE NUOVA"));
        EXPECT_EQ(tutto(), prima);
        registro().chiudi(Art03);
        eliminaChiuse();
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ModificaArticolo, DeleteAsksIsRefusedWhileMovedAndTakesBarcodesAndListRows)
{
    const QStringList prima = tutto();
    // No to the question: nothing.
    art03 *w = scheda();
    ASSERT_TRUE(w);
    test::attendi(items::DomandaEliminaArticolo, Risposta::No);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(Art03));
    EXPECT_EQ(tutto(), prima);
    registro().chiudi(Art03);
    eliminaChiuse();

    // Moved: refused, the card stays.
    ASSERT_TRUE(db.update(QStringLiteral("articoli"), {{QStringLiteral("qven"), 2.0}},
                          {{QStringLiteral("codart"), QStringLiteral("A100")}}).ok());
    const QStringList mossa = tutto();
    w = scheda();
    ASSERT_TRUE(w);
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    test::attendi(items::ArticoloMovimentato);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(eAperta(Art03));
    EXPECT_EQ(tutto(), mossa);
    EXPECT_EQ(ultimo()->icona, Icona::Errore);
    registro().chiudi(Art03);
    eliminaChiuse();

    // Never moved (the inventory count aside): the item goes with its
    // barcodes and list rows, the other item stays, the opener redraws.
    ASSERT_TRUE(db.update(QStringLiteral("articoli"), {{QStringLiteral("qven"), QVariant()}},
                          {{QStringLiteral("codart"), QStringLiteral("A100")}}).ok());
    Elenco elenco;
    elenco.show();
    w = scheda(QStringLiteral("A100"), &elenco);
    ASSERT_TRUE(w);
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art03));
    QCoreApplication::processEvents();
    EXPECT_EQ(elenco.aggiornamenti, 1);
    for (const auto &[tabella, colonna] : {std::pair{"articoli", "codart"}, std::pair{"codean", "codare"},
                                           std::pair{"listi01", "codart"}}) {
        EXPECT_EQ(db.count(QString::fromLatin1(tabella), {{QString::fromLatin1(colonna), QStringLiteral("A100")}})
                      .valueOr(-1),
                  0) << tabella;
        EXPECT_EQ(db.count(QString::fromLatin1(tabella), {{QString::fromLatin1(colonna), QStringLiteral("B200")}})
                      .valueOr(-1),
                  1) << tabella;
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ModificaArticolo, AnItemDeletedElsewhereIsReportedAndNothingIsWritten)
{
    // Gone before the card opens: the card does not open.
    test::attendi(items::ArticoloScomparso);
    EXPECT_FALSE(scheda(QStringLiteral("Z999")));
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Art03));

    // Gone while the card is open: the save writes nothing anywhere.
    art03 *w = scheda();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.remove(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A100")}}).ok());
    const QStringList prima = tutto();
    scrivi(w->desarw, QStringLiteral("VITE NUOVA"));
    test::attendi(items::ArticoloScomparso);
    salva(w);
    EXPECT_EQ(tutto(), prima);
    registro().chiudi(Art03);
    eliminaChiuse();

    // ... and the delete says so too.
    articolo(QStringLiteral("A100"), {});
    w = scheda();
    ASSERT_TRUE(w);
    ASSERT_TRUE(db.remove(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A100")}}).ok());
    test::attendi(items::DomandaEliminaArticolo, Risposta::Si);
    test::attendi(items::ArticoloScomparso);
    clic(w->Command6);
    eliminaChiuse();
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ModificaArticolo, TheCostIsRecomputedWithTheLevyAndTheAverageCostIsKept)
{
    art03 *w = scheda();
    ASSERT_TRUE(w);
    scrivi(w->cosbaw, QStringLiteral("100"));
    QTest::keyClick(w->cosbaw, Qt::Key_Return);
    scrivi(w->sco1w, QStringLiteral("10"));
    scrivi(w->sco2w, QStringLiteral("5"));
    scrivi(w->smw, QStringLiteral("10+1"));
    scrivi(w->conaiw, QStringLiteral("0,5"));
    clic(w->Command5);
    EXPECT_EQ(w->cosfiw->text(), QStringLiteral("78,22727"));
    EXPECT_EQ(w->cosmpw->text(), QStringLiteral("88,00000"));
    EXPECT_EQ(w->sco1w->text(), QStringLiteral("10"));
    salva(w);
    EXPECT_FALSE(eAperta(Art03));
    const data::Row a = voce(QStringLiteral("A100"));
    EXPECT_NEAR(a.real(QStringLiteral("cofart")), 78.22727, 1e-9);
    EXPECT_NEAR(a.real(QStringLiteral("conai")), 0.5, 1e-9);
    EXPECT_EQ(a.text(QStringLiteral("scomag")), QStringLiteral("10+1"));
    EXPECT_NEAR(a.real(QStringLiteral("cosmp")), 88, 1e-9);

    // An item with no average cost takes the final cost.
    ASSERT_TRUE(db.update(QStringLiteral("articoli"), {{QStringLiteral("cosmp"), 0.0}},
                          {{QStringLiteral("codart"), QStringLiteral("B200")}}).ok());
    w = scheda(QStringLiteral("B200"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cosmpw->text(), QStringLiteral("0,00000"));
    clic(w->Command5);
    EXPECT_EQ(w->cosmpw->text(), w->cosfiw->text());

    // Letters in a cost box are named and nothing is computed.
    scrivi(w->sco2w, QStringLiteral("x"));
    const QString finito = w->cosfiw->text();
    test::attendi(QStringLiteral("2° Sconto"));
    QTest::keyClick(w->sco2w, Qt::Key_Return);
    EXPECT_EQ(w->cosfiw->text(), finito);
    EXPECT_TRUE(eGiallo(w->sco2w));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(ModificaArticolo, EnterPassesThroughTheGoodsDiscountComputingTheCost)
{
    art03 *w = scheda();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w);
    w->sco3w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->sco3w, Qt::Key_Return);
    ASSERT_EQ(w->focusWidget(), w->smw);
    scrivi(w->smw, QStringLiteral("10+1"));
    QTest::keyClick(w->smw, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->cosfiw);
    // 100 less 10% is 90; ten paid and one free: 90 x 10 / 11.
    EXPECT_EQ(w->cosfiw->text(), QStringLiteral("81,81818"));
}

TEST_F(ModificaArticolo, TheBarcodeButtonHandsTheItemOn)
{
    art03 *w = scheda();
    ASSERT_TRUE(w);
    registro().registra(QStringLiteral("ean01"), [] { return new QWidget; });
    scrivi(w->artfow, QStringLiteral("F9"));
    contesto().codice_articolo = QStringLiteral("ALTRO");
    clic(w->Command1);
    ASSERT_TRUE(eAperta(QStringLiteral("ean01")));
    EXPECT_TRUE(eAperta(Art03));
    EXPECT_EQ(registro().apertaDa(QStringLiteral("ean01")), w);
    EXPECT_EQ(contesto().codice_articolo, QStringLiteral("A100").leftJustified(15));
    EXPECT_EQ(contesto<ContestoArticoli>().descrizione_articolo.trimmed(), QStringLiteral("VITE"));
    EXPECT_EQ(contesto<ContestoArticoli>().codice_fornitore_articolo.trimmed(), QStringLiteral("F9"));
    EXPECT_EQ(contesto<ContestoFornitori>().descrizione_fornitore.trimmed(), Fornitore);
}

} // namespace prova_art03
