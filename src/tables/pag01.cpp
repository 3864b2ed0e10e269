#include "tables/pag01.h"

#include "tables/caselle_termine.h"
#include "tables/contesto_tabelle.h"
#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"
#include "tables/regole_pagamenti.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiGestione testiPag01()
{
    TestiGestione t;
    t.titolo = QStringLiteral("Gestione Pagamenti");
    t.etichetta = QStringLiteral("Pagamento");
    t.mancaDescrizione = MancaPagamento;
    t.domandaElimina = DomandaPagamento;
    t.rifiutoElimina = RifiutoPagamento;
    t.finestraInserimento = QStringLiteral("pag01a");
    t.nuovo = {{}, QStringLiteral("Inserisci nuovo tipo pagamento")};
    t.elimina = {QStringLiteral("Elimina"), QStringLiteral("Cancella tipo pagamento")};
    t.conferma = {{}, QStringLiteral("Aggiorna dati inseriti")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    return t;
}

} // namespace

pag01::pag01(QWidget *parent) : GestioneTabella(definizioneTabsca(), testiPag01(), parent)
{
    using Finestra = pag01;
    creaCampi(campiRate<pag01>(u"Numero Rate:") + QList<Campo>{
        {VESK_CASELLA(Finmew), u"finemese", u"Fine Mese"},
        {VESK_CASELLA(notew), u"note", u"Note", Formato::Note},
    }, tabellaTabsca());
    disponiTermine(griglia(), campi());
}

// A term stored without instalments shows one, and one without its end of
// month shows "No".  The term chosen is handed on to whoever reads it next.
void pag01::mostraRiga(const data::Row &riga)
{
    GestioneTabella::mostraRiga(riga);
    contesto<ContestoTabelle>().codice_pagamento = int(riga.integer(QStringLiteral("tcod")));
    if (nratew->text().isEmpty())
        nratew->setText(QStringLiteral("1"));
    if (Finmew->text().isEmpty())
        Finmew->setText(QStringLiteral("No"));
}

std::optional<RecordTabella> pag01::leggiCaselle() { return accetta(leggiTermine(campi())); }

} // namespace vesk
