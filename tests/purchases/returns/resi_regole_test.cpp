// The document editor's rules on the returns tables: a new document
// numbered by its type's series inside its first save (refused, naming the
// year, with nothing written when the series has no row), the header
// keeping the type's archive, the lines posting stock by the returns rule
// and giving back exactly what they moved, the totals stored on the
// header, and a document deleted meanwhile refused by name.

#include "documents/documenti_prova.h"
#include "documents/dichiarazione.h"
#include "purchases/returns/resi.h"
#include "purchases/returns/returns.h"
#include "sales/editor/editor_fatture.h"

using namespace vesk;
using namespace vesk::sales::editor;
namespace returns = vesk::purchases::returns;
using test::ContatoriArticolo;
using test::ContatoriBarcode;

namespace {

class RegoleResi : public test::DocumentiProva {
protected:
    void SetUp() override
    {
        DocumentiProva::SetUp();
        ASSERT_TRUE(db.exec(t("DELETE FROM numeri WHERE tipo = 'RE'")).ok());
        ASSERT_TRUE(db.exec(t("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'RE', 2026, 8)")).ok());
        ASSERT_TRUE(db.exec(t("INSERT OR REPLACE INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22', 22)"))
                        .ok());
        articolo(t("A1"), {{t("qgia"), 100}, {t("valgia"), 200}, {t("cosmp"), 2}});
        barcode(t("E1"), t("A1"), {{t("egia"), 100}});
    }

    static TestataFattura reso(qint64 numero = 0, bool nuova = true, const char *tipo = "DDTRESFOR")
    {
        TestataFattura h;
        h.chiave = {1, 2026, numero};
        h.nuova = nuova;
        h.tipo = t(tipo);
        h.data = t("10/03/2026");
        h.cliente = 44;
        h.dsccliente = t("L'ALBERO FORNITURE SPA");
        h.commesso = 5;
        return h;
    }

    static RigaFattura riga(const char *quantita, int numero = 0)
    {
        RigaFattura r;
        r.numero = numero;
        r.ean = t("E1");
        r.codice = t("A1");
        r.descrizione = t("VITE");
        r.quantita = t(quantita);
        r.prezzo = t("10");
        r.iva = t("22");
        r.um = t("PZ");
        return r;
    }

    // "numero | totimp totiva totale | archi" of the header, or "-".
    QString testata(qint64 numero)
    {
        auto r = db.first(t("SELECT * FROM reste WHERE codutente = 1 AND anno = 2026 AND numero = ?"), {numero});
        EXPECT_TRUE(r.ok());
        if (!r.ok() || !r->has_value())
            return t("-");
        const data::Row &h = **r;
        return QStringLiteral("%1 | %2 %3 %4 | %5")
            .arg(h.integer(t("numero")))
            .arg(h.real(t("totimp")))
            .arg(h.real(t("totiva")))
            .arg(h.real(t("totale")))
            .arg(h.text(t("archi")));
    }

    qint64 ultimo()
    {
        auto r = db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'RE' AND anno = 2026"));
        return r.ok() && r->has_value() ? (**r).integer(t("ultnum")) : -1;
    }

    // The journal's live postings that move goods.
    qint64 registrazioni()
    {
        return (**db.first(t("SELECT COUNT(*) AS n FROM movimag WHERE COALESCE(stornata, '') <> 'S' "
                             "AND quantita <> 0")))
            .integer(t("n"));
    }
};

TEST_F(RegoleResi, ANewDocumentTakesTheNextNumberOfItsSeriesInItsFirstSave)
{
    const struct {
        const char *nome;
        bool serie;
        QString esito;          // the refusal, or empty
        qint64 numero;
        qint64 ultimo;
    } casi[] = {
        {"the series has its row", true, QString(), 9, 9},
        {"no row for the year", false, documents::messaggioAnnoNonAbilitato(t("RE"), 2026), 0, -1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case on empty tables and journal.
        for (const char *tabella : {"reste", "resmo", "movimag"})
            ASSERT_TRUE(db.exec(t("DELETE FROM ") + t(tabella)).ok());
        if (!c.serie) {
            ASSERT_TRUE(db.exec(t("DELETE FROM numeri WHERE tipo = 'RE'")).ok());
        }
        const ContatoriArticolo prima = contatori(t("A1"));
        auto s = salvaRigaFattura(db, reso(), riga("2"), returns::regoleEditorResi());
        if (!c.esito.isEmpty()) {
            ASSERT_FALSE(s.ok());
            EXPECT_EQ(s.error(), c.esito);
            EXPECT_EQ(*db.count(t("reste")), 0);
            EXPECT_EQ(*db.count(t("resmo")), 0);
            EXPECT_EQ(registrazioni(), 0);
            EXPECT_EQ(contatori(t("A1")), prima);
        } else {
            ASSERT_TRUE(s.ok()) << s.error().toStdString();
            EXPECT_EQ(s->chiave.numero, c.numero);
            EXPECT_EQ(testata(c.numero), t("9 | 20 4.4 24.4 | F"));
            EXPECT_EQ(contatori(t("A1")).qgia, prima.qgia - 2);
        }
        EXPECT_EQ(ultimo(), c.ultimo);
    }
}

// The type's archive goes with the header: a customer type keeps "C".
TEST_F(RegoleResi, TheHeaderKeepsTheTypesArchive)
{
    ASSERT_TRUE(db.insert(t("tipodoc"), {{t("coddoc"), t("RESOCLI")}, {t("dscdoc"), t("RESO DA CLIENTE")},
                                         {t("numeratore"), t("RE")}, {t("archi"), t("C")}})
                    .ok());
    auto k = salvaTestataFattura(db, reso(0, true, "RESOCLI"), returns::regoleEditorResi());
    ASSERT_TRUE(k.ok() && k->has_value()) << (k.ok() ? "" : k.error().toStdString());
    EXPECT_EQ(testata((*k)->numero), t("9 | 0 0 0 | C"));
}

// A line changed posts the difference; removed, or with the document
// deleted, every counter and the journal are back where they were.
TEST_F(RegoleResi, LinesGiveBackExactlyWhatTheyMoved)
{
    const ContatoriArticolo prima = contatori(t("A1"));
    const ContatoriBarcode primaEan = contatoriEan(t("E1"));
    const auto regole = returns::regoleEditorResi();
    auto s = salvaRigaFattura(db, reso(), riga("2"), regole);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    const TestataFattura salvata = reso(s->chiave.numero, false);
    auto cambiata = salvaRigaFattura(db, salvata, [&] {
        RigaFattura r = riga("3", s->numero);
        r.codiceScelto = t("A1");
        return r;
    }(), regole);
    ASSERT_TRUE(cambiata.ok()) << cambiata.error().toStdString();
    EXPECT_EQ(contatori(t("A1")).qgia, prima.qgia - 3);
    EXPECT_EQ(testata(9), t("9 | 30 6.6 36.6 | F"));
    EXPECT_EQ(registrazioni(), 1);

    auto tolta = eliminaRigaFattura(db, salvata.chiave, s->numero, regole);
    ASSERT_TRUE(tolta.ok()) << tolta.error().toStdString();
    EXPECT_EQ(contatori(t("A1")), prima);
    EXPECT_EQ(contatoriEan(t("E1")), primaEan);
    EXPECT_EQ(registrazioni(), 0);
    EXPECT_EQ(testata(9), t("9 | 0 0 0 | F"));

    ASSERT_TRUE(salvaRigaFattura(db, salvata, riga("4"), regole).ok());
    ASSERT_NE(contatori(t("A1")), prima);
    ASSERT_TRUE(eliminaFattura(db, salvata.chiave, t("DDTRESFOR"), regole).ok());
    EXPECT_EQ(testata(9), t("-"));
    EXPECT_EQ(*db.count(t("resmo")), 0);
    EXPECT_EQ(contatori(t("A1")), prima);
    EXPECT_EQ(contatoriEan(t("E1")), primaEan);
    EXPECT_EQ(registrazioni(), 0);
    // The series' last number went with the document.
    EXPECT_EQ(ultimo(), 8);
}

// A document deleted by another desktop: every save on it says so and
// writes nothing.
TEST_F(RegoleResi, ADocumentDeletedMeanwhileIsRefusedByName)
{
    const auto regole = returns::regoleEditorResi();
    const TestataFattura sparita = reso(5, false);
    auto s = salvaRigaFattura(db, sparita, riga("1"), regole);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), returns::MsgDocumentoNonPresente);
    auto r = eliminaRigaFattura(db, sparita.chiave, 1, regole);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), returns::MsgDocumentoNonPresente);
    const Status e = eliminaFattura(db, sparita.chiave, t("DDTRESFOR"), regole);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), returns::MsgDocumentoNonPresente);
    EXPECT_EQ(*db.count(t("resmo")), 0);
    EXPECT_EQ(registrazioni(), 0);
}

// The kind the returns folder declares with its tables: any save of it
// stores the three totals of its stored lines, whoever makes it.
TEST_F(RegoleResi, TheDeclaredKindsSaveStoresTheTotalsOfItsLines)
{
    data::Schema schema = test::schemaDocumenti();
    returns::registerTables(schema);
    const auto tipo = documents::dichiarazione(returns::TipoResi);
    ASSERT_TRUE(tipo.has_value());
    EXPECT_EQ(tipo->disposizione.testata, t("reste"));
    ASSERT_TRUE(db.insert(t("reste"), {{t("codutente"), 1}, {t("anno"), 2026}, {t("numero"), 3},
                                       {t("dataor"), t("2026-03-10")}, {t("tipodoc"), t("DDTRESFOR")},
                                       {t("totimp"), 999}, {t("totiva"), 999}, {t("totale"), 999}})
                    .ok());
    const auto linea = [](const char *totale) {
        documents::RigaDocumento r;
        r.campi = {{t("tipmov"), t("AR")}, {t("articoli"), t("A1")}, {t("quantita"), 1}, {t("prezzo"), t(totale)},
                   {t("totrig"), t(totale)}, {t("iva"), t("22")}, {t("bflag1"), t("V")}};
        return r;
    };
    const struct {
        const char *nome;
        QList<documents::RigaDocumento> righe;
        QList<int> rimosse;
        const char *atteso;
    } passi[] = {
        {"two lines", {linea("10"), linea("5")}, {}, "3 | 15 3.3 18.3 | "},
        {"one removed", {}, {2}, "3 | 10 2.2 12.2 | "},
    };
    for (const auto &p : passi) {
        SCOPED_TRACE(p.nome);
        documents::SalvataggioDocumento s;
        documents::applica(*tipo, s);
        s.chiave = {1, 2026, 3};
        s.righe = p.righe;
        s.rimosse = p.rimosse;
        s.movimentaMagazzino = false;
        auto e = documents::salva(db, s);
        ASSERT_TRUE(e.ok()) << e.error().toStdString();
        EXPECT_EQ(testata(3), t(p.atteso));
    }
}

} // namespace
