#pragma once
// The fixture of the purchase selection dialogs (ord03, ord14 and the
// returns' fat05), which share their body: a company, its working year,
// the last numbers of the series, two suppliers, and stand-ins for the
// lists and editors the dialogs open.

#include "tables/finestre_prova.h"

#include "core/elenco.h"
#include "documents/selezione.h"
#include "purchases/orders/apertura_ordini.h"
#include "purchases/orders/ord05.h"
#include "purchases/orders/selezione_acquisti.h"
#include "sales/invoicing/contesto_fatture.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace vesk::prove_acquisti {

using namespace vesk::prove_tabelle;
using namespace vesk::purchases::orders;

inline QString sa(const char *t) { return QString::fromUtf8(t); }

using ElencoProva = FinestraRicevente<documents::SelezioneDocumenti>;
using EditorOrdiniProva = FinestraRicevente<AperturaOrdineFornitore>;
using EditorResiProva = FinestraRicevente<sales::invoicing::AperturaDocumento>;

class SelezioneAcquistiFinestre : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = sa("ALFA SRL");
        c.anno_lavoro = 2025;
        // The order list is the program's; the others' lists are stand-ins.
        registro().registra(ord05::nome, [] { return new ElencoProva; });
        ElencoProva::ricevuta.reset();
        EditorOrdiniProva::ricevuta.reset();
        EditorResiProva::ricevuta.reset();
        ASSERT_TRUE(db.exec(sa("DELETE FROM numeri")).ok());
        for (auto [societa, tipo, anno, ultimo] : {std::tuple{1, "OF", 2025, 41}, std::tuple{1, "RE", 2025, 8},
                                                   std::tuple{1, "BA", 2025, 3}, std::tuple{2, "OF", 2025, 99},
                                                   std::tuple{1, "OF", 2024, 30}})
            inserisci(sa("numeri"), {{sa("codutente"), societa}, {sa("tipo"), sa(tipo)}, {sa("anno"), anno},
                                     {sa("ultnum"), ultimo}});
        inserisci(sa("fornitori"), {{sa("codfornitore"), 44}, {sa("dscfornitore"), sa("FORNITORE SPA")},
                                    {sa("indirizzo"), sa("VIA ROMA 1")}, {sa("cap"), sa("00100")},
                                    {sa("citta"), sa("ROMA")}});
        inserisci(sa("fornitori"), {{sa("codfornitore"), 45}, {sa("dscfornitore"), sa("ZETA SRL")},
                                    {sa("indirizzo"), sa("CORSO ITALIA 9")}, {sa("cap"), sa("20100")},
                                    {sa("citta"), sa("MILANO")}});
    }

    template <class T>
    static T *dialogo()
    {
        auto *w = apri<T>(T::nome);
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static std::optional<documents::SelezioneDocumenti> gestione(SelezioneAcquisti *w)
    {
        ElencoProva::ricevuta.reset();
        clic(w->Command1);
        return ElencoProva::ricevuta;
    }

    static documents::SelezioneDocumenti attesa(const char *tipo, const char *stato,
                                                const std::function<void(documents::SelezioneDocumenti &)> &cambia = {})
    {
        documents::SelezioneDocumenti s;
        s.lato = documents::Lato::Acquisto;
        s.societa = 1;
        s.anno = 2025;
        s.tipo = sa(tipo);
        s.stato = sa(stato);
        if (cambia)
            cambia(s);
        return s;
    }

    static void invio(QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }

    static void clicOpzione(QRadioButton *opzione)
    {
        ASSERT_TRUE(opzione->isVisible());
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(6, opzione->height() / 2));
    }
};

} // namespace vesk::prove_acquisti
