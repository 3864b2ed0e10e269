#include "azienda.h"
#include "app/registrazione.h"

#include "core/contesto.h"
#include "admin/admin.h"
#include "core/percorsi.h"
#include "admin/primoavvio.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "customers/customers.h"
#include "items/items.h"
#include "sales/invoicing/invoicing.h"
#include "sales/orders/orders.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QEvent>

namespace vesk::test {

using namespace vesk::data;

void Azienda::SetUp()
{
    registraTutto();
    ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("pw"), QStringLiteral("ALFA SRL"), 1000}));
    auto db = Database::open(percorsi::risolvi(QStringLiteral("azienda1.db")));
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    azienda = *db;
    Contesto &c = contesto();
    c.codice_operatore = 1;
    c.codice_societa = 1;
    c.percorso_archivio = QStringLiteral("azienda1.db");
    c.anno_lavoro = 2024;
}

void Azienda::riga(const QString &tabella, const QStringList &campi, const QVariantList &valori)
{
    ASSERT_EQ(campi.size(), valori.size());
    Values v;
    for (int i = 0; i < campi.size(); ++i)
        v.append({campi[i], valori[i]});
    auto r = azienda.insert(tabella, v);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
}

QStringList Azienda::righe(const QString &sql) const
{
    auto rows = azienda.query(sql);
    EXPECT_TRUE(rows.ok()) << rows.error().toStdString();
    QStringList out;
    if (!rows)
        return out;
    for (const Row &r : *rows) {
        QStringList campi;
        for (int i = 0; i < r.size(); ++i)
            campi << (r.value(i).isNull() ? QStringLiteral("null") : r.value(i).toString());
        out << campi.join(QLatin1Char('|'));
    }
    return out;
}

bool Azienda::aperta(const QString &nome)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return registro().aperta(nome) != nullptr;
}

QStringList Azienda::conteggi(const Database &db) const
{
    QStringList out;
    for (const QString &t : db.tables().valueOr({}))
        out << t + QLatin1Char('=') + QString::number(db.count(t).valueOr(-1));
    out.sort();
    return out;
}

} // namespace vesk::test
