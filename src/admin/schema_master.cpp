// The master database: operators, companies, years, the last choice of
// each operator, and the printer list.

#include "core/schema_programma.h"

#include <QDate>

namespace vesk::admin {

using namespace vesk::data;

namespace {

const QStringList FlagOperatore = {
    QStringLiteral("vendite"), QStringLiteral("scadenze"), QStringLiteral("articoli"), QStringLiteral("pnota"),
    QStringLiteral("clienti"), QStringLiteral("grafici"),  QStringLiteral("barcode"),  QStringLiteral("tutto"),
    QStringLiteral("incassi"), QStringLiteral("fornitori"), QStringLiteral("utenti"),  QStringLiteral("inventari"),
};

} // namespace

QStringList flagOperatore() { return FlagOperatore; }

void registraTabelleMaster(Schema &schema)
{
    TableDecl operatori;
    operatori.name = QStringLiteral("operatori");
    operatori.store = Store::Master;
    operatori.columns = {integer(QStringLiteral("codope")), text(QStringLiteral("desope"), 30),
                         text(QStringLiteral("password"), 200)};
    for (const QString &f : FlagOperatore)
        operatori.columns.append(text(f, 2));
    operatori.indexes = {{QStringLiteral("codope"), {QStringLiteral("codope")}, true},
                         {QStringLiteral("desope"), {QStringLiteral("desope")}, false}};
    schema.add(operatori);

    TableDecl societa;
    societa.name = QStringLiteral("società");
    societa.store = Store::Master;
    societa.columns = {integer(QStringLiteral("codute")), text(QStringLiteral("desute"), 30),
                       text(QStringLiteral("database"), 128)};
    societa.indexes = {{QStringLiteral("codute"), {QStringLiteral("codute")}, true}};
    schema.add(societa);

    TableDecl anni;
    anni.name = QStringLiteral("anni");
    anni.store = Store::Master;
    anni.columns = {integer(QStringLiteral("anno"))};
    anni.indexes = {{QStringLiteral("anno"), {QStringLiteral("anno")}, true}};
    schema.add(anni);

    TableDecl inizio;
    inizio.name = QStringLiteral("inizio");
    inizio.store = Store::Master;
    inizio.columns = {integer(QStringLiteral("codope")), integer(QStringLiteral("codute")),
                      text(QStringLiteral("operatore"), 30),  text(QStringLiteral("desute"), 30),
                      integer(QStringLiteral("annox")),       integer(QStringLiteral("annoy"))};
    inizio.indexes = {{QStringLiteral("primary"), {QStringLiteral("codope"), QStringLiteral("codute")}, true}};
    schema.add(inizio);

    TableDecl stampanti;
    stampanti.name = QStringLiteral("stampanti");
    stampanti.store = Store::Master;
    stampanti.columns = {integer(QStringLiteral("codice")), text(QStringLiteral("descrizione"), 255)};
    stampanti.indexes = {{QStringLiteral("codice"), {QStringLiteral("codice")}, true}};
    schema.add(stampanti);
}

} // namespace vesk::admin
