#pragma once
// A customer's document editor on the line editor: the party card with
// its boxes, the header's number, date and department boxes, and the
// header row of a stored document read into them.  The order, the
// delivery note and the sales document editors stand on it; the party is
// a customer unless the editor turns its card to the supplier side
// (`parte_.lato`), as a sales document of a supplier's type does.

#include "documents/carta_parte.h"
#include "documents/editore_righe.h"

#include <utility>

namespace vesk::documents {

class EditoreCliente : public EditoreRighe {
protected:
    EditoreCliente(DichiarazioneRighe dichiarazione, QWidget *parent = nullptr)
        : EditoreRighe(std::move(dichiarazione), parent)
    {
    }

    // The customer, its site and its list (or a supplier).
    CartaParte parte_{this, db_};

public:
    // Header
    QLineEdit *numerw = nullptr;        // "Numero"
    QLineEdit *dataw = nullptr;         // "Data"
    QLineEdit *&codcliw = parte_.codice;        // "Cliente"
    QLineEdit *&descliw = parte_.nome;
    QLineEdit *&codsedw = parte_.sede;          // "Sede "
    QLineEdit *&desedew = parte_.nomeSede;
    QLineEdit *&indsedw = parte_.indirizzo;
    QLineEdit *&locsedw = parte_.citta;         // none in a delivery note
    QLineEdit *&telefonow = parte_.telefono;    // "Telefono Sede", none in a delivery note
    QLineEdit *&codlisw = parte_.listino;       // "Listino"
    QLineEdit *&deslisw = parte_.nomeListino;
    QLineEdit *codrepw = nullptr;       // "Reparto": shown only
    QLineEdit *desrepw = nullptr;
    // The totals every customer document shows, in the editor's own order
    // with its own boxes.
    QLineEdit *quantiw = nullptr;       // "Quantità"
    QLineEdit *totscw = nullptr;        // "Sconto" ("Omaggi" in a sales document)
    QLineEdit *impnew = nullptr;        // "Importo Netto"

protected:
    // The header rows the editors share: the number (the column "numero",
    // 0 to 32767, Enter going on to the date), the date beside it, the
    // party code (the column "cliente") and the site (the column
    // "codsede"), each running `invio` on Enter.
    Campo rigaNumeroDocumento();
    Campo rigaData(std::function<bool()> invio);
    Campo rigaCliente(QStringView etichetta, std::function<bool()> invio);
    Campo rigaSede(std::function<bool()> invio);
    // The stored header `t` into the editor: its customer's code and name,
    // its site's code and name, its list, and its date as the date the
    // lines are priced at; gives back the customer and the site.
    std::pair<qint64, int> testataLetta(const data::Row &t);
    // The editor's keys, F4 on the customer's boxes opening its card.
    void tastiCliente(Campi &campi, std::function<void()> f12) { tastiEditore(campi, &parte_, std::move(f12)); }
    // Asks `domanda` under `titolo` (the default answer No), then runs
    // `passo` on the document and closes the editor; the step's failure is
    // shown and the editor stays.
    void dopoDomanda(const QString &domanda, const QString &titolo, const std::function<Status()> &passo);
    // Runs `passo` and closes the editor; its failure is shown and the
    // editor stays.
    void passoEChiudi(const std::function<Status()> &passo);
};

} // namespace vesk::documents
