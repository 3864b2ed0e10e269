#include "tables/pag02a.h"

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

TestiInserimento testi()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento  Modalità Pagamenti");
    t.finestraGestione = QStringLiteral("pag02");
    t.mancaDescrizione = MancaPagamento;
    return t;
}

} // namespace

pag02a::pag02a(QWidget *parent) : InserimentoTabella(definizionePagamenti(), testi(), parent)
{
    despaw = casella(this, u"despaw", 45);
    nratew = casella(this, u"nratew", 1);
    priw = casella(this, u"priw", 35);
    DBCombo2 = new QComboBox(this);
    DBCombo2->setObjectName(QStringLiteral("DBCombo2"));
    notew = casellaNote(this);

    aggiungiCampo(QStringLiteral("Pagamento :"), despaw);
    aggiungiCampo(QStringLiteral("Numeo rate:"), nratew);
    aggiungiCampo(QStringLiteral("Giorni Rate:"), priw);
    aggiungiCampo(QStringLiteral("Banca/Cassa"), DBCombo2);
    aggiungiCampo(QStringLiteral("Note :"), notew);

    const QList<QWidget *> ordine = caselle();
    for (int i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine.at(i - 1), ordine.at(i));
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

QList<QWidget *> pag02a::caselle() const { return {despaw, nratew, priw, DBCombo2, notew}; }

void pag02a::predefiniti()
{
    nratew->setText(QStringLiteral("1"));
    priw->setText(QStringLiteral("0"));
    banca_ = 0;
}

void pag02a::sceltaBanca(int indice) { banca_ = indice < 0 ? 0 : DBCombo2->itemData(indice).toLongLong(); }

std::optional<RecordTabella> pag02a::leggiCaselle()
{
    if (valoreNumerico(nratew->text()) == 0) {
        rifiuta(RateZero, nratew);
        return std::nullopt;
    }
    return recordModalita(nratew->text(), priw->text(), notew->toPlainText(), banca_);
}

} // namespace vesk
