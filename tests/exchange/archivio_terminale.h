#pragma once
// The handheld terminal's files in the tests: a line of the order file
// built from its fields, and a company database with the customers and
// items the samples name.

#include "exchange/archivio_scambio.h"
#include "exchange/terminale.h"

namespace vesk::test {

// One line of the order file: order number (1-4), company letter (5),
// customer (6-9), barcode (10-22), 30 characters not read, quantity (53-57).
inline QByteArray lineaTerminale(const char *ordine, char lettera, const char *cliente, const char *ean,
                                 const char *quantita)
{
    QByteArray b = QByteArray(ordine).leftJustified(4, ' ', true);
    b += lettera;
    b += QByteArray(cliente).rightJustified(4, ' ', true);
    b += QByteArray(ean).leftJustified(13, ' ', true);
    b += QByteArray(30, 'x');
    b += QByteArray(quantita).rightJustified(5, ' ', true);
    return b + "\r\n";
}

// The exchange fixture with more customers (12 "PANIFICIO", 40 "DROGHERIA"
// on list L1) and a second barcode of 8 digits for B2.
class Terminale : public ImportaOfferte {
protected:
    void SetUp() override
    {
        ImportaOfferte::SetUp();
        inserisci("clienti", {{so("codcliente"), 12}, {so("dsccliente"), so("PANIFICIO")}, {so("codlis"), so("L1")},
                              {so("stato"), so("A")}});
        inserisci("clienti", {{so("codcliente"), 40}, {so("dsccliente"), so("DROGHERIA")}, {so("codlis"), so("L1")},
                              {so("stato"), so("A")}});
        inserisci("codean", {{so("eanare"), so("0000012345670")}, {so("codare"), so("B2")}});
        inserisci("articoli", {{so("codart"), so("999999")}, {so("desart"), so("ARTICOLO VERO 999999")}});
    }

    Result<EsitoTerminale> nuoviOrdini(const QByteArray &file, qint64 numero = 101, int societa = 1)
    {
        RichiestaTerminale r;
        r.societa = societa;
        r.anno = 2024;
        r.data = QDate(2024, 7, 15);
        r.numero = numero;
        r.nome = so("ordini.dat");
        return importaTerminale(db, r, file);
    }
};

} // namespace vesk::test
