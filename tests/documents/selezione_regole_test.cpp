// The selection of the documents a list shows: each bound alone and all
// together, the customer's code over its name, and the last number of a
// type's series.

#include "sales/delivery/archivio_bolle.h"
#include "sales/delivery/bolle.h"
#include "documents/selezione.h"

using namespace vesk;
using namespace vesk::documents;
using namespace vesk::sales::delivery;

namespace {

QString sv(const char *t) { return QString::fromUtf8(t); }

TEST(Selezione, EachBoundAloneAndTogether)
{
    data::Database db = test::archivioBolle(sv("selezione.db"));
    struct B {
        int societa, anno, numero;
        const char *data;
        qint64 cliente;
        const char *nome, *stato;
    };
    const B bolle[] = {
        {1, 2026, 1, "2026-01-10", 7, "L'ALBERO SRL", "B"}, {1, 2026, 2, "2026-02-10", 8, "ROSSI", "F"},
        {1, 2026, 3, "2026-03-10", 7, "L'ALBERO SRL", "B"}, {1, 2026, 4, "2026-04-10", 9, "L'ALBERO SRL", "C"},
        {1, 2025, 5, "2025-03-10", 7, "L'ALBERO SRL", "B"}, {2, 2026, 6, "2026-03-10", 7, "L'ALBERO SRL", "B"},
    };
    for (const B &b : bolle)
        ASSERT_TRUE(db.insert(sv("bolte"), {{sv("codutente"), b.societa}, {sv("anno"), b.anno}, {sv("numero"), b.numero},
                                           {sv("dataor"), sv(b.data)}, {sv("cliente"), b.cliente},
                                           {sv("dsccliente"), sv(b.nome)}, {sv("flagfa"), sv(b.stato)}})
                        .ok());
    struct Caso {
        const char *nome;
        std::function<void(SelezioneDocumenti &)> cambia;
        QList<int> numeri;
    };
    const Caso casi[] = {
        {"anno e società", [](SelezioneDocumenti &) {}, {1, 2, 3, 4}},
        {"stato", [](SelezioneDocumenti &s) { s.stato = sv("B"); }, {1, 3}},
        {"dal", [](SelezioneDocumenti &s) { s.dal = QDate(2026, 2, 10); }, {2, 3, 4}},
        {"al", [](SelezioneDocumenti &s) { s.al = QDate(2026, 2, 10); }, {1, 2}},
        {"numeri", [](SelezioneDocumenti &s) { s.numeroDal = 2; s.numeroAl = 3; }, {2, 3}},
        {"cliente", [](SelezioneDocumenti &s) { s.cliente = 7; }, {1, 3}},
        // The name counts only without a code, as typed with its blanks.
        {"nome", [](SelezioneDocumenti &s) { s.nomeCliente = sv("l'albero srl   "); }, {1, 3, 4}},
        {"codice sul nome", [](SelezioneDocumenti &s) { s.cliente = 9; s.nomeCliente = sv("ROSSI"); }, {4}},
        {"nome con spazio", [](SelezioneDocumenti &s) { s.nomeCliente = sv(" ROSSI"); }, {1, 2, 3, 4}},
        {"tutto", [](SelezioneDocumenti &s) {
             s.stato = sv("B");
             s.dal = QDate(2026, 1, 1);
             s.al = QDate(2026, 12, 31);
             s.numeroDal = 3;
             s.cliente = 7;
         },
         {3}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        SelezioneDocumenti s;
        s.societa = 1;
        s.anno = 2026;
        c.cambia(s);
        const data::CondizioneSql cond = condizioneSelezione(s, disposizioneBolle());
        auto r = db.query(sv("SELECT numero FROM bolte WHERE ") + cond.sql + sv(" ORDER BY numero"), cond.valori);
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        QList<int> numeri;
        for (const data::Row &riga : *r)
            numeri << int(riga.integer(sv("numero")));
        EXPECT_EQ(numeri, c.numeri);
    }
}

TEST(Selezione, TheLastNumberOfATypesSeries)
{
    data::Database db = test::archivioBolle(sv("ultimo.db"));
    ASSERT_TRUE(db.exec(sv("DELETE FROM numeri")).ok());
    ASSERT_TRUE(db.insert(sv("numeri"), {{sv("codutente"), 1}, {sv("tipo"), sv("BO")}, {sv("anno"), 2026}, {sv("ultnum"), 17}}).ok());
    EXPECT_EQ(*ultimoNumeroTipo(db, 1, 2026, sv("DDTVEN")), 17);
    EXPECT_EQ(*ultimoNumeroTipo(db, 1, 2025, sv("DDTVEN")), 0);
    EXPECT_EQ(*ultimoNumeroTipo(db, 1, 2026, sv("NESSUNO")), 0);
}

} // namespace
