#include "sales/delivery/finestre_stampa.h"

#include "admin/accesso.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"

#include <QComboBox>
#include <QLineEdit>

namespace vesk::sales::delivery {

bool elencaStampanti(QComboBox *elenco)
{
    elenco->clear();
    auto master = data::Database::open(percorsi::master());
    if (!master) {
        errore(master.error());
        return false;
    }
    auto righe = stampantiPerNome(*master);
    if (!righe) {
        errore(righe.error());
        return false;
    }
    for (const data::Row &r : *righe)
        elenco->addItem(r.text(QStringLiteral("descrizione")), r.integer(QStringLiteral("codice")));
    // No printer is chosen until the user picks one.
    elenco->setCurrentIndex(-1);
    return true;
}

std::optional<QString> stampanteDocumenti()
{
    auto master = data::Database::open(percorsi::master());
    if (!master) {
        errore(master.error());
        return std::nullopt;
    }
    auto nome = nomeStampante(*master, contesto().stampante_documenti);
    if (!nome) {
        errore(nome.error());
        return std::nullopt;
    }
    return nome->value_or(QString());
}

std::optional<int> numeroCasella(QWidget *finestra, QLineEdit *casella, const QString &nome, Intervallo ammesso)
{
    const auto n = numeroDigitato(casella->text(), nome, ammesso);
    if (const auto *rifiuto = std::get_if<QString>(&n)) {
        kit::rifiuta(finestra, *rifiuto, casella);
        return std::nullopt;
    }
    return std::get<int>(n);
}

std::optional<std::pair<int, int>> intervalloCaselle(QWidget *finestra, QLineEdit *dal, QLineEdit *al,
                                                     Intervallo ammesso, bool ordinato)
{
    const auto numeri = intervalloDigitato(dal->text(), al->text(), ammesso, ordinato);
    if (const auto *rifiuto = std::get_if<RifiutoIntervallo>(&numeri)) {
        kit::rifiuta(finestra, rifiuto->testo, rifiuto->alNumero ? al : dal);
        return std::nullopt;
    }
    const auto &letto = std::get<IntervalloDigitato>(numeri);
    return std::pair{letto.dal, letto.al};
}

} // namespace vesk::sales::delivery
