#include "items/elenco_giacenze.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk::items {

std::optional<CondizioneGiacenze> condizioneMostrata(const FinestraElenco &elenco)
{
    auto condizione = elenco.condizioneMostrata();
    if (!condizione) {
        errore(condizione.error());
        return std::nullopt;
    }
    return *condizione;
}

std::optional<TotaliGiacenze> totaliMostrati(const FinestraElenco &elenco)
{
    if (elenco.modello()->rowCount() == 0)
        return std::nullopt;
    const auto condizione = condizioneMostrata(elenco);
    if (!condizione)
        return std::nullopt;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return std::nullopt;
    }
    auto totali = totaliGiacenze(*db, *condizione);
    if (!totali) {
        errore(totali.error());
        return std::nullopt;
    }
    return *totali;
}

QLineEdit *intestazioneGiacenze(QWidget *finestra, QVBoxLayout *corpo)
{
    auto *titolo = kit::etichetta(finestra, u"Label1", QStringLiteral("Giacenze Articoli"));
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    QLineEdit *selezione = kit::casellaGrigia(finestra, u"deslisw");
    selezione->setFocusPolicy(Qt::NoFocus);
    auto *intestazione = new QHBoxLayout;
    intestazione->addWidget(titolo);
    intestazione->addWidget(selezione, 1);
    corpo->insertLayout(0, intestazione);
    return selezione;
}

void totaliGiacenze(QWidget *finestra, QVBoxLayout *corpo, std::initializer_list<CasellaTotale> caselle)
{
    auto *totali = new QHBoxLayout;
    int n = 0;
    for (const CasellaTotale &c : caselle) {
        auto *cornice = kit::cornice(finestra, u"", c.titolo);
        cornice->setObjectName(QStringLiteral("Frame") + QString::number(++n));
        *c.membro = kit::casellaGrigia(cornice, c.nome);
        (*c.membro)->setAlignment(Qt::AlignRight);
        (new QHBoxLayout(cornice))->addWidget(*c.membro);
        totali->addWidget(cornice);
    }
    corpo->insertLayout(corpo->count() - 1, totali);
}

QHBoxLayout *pulsantiSelezione(QWidget *finestra, QPushButton *&conferma, QPushButton *&uscita)
{
    conferma = kit::pulsanteImmagine(finestra, u"Command1", QStyle::SP_DialogApplyButton,
                                     QStringLiteral("Visualizza Listino"));
    uscita = kit::pulsanteImmagine(finestra, u"Command2", QStyle::SP_DialogCloseButton,
                                   QStringLiteral("Uscita programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(conferma);
    pulsanti->addStretch();
    pulsanti->addWidget(uscita);
    return pulsanti;
}

} // namespace vesk::items
