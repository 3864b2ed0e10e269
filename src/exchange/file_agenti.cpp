#include "exchange/file_agenti.h"

#include "core/percorsi.h"
#include "data/decimal.h"
#include "exchange/record.h"
#include "exchange/tracciato_ordini.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <memory>

namespace vesk::exchange {

using namespace vesk::data;

namespace {

QString t(const Row &r, const char *campo) { return rtrim(r.text(QString::fromLatin1(campo))); }

// A number of a field read the way the old program read it.
qint64 intero(double v, int decimali)
{
    return roundScaled(v, decimali).value_or(std::numeric_limits<qint64>::max());
}

// A price in thousandths, rounded half to even (beyond the range: a
// number no field holds).
qint64 millesimi(Decimal v)
{
    const Decimal r = v.rounded(3);
    return r.isValid() ? r.units() / (Decimal::Scale / 1000) : std::numeric_limits<qint64>::max();
}

// The three files of one agent, open for writing; each written in full or
// not at all.
struct FileAgente {
    QString percorso;
    std::unique_ptr<QSaveFile> file;
};

Result<QByteArray> rigaCliente(const Row &c, const QString &data)
{
    Record r(';');
    r.libero(data, QStringLiteral("data"))
        .testo(QString::number(c.integer(QStringLiteral("codcliente"))), 15, QStringLiteral("codice cliente"))
        .testo(t(c, "dsccliente"), 30, QStringLiteral("ragione sociale"))
        .libero(t(c, "indirizzo"), QStringLiteral("indirizzo"))
        .libero(t(c, "cap"), QStringLiteral("cap"))
        .libero(t(c, "citta"), QStringLiteral("città"))
        .libero(t(c, "provincia"), QStringLiteral("provincia"))
        .libero(t(c, "piva"), QStringLiteral("partita iva"))
        .libero(QString(), {})
        .libero(QString(), {})
        .testo(t(c, "codlis"), 3, QStringLiteral("listino"))
        .libero(t(c, "telefono1"), QStringLiteral("telefono"))
        .libero(t(c, "telefono2"), QStringLiteral("secondo telefono"));
    return r.riga();
}

Result<QByteArray> rigaSede(const Row &s, qint64 cliente, const QString &data)
{
    Record r(';');
    r.libero(data, QStringLiteral("data"))
        .testo(QString::number(cliente), 15, QStringLiteral("codice cliente"))
        .numero(s.integer(QStringLiteral("codsed")), 3, QStringLiteral("codice sede"))
        .testo(t(s, "desede"), 30, QStringLiteral("descrizione sede"))
        .libero(t(s, "indirizzo"), QStringLiteral("indirizzo"))
        .libero(t(s, "cap"), QStringLiteral("cap"))
        .libero(t(s, "citta"), QStringLiteral("città"))
        .libero(t(s, "provincia"), QStringLiteral("provincia"))
        .libero(t(s, "giornov"), QStringLiteral("giorno di visita"))
        .libero(QString(), {})
        .libero(QString(), {})
        .libero(t(s, "frequenza"), QStringLiteral("frequenza"))
        .libero(t(s, "telefono1"), QStringLiteral("telefono"))
        .libero(t(s, "telefono2"), QStringLiteral("secondo telefono"));
    return r.riga();
}

Result<QByteArray> rigaListino(const Row &l, const QString &codlis, const QString &data)
{
    Record r(';');
    r.libero(data, QStringLiteral("data"))
        .testo(t(l, "codart"), 15, QStringLiteral("codice articolo"))
        .testo(t(l, "desart"), 30, QStringLiteral("descrizione"))
        .numero(l.integer(QStringLiteral("imbart")), 4, QStringLiteral("imballo"))
        .libero(t(l, "umart"), QStringLiteral("unità di misura"))
        .numero(qint64(valoreNumerico(l.text(QStringLiteral("ivart"))).value_or(0)), 2, QStringLiteral("codice iva"))
        .numero(millesimi(l.decimal(QStringLiteral("przart"))), 9, QStringLiteral("prezzo"))
        .testo(t(l, "desgru"), 20, QStringLiteral("gruppo"))
        .testo(t(l, "desfor"), 45, QStringLiteral("fornitore"))
        .testo(codlis, 3, QStringLiteral("listino"))
        .numero(intero(l.real(QStringLiteral("qgia")), 0), 7, QStringLiteral("giacenza")); // double: a quantity
    return r.riga();
}

Status scrivi(FileAgente &f, const Result<QByteArray> &riga, const QString &chi)
{
    if (!riga)
        return fail(chi + QStringLiteral(": ") + riga.error());
    if (f.file->write(*riga) != riga->size())
        return fail(QStringLiteral("Il file %1 non si può scrivere: %2").arg(f.percorso, f.file->errorString()));
    return {};
}

// The records of price list `codlis`, in the order of its rows.  The run
// reads one snapshot of the tables and dates every record alike, so a
// list's records are the same for every agent whose customers buy from
// it: they are made once per run and kept in `fatti`.
Result<QByteArray> recordListino(const Database &db, const QString &codlis, const QString &data,
                                 QHash<QString, QByteArray> &fatti)
{
    if (auto it = fatti.constFind(codlis); it != fatti.constEnd())
        return *it;
    auto righe = db.query(QStringLiteral("SELECT listi01.codart, listi01.desart, listi01.imbart, listi01.umart, "
                                         "listi01.ivart, listi01.przart, listi01.desgru, listi01.desfor, articoli.qgia "
                                         "FROM listi01 INNER JOIN articoli ON articoli.codart = listi01.codart "
                                         "WHERE listi01.codlis = ? ORDER BY listi01.rowid"),
                          {codlis});
    if (!righe)
        return righe.failure();
    QByteArray blocco;
    for (const Row &l : *righe) {
        auto riga = rigaListino(l, codlis, data);
        if (!riga)
            return fail(QStringLiteral("Listino %1, articolo %2").arg(codlis, t(l, "codart")) + QStringLiteral(": ") +
                        riga.error());
        blocco += *riga;
    }
    fatti.insert(codlis, blocco);
    return blocco;
}

// The files of one agent.
Status fileAgente(const Database &db, int agente, const Rows &clienti, const QString &cartella, const QDateTime &adesso,
                  const std::function<void(const QString &)> &stato, QStringList &scritti,
                  QHash<QString, QByteArray> &listini)
{
    const QString data = adesso.date().toString(QStringLiteral("dd/MM/yyyy"));
    FileAgente file[3];
    const QString prefissi[3] = {QStringLiteral("C130"), QStringLiteral("S020"), QStringLiteral("L130")};
    const QString avvisi[3] = {StatoFileClienti, StatoFileSedi, StatoFileListini};
    for (int i = 0; i < 3; ++i) {
        auto nome = nomeFileAgente(prefissi[i], agente, adesso);
        if (!nome)
            return nome.failure();
        file[i].percorso = QDir(cartella).filePath(*nome);
        stato(avvisi[i] + file[i].percorso);
        file[i].file = std::make_unique<QSaveFile>(file[i].percorso);
        if (!file[i].file->open(QIODevice::WriteOnly))
            return fail(QStringLiteral("Il file %1 non si può scrivere: %2").arg(file[i].percorso, file[i].file->errorString()));
    }
    QSet<QString> listiniScritti;
    for (const Row &c : clienti) {
        const qint64 codice = c.integer(QStringLiteral("codcliente"));
        const QString chi = QStringLiteral("Cliente %1").arg(codice);
        stato(StatoElaboroCliente + t(c, "dsccliente").left(30).leftJustified(30, QLatin1Char(' ')));
        if (auto s = scrivi(file[0], rigaCliente(c, data), chi); !s)
            return s;
        auto sedi = db.query(QStringLiteral("SELECT codsed, desede, indirizzo, cap, citta, provincia, giornov, frequenza, "
                                            "telefono1, telefono2 FROM sedi WHERE codcliente = ? ORDER BY codsed"),
                             {codice});
        if (!sedi)
            return sedi.failure();
        for (const Row &s : *sedi) {
            const QString sede = QStringLiteral("Cliente %1, sede %2").arg(codice).arg(s.integer(QStringLiteral("codsed")));
            if (auto fatto = scrivi(file[1], rigaSede(s, codice, data), sede); !fatto)
                return fatto;
        }
        // Each list once per agent; a customer without a list adds none.
        const QString codlis = t(c, "codlis");
        if (codlis.trimmed().isEmpty() || listiniScritti.contains(codlis.toUpper()))
            continue;
        listiniScritti.insert(codlis.toUpper());
        auto blocco = recordListino(db, codlis, data, listini);
        if (!blocco)
            return blocco.failure();
        if (file[2].file->write(*blocco) != blocco->size())
            return fail(QStringLiteral("Il file %1 non si può scrivere: %2").arg(file[2].percorso, file[2].file->errorString()));
    }
    for (FileAgente &f : file) {
        if (!f.file->commit())
            return fail(QStringLiteral("Il file %1 non si può scrivere: %2").arg(f.percorso, f.file->errorString()));
        scritti << f.percorso;
    }
    stato(StatoPreparatoAgente + QString::number(agente));
    return {};
}

} // namespace

QString cartellaFileAgenti() { return percorsi::daWindows(QStringLiteral("C:\\vesk\\variazioni")); }

Result<QString> nomeFileAgente(const QString &prefisso, int agente, const QDateTime &adesso)
{
    if (agente < 0 || agente > 999)
        return fail(QStringLiteral("Il codice agente %1 non sta nelle 3 cifre del nome dei file.").arg(agente));
    return QString(prefisso + QString::number(agente).rightJustified(3, QLatin1Char('0')) + QLatin1Char('.') +
                   adesso.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".txt"));
}

Result<QStringList> clientiInternet(const Database &db, const QString &cartella, const QDateTime &adesso,
                                    const std::function<void(const QString &)> &stato)
{
    if (!QDir().mkpath(cartella))
        return fail(QStringLiteral("La cartella %1 non si può creare.").arg(cartella));
    QStringList scritti;
    const auto annulla = [&scritti](const Failure &f) -> Result<QStringList> {
        for (const QString &p : std::as_const(scritti))
            QFile::remove(p);
        return f;
    };
    // One snapshot of the tables for the whole run.
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto agenti = db.query(QStringLiteral("SELECT codage FROM agenti WHERE stato = '0' ORDER BY codage"));
    // The price lists' records, made once for the whole run.
    QHash<QString, QByteArray> listini;
    if (!agenti)
        return agenti.failure();
    for (const Row &a : *agenti) {
        const int agente = int(a.integer(QStringLiteral("codage")));
        // The run's own query: the customer list keeps its rows.
        auto clienti = db.query(QStringLiteral("SELECT codcliente, dsccliente, indirizzo, cap, citta, provincia, piva, "
                                               "codlis, telefono1, telefono2 FROM clienti "
                                               "WHERE stato = 'A' AND agente = ? ORDER BY dsccliente, codcliente"),
                                {agente});
        if (!clienti)
            return annulla(clienti.failure());
        if (clienti->isEmpty()) {
            stato(QStringLiteral("L'agente %1 non ha clienti attivi: nessun file per lui").arg(agente));
            continue;
        }
        if (auto fatto = fileAgente(db, agente, *clienti, cartella, adesso, stato, scritti, listini); !fatto)
            return annulla(fatto.failure());
    }
    return scritti;
}

} // namespace vesk::exchange
