// The supplier-invoice road over the databases the program makes at first
// start, walked as a new user walks it: a supplier and items whose names
// are full of apostrophes; "Nuovo" of the selection on the invoice type,
// the header stored at the supplier's Enter; the list of invoices left
// open behind while the line window saves; wrong entries refused with the
// line kept; a line changed moving only its difference; the invoice
// blocked, every change refused, unblocked; and "Cancella Fattura"
// putting every counter and the series back.

#include "purchases/invoices/Ord13.h"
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

    // "Nuovo": the editor on the series' next number, nothing written yet.
    clic(sel->Command2);
    consegna();
    auto *ed = aperta<ord11>(pf("ord11"));
    ASSERT_TRUE(ed);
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

} // namespace
