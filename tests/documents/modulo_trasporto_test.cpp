// The transport card whole and as a subset of its rows, side by side: the
// whole card keeps every row, its defaults and every header field; the
// subset makes only its own boxes, presets the reason it is given, shows
// a header that lacks the other fields and gives back only the fields of
// its rows.

#include "tables/finestre_prova.h"

#include "core/campi.h"
#include "documents/modulo_trasporto.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_modulo_trasporto {

QString mt(const char *t) { return QString::fromUtf8(t); }

class Carta : public QWidget {
public:
    explicit Carta(const QStringList &righe = {})
    {
        campi.crea(this, trasporto.campi(righe));
        campi.disponi(new QVBoxLayout(this));
    }
    ModuloTrasporto trasporto;
    Campi campi;
};

const QStringList RigheCarico = {mt("colliw"), mt("pesow"), mt("DBCombo4"), mt("notew"), mt("spesew")};

class ModuloTrasportoProva : public FinestreTabelle {};

TEST_F(ModuloTrasportoProva, TheWholeCardAndASubsetOfItsRows)
{
    Carta intera;
    Carta parte(RigheCarico);
    ModuloTrasporto &t = intera.trasporto;
    ModuloTrasporto &p = parte.trasporto;

    EXPECT_EQ(intera.campi.caselle().size(), 11);
    EXPECT_EQ(t.campiTestata(), (QStringList{mt("dataus"), mt("oraus"), mt("colli"), mt("peso"), mt("spese"),
                                             mt("aspetto"), mt("porto"), mt("acura"), mt("causa"), mt("note")}));
    EXPECT_EQ(parte.campi.caselle().size(), 5);
    EXPECT_FALSE(p.data1w || p.data2w || p.oraw || p.DBCombo1 || p.DBCombo2 || p.DBCombo3);
    EXPECT_EQ(p.campiTestata(), (QStringList{mt("colli"), mt("peso"), mt("spese"), mt("causa"), mt("note")}));

    // The whole card starts every choice from code 1; the subset from the
    // reason it is given.
    ASSERT_TRUE(t.riempi(db).ok());
    ASSERT_TRUE(p.riempi(db, 4).ok());
    EXPECT_EQ(t.DBCombo4->currentText(), mt("VENDITA"));
    EXPECT_EQ(t.DBCombo2->currentText(), mt("FRANCO"));
    EXPECT_EQ(p.DBCombo4->currentText(), mt("ACQUISTO"));

    // A header with only the subset's fields shows in the subset.
    auto testata = db.first(mt("SELECT 3.0 AS colli, 1.5 AS peso, 2.0 AS spese, 'VENDITA' AS causa, 'FRAGILE' AS note"));
    ASSERT_TRUE(testata.ok() && testata->has_value());
    p.mostra(**testata, QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    EXPECT_EQ(p.colliw->text(), mt("3"));
    EXPECT_EQ(p.pesow->text(), mt("1,5"));
    EXPECT_EQ(p.notew->text(), mt("FRAGILE"));
    EXPECT_EQ(p.DBCombo4->currentText(), mt("VENDITA"));

    // What each card gives back: every field, or those of its rows.
    t.predefiniti(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    const documents::LetturaTrasporto lt = documents::leggiTrasporto(t.digitato());
    ASSERT_TRUE(lt.ok()) << lt.errore.toStdString();
    EXPECT_EQ(documents::valoriTrasporto(lt.dati, t.campiTestata()), documents::valoriTrasporto(lt.dati));
    const documents::LetturaTrasporto lp = documents::leggiTrasporto(p.digitato(), false, false);
    ASSERT_TRUE(lp.ok()) << lp.errore.toStdString();
    EXPECT_EQ(documents::valoriTrasporto(lp.dati, p.campiTestata()),
              (data::Values{{mt("colli"), 3.0}, {mt("peso"), 1.5}, {mt("spese"), Decimal::fromInt(2)}, {mt("causa"), mt("VENDITA")},
                            {mt("note"), mt("FRAGILE")}}));
}

// Without the reason it is given, the subset's reason starts empty and
// the note goes without one.
TEST_F(ModuloTrasportoProva, AMissingPresetReasonLeavesTheChoiceEmpty)
{
    ASSERT_TRUE(db.exec(mt("DELETE FROM causave WHERE codcau = 4")).ok());
    Carta parte(RigheCarico);
    ModuloTrasporto &p = parte.trasporto;
    ASSERT_TRUE(p.riempi(db, 4).ok());
    EXPECT_EQ(p.DBCombo4->currentIndex(), -1);
    EXPECT_FALSE(p.digitato().causale);
    const documents::LetturaTrasporto l = documents::leggiTrasporto(p.digitato(), false, false);
    ASSERT_TRUE(l.ok());
    EXPECT_TRUE(l.dati.causa.isEmpty());
}

} // namespace prova_modulo_trasporto
