#pragma once
// A company database for the retail-group exports, built by code: group
// customers with their sites, items with their codes at the groups,
// invoices with their lines and the delivery notes they refer to.

#include "sales/orders/archivio_ordini.h"

#include "exchange/esportazione_gruppi.h"
#include "exchange/exchange.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/invoicing.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace vesk::test {

inline QString gs(const char *t) { return QString::fromUtf8(t); }

// `n` NUL bytes.
inline QByteArray nul(int n) { return QByteArray(n, '\0'); }
inline QByteArray blank(int n) { return QByteArray(n, ' '); }

inline void tabelleGruppi(data::Schema &s)
{
    sales::delivery::registerTables(s);
    sales::invoicing::registerTables(s);
    exchange::registerTables(s);
}

inline QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<mancante>");
    return f.readAll();
}

class ArchivioGruppi {
public:
    void apri(const char *file)
    {
        db = archivioOrdini(gs(file), &tabelleGruppi);
        ASSERT_TRUE(db.isOpen());
    }

    void inserisci(const char *tabella, const data::Values &valori)
    {
        auto i = db.insert(gs(tabella), valori);
        ASSERT_TRUE(i.ok()) << tabella << ": " << i.error().toStdString();
    }

    // A customer with its group marks; an empty text leaves a field unset.
    void cliente(qint64 codice, const char *disk, const char *disk2 = "", const char *disk3 = "",
                 const char *clicli = "")
    {
        data::Values v{{gs("codcliente"), codice}, {gs("dsccliente"), gs("CLIENTE %1").arg(codice)}};
        const std::pair<const char *, const char *> campi[] = {
            {"disk", disk}, {"disk2", disk2}, {"disk3", disk3}, {"clicli", clicli}};
        for (const auto &[campo, valore] : campi)
            if (*valore)
                v.append({gs(campo), gs(valore)});
        inserisci("clienti", v);
    }

    void sede(qint64 cliente, int codsed, const char *clicli = "", const char *desede = "SEDE")
    {
        data::Values v{{gs("codcliente"), cliente}, {gs("codsed"), codsed}, {gs("desede"), gs(desede)},
                       {gs("indirizzo"), gs("VIA ROMA 1")}};
        if (*clicli)
            v.append({gs("clicli"), gs(clicli)});
        inserisci("sedi", v);
    }

    void articolo(const char *codart, const QVariant &codartcl2 = {}, const QVariant &codartcli = {})
    {
        data::Values v{{gs("codart"), gs(codart)}, {gs("desart"), gs(codart)}};
        if (codartcl2.isValid())
            v.append({gs("codartcl2"), codartcl2});
        if (codartcli.isValid())
            v.append({gs("codartcli"), codartcli});
        inserisci("articoli", v);
    }

    void fattura(int societa, int anno, int numero, qint64 cliente, const char *data, const char *tipodoc = "FATTDIFF",
                 int codsede = 0)
    {
        inserisci("fatte", {{gs("codutente"), societa},
                            {gs("anno"), anno},
                            {gs("numero"), numero},
                            {gs("cliente"), cliente},
                            {gs("dsccliente"), gs("CLIENTE %1").arg(cliente)},
                            {gs("codsede"), codsede},
                            {gs("dscsede"), gs("SEDE")},
                            {gs("codlis"), gs("L1")},
                            {gs("agente"), 3},
                            {gs("tipodoc"), gs(tipodoc)},
                            {gs("dataor"), QDate::fromString(gs(data), Qt::ISODate)}});
    }

    void bolla(int societa, int anno, int numero, qint64 cliente, int codsede)
    {
        inserisci("bolte", {{gs("codutente"), societa},
                            {gs("anno"), anno},
                            {gs("numero"), numero},
                            {gs("cliente"), cliente},
                            {gs("codsede"), codsede}});
    }

    // An invoice line; numbo 0 leaves the delivery note unset, an invalid
    // quantity leaves it unset.
    void riga(int societa, int anno, int numero, int bns, const char *articolo, QVariant quantita, double prezzo,
              int numbo = 0, const char *databo = "", const char *descrizione = "DESCRIZIONE", int annobo = 2024)
    {
        data::Values l{{gs("codute"), societa},         {gs("bannoc"), anno},        {gs("bnumer"), numero},
                       {gs("bns"), bns},                {gs("articoli"), gs(articolo)}, {gs("descrizione"), gs(descrizione)},
                       {gs("unitam"), gs("PZ")},         {gs("prezzo"), prezzo},      {gs("iva"), gs("22")}};
        if (quantita.isValid())
            l.append({gs("quantita"), quantita});
        if (numbo) {
            l.append({gs("numbo"), numbo});
            l.append({gs("annobo"), annobo});
        }
        if (*databo)
            l.append({gs("databo"), QDate::fromString(gs(databo), Qt::ISODate)});
        inserisci("fatmo", l);
    }

    data::Database db;
};

} // namespace vesk::test
