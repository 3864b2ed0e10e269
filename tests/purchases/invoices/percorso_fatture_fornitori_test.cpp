// The supplier-invoice road over the databases the program makes at first
// start, walked as a new user walks it: a supplier and items whose names
// are full of apostrophes; "Nuovo" of the selection on the invoice type,
// the header stored at the supplier's Enter; the list of invoices left
// open behind while the line window saves; wrong entries refused with the
// line kept; a line changed moving only its difference; the invoice
// blocked, every change refused, unblocked; and "Cancella Fattura"
// putting every counter and the series back.  Then the other roads: an
// order made into an invoice by "Controfattura", two received notes
// imported into a new invoice with the list open behind, and that
// invoice confirmed, the goods loaded once all the way.

#include "purchases/delivery/ord04.h"
#include "purchases/invoices/Ord13.h"
#include "purchases/invoices/conferma_fattura.h"
#include "purchases/invoices/fattura_da_ordine.h"
#include "purchases/invoices/importa_bolle.h"
#include "purchases/invoices/ord04a.h"
#include "purchases/invoices/ord04b.h"
#include "purchases/invoices/ord05a.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord02.h"
#include "purchases/invoices/fattura_fornitore.h"
#include "purchases/invoices/ord09.h"
#include "purchases/invoices/ord10.h"
#include "purchases/invoices/ord11.h"
#include "purchases/invoices/righe_fattura_fornitore.h"
#include "purchases/orders/righe_acquisto.h"
#include "percorso_prova.h"
#include "core/griglia_righe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTableView>

using namespace vesk;

namespace {

QString pf(const char *t) { return QString::fromUtf8(t); }

// A name longer than the 45 characters of the supplier's field.
const QString Fornitore = pf("L'ANTICA DROGHERIA DELL'ORSO DI D'ANGELO & FIGLI S.R.L.");
const QString Olio = pf("8001234567890");

class PercorsoFattureFornitori : public test::PercorsoPrimoAvvio {
protected:
    void SetUp() override
    {
        PercorsoPrimoAvvio::SetUp();
        inserisci("fornitori", {{pf("codfornitore"), 5}, {pf("dscfornitore"), Fornitore},
                                {pf("indirizzo"), pf("VIA DELL'ORSO 1")}, {pf("citta"), pf("L'AQUILA")},
                                {pf("piva"), pf("01234567897")}});
        inserisci("articoli", {{pf("codart"), pf("L'OLIO")}, {pf("desart"), pf("OLIO DELL'ORTO D'ITALIA")},
                               {pf("cobart"), 4}, {pf("cofart"), 4}, {pf("ivart"), pf("22")}, {pf("umart"), pf("LT")},
                               {pf("qgia"), 10}, {pf("cosmp"), 3}, {pf("valgia"), 30}, {pf("imbart"), 1}});
        inserisci("codean", {{pf("eanare"), Olio}, {pf("codare"), pf("L'OLIO")}, {pf("egia"), 10}});
    }

    QStringList contatori()
    {
        QStringList out;
        const data::Rows articoli = *db.query(pf("SELECT codart, qacq, qgia, valgia FROM articoli ORDER BY codart"));
        for (const auto &r : articoli)
            out << r.text(pf("codart")) + pf(" ") + QString::number(r.real(pf("qacq"))) + pf(" ") +
                       QString::number(r.real(pf("qgia"))) + pf(" ") + QString::number(r.real(pf("valgia")));
        const data::Rows barcode = *db.query(pf("SELECT eanare, eacq, egia FROM codean ORDER BY eanare"));
        for (const auto &r : barcode)
            out << r.text(pf("eanare")) + pf(" ") + QString::number(r.real(pf("eacq"))) + pf(" ") +
                       QString::number(r.real(pf("egia")));
        return out;
    }

    qint64 conta(const char *tabella) { return db.count(pf(tabella)).valueOr(-1); }

    qint64 ultimoFF()
    {
        auto r = db.first(pf("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'FF' AND anno = 2026"));
        return r.ok() && r->has_value() ? (**r).integer(pf("ultnum")) : -1;
    }

    std::optional<data::Row> testata() { return *db.first(pf("SELECT * FROM testaof WHERE anno = 2026")); }

    double articolo(const char *campo)
    {
        return (**db.first(pf("SELECT * FROM articoli WHERE codart = ?"), {pf("L'OLIO")})).real(pf(campo));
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
        EXPECT_TRUE(test::mancanti().isEmpty()) << test::mancanti().join(pf(" | ")).toStdString();
    }

    static void scegli(QComboBox *combo, const QString &testo)
    {
        const int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
};

TEST_F(PercorsoFattureFornitori, AnInvoiceIsTypedBlockedAndDeleted)
{
    const QStringList allInizio = contatori();
    const qint64 serieAllInizio = ultimoFF();
    ASSERT_GE(serieAllInizio, 0);

    // The selection on the invoice type; the list of the year behind.
    auto *sel = registro().mostra<ord09>();
    ASSERT_TRUE(sel);
    scegli(sel->selezione.DBCombo1, pf("FATTURA DI ACQUISTO"));
    clic(sel->Command1);
    consegna();
    auto *elenco = aperta<ord10>(pf("ord10"));
    ASSERT_TRUE(elenco);
    EXPECT_EQ(elenco->flex1->model()->rowCount(), 0);
    // The list has taken the selection's place: leaving it brings the
    // selection back.
    EXPECT_FALSE(sel->isVisible());
    elenco->close();
    consegna();

    // "Nuovo": the editor on the series' next number, nothing written yet.
    clic(sel->Command2);
    consegna();
    auto *ed = aperta<ord11>(pf("ord11"));
    ASSERT_TRUE(ed);
    // The list opened again stays behind the editor.
    clic(sel->Command1);
    consegna();
    elenco = aperta<ord10>(pf("ord10"));
    ASSERT_TRUE(elenco);
    EXPECT_TRUE(ed->nuova());
    EXPECT_EQ(ed->numerw->text(), QString::number(serieAllInizio + 1));
    EXPECT_FALSE(ed->Command5->isEnabled());
    EXPECT_EQ(conta("testaof"), 0);

    // The supplier's code and Enter store the header with the name cut to
    // its field, and raise the series.
    scrivi(ed->codforw, pf("5"));
    invio(ed->codforw);
    consegna();
    nessunMancante();
    auto t = testata();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(pf("dscfornitore")), Fornitore.left(45));
    EXPECT_EQ(t->integer(pf("codfor")), 5);
    EXPECT_EQ(t->text(pf("tipodoc")).trimmed(), pf("FATTACQIMM"));
    EXPECT_TRUE(t->text(pf("fl1ts")).trimmed().isEmpty());
    EXPECT_EQ(ultimoFF(), serieAllInizio + 1);
    EXPECT_EQ(ed->pivaw->text(), pf("01234567897"));
    ASSERT_TRUE(ed->Command5->isEnabled());
    // The list behind follows.
    EXPECT_EQ(elenco->flex1->model()->rowCount(), 1);

    // The line window from "Articoli ", the item by its code.
    clic(ed->Command5);
    consegna();
    auto *riga = aperta<Ord13>(pf("Ord13"));
    ASSERT_TRUE(riga);
    scrivi(riga->codarw, pf("L'OLIO"));
    invio(riga->codarw);
    EXPECT_EQ(riga->desarw->text(), pf("OLIO DELL'ORTO D'ITALIA"));
    riga->eanw->setText(Olio);

    // Wrong entries are refused with their message, nothing stored and
    // the line kept as typed.
    struct Rifiuto {
        const char *ordinata;
        const char *consegnata;
        QString messaggio;
    };
    const Rifiuto rifiuti[] = {
        {"", "", purchases::orders::MsgQuantitaOrdinataZero},
        {"-3", "-3", purchases::orders::MsgQuantitaNegativa},
        {"2", "-1", purchases::orders::MsgQuantitaNegativa},
    };
    for (const Rifiuto &c : rifiuti) {
        SCOPED_TRACE(c.ordinata);
        scrivi(riga->colliw, pf(c.ordinata));
        scrivi(riga->quanciw, pf(c.consegnata));
        test::attendi(c.messaggio);
        invio(riga->quanciw);
        nessunMancante();
        EXPECT_EQ(conta("ordinif"), 0);
        EXPECT_EQ(riga->codarw->text(), pf("L'OLIO"));
        EXPECT_EQ(riga->quanciw->text(), pf(c.consegnata));
    }
    EXPECT_EQ(contatori(), allInizio);

    // Two and a half, typed with a dot, copied into the delivered box.
    scrivi(riga->quanciw, QString());
    scrivi(riga->colliw, pf("2.5"));
    invio(riga->colliw);
    EXPECT_EQ(riga->quanciw->text(), pf("2.5"));
    invio(riga->quanciw);
    consegna();
    nessunMancante();
    ASSERT_EQ(conta("ordinif"), 1);
    auto r = *db.first(pf("SELECT * FROM ordinif WHERE bannoc = 2026"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text(pf("articoli")), pf("L'OLIO"));
    EXPECT_DOUBLE_EQ(r->real(pf("quanci")), 2.5);
    EXPECT_DOUBLE_EQ(articolo("qacq"), 2.5);
    EXPECT_DOUBLE_EQ(articolo("qgia"), 12.5);
    riga->close();
    consegna();

    // The editor's grid shows the line; opened from it and changed to 4,
    // the line moves only the difference.
    ASSERT_EQ(ed->flex1->model()->rowCount(), 1);
    ed->apriRiga(0);
    consegna();
    riga = aperta<Ord13>(pf("Ord13"));
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->codarw->text(), pf("L'OLIO"));
    scrivi(riga->quanciw, pf("4"));
    invio(riga->quanciw);
    consegna();
    nessunMancante();
    EXPECT_EQ(conta("ordinif"), 1);
    EXPECT_DOUBLE_EQ(articolo("qacq"), 4);
    EXPECT_DOUBLE_EQ(articolo("qgia"), 14);
    riga->close();
    consegna();

    // Blocked: a line save is refused in the invoice's words, and so is
    // the deletion; unblocked, the invoice is registered again.
    test::attendi(purchases::invoices::DomandaBloccaFattura, Risposta::Si);
    test::attendi(purchases::invoices::MsgFatturaOraBloccata);
    clic(ed->Command10);
    consegna();
    nessunMancante();
    EXPECT_EQ(testata()->text(pf("fl1ts")), pf("T"));
    ed->apriRiga(0);
    consegna();
    riga = aperta<Ord13>(pf("Ord13"));
    ASSERT_TRUE(riga);
    scrivi(riga->quanciw, pf("9"));
    test::attendi(purchases::invoices::MsgFatturaBloccata);
    invio(riga->quanciw);
    consegna();
    nessunMancante();
    EXPECT_DOUBLE_EQ(articolo("qacq"), 4);
    riga->close();
    consegna();
    test::attendi(purchases::invoices::MsgFatturaBloccata);
    clic(ed->Command6);
    consegna();
    nessunMancante();
    EXPECT_EQ(conta("testaof"), 1);
    test::attendi(purchases::invoices::DomandaBloccaFattura, Risposta::Si);
    test::attendi(purchases::invoices::MsgFatturaSbloccata);
    clic(ed->Command10);
    consegna();
    nessunMancante();
    EXPECT_TRUE(testata()->text(pf("fl1ts")).trimmed().isEmpty());

    // "Cancella Fattura": every counter and the series back, the list
    // behind empty again.
    test::attendi(purchases::invoices::DomandaCancellaFattura, Risposta::Si);
    clic(ed->Command6);
    consegna();
    nessunMancante();
    EXPECT_EQ(conta("testaof"), 0);
    EXPECT_EQ(conta("ordinif"), 0);
    EXPECT_EQ(contatori(), allInizio);
    EXPECT_EQ(ultimoFF(), serieAllInizio);
    EXPECT_FALSE(registro().aperta(pf("ord11")));
    ASSERT_TRUE(registro().aperta(pf("ord10")));
    EXPECT_EQ(elenco->flex1->model()->rowCount(), 0);
}

// Orders of the supplier typed earlier: each a line of oil at 4.
class PercorsoControfatture : public PercorsoFattureFornitori {
protected:
    void ordine(qint64 numero, double quantita)
    {
        inserisci("testao", {{pf("codutente"), 1}, {pf("anno"), 2026}, {pf("numero"), numero},
                             {pf("dataor"), pf("2026-12-01")}, {pf("codfor"), 5}, {pf("dscfornitore"), Fornitore.left(45)},
                             {pf("tipodoc"), pf("ORDFOR       ")}, {pf("fl1ts"), pf(" ")}, {pf("fl2ts"), pf("O")}});
        inserisci("ordini", {{pf("codutente"), 1}, {pf("bannoc"), 2026}, {pf("bnumer"), numero}, {pf("bns"), 1},
                             {pf("tipmov"), pf("AR")}, {pf("articoli"), pf("L'OLIO")}, {pf("eanrig"), Olio},
                             {pf("descrizione"), pf("OLIO DELL'ORTO D'ITALIA")}, {pf("quantita"), quantita},
                             {pf("quanci"), quantita}, {pf("costob"), 4}, {pf("costof"), 4},
                             {pf("totrig"), quantita * 4}, {pf("iva"), pf("22")}, {pf("unitam"), pf("LT")}});
    }

    static ord02 *editoreOrdine(qint64 numero)
    {
        auto *e = registro().mostra<ord02>(nullptr,
                                           purchases::orders::AperturaOrdineFornitore{{1, 2026, numero}, {}, {}, false});
        consegna();
        return e;
    }
};

TEST_F(PercorsoControfatture, AnOrderIsInvoicedNotesAreImportedAndTheInvoiceConfirmed)
{
    ordine(1, 3);
    ordine(2, 2);
    ordine(3, 5);
    const qint64 serieAllInizio = ultimoFF();

    // "Controfattura" of the order editor: the supplier's invoice typed,
    // "Crea Fattura" makes the invoice confirmed, the goods loaded.
    ord02 *ed = editoreOrdine(1);
    ASSERT_TRUE(ed);
    ASSERT_TRUE(ed->Command3->isEnabled());
    clic(ed->Command3);
    consegna();
    auto *cf = aperta<ord04a>(ord04a::nome);
    ASSERT_TRUE(cf);
    scrivi(cf->modulo.numbow, pf("77"));
    scrivi(cf->modulo.datbolw, pf("10/12/2026"));
    test::attendi(purchases::invoices::MsgControfatturaCreata);
    clic(cf->modulo.Command2);
    consegna();
    nessunMancante();
    EXPECT_EQ(ultimoFF(), serieAllInizio + 1);
    auto prima = *db.first(pf("SELECT * FROM testaof WHERE numero = ?"), {serieAllInizio + 1});
    ASSERT_TRUE(prima);
    EXPECT_EQ(prima->text(pf("fl1ts")), pf("E"));
    EXPECT_EQ(prima->integer(pf("numfa")), 77);
    EXPECT_DOUBLE_EQ(prima->real(pf("totale")), 14.64);
    EXPECT_DOUBLE_EQ(articolo("qgia"), 13);

    // Orders 2 and 3 received with their notes ("BOLLA").
    for (const auto &[numero, bolla] : {std::pair<qint64, const char *>{2, "D'A/1"}, {3, "D'A/2"}}) {
        ed = editoreOrdine(numero);
        ASSERT_TRUE(ed);
        clic(ed->Command1);
        consegna();
        auto *ric = aperta<ord04>(ord04::nome);
        ASSERT_TRUE(ric);
        scrivi(ric->numbow, pf(bolla));
        scrivi(ric->datbolw, numero == 2 ? pf("12/12/2026") : pf("11/12/2026"));
        clic(ric->Command2);
        consegna();
        nessunMancante();
        registro().chiudiTutte();
        consegna();
    }
    EXPECT_DOUBLE_EQ(articolo("qgia"), 20);
    const QStringList ricevuti = contatori();

    // A new invoice of the supplier, the list of invoices open behind.
    auto *sel = registro().mostra<ord09>();
    ASSERT_TRUE(sel);
    scegli(sel->selezione.DBCombo1, pf("FATTURA DI ACQUISTO"));
    clic(sel->Command1);
    consegna();
    auto *elenco = aperta<ord10>(pf("ord10"));
    ASSERT_TRUE(elenco);
    EXPECT_EQ(elenco->flex1->model()->rowCount(), 1);
    elenco->close();
    consegna();
    clic(sel->Command2);
    consegna();
    auto *fe = aperta<ord11>(pf("ord11"));
    ASSERT_TRUE(fe);
    clic(sel->Command1);
    consegna();
    elenco = aperta<ord10>(pf("ord10"));
    ASSERT_TRUE(elenco);
    const qint64 numero = fe->numerw->text().toLongLong();
    EXPECT_EQ(numero, serieAllInizio + 2);
    scrivi(fe->codforw, pf("5"));
    invio(fe->codforw);
    consegna();
    nessunMancante();
    EXPECT_EQ(elenco->flex1->model()->rowCount(), 2);

    // "Importo Bolle": both notes listed by date, both marked, imported.
    ASSERT_TRUE(fe->Command1->isEnabled());
    clic(fe->Command1);
    consegna();
    auto *imp = aperta<ord05a>(ord05a::nome);
    ASSERT_TRUE(imp);
    ASSERT_EQ(imp->flex1->righe(), 2);
    EXPECT_EQ(imp->flex1->valore(0, pf("numbol")).toString(), pf("D'A/2"));
    imp->segna(0);
    imp->segna(1);
    test::attendi(purchases::invoices::bolleImportate(2, 2));
    clic(imp->Command1);
    consegna();
    nessunMancante();
    EXPECT_FALSE(registro().aperta(ord05a::nome));
    ASSERT_EQ(fe->flex1->righe(), 4);
    EXPECT_EQ(fe->flex1->valore(0, pf("descrizione")).toString().trimmed(), pf("Rif.Bolla nr. D'A/2 Del 11/12/2026"));
    EXPECT_EQ(fe->qcow->text().trimmed(), pf("7"));
    // The goods came with the notes: nothing loaded again.
    EXPECT_EQ(contatori(), ricevuti);

    // "Conferma": the supplier's invoice, a rounding; the invoice stored
    // confirmed with its totals, the windows closed, the selection shown.
    clic(fe->Command3);
    consegna();
    auto *conf = aperta<ord04b>(ord04b::nome);
    ASSERT_TRUE(conf);
    EXPECT_EQ(conf->modulo.totalew->text(), pf("34,16"));
    scrivi(conf->modulo.numbow, pf("812"));
    scrivi(conf->modulo.datbolw, pf("12/12/2026"));
    scrivi(conf->modulo.arrow, pf("-0,16"));
    test::attendi(purchases::invoices::MsgControfatturaCreata);
    clic(conf->modulo.Command2);
    consegna();
    nessunMancante();
    auto f = *db.first(pf("SELECT * FROM testaof WHERE numero = ?"), {numero});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text(pf("fl1ts")), pf("E"));
    EXPECT_EQ(f->text(pf("fl2ts")), pf("F"));
    EXPECT_EQ(f->integer(pf("numfa")), 812);
    EXPECT_DOUBLE_EQ(f->real(pf("totale")), 34);
    EXPECT_EQ(contatori(), ricevuti);
    EXPECT_FALSE(registro().aperta(pf("ord11")));
    EXPECT_FALSE(registro().aperta(pf("ord10")));
    EXPECT_TRUE(registro().aperta(pf("ord09")));
    for (qint64 n : {2, 3})
        EXPECT_EQ((**db.first(pf("SELECT fl2ts FROM testao WHERE numero = ?"), {n})).text(pf("fl2ts")), pf("F"));
}

} // namespace
