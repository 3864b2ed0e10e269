#include "core/messaggi.h"

#include "core/contesto.h"

#include "data/database.h"

#include <QFileDialog>
#include <QMessageBox>
#include <optional>

namespace vesk {
namespace {

std::optional<Risponditore> &risponditore()
{
    static std::optional<Risponditore> r;
    return r;
}

QMessageBox::Icon iconaQt(Icona i)
{
    switch (i) {
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Avviso:
        return QMessageBox::Warning;
    case Icona::Errore:
        return QMessageBox::Critical;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box waits for the user: shown while a write transaction is open it
// would keep the database locked, and every other writer waiting, until
// the user answers.  Such a call is a fault of the caller, reported as a
// critical message (which fails a test); a debug build of the program also
// stops on it.  The box is still shown, so the message is never lost.
void segnalaTransazioneAperta(const QString &testo)
{
    if (data::transazioniAperte() == 0)
        return;
    qCritical("Finestra di messaggio aperta durante una transazione: %s", qUtf8Printable(testo));
    if (!risponditore())
        Q_ASSERT_X(false, "vesk::messaggio", "finestra di messaggio aperta durante una transazione");
}

Risposta mostra(const Messaggio &m, QWidget *genitore)
{
    segnalaTransazioneAperta(m.testo);
    if (risponditore() && risponditore()->messaggio)
        return risponditore()->messaggio(m);

    QMessageBox box(iconaQt(m.icona), m.titolo, m.testo, QMessageBox::NoButton, genitore);
    switch (m.pulsanti) {
    case Pulsanti::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Pulsanti::SiNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Pulsanti::OkAnnulla:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Pulsanti::SiNoAnnulla:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (auto *b = box.button(QMessageBox::Yes))
        b->setText(QStringLiteral("&Sì"));
    if (auto *b = box.button(QMessageBox::No))
        b->setText(QStringLiteral("&No"));
    if (auto *b = box.button(QMessageBox::Cancel))
        b->setText(QStringLiteral("Annulla"));
    if (m.predefinita) {
        const QMessageBox::StandardButton tasto = *m.predefinita == Risposta::Si   ? QMessageBox::Yes
                                                  : *m.predefinita == Risposta::No ? QMessageBox::No
                                                  : *m.predefinita == Risposta::Annulla
                                                      ? QMessageBox::Cancel
                                                      : QMessageBox::Ok;
        if (box.button(tasto))
            box.setDefaultButton(tasto);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    case QMessageBox::Cancel:
        return Risposta::Annulla;
    default:
        return Risposta::Ok;
    }
}

} // namespace

Risposta messaggio(const QString &testo, Icona icona, Pulsanti pulsanti, const QString &titolo, QWidget *genitore)
{
    return mostra(Messaggio{testo, icona, pulsanti, titolo.isEmpty() ? TitoloProgramma : titolo, std::nullopt}, genitore);
}

bool domandaNo(const QString &testo, const QString &titolo, Icona icona, QWidget *genitore)
{
    return mostra(Messaggio{testo, icona, Pulsanti::SiNo, titolo.isEmpty() ? TitoloProgramma : titolo, Risposta::No},
                  genitore) == Risposta::Si;
}

QString scegliFile(const DialogoFile &d, QWidget *genitore)
{
    segnalaTransazioneAperta(d.titolo);
    if (risponditore() && risponditore()->file)
        return risponditore()->file(d);
    switch (d.tipo) {
    case TipoDialogo::Apri:
        return QFileDialog::getOpenFileName(genitore, d.titolo, d.cartella, d.filtro);
    case TipoDialogo::Salva:
        return QFileDialog::getSaveFileName(genitore, d.titolo, d.cartella, d.filtro);
    case TipoDialogo::Cartella:
        return QFileDialog::getExistingDirectory(genitore, d.titolo, d.cartella);
    }
    return {};
}

void impostaRisponditore(Risponditore r) { risponditore() = std::move(r); }
void togliRisponditore() { risponditore().reset(); }

bool apriArchivioSocieta(data::Database &db)
{
    auto aperto = archivioSocieta();
    if (!aperto) {
        errore(aperto.error());
        return false;
    }
    db = *aperto;
    return true;
}

} // namespace vesk
