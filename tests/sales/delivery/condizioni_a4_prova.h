#pragma once
// The sale conditions at the foot of the A4 delivery note and invoice:
// one paragraph wrapped inside the page, whole words on every line, no
// line past the right edge, in 4 to 6 points.

#include "core/stampa.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vesk::test {

inline void condizioniA4NellaPagina(const Registrazione &r, double larghezza, double altezza)
{
    QStringList condizioni;
    for (const TestoStampato &t : r.testiPagina(1)) {
        if (t.x != 5 || t.y < 654)
            continue;
        RegistroStampa misura;
        misura.impostaScala(0, 0, larghezza, altezza);
        misura.impostaCarattere(t.carattere);
        EXPECT_LE(5 + misura.larghezzaTesto(t.testo), larghezza - 5) << t.testo.toStdString();
        EXPECT_LE(t.y, altezza - 4);
        EXPECT_GE(t.carattere.punti, 4);
        EXPECT_LE(t.carattere.punti, 6);
        condizioni << t.testo;
    }
    ASSERT_GE(condizioni.size(), 4);
    const QString paragrafo = condizioni.join(QLatin1Char(' '));
    EXPECT_TRUE(paragrafo.startsWith(QString::fromUtf8("Condizioni di vendita: il documento di trasporto")));
    EXPECT_TRUE(paragrafo.contains(QString::fromUtf8("il foro giudiziario competente è quello di Roma.")));
    EXPECT_TRUE(paragrafo.endsWith(QString::fromUtf8("dichiara di aver attentamente letto e esaminato.")));
}

} // namespace vesk::test
