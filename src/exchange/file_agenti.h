#pragma once
// The agents' exchange files: for each active agent with active
// customers, his customers (C130), their delivery sites (S020) and the
// rows of the price lists they buy from with the stock on hand (L130),
// semicolon-separated in Windows-1252 in vesk/variazioni of the data
// folder; then the upload of exactly those files to the agents' folder of
// the exchange server, each deleted once it went.

#include "data/database.h"
#include "data/result.h"
#include "pricelists/listino_agenti.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

namespace vesk::exchange {

inline const QString StatoProntoTrasmissione = QStringLiteral("Programma pronto per la trasmissione... ");
inline const QString StatoFileClienti = QStringLiteral("Preparo il file  clienti ");
inline const QString StatoFileSedi = QStringLiteral("Preparo il file sedi ");
inline const QString StatoFileListini = QStringLiteral("Preparo il file  listini ");
inline const QString StatoElaboroCliente = QStringLiteral("Elaboro il cliente  ");
inline const QString StatoPreparatoAgente = QStringLiteral("Il file è stato preparato per l'agente ");
// A run that found no active agent with active customers.
inline const QString MsgNessunAgente = QStringLiteral("ATTENZIONE !!! Non ci sono agenti attivi con clienti attivi: "
                                                      "nessun file è stato preparato né inviato.");

// The folder of the files, vesk/variazioni of the data folder (shared with
// the shops' files, which the run leaves alone).
QString cartellaFileAgenti();

// A file's name: prefix ("C130", "S020", "L130") + agent in 3 digits + "."
// + yyyyMMddHHmm + ".txt"; an agent code beyond 3 digits has none.
Result<QString> nomeFileAgente(const QString &prefisso, int agente, const QDateTime &adesso);

// Writes the files of every active agent into `cartella` (created when
// missing), the records dated and the files named after `adesso`.  An
// agent without active customers is skipped with a status line.  A value
// that does not fit its field refuses the run with the row named, and the
// files this run wrote are taken away again.  The answer is the full paths
// of the files written, in the order written.
Result<QStringList> clientiInternet(const data::Database &db, const QString &cartella, const QDateTime &adesso,
                                    const std::function<void(const QString &)> &stato);

// How many times a file is tried before the upload gives up.
constexpr int TentativiInvio = 3;

// Uploads `files` (and nothing else of their folder) through `canale`,
// which offers connetti(), cambiaCartella(QString) and carica(locale,
// remoto), each returning a Status (as ftp::Client does): connects, moves
// to `cartellaRemota` and sends each file under its own name, deleting it
// once sent; a file refused TentativiInvio times ends the upload.  True
// when every file went.
template <class Canale>
bool invioClienti(const QStringList &files, Canale &canale, const QString &cartellaRemota,
                  const std::function<void(const QString &)> &stato)
{
    stato(pricelists::StatoConnessione);
    if (auto c = canale.connetti(); !c) {
        stato(pricelists::StatoNonConnesso);
        stato(c.error());
        return false;
    }
    stato(pricelists::StatoConnesso);
    if (auto c = canale.cambiaCartella(cartellaRemota); !c) {
        stato(pricelists::StatoAreaNonTrovata);
        stato(c.error());
        return false;
    }
    stato(pricelists::StatoInvio);
    for (const QString &file : files) {
        const QString nome = file.section(QLatin1Char('/'), -1);
        Status inviato = fail(QString());
        for (int tentativo = 0; tentativo < TentativiInvio && !inviato; ++tentativo)
            inviato = canale.carica(file, nome);
        if (!inviato) {
            stato(pricelists::StatoNonCompletato);
            stato(inviato.error());
            return false;
        }
        stato(pricelists::statoFileTrasmesso(nome));
        QFile locale(file);
        if (!locale.remove())
            stato(QStringLiteral("Il file %1 è stato inviato ma non è stato eliminato: %2").arg(nome, locale.errorString()));
    }
    stato(pricelists::StatoSuccesso);
    return true;
}

} // namespace vesk::exchange
