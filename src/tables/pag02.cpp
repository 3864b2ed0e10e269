#include "tables/pag02.h"

#include "tables/caselle_termine.h"
#include "tables/definizioni.h"
#include "tables/combo_banche.h"
#include "tables/regole_pagamenti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiGestione testi()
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

pag02::pag02(QWidget *parent) : GestioneTabella(definizionePagamenti(), testi(), parent)
{
    nratew = casella(this, u"nratew", 1);
    priw = casella(this, u"priw", 35);
    DBCombo2 = new QComboBox(this);
    DBCombo2->setObjectName(QStringLiteral("DBCombo2"));
    notew = casellaNote(this);

    aggiungiCampo(QStringLiteral("Numero Rate:"), nratew);
    aggiungiCampo(QStringLiteral("Giorni Rate:"), priw);
    aggiungiCampo(QStringLiteral("Banca/Cassa"), DBCombo2);
    aggiungiCampo(QStringLiteral("Note"), notew);

    QWidget *prima = DBCombo1;
    for (QWidget *w : caselle()) {
        setTabOrder(prima, w);
        prima = w;
    }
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

QList<QWidget *> pag02::caselle() const { return {nratew, priw, DBCombo2, notew}; }

void pag02::azzera()
{
    nratew->clear();
    priw->clear();
    notew->clear();
}

void pag02::comeAperta()
{
    banca_ = 0;
    DBCombo2->setCurrentIndex(-1);
}

void pag02::sceltaBanca(int indice) { banca_ = indice < 0 ? 0 : DBCombo2->itemData(indice).toLongLong(); }

void pag02::mostraRiga(const data::Row &riga)
{
    const QString rate = testoNumero(riga.value(QStringLiteral("numrate")));
    nratew->setText(rate.isEmpty() ? QStringLiteral("1") : rate);
    priw->setText(testoNumero(riga.value(QStringLiteral("incgiorni"))));
    notew->setPlainText(riga.text(QStringLiteral("note")));
    // A method without a bank shows and keeps no bank: the bank of the
    // method chosen before is not carried over to this one.  A stored code
    // no longer among the banks is kept, so a save writes it back.
    banca_ = riga.integer(QStringLiteral("codbanca"));
    DBCombo2->setCurrentIndex(banca_ == 0 ? -1 : indiceBanca(DBCombo2, banca_));
}

std::optional<RecordTabella> pag02::leggiCaselle()
{
    if (valoreNumerico(nratew->text()) == 0) {
        rifiuta(RateZero, nratew);
        return std::nullopt;
    }
    return recordModalita(nratew->text(), priw->text(), notew->toPlainText(), banca_);
}

} // namespace vesk
