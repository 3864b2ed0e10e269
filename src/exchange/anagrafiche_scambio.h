#pragma once
// What the order imports read of the master data (customers, sites,
// items, barcodes, prices), each row once per run: a file of many lines
// names few customers and items.

#include "data/database.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio.h"
#include "pricelists/prezzo_riga.h"

#include <QDate>
#include <QHash>
#include <optional>
#include <unordered_map>

namespace vesk::exchange {

struct ClienteScambio {
    QString nome;
    QString listino;
    int agente = 0;
};

struct ArticoloScambio {
    QString descrizione;    // desart
    QString unita;          // umart
    int imballo = 0;        // imbart
    QString codiceIva;      // Ivart, the VAT code as the card holds it ("04")
    QString gruppo;         // desgru
};

class Anagrafiche {
public:
    explicit Anagrafiche(const data::Database &db) : db_(db) {}

    Result<std::optional<ClienteScambio>> cliente(qint64 codice);
    Result<std::optional<QString>> sede(qint64 cliente, int codice);
    // The item's card as read, kept for the run (none: not on file).
    Result<const ArticoloScambio *> articolo(const QString &codice);
    // The item code of a barcode (`codean.codare`); none when the barcode
    // is not on file.
    Result<std::optional<QString>> codiceDiEan(const QString &ean);
    Result<bool> eanInArchivio(const QString &ean);
    // The price of an item in a customer's list at a date, by the
    // documents' line-price rule.  The customer's own list is always
    // given, so the customer adds nothing to what is read, and the tables
    // read do not change while a file is written: each item, list and
    // date is priced once.
    // The VAT table, read once: the run reads it inside the transaction it
    // writes in, where it cannot change.
    Result<documents::TabellaAliquote> aliquote();
    Result<pricelists::PrezzoArticolo> prezzo(const QString &codart, const QString &listino, const QDate &data,
                                              qint64 cliente);
    // The price lists found so far, for the saves of the same run.
    documents::ListiniTrovati &listini() { return listini_; }

private:
    const data::Database &db_;
    struct ChiavePrezzo {
        QString codart, listino;
        qint64 giorno = 0;
        friend bool operator==(const ChiavePrezzo &, const ChiavePrezzo &) = default;
        friend size_t qHash(const ChiavePrezzo &k, size_t seme = 0) { return qHashMulti(seme, k.codart, k.listino, k.giorno); }
    };
    QHash<ChiavePrezzo, pricelists::PrezzoArticolo> prezzi_;
    QHash<qint64, std::optional<ClienteScambio>> clienti_;
    std::optional<documents::TabellaAliquote> aliquote_;
    // Node-based, so the cards handed out stay where they are as more
    // are read.
    std::unordered_map<QString, std::optional<ArticoloScambio>> articoli_;
    QHash<QString, std::optional<QString>> ean_;
    QHash<std::pair<qint64, int>, std::optional<QString>> sedi_;
    documents::ListiniTrovati listini_;
};

} // namespace vesk::exchange
