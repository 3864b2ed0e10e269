#pragma once
// The agents' web price list: the rows in force of a sales list written, one
// semicolon-separated line per row whose item exists, in Windows-1252 to
// the file "A020000.<yyyyMMddHHmm>.txt" of the shop folder, and the upload
// of exactly that file to the maker's server, each step told as a status
// line.

#include "data/database.h"
#include "data/result.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>

namespace vesk::pricelists {

// The status lines of the preparation and of the upload, in their order.
inline const QString StatoPreparoFile = QStringLiteral("Preparo il file per l'invio ");
inline const QString StatoFilePreparato = QStringLiteral("Il file è stato preparato ");
inline const QString StatoConnessione = QStringLiteral("Mi sto connettendo al Server... Attendere prego ");
inline const QString StatoNonConnesso = QStringLiteral("ATTENZIONE !!! CONNESSIONE NON DISPONIBILE ....");
inline const QString StatoConnesso = QStringLiteral("Server Connesso ");
inline const QString StatoAreaNonTrovata = QStringLiteral("ATTENZIONE!!! AREA CLIENTI NON TROVATA ...");
inline const QString StatoInvio = QStringLiteral("Invio file in esecuzione. Attendere prego ...  ");
inline const QString StatoNonCompletato = QStringLiteral("ATTENZIONE!!! TRASFERIMENTO ARTICOLI NON COMPLETATO ....");
inline const QString StatoSuccesso = QStringLiteral("OK... Trasmissione effettuata con successo");
// "Trasmissione file  <name> ...OK".
QString statoFileTrasmesso(const QString &nome);

// The search fields of the contents window a file may follow ("" = none).
bool campoRicercaAgenti(const QString &campo);

// The file's name for a preparation at `adesso`: "A020000." + yyyyMMddHHmm + ".txt".
QString nomeFileListinoAgenti(const QDateTime &adesso);

// One line of the file, CR LF included, from a row with the list's codart,
// desart, imbart, umart, ivart, przart, desgru, desfor and the item's qgia.
// A text with no Windows-1252 byte, or holding ";" or a line break (which
// would split the record), refuses the line with the item named.
Result<QByteArray> rigaListinoAgenti(const data::Row &riga, const QDate &oggi);

// What a preparation made.
struct FileListinoAgenti {
    QString percorso;       // the full path; empty when the list showed no row
    qint64 righe = 0;       // lines written (rows whose item exists)
};

// Writes the file for list `codlis` as the contents window shows it, each
// item once with its row in force on the day of `adesso`: with `campo` one
// of campoRicercaAgenti() and `valore` the text typed in its search box,
// the rows whose field is >= the text, in that field's order (code order
// without a search).  Creates the shop folder when missing; a
// file of the same minute is replaced.  No row: nothing is written and the
// path is empty.  A refused line leaves no file.
Result<FileListinoAgenti> scriviFileListinoAgenti(const data::Database &db, const QString &codlis,
                                                  const QString &campo, const QString &valore,
                                                  const QDateTime &adesso);

// How an upload ended.
enum class EsitoInvioListino { Effettuato, Connessione, Cartella, Trasferimento };

struct InvioListino {
    EsitoInvioListino esito = EsitoInvioListino::Effettuato;
    QString dettaglio;      // the channel's words on what failed
    bool ok() const { return esito == EsitoInvioListino::Effettuato; }
};

// Uploads the prepared `file` (and nothing else of its folder) through
// `canale`, which offers connetti(), cambiaCartella(QString) and
// carica(locale, remoto), each returning a Status (as ftp::Client does):
// connects, moves to `cartellaRemota`, sends the file under its own name
// and deletes it only once it was sent.  Every step, and every failure
// followed by the channel's words, goes to `stato`; a failure keeps the
// file for the next transmission.
template <class Canale>
InvioListino inviaListinoAgenti(const QString &file, Canale &canale, const QString &cartellaRemota,
                                const std::function<void(const QString &)> &stato)
{
    const auto fallito = [&stato](EsitoInvioListino esito, const QString &riga, const QString &dettaglio) {
        stato(riga);
        if (!dettaglio.isEmpty())
            stato(dettaglio);
        return InvioListino{esito, dettaglio};
    };
    stato(StatoConnessione);
    if (auto c = canale.connetti(); !c)
        return fallito(EsitoInvioListino::Connessione, StatoNonConnesso, c.error());
    stato(StatoConnesso);
    if (auto c = canale.cambiaCartella(cartellaRemota); !c)
        return fallito(EsitoInvioListino::Cartella, StatoAreaNonTrovata, c.error());
    stato(StatoInvio);
    const QString nome = file.section(QLatin1Char('/'), -1);
    if (auto c = canale.carica(file, nome); !c)
        return fallito(EsitoInvioListino::Trasferimento, StatoNonCompletato, c.error());
    stato(statoFileTrasmesso(nome));
    QFile inviato(file);
    if (!inviato.remove())
        stato(QStringLiteral("Il file %1 è stato inviato ma non è stato eliminato: %2").arg(nome, inviato.errorString()));
    stato(StatoSuccesso);
    return {};
}

} // namespace vesk::pricelists
