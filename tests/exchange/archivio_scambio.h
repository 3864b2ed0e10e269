#pragma once
// The company database of the exchange rules' tests, built by code: an
// agent, a customer with a site and a price list, two items; and the
// lines of an agents' order file.

#include "sales/orders/archivio_ordini.h"

#include "exchange/exchange.h"
#include "exchange/importa_offerte.h"
#include "exchange/tracciato_ordini.h"

#include <gtest/gtest.h>

namespace vesk::test {

using namespace vesk::exchange;

inline QString so(const char *t) { return QString::fromUtf8(t); }

// A line of the file: the fields that matter, the others filled.
inline QByteArray riga(const QString &agente, const QString &anno, const QString &cliente, const QString &sede,
                const QString &ordine, const QString &data, const QString &articolo, const QString &ean,
                const QString &descrizione, const QString &quantita, const QString &unita = so("PZ"),
                const QString &colli = so("1"), const QString &reparto = so("3"))
{
    const QStringList campi = {agente, anno, cliente, sede, ordine, so("x"), so("x"), data, so("x"), articolo, ean,
                               descrizione, so("x"), quantita, so("x"), so("x"), so("x"), so("x"), reparto, unita, colli};
    return campi.join(QLatin1Char(';')).toLatin1() + "\r\n";
}

inline QByteArray rigaSemplice(const char *ordine, const char *articolo = "A1", const char *quantita = "2000")
{
    return riga(so("AGE005"), so("2024"), so("7"), so("0"), so(ordine), so("05/07/2024"), so(articolo),
                so("0000000000000"), so("DESCRIZIONE ") + so(articolo), so(quantita));
}

class ImportaOfferte : public testing::Test {
protected:
    void SetUp() override
    {
        db = test::archivioOrdini(so("scambio.db"), &exchange::registerTables);
        ASSERT_TRUE(db.isOpen());
        inserisci("agenti", {{so("codage"), 5}, {so("stato"), so("0")}});
        inserisci("listini", {{so("codlis"), so("L1")}});
        inserisci("clienti", {{so("codcliente"), 7}, {so("dsccliente"), so("BAR DELL'ANGOLO DI ROSSI MARIO E FIGLI SNC")},
                              {so("codlis"), so("L1")}, {so("agente"), 5}, {so("stato"), so("A")},
                              {so("piva"), so("01234567897")}});
        inserisci("sedi", {{so("codcliente"), 7}, {so("codsed"), 2}, {so("desede"), so("MAGAZZINO")}});
        inserisci("articoli", {{so("codart"), so("A1")}, {so("desart"), so("ARTICOLO UNO")}, {so("imbart"), 6},
                               {so("desgru"), so("BEVANDE")}, {so("Ivart"), 22}, {so("qgia"), 10}});
        inserisci("articoli", {{so("codart"), so("B2")}, {so("desart"), so("ARTICOLO DUE")}, {so("imbart"), 12},
                               {so("Ivart"), 10}, {so("qgia"), 5}});
        inserisci("codean", {{so("eanare"), so("8001234567897")}, {so("codare"), so("A1")}});
        // Two rows of the list for A1: the one in force at the order date wins.
        inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("A1")}, {so("przart"), 1.5},
                              {so("ivart"), so("22")}, {so("datval"), so("2024-01-01")}});
        inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("A1")}, {so("przart"), 1.8},
                              {so("ivart"), so("22")}, {so("datval"), so("2024-07-01")}});
        inserisci("listi01", {{so("codlis"), so("L1")}, {so("codart"), so("A1")}, {so("przart"), 2.1},
                              {so("ivart"), so("22")}, {so("datval"), so("2024-09-01")}});
    }

    void inserisci(const char *tabella, const data::Values &v)
    {
        auto r = db.insert(so(tabella), v);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
    }

    qint64 conta(const char *tabella)
    {
        auto n = db.count(so(tabella));
        return n.ok() ? *n : -1;
    }

    Result<EsitoImportazione> importa(const QByteArray &contenuto, const QString &nome = so("ORD1.txt"))
    {
        AvanzamentoImportazione av;
        av.stato = [this](const QString &t) { log << t; };
        av.progresso = [this](int v) { progressi << v; };
        return importaContenutoOfferte(db, 1, nome, contenuto, av);
    }

    data::Rows righe(const char *sql)
    {
        auto r = db.query(so(sql));
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.ok() ? *r : data::Rows();
    }

    data::Database db;
    QStringList log;
    QList<int> progressi;
};


} // namespace vesk::test
