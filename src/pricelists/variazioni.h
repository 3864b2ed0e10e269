#pragma once
// The item changes for the shops: one fixed-width record per barcode and
// price-list row in force of every item (each list's row in force on the
// day of the export), written in Windows-1252 to the work file
// "variazioni.txt" and copied once for every enabled shop of `pv`, in the
// folder vesk/variazioni of the data folder; then the shops' copies are
// uploaded to the maker's server and, once every copy is there, the files
// of the run are deleted.

#include "data/database.h"
#include "data/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vesk::pricelists {

// The messages of the transmission, all under the title "Zeviv".
inline const QString TitoloVariazioni = QStringLiteral("Zeviv");
inline const QString DomandaVariazioni =
    QStringLiteral("Sei sicuro di voler trasmettere le variazioni ai Punti Vendita abilitati ?");
inline const QString ErroreFilesVariazioni = QStringLiteral("ATTENZIONE !!! Errore nella creazione dei files ...");
inline const QString ConnessioneNonDisponibile = QStringLiteral("ATTENZIONE !!! CONNESSIONE NON DISPONIBILE ....");
inline const QString AreaClientiNonTrovata = QStringLiteral("ATTENZIONE!!! AREA CLIENTI SUL SITO NON TROVATA ...");
inline const QString TrasferimentoNonCompletato =
    QStringLiteral("ATTENZIONE!!! TRASFERIMENTO FILES NON COMPLETATO ....");
inline const QString TrasferimentoEffettuato = QStringLiteral("TRASFERIMENTO FILES EFFETTUATO CON SUCCESSO ...");

// The FTP server the shop files go to, by its name in the settings
// ("ftp/variazioni/..."): its folder is the customers' area ".../clienti/articoli/".
inline const QString ServerVariazioni = QStringLiteral("variazioni");
inline const QString FileLavoroVariazioni = QStringLiteral("variazioni.txt");

// The shop folder, vesk/variazioni of the data folder (not created here).
QString cartellaVariazioni();

// Writes the work file at `percorso`: one record per row of the export
// query, with the price-list rows in force on `data` (today when invalid),
// each ending in CR LF.  The file is replaced only when every record
// was written; a value that is not a number where one is wanted, that is too
// wide for its field or has no Windows-1252 byte refuses the whole file with
// the item and the field named.  Returns the number of records.
Result<qint64> scriviFileLavoro(const data::Database &db, const QString &percorso, QDate data = {});

// What one export wrote.
struct FilesVariazioni {
    QString cartella;
    QString lavoro;             // the work file
    QStringList copie;          // one per enabled shop, full paths, in shop order
    QStringList rifiutati;      // shops refused by name, with the reason
    qint64 record = 0;
};

// A shop's file name: prefix + code + "." + yyyyMMddHHmm + ".txt"; refused
// unless prefix and code are plain names (letters, digits, '_', '-'; the
// prefix may be missing, the code may not).
Result<QString> nomeFilePuntoVendita(const QString &prefisso, const QString &codice, const QDateTime &adesso);

// The export: the shop folder (created when missing), the work file, and
// one copy per enabled shop stamped with `adesso`.  No query row, no enabled
// shop or no shop that can get a file are refused, as is a folder that
// cannot be written; the copies of a failed run are taken away again.
Result<FilesVariazioni> creaFilesVariazioni(const data::Database &db, const QDateTime &adesso);

// How a transmission ended: the message to show comes from it.
enum class EsitoTrasmissione { Effettuata, Connessione, Cartella, Trasferimento };

struct Trasmissione {
    EsitoTrasmissione esito = EsitoTrasmissione::Effettuata;
    // What failed, in the FTP client's words (empty on success); on success
    // the files that could not be deleted afterwards.
    QString dettaglio;
    bool ok() const { return esito == EsitoTrasmissione::Effettuata; }
    // The message of the outcome followed by its detail.
    QString messaggio() const;
};

// Deletes the files of the run after a complete transmission; the names it
// could not delete, with the reason.
QString eliminaFilesVariazioni(const FilesVariazioni &files);

// Uploads every shop copy of `files` (and nothing else) through `canale`,
// which offers connetti(), cambiaCartella(QString) and carica(locale,
// remoto), each returning a Status (as ftp::Client does): connects, moves to
// `cartellaRemota`, sends the copies under their own names and, when every
// one was sent, deletes the run's files.  A failure keeps every local file.
template <class Canale>
Trasmissione trasmettiVariazioni(const FilesVariazioni &files, Canale &canale, const QString &cartellaRemota)
{
    if (auto c = canale.connetti(); !c)
        return {EsitoTrasmissione::Connessione, c.error()};
    if (auto c = canale.cambiaCartella(cartellaRemota); !c)
        return {EsitoTrasmissione::Cartella, c.error()};
    for (const QString &copia : files.copie) {
        const QString nome = copia.section(QLatin1Char('/'), -1);
        if (auto c = canale.carica(copia, nome); !c)
            return {EsitoTrasmissione::Trasferimento, nome + QStringLiteral(": ") + c.error()};
    }
    return {EsitoTrasmissione::Effettuata, eliminaFilesVariazioni(files)};
}

} // namespace vesk::pricelists
