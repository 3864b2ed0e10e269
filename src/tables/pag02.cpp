#include "tables/pag02.h"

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

TestiGestione testiPag02()
{
    TestiGestione t;
    t.titolo = QStringLiteral("Gestione Modalità Pagamenti");
    t.etichetta = QStringLiteral("Pagamento");
    t.mancaDescrizione = MancaPagamento;
    t.domandaElimina = DomandaPagamento;
    t.rifiutoElimina = RifiutoPagamento;
    t.finestraInserimento = QStringLiteral("pag02a");
    t.nuovo = {{}, QStringLiteral("Inserimento nuova modalità pagamento")};
    t.elimina = {QStringLiteral("Elimina"), QStringLiteral("Cancella modalità pagamento")};
    t.conferma = {{}, QStringLiteral("Aggiorna dati inseriti")};
    t.uscita = {{}, QStringLiteral("Uscita programma")};
    return t;
}

} // namespace

pag02::pag02(QWidget *parent) : GestioneTabella(definizionePagamenti(), testiPag02(), parent)
{
    using Finestra = pag02;
    creaCampi({
        Campo{VESK_CASELLA(nratew), u"numrate", u"Numero Rate:", Formato::NumeroLibero}.conLarghezza(1),
        Campo{VESK_CASELLA(priw), u"incgiorni", u"Giorni Rate:", Formato::NumeroLibero}.conLarghezza(35),
        {VESK_CASELLA(DBCombo2), {}, u"Banca/Cassa", Formato::Scelta},
        {VESK_CASELLA(notew), u"note", u"Note", Formato::Note},
    }, tabellaPagamenti());
    disponiCampi();
    connect(DBCombo2, &QComboBox::activated, this, &pag02::sceltaBanca);
}

bool pag02::carica()
{
    if (!GestioneTabella::carica())
        return false;
    auto banche = riempiBanche(DBCombo2);
    if (!banche) {
        messaggio(banche.error(), Icona::Errore);
        return false;
    }
    comeAperta();
    return true;
}

// A delete empties the boxes but leaves the bank shown: the next choice,
// or the window starting over, sets it.
void pag02::azzera()
{
    const int banca = DBCombo2->currentIndex();
    GestioneTabella::azzera();
    DBCombo2->setCurrentIndex(banca);
}

void pag02::comeAperta()
{
    banca_ = 0;
    DBCombo2->setCurrentIndex(-1);
}

void pag02::sceltaBanca(int indice) { banca_ = indice < 0 ? 0 : DBCombo2->itemData(indice).toLongLong(); }

void pag02::mostraRiga(const data::Row &riga)
{
    GestioneTabella::mostraRiga(riga);
    // No instalments stored show as one.
    if (nratew->text().isEmpty())
        nratew->setText(QStringLiteral("1"));
    // A method without a bank shows and keeps no bank: the bank of the
    // method chosen before is not carried over to this one.  A stored code
    // no longer among the banks is kept, so a save writes it back.
    banca_ = riga.integer(QStringLiteral("codbanca"));
    DBCombo2->setCurrentIndex(banca_ == 0 ? -1 : indiceBanca(DBCombo2, banca_));
}

std::optional<RecordTabella> pag02::leggiCaselle() { return accetta(leggiModalita(campi(), banca_)); }

} // namespace vesk
