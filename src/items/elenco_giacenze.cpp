#include "items/elenco_giacenze.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "items/articoli.h"
#include "items/codici_articolo.h"

#include <QKeyEvent>
#include <QTableView>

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

namespace vesk {

void ElencoGiacenze::rigaConfermata(const data::Row &riga)
{
    const QString codice = riga.text(QStringLiteral("codart")).trimmed();
    if (codice.isEmpty())
        return;
    contesto().codice_articolo = codice.leftJustified(15, QLatin1Char(' '));
    // A card left open for another item loads again for this one.
    registro().chiudi(QStringLiteral("art03"));
    registro().mostraCon(QStringLiteral("art03"), this, items::CodiceArticolo{codice});
}

bool ElencoGiacenze::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == griglia() && ev->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Delete) {
        const auto riga = rigaCorrente();
        if (!riga || riga->text(QStringLiteral("codart")).trimmed().isEmpty())
            return true;
        const QString codice = riga->text(QStringLiteral("codart"));
        eliminaConDomanda({items::DomandaEliminaArticolo, Icona::Nessuna,
                           [codice](const data::Database &db) -> Status {
                               const auto esito = items::eliminaArticolo(db, codice);
                               if (!esito)
                                   return esito.failure();
                               switch (*esito) {
                               case items::Eliminazione::Movimentato:
                                   return fail(items::ArticoloMovimentato);
                               case items::Eliminazione::Scomparso:
                                   return fail(items::ArticoloScomparso);
                               case items::Eliminazione::Eliminato:
                                   break;
                               }
                               return {};
                           },
                           QString()});
        return true;
    }
    return FinestraElenco::eventFilter(obj, ev);
}

} // namespace vesk

