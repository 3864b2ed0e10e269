// A second desktop for the tests: a batch that commits one row per
// transaction into `coda_prova` of the database given, as a run that
// commits document after document does, and lets a queued writer in after
// each commit.  Exits 0 when every commit went through.

#include "data/database.h"

#include <QCoreApplication>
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
    const int quante = QByteArray(argv[2]).toInt();
    int rifiutate = 0;
    for (int i = 0; i < quante; ++i) {
        Transaction tx(*db);
        const bool scritta = tx.ok() && db->exec(QStringLiteral("INSERT INTO coda_prova (chi) VALUES ('B')")).ok() &&
                             tx.commit().ok();
        if (!scritta)
            ++rifiutate;
        cediIlPasso(*db);
    }
    std::printf("%d\n", rifiutate);
    return rifiutate == 0 ? 0 : 1;
}
