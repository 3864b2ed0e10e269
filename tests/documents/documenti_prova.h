#pragma once
// A company database with the stock fixture, the document tables and a
// numerator, and helpers that build the saves of orders, delivery notes
// and invoices the way their windows will.

#include "admin/admin.h"
#include "customers/customers.h"
#include "documents/documents.h"
#include "documents/salvataggio.h"
#include "items/magazzino_prova.h"
#include "commissions/commissions.h"
#include "sales/delivery/delivery.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "suppliers/suppliers.h"

namespace vesk::test {

// Every table the documents refer to, as the program declares them.
inline data::Schema schemaDocumenti()
{
    data::Schema schema;
    admin::registerTables(schema);
    tables::registerTables(schema);
    suppliers::registerTables(schema);
    customers::registerTables(schema);
    items::registerTables(schema);
    pricelists::registerTables(schema);
    commissions::registerTables(schema);
    documents::registerTables(schema);
    sales::orders::registerTables(schema);
    sales::delivery::registerTables(schema);
    sales::invoicing::registerTables(schema);
    return schema;
}

class DocumentiProva : public MagazzinoProva {
protected:
    void SetUp() override
    {
        MagazzinoProva::SetUp();
        auto pronto = data::bringUpToDate(db, schemaDocumenti(), data::Store::Company);
        ASSERT_TRUE(pronto.ok()) << pronto.error().toStdString();
        testa = sales::orders::tabellaTesta();
        movimenti = sales::orders::tabellaMovimenti();
        bolte = sales::delivery::tabellaBolte();
        bolmo = sales::delivery::tabellaBolmo();
        fatte = sales::invoicing::tabellaFatte();
        fatmo = sales::invoicing::tabellaFatmo();
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'BV', 2026, 4)"))
                        .ok());
    }

    static QString t(const char *s) { return QString::fromUtf8(s); }

    static documents::Disposizione ordini() { return documents::disposizione(t("testa"), t("movimenti")); }
    static documents::Disposizione bolle() { return documents::disposizione(t("bolte"), t("bolmo")); }
    static documents::Disposizione fatture() { return documents::disposizione(t("fatte"), t("fatmo")); }

    // An item line: item, barcode, quantity, price.
    static documents::RigaDocumento rigaArticolo(const char *codart, const char *ean, double quantita,
                                                 double prezzo = 10, int numero = 0)
    {
        documents::RigaDocumento r;
        r.numero = numero;
        r.campi = {{t("tipmov"), t("AR")}, {t("articoli"), t(codart)}, {t("eanrig"), t(ean)},
                   {t("quantita"), quantita}, {t("prezzo"), prezzo}, {t("bflag1"), t("V")}};
        return r;
    }

    // A new delivery note of customer 7 dated 2026-03-10, numbered by the
    // "BV" series, posting by the delivery-note editor's rule.
    documents::SalvataggioDocumento nuovaBolla(QList<documents::RigaDocumento> righe = {})
    {
        documents::SalvataggioDocumento s;
        s.disposizione = bolle();
        s.dichiarazioneTestata = &bolte;
        s.dichiarazioneRighe = &bolmo;
        s.chiave = {1, 2026, 0};
        s.nuovo = true;
        s.fonte = documents::FonteNumero::Numeratore;
        s.serie = t("BV");
        s.testata = data::Values{{t("dataor"), t("2026-03-10")}, {t("cliente"), 7}, {t("dsccliente"), t("L'ALBERO SRL")},
                                 {t("flagfa"), t("B")}};
        s.righe = std::move(righe);
        s.magazzino = items::Documento::EditorBolle;
        return s;
    }

    // The stored delivery note `numero` changed: only what is given.
    documents::SalvataggioDocumento bolla(qint64 numero, QList<documents::RigaDocumento> righe = {})
    {
        documents::SalvataggioDocumento s = nuovaBolla(std::move(righe));
        s.chiave.numero = numero;
        s.nuovo = false;
        s.fonte = documents::FonteNumero::Dato;
        s.serie.clear();
        s.testata.reset();
        return s;
    }

    documents::EsitoSalvataggio salvaBene(const documents::SalvataggioDocumento &s)
    {
        auto e = documents::salva(db, s);
        EXPECT_TRUE(e.ok()) << e.error().toStdString();
        return e.ok() ? *e : documents::EsitoSalvataggio{};
    }

    qint64 ultimoNumero()
    {
        return (*db.first(t("SELECT ultnum FROM numeri WHERE tipo = 'BV'")))->integer(t("ultnum"));
    }

    qint64 conta(const char *tabella) { return *db.count(t(tabella)); }

    data::TableDecl testa, movimenti, bolte, bolmo, fatte, fatmo;
};

} // namespace vesk::test
