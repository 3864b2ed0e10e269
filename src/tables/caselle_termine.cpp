#include "tables/caselle_termine.h"

#include "core/kit.h"
#include "tables/regole_pagamenti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace vesk::tables {

namespace {

const QString FineMese = QStringLiteral("finemese");
const QString NumeroRate = QStringLiteral("tnrate");

// The six day boxes in one row under the numbers 1 to 6, with `etichetta`
// on their left.
void disponiGiorni(QGridLayout *griglia, const QString &etichetta, const QList<QWidget *> &giorni)
{
    QWidget *padre = griglia->parentWidget();
    auto *riquadro = new QGridLayout;
    for (int i = 0; i < giorni.size(); ++i) {
        auto *numero = new QLabel(QString::number(i + 1), padre);
        numero->setAlignment(Qt::AlignCenter);
        riquadro->addWidget(numero, 0, i);
        riquadro->addWidget(giorni.at(i), 1, i);
    }
    const int riga = griglia->rowCount();
    griglia->addWidget(new QLabel(etichetta, padre), riga, 0, Qt::AlignBottom);
    griglia->addLayout(riquadro, riga, 1, 1, -1);
}

// A box with a hint on its right.
void disponiConNota(QGridLayout *griglia, const QString &etichetta, QWidget *casella, const QString &nota)
{
    QWidget *padre = griglia->parentWidget();
    const int riga = griglia->rowCount();
    auto *l = new QLabel(etichetta, padre);
    l->setBuddy(casella);
    griglia->addWidget(l, riga, 0);
    auto *fila = new QHBoxLayout;
    fila->addWidget(casella);
    fila->addWidget(new QLabel(nota, padre));
    fila->addStretch();
    griglia->addLayout(fila, riga, 1, 1, -1);
}

} // namespace

void disponiTermine(QGridLayout *griglia, const Campi &campi)
{
    QList<QWidget *> giorni;
    for (const QString &colonna : ColonneGiorni)
        giorni << campi.casellaColonna(colonna);
    for (QWidget *casella : campi.caselle()) {
        const Campo *campo = campi.campoDi(casella);
        if (casella == giorni.constFirst())
            disponiGiorni(griglia, campo->etichetta, giorni);
        else if (giorni.contains(casella))
            continue;
        else if (campo->colonna == FineMese)
            disponiConNota(griglia, campo->etichetta, casella, QStringLiteral("Si/No"));
        else
            kit::righe(griglia, {{campo->etichetta, casella}});
    }
}

Lettura leggiTermine(const Campi &campi)
{
    Lettura l;
    const QString rate = campi.testo(NumeroRate);
    const QString fine = campi.testo(FineMese);
    switch (controllaTermine(rate, fine)) {
    case CampoRifiutato::NumeroRate:
        l.errore = RateZero;
        l.casella = campi.casellaColonna(NumeroRate);
        return l;
    case CampoRifiutato::FineMese:
        l.errore = FineMeseErrato;
        l.casella = campi.casellaColonna(FineMese);
        return l;
    case CampoRifiutato::Nessuno:
        break;
    }
    QStringList giorni;
    for (const QString &colonna : ColonneGiorni)
        giorni << campi.testo(colonna);
    l.valori = recordTermine(rate, giorni, fine, campi.testo(QStringLiteral("note")));
    return l;
}

Lettura leggiModalita(const Campi &campi, qint64 banca)
{
    const QString colonnaRate = QStringLiteral("numrate");
    Lettura l;
    const QString rate = campi.testo(colonnaRate);
    if (valoreNumerico(rate) == 0) {
        l.errore = RateZero;
        l.casella = campi.casellaColonna(colonnaRate);
        return l;
    }
    l.valori = recordModalita(rate, campi.testo(QStringLiteral("incgiorni")), campi.testo(QStringLiteral("note")), banca);
    return l;
}

} // namespace vesk::tables
