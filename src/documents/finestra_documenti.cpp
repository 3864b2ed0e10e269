#include "documents/finestra_documenti.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "documents/selezione_documenti.h"

#include <QCloseEvent>
#include <QDate>
#include <QShowEvent>

namespace vesk::documents {

namespace {

DefinizioneElenco conCondizione(DefinizioneElenco d, const data::CondizioneSql *condizione)
{
    d.filtro = [condizione] { return *condizione; };
    return d;
}

} // namespace

FinestraDocumenti::FinestraDocumenti(DefinizioneDocumenti definizione, QList<RicercaElenco> ricerche,
                                     QWidget *parent)
    : FinestraElenco(conCondizione(definizione.elenco, &condizione_), std::move(ricerche), parent),
      documenti_(std::move(definizione))
{
    // Nothing is listed before a selection: the company 0 has no documents.
    condizione_ = condizioneSelezione({}, documenti_.disposizione, documenti_.conTipo);
}

bool FinestraDocumenti::apri(const SelezioneDocumenti &selezione)
{
    if (Status s = controllaSelezione(selezione, documenti_.disposizione, documenti_.tipi); !s) {
        messaggio(s.error(), Icona::Errore);
        return false;
    }
    selezione_ = selezione;
    selezionata_ = true;
    return true;
}

bool FinestraDocumenti::carica()
{
    if (!selezionata_) {
        selezione_ = {};
        selezione_.lato = documenti_.disposizione.lato;
        selezione_.societa = contesto().codice_societa;
        selezione_.anno = contesto().anno_lavoro;
    }
    if (!documenti_.stato.isEmpty())
        selezione_.stato = documenti_.stato;
    condizione_ = condizioneSelezione(selezione_, documenti_.disposizione, documenti_.conTipo);
    return FinestraElenco::carica();
}

Result<SommeDocumenti> FinestraDocumenti::somme() const
{
    auto condizione = condizioneMostrata();
    if (!condizione)
        return condizione.failure();
    auto db = documenti_.elenco.database ? documenti_.elenco.database() : archivioSocieta();
    if (!db)
        return db.failure();
    data::Transaction lettura(*db, data::Transaction::Read);
    return sommeDocumenti(*db, documenti_.elenco.tabella, *condizione, documenti_.somme, documenti_.sommeSoloCon);
}

std::optional<ChiaveDocumento> FinestraDocumenti::documentoScelto() const
{
    const auto riga = rigaCorrente();
    if (!riga)
        return std::nullopt;
    return documentoDellaRiga(selezione_.societa, *riga);
}

bool FinestraDocumenti::stampaRighe(const ImpostazioneElenco &impostazione,
                                    const std::function<QStringList(const data::Row &)> &celle,
                                    const QString &lavoro)
{
    QList<QStringList> righe;
    for (const data::Row &r : righeMostrate())
        righe.append(celle(r));
    if (!modello()->errore().isEmpty()) {
        messaggio(modello()->errore(), Icona::Errore);
        return false;
    }
    auto stampa = apriStampante(QString(), LavoroStampa{lavoro, 1});
    if (!stampa) {
        messaggio(stampa.error(), Icona::Avviso);
        return false;
    }
    stampaElenco(**stampa, impostazione, righe, QDate::currentDate());
    if (Status fatto = (*stampa)->fine(); !fatto) {
        messaggio(fatto.error(), Icona::Errore);
        return false;
    }
    return true;
}

void FinestraDocumenti::showEvent(QShowEvent *ev)
{
    FinestraElenco::showEvent(ev);
    QWidget *chi = registro().apertaDa(registro().nomeDi(this));
    if (chi && chi != this && chi->isVisible() && eDialogoSelezione(chi)) {
        dialogo_ = chi;
        chi->hide();
    }
}

void FinestraDocumenti::closeEvent(QCloseEvent *ev)
{
    registro().tornaAChiHaAperto(registro().nomeDi(this));
    FinestraElenco::closeEvent(ev);
    if (!ev->isAccepted() || !dialogo_ || registro().chiudeTutte())
        return;
    QWidget *dialogo = dialogo_;
    dialogo_.clear();
    // A dialog opened anew meanwhile has taken the old one's place.
    if (registro().nomeDi(dialogo).isEmpty()) {
        dialogo->close();
        return;
    }
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

} // namespace vesk::documents
