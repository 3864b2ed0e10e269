// Every picker reads the chosen row again at the pick: a row deleted by
// another user since it was listed is not handed back, the picker says so
// and lists again; a row still there is handed back as it is now.

#include "azienda_prova.h"
#include "core/elenco.h"

#include <QTableView>
#include <QTest>

using namespace vesk;
using namespace vesk::data;

namespace {

struct CasoPicker {
    const char *finestra;
    QString tabella;
    QString chiave;             // the key field, and the column shown first
    QVariant sparita;           // the row deleted after listing
    QVariant rimasta;           // a row still there, changed after listing
    QString campoCambiato;
    QString valoreNuovo;
};

int rigaNelPicker(const FinestraElenco *w, const QString &campo, const QVariant &valore)
{
    // The whole list is read, so the row is found wherever it falls.
    const QList<Row> righe = w->righeMostrate();
    for (int i = 0; i < righe.size(); ++i)
        if (righe.at(i).value(campo).toString() == valore.toString())
            return i;
    return -1;
}

void scegliNelPicker(FinestraElenco *w, int riga)
{
    w->griglia()->setCurrentIndex(w->modello()->index(riga, 0));
    QTest::keyClick(w->griglia(), Qt::Key_Return);
    test::smaltisciChiuse();
}

} // namespace

TEST(SceltaRiletta, ARowDeletedSinceItWasListedIsNotHandedBackAndTheChangedOneIsHandedAsItIsNow)
{
    Database db = test::apriAzienda();
    ASSERT_TRUE(db.insert(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 7},
                                                        {QStringLiteral("dscfornitore"), QStringLiteral("BIANCHI SPA")}}));
    ASSERT_TRUE(db.insert(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore"), 8},
                                                        {QStringLiteral("dscfornitore"), QStringLiteral("VERDI SNC")}}));
    const CasoPicker casi[] = {
        {"ali02", QStringLiteral("aliquote"), QStringLiteral("codali"), QStringLiteral("10"), QStringLiteral("04"),
         QStringLiteral("dscaliquo"), QStringLiteral("IVA QUATTRO")},
        {"for04", QStringLiteral("fornitori"), QStringLiteral("codfornitore"), 7, 8, QStringLiteral("dscfornitore"),
         QStringLiteral("VERDI E FIGLI SNC")},
    };
    for (const CasoPicker &c : casi) {
        const QString nome = QString::fromLatin1(c.finestra);
        SCOPED_TRACE(c.finestra);
        QWidget apertaDa;
        QList<Row> consegnate;
        auto *w = dynamic_cast<FinestraElenco *>(
            apriScelta(nome, &apertaDa, [&consegnate](const Row &r) { consegnate << r; }));
        ASSERT_TRUE(w);
        const int riga = rigaNelPicker(w, c.chiave, c.sparita);
        ASSERT_GE(riga, 0);

        // Another user deletes the listed row and changes another one.
        auto altro = Database::openSeparate(db.path());
        ASSERT_TRUE(altro.ok()) << altro.error().toStdString();
        ASSERT_TRUE(altro->exec(QStringLiteral("DELETE FROM ") + c.tabella + QStringLiteral(" WHERE ") + c.chiave +
                                    QStringLiteral(" = ?"),
                                {c.sparita}));
        ASSERT_TRUE(altro->exec(QStringLiteral("UPDATE ") + c.tabella + QStringLiteral(" SET ") + c.campoCambiato +
                                    QStringLiteral(" = ? WHERE ") + c.chiave + QStringLiteral(" = ?"),
                                {c.valoreNuovo, c.rimasta}));

        test::attendi(SceltaNonPiuInArchivio);
        scegliNelPicker(w, riga);
        EXPECT_TRUE(test::mancanti().isEmpty());
        EXPECT_EQ(test::ricevuti().last().icona, Icona::Avviso);
        EXPECT_TRUE(consegnate.isEmpty());
        // The picker closes, handing nothing back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(registro().aperta(nome));

        // Opened again it lists what is there now.
        w = dynamic_cast<FinestraElenco *>(
            apriScelta(nome, &apertaDa, [&consegnate](const Row &r) { consegnate << r; }));
        ASSERT_TRUE(w);
        EXPECT_LT(rigaNelPicker(w, c.chiave, c.sparita), 0);
        const int rimasta = rigaNelPicker(w, c.chiave, c.rimasta);
        ASSERT_GE(rimasta, 0);
        scegliNelPicker(w, rimasta);
        ASSERT_EQ(consegnate.size(), 1);
        EXPECT_EQ(consegnate.first().value(c.chiave).toString(), c.rimasta.toString());
        EXPECT_EQ(consegnate.first().text(c.campoCambiato), c.valoreNuovo);
        EXPECT_FALSE(registro().aperta(nome));
    }
}
