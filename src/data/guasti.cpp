#include "data/guasti.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <mutex>
#include <sqlite3.h>

namespace vesk::data {

namespace {

const QString Struttura = QStringLiteral("aggiornare la struttura dell'archivio");

struct Registro {
    std::mutex guardia;
    QString percorso;
    qint64 limite = 0;
};

Registro &registro()
{
    static Registro r;
    return r;
}

// The statement's words in capitals, comments and quoted names left out.
QStringList paroleDi(const QString &istruzione)
{
    static const QRegularExpression commenti(QStringLiteral(R"(--[^\n]*|/\*.*?\*/|"[^"]*"|'[^']*')"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression separatori(QStringLiteral("[^A-Za-z_]+"));
    QString testo = istruzione;
    testo.replace(commenti, QStringLiteral(" "));
    return testo.toUpper().split(separatori, Qt::SkipEmptyParts);
}

// The operation a statement starting with WITH makes: its first writing verb.
QString operazioneDopoWith(const QStringList &parole)
{
    for (const QString &p : parole) {
        if (p == QLatin1String("DELETE"))
            return QStringLiteral("eliminare");
        if (p == QLatin1String("INSERT") || p == QLatin1String("UPDATE") || p == QLatin1String("REPLACE"))
            return QStringLiteral("salvare");
    }
    return QStringLiteral("leggere");
}

bool strutturaMancante(const QString &testoMotore)
{
    return testoMotore.startsWith(QLatin1String("no such table")) || testoMotore.startsWith(QLatin1String("no such column"))
           || testoMotore.contains(QLatin1String("has no column named"));
}

QString imprevisto(const QString &file)
{
    QString testo = QStringLiteral("si è verificato un errore imprevisto sull'archivio %1").arg(file);
    const std::lock_guard<std::mutex> blocco(registro().guardia);
    if (!registro().percorso.isEmpty())
        testo += QStringLiteral(" (i dettagli sono nel file %1)").arg(QFileInfo(registro().percorso).fileName());
    return testo;
}

// The table of a violated key, from the engine's "UNIQUE constraint
// failed: clienti.codcli"; empty when the engine does not name it.
QString tabellaDellaChiave(const QString &testoMotore)
{
    static const QRegularExpression nome(QStringLiteral(R"(constraint failed: (\w+)\.)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return nome.match(testoMotore).captured(1);
}

// A key met twice: a row written over an existing key, or rows already
// sharing a key when an index is built on them (at an upgrade, or when a
// file is opened and its indexes rebuilt).  The table is named unless the
// operation named it already.
QString chiaveDoppia(const QString &file, const QString &testoMotore, const QString &operazione)
{
    const QString tabella = operazione.contains(QLatin1String("della tabella ")) ? QString() : tabellaDellaChiave(testoMotore);
    const QString dove = tabella.isEmpty() ? QStringLiteral("nell'archivio %1").arg(file)
                                           : QStringLiteral("nella tabella %1 dell'archivio %2").arg(tabella, file);
    if (operazione.startsWith(QLatin1String("aggiornare")) || operazione == QLatin1String("aprire"))
        return dove + QStringLiteral(" ci sono più righe con la stessa chiave");
    return dove + QStringLiteral(" esiste già una riga con la stessa chiave");
}

// A violated rule of the table, by its extended code.
QString regolaViolata(int codice, const QString &file, const QString &testoMotore, const QString &operazione)
{
    switch (codice) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return chiaveDoppia(file, testoMotore, operazione);
    case SQLITE_CONSTRAINT_NOTNULL:
        return QStringLiteral("manca un dato obbligatorio per l'archivio %1").arg(file);
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return QStringLiteral("altre righe dell'archivio %1 fanno riferimento alla riga").arg(file);
    case SQLITE_CONSTRAINT_TRIGGER:
        return QStringLiteral("l'archivio %1 ha rifiutato la modifica").arg(file);
    default:
        return QStringLiteral("un dato non è ammesso dall'archivio %1").arg(file);
    }
}

// Why the engine refused, in words for the user, naming the file.
QString motivo(int codice, const QString &file, const QString &testoMotore, const QString &operazione)
{
    switch (codice & 0xff) {
    case SQLITE_READONLY:
        return QStringLiteral("l'archivio %1 è in sola lettura").arg(file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return QStringLiteral("l'archivio %1 è in uso da un altro utente, riprovare fra poco").arg(file);
    case SQLITE_FULL:
        return QStringLiteral("il disco che contiene l'archivio %1 è pieno").arg(file);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("l'archivio %1 è danneggiato").arg(file);
    case SQLITE_CANTOPEN:
        return QStringLiteral("l'archivio %1 non può essere aperto").arg(file);
    case SQLITE_IOERR:
        return QStringLiteral("il disco non permette di leggere o scrivere l'archivio %1").arg(file);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("l'accesso all'archivio %1 non è consentito").arg(file);
    case SQLITE_NOLFS:
        return QStringLiteral("l'archivio %1 è troppo grande per il disco").arg(file);
    case SQLITE_NOMEM:
        return QStringLiteral("la memoria del computer non basta");
    case SQLITE_TOOBIG:
        return QStringLiteral("un dato è troppo lungo per l'archivio %1").arg(file);
    case SQLITE_MISMATCH:
        return QStringLiteral("un dato non è del tipo previsto dall'archivio %1").arg(file);
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return QStringLiteral("l'operazione sull'archivio %1 è stata interrotta").arg(file);
    case SQLITE_SCHEMA:
        return QStringLiteral("la struttura dell'archivio %1 è cambiata, riprovare").arg(file);
    case SQLITE_CONSTRAINT:
        return regolaViolata(codice, file, testoMotore, operazione);
    case SQLITE_ERROR:
        if (strutturaMancante(testoMotore))
            return QStringLiteral("la struttura dell'archivio %1 non è quella prevista").arg(file);
        break;
    default:
        break;
    }
    return imprevisto(file);
}

// The table one statement that changes the structure works on ("CREATE
// TABLE x", "ALTER TABLE x", "CREATE INDEX i ON x"); empty for any other
// statement and for a script of several, where the failing one is unknown.
QString tabellaDellaStruttura(const QString &istruzione)
{
    QString unica = istruzione.trimmed();
    while (unica.endsWith(QLatin1Char(';')))
        unica.chop(1);
    if (unica.contains(QLatin1Char(';')))
        return {};
    static const QRegularExpression forma(
        QStringLiteral(R"re(^(?:CREATE|ALTER|DROP)\s+(?:UNIQUE\s+)?(TABLE|INDEX)\s+(?:IF\s+(?:NOT\s+)?EXISTS\s+)?)re"
                       R"re("?(\w+)"?(?:\s+ON\s+"?(\w+)"?)?)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = forma.match(unica);
    return m.captured(1).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0 ? m.captured(2) : m.captured(3);
}

// What could not be done: the operation given, or the one the statement
// implies, with the table when the structure of one table was changed.
QString operazioneFallita(const QString &istruzione, const QString &operazione)
{
    if (!operazione.isEmpty())
        return operazione;
    const QString fatto = operazioneDi(istruzione);
    const QString tabella = fatto == Struttura ? tabellaDellaStruttura(istruzione) : QString();
    return tabella.isEmpty() ? fatto : QStringLiteral("aggiornare la struttura della tabella %1").arg(tabella);
}

// One text on one line of the log, cut to a readable length.
QString inRiga(const QString &testo, qsizetype massimo = 2000)
{
    QString riga = testo.simplified();
    if (riga.size() > massimo)
        riga = riga.left(massimo) + QStringLiteral(" ...");
    return riga;
}

// Appends one line; a log grown past its limit is moved aside first.
// Nothing here may fail the operation or print: a log that cannot be
// written is simply not written.
void appendi(const QString &percorso, qint64 limite, const QByteArray &riga)
{
    const QFileInfo info(percorso);
    if (info.isFile() && info.size() + riga.size() > limite) {
        const QString precedente = percorso + QStringLiteral(".1");
        QFile::remove(precedente);
        QFile::rename(percorso, precedente);
    }
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.write(riga);
}

void registra(int codice, const QString &percorso, const QString &istruzione, const QString &testoMotore)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    if (r.percorso.isEmpty())
        return;
    const QString riga = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         + QStringLiteral(" | ") + percorso
                         + QStringLiteral(" | codice %1 (%2)").arg(codice).arg(QString::fromUtf8(sqlite3_errstr(codice)))
                         + QStringLiteral(" | ") + inRiga(testoMotore) + QStringLiteral(" | ") + inRiga(istruzione)
                         + QLatin1Char('\n');
    appendi(r.percorso, r.limite, riga.toUtf8());
}

} // namespace

void impostaRegistroTecnico(const QString &percorso, qint64 limite)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    r.percorso = percorso;
    r.limite = limite;
}

void annota(const QString &origine, const QString &testo)
{
    Registro &r = registro();
    const std::lock_guard<std::mutex> blocco(r.guardia);
    if (r.percorso.isEmpty())
        return;
    const QString riga = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         + QStringLiteral(" | ") + inRiga(origine) + QStringLiteral(" | ") + inRiga(testo)
                         + QLatin1Char('\n');
    appendi(r.percorso, r.limite, riga.toUtf8());
}

QString registroTecnico()
{
    const std::lock_guard<std::mutex> blocco(registro().guardia);
    return registro().percorso;
}

QString operazioneDi(const QString &istruzione)
{
    const QStringList parole = paroleDi(istruzione);
    const QString verbo = parole.value(0);
    if (verbo == QLatin1String("WITH"))
        return operazioneDopoWith(parole);
    static const QStringList salvare = {QStringLiteral("INSERT"),    QStringLiteral("UPDATE"),  QStringLiteral("REPLACE"),
                                        QStringLiteral("BEGIN"),     QStringLiteral("COMMIT"),  QStringLiteral("END"),
                                        QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"), QStringLiteral("ROLLBACK")};
    static const QStringList leggere = {QStringLiteral("SELECT"), QStringLiteral("PRAGMA"), QStringLiteral("VALUES"),
                                        QStringLiteral("EXPLAIN")};
    static const QStringList struttura = {QStringLiteral("CREATE"),  QStringLiteral("ALTER"),  QStringLiteral("DROP"),
                                          QStringLiteral("REINDEX"), QStringLiteral("VACUUM"), QStringLiteral("ANALYZE")};
    if (verbo == QLatin1String("DELETE"))
        return QStringLiteral("eliminare");
    if (salvare.contains(verbo))
        return QStringLiteral("salvare");
    if (leggere.contains(verbo))
        return QStringLiteral("leggere");
    if (struttura.contains(verbo))
        return Struttura;
    if (verbo == QLatin1String("ATTACH") || verbo == QLatin1String("DETACH"))
        return QStringLiteral("aprire");
    return QStringLiteral("completare l'operazione");
}

Causa causaDi(int codice)
{
    switch (codice & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Causa::Bloccata;
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
    case SQLITE_PERM:
        return Causa::IO;
    default:
        return Causa::Altro;
    }
}

Failure guasto(int codice, const QString &percorso, const QString &istruzione, const QString &testoMotore,
               const QString &operazione)
{
    registra(codice, percorso, istruzione, testoMotore);
    const QString fatto = operazioneFallita(istruzione, operazione);
    const QString testo = QStringLiteral("Impossibile ") + fatto + QStringLiteral(": ")
                          + motivo(codice, QFileInfo(percorso).fileName(), testoMotore, fatto);
    return fail(testo, causaDi(codice));
}

} // namespace vesk::data
