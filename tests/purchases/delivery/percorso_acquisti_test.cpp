// The purchase road over the databases the program makes at first start,
// walked as a new user walks it: a supplier and items whose names are full
// of apostrophes; a new supplier order from "Nuovo", its header saved, its
// lines typed in the line window with the wrong entries refused; the order
// list left open behind while the line window and the receipt save; the
// receipt with the supplier's note; the list of notes and the note editor
// on it; and "Cancella Bolla" putting every counter back.

#include "documents/selezione.h"
#include "items/art07o.h"
#include "purchases/delivery/bolla_fornitore.h"
#include "purchases/delivery/ord02b.h"
#include "purchases/delivery/ord04.h"
#include "purchases/delivery/ord15.h"
#include "purchases/orders/Ord01.h"
#include "purchases/orders/ord02.h"
#include "purchases/orders/ord03.h"
#include "purchases/orders/ord05.h"
#include "purchases/orders/righe_acquisto.h"
#include "percorso_prova.h"

#include <QCoreApplication>
#include <QTableView>

using namespace vesk;

namespace {

QString pa(const char *t) { return QString::fromUtf8(t); }

// A name longer than the 45 characters of the supplier's field, as an
// import may leave it: the documents take the field's width of it.
const QString Fornitore = pa("L'ANTICA DROGHERIA DELL'ORSO DI D'ANGELO & FIGLI S.R.L.");
const QString NelDocumento = Fornitore.left(45);

class PercorsoAcquisti : public test::PercorsoPrimoAvvio {
protected:
    void SetUp() override
    {
        PercorsoPrimoAvvio::SetUp();
        inserisci("fornitori", {{pa("codfornitore"), 5}, {pa("dscfornitore"), Fornitore},
                                {pa("indirizzo"), pa("VIA DELL'ORSO 1")}, {pa("citta"), pa("L'AQUILA")}});
        inserisci("articoli", {{pa("codart"), pa("L'OLIO")}, {pa("desart"), pa("OLIO DELL'ORTO D'ITALIA")},
                               {pa("cobart"), 4}, {pa("cofart"), 4}, {pa("ivart"), pa("22")}, {pa("umart"), pa("LT")},
                               {pa("qgia"), 10}, {pa("cosmp"), 3}, {pa("valgia"), 30}});
        inserisci("articoli", {{pa("codart"), pa("D'ORO")}, {pa("desart"), pa("MIELE D'ORO DELL'APE")},
                               {pa("cobart"), 2}, {pa("cofart"), 2}, {pa("ivart"), pa("10")}, {pa("umart"), pa("PZ")}});
        inserisci("codean", {{pa("eanare"), pa("8001234567890")}, {pa("codare"), pa("L'OLIO")}, {pa("egia"), 10}});
        inserisci("codean", {{pa("eanare"), pa("8009876543210")}, {pa("codare"), pa("D'ORO")}});
    }

    // Every counter the road moves, as text.
    QStringList contatori()
    {
        QStringList out;
        const data::Rows articoli = *db.query(pa("SELECT codart, qacq, qgia, valgia FROM articoli ORDER BY codart"));
        for (const auto &r : articoli)
            out << r.text(pa("codart")) + pa(" ") + QString::number(r.real(pa("qacq"))) + pa(" ") +
                       QString::number(r.real(pa("qgia"))) + pa(" ") + QString::number(r.real(pa("valgia")));
        const data::Rows barcode = *db.query(pa("SELECT eanare, eacq, egia FROM codean ORDER BY eanare"));
        for (const auto &r : barcode)
            out << r.text(pa("eanare")) + pa(" ") + QString::number(r.real(pa("eacq"))) + pa(" ") +
                       QString::number(r.real(pa("egia")));
        return out;
    }

    qint64 conta(const char *tabella) { return db.count(pa(tabella)).valueOr(-1); }

    // The journal rows still in force (a row taken back stays, marked).
    qint64 inVigore()
    {
        return (**db.first(pa("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S'")))
            .integer(pa("n"));
    }

    // The item by its code and F3: the barcode picker starts at it, and
    // Enter on its row hands the item and its barcode to the line.
    static void scegliArticolo(Ord01 *riga, const char *codice)
    {
        scrivi(riga->codarw, pa(codice));
        riga->codarw->setFocus();
        QTest::keyClick(riga->codarw, Qt::Key_F3);
        auto *scelta = aperta<art07o>(pa("art07o"));
        ASSERT_TRUE(scelta);
        ASSERT_GT(scelta->flex1->model()->rowCount(), 0);
        scelta->flex1->setFocus();
        scelta->flex1->setCurrentIndex(scelta->flex1->model()->index(0, 1));
        QTest::keyClick(scelta->flex1, Qt::Key_Return);
        consegna();
        EXPECT_EQ(riga->codarw->text(), pa(codice));
    }

    std::optional<data::Row> testata() { return *db.first(pa("SELECT * FROM testao WHERE anno = 2026")); }

    data::Rows righe()
    {
        return *db.query(pa("SELECT * FROM ordini WHERE bannoc = 2026 ORDER BY bns"));
    }

    double articolo(const char *codice, const char *campo)
    {
        return (**db.first(pa("SELECT * FROM articoli WHERE codart = ?"), {pa(codice)})).real(pa(campo));
    }

    double barcode(const char *codice, const char *campo)
    {
        return (**db.first(pa("SELECT * FROM codean WHERE eanare = ?"), {pa(codice)})).real(pa(campo));
    }

    template <class T>
    static T *aperta(const QString &nome)
    {
        return qobject_cast<T *>(registro().aperta(nome));
    }

    static void consegna()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void nessunMancante()
    {
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pa(" | ")).toStdString();
    }
};

TEST_F(PercorsoAcquisti, AnOrderIsTypedReceivedAndItsNoteCancelled)
{
    const QStringList allInizio = contatori();
    const qint64 movimentiAllInizio = inVigore();

    // "Nuovo" of the order selection opens the editor on the next number.
    auto *sel = registro().mostra<ord03>();
    ASSERT_TRUE(sel);
    ASSERT_TRUE(sel->Command2->isEnabled());
    clic(sel->Command2);
    auto *ed = aperta<ord02>(pa("ord02"));
    ASSERT_TRUE(ed);
    EXPECT_TRUE(ed->nuovo());
    const QString numero = ed->numerw->text();
    EXPECT_EQ(numero, pa("1"));

    // The supplier's code and Enter store the header with the name.
    scrivi(ed->codforw, pa("5"));
    invio(ed->codforw);
    EXPECT_EQ(NelDocumento, pa("L'ANTICA DROGHERIA DELL'ORSO DI D'ANGELO & FI"));
    EXPECT_EQ(ed->desforw->text(), NelDocumento);
    auto t = testata();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(pa("dscfornitore")), NelDocumento);
    EXPECT_EQ(t->integer(pa("codfor")), 5);
    EXPECT_EQ(t->text(pa("fl2ts")), pa("O"));
    EXPECT_EQ(conta("testao"), 1);

    // The order list stays open behind.
    documents::SelezioneDocumenti s;
    s.lato = documents::Lato::Acquisto;
    s.societa = 1;
    s.anno = 2026;
    s.tipo = pa("ORDFOR");
    auto *elenco = registro().mostra<ord05>(nullptr, s);
    ASSERT_TRUE(elenco);

    // The line window from "Inserimento Articoli ".
    ASSERT_TRUE(ed->Command5->isEnabled());
    clic(ed->Command5);
    auto *riga = aperta<Ord01>(pa("Ord01"));
    ASSERT_TRUE(riga);
    scegliArticolo(riga, "L'OLIO");
    EXPECT_EQ(riga->desarw->text(), pa("OLIO DELL'ORTO D'ITALIA"));
    EXPECT_EQ(riga->eanw->text(), pa("8001234567890"));

    // Wrong entries are refused with their message, nothing stored and
    // the line kept as typed.
    struct Rifiuto {
        QLineEdit *Ord01::*box;
        const char *testo;
        QString messaggio;
    };
    const Rifiuto rifiuti[] = {
        {&Ord01::colliw, "-3", purchases::orders::MsgQuantitaNegativa},
        {&Ord01::quanciw, "-1", purchases::orders::MsgQuantitaNegativa},
        {&Ord01::colliw, "", purchases::orders::MsgQuantitaOrdinataZero},
        {&Ord01::costobw, "4x", pa("non è un numero valido")},
        {&Ord01::costobw, "1000", pa("Il Costo Base deve essere minore di 1.000,00")},
    };
    for (const Rifiuto &c : rifiuti) {
        SCOPED_TRACE(c.testo);
        scrivi(riga->colliw, pa("3"));
        scrivi(riga->quanciw, pa("3"));
        scrivi(riga->costobw, pa("4"));
        scrivi(riga->*c.box, pa(c.testo));
        test::attendi(c.messaggio);
        invio(riga->colliw);
        nessunMancante();
        EXPECT_EQ(conta("ordini"), 0);
        EXPECT_EQ(riga->codarw->text(), pa("L'OLIO"));
        EXPECT_EQ(riga->eanw->text(), pa("8001234567890"));
        EXPECT_EQ((riga->*c.box)->text(), pa(c.testo));
        EXPECT_EQ(test::ricevuti().constLast().icona, Icona::Errore);
    }

    // A quantity with a dot is two and a half.
    scrivi(riga->costobw, pa("4"));
    invio(riga->costobw);
    scrivi(riga->colliw, pa("2.5"));
    scrivi(riga->quanciw, pa("2.5"));
    invio(riga->colliw);
    consegna();
    ASSERT_EQ(conta("ordini"), 1);
    EXPECT_DOUBLE_EQ(righe().at(0).real(pa("quantita")), 2.5);
    EXPECT_DOUBLE_EQ(righe().at(0).real(pa("quanci")), 2.5);
    EXPECT_EQ(righe().at(0).text(pa("articoli")), pa("L'OLIO"));
    EXPECT_EQ(righe().at(0).text(pa("descrizione")), pa("OLIO DELL'ORTO D'ITALIA"));
    EXPECT_EQ(righe().at(0).text(pa("eanrig")), pa("8001234567890"));

    // The second item, by its code with apostrophes.
    scegliArticolo(riga, "D'ORO");
    EXPECT_EQ(riga->desarw->text(), pa("MIELE D'ORO DELL'APE"));
    EXPECT_EQ(riga->eanw->text(), pa("8009876543210"));
    scrivi(riga->colliw, pa("4"));
    scrivi(riga->quanciw, pa("4"));
    invio(riga->colliw);
    consegna();
    ASSERT_EQ(conta("ordini"), 2);
    EXPECT_EQ(righe().at(1).text(pa("articoli")), pa("D'ORO"));
    EXPECT_DOUBLE_EQ(righe().at(1).real(pa("quanci")), 4);

    // An order line moves no stock; the header is the one saved.
    EXPECT_EQ(contatori(), allInizio);
    EXPECT_EQ(inVigore(), movimentiAllInizio);
    EXPECT_EQ(conta("testao"), 1);
    EXPECT_EQ(testata()->text(pa("dscfornitore")), NelDocumento);
    riga->close();
    consegna();

    // The receipt from "BOLLA", with the supplier's note number and date.
    ASSERT_TRUE(registro().aperta(pa("ord05")));
    ASSERT_TRUE(ed->Command1->isEnabled());
    clic(ed->Command1);
    auto *ric = aperta<ord04>(ord04::nome);
    ASSERT_TRUE(ric);
    scrivi(ric->numbow, pa("D'A/77"));
    scrivi(ric->datbolw, pa("14/12/2026"));
    clic(ric->Command2);
    consegna();
    nessunMancante();
    t = testata();
    ASSERT_TRUE(t);
    EXPECT_EQ(conta("testao"), 1);
    EXPECT_EQ(t->text(pa("numbol")), pa("D'A/77"));
    EXPECT_EQ(t->text(pa("datbol")), pa("2026-12-14"));
    EXPECT_EQ(t->text(pa("fl2ts")), pa("B"));
    EXPECT_EQ(t->text(pa("dscfornitore")), NelDocumento);
    EXPECT_EQ(conta("ordini"), 2);
    EXPECT_DOUBLE_EQ(articolo("L'OLIO", "qacq"), 2.5);
    EXPECT_DOUBLE_EQ(articolo("L'OLIO", "qgia"), 12.5);
    EXPECT_DOUBLE_EQ(articolo("D'ORO", "qacq"), 4);
    EXPECT_DOUBLE_EQ(articolo("D'ORO", "qgia"), 4);
    EXPECT_DOUBLE_EQ(barcode("8001234567890", "eacq"), 2.5);
    EXPECT_DOUBLE_EQ(barcode("8001234567890", "egia"), 12.5);
    EXPECT_DOUBLE_EQ(barcode("8009876543210", "egia"), 4);
    EXPECT_GT(articolo("L'OLIO", "valgia"), 30);
    EXPECT_EQ(inVigore(), movimentiAllInizio + 2);

    // The list of notes, and the note editor opened on it.
    documents::SelezioneDocumenti sb;
    sb.lato = documents::Lato::Acquisto;
    sb.societa = 1;
    sb.anno = 2026;
    auto *note = registro().mostra<ord15>(nullptr, sb);
    ASSERT_TRUE(note);
    ASSERT_EQ(note->flex1->model()->rowCount(), 1);
    note->flex1->setCurrentIndex(note->flex1->model()->index(0, 0));
    ASSERT_TRUE(note->Command4->isEnabled());
    clic(note->Command4);
    auto *nota = aperta<ord02b>(pa("ord02b"));
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->numbolw->text(), pa("D'A/77"));
    EXPECT_EQ(nota->desforw->text(), NelDocumento);

    // "Cancella Bolla": the order is open again and every counter back.
    test::attendi(purchases::delivery::DomandaCancellaBolla, Risposta::Si);
    clic(nota->Command6);
    consegna();
    nessunMancante();
    t = testata();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(pa("fl2ts")), pa("O"));
    EXPECT_TRUE(t->text(pa("numbol")).isEmpty());
    EXPECT_TRUE(t->isNull(pa("datbol")));
    EXPECT_EQ(conta("ordini"), 2);
    EXPECT_EQ(contatori(), allInizio);
    EXPECT_EQ(inVigore(), movimentiAllInizio);
}

} // namespace
