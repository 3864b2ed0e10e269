#include "statistics/selezione_vendite.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "statistics/sta02.h"
#include "statistics/sta03.h"

#include <QLineEdit>

namespace vesk {

bool leggiPeriodo(QWidget *finestra, QLineEdit *data1w, QLineEdit *data2w, QDate &dal, QDate &al, bool ordinate)
{
    QDate letti[2];
    QLineEdit *caselle[2] = {data1w, data2w};
    for (int i = 0; i < 2; ++i) {
        const QString testo = caselle[i]->text().trimmed();
        if (testo.isEmpty())
            continue;
        const auto d = leggiData(testo);
        if (!d) {
            kit::rifiuta(finestra, MsgDataErrata, caselle[i], Icona::Informazione);
            return false;
        }
        letti[i] = *d;
    }
    if (ordinate && letti[0].isValid() && letti[1].isValid() && letti[0] > letti[1]) {
        kit::rifiuta(finestra, statistics::MsgDateInvertite, data2w, Icona::Informazione);
        return false;
    }
    dal = letti[0];
    al = letti[1];
    return true;
}

void mostraRisultato(QWidget *selezione, const QString &nome, const statistics::PeriodoVendite &periodo)
{
    QWidget *apertaDa = registro().apertaDa(nome);
    selezione->close();
    registro().mostra<sta02>(apertaDa, periodo);
}

} // namespace vesk
