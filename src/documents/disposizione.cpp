#include "documents/disposizione.h"

#include "data/database.h"

namespace vesk::documents {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

// `base` with each column of `proprie` put in the place of the common
// column of the same name, or appended.
QList<Column> unite(QList<Column> base, const QList<Column> &proprie)
{
    for (const Column &c : proprie) {
        auto it = std::find_if(base.begin(), base.end(), [&](const Column &b) { return b.name == c.name; });
        if (it != base.end())
            *it = c;
        else
            base.append(c);
    }
    return base;
}

} // namespace

QList<Column> colonneTestata(Lato lato)
{
    if (lato == Lato::Acquisto)
        return {
            integer(s("codutente")).detta(s("Società")),
            integer(s("anno")).detta(s("Anno")),
            integer(s("numero")).detta(s("Numero")),
            // The document type, blank-padded to 13 characters when read.
            text(s("tipodoc"), 13).detta(s("Tipo doc.")),
            date(s("dataor")).detta(s("Data")),
            integer(s("codfor")).detta(s("Fornitore")),
            text(s("dscfornitore"), 45).detta(s("Ragione sociale")),
        };
    return {
        integer(s("codutente")).detta(s("Società")),
        integer(s("anno")).detta(s("Anno")),
        integer(s("numero")).detta(s("Numero")),
        date(s("dataor")).detta(s("Data")),
        integer(s("cliente")).detta(s("Cliente")),
        // The customer's name and the site's as they were when saved.
        text(s("dsccliente"), 45).detta(s("Ragione sociale")),
        integer(s("codsede")).detta(s("Sede")),
        text(s("dscsede"), 45).detta(s("Destinazione")),
        text(s("codlis"), 3).detta(s("Listino")),
        integer(s("agente")).detta(s("Agente")),
        // The operator who last saved the header.
        integer(s("commesso")).detta(s("Operatore")),
        integer(s("codpagamento")).detta(s("Pagamento")),
        integer(s("codrep")).detta(s("Reparto")),
        // "R" once the sale was registered.
        text(s("regis"), 1).detta(s("Reg.")),
    };
}

QList<Column> colonneRiga(Lato lato)
{
    if (lato == Lato::Acquisto)
        return {
            integer(s("codutente")).detta(s("Società")),
            integer(s("bannoc")).detta(s("Anno")),
            integer(s("bnumer")).detta(s("Numero")),
            integer(s("bns")).detta(s("Ns")),
            text(s("tipmov"), 2).detta(s("Tipo")),
            text(s("articoli"), 15).detta(s("Codice")),
            text(s("eanrig"), 13).detta(s("Codice Ean")),
            text(s("descrizione"), 60).detta(s("Descrizione")),
            real(s("quantita")).detta(s("Quantità")),
            // The quantity received.
            real(s("quanci")).detta(s("Q.tà cons.")),
            text(s("unitam"), 2).detta(s("UM")),
            // Base cost, cascade discounts, packaging levy and final cost.
            real(s("costob")).detta(s("Costo base")),
            real(s("sc1ord")).detta(s("Sc.1")),
            real(s("sc2ord")).detta(s("Sc.2")),
            real(s("sc3ord")).detta(s("Sc.3")),
            real(s("conai")).detta(s("Conai")),
            real(s("costof")).detta(s("Costo finale")),
            text(s("iva"), 2).detta(s("Iva")),
            text(s("bflag1"), 1).detta(s("Stato")),
            // The goods discount as typed.
            text(s("bflag2"), 10).detta(s("Sc. merce")),
        };
    return {
        integer(s("codute")).detta(s("Società")),
        integer(s("bannoc")).detta(s("Anno")),
        integer(s("bnumer")).detta(s("Numero")),
        integer(s("bns")).detta(s("Ns")),
        date(s("bdator")).detta(s("Data")),
        // "AR" item line, "NO" note line.
        text(s("tipmov"), 2).detta(s("Tipo")),
        text(s("articoli"), 15).detta(s("Codice")),
        text(s("eanrig"), 13).detta(s("Codice Ean")),
        text(s("descrizione"), 60).detta(s("Descrizione")),
        real(s("quantita")).detta(s("Quantità")),
        text(s("unitam"), 2).detta(s("UM")),
        real(s("prezzo")).detta(s("Prezzo")),
        // The promotional price and discount of the price-list row.
        real(s("przpro")).detta(s("Prezzo promo")),
        real(s("sconto")).detta(s("Sconto")),
        real(s("scopro")).detta(s("Sconto promo")),
        real(s("totrig")).detta(s("Totale")),
        text(s("iva"), 2).detta(s("Iva")),
        real(s("colli")).detta(s("Colli")),
        // The item's last and average cost when the line was written.
        real(s("costof")).detta(s("Costo")),
        real(s("cosmp")).detta(s("C.M.P.")),
        integer(s("commesso")).detta(s("Operatore")),
        text(s("dsccolore"), 15).detta(s("Colore")),
        text(s("taglia"), 3).detta(s("Taglia")),
        // "V" sale, "O" free goods, "S" goods discount.
        text(s("bflag1"), 1).detta(s("Stato")),
        text(s("bflag2"), 1),
        integer(s("imballo")).detta(s("Imballo")),
        text(s("codafo"), 10).detta(s("Cod. fornitore")),
        text(s("desfor"), 45).detta(s("Fornitore")),
        text(s("desgru"), 20).detta(s("Gruppo")),
    };
}

TableDecl tabellaTestata(const QString &nome, Lato lato, const QList<Column> &proprie)
{
    TableDecl t;
    t.name = nome;
    t.store = Store::Company;
    t.columns = unite(colonneTestata(lato), proprie);
    // One document per number: a save that would reuse a number is refused.
    t.indexes = {{s("primary"), {s("codutente"), s("anno"), s("numero")}, true}};
    return t;
}

TableDecl tabellaRighe(const QString &nome, Lato lato, const QList<Column> &proprie)
{
    const Disposizione d = disposizione(QString(), nome, lato);
    TableDecl t;
    t.name = nome;
    t.store = Store::Company;
    t.columns = unite(colonneRiga(lato), proprie);
    t.indexes = {{s("primary"), {d.societaRiga, d.annoRiga, d.numeroRiga, d.riga}, true}};
    return t;
}

Result<QString> condizioneChiave(const QStringList &campi)
{
    auto nomi = quotaNomi(campi);
    if (!nomi)
        return nomi.failure();
    for (QString &n : *nomi)
        n += QStringLiteral(" = ?");
    return nomi->join(QStringLiteral(" AND "));
}

Disposizione disposizione(const QString &testata, const QString &righe, Lato lato)
{
    Disposizione d;
    d.testata = testata;
    d.righe = righe;
    d.lato = lato;
    if (lato == Lato::Acquisto) {
        d.societaRiga = s("codutente");
        d.parte = s("codfor");
        d.listino.clear();
        d.stato.clear();
        d.slotOmaggi = false;
    }
    return d;
}

} // namespace vesk::documents
