// Window names written in the program must reach a registered window: the
// names of every mostra(...) and ricarica(...) call with a literal in the
// sources, and the windows of the menu and toolbar commands.  A command is
// enabled exactly when its window is registered, so the commands of
// subsystems not built yet stay disabled by design; an enabled one must
// open its window.

#include "sessione_prova.h"

#include "admin/comandi.h"
#include "app/registrazione.h"
#include "core/registro.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>

namespace vesk::test {
namespace {

// A window name found in a source text, with where it was written.
struct NomeScritto {
    QString nome;
    QString dove;       // "admin/prima01.cpp:74"
};

// The window names a source text hands to the registry as literals:
// mostra(QStringLiteral("x")), mostra(u"x"), mostra<T>(QStringLiteral("x")),
// ricarica(...) alike, and the names a table window keeps of its twin
// (finestraGestione / finestraInserimento = QStringLiteral("x")).
// Line comments are not calls and are skipped.
QList<NomeScritto> nomiNelTesto(QString testo, const QString &file)
{
    static const QString letterale =
        QStringLiteral(R"x(((?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8)\s*\(\s*"[^"]*"\s*\)|u"[^"]*"(?:_s)?|"[^"]*"))x");
    static const QRegularExpression chiamata(QStringLiteral(R"x(\b(?:mostra|ricarica)\s*(?:<[^<>();]*>)?\s*\(\s*)x") + letterale);
    static const QRegularExpression assegnazione(QStringLiteral(R"x(\bfinestra(?:Gestione|Inserimento)\s*=\s*)x") + letterale);
    static const QRegularExpression commento(QStringLiteral("//[^\n]*"));
    static const QRegularExpression virgolette(QStringLiteral(R"x("([^"]*)")x"));

    testo.remove(commento);
    QList<NomeScritto> out;
    for (const QRegularExpression *re : {&chiamata, &assegnazione}) {
        auto it = re->globalMatch(testo);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const QString nome = virgolette.match(m.captured(1)).captured(1);
            const int riga = int(QStringView(testo).left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
            out.append({nome, file + QLatin1Char(':') + QString::number(riga)});
        }
    }
    return out;
}

// Every source file under the program's source folder, read now.
QList<NomeScritto> nomiNeiSorgenti(int *fileLetti)
{
    const QString radice = QString::fromUtf8(VESK_SORGENTI);
    QList<NomeScritto> out;
    *fileLetti = 0;
    QDirIterator it(radice, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << percorso.toStdString();
            continue;
        }
        ++*fileLetti;
        out += nomiNelTesto(QString::fromUtf8(f.readAll()), percorso.mid(radice.size() + 1));
    }
    return out;
}

TEST(NomiScritti, IlLettoreTrovaOgniFormaDiChiamata)
{
    struct Caso {
        const char *testo;
        QStringList nomi;
    };
    const QList<Caso> casi = {
        {R"(registro().mostra(QStringLiteral("com02"));)", {QStringLiteral("com02")}},
        {R"(registro().mostra(QStringLiteral("ute07"), this);)", {QStringLiteral("ute07")}},
        {R"(registro().mostra(u"pco07"_s, this);)", {QStringLiteral("pco07")}},
        {R"(registro().mostra(u"pco07");)", {QStringLiteral("pco07")}},
        {R"(auto *g = registro().mostra<com01>(QStringLiteral("com01"));)", {QStringLiteral("com01")}},
        {R"(registro().ricarica(QStringLiteral("main"));)", {QStringLiteral("main")}},
        {"registro().mostra(\n    QStringLiteral( \"ord07a\" ),\n    this);", {QStringLiteral("ord07a")}},
        {R"(t.finestraGestione = QStringLiteral("pag01");)", {QStringLiteral("pag01")}},
        {R"(t.finestraInserimento = QStringLiteral("pag01a");)", {QStringLiteral("pag01a")}},
        // Names that are not literals, other functions, and comments.
        {R"(registro().mostra(voce.finestra, proprietaria);)", {}},
        {R"(mostraCartella(QStringLiteral("dati"));)", {}},
        {R"(mostraRiga(r);)", {}},
        {R"(// registro().mostra(QStringLiteral("vecchia"));)", {}},
        {R"(x(); // then mostra(QStringLiteral("vecchia")))", {}},
    };
    for (const Caso &c : casi) {
        QStringList trovati;
        for (const NomeScritto &n : nomiNelTesto(QString::fromUtf8(c.testo), QStringLiteral("prova.cpp")))
            trovati << n.nome;
        EXPECT_EQ(trovati, c.nomi) << c.testo;
    }
    const QList<NomeScritto> dove = nomiNelTesto(QStringLiteral("a();\n\nb();\nmostra(u\"x\");"), QStringLiteral("f.cpp"));
    ASSERT_EQ(dove.size(), 1);
    EXPECT_EQ(dove.first().dove, QStringLiteral("f.cpp:4"));
}

TEST(NomiScritti, OgniFinestraNominataNeiSorgentiERegistrata)
{
    registraTutto();
    int fileLetti = 0;
    const QList<NomeScritto> nomi = nomiNeiSorgenti(&fileLetti);
    ASSERT_GT(fileLetti, 0) << "no source under " << VESK_SORGENTI;
    // The login window opens the main window by a literal: a scan that
    // finds nothing is a broken scan, not a clean program.
    ASSERT_FALSE(nomi.isEmpty());

    QStringList mancanti;
    for (const NomeScritto &n : nomi)
        if (!registro().registrata(n.nome))
            mancanti << n.nome + QStringLiteral(" (") + n.dove + QLatin1Char(')');
    EXPECT_TRUE(mancanti.isEmpty()) << "windows named in the sources but not registered: "
                                    << mancanti.join(QStringLiteral(", ")).toStdString();
}

class ComandiPrincipali : public SessioneProva {
protected:
    struct Pulsantiera {
        QString finestra;
        const vesk::Comandi *comandi;
    };

    // The action built for `voce`: in the menus, or on the toolbar.
    static QAction *azione(QMainWindow *w, const Voce &voce, bool pulsante)
    {
        QObject *dove = pulsante ? static_cast<QObject *>(w->findChild<QToolBar *>(QStringLiteral("Toolbar1")))
                                 : static_cast<QObject *>(w->menuBar());
        if (!dove)
            return nullptr;
        const QList<QAction *> trovate = dove->findChildren<QAction *>(voce.controllo);
        return trovate.size() == 1 ? trovate.first() : nullptr;
    }

    static bool attesaAbilitata(const Voce &voce)
    {
        switch (voce.azione) {
        case Azione::Apri:
            return registro().registrata(voce.finestra);
        case Azione::NonPresente:
            return false;
        case Azione::Chiudi:
        case Azione::Nulla:
            return true;
        }
        return false;
    }

    static QMainWindow *apri(const QString &nome)
    {
        auto *w = qobject_cast<QMainWindow *>(registro().mostra(nome));
        QApplication::processEvents();
        return w;
    }
};

TEST_F(ComandiPrincipali, UnComandoEAbilitatoSoloQuandoLaSuaFinestraERegistrata)
{
    // The accounting window tells, at its load, that no company is in the
    // settings record yet: its say is not what this test checks.
    rispondiATutto();
    for (const Pulsantiera &p : {Pulsantiera{QStringLiteral("main"), &comandiMain()},
                                 Pulsantiera{QStringLiteral("contab"), &comandiContab()}}) {
        QMainWindow *w = apri(p.finestra);
        ASSERT_TRUE(w) << p.finestra.toStdString();
        QStringList sbagliati;
        for (bool pulsante : {false, true}) {
            for (const Voce &voce : pulsante ? p.comandi->pulsanti : p.comandi->voci) {
                if (voce.azione == Azione::Apri) {
                    EXPECT_FALSE(voce.finestra.isEmpty()) << voce.controllo.toStdString();
                }
                QAction *a = azione(w, voce, pulsante);
                if (!a)
                    sbagliati << voce.controllo + QStringLiteral(" (missing or not unique)");
                else if (a->isEnabled() != attesaAbilitata(voce))
                    sbagliati << voce.controllo + QStringLiteral(" -> ") + voce.finestra
                                     + (a->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
            }
        }
        EXPECT_TRUE(sbagliati.isEmpty()) << p.finestra.toStdString() << ": " << sbagliati.join(QStringLiteral(", ")).toStdString();
        // The windows still to come, for whoever reads the test report.
        QStringList daFare;
        for (const QList<Voce> *voci : {&p.comandi->voci, &p.comandi->pulsanti})
            for (const Voce &voce : *voci)
                if (voce.azione == Azione::Apri && !registro().registrata(voce.finestra) && !daFare.contains(voce.finestra))
                    daFare << voce.finestra;
        RecordProperty("non_registrate_" + p.finestra.toStdString(), daFare.join(QLatin1Char(' ')).toStdString());
    }
}

TEST_F(ComandiPrincipali, OgniComandoAbilitatoApreLaSuaFinestra)
{
    // MARIO is the administrator with every right, and company 1 is chosen:
    // no gate stops a command, so each enabled one opens its window (or its
    // load says why it cannot).
    rispondiATutto();
    for (const Pulsantiera &p : {Pulsantiera{QStringLiteral("main"), &comandiMain()},
                                 Pulsantiera{QStringLiteral("contab"), &comandiContab()}}) {
        QMainWindow *w = apri(p.finestra);
        ASSERT_TRUE(w) << p.finestra.toStdString();
        for (bool pulsante : {false, true}) {
            for (const Voce &voce : pulsante ? p.comandi->pulsanti : p.comandi->voci) {
                QAction *a = azione(w, voce, pulsante);
                if (voce.azione != Azione::Apri || !a || !a->isEnabled())
                    continue;
                const qsizetype messaggiPrima = testiRisposti().size();
                a->trigger();
                QApplication::processEvents();
                const bool aperta = registro().aperta(voce.finestra) != nullptr;
                EXPECT_TRUE(aperta || testiRisposti().size() > messaggiPrima)
                    << p.finestra.toStdString() << " " << voce.controllo.toStdString() << " did not open "
                    << voce.finestra.toStdString();
                EXPECT_EQ(registro().apertaDa(voce.finestra), aperta ? w : nullptr) << voce.controllo.toStdString();
                registro().chiudi(voce.finestra);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_EQ(registro().aperta(p.finestra), w) << voce.controllo.toStdString() << " closed "
                                                           << p.finestra.toStdString();
            }
        }
    }
}

} // namespace
} // namespace vesk::test
