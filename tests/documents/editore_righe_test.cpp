// The one line editor, driven as a user drives it, under an editor of a
// supplier's document it has never heard of: a load ("carichi"/"carmo")
// declared here on the purchase layout.  A line typed into the strip is
// completed from its barcode, written through the documents' one line
// save and shown in the grid and the totals; every refusal shows its
// message on its box with nothing written; a chosen line is rewritten,
// abandoned or deleted; note lines; Enter's jumps and the Tab order
// through the line buttons.

#include "tables/finestre_prova.h"

#include "core/caselle.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "documents/disposizione.h"
#include "documents/editore_righe.h"
#include "documents/salvataggio_riga.h"
#include "documents/voce_riga.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::prove_tabelle;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

data::TableDecl tabellaCarichi() { return tabellaTestata(sv("carichi"), Lato::Acquisto, {}); }
// The purchase lines with the price, discount and total a line save
// writes, and the item's data it completes.
data::TableDecl tabellaCarmo()
{
    return tabellaRighe(sv("carmo"), Lato::Acquisto,
                        {data::real(sv("prezzo")), data::real(sv("przpro")), data::real(sv("sconto")),
                         data::real(sv("totrig")), data::real(sv("colli")), data::real(sv("cosmp")),
                         data::text(sv("dsccolore"), 15), data::text(sv("taglia"), 3)});
}
Disposizione disposizioneCarichi() { return disposizione(sv("carichi"), sv("carmo"), Lato::Acquisto); }

DichiarazioneRighe righeCarichi()
{
    DichiarazioneRighe d;
    d.tipo.disposizione = disposizioneCarichi();
    d.cornice = sv("rigaCarico");
    d.nascondiPulsantiRiga = true;
    return d;
}

// A supplier's load editor as a document folder would declare it on the
// line editor: its supplier and date, its strip in its own order, its grid
// and two totals declared, the shared checks, and its save through the
// documents' one line save.
class EditoreCarichi : public EditoreRighe {
public:
    QLineEdit *codforw = nullptr;
    QLineEdit *dataw = nullptr;
    QLineEdit *quantiw = nullptr;
    QLineEdit *totalew = nullptr;
    ChiaveDocumento chiave{1, 2026, 1};
    using EditoreRighe::leggiRighe;

    // `stati`: the kind of a stored line is typed in the grid.
    explicit EditoreCarichi(const data::Database &db, bool stati = false) : EditoreRighe(righeCarichi())
    {
        db_ = db;
        data_ = QDate(2026, 3, 10);
        campi_.crea(this, {Campo{&codforw, u"codforw", {}, u"Fornitore"}.conLarghezza(10),
                           Campo{&dataw, u"dataw", {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente(),
                           rigaEan(u"Codice Ean", 13),
                           rigaCodice(u"Codice", 15).affiancatoAlPrecedente(),
                           rigaDescrizione(u"Descrizione", 40),
                           rigaQuantita(u"Quantità", 12),
                           rigaPrezzo(u"Costo", 12, false).affiancatoAlPrecedente(),
                           rigaSconto(u"Sconto", 6).affiancatoAlPrecedente(),
                           rigaIva(u"Iva", 2).affiancatoAlPrecedente(),
                           rigaUnita(u"UM", 2).affiancatoAlPrecedente(),
                           rigaNumero(u"Ns", 5).affiancatoAlPrecedente()});
        codforw->setText(sv("5"));
        dataw->setText(sv("10/03/2026"));
        creaPulsantiRiga(sv("Elimina riga"), sv("Annulla riga"));
        auto *v = new QVBoxLayout(this);
        campi_.disponi(v);
        ImpostazioneGriglia g = grigliaRighe(tabellaCarmo(), {{sv("bns"), sv("Ns"), 300},
                                                              {sv("articoli"), sv("Codice"), 1500},
                                                              {sv("descrizione"), {}, 3000},
                                                              {sv("quantita"), sv("Quantità"), 800},
                                                              {sv("prezzo"), sv("Costo"), 900},
                                                              {sv("sconto"), sv("Sconto")},
                                                              {sv("totrig"), sv("Totale")},
                                                              {sv("bflag1"), sv("St")}});
        if (stati)
            celleDigitate(g, {sv("bflag1")}, [this](const data::Database &d, const RigaEditata &r, const data::Values &celle) {
                RigaNuova n;
                n.numero = r.numero;
                n.articolo = r.articolo;
                n.completa = false;
                n.quantita = r.quantita;
                n.prezzo = r.prezzo;
                n.sconto = r.sconto;
                n.campi = celle;
                auto e = salvaLinea(d, n);
                return e ? Status() : Status(e.failure());
            });
        creaGriglia(std::move(g), v);
        creaTotali({{&quantiw, u"quantiw", sv("Quantità")}, {&totalew, u"totalew", sv("Totale")}});
        campi_.ordineTab(nullptr, {Command3, Command7, Command8});
        OpzioniTasti tasti;
        tasti.f4 = [this](QWidget *box) { schedaRiga(box); };
        campi_.installa(this, tasti);
        pulsantiRiga(false);
        leggiRighe();
    }

protected:
    ChiaveDocumento chiaveRighe() const override { return chiave; }
    bool righeModificabili() override { return true; }

    std::optional<RigaEditata> leggiRiga() override { return controllaRiga({.parte = codforw, .data = dataw}); }

    // A line through the documents' one line save of the load.
    Result<EsitoRighe> salvaLinea(const data::Database &d, const RigaNuova &n)
    {
        TipoRiga tipo;
        tipo.disposizione = disposizioneCarichi();
        tipo.regola = RegolaTotaleRiga::Fattura;
        SalvataggioDocumento s;
        s.disposizione = tipo.disposizione;
        s.chiave = chiave;
        return salvaRighe(d, tipo, {{}, {}, {}, data_, 0}, s, {n});
    }

    std::optional<RigaMemorizzata> scriviRiga(const RigaEditata &r) override
    {
        RigaNuova n;
        n.numero = r.numero;
        n.articolo = r.articolo;
        n.codart = codarw->text().trimmed();
        n.ean = eanw->text().trimmed();
        n.quantita = r.quantita;
        n.prezzo = r.prezzo;
        n.sconto = r.sconto;
        n.campi = campiRiga(r);
        auto e = salvaLinea(db_, n);
        if (!e) {
            messaggio(e.error(), Icona::Errore);
            return std::nullopt;
        }
        return RigaMemorizzata{e->totali, e->avvisi};
    }

    std::optional<TotaliDocumento> eliminaRigaDocumento(int numero) override
    {
        SalvataggioDocumento s;
        s.disposizione = disposizioneCarichi();
        s.chiave = chiave;
        s.rimosse = {numero};
        if (auto fatto = salva(db_, s); !fatto) {
            messaggio(fatto.error(), Icona::Errore);
            return std::nullopt;
        }
        return TotaliDocumento();
    }

    void mostraTotali(const TotaliDocumento &t) override
    {
        quantiw->setText(formatta(t.quantita, MascheraImporto));
        totalew->setText(formatta(t.netto, MascheraTotale));
    }

private:
    Campi campi_;
};

class EditoreRigheFornitore : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        data::Schema schema;
        schema.add(tabellaCarichi());
        schema.add(tabellaCarmo());
        auto pronto = data::bringUpToDate(db, schema, data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        inserisci("carichi", {{sv("codutente"), 1}, {sv("anno"), 2026}, {sv("numero"), 1},
                              {sv("dataor"), sv("2026-03-10")}, {sv("codfor"), 5}});
        inserisci("articoli", {{sv("codart"), sv("A")}, {sv("desart"), sv("VITI INOX")}, {sv("prisec"), 1},
                               {sv("ivart"), sv("22")}, {sv("umart"), sv("PZ")}, {sv("cofart"), 2.5}});
        inserisci("codean", {{sv("eanare"), sv("8000000000011")}, {sv("codare"), sv("A")}});
        w = std::make_unique<EditoreCarichi>(db);
        w->show();
    }

    void TearDown() override
    {
        w.reset();
        FinestreTabelle::TearDown();
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(sv(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    static void invio(QLineEdit *box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Types a line into the strip and stores it with Enter in the VAT code.
    void batti(const char *ean, const char *quantita, const char *costo, const char *iva = "22")
    {
        scrivi(w->eanw, sv(ean));
        scrivi(w->quanw, sv(quantita));
        scrivi(w->prezzow, sv(costo));
        scrivi(w->ivaw, sv(iva));
        invio(w->ivaw);
    }

    std::optional<data::Row> linea(int bns)
    {
        auto r = db.first(sv("SELECT * FROM carmo WHERE codutente = 1 AND bannoc = 2026 AND bnumer = 1 AND bns = ?"), {bns});
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::nullopt;
    }

    qint64 righe() { return *db.count(sv("carmo")); }

    // The next widget Tab reaches from `da`.
    static QWidget *prossimo(QWidget *da)
    {
        QWidget *w = da->nextInFocusChain();
        while (w != da && !(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        return w;
    }

    std::unique_ptr<EditoreCarichi> w;
};

TEST_F(EditoreRigheFornitore, ALineTypedIsCompletedFromItsBarcodeWrittenOnTheSuppliersDocumentAndTotalled)
{
    batti("8000000000011", "3", "2.5");
    auto l = linea(1);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->text(sv("articoli")), sv("A"));
    EXPECT_EQ(l->text(sv("tipmov")), sv("AR"));
    EXPECT_DOUBLE_EQ(l->real(sv("quantita")), 3);
    EXPECT_DOUBLE_EQ(l->real(sv("totrig")), 7.5);
    EXPECT_EQ(w->DBGrid1->righe(), 1);
    EXPECT_EQ(w->totalew->text(), sv("7,50"));
    EXPECT_EQ(w->quantiw->text(), sv("3,00"));
    // The strip is ready for the next line.
    for (QLineEdit *box : {w->eanw, w->codarw, w->quanw, w->prezzow, w->ivaw, w->bnsw})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_FALSE(w->Command3->isVisible());
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditoreRigheFornitore, EveryRefusalShowsItsMessageOnItsBoxAndWritesNothing)
{
    // The shared checks in their order, a supplier's document naming its
    // party in its own words.
    struct Caso {
        const char *quantita, *costo, *sconto, *iva, *fornitore, *data;
        QString messaggio;
        QLineEdit *EditoreCarichi::*casella;
    };
    const char *const oggi = "10/03/2026";
    const Caso casi[] = {
        {"", "2", "", "22", "5", oggi, MsgQuantitaZero, &EditoreCarichi::quanw},
        {"tre", "2", "", "22", "5", oggi, numeroNonValido(sv("Quantità")), &EditoreCarichi::quanw},
        {"3", "x", "", "22", "5", oggi, numeroNonValido(sv("Prezzo")), &EditoreCarichi::prezzow},
        {"3", "0", "x", "22", "5", oggi, MsgPrezzoZero, &EditoreCarichi::prezzow},
        {"3", "2", "x", "22", "5", oggi, numeroNonValido(sv("Sconto")), &EditoreCarichi::scow},
        {"3", "2", "", "22", "", oggi, MsgFornitoreNonInserito, &EditoreCarichi::codforw},
        {"3", "2", "", "22", "5", "31/02/2026", MessaggioDataNonCorretta, &EditoreCarichi::dataw},
        {"3", "2", "", "99", "5", oggi, MsgIvaInesistente, &EditoreCarichi::ivaw},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.messaggio.toStdString());
        scrivi(w->codforw, sv(c.fornitore));
        scrivi(w->dataw, sv(c.data));
        scrivi(w->scow, sv(c.sconto));
        test::attendi(c.messaggio);
        batti("8000000000011", c.quantita, c.costo, c.iva);
        EXPECT_EQ(righe(), 0);
        QLineEdit *box = (*w).*c.casella;
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_TRUE(eGiallo(box));
        EXPECT_TRUE(test::mancanti().isEmpty());
    }
}

// A line of A refused leaves A's data in the strip; a code typed over it
// then names the line's item.  What the strip showed of A goes, whether
// the new code is confirmed with Enter or the line is stored straight
// away; an unknown code is refused and no line of A is ever written.
TEST_F(EditoreRigheFornitore, AnotherCodeTypedOverARefusedLineTakesTheItemsDataAway)
{
    inserisci("articoli", {{sv("codart"), sv("B")}, {sv("desart"), sv("BULLONI")}, {sv("prisec"), 1},
                           {sv("ivart"), sv("10")}, {sv("umart"), sv("KG")}, {sv("cofart"), 4.0}});
    // A fetched by its code, its line refused for the letters in its
    // quantity.
    const auto rifiutataA = [this] {
        scrivi(w->codarw, sv("A"));
        invio(w->codarw);
        ASSERT_EQ(w->eanw->text(), sv("8000000000011"));
        ASSERT_EQ(w->descrw->text(), sv("VITI INOX"));
        scrivi(w->quanw, sv("tre"));
        test::attendi(numeroNonValido(sv("Quantità")));
        invio(w->ivaw);
        ASSERT_TRUE(test::mancanti().isEmpty());
    };
    const auto nienteDiA = [this] {
        for (QLineEdit *box : {w->eanw, w->descrw, w->prezzow, w->ivaw, w->umw})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    };

    // An unknown code, confirmed with Enter or not: refused on the code box.
    for (const bool conInvio : {true, false}) {
        SCOPED_TRACE(conInvio);
        rifiutataA();
        scrivi(w->codarw, sv("ZZ"));
        test::attendi(MsgArticoloInesistente);
        if (conInvio) {
            invio(w->codarw);
            EXPECT_TRUE(test::mancanti().isEmpty());
            nienteDiA();
            EXPECT_EQ(w->codarw->text(), sv("ZZ"));
            // Stored now, the line names an item not on file.
            test::attendi(MsgArticoloInesistente);
        }
        scrivi(w->quanw, sv("3"));
        scrivi(w->prezzow, sv("5"));
        scrivi(w->ivaw, sv("22"));
        invio(w->ivaw);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(righe(), 0);
        EXPECT_EQ(w->codarw->text(), sv("ZZ"));
        // Price and VAT code are what the user typed; nothing is A's.
        EXPECT_EQ(w->eanw->text(), QString());
        EXPECT_EQ(w->descrw->text(), QString());
        EXPECT_EQ(w->umw->text(), QString());
    }

    // A known code without a barcode: its own data, then its own line.
    // Stored without Enter in the code, the line has none of A's price.
    for (const bool conInvio : {true, false}) {
        SCOPED_TRACE(conInvio);
        ASSERT_TRUE(db.exec(sv("DELETE FROM carmo")).ok());
        rifiutataA();
        scrivi(w->codarw, sv("B"));
        scrivi(w->quanw, sv("3"));
        if (!conInvio) {
            test::attendi(MsgPrezzoZero);
            invio(w->ivaw);
            EXPECT_TRUE(test::mancanti().isEmpty());
            EXPECT_EQ(righe(), 0);
            EXPECT_EQ(w->eanw->text(), QString());
            EXPECT_EQ(w->descrw->text(), QString());
        }
        invio(w->codarw);
        EXPECT_EQ(w->eanw->text(), QString());
        EXPECT_EQ(w->descrw->text(), sv("BULLONI"));
        EXPECT_EQ(w->ivaw->text(), sv("10"));
        EXPECT_EQ(w->umw->text(), sv("KG"));
        invio(w->ivaw);
        auto l = linea(1);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->text(sv("articoli")), sv("B"));
        EXPECT_EQ(l->text(sv("eanrig")), QString());
        EXPECT_EQ(l->text(sv("descrizione")), sv("BULLONI"));
        EXPECT_DOUBLE_EQ(l->real(sv("totrig")), 12);
        EXPECT_EQ(righe(), 1);
    }
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditoreRigheFornitore, TheGridShowsTheDocumentsLinesByTheSupplierLayoutsKeyWithTheDeclaredColumns)
{
    // Two lines of this load out of order, one of another company's load
    // of the same number and one of another load.
    const auto riga = [this](int societa, int numero, int bns, const char *descrizione) {
        inserisci("carmo", {{sv("codutente"), societa}, {sv("bannoc"), 2026}, {sv("bnumer"), numero}, {sv("bns"), bns},
                            {sv("tipmov"), sv("AR")}, {sv("articoli"), sv("A")}, {sv("descrizione"), sv(descrizione)},
                            {sv("quantita"), 1.0}, {sv("iva"), sv("22")}, {sv("unitam"), sv("PZ")}});
    };
    riga(1, 1, 2, "SECONDA");
    riga(1, 1, 1, "PRIMA");
    riga(2, 1, 1, "DI UN'ALTRA SOCIETÀ");
    riga(1, 2, 1, "DI UN ALTRO CARICO");
    w->leggiRighe();

    GrigliaRighe *g = w->DBGrid1;
    ASSERT_EQ(g->righe(), 2);
    EXPECT_EQ(g->valore(0, sv("descrizione")).toString(), sv("PRIMA"));
    EXPECT_EQ(g->valore(1, sv("descrizione")).toString(), sv("SECONDA"));
    // The declared columns first with their headings (none given: the
    // table's), the fields the boxes read carried out of sight.
    const QStringList titoli = {sv("Ns"),    sv("Codice"), sv("Descrizione"), sv("Quantità"),
                                sv("Costo"), sv("Sconto"), sv("Totale"),      sv("St")};
    for (int i = 0; i < titoli.size(); ++i) {
        EXPECT_EQ(g->model()->headerData(i, Qt::Horizontal).toString(), titoli[i]);
        EXPECT_FALSE(g->isColumnHidden(i)) << i;
    }
    for (const char *campo : {"codutente", "bannoc", "bnumer", "iva", "unitam", "tipmov", "eanrig"}) {
        ASSERT_GE(g->colonna(sv(campo)), 0) << campo;
        EXPECT_TRUE(g->isColumnHidden(g->colonna(sv(campo)))) << campo;
    }
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    // A chosen line fills the boxes from the hidden fields too.
    w->scegliRiga(1);
    EXPECT_EQ(w->rigaScelta(), 2);
    EXPECT_EQ(w->ivaw->text(), sv("22"));
    EXPECT_EQ(w->umw->text(), sv("PZ"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditoreRigheFornitore, AChosenLineShowsItsPriceAndDiscountAsStored)
{
    // The price with its five decimals, the discount with its own; an
    // empty discount leaves the box empty.
    struct Caso {
        double prezzo, sconto;
        const char *mostrato, *scontoMostrato;
    };
    const Caso casi[] = {
        {1234.56789, 12.5, "1234,56789", "12,5"},
        {0.01235, 33.333, "0,01235", "33,333"},
        {7, 0, "7", ""},
    };
    int bns = 0;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.mostrato);
        inserisci("carmo", {{sv("codutente"), 1}, {sv("bannoc"), 2026}, {sv("bnumer"), 1}, {sv("bns"), ++bns},
                            {sv("tipmov"), sv("AR")}, {sv("articoli"), sv("A")}, {sv("quantita"), 1.0},
                            {sv("prezzo"), c.prezzo}, {sv("sconto"), c.sconto}, {sv("iva"), sv("22")}});
        w->leggiRighe();
        w->scegliRiga(bns - 1);
        ASSERT_EQ(w->rigaScelta(), bns);
        EXPECT_EQ(w->prezzow->text(), QString::fromLatin1(c.mostrato));
        ASSERT_NE(w->scow, nullptr);
        EXPECT_EQ(w->scow->text(), QString::fromLatin1(c.scontoMostrato));
    }
}

TEST_F(EditoreRigheFornitore, ACellTheEditorNamesIsTypedInTheGridAndWrittenThroughItsSave)
{
    w = std::make_unique<EditoreCarichi>(db, true);
    w->show();
    batti("8000000000011", "3", "2.5");
    GrigliaRighe *g = w->DBGrid1;
    ASSERT_EQ(g->righe(), 1);
    EXPECT_NE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The kind typed: written with the line's own numbers, the totals
    // read again.
    EXPECT_TRUE(g->scriviCella(0, sv("bflag1"), sv("O")));
    auto l = linea(1);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->text(sv("bflag1")), sv("O"));
    EXPECT_EQ(l->text(sv("articoli")), sv("A"));
    EXPECT_DOUBLE_EQ(l->real(sv("quantita")), 3);
    EXPECT_DOUBLE_EQ(l->real(sv("totrig")), 7.5);
    EXPECT_EQ(righe(), 1);
    EXPECT_EQ(w->totalew->text(), sv("7,50"));
    // Every other cell stays read-only.
    test::attendi(QString());
    EXPECT_FALSE(g->scriviCella(0, sv("quantita"), sv("9")));
    EXPECT_DOUBLE_EQ(linea(1)->real(sv("quantita")), 3);
}

TEST_F(EditoreRigheFornitore, AChosenLineIsRewrittenAbandonedOrDeleted)
{
    batti("8000000000011", "3", "2.5");
    batti("8000000000011", "1", "2.5");
    ASSERT_EQ(righe(), 2);

    // Chosen: its values in the boxes, the line buttons offered.
    w->scegliRiga(0);
    EXPECT_EQ(w->rigaScelta(), 1);
    EXPECT_EQ(w->bnsw->text(), sv("1"));
    EXPECT_EQ(w->codarw->text(), sv("A"));
    EXPECT_EQ(w->quanw->text(), sv("3"));
    EXPECT_TRUE(w->Command3->isVisible());
    EXPECT_TRUE(w->Command7->isVisible());
    // Stored again: the same line, rewritten.
    scrivi(w->quanw, sv("5"));
    invio(w->ivaw);
    EXPECT_EQ(righe(), 2);
    EXPECT_DOUBLE_EQ(linea(1)->real(sv("quantita")), 5);
    EXPECT_EQ(w->quantiw->text(), sv("6,00"));

    // Abandoned: the next store adds a line.
    w->scegliRiga(0);
    clic(w->Command7);
    EXPECT_EQ(w->rigaScelta(), 0);
    EXPECT_FALSE(w->Command7->isVisible());
    batti("8000000000011", "1", "2.5");
    EXPECT_EQ(righe(), 3);

    // Deleted: the others keep their numbers.
    w->scegliRiga(1);
    ASSERT_EQ(w->rigaScelta(), 2);
    clic(w->Command3);
    EXPECT_FALSE(linea(2).has_value());
    EXPECT_TRUE(linea(3).has_value());
    EXPECT_EQ(w->DBGrid1->righe(), 2);
    EXPECT_EQ(w->quantiw->text(), sv("6,00"));
    EXPECT_EQ(w->totalew->text(), sv("15,00"));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditoreRigheFornitore, ANoteLineIsStoredAsANoteAndTheModeSwitchesBack)
{
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), RigaNota);
    EXPECT_EQ(w->Command8->text(), sv("Art."));
    EXPECT_EQ(w->umw->text(), sv("PZ"));
    EXPECT_EQ(w->focusWidget(), w->descrw);
    scrivi(w->descrw, sv("CONSEGNA AL MATTINO"));
    scrivi(w->prezzow, sv("1,5"));
    scrivi(w->ivaw, sv("22"));
    invio(w->umw);
    auto nota = linea(1);
    ASSERT_TRUE(nota.has_value());
    EXPECT_EQ(nota->text(sv("tipmov")), RigaNota);
    EXPECT_EQ(nota->text(sv("descrizione")), sv("CONSEGNA AL MATTINO"));
    // A note line's costs are its price.
    EXPECT_DOUBLE_EQ(nota->real(sv("costof")), 1.5);
    EXPECT_DOUBLE_EQ(nota->real(sv("cosmp")), 1.5);
    // Still in note mode, ready for the next note.
    EXPECT_EQ(w->focusWidget(), w->descrw);
    clic(w->Command8);
    EXPECT_EQ(w->tipoMovimento(), RigaArticolo);
    EXPECT_EQ(w->Command8->text(), sv("Note"));
    EXPECT_EQ(w->focusWidget(), w->codarw);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(EditoreRigheFornitore, EnterJumpsWhereTheStripSaysAndTabReachesTheLineButtons)
{
    // Enter in the item code fetches the item and goes to the quantity.
    scrivi(w->codarw, sv("A"));
    invio(w->codarw);
    EXPECT_EQ(w->descrw->text(), sv("VITI INOX"));
    EXPECT_EQ(w->focusWidget(), w->quanw);
    // The description goes on to the quantity, the quantity takes its
    // decimal comma and goes on to the cost.
    invio(w->descrw);
    EXPECT_EQ(w->focusWidget(), w->quanw);
    scrivi(w->quanw, sv("2.5"));
    invio(w->quanw);
    EXPECT_EQ(w->quanw->text(), sv("2,5"));
    EXPECT_EQ(w->focusWidget(), w->prezzow);
    EXPECT_EQ(righe(), 0);
    // Tab goes from the last box of the strip through the line buttons.
    EXPECT_EQ(prossimo(w->umw), w->Command3);
    EXPECT_EQ(prossimo(w->Command3), w->Command7);
    EXPECT_EQ(prossimo(w->Command7), w->Command8);
    EXPECT_TRUE(test::mancanti().isEmpty());
}

} // namespace
