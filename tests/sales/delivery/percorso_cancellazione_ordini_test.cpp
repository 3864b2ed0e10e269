// "Cancellazione Dati" over the databases the program makes at first
// start: an order delivered is kept while its delivery note is on file;
// once the note is deleted the order goes with the year's finished orders,
// and the next order takes its number again and is delivered like any
// other.

#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/orders/Uti01.h"
#include "percorso_prova.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>

using namespace vesk;

namespace {

QString pc(const char *t) { return QString::fromUtf8(t); }

class PercorsoCancellazione : public test::PercorsoPrimoAvvio {
protected:
    void SetUp() override
    {
        PercorsoPrimoAvvio::SetUp();
        inserisci("clienti", {{pc("codcliente"), 77}, {pc("dsccliente"), pc("L'OSTERIA")}, {pc("stato"), pc("A")}});
        inserisci("articoli", {{pc("codart"), pc("ACQUA")}, {pc("desart"), pc("ACQUA DELL'ALPE")}, {pc("qgia"), 100}});
        inserisci("codean", {{pc("eanare"), pc("8001")}, {pc("codare"), pc("ACQUA")}, {pc("egia"), 100}});
    }

    // Order 1 of the year, one line of `quantita`, open.
    void ordine(double quantita)
    {
        inserisci("testa", {{pc("codutente"), 1}, {pc("anno"), 2026}, {pc("numero"), 1}, {pc("dataor"), pc("2026-12-01")},
                            {pc("cliente"), 77}, {pc("dsccliente"), pc("L'OSTERIA")}, {pc("flagfa"), pc("L")}});
        inserisci("movimenti", {{pc("codute"), 1}, {pc("bannoc"), 2026}, {pc("bnumer"), 1}, {pc("bns"), 1},
                                {pc("tipmov"), pc("AR")}, {pc("articoli"), pc("ACQUA")}, {pc("eanrig"), pc("8001")},
                                {pc("descrizione"), pc("ACQUA DELL'ALPE")}, {pc("quantita"), quantita},
                                {pc("prezzo"), 1.5}, {pc("iva"), pc("22")}, {pc("bflag1"), pc("V")}});
    }

    // The delivery note of order 1.
    Result<sales::delivery::BollaCreata> consegna()
    {
        sales::delivery::CreazioneBolla cb;
        cb.ordine = {1, 2026, 1};
        cb.anno = 2026;
        auto serie = sales::delivery::serieDelTipo(db, sales::delivery::TipoBolla);
        if (!serie)
            return serie.failure();
        cb.serie = *serie;
        cb.trasporto.data = QDate(2026, 12, 10);
        cb.trasporto.causa = pc("VENDITA");
        cb.trasporto.gestione = pc("B");
        cb.oggi = QDate(2026, 12, 10);
        return sales::delivery::creaBollaDaOrdine(db, cb);
    }

    double qgia() { return (**db.first(pc("SELECT qgia FROM articoli WHERE codart = 'ACQUA'"))).real(pc("qgia")); }
    qint64 conta(const char *sql) { return (**db.first(pc(sql))).integer(pc("n")); }
};

TEST_F(PercorsoCancellazione, ANewOrderAfterTheDeletionIsDelivered)
{
    ordine(3);
    auto prima = consegna();
    ASSERT_TRUE(prima.ok()) << prima.error().toStdString();
    EXPECT_EQ(qgia(), 97);

    // The year's finished orders deleted through the window.
    const auto cancella = [this](const QString &esito) {
        auto *w = registro().mostra<Uti01>(pc("Uti01"));
        ASSERT_TRUE(w);
        const int anno = w->DBCombo1->findText(pc("2026"));
        ASSERT_GE(anno, 0);
        w->DBCombo1->setCurrentIndex(anno);
        Q_EMIT w->DBCombo1->activated(anno);
        w->ordcli->setChecked(true);
        test::attendi(pc("Attenzione  !!  Sei sicuro di voler Cancellare gli ordini ?"), Risposta::Si);
        if (!esito.isEmpty())
            test::attendi(esito);
        clic(w->Command1);
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pc(" | ")).toStdString();
        if (!esito.isEmpty()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    // The order became a delivery note that is still on file: refused,
    // naming it, and nothing deleted.
    cancella(pc("Attenzione !!! Nessun ordine è stato cancellato: ATTENZIONE !!! Il documento 1/2026 è stato "
                "convertito: la Bolla N° %1 del 2026 è ancora in archivio. Non è stato cancellato nulla")
                 .arg(prima->chiave.numero));
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM testa"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimenti"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM conversioni WHERE tabori = 'movimenti'"), 1);

    // The note deleted, the order goes with the year's finished ones.
    ASSERT_TRUE(sales::delivery::eliminaBolla(db, prima->chiave).ok());
    EXPECT_EQ(qgia(), 100);
    cancella(QString());
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM testa"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM movimenti"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM conversioni WHERE tabori = 'movimenti'"), 0);

    // The next order is number 1 again, and is delivered.
    ordine(4);
    auto seconda = consegna();
    ASSERT_TRUE(seconda.ok()) << seconda.error().toStdString();
    EXPECT_EQ(qgia(), 96);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM bolte"), 1);
    EXPECT_EQ((**db.first(pc("SELECT flagfa FROM testa WHERE numero = 1"))).text(pc("flagfa")), pc("B"));
}

} // namespace
