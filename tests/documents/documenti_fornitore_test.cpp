// The window pieces every document window shares, driven for a supplier's
// documents on the tests' own purchase tables: the document list of a
// supplier's selection with its sums, and its refusal of a customer's
// selection or a type outside its set; the selection dialog body with the
// supplier's boxes, card and picker, the types of its set only; the
// transport card with a subset of its rows and no document date.

#include "acquisti_prova.h"
#include "tables/finestre_prova.h"

#include "core/campi.h"
#include "core/tasti.h"
#include "documents/finestra_documenti.h"
#include "documents/modulo_trasporto.h"
#include "documents/parte.h"
#include "documents/selezione_documenti.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace prova_documenti_fornitore_finestre {

using test::ap;

// A supplier's order list keeping to the type "ORDFOR", summing the totals.
class ElencoOrdiniProva : public documents::FinestraDocumenti {
    Q_OBJECT
    VESK_FINESTRA(elencoOrdiniProva)
public:
    ElencoOrdiniProva() : documents::FinestraDocumenti(definizione()) {}

private:
    static documents::DefinizioneDocumenti definizione()
    {
        documents::DefinizioneDocumenti d;
        d.elenco.tabella = ap("ordprova");
        d.elenco.colonne = {{ap("numero"), ap("Numero"), 800, Formato::Intero},
                            {ap("dscfornitore"), ap("Fornitore"), 3000, Formato::Testo}};
        d.elenco.ordine = ap("numero");
        d.disposizione = test::ordiniProva();
        d.conTipo = true;
        d.tipi = {ap("ORDFOR")};
        d.somme = {ap("totale")};
        return d;
    }
};

// A supplier's selection dialog on the shared body: the orders' and the
// delivery notes' types, the orders' states.
class SelezioneProva : public QWidget {
public:
    SelezioneProva() : selezione(forma())
    {
        campi.crea(this, selezione.campi());
        auto *v = new QVBoxLayout(this);
        campi.disponi(v);
        campi.ordineTab();
        OpzioniTasti tasti;
        for (QWidget *w : selezione.coloriPropri())
            tasti.coloriPropri.append(w);
        campi.installa(this, std::move(tasti));
    }

    static FormaSelezione forma()
    {
        FormaSelezione f;
        f.lato = documents::Lato::Acquisto;
        f.tipi = {ap("ORDFOR"), ap("DDTACQ")};
        f.stati = {{ap("Option1"), ap("In corso"), ap("O")},
                   {ap("Option2"), ap("Bollettati"), ap("B")},
                   {ap("Option3"), ap("Fatturati"), ap("F")}};
        return f;
    }

    ModuloSelezioneDocumenti selezione;
    Campi campi;
    data::Database db;
};

// A transport card taking packages, weight and notes only.
class TrasportoProva : public QWidget {
public:
    TrasportoProva()
    {
        campi.crea(this, trasporto.campi({ap("colliw"), ap("pesow"), ap("notew")}));
        campi.disponi(new QVBoxLayout(this));
    }
    ModuloTrasporto trasporto;
    Campi campi;
};

class DocumentiFornitoreFinestre : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        auto pronto = data::bringUpToDate(db, test::schemaAcquistiProva(), data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        test::dichiaraStatiAcquistiProva();
        contesto().codice_societa = 1;
        contesto().anno_lavoro = 2026;
        registro().registra<ElencoOrdiniProva>();
        for (const data::Values &o : {test::ordineProva(2026, 5, "2026-03-10", 44, "FORNITORE SPA", "O", "ORDFOR", 10.5),
                                      test::ordineProva(2026, 6, "2026-03-11", 44, "FORNITORE SPA", "B", "ORDFOR", 2.25),
                                      test::ordineProva(2026, 7, "2026-03-12", 45, "ALTRO SRL", "O", "ORDFOR", 100)})
            inserisci(ap("ordprova"), o);
        inserisci(ap("fornitori"), {{ap("codfornitore"), 44},
                                    {ap("dscfornitore"), ap("FORNITORE SPA")},
                                    {ap("indirizzo"), ap("VIA ROMA 1")},
                                    {ap("cap"), ap("00100")},
                                    {ap("citta"), ap("ROMA")}});
    }

    static documents::SelezioneDocumenti selezioneFornitore(qint64 fornitore)
    {
        documents::SelezioneDocumenti s;
        s.lato = documents::Lato::Acquisto;
        s.societa = 1;
        s.anno = 2026;
        s.tipo = ap("ORDFOR");
        s.cliente = fornitore;
        return s;
    }

    static QList<qint64> numeri(const FinestraElenco *w)
    {
        QList<qint64> out;
        for (const data::Row &r : w->righeMostrate())
            out << r.integer(ap("numero"));
        return out;
    }
};

TEST_F(DocumentiFornitoreFinestre, TheListShowsASuppliersSelectionWithItsSums)
{
    auto *w = registro().mostra<ElencoOrdiniProva>(nullptr, selezioneFornitore(44));
    ASSERT_TRUE(w);
    EXPECT_EQ(numeri(w), (QList<qint64>{5, 6}));
    auto somme = w->somme();
    ASSERT_TRUE(somme.ok()) << somme.error().toStdString();
    EXPECT_EQ(somme->documenti, 2);
    EXPECT_EQ(somme->somme, (QList<Decimal>{Decimal::parse(ap("12.75")).value()}));
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(DocumentiFornitoreFinestre, TheListRefusesACustomersSelectionAndATypeOutsideItsSet)
{
    struct Caso {
        const char *nome;
        std::function<void(documents::SelezioneDocumenti &)> cambia;
        QString messaggio;
    };
    const Caso casi[] = {
        {"un cliente", [](documents::SelezioneDocumenti &s) { s.lato = documents::Lato::Vendita; },
         documents::msgParteAttesa(documents::Lato::Acquisto)},
        {"un tipo fuori dall'insieme", [](documents::SelezioneDocumenti &s) { s.tipo = ap("DDTVEN"); },
         ap("ATTENZIONE !!!. Il tipo documento \"DDTVEN\" non è tra quelli ammessi qui (ORDFOR): nulla è stato fatto !!!")},
    };
    for (const Caso &c : casi) {
        documents::SelezioneDocumenti s = selezioneFornitore(44);
        c.cambia(s);
        test::attendi(c.messaggio);
        EXPECT_FALSE(registro().mostra<ElencoOrdiniProva>(nullptr, s)) << c.nome;
        EXPECT_FALSE(eAperta(ElencoOrdiniProva::nome)) << c.nome;
        EXPECT_TRUE(test::mancanti().isEmpty()) << c.nome;
        ASSERT_FALSE(test::ricevuti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Errore) << c.nome;
        eliminaChiuse();
    }
}

TEST_F(DocumentiFornitoreFinestre, TheSelectionBodyTakesASupplier)
{
    SelezioneProva w;
    w.show();
    ModuloSelezioneDocumenti &s = w.selezione;
    ASSERT_TRUE(s.apri(&w, w.campi, w.db, ap("ORDFOR")));
    // The supplier's boxes, in the supplier's frame.
    EXPECT_EQ(w.findChild<QLineEdit *>(ap("codforw")), s.codcliw);
    EXPECT_EQ(w.findChild<QLineEdit *>(ap("desforw")), s.descliw);
    EXPECT_FALSE(w.findChild<QLineEdit *>(ap("codcliw")));
    ASSERT_TRUE(w.campi.cornice(u"Frame2"));
    EXPECT_EQ(w.campi.cornice(u"Frame2")->title(), ap("Selezione Fornitore"));
    // The combo offers the dialog's types only.
    QSet<QString> tipi;
    for (int i = 0; i < s.DBCombo1->count(); ++i)
        tipi.insert(s.DBCombo1->itemData(i).toString().trimmed());
    EXPECT_EQ(tipi, (QSet<QString>{ap("ORDFOR"), ap("DDTACQ")}));
    // Enter on a code shows the supplier's card.
    scrivi(s.codcliw, ap("44"));
    QTest::keyClick(s.codcliw, Qt::Key_Return);
    EXPECT_EQ(s.descliw->text(), ap("FORNITORE SPA"));
    EXPECT_EQ(s.localiw->text(), ap("ROMA"));
    s.opzione(u"Option2")->setChecked(true);
    const auto scelta = s.selezione(&w);
    ASSERT_TRUE(scelta);
    EXPECT_EQ(scelta->lato, documents::Lato::Acquisto);
    EXPECT_EQ(scelta->cliente, 44);
    EXPECT_EQ(scelta->tipo.trimmed(), ap("ORDFOR"));
    EXPECT_EQ(scelta->stato, ap("B"));
    // F3 opens the supplier picker from the typed code.
    QTest::keyClick(s.codcliw, Qt::Key_F3);
    EXPECT_TRUE(eAperta(ap("for04")));
    EXPECT_EQ(contesto().codice_fornitore, 44);
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

TEST_F(DocumentiFornitoreFinestre, TheSelectionBodyRefusesABadSupplierCodeAndATypeOutsideItsSet)
{
    SelezioneProva w;
    w.show();
    ModuloSelezioneDocumenti &s = w.selezione;
    ASSERT_TRUE(s.apri(&w, w.campi, w.db, ap("ORDFOR")));
    scrivi(s.codcliw, ap("44abc"));
    test::attendi(documents::MsgCodiceFornitoreErrato);
    EXPECT_FALSE(s.selezione(&w));
    EXPECT_TRUE(eGiallo(s.codcliw));

    SelezioneProva altra;
    test::attendi(ap("Il tipo documento \"DDTVEN\" non è tra quelli ammessi qui (ORDFOR, DDTACQ)"));
    EXPECT_FALSE(altra.selezione.apri(&altra, altra.campi, altra.db, ap("DDTVEN")));
    EXPECT_TRUE(test::mancanti().isEmpty());
}

TEST_F(DocumentiFornitoreFinestre, ATransportCardOfSomeRowsWithoutADate)
{
    TrasportoProva w;
    ModuloTrasporto &t = w.trasporto;
    EXPECT_TRUE(t.colliw && t.pesow && t.notew);
    EXPECT_FALSE(t.data1w || t.oraw || t.DBCombo1 || t.DBCombo4);
    ASSERT_TRUE(t.riempi(db).ok());
    t.predefiniti(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    EXPECT_EQ(t.colliw->text(), ap("0"));
    scrivi(t.colliw, ap("4"));
    scrivi(t.notew, ap("FRAGILE"));
    const documents::LetturaTrasporto l = documents::leggiTrasporto(t.digitato(), false, false);
    ASSERT_TRUE(l.ok()) << l.errore.toStdString();
    EXPECT_EQ(l.dati.colli, 4);
    EXPECT_EQ(l.dati.note, ap("FRAGILE"));
    EXPECT_FALSE(l.dati.data.isValid());
    EXPECT_EQ(t.casella(documents::CasellaTrasporto::Data), nullptr);
    t.blocca(true);
    EXPECT_TRUE(t.colliw->isReadOnly());
}

} // namespace prova_documenti_fornitore_finestre

#include "documenti_fornitore_test.moc"
