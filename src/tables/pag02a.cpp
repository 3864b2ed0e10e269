#include "tables/pag02a.h"

#include "tables/caselle_termine.h"
#include "tables/combo_banche.h"
#include "tables/definizioni.h"
#include "tables/dichiarazioni.h"
#include "tables/regole_pagamenti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiInserimento testiPag02a()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento  Modalità Pagamenti");
    t.finestraGestione = QStringLiteral("pag02");
    t.mancaDescrizione = MancaPagamento;
    return t;
}

} // namespace

pag02a::pag02a(QWidget *parent) : InserimentoTabella(definizionePagamenti(), testiPag02a(), parent)
{
    using Finestra = pag02a;
    creaCampi({
        {VESK_CASELLA(despaw), u"dscpagamento", u"Pagamento :"},
        Campo{VESK_CASELLA(nratew), u"numrate", u"Numeo rate:", Formato::NumeroLibero}.conLarghezza(1),
        Campo{VESK_CASELLA(priw), u"incgiorni", u"Giorni Rate:", Formato::NumeroLibero}.conLarghezza(35),
        {VESK_CASELLA(DBCombo2), {}, u"Banca/Cassa", Formato::Scelta},
        {VESK_CASELLA(notew), u"note", u"Note :", Formato::Note},
    }, tabellaPagamenti());
    disponiCampi();
    connect(DBCombo2, &QComboBox::activated, this, &pag02a::sceltaBanca);
}

bool pag02a::carica()
{
    if (!InserimentoTabella::carica())
        return false;
    auto banche = riempiBanche(DBCombo2);
    if (!banche) {
        messaggio(banche.error(), Icona::Errore);
        return false;
    }
    return true;
}

// A new method: one instalment, day 0, no bank.
void pag02a::predefiniti()
{
    nratew->setText(QStringLiteral("1"));
    priw->setText(QStringLiteral("0"));
    banca_ = 0;
}

void pag02a::sceltaBanca(int indice) { banca_ = indice < 0 ? 0 : DBCombo2->itemData(indice).toLongLong(); }

std::optional<RecordTabella> pag02a::leggiCaselle() { return accetta(leggiModalita(campi(), banca_)); }

} // namespace vesk
