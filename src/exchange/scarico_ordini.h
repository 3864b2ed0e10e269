#pragma once
// The download of the agents' order files from the exchange server: every
// file of the orders' folder named "ORD..." is fetched into vesk/ordini
// of the data folder, imported, and deleted on the server only once its
// import committed (or the register shows the same content imported
// before).  A file that fails to import stays on the server and goes to
// vesk/ordini/errori; each step is a status line.

#include "data/result.h"
#include "exchange/importa_offerte.h"
#include "exchange/tracciato_ordini.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

namespace vesk::exchange {

inline const QString StatoAttendere = QStringLiteral("ATTENDERE PREGO .....");
inline const QString StatoMiConnetto = QStringLiteral("Mi connetto al Server... Attendere Prego ");
inline const QString StatoConnessioneFallita =
    QStringLiteral("Connessione al server non riuscita.Riprovare più tardi....");
inline const QString StatoServerConnesso = QStringLiteral("Server Connesso....");
inline const QString StatoScaricoOrdini = QStringLiteral("Scarico Ordini Clienti ....");
inline const QString StatoNessunOrdine = QStringLiteral("NON CI SONO ORDINI DA SCARICARE... Riprovare più tardi....");
inline const QString StatoFileRicevuto = QStringLiteral("File ricevuto ");
inline const QString StatoServerScollegato = QStringLiteral("Server scollegato");
inline const QString StatoImporto = QStringLiteral("Importo gli ordini ricevuti ");
inline const QString StatoElaborazioneTerminata = QStringLiteral("ELABORAZIONE TERMINATA....");
inline const QString EtichettaAttesa =
    QStringLiteral("ATTENDERE  PREGO...  FRA QUALCHE ISTANTE VERRANNO SCARICATI GLI ORDINI");
inline const QString EtichettaTerminata = QStringLiteral("ELABORAZIONE TERMINATA");
inline const QString EtichettaTerminataFile = QStringLiteral("ELABORAZIONE TERMINATA PER IL FILE ");

// The local folders: vesk/ordini of the data folder and its "errori".
QString cartellaOrdini();
QString cartellaErroriOrdini();

// The remote folder of the agents' files and orders: the setting
// ftp/variazioni/cartellaagenti, by default "gandorix/" beside the shops'
// folder ".../clienti/articoli/" of the server `variazioni`.
QString cartellaAgenti(const QString &cartellaNegozi);

// Deletes the files of `cartella` (its subfolders, "errori" among them,
// stay), creating it when missing.
Status svuotaCartellaOrdini(const QString &cartella);
// Moves `percorso` into `errori` (created when missing) under a name not
// yet used there; the answer is the new path.
Result<QString> spostaInErrori(const QString &percorso, const QString &errori);

// The callbacks of a run: status lines, the window's label, and the
// import of one downloaded file.
struct PassiScarico {
    std::function<void(const QString &)> stato;
    std::function<void(const QString &)> etichetta;
    std::function<Result<EsitoImportazione>(const QString &percorso)> importa;
};

// What a run did, file by file.
struct EsitoScarico {
    bool connesso = false;
    QStringList importati;      // imported now
    QStringList giaImportati;   // the same content was imported before
    QStringList rifiutati;      // failed to import: kept on the server
    QStringList scartati;       // "ORD" names that are not plain: kept on the server
    QStringList nonEliminati;   // imported but still on the server
};

// The run over `canale`, which offers connetti(), cambiaCartella(QString),
// elenca(), scarica(nome, locale) and elimina(nome), each answering with a
// Status or a Result as ftp::Client does.
template <class Canale>
EsitoScarico scaricaOfferte(Canale &canale, const QString &cartellaRemota, const QString &cartellaLocale,
                            const PassiScarico &p)
{
    EsitoScarico esito;
    const QString errori = QDir(cartellaLocale).filePath(QStringLiteral("errori"));
    if (auto s = svuotaCartellaOrdini(cartellaLocale); !s) {
        p.stato(QStringLiteral("ATTENZIONE !!! ") + s.error());
        p.stato(StatoElaborazioneTerminata);
        return esito;
    }
    p.stato(StatoMiConnetto);
    if (auto c = canale.connetti(); !c) {
        p.stato(StatoConnessioneFallita);
        p.stato(c.error());
        return esito;
    }
    esito.connesso = true;
    p.stato(StatoServerConnesso);
    const auto chiudi = [&] {
        p.stato(StatoServerScollegato);
        p.stato(StatoElaborazioneTerminata);
    };
    if (auto c = canale.cambiaCartella(cartellaRemota); !c) {
        p.stato(QStringLiteral("ATTENZIONE !!! Cartella degli ordini non trovata sul server: ") + c.error());
        chiudi();
        return esito;
    }
    auto nomi = canale.elenca();
    if (!nomi) {
        p.stato(QStringLiteral("ATTENZIONE !!! Elenco dei file non disponibile: ") + nomi.error());
        chiudi();
        return esito;
    }
    p.stato(StatoScaricoOrdini);
    if (nomi->isEmpty()) {
        p.stato(StatoNessunOrdine);
        p.etichetta(EtichettaTerminata);
        p.stato(StatoServerScollegato);
        return esito;
    }
    for (const QString &nome : std::as_const(*nomi)) {
        if (!nomeDiOrdine(nome))
            continue;
        if (!nomeOrdineAccettabile(nome)) {
            esito.scartati << nome;
            p.stato(QStringLiteral("ATTENZIONE !!! Il file \"%1\" ha un nome non valido: resta sul server").arg(nome));
            continue;
        }
        const QString locale = QDir(cartellaLocale).filePath(nome);
        if (auto s = canale.scarica(nome, locale); !s) {
            p.stato(QStringLiteral("ATTENZIONE !!! Il file %1 non è stato ricevuto: %2").arg(nome, s.error()));
            continue;
        }
        p.stato(StatoFileRicevuto + nome);
        p.stato(StatoImporto);
        p.etichetta(EtichettaTerminataFile + nome);
        auto importato = p.importa(locale);
        if (!importato) {
            esito.rifiutati << nome;
            p.stato(QStringLiteral("ATTENZIONE !!! Il file %1 non è stato importato e resta sul server: %2")
                        .arg(nome, importato.error()));
            if (auto spostato = spostaInErrori(locale, errori); !spostato)
                p.stato(spostato.error());
            continue;
        }
        if (importato->giaImportato) {
            esito.giaImportati << nome;
            p.stato(QStringLiteral("Il file %1 è già stato importato il %2: non viene importato di nuovo")
                        .arg(nome, importato->importatoIl.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        } else {
            esito.importati << nome;
        }
        QFile::remove(locale);
        if (auto e = canale.elimina(nome); !e) {
            esito.nonEliminati << nome;
            p.stato(QStringLiteral("ATTENZIONE !!! Il file %1 non è stato cancellato dal server: %2").arg(nome, e.error()));
        }
    }
    chiudi();
    return esito;
}

} // namespace vesk::exchange
