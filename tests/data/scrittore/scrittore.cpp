// A second desktop for the tests: a batch that commits one row per
// transaction into `coda_prova` of the database given, as a run that
// commits document after document does, holding the lock for a while in
// each (the time a document takes), and lets every queued writer in
// after each commit.  Arguments: the file, the number of rows, the
// milliseconds each transaction lasts (0 unless given) and the text
// written in `chi` ("B" unless given).  Exits 0 when every commit went
// through.  With "conta" in place of the number of rows it writes
// nothing: it prints how many rows of `coda_prova` have the `chi` given.

#include "data/database.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

using namespace vesk::data;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    auto db = Database::openSeparate(QString::fromLocal8Bit(argv[1]));
    if (!db)
        return 3;
    // The disk's speed is not what the tests look at: the turns are.
    if (!db->script(QStringLiteral("PRAGMA synchronous = OFF")))
        return 4;
    if (QByteArray(argv[2]) == "conta") {
        auto n = db->first(QStringLiteral("SELECT COUNT(*) AS n FROM coda_prova WHERE chi = ?"),
                           {argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("B")});
        if (!n || !*n)
            return 5;
        std::printf("%lld\n", (**n).integer(QStringLiteral("n")));
        return 0;
    }
    const int quante = QByteArray(argv[2]).toInt();
    const int durata = argc > 3 ? QByteArray(argv[3]).toInt() : 0;
    const QString chi = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("B");
    int rifiutate = 0;
    for (int i = 0; i < quante; ++i) {
        Transaction tx(*db);
        bool scritta = tx.ok() && db->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES (?)"), {chi}).ok();
        if (scritta && durata > 0)
            QThread::msleep(durata);
        scritta = scritta && tx.commit().ok();
        if (!scritta)
            ++rifiutate;
        cediIlPasso(*db);
    }
    std::printf("%d\n", rifiutate);
    return rifiutate == 0 ? 0 : 1;
}
