#pragma once
// In-store barcodes: EAN-13 codes of the restricted-circulation range,
// which starts with "2".

namespace vesk {

// Turns the item number in `codice_ean` (ContestoAdmin) (digits, left-aligned, followed by
// a blank) into the complete in-store code: "2" and zeros in front up to
// twelve characters, then the EAN-13 check digit.  A code of thirteen
// characters with no blank keeps its first twelve and gets its check
// digit again.  Sets `errore_ean` to " ".
void creaean();
// The same rule on its own: the complete in-store code of `numero`.
QString eanInterno(const QString &numero);
// The EAN-13 check digit of the first twelve characters of `corpo`
// (weights 1 and 3 from the left; a character that is not a digit, or
// one missing, counts 0).
QChar cifraControlloEan(const QString &corpo);

} // namespace vesk
