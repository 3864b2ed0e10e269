// The barcode window ean01, driven as a user drives it: the first barcode
// it proposes, the save and its refusals, the in-store code, block and
// unblock, the delete of an unmoved code, the labels and the grid's cells.

#include "tables/finestre_prova.h"

#include "admin/contesto_admin.h"
#include "core/griglia_righe.h"
#include "core/ini.h"
#include "items/contesto_articoli.h"
#include "items/ean01.h"
#include "items/etichettatrice.h"
#include "suppliers/contesto_fornitori.h"
#include "tables/contesto_tabelle.h"

#include <QFile>
#include <QTableView>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

const QString Ean01 = QStringLiteral("ean01");
const QString Fornitore = QStringLiteral("FORNITORE DI VITI SPA");
const QString Altro = QStringLiteral("ALTRO FORNITORE SRL");

// A window that opened the barcode window.
class Elenco : public QWidget {
    Q_OBJECT
};

class GestioneBarcode : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 1},
                                                {QStringLiteral("dscfornitore"), Fornitore}});
        inserisci(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 2},
                                                {QStringLiteral("dscfornitore"), Altro}});
        inserisci(QStringLiteral("colori"), {{QStringLiteral("codcol"), 1},
                                             {QStringLiteral("dsccolore"), QStringLiteral("ROSSO")}});
        for (const char *codice : {"A1", "B2"})
            inserisci(QStringLiteral("articoli"), {{QStringLiteral("codart"), QString::fromLatin1(codice)},
                                                   {QStringLiteral("desart"), QStringLiteral("VITE 4X20")}});
        contesto().listino_corrente = QStringLiteral("2");
        articolo(QStringLiteral("A1"));
    }

    // The item the opener hands over.
    static void articolo(const QString &codice)
    {
        contesto().codice_articolo = codice.leftJustified(15, QLatin1Char(' '));
        contesto<ContestoArticoli>().descrizione_articolo = QStringLiteral("VITE 4X20");
        contesto<ContestoArticoli>().codice_fornitore_articolo = QStringLiteral("VF420");
        contesto<ContestoFornitori>().descrizione_fornitore = Fornitore;
    }

    void barcode(const QString &ean, const QString &codare, const data::Values &campi = {})
    {
        data::Values v{{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), codare},
                       {QStringLiteral("neti"), 1}};
        v += campi;
        inserisci(QStringLiteral("codean"), v);
    }

    ean01 *finestra(QWidget *opener = nullptr)
    {
        ean01 *w = registro().mostra<ean01>(Ean01, opener);
        EXPECT_TRUE(w);
        return w;
    }

    std::optional<data::Row> ean(const QString &codice) const
    {
        auto r = db.first(QStringLiteral("SELECT * FROM codean WHERE eanare = ?"), {codice});
        EXPECT_TRUE(r.ok());
        return r ? *r : std::nullopt;
    }

    // Picks the grid's row of `codice`.
    static void scegliEan(ean01 *w, const QString &codice)
    {
        for (int i = 0; i < w->righe(); ++i)
            if (w->valore(i, ean01::CodiceEan).toString() == codice) {
                w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(i, ean01::CodiceEan));
                return;
            }
        ADD_FAILURE() << "no row " << codice.toStdString();
    }

    static int rigaDi(ean01 *w, const QString &codice)
    {
        for (int i = 0; i < w->righe(); ++i)
            if (w->valore(i, ean01::CodiceEan).toString() == codice)
                return i;
        return -1;
    }

    static QStringList testi() { QStringList t; for (const auto &m : test::ricevuti()) t << m.testo; return t; }
};

} // namespace

TEST_F(GestioneBarcode, AnItemWithoutBarcodesGetsTheInStoreProposalAndSavesIt)
{
    ean01 *w = finestra();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione Barcode"));
    EXPECT_EQ(w->codarw->text().trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(w->desarw->text(), QStringLiteral("VITE 4X20"));
    EXPECT_EQ(w->desforw->text(), Fornitore);
    EXPECT_EQ(w->eanw->text(), QStringLiteral("2000000000015"));
    EXPECT_EQ(w->DBCombo1->currentText(), QStringLiteral("UNICO"));
    EXPECT_EQ(contesto<ContestoTabelle>().colore_articolo.trimmed(), QStringLiteral("UNICO"));
    EXPECT_EQ(w->tagliaw->text(), QStringLiteral("VAR"));
    EXPECT_EQ(w->DBCombo2->currentText(), Fornitore);
    EXPECT_EQ(w->righe(), 0);

    clic(w->Command2);
    auto r = ean(QStringLiteral("2000000000015"));
    ASSERT_TRUE(r && r->has(QStringLiteral("codare")));
    EXPECT_EQ(r->text(QStringLiteral("codare")), QStringLiteral("A1"));
    EXPECT_EQ(r->text(QStringLiteral("colare")), QStringLiteral("UNICO"));
    EXPECT_EQ(r->text(QStringLiteral("tagliare")), QStringLiteral("VAR"));
    EXPECT_EQ(r->text(QStringLiteral("desfor")), Fornitore);
    EXPECT_EQ(r->text(QStringLiteral("codafo")), QStringLiteral("VF420"));
    EXPECT_EQ(r->text(QStringLiteral("desart")), QStringLiteral("VITE 4X20"));
    EXPECT_EQ(r->text(QStringLiteral("codlis")), QStringLiteral("2"));
    EXPECT_EQ(r->integer(QStringLiteral("neti")), 1);
    EXPECT_EQ(r->real(QStringLiteral("econv")), 0.0);
    EXPECT_EQ(r->real(QStringLiteral("egia")), 0.0);
    EXPECT_EQ(contesto<ContestoArticoli>().ritorno_ean, QStringLiteral("A"));
    EXPECT_EQ(w->righe(), 1);
    EXPECT_TRUE(w->eanw->text().isEmpty());
    EXPECT_TRUE(w->tagliaw->text().isEmpty());
    EXPECT_TRUE(w->DBCombo1->currentText().isEmpty());
    // The supplier stays for the next barcode.
    EXPECT_EQ(w->DBCombo2->currentText(), Fornitore);

    // "Crea Ean" proposes the next in-store code, past the saved one.
    clic(w->Command5);
    EXPECT_EQ(w->eanw->text(), QStringLiteral("2000000000022"));
    EXPECT_EQ(w->DBCombo1->currentText(), QStringLiteral("UNICO"));
    EXPECT_EQ(w->tagliaw->text(), QStringLiteral("VAR"));
    EXPECT_EQ(w->DBCombo2->currentText(), Fornitore);
    EXPECT_FALSE(ean(QStringLiteral("2000000000022")).has_value());

    // A second barcode saved without choosing the supplier again keeps it.
    scrivi(w->eanw, QStringLiteral("8001234567897"));
    scrivi(w->tagliaw, QStringLiteral("L"));
    clic(w->Command2);
    auto secondo = ean(QStringLiteral("8001234567897"));
    ASSERT_TRUE(secondo.has_value());
    EXPECT_EQ(secondo->text(QStringLiteral("desfor")), Fornitore);
    EXPECT_EQ(w->righe(), 2);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(GestioneBarcode, NoBarcodeIsSavedForAnItemDeletedMeanwhile)
{
    ean01 *w = finestra();
    ASSERT_TRUE(db.remove(QStringLiteral("articoli"), {{QStringLiteral("codart"), QStringLiteral("A1")}}).ok());
    test::attendi(QStringLiteral("non è più in archivio"));
    clic(w->Command2);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_FALSE(ean(QStringLiteral("2000000000015")).has_value());
}

TEST_F(GestioneBarcode, CreaEanOnAnItemWithBarcodesStartsFromTheFirstInStoreCode)
{
    barcode(QStringLiteral("8001234567897"), QStringLiteral("A1"));
    ean01 *w = finestra();
    EXPECT_TRUE(w->eanw->text().isEmpty());
    EXPECT_EQ(w->righe(), 1);
    clic(w->Command5);
    EXPECT_EQ(w->eanw->text(), QStringLiteral("2000000000015"));
    EXPECT_EQ(w->DBCombo1->currentText(), QStringLiteral("UNICO"));
    EXPECT_EQ(w->tagliaw->text(), QStringLiteral("VAR"));
    EXPECT_EQ(w->DBCombo2->currentText(), Fornitore);
}

TEST_F(GestioneBarcode, SaveRewritesRefusesAndAsksOnAWrongCheckDigit)
{
    struct Caso {
        const char *nome;
        QString codice;
        QString taglia;
        QString attesa;             // the message expected, empty: none
        Risposta risposta = Risposta::Ok;
        bool salvato;               // a row of A1 with size "M" exists after
    };
    const Caso casi[] = {
        {"rewrite of an own code", QStringLiteral("8001234567897"), QStringLiteral("M"), {}, Risposta::Ok, true},
        {"code of another item", QStringLiteral("2000000000022"), QStringLiteral("M"), EanEsistente, Risposta::Ok,
         false},
        {"empty size", QStringLiteral("4006381333931"), QString(), EanTagliaMancante, Risposta::Ok, false},
        {"wrong check digit, No", QStringLiteral("8001234567890"), QStringLiteral("M"),
         QStringLiteral("cifra di controllo"), Risposta::No, false},
        {"wrong check digit, Yes", QStringLiteral("8001234567890"), QStringLiteral("M"),
         QStringLiteral("cifra di controllo"), Risposta::Si, true},
        // Letters are refused before any check digit is offered.
        {"letters", QStringLiteral("80011AB"), QStringLiteral("M"), items::EanSoloCifre, Risposta::Ok, false},
        {"letter at the end", QStringLiteral("800123456789X"), QStringLiteral("M"), items::EanSoloCifre, Risposta::Ok,
         false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM codean")).ok());
        barcode(QStringLiteral("8001234567897"), QStringLiteral("A1"),
                {{QStringLiteral("colare"), QStringLiteral("VERDE")}, {QStringLiteral("tagliare"), QStringLiteral("S")},
                 {QStringLiteral("egia"), 3.0}, {QStringLiteral("flagean"), QStringLiteral("S")}});
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE codean SET neti = 5")).ok());
        barcode(QStringLiteral("2000000000022"), QStringLiteral("B2"), {{QStringLiteral("tagliare"), QStringLiteral("X")}});
        ean01 *w = finestra();
        if (!c.attesa.isEmpty())
            test::attendi(c.attesa, c.risposta);
        scrivi(w->eanw, c.codice);
        scegli(w->DBCombo1, QStringLiteral("ROSSO"));
        scrivi(w->tagliaw, c.taglia);
        scegli(w->DBCombo2, Altro);
        scrivi(w->econvw, QStringLiteral("2,5"));
        clic(w->Command2);
        EXPECT_TRUE(test::mancanti().isEmpty());

        auto r = ean(c.codice);
        const bool suo = r && r->text(QStringLiteral("codare")) == QStringLiteral("A1") &&
                         r->text(QStringLiteral("tagliare")) == QStringLiteral("M");
        EXPECT_EQ(suo, c.salvato);
        if (c.salvato) {
            EXPECT_EQ(r->text(QStringLiteral("colare")), QStringLiteral("ROSSO"));
            EXPECT_EQ(r->text(QStringLiteral("desfor")), Altro);
            EXPECT_EQ(r->real(QStringLiteral("econv")), 2.5);
            EXPECT_EQ(r->integer(QStringLiteral("neti")), 1);
            EXPECT_EQ(r->text(QStringLiteral("codlis")), QStringLiteral("2"));
            EXPECT_TRUE(w->eanw->text().isEmpty());
        } else {
            // A refusal keeps what was typed.
            EXPECT_EQ(w->eanw->text(), c.codice);
            if (c.attesa == items::EanSoloCifre) {
                EXPECT_TRUE(eGiallo(w->eanw));
            }
            EXPECT_EQ(w->tagliaw->text(), c.taglia);
        }
        // The rewrite keeps the counters and the queue mark.
        auto proprio = ean(QStringLiteral("8001234567897"));
        ASSERT_TRUE(proprio.has_value());
        EXPECT_EQ(proprio->real(QStringLiteral("egia")), 3.0);
        EXPECT_EQ(proprio->text(QStringLiteral("flagean")), QStringLiteral("S"));
        EXPECT_EQ(ean(QStringLiteral("2000000000022"))->text(QStringLiteral("codare")), QStringLiteral("B2"));
        registro().chiudi(Ean01);
        eliminaChiuse();
    }
}

TEST_F(GestioneBarcode, BlockThenUnblockSayWhatTheyDid)
{
    barcode(QStringLiteral("8001234567897"), QStringLiteral("A1"));
    barcode(QStringLiteral("2000000000022"), QStringLiteral("B2"));
    ean01 *w = finestra();

    test::attendi(EanDaSelezionare);
    clic(w->Command6);
    // A code that is not one of the item's is not blocked.
    scrivi(w->eanw, QStringLiteral("2000000000022"));
    test::attendi(EanDaSelezionare);
    clic(w->Command6);
    EXPECT_TRUE(ean(QStringLiteral("2000000000022"))->text(QStringLiteral("stato")).trimmed().isEmpty());

    scegliEan(w, QStringLiteral("8001234567897"));
    EXPECT_EQ(w->eanw->text(), QStringLiteral("8001234567897"));
    test::attendi(EanBloccato);
    clic(w->Command6);
    EXPECT_EQ(ean(QStringLiteral("8001234567897"))->text(QStringLiteral("stato")), QStringLiteral("A"));
    test::attendi(EanSbloccato);
    clic(w->Command6);
    EXPECT_TRUE(ean(QStringLiteral("8001234567897"))->text(QStringLiteral("stato")).trimmed().isEmpty());
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().last().icona, Icona::Nessuna);
}

TEST_F(GestioneBarcode, DeleteOnlyTheChosenUnmovedBarcode)
{
    barcode(QStringLiteral("8001234567897"), QStringLiteral("A1"),
            {{QStringLiteral("egia"), 0.0}, {QStringLiteral("even"), 5.0}});
    barcode(QStringLiteral("2000000000015"), QStringLiteral("A1"));
    barcode(QStringLiteral("4006381333931"), QStringLiteral("A1"), {{QStringLiteral("tagliare"), QStringLiteral("L")}});
    barcode(QStringLiteral("2000000000022"), QStringLiteral("B2"));
    ean01 *w = finestra();

    test::attendi(EanDaSelezionare);
    clic(w->Command3);

    scegliEan(w, QStringLiteral("8001234567897"));
    test::attendi(EanMovimentato);
    clic(w->Command3);
    EXPECT_TRUE(ean(QStringLiteral("8001234567897")).has_value());
    EXPECT_EQ(w->eanw->text(), QStringLiteral("8001234567897"));

    scegliEan(w, QStringLiteral("4006381333931"));
    EXPECT_EQ(w->tagliaw->text(), QStringLiteral("L"));
    clic(w->Command3);
    EXPECT_FALSE(ean(QStringLiteral("4006381333931")).has_value());
    for (const char *resta : {"8001234567897", "2000000000015", "2000000000022"})
        EXPECT_TRUE(ean(QString::fromLatin1(resta)).has_value()) << resta;
    EXPECT_EQ(w->righe(), 2);
    EXPECT_TRUE(w->eanw->text().isEmpty());
    EXPECT_TRUE(w->Command3->isHidden());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(GestioneBarcode, StampaEanQueuesEveryBarcodeAndPrintsThoseWithACount)
{
    const QString dispositivo = test::home() + QStringLiteral("/lp0");
    ini::scrivi(items::ChiaveEtichettatrice, dispositivo);
    barcode(QStringLiteral("2000000000015"), QStringLiteral("A1"));
    barcode(QStringLiteral("4006381333931"), QStringLiteral("A1"));
    barcode(QStringLiteral("8001234567897"), QStringLiteral("A1"));
    barcode(QStringLiteral("2000000000022"), QStringLiteral("B2"));
    const std::pair<const char *, int> conti[] = {{"2000000000015", 2}, {"4006381333931", 0}, {"8001234567897", 1}};
    for (const auto &[codice, neti] : conti)
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE codean SET neti = ? WHERE eanare = ?"),
                            {neti, QString::fromLatin1(codice)})
                        .ok());
    ean01 *w = finestra();

    // No device: reported once; the queue marks stay.
    test::attendi(dispositivo);
    clic(w->Command4);
    EXPECT_TRUE(test::mancanti().isEmpty());
    EXPECT_EQ(test::ricevuti().size(), 1);
    for (const auto &[codice, neti] : conti)
        EXPECT_EQ(ean(QString::fromLatin1(codice))->text(QStringLiteral("flagean")), QStringLiteral("S")) << codice;
    EXPECT_TRUE(ean(QStringLiteral("2000000000022"))->text(QStringLiteral("flagean")).isEmpty());

    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE codean SET flagean = NULL")).ok());
    QFile f(dispositivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    clic(w->Command4);
    for (const auto &[codice, neti] : conti)
        EXPECT_EQ(ean(QString::fromLatin1(codice))->text(QStringLiteral("flagean")), QStringLiteral("S")) << codice;
    const auto lavoro = [](const char *codice, int copie) {
        auto r = items::lavoroEtichetta({QStringLiteral("A1"), QString::fromLatin1(codice),
                                         QStringLiteral("VITE 4X20"), copie});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : QByteArray();
    };
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), lavoro("2000000000015", 2) + lavoro("8001234567897", 1));
    EXPECT_EQ(test::ricevuti().size(), 1);
}

TEST_F(GestioneBarcode, OnlyTheLabelCountAndTheFactorAreTypedInTheGrid)
{
    barcode(QStringLiteral("8001234567897"), QStringLiteral("A1"), {{QStringLiteral("desfor"), Fornitore}});
    ean01 *w = finestra();
    QAbstractItemModel *m = w->DBGrid1->model();
    const int r = rigaDi(w, QStringLiteral("8001234567897"));
    ASSERT_GE(r, 0);
    for (int c : {int(ean01::CodiceEan), int(ean01::Fornitore), int(ean01::Modello), int(ean01::Giac)}) {
        EXPECT_FALSE(m->flags(m->index(r, c)) & Qt::ItemIsEditable) << c;
        EXPECT_FALSE(m->setData(m->index(r, c), QStringLiteral("9999999999999"), Qt::EditRole)) << c;
    }
    EXPECT_EQ(ean(QStringLiteral("8001234567897"))->text(QStringLiteral("desfor")), Fornitore);

    struct Caso {
        int colonna;
        QString testo;
        bool accettato;
        const char *campo;
        QVariant atteso;
    } casi[] = {
        {ean01::NrE, QStringLiteral("ab"), false, "neti", 1},
        {ean01::NrE, QStringLiteral("-1"), false, "neti", 1},
        {ean01::NrE, QStringLiteral("1,5"), false, "neti", 1},
        {ean01::NrE, QStringLiteral("3"), true, "neti", 3},
        {ean01::Fconv, QStringLiteral("x"), false, "econv", QVariant()},
        {ean01::Fconv, QStringLiteral("-2"), false, "econv", QVariant()},
        {ean01::Fconv, QStringLiteral("0,5"), true, "econv", 0.5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        if (!c.accettato)
            test::attendi(QStringLiteral("ATTENZIONE !!! Il campo"));
        EXPECT_EQ(m->setData(m->index(r, c.colonna), c.testo, Qt::EditRole), c.accettato);
        EXPECT_TRUE(test::mancanti().isEmpty());
        const QVariant v = ean(QStringLiteral("8001234567897"))->value(QString::fromLatin1(c.campo));
        if (c.atteso.isNull())
            EXPECT_TRUE(v.isNull());
        else
            EXPECT_EQ(v.toDouble(), c.atteso.toDouble());
    }
    EXPECT_EQ(m->data(m->index(r, ean01::NrE), Qt::DisplayRole).toString(), QStringLiteral("3"));
    EXPECT_EQ(m->data(m->index(r, ean01::Fconv), Qt::DisplayRole).toString(), QStringLiteral("0,5"));

    // Through the grid's own editor, as the user types.
    scriviCella(w->DBGrid1, r, ean01::NrE, QStringLiteral("7"));
    EXPECT_EQ(ean(QStringLiteral("8001234567897"))->integer(QStringLiteral("neti")), 7);
}

TEST_F(GestioneBarcode, ExitGoesBackToTheOpenerAndHandsTheDescriptionToTheOrderLine)
{
    Elenco elenco;
    elenco.show();
    contesto<ContestoArticoli>().da_ordine = QStringLiteral("1");
    ean01 *w = finestra(&elenco);
    clic(w->Command1);
    eliminaChiuse();
    EXPECT_FALSE(eAperta(Ean01));
    EXPECT_EQ(contesto<ContestoArticoli>().descrizione_articolo.trimmed(), QStringLiteral("VITE 4X20"));
}

#include "ean01_test.moc"
