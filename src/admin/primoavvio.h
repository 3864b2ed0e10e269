#pragma once
// First start: with no master database the program creates one, with its
// first operator (all rights) and first company, and that company's
// database.  Files are built under temporary names and renamed into place
// only when complete, so a failure leaves nothing half-made.

#include "data/result.h"

#include <QString>

namespace vesk {

struct DatiPrimoAvvio {
    QString nomeOperatore;
    QString password;
    QString nomeSocieta;
    int iterazioniPassword = 0;     // 0: the normal number of rounds
};

// The most characters of the first operator's name and of the first
// company's name: the declared widths of the columns they are written to.
int larghezzaNomeOperatore();
int larghezzaNomeSocieta();

// True when the data folder has no master database yet.
bool primoAvvio();

// Checks the data the first-start window collected; the error is the
// message to show.
Status controllaPrimoAvvio(const QString &nome, const QString &password, const QString &ripeti,
                           const QString &nomeSocieta);

// Creates client.db, the first company database and vesk.ini.
Status creaArchiviIniziali(const DatiPrimoAvvio &dati);

} // namespace vesk
