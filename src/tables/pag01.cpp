#include "tables/pag01.h"

#include "tables/caselle_termine.h"
#include "tables/definizioni.h"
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

// A stored value as its box shows it: nothing for Null or empty.
QString mostrato(const data::Row &riga, const QString &colonna) { return testoNumero(riga.value(colonna)); }

} // namespace

pag01::pag01(QWidget *parent) : GestioneTabella(definizioneTabsca(), testi(), parent)
{
    nratew = casella(this, u"nratew", 1);
    priw = casella(this, u"priw", 35);
    secw = casella(this, u"secw", 35);
    terw = casella(this, u"terw", 35);
    quaw = casella(this, u"quaw", 35);
    quiw = casella(this, u"quiw", 35);
    sesw = casella(this, u"sesw", 35);
    Finmew = casella(this, u"Finmew", 2);
    notew = casellaNote(this);

    aggiungiCampo(QStringLiteral("Numero Rate:"), nratew);
    disponiGiorni(campi(), QStringLiteral("Giorni Rate:"), giorni());
    disponiConNota(campi(), QStringLiteral("Fine Mese"), Finmew, QStringLiteral("Si/No"));
    aggiungiCampo(QStringLiteral("Note"), notew);

    QWidget *prima = DBCombo1;
    for (QWidget *w : caselle()) {
        setTabOrder(prima, w);
        prima = w;
    }
}

QList<QWidget *> pag01::caselle() const { return {nratew, priw, secw, terw, quaw, quiw, sesw, Finmew, notew}; }

void pag01::azzera()
{
    for (QLineEdit *c : {nratew, priw, secw, terw, quaw, quiw, sesw, Finmew})
        c->clear();
    notew->clear();
}

void pag01::mostraRiga(const data::Row &riga)
{
    const QString rate = mostrato(riga, QStringLiteral("tnrate"));
    nratew->setText(rate.isEmpty() ? QStringLiteral("1") : rate);
    const QList<QLineEdit *> g = giorni();
    for (int i = 0; i < g.size(); ++i)
        g.at(i)->setText(mostrato(riga, ColonneGiorni.at(i)));
    const QString fine = riga.text(QStringLiteral("finemese"));
    Finmew->setText(fine.isEmpty() ? QStringLiteral("No") : fine);
    notew->setPlainText(riga.text(QStringLiteral("note")));
}

std::optional<RecordTabella> pag01::leggiCaselle()
{
    switch (controllaTermine(nratew->text(), Finmew->text())) {
    case CampoRifiutato::NumeroRate:
        rifiuta(RateZero, nratew);
        return std::nullopt;
    case CampoRifiutato::FineMese:
        rifiuta(FineMeseErrato, Finmew);
        return std::nullopt;
    case CampoRifiutato::Nessuno:
        break;
    }
    QStringList g;
    for (QLineEdit *c : giorni())
        g << c->text();
    return recordTermine(nratew->text(), g, Finmew->text(), notew->toPlainText());
}

} // namespace vesk
