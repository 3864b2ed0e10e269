#pragma once
// A delivery note as the prints read it, for the layout tests: customer
// 123 with class and reliability, the transport data, and `righe` lines of
// quantity 1, 2, 3, ...

#include "sales/delivery/stampa_bolle.h"

namespace vesk::test {

inline sales::delivery::BollaStampa bollaDiProva(int righe, bool conSede, const QString &descrizione)
{
    using namespace vesk::sales::delivery;
    const auto t = [](const char *s) { return QString::fromUtf8(s); };
    BollaStampa b;
    b.societa = 1;
    b.anno = 2026;
    b.numero = 5;
    b.data = QDate(2026, 3, 15);
    b.cliente = 123;
    b.causa = t("VENDITA");
    b.pagamento = t("RIMESSA DIRETTA");
    b.aspetto = t("SCATOLE");
    b.porto = t("FRANCO");
    b.acura = t("MITTENTE");
    b.note = t("FRAGILE");
    b.colli = 3;
    b.peso = 12.5;
    b.dataUscita = QDate(2026, 3, 16);
    b.oraUscita = t("08:30:00");
    Anagrafica a;
    a.cliente.codice = 123;
    a.cliente.nome = t("BAR DELL'ANGOLO");
    a.cliente.indirizzo = t("VIA VERDI 2");
    a.cliente.cap = t("20100");
    a.cliente.citta = t("MILANO");
    a.cliente.provincia = t("MI");
    a.cliente.piva = t("09876543210");
    a.cliente.classe = t("A");
    a.cliente.affidabilita = t("B");
    if (conSede)
        a.sede = SedeDocumento{t("MAGAZZINO NORD"), t("VIA PO 1"), t("10100"), t("TORINO"), t("TO")};
    b.anagrafica = a;
    for (int i = 1; i <= righe; ++i)
        b.righe << RigaBollaStampa{QStringLiteral("ART%1").arg(i), descrizione, t("PZ"), Decimal::fromDouble(i)};
    return b;
}

} // namespace vesk::test
