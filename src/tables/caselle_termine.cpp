#include "tables/caselle_termine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vesk::tables {

QLineEdit *casella(QWidget *finestra, const char16_t *nome, int massimo)
{
    auto *c = new QLineEdit(finestra);
    c->setObjectName(QString::fromUtf16(nome));
    if (massimo > 0)
        c->setMaxLength(massimo);
    return c;
}

QPlainTextEdit *casellaNote(QWidget *finestra)
{
    auto *c = new QPlainTextEdit(finestra);
    c->setObjectName(QStringLiteral("notew"));
    c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c->setTabChangesFocus(true);
    return c;
}

void disponiGiorni(QGridLayout *griglia, const QString &etichetta, const QList<QLineEdit *> &giorni)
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
    auto *l = new QLabel(etichetta, padre);
    griglia->addWidget(l, riga, 0, Qt::AlignBottom);
    griglia->addLayout(riquadro, riga, 1, 1, -1);
}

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

} // namespace vesk::tables
