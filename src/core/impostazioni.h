#pragma once
// The settings record: one 256-byte record in vesdati.txt, Windows-1252,
// blank-padded fields.  The full company code is also kept in bytes
// 164-168, since the two-byte field cannot hold a code above 99.

#include "core/fixedtext.h"
#include "data/result.h"

#include <QStringList>

namespace vesk {

// The highest company code: the settings record keeps five digits of it.
inline constexpr int MassimoCodiceSocieta = 99999;

struct RecordImpostazioni {
    static constexpr int Lunghezza = 256;

    FixedText<128> percorso;
    FixedText<2> riservato;
    FixedText<30> descrizione;
    FixedText<2> codice;
    FixedText<1> stampante_documenti;
    FixedText<1> stampante_predefinita;
    FixedText<5> codice_completo;       // bytes 164-168
    QByteArray resto;                   // bytes 169-255, written back as read

    // The company code: the full code when present, else the two-byte one.
    int codiceSocieta() const;
    // Refuses a code that five digits cannot hold, and then changes nothing.
    Status impostaCodiceSocieta(int codice);
    // A printer digit as a number (blank = 0).
    static int cifra(const FixedText<1> &campo);

    QByteArray toBytes(bool *ok = nullptr) const;
    static RecordImpostazioni fromBytes(const QByteArray &bytes, QStringList *avvisi = nullptr);
};

struct LetturaImpostazioni {
    RecordImpostazioni record;
    QStringList avvisi;     // what could not be read as it should
};

// Reads record 1, creating the file (one blank record) when it is missing.
// A short, long or undecodable file is read as far as it goes and reported
// in `avvisi`; it is never rewritten by reading.
Result<LetturaImpostazioni> leggiImpostazioni(const QString &path);
// Writes the whole record 1 in place; bytes after it stay as they are.
// Refuses a text that has no Windows-1252 byte.
Status scriviImpostazioni(const QString &path, const RecordImpostazioni &record);

} // namespace vesk
