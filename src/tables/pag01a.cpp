#include "tables/pag01a.h"

#include "tables/caselle_termine.h"
#include "tables/definizioni.h"
#include "tables/regole_pagamenti.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vesk {

using namespace vesk::tables;

namespace {

TestiInserimento testi()
{
    TestiInserimento t;
    t.titolo = QStringLiteral("Inserimento  Pagamenti");
    t.finestraGestione = QStringLiteral("pag01");
    t.mancaDescrizione = MancaPagamento;
    return t;
}

} // namespace

pag01a::pag01a(QWidget *parent) : InserimentoTabella(definizioneTabsca(), testi(), parent)
{
    despaw = casella(this, u"despaw", 45);
    nratew = casella(this, u"nratew", 1);
    priw = casella(this, u"priw", 35);
    secw = casella(this, u"secw", 35);
    terw = casella(this, u"terw", 35);
    quaw = casella(this, u"quaw", 35);
    quiw = casella(this, u"quiw", 35);
    sesw = casella(this, u"sesw", 35);
    finmew = casella(this, u"finmew", 2);
    notew = casellaNote(this);

    aggiungiCampo(QStringLiteral("Pagamento :"), despaw);
    aggiungiCampo(QStringLiteral("Numeo rate:"), nratew);
    disponiGiorni(campi(), QStringLiteral("Giorni Rate:"), giorni());
    disponiConNota(campi(), QStringLiteral("Fine Mese:"), finmew, QStringLiteral("Si/No"));
    aggiungiCampo(QStringLiteral("Note :"), notew);

    const QList<QWidget *> ordine = caselle();
    for (int i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine.at(i - 1), ordine.at(i));
}

QList<QWidget *> pag01a::caselle() const
{
    return {despaw, nratew, priw, secw, terw, quaw, quiw, sesw, finmew, notew};
}

void pag01a::predefiniti()
{
    nratew->setText(QStringLiteral("1"));
    finmew->setText(QStringLiteral("No"));
    for (QLineEdit *c : giorni())
        c->setText(QStringLiteral("0"));
}

void pag01a::proponiGiorni()
{
    const QStringList proposti = giorniProposti(valoreNumerico(nratew->text()));
    const QList<QLineEdit *> g = giorni();
    for (int i = 0; i < proposti.size(); ++i)
        g.at(i)->setText(proposti.at(i));
}

std::optional<RecordTabella> pag01a::leggiCaselle()
{
    switch (controllaTermine(nratew->text(), finmew->text())) {
    case CampoRifiutato::NumeroRate:
        rifiuta(RateZero, nratew);
        return std::nullopt;
    case CampoRifiutato::FineMese:
        rifiuta(FineMeseErrato, finmew);
        return std::nullopt;
    case CampoRifiutato::Nessuno:
        break;
    }
    QStringList g;
    for (QLineEdit *c : giorni())
        g << c->text();
    return recordTermine(nratew->text(), g, finmew->text(), notew->toPlainText());
}

bool pag01a::eventFilter(QObject *obj, QEvent *ev)
{
    const bool esito = InserimentoTabella::eventFilter(obj, ev);
    // The proposal follows the click on the box, not the typing.
    if (obj == nratew && ev->type() == QEvent::MouseButtonPress)
        proponiGiorni();
    return esito;
}

} // namespace vesk
