// A document editor declared on the line editor rather than built by hand:
// the title, the grey boxes, each button with its caption or picture, hint,
// tint and action, the exit closing the window, the rows over and under
// the grid, the buttons coming into Tab's chain in the order declared, and
// F12 reaching the editor.

#include "tables/finestre_prova.h"

#include "core/griglia_righe.h"
#include "documents/disposizione.h"
#include "documents/editore_dichiarato.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::prove_tabelle;

namespace prova_editore_dichiarato {

QString sv(const char *t) { return QString::fromUtf8(t); }

DichiarazioneRighe righeDichiarate()
{
    DichiarazioneRighe d;
    d.tipo.disposizione = disposizione(sv("carichi"), sv("carmo"), Lato::Acquisto);
    return d;
}

class EditoreDichiarato : public EditoreRighe {
public:
    QLineEdit *numerw = nullptr;
    QLineEdit *dataw = nullptr;
    QLineEdit *quantiw = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;
    QStringList fatti;

    // `primaDellaRiga`: how many of the editor's buttons come before the
    // line buttons.
    explicit EditoreDichiarato(int primaDellaRiga) : EditoreRighe(righeDichiarate())
    {
        costruisciEditore(
            campi_,
            {.titolo = sv("Carichi"),
             .campi = {Campo{&numerw, u"numerw", {}, u"Numero"}.conLarghezza(10),
                       Campo{&dataw, u"dataw", {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente(),
                       rigaCodice(u"Codice", 15), rigaDescrizione(u"Descrizione", 40), rigaQuantita(u"Quantità", 12),
                       rigaPrezzo(u"Costo", 12, true).affiancatoAlPrecedente(), rigaIva(u"Iva", 2).affiancatoAlPrecedente(),
                       rigaUnita(u"UM", 2).affiancatoAlPrecedente(), rigaNumero(u"Ns", 5).affiancatoAlPrecedente()},
             .grigie = {&numerw, &bnsw},
             .cancellaRiga = sv("Elimina riga"),
             .annullaRiga = sv("Annulla riga"),
             .comandi = {{&Command1, u"Command1", sv("Ricalcola"), sv("Ricalcola i totali"), [this] { fatti << sv("ricalcola"); }},
                         {&Command4, u"Command4", {}, sv("Stampa il carico"), [this] { fatti << sv("stampa"); },
                          QColor(192, 255, 255), QStyle::SP_FileIcon}},
             .primaDellaRiga = primaDellaRiga,
             .sopra = {{{&Command3, &Command7}}},
             .griglia = grigliaRighe(tabellaRighe(sv("carmo"), Lato::Acquisto, {}),
                                     {{sv("bns"), sv("Ns"), 300}, {sv("descrizione"), {}, 3000}}),
             .totali = {{&quantiw, u"quantiw", sv("Quantità")}},
             .comandiSotto = {{.pulsante = &Command2, .nome = u"Command2", .suggerimento = sv("Uscita"),
                               .colore = QColor(255, 255, 255), .uscita = true}},
             .sotto = {{{&Command8, &Command1, &Command4}, &Command2}},
             .f12 = [this] { fatti << sv("f12"); }});
    }

protected:
    ChiaveDocumento chiaveRighe() const override { return {1, 2026, 1}; }
    bool righeModificabili() override { return true; }
    std::optional<RigaEditata> leggiRiga() override { return std::nullopt; }
    std::optional<RigaMemorizzata> scriviRiga(const RigaEditata &) override { return std::nullopt; }
    std::optional<TotaliDocumento> eliminaRigaDocumento(int) override { return std::nullopt; }

private:
    Campi campi_;
};

class EditoreDichiaratoProva : public FinestreTabelle {};

TEST_F(EditoreDichiaratoProva, EachButtonIsMadeAsDeclaredAndDoesWhatItSays)
{
    EditoreDichiarato w(0);
    w.show();
    EXPECT_EQ(w.windowTitle(), sv("Carichi"));
    // Grey boxes are shown only.
    EXPECT_TRUE(w.numerw->isReadOnly());
    EXPECT_TRUE(w.bnsw->isReadOnly());
    EXPECT_FALSE(w.dataw->isReadOnly());
    EXPECT_EQ(w.findChild<QPushButton *>(sv("Command1")), w.Command1);
    EXPECT_EQ(w.Command1->text(), sv("Ricalcola"));
    EXPECT_EQ(w.Command1->toolTip(), sv("Ricalcola i totali"));
    // A picture button has no caption, its hint says what it does.
    EXPECT_TRUE(w.Command4->text().isEmpty());
    EXPECT_FALSE(w.Command4->icon().isNull());
    EXPECT_EQ(w.Command4->toolTip(), sv("Stampa il carico"));
    EXPECT_EQ(w.Command4->palette().color(QPalette::Button), QColor(192, 255, 255));
    EXPECT_EQ(w.Command3->text(), sv("Elimina riga"));
    EXPECT_EQ(w.Command7->text(), sv("Annulla riga"));
    EXPECT_EQ(w.findChild<QLineEdit *>(sv("quantiw")), w.quantiw);

    w.Command1->click();
    w.Command4->click();
    QTest::keyClick(w.dataw, Qt::Key_F12);
    EXPECT_EQ(w.fatti, (QStringList{sv("ricalcola"), sv("stampa"), sv("f12")}));
    // The exit closes the editor.
    EXPECT_EQ(w.Command2->palette().color(QPalette::Button), QColor(255, 255, 255));
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(EditoreDichiaratoProva, TheRowsStandOverAndUnderTheGridAndTheExitAtTheRightEnd)
{
    EditoreDichiarato w(0);
    w.resize(1000, 700);
    w.show();
    // The middle of a box or button: picture buttons are taller than captioned ones.
    const auto y = [&w](QWidget *c) { return c->mapTo(&w, QPoint()).y() + c->height() / 2; };
    EXPECT_EQ(y(w.Command3), y(w.Command7));
    EXPECT_LT(y(w.Command3), y(w.DBGrid1));
    EXPECT_LT(y(w.DBGrid1), y(w.quantiw));
    EXPECT_LT(y(w.quantiw), y(w.Command8));
    for (QPushButton *b : {w.Command1, w.Command4, w.Command2})
        EXPECT_EQ(y(b), y(w.Command8)) << b->objectName().toStdString();
    EXPECT_LT(w.Command8->x(), w.Command1->x());
    EXPECT_LT(w.Command1->x(), w.Command4->x());
    EXPECT_GT(w.Command2->x() - (w.Command4->x() + w.Command4->width()), 100);
}

TEST_F(EditoreDichiaratoProva, TheButtonsComeIntoTabsChainInTheOrderDeclared)
{
    struct Caso {
        int primaDellaRiga;
        QStringList ordine;
    };
    const QList<Caso> casi = {
        {0, {sv("Command3"), sv("Command7"), sv("Command8"), sv("Command1"), sv("Command4"), sv("Command2")}},
        {1, {sv("Command1"), sv("Command3"), sv("Command7"), sv("Command8"), sv("Command4"), sv("Command2")}},
        {2, {sv("Command1"), sv("Command4"), sv("Command3"), sv("Command7"), sv("Command8"), sv("Command2")}},
    };
    for (const Caso &c : casi) {
        EditoreDichiarato w(c.primaDellaRiga);
        QStringList nomi;
        for (QWidget *p = w.nextInFocusChain(); p != &w; p = p->nextInFocusChain())
            if (qobject_cast<QPushButton *>(p))
                nomi << p->objectName();
        EXPECT_EQ(nomi, c.ordine) << c.primaDellaRiga;
    }
}

} // namespace prova_editore_dichiarato
