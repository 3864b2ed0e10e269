#pragma once
// The working context: the application-wide variables through which the
// windows hand work to each other, each under its own name and type.
// Passwords are never kept here.

#include "core/fixedtext.h"
#include "core/impostazioni.h"
#include "data/database.h"

#include <QString>
#include <array>

namespace vesk {

struct Contesto {
    // Company, database and years
    FixedText<128> percorso_archivio;
    QString percorso_master;
    QString unita_corrente;
    int codice_societa = 0;
    FixedText<30> descrizione_societa;
    int anno_lavoro = 0;
    int anno_contabile = 0;
    FixedText<1> gestione_articoli;

    // Operator
    int codice_operatore = 0;
    int commesso_attivo = 0;
    FixedText<30> nome_operatore;
    FixedText<2> abilita_articoli;
    FixedText<2> abilita_clienti;
    FixedText<2> abilita_vendite;
    FixedText<2> abilita_pnota;
    // The other permission flags of the logged-in operator, which gate the
    // menus they are named after.
    FixedText<2> abilita_scadenze;
    FixedText<2> abilita_grafici;
    FixedText<2> abilita_barcode;
    FixedText<2> abilita_tutto;
    FixedText<2> abilita_fornitori;
    FixedText<2> abilita_incassi;
    FixedText<2> abilita_utenti;
    FixedText<2> abilita_inventari;
    // The flag named `nome` ("vendite", "tutto", ...) of the operator.
    FixedText<2> *abilitazione(const QString &nome);
    bool abilitato(const QString &nome) const;

    // Printers (indexes into the master table `stampanti`)
    int stampante_documenti = 0;
    int stampante_predefinita = 0;

    // Company defaults loaded from `utenti`
    FixedText<3> listino_corrente;
    int gruppo_clienti = 0, conto_clienti = 0;
    int gruppo_fornitori = 0, conto_fornitori = 0;
    int gruppo_banca = 0, conto_banca = 0;
    double sottoconto_banca = 0;
    int gruppo_cassa = 0, conto_cassa = 0;
    double sottoconto_cassa = 0;
    int gruppo_arrotondamenti = 0, conto_arrotondamenti = 0;
    double sottoconto_arrotondamenti = 0;
    int causale_incassi = 0, causale_pagamenti = 0;
    int gruppo_arrotondamenti_fornitori = 0, conto_arrotondamenti_fornitori = 0;
    double sottoconto_arrotondamenti_fornitori = 0;
    int gruppo_ricavi = 0, conto_ricavi = 0;
    double sottoconto_ricavi = 0;
    int gruppo_acquisti = 0, conto_acquisti = 0;
    double sottoconto_acquisti = 0;
    int gruppo_bolli = 0, conto_bolli = 0;
    double sottoconto_bolli = 0;
    int gruppo_trasporti = 0, conto_trasporti = 0;
    double sottoconto_trasporti = 0;
    FixedText<2> iva_bolli;
    FixedText<2> iva_trasporto;
    QString percorso_fatture;
    QString indirizzo_pec;
    QString server_pec;
    int porta_pec = 0;
    int ssl_pec = 0;
    QString pec_sdi;
    QString email_commercialista;
    int ftp_fatture = 0;

    // Settings record (in-memory copy)
    RecordImpostazioni record_impostazioni;

    // Archive choice
    QString cartella_archivio;
    FixedText<128> file_archivio;       // kept whole: the record's path field has room for it
    FixedText<2> archivio_scelto;

    // Error number
    int errore = 0;

    // Hand-offs between document windows
    FixedText<13> tipo_documento;
    int numero_documento = 0;
    int anno_documento = 0;
    FixedText<1> modo_documento;
    int codice_cliente = 0;
    int codice_sede = 0;
    int codice_fornitore = 0;
    QString codice_articolo;

    // Other shared scratch
    FixedText<10> tabella_lavoro;
    int anno_cancella_scadenze = 0;
    int anno_cancella_2 = 0;
    int anno_cancella_3 = 0;
};

// The one working context of the program.
Contesto &contesto();

// A window's caption naming a company and a year: the title, the company's
// code, the working company's name cut or padded to 30 characters and the
// year, two blanks apart.
QString titoloSocietaAnno(const QString &titolo, int societa, int anno);

namespace dettaglio {
void registraAzzeramento(void (*azzera)());
}

// The hand-off values of one subsystem, declared in a struct of its own
// folder: `contesto<ContestoTabelle>()`.  Each part lives as long as the
// program and goes back to its initial values with the rest of the
// context.
template <class T>
T &contesto()
{
    static T istanza;
    static const bool registrata = (dettaglio::registraAzzeramento([] { istanza = T(); }), true);
    Q_UNUSED(registrata);
    return istanza;
}
// The company database the working context names; refused with the
// program's message when none is chosen.
Result<data::Database> archivioSocieta();
// Back to program start, every subsystem's part included (tests).
void azzeraContesto();

} // namespace vesk
