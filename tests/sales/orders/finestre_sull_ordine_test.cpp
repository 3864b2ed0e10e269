// The windows that work on one order, opened from an order editor: with
// two editors open on different orders, the one in front behind which the
// other stays, each window works on the front editor's order and leaves
// the other order as it was.  Opened on no order, they refuse.

#include "tables/finestre_prova.h"

#include "core/griglia_righe.h"
#include "core/stampa.h"
#include "core/stampanti.h"
#include "sales/orders/art07.h"
#include "sales/orders/art08.h"
#include "sales/orders/prt08.h"
#include "sales/orders/ven02.h"
#include "sales/orders/vendite_rapide.h"

#include <functional>
#include <memory>

using namespace vesk;
using namespace vesk::prove_tabelle;
using namespace vesk::sales::orders;

namespace {

QString so(const char *t) { return QString::fromUtf8(t); }

class FinestreSullOrdine : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        registro().registra(so("ven03"), [] { return new QWidget; });
        auto finte = std::make_unique<StampantiRegistrate>(QStringList{so("Ufficio")}, so("Ufficio"));
        stampanti_ = finte.get();
        sostituisciStampanti(std::move(finte));

        inserisci(so("listini"), {{so("codlis"), so("L1")}, {so("dsclistino"), so("LISTINO BAR")}});
        inserisci(so("clienti"), {{so("codcliente"), 7}, {so("dsccliente"), so("BAR")},
                                  {so("piva"), so("01234567897")}, {so("codlis"), so("L1")}, {so("sconto"), 10.0}});
        ASSERT_TRUE(db.script(so("CREATE TABLE L1listi (Colli REAL, codart TEXT COLLATE NOCASE, desart TEXT COLLATE "
                                 "NOCASE, umart TEXT, imbart INTEGER, przpub REAL, przart REAL, ivart TEXT, desfor "
                                 "TEXT, ea1art TEXT, cofart REAL, qven REAL, qgia REAL, tipges TEXT)"))
                        .ok());
        inserisci(so("L1listi"), {{so("codart"), so("AB100")}, {so("desart"), so("ABITO")}, {so("umart"), so("PZ")},
                                  {so("imbart"), 1}, {so("przpub"), 10.0}, {so("przart"), 12.0},
                                  {so("ivart"), so("22")}, {so("ea1art"), so("8000000000011")}, {so("cofart"), 5.0}});
        inserisci(so("articoli"), {{so("codart"), so("AB100")}, {so("desart"), so("ABITO")}, {so("ivart"), so("22")},
                                   {so("cosmp"), 5.0}, {so("qven"), 0.0}, {so("qgia"), 9.0}});
        inserisci(so("codean"), {{so("eanare"), so("8000000000011")}, {so("codare"), so("AB100")},
                                 {so("desart"), so("ABITO")}, {so("colare"), so("ROSSO")}, {so("tagliare"), so("42")},
                                 {so("codlis"), so("L1")}, {so("even"), 0.0}, {so("egia"), 9.0}});
        // Two open orders of the same customer, each with one line of its
        // own item split over one barcode.
        for (qint64 numero : {5, 6}) {
            inserisci(so("testa"), {{so("codutente"), 1}, {so("anno"), 2026}, {so("numero"), numero},
                                    {so("dataor"), so("2026-11-30")}, {so("cliente"), 7}, {so("codlis"), so("L1")},
                                    {so("dsccliente"), so("BAR")}, {so("flagfa"), so("L")}});
            inserisci(so("movimenti"), {{so("codute"), 1}, {so("bannoc"), 2026}, {so("bnumer"), numero},
                                        {so("bns"), 1}, {so("articoli"), so("ART%1").arg(numero)},
                                        {so("descrizione"), so("VOCE %1").arg(numero)}, {so("tipmov"), so("AR")},
                                        {so("quantita"), 1.0}, {so("prezzo"), 2.0}, {so("totrig"), 2.0}});
            inserisci(so("ordean"), {{so("codutente"), 1}, {so("bannoc"), 2026}, {so("bnumer"), numero},
                                     {so("bns"), 1}, {so("codare"), so("ART%1").arg(numero)},
                                     {so("eanare"), so("800000000%1").arg(numero * 1000)}, {so("colare"), so("BLU")},
                                     {so("tagliare"), so("M")}, {so("qord"), 1.0}, {so("qcon"), 0.0}});
        }
    }

    void TearDown() override
    {
        registro().chiudiTutte();
        eliminaChiuse();
        davanti_.reset();
        sostituisciStampanti(nullptr);
    }

    // The editor of order 5 opened as usual, then a second editor of order
    // 6 in front of it.
    ven02 *dueEditori()
    {
        auto *dietro = registro().mostra<ven02>(nullptr, AperturaOrdine{{1, 2026, 5}, {}, {}});
        EXPECT_TRUE(dietro);
        davanti_ = std::make_unique<ven02>();
        EXPECT_TRUE(davanti_->apri(AperturaOrdine{{1, 2026, 6}, {}, {}}));
        EXPECT_TRUE(davanti_->carica());
        davanti_->show();
        davanti_->raise();
        davanti_->activateWindow();
        return davanti_.get();
    }

    // What the windows may have left of order `numero`: its lines, its
    // barcode split, and whether a print named its line.
    QString traccia(qint64 numero) const
    {
        QStringList out;
        const auto linee = db.query(so("SELECT bns, articoli, quantita FROM movimenti WHERE codute = 1 AND bannoc = "
                                       "2026 AND bnumer = ? ORDER BY bns"),
                                    {numero});
        for (const auto &r : *linee)
            out << r.text(so("bns")) + so(":") + r.text(so("articoli")).trimmed() + so(":") + r.text(so("quantita"));
        const auto split = db.query(
            so("SELECT eanare, qord FROM ordean WHERE codutente = 1 AND bannoc = 2026 AND bnumer = ? ORDER BY eanare"),
            {numero});
        for (const auto &r : *split)
            out << r.text(so("eanare")) + so("=") + r.text(so("qord"));
        for (const auto &lavoro : stampanti_->lavori())
            if (lavoro->cerca(so("ART%1").arg(numero)))
                out << so("stampato");
        return out.join(QLatin1Char(' '));
    }

    StampantiRegistrate *stampanti_ = nullptr;
    std::unique_ptr<ven02> davanti_;
};

TEST_F(FinestreSullOrdine, EachWindowOpenedFromTheFrontEditorWorksOnItsOrderOnly)
{
    struct Caso {
        const char *finestra;
        // What the user does in the window.
        std::function<void(QWidget *)> usa;
    } casi[] = {
        {"art07",
         [](QWidget *w) {
             auto *f = qobject_cast<art07 *>(w);
             ASSERT_TRUE(f);
             scriviCella(f->DBGrid1, f->DBGrid1->rigaDi(so("codart"), so("AB100")), art07::Quantita, so("2"));
             QTest::mouseClick(f->Command1, Qt::LeftButton);
         }},
        {"art08",
         [](QWidget *w) {
             auto *f = qobject_cast<art08 *>(w);
             ASSERT_TRUE(f);
             scriviCella(f->DBGrid1, f->DBGrid1->rigaDi(so("eanare"), so("8000000000011")), art08::QtaOrd, so("3"));
             QTest::mouseClick(f->Cmdesc, Qt::LeftButton);
         }},
        {"prt08",
         [](QWidget *w) {
             auto *f = qobject_cast<prt08 *>(w);
             ASSERT_TRUE(f);
             QTest::mouseClick(f->Command2, Qt::LeftButton);
         }},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.finestra);
        ven02 *editor = dueEditori();
        ASSERT_TRUE(editor);
        // The split is of the line chosen in the editor.
        editor->scegliRiga(0);
        const QString prima5 = traccia(5);
        const QString prima6 = traccia(6);
        const auto messaggi = test::ricevuti().size();

        QWidget *w = editor->apriSullOrdine(so(caso.finestra));
        ASSERT_TRUE(w);
        EXPECT_EQ(registro().apertaDa(so(caso.finestra)), editor);
        caso.usa(w);
        eliminaChiuse();

        EXPECT_EQ(test::ricevuti().size(), messaggi);
        EXPECT_FALSE(registro().aperta(so(caso.finestra)));
        EXPECT_EQ(traccia(5), prima5);
        EXPECT_NE(traccia(6), prima6);
        registro().chiudiTutte();
        eliminaChiuse();
        davanti_.reset();
    }
}

TEST_F(FinestreSullOrdine, OpenedOnNoOrderTheyRefuseAndWriteNothing)
{
    // Whatever the working context and the open editors say.
    ASSERT_TRUE(dueEditori());
    contesto().numero_documento = 5;
    contesto().listino_corrente = so("L1");
    const QString prima5 = traccia(5);
    const QString prima6 = traccia(6);
    struct Caso {
        const char *finestra;
        QString messaggio;
    } casi[] = {
        {"art07", MsgNessunOrdineInGestione},
        {"art08", MsgNessunOrdineInGestione},
        {"ean02", MsgNessunOrdineInGestione},
        {"prt08", MessaggioOrdineMancante},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.finestra);
        test::attendi(caso.messaggio);
        EXPECT_FALSE(registro().mostra(so(caso.finestra)));
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
    EXPECT_TRUE(stampanti_->lavori().isEmpty());
    EXPECT_EQ(traccia(5), prima5);
    EXPECT_EQ(traccia(6), prima6);
}

} // namespace
