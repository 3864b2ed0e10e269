#include "documents/parte.h"

#include "core/formato.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

namespace vesk::documents {

const Parte &parteDi(Lato lato)
{
    static const Parte cliente{Lato::Vendita,
                               QStringLiteral("codcliente"),
                               QStringLiteral("dsccliente"),
                               QStringLiteral("cli04"),
                               QStringLiteral("cliente"),
                               QStringLiteral("Selezione Cliente"),
                               QStringLiteral("codcliw"),
                               QStringLiteral("descliw")};
    static const Parte fornitore{Lato::Acquisto,
                                 QStringLiteral("codfornitore"),
                                 QStringLiteral("dscfornitore"),
                                 QStringLiteral("for04"),
                                 QStringLiteral("fornitore"),
                                 QStringLiteral("Selezione Fornitore"),
                                 QStringLiteral("codforw"),
                                 QStringLiteral("desforw")};
    return lato == Lato::Acquisto ? fornitore : cliente;
}

Result<std::optional<data::Row>> leggiParte(const data::Database &db, Lato lato, qint64 codice)
{
    return lato == Lato::Acquisto ? suppliers::leggiFornitore(db, codice) : customers::leggiCliente(db, codice);
}

namespace {

// The text of a field, right-trimmed; a Null or missing field reads as
// empty.
QString campo(const data::Row &r, const QString &nome)
{
    return !r.has(nome) || r.isNull(nome) ? QString() : data::rtrim(r.text(nome));
}

int numero(const data::Row &r, const QString &nome)
{
    return !r.has(nome) || r.isNull(nome) ? 0 : int(r.integer(nome));
}

} // namespace

Result<std::optional<DatiParte>> caricaParte(const data::Database &db, Lato lato, int societa, qint64 codice)
{
    auto letto = leggiParte(db, lato, codice);
    if (!letto)
        return letto.failure();
    if (!letto->has_value())
        return std::optional<DatiParte>();
    const data::Row &r = **letto;
    const bool fornitore = lato == Lato::Acquisto;
    DatiParte p;
    p.codice = codice;
    p.nome = campo(r, parteDi(lato).nome);
    p.sconto = numero(r, QStringLiteral("sconto"));
    p.listino = campo(r, fornitore ? QStringLiteral("codlif") : QStringLiteral("codlis"));
    // A supplier saved without a price list keeps "0": it has none.
    if (fornitore && p.listino == QStringLiteral("0"))
        p.listino.clear();
    // A supplier's agent field may hold blanks: they read as none.
    p.agente = fornitore ? (campo(r, QStringLiteral("agefor")).isEmpty() ? 0 : numero(r, QStringLiteral("agefor")))
                         : numero(r, QStringLiteral("agente"));
    p.pagamento = numero(r, QStringLiteral("codpagamento"));
    p.pagamento2 = numero(r, QStringLiteral("codpagamento2"));
    // In company 2 the second term, when there is one, is the one used.
    if (societa == 2 && p.pagamento2 != 0)
        p.pagamento = p.pagamento2;
    // The VAT number keeps a leading blank: it marks the number as absent.
    p.partitaIva = !r.has(QStringLiteral("piva")) || r.isNull(QStringLiteral("piva")) ? QString() : r.text(QStringLiteral("piva"));
    p.stato = campo(r, QStringLiteral("stato"));
    p.consegna = campo(r, QStringLiteral("bofa"));
    p.classe = campo(r, QStringLiteral("classe"));
    p.affidabilita = campo(r, QStringLiteral("affidabilita"));
    return std::optional<DatiParte>(p);
}

QString msgParteAttesa(Lato atteso)
{
    return atteso == Lato::Acquisto
               ? QStringLiteral("ATTENZIONE !!!. È stato indicato un cliente dove è atteso un fornitore: nulla è "
                                "stato fatto !!!")
               : QStringLiteral("ATTENZIONE !!!. È stato indicato un fornitore dove è atteso un cliente: nulla è "
                                "stato fatto !!!");
}

} // namespace vesk::documents
