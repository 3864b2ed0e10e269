#include "sessione_prova.h"

#include "admin/accesso.h"
#include "admin/aggiornamento.h"
#include "admin/primoavvio.h"
#include "app/registrazione.h"
#include "core/contesto.h"
#include "core/percorsi.h"
#include "core/registro.h"
#include "core/schema_programma.h"
#include "core/stampanti.h"
#include "testbase.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace vesk::test {
namespace {

// The data folder as first start and the login of operator 1 into company
// 1 leave it.  It is made once per run, in the first test's folder, and
// copied from here into every later test's fresh folder: the same files,
// without building every table again for each window.
std::unique_ptr<QTemporaryDir> &modello()
{
    static std::unique_ptr<QTemporaryDir> m;
    return m;
}

QVariant valoreDiProva(const data::Column &c)
{
    switch (c.kind) {
    case data::Kind::Date:
        return QStringLiteral("2026-12-31");
    case data::Kind::DateTime:
        return QStringLiteral("2026-12-31 18:30:00");
    case data::Kind::Integer:
        return 1;
    case data::Kind::Real:
        return 1.0;
    case data::Kind::Text:
        break;
    }
    return c.width > 0 ? QStringLiteral("PROVA").left(c.width) : QStringLiteral("PROVA");
}

// One row in every company table, each field filled by its kind, dates on
// 31/12/2026 (a date as wide as dates are shown), so that the grids the
// windows open with show rows.  A row whose key a starting row already
// holds is left out.
void riempiArchivio(const QString &percorso)
{
    auto db = data::Database::open(percorsi::risolvi(percorso));
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    for (const data::TableDecl *t : schemaProgramma().tables(data::Store::Company)) {
        data::Values riga;
        for (const data::Column &c : t->columns)
            riga.append({c.name, valoreDiProva(c)});
        auto scritta = data::insertIfMissing(*db, *t, riga);
        ASSERT_TRUE(scritta.ok()) << t->name.toStdString() << ": " << scritta.error().toStdString();
    }
}

// First start, then what "Accedi" writes once operator 1, its password
// and company 1 are chosen: the company database brought up to date and
// the `inizio` row with the current year.
void creaArchiviDiSessione()
{
    ASSERT_TRUE(creaArchiviIniziali({QStringLiteral("MARIO"), QStringLiteral("segreta123"), QStringLiteral("ALFA SRL"), 1000}));
    auto master = apriMaster();
    ASSERT_TRUE(master.ok()) << master.error().toStdString();
    auto operatore = leggiOperatore(*master, 1);
    ASSERT_TRUE(operatore.ok() && operatore->has_value());
    auto societa = leggiSocieta(*master, 1);
    ASSERT_TRUE(societa.ok() && societa->has_value());
    auto aggiornato = aggiornaArchivioSocieta((*societa)->database, schemaProgramma());
    ASSERT_TRUE(aggiornato.ok()) << aggiornato.error().toStdString();
    const int anno = QDate::currentDate().year();
    SceltaAccesso scelta;
    scelta.codope = (*operatore)->codope;
    scelta.operatore = (*operatore)->desope;
    scelta.codute = (*societa)->codute;
    scelta.desute = (*societa)->desute;
    scelta.anno = anno;
    auto registrato = registraAccesso(*master, scelta, anno);
    ASSERT_TRUE(registrato.ok()) << registrato.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(riempiArchivio((*societa)->database));
}

void copiaCartella(const QString &da, const QString &a)
{
    QDirIterator it(da, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString destinazione = a + QLatin1Char('/') + QDir(da).relativeFilePath(file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(destinazione).path()));
        ASSERT_TRUE(QFile::copy(file, destinazione)) << file.toStdString();
    }
}

void preparaArchivi()
{
    if (!modello()) {
        ASSERT_NO_FATAL_FAILURE(creaArchiviDiSessione());
        data::Database::closeAll();     // every write on disk before the copy
        auto nuovo = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(nuovo->isValid());
        ASSERT_NO_FATAL_FAILURE(copiaCartella(home(), nuovo->path()));
        modello() = std::move(nuovo);
        return;
    }
    ASSERT_NO_FATAL_FAILURE(copiaCartella(modello()->path(), home()));
}

QStringList &testi()
{
    static QStringList t;
    return t;
}

// The context as the login window leaves it: the operator and its
// rights, the company and its database, the working year.
void entraComeOperatore1()
{
    auto master = apriMaster();
    ASSERT_TRUE(master.ok()) << master.error().toStdString();
    auto operatore = leggiOperatore(*master, 1);
    ASSERT_TRUE(operatore.ok() && operatore->has_value());
    auto societa = leggiSocieta(*master, 1);
    ASSERT_TRUE(societa.ok() && societa->has_value());
    const Operatore &op = **operatore;
    Contesto &c = contesto();
    c.nome_operatore = op.desope;
    c.codice_operatore = op.codope;
    for (auto it = op.flag.cbegin(); it != op.flag.cend(); ++it)
        if (FixedText<2> *campo = c.abilitazione(it.key()))
            *campo = it.value();
    c.codice_societa = (*societa)->codute;
    c.descrizione_societa = (*societa)->desute;
    c.percorso_archivio = (*societa)->database;
    c.anno_lavoro = QDate::currentDate().year();
}

} // namespace

void SessioneProva::SetUp()
{
    testi().clear();
    registraTutto();
    sostituisciStampanti(std::make_unique<StampantiRegistrate>());
    ASSERT_NO_FATAL_FAILURE(preparaArchivi());
    ASSERT_NO_FATAL_FAILURE(entraComeOperatore1());
    // The main window's load completes the session (company defaults,
    // years, printers); it must do so without a single message.
    ASSERT_TRUE(registro().mostra(QStringLiteral("main")));
    QApplication::processEvents();
}

void SessioneProva::TearDown() { chiudiTutto(); }

QWidget *SessioneProva::principale() { return registro().aperta(QStringLiteral("main")); }

void SessioneProva::rispondiATutto()
{
    impostaRisponditore({[](const Messaggio &m) {
                             testi() << m.testo;
                             switch (m.pulsanti) {
                             case Pulsanti::Ok:
                                 return Risposta::Ok;
                             case Pulsanti::SiNo:
                                 return Risposta::No;
                             case Pulsanti::OkAnnulla:
                             case Pulsanti::SiNoAnnulla:
                                 return Risposta::Annulla;
                             }
                             return Risposta::Ok;
                         },
                         [](const DialogoFile &d) {
                             testi() << d.titolo;
                             return QString();
                         }});
}

const QStringList &SessioneProva::testiRisposti() { return testi(); }

void SessioneProva::chiudiTutto()
{
    registro().chiudiTutte();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int SessioneProva::widgetVivi() { return int(QApplication::allWidgets().size()); }

} // namespace vesk::test
