// The selection dialogs of either party and the document lists they open:
// the list takes the dialog's place while it is open, so one "Gestione"
// and one "Uscita" show at a time, and closing the list brings the dialog
// back with its boxes as they were typed.

#include "tables/finestre_prova.h"

#include "documents/finestra_documenti.h"

#include <QPushButton>

using namespace vesk;
using namespace vesk::prove_tabelle;

namespace {

QString ds(const char *t) { return QString::fromUtf8(t); }

class DialoghiSelezione : public FinestreTabelle {
protected:
    void SetUp() override
    {
        FinestreTabelle::SetUp();
        Contesto &c = contesto();
        c.codice_societa = 1;
        c.descrizione_societa = ds("ALFA SRL");
        c.anno_lavoro = 2025;
    }

    // The buttons showing `testo` on the screen now.
    static int visibili(const QString &testo)
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            for (const QPushButton *b : w->findChildren<QPushButton *>())
                n += b->isVisible() && b->text() == testo;
        return n;
    }
};

TEST_F(DialoghiSelezione, TheListTakesTheDialogsPlaceAndGivesItBackAsItWasLeft)
{
    for (const char *nome : {"bol05", "fat03", "ord03", "ord14", "ord09", "fat05"}) {
        SCOPED_TRACE(nome);
        QWidget *d = registro().mostra(ds(nome));
        ASSERT_TRUE(d);
        auto *dal = d->findChild<QLineEdit *>(ds("data1w"));
        ASSERT_TRUE(dal);
        scrivi(dal, ds("01/02/2025"));
        const QStringList prima = registro().aperte();
        clic(d->findChild<QPushButton *>(ds("Command1")));
        QString nomeElenco;
        for (const QString &n : registro().aperte())
            if (!prima.contains(n))
                nomeElenco = n;
        auto *elenco = qobject_cast<documents::FinestraDocumenti *>(registro().aperta(nomeElenco));
        ASSERT_TRUE(elenco) << nomeElenco.toStdString();
        EXPECT_TRUE(elenco->isVisible());
        EXPECT_FALSE(d->isVisible());
        EXPECT_LE(visibili(ds("Gestione")), 1);
        EXPECT_LE(visibili(ds("Uscita")), 1);

        elenco->close();
        eliminaChiuse();
        EXPECT_FALSE(registro().aperta(nomeElenco));
        ASSERT_EQ(registro().aperta(ds(nome)), d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(dal->text(), ds("01/02/2025"));
        d->close();
        eliminaChiuse();
    }
    EXPECT_TRUE(test::ricevuti().isEmpty());
}

} // namespace
