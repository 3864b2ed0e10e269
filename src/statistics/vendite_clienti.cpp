#include "statistics/vendite_clienti.h"

#include "core/percorsi.h"
#include "core/tracciato.h"
#include "core/xlsx.h"
#include "statistics/settimane.h"
#include "statistics/statistiche_acquisti.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <array>
#include <map>

namespace vesk::statistics {

using namespace vesk::data;

namespace {

// Weeks 1 to 54 (slot 0: a document without a date, placed in no week).
using Settimane = std::array<Decimal, UltimaSettimana + 1>;
// The text files write weeks 1 to 52 only.
constexpr int SettimaneScritte = 52;

// The customer fields the exports write, in the order of their columns.
const QString CampiCliente = QStringLiteral(
    "codcliente, dsccliente, agente, stato, posizione, cap, zona, giornov, frequenza, tipologia, indirizzo, citta, "
    "insegna, gruppoapp");
// The site's own fields, in the same order where they are the same.
const QString CampiSede = QStringLiteral(
    "codcliente, codsed, dsccliente, agente, posizione, cap, zona, giornov, frequenza, tipologia, indirizzo, citta, "
    "insegna, gruppoapp");

// The descriptive fields 4 to 14 of a text line, as (name, column).
constexpr std::pair<const char16_t *, const char *> CampiDescrittivi[] = {
    {u"Ragione sociale", "dsccliente"}, {u"Posizione", "posizione"}, {u"Cap", "cap"},
    {u"Zona", "zona"},                   {u"Giorno visita", "giornov"}, {u"Frequenza", "frequenza"},
    {u"Tipologia", "tipologia"},         {u"Indirizzo", "indirizzo"}, {u"Città", "citta"},
    {u"Insegna", "insegna"},             {u"Gruppo app.", "gruppoapp"},
};

const QString UnioneRigheVendite =
    QStringLiteral(" l ON l.codute = t.codutente AND l.bannoc = t.anno AND l.bnumer = t.numero");

QString nomeColonna(const char *nome) { return QString::fromLatin1(nome); }

// A condition for the documents of company `societa` with a date column
// in the period; the text files leave out deferred invoices and headers
// without a type.
CondizioneSql condizioneDocumenti(int societa, const Periodo &p, const QString &colonnaData, bool escludiDifferite)
{
    CondizioneSql w{QStringLiteral(" WHERE t.codutente = ?"), {societa}};
    if (escludiDifferite) {
        w.sql += QStringLiteral(" AND COALESCE(trim(t.tipodoc), '') NOT IN ('', ?)");
        w.valori << QStringLiteral("FATTDIFF");
    }
    if (p.dal.isValid()) {
        w.sql += QStringLiteral(" AND t.") + colonnaData + QStringLiteral(" >= ?");
        w.valori << p.dal;
    }
    if (p.al.isValid()) {
        w.sql += QStringLiteral(" AND t.") + colonnaData + QStringLiteral(" <= ?");
        w.valori << p.al;
    }
    return w;
}

// The customers of the filter, in the order of their codes.
Result<Rows> clientiScelti(const Database &db, const SceltaClienti &s, Esportazione e)
{
    const CondizioneSql f = filtroClienti(s, e);
    return db.query(QStringLiteral("SELECT ") + CampiCliente + QStringLiteral(" FROM clienti") + f.sql +
                        QStringLiteral(" ORDER BY codcliente"),
                    f.valori);
}

// Every agent's name by code.
Result<QHash<qint64, QString>> nomiAgenti(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codage, dscagente FROM agenti"));
    if (!righe)
        return righe.failure();
    QHash<qint64, QString> nomi;
    for (const Row &r : *righe)
        nomi.insert(r.integer(QStringLiteral("codage")), r.text(QStringLiteral("dscagente")));
    return nomi;
}

// The agent's name as the exports write it: 35 characters, cut or
// blank-padded; 35 blanks when the code finds no agent.
QString nomeAgente(const QHash<qint64, QString> &agenti, qint64 codice)
{
    return agenti.value(codice).left(35).leftJustified(35, QLatin1Char(' '));
}

QDate dataDocumento(const QVariant &v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

Decimal importoLetto(const QVariant &v) { return data::decimalValue(v).checked().value_or(Decimal()); }

// A file written under a temporary name and renamed over the old one only
// when complete, in the exports' folder (made when missing).
Result<QString> scriviFile(const QString &nome, const QByteArray &contenuto)
{
    const QString cartella = cartellaVendite();
    if (!QDir().mkpath(cartella))
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile creare la cartella %1.").arg(cartella), Causa::IO);
    const QString percorso = cartella + QLatin1Char('/') + nome;
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() || !file.commit())
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile scrivere il file %1: %2. Il file precedente non è "
                                   "stato modificato.")
                        .arg(percorso, file.errorString()),
                    Causa::IO);
    return percorso;
}

QString rifiutoCliente(const Row &cliente, const tracciato::Rifiuto &r)
{
    return QStringLiteral("ATTENZIONE !!! Cliente %1 \"%2\": %3. Il file %4 non è stato scritto.")
        .arg(QString::number(cliente.integer(QStringLiteral("codcliente"))),
             cliente.text(QStringLiteral("dsccliente")).trimmed(), r.testo(), FileTestoVendite);
}

// ---------------------------------------------------------------------
// The text files: one line per site, or a customer line "00".

// Where a document of a customer goes: the line of its site, or the
// customer line (-1) when the customer has no such site.
constexpr qint64 RigaCliente = -1;

struct Chiave {
    qint64 cliente;
    qint64 sede;
    bool operator==(const Chiave &) const = default;
};
size_t qHash(const Chiave &k, size_t seed = 0) { return qHashMulti(seed, k.cliente, k.sede); }

// The sites of the selected customers, by customer, in order of code.
Result<QHash<qint64, Rows>> sediDeiClienti(const Database &db, const Rows &clienti)
{
    auto righe = db.query(QStringLiteral("SELECT ") + CampiSede + QStringLiteral(" FROM sedi ORDER BY codcliente, codsed"));
    if (!righe)
        return righe.failure();
    QHash<qint64, Rows> sedi;
    for (const Row &r : clienti)
        sedi.insert(r.integer(QStringLiteral("codcliente")), Rows());
    for (const Row &r : *righe) {
        auto it = sedi.find(r.integer(QStringLiteral("codcliente")));
        if (it != sedi.end())
            it->append(r);
    }
    return sedi;
}

// The line a document of (customer, site) belongs to; none when the
// customer is not selected.
std::optional<Chiave> chiaveDocumento(const QHash<qint64, Rows> &sedi, qint64 cliente, const QVariant &sede)
{
    auto it = sedi.constFind(cliente);
    if (it == sedi.constEnd())
        return std::nullopt;
    if (!sede.isNull()) {
        const qint64 codice = sede.toLongLong();
        for (const Row &r : *it)
            if (r.integer(QStringLiteral("codsed")) == codice)
                return Chiave{cliente, codice};
    }
    return Chiave{cliente, RigaCliente};
}

// Fields 1 to 14 of a text line: agent, customer, site and the
// descriptive fields of the site's row or of the customer's.
void campiIniziali(tracciato::Record &r, const QString &agente, qint64 cliente, qint64 sede, const Row &descrittivi)
{
    using namespace tracciato;
    r.testo(u"Agente", agente, 35);
    r.intero(u"Codice cliente", cliente, Libera, Misura::Minima);
    if (sede == RigaCliente)
        r.testo(u"Sede", QStringLiteral("00"), 2);
    else
        r.intero(u"Sede", sede, 2, Misura::Minima);
    for (const auto &[nome, colonna] : CampiDescrittivi)
        r.testo(nome, descrittivi.text(nomeColonna(colonna)), Libera);
}

// The lines of one export, made by `riga` for each (customer, site) in
// order: the sites of a customer, then its customer line "00" when it
// has no site or `anche00` says it has documents for it.
template <class Riga>
Status perOgniRiga(const Rows &clienti, const QHash<qint64, Rows> &sedi, const QHash<qint64, QString> &agenti,
                   const RigaStato &stato, const std::function<bool(const Chiave &)> &anche00, Riga riga)
{
    for (const Row &cliente : clienti) {
        const qint64 codice = cliente.integer(QStringLiteral("codcliente"));
        if (stato)
            stato(QStringLiteral("Cliente: ") + QString::number(codice));
        const Rows &proprie = sedi.value(codice);
        for (const Row &sede : proprie) {
            const QString agente = nomeAgente(agenti, sede.integer(QStringLiteral("agente")));
            if (auto s = riga(cliente, Chiave{codice, sede.integer(QStringLiteral("codsed"))}, sede, agente); !s)
                return s;
        }
        if (proprie.isEmpty() || anche00(Chiave{codice, RigaCliente})) {
            const QString agente = nomeAgente(agenti, cliente.integer(QStringLiteral("agente")));
            if (auto s = riga(cliente, Chiave{codice, RigaCliente}, cliente, agente); !s)
                return s;
        }
    }
    return {};
}

struct VenditeRiga {
    Settimane fatturato{};
    Decimal totaleFatturato;
    Decimal totaleCosto;
    qint64 documenti = 0;
};

// The headers of one family, each with its lines' sums, added into the
// line of its site.
Status leggiDocumenti(const Database &db, const QString &testate, const QString &righe, const CondizioneSql &w,
                      const QHash<qint64, Rows> &sedi, QHash<Chiave, VenditeRiga> &vendite)
{
    // Only lines with a total add, turnover and cost alike; an empty
    // quantity or cost counts as 0.
    auto st = db.prepare(QStringLiteral("SELECT t.cliente, t.codsede, t.dataor, TOTAL(l.totrig), "
                                        "TOTAL(CASE WHEN l.totrig IS NOT NULL THEN COALESCE(l.quantita, 0) * "
                                        "COALESCE(l.costof, 0) END), COUNT(l.totrig) FROM ") +
                         testate + QStringLiteral(" t LEFT JOIN ") + righe + UnioneRigheVendite + w.sql +
                         QStringLiteral(" GROUP BY t.codutente, t.anno, t.numero"));
    if (!st)
        return st.failure();
    st->bindAll(w.valori);
    for (;;) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const auto chiave = chiaveDocumento(sedi, st->column(0).toLongLong(), st->column(1));
        if (!chiave)
            continue;
        VenditeRiga &v = vendite[*chiave];
        ++v.documenti;
        if (st->column(5).toLongLong() == 0)
            continue;
        const Decimal totale = importoLetto(st->column(3));
        v.fatturato[settimana(dataDocumento(st->column(2)))] += totale;
        v.totaleFatturato += totale;
        v.totaleCosto += importoLetto(st->column(4));
    }
    return {};
}

// ---------------------------------------------------------------------
// The text file per site and item.

struct Passata {
    Settimane quantita{};
    Decimal totale;
    qint64 righe = 0;
};
// The item runs of one line and one family, in order of item code.
using Passate = std::map<QString, Passata>;
struct ArticoliRiga {
    Passate fatture;
    Passate bolle;
};

Status leggiArticoli(const Database &db, const QString &testate, const QString &righe, const CondizioneSql &w,
                     const QHash<qint64, Rows> &sedi, QHash<Chiave, ArticoliRiga> &vendite, bool fatture)
{
    // Lines without an item code are left out; a quantity adds whenever
    // it is set.
    auto st = db.prepare(QStringLiteral("SELECT t.cliente, t.codsede, t.dataor, l.articoli, TOTAL(l.quantita), "
                                        "COUNT(*) FROM ") +
                         testate + QStringLiteral(" t JOIN ") + righe + UnioneRigheVendite + w.sql +
                         QStringLiteral(" AND COALESCE(trim(l.articoli), '') <> '' GROUP BY t.cliente, t.codsede, "
                                        "t.dataor, l.articoli COLLATE BINARY"));
    if (!st)
        return st.failure();
    st->bindAll(w.valori);
    for (;;) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const auto chiave = chiaveDocumento(sedi, st->column(0).toLongLong(), st->column(1));
        if (!chiave)
            continue;
        ArticoliRiga &a = vendite[*chiave];
        Passata &p = (fatture ? a.fatture : a.bolle)[st->column(3).toString()];
        const Decimal q = importoLetto(st->column(4));
        p.quantita[settimana(dataDocumento(st->column(2)))] += q;
        p.totale += q;
        p.righe += st->column(5).toLongLong();
    }
    return {};
}

struct Articolo {
    QString gruppo, descrizione, unita;
};

// Every item's group, description and unit, by its code (trailing blanks
// and case do not matter, as in a lookup).
Result<QHash<QString, Articolo>> datiArticoli(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codart, desgru, desart, umart FROM articoli"));
    if (!righe)
        return righe.failure();
    QHash<QString, Articolo> articoli;
    for (const Row &r : *righe)
        articoli.insert(rtrim(r.text(QStringLiteral("codart"))).toUpper(),
                        {r.text(QStringLiteral("desgru")), r.text(QStringLiteral("desart")),
                         r.text(QStringLiteral("umart"))});
    return articoli;
}

} // namespace

QString cartellaVendite() { return percorsi::daWindows(QStringLiteral("C:\\vesk")); }

CondizioneSql filtroClienti(const SceltaClienti &s, Esportazione e)
{
    CondizioneSql f;
    const auto aggiungi = [&f](const QString &condizione, const QVariant &valore) {
        f.sql += (f.sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condizione;
        f.valori << valore;
    };
    if (s.soloModificati && e != Esportazione::Cartella)
        aggiungi(QStringLiteral("capo = ?"), QStringLiteral("TARVO"));
    const std::pair<const char *, const QString *> testi[] = {
        {"giornov", &s.giorno},     {"insegna", &s.insegna},     {"zona", &s.zona},
        {"posizione", &s.posizione}, {"tipologia", &s.tipologia}, {"gruppoapp", &s.gruppo},
        {"cap", &s.cap},             {"frequenza", &s.frequenza},
    };
    for (const auto &[colonna, valore] : testi)
        if (!valore->trimmed().isEmpty())
            aggiungi(nomeColonna(colonna) + QStringLiteral(" = ?"), *valore);
    if (s.agente != 0)
        aggiungi(QStringLiteral("agente = ?"), s.agente);
    if (s.cliente != 0)
        aggiungi(QStringLiteral("codcliente = ?"), s.cliente);
    if (s.soloAttivi)
        aggiungi(QStringLiteral("stato = ?"), QStringLiteral("A"));
    return f;
}

Result<EsitoEsportazione> totaliClienti(const Database &db, int societa, const SceltaClienti &s, const Periodo &p,
                                   const RigaStato &stato)
{
    if (stato)
        stato(QStringLiteral("Inizio elaborazione ..."));
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto clienti = clientiScelti(db, s, Esportazione::Cartella);
    if (!clienti)
        return clienti.failure();
    auto agenti = nomiAgenti(db);
    if (!agenti)
        return agenti.failure();

    struct Totali {
        Settimane settimane{};
        qint64 documenti = 0;
        bool contato = false;
    };
    QHash<qint64, Totali> totali;
    for (const Row &r : *clienti)
        totali.insert(r.integer(QStringLiteral("codcliente")), Totali());
    // One row per header with its lines' sums, by the week of its date.
    const CondizioneSql w = condizioneDocumenti(societa, p, QStringLiteral("dataor"), false);
    auto st = db.prepare(QStringLiteral("SELECT t.cliente, t.dataor, TOTAL(l.totrig), COUNT(l.totrig) FROM fatte t "
                                        "LEFT JOIN fatmo") +
                         UnioneRigheVendite + w.sql + QStringLiteral(" GROUP BY t.codutente, t.anno, t.numero"));
    if (!st)
        return st.failure();
    st->bindAll(w.valori);
    for (;;) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        auto it = totali.find(st->column(0).toLongLong());
        if (it == totali.end())
            continue;
        ++it->documenti;
        if (st->column(3).toLongLong() == 0)
            continue;
        it->contato = true;
        it->settimane[settimana(dataDocumento(st->column(1)))] += importoLetto(st->column(2));
    }

    if (stato)
        stato(QStringLiteral("Apro file EXCEL e inizializzo ..."));
    if (!QDir().mkpath(cartellaVendite()))
        return fail(QStringLiteral("ATTENZIONE !!! Impossibile creare la cartella %1.").arg(cartellaVendite()),
                    Causa::IO);
    EsitoEsportazione esito;
    esito.percorso = cartellaVendite() + QLatin1Char('/') + FileCartellaVendite;
    auto cartella = CartellaXlsx::crea(esito.percorso);
    if (!cartella)
        return cartella.failure();
    FoglioXlsx *foglio = (*cartella)->aggiungiFoglio(FoglioClienti);
    foglio->scrivi(1, 1, QStringLiteral("FATTURATO CLIENTI"));
    const char *const intestazioni[] = {"Agente",    "Cod.Cliente", "Ragione Sociale", "Posizione", "Cap",
                                        "Zona",      "Giorno V.",   "Frequenza",       "Tipologia", "Indirizzo",
                                        "Città",     "Insegna",     "Gruppo App.",     "Fatturato", "Nr.Doc.",
                                        "Stato"};
    int colonna = 1;
    for (const char *t : intestazioni)
        foglio->scrivi(5, colonna++, QString::fromUtf8(t));
    for (int settimana = 1; settimana <= UltimaSettimana + 1; ++settimana)
        foglio->scrivi(5, 16 + settimana, double(settimana));

    int riga = 5;
    for (const Row &r : *clienti) {
        const qint64 codice = r.integer(QStringLiteral("codcliente"));
        if (stato)
            stato(QStringLiteral("Cliente: ") + QString::number(codice));
        const Totali &t = totali[codice];
        ++esito.clienti;
        if (!t.contato)
            continue;
        ++riga;
        ++esito.righe;
        // Weeks and total summed exactly, each rounded once as written.
        Decimal totale;
        for (int w = 1; w <= UltimaSettimana; ++w) {
            totale += t.settimane[w];
            const Decimal intero = t.settimane[w].rounded(0);
            if (!intero.isZero())
                foglio->scrivi(riga, 16 + w, intero.toDouble()); // double: a spreadsheet cell holds a double
        }
        foglio->scrivi(riga, 1, nomeAgente(*agenti, r.integer(QStringLiteral("agente"))));
        foglio->scrivi(riga, 2, double(codice));
        const char *const campi[] = {"dsccliente", "posizione", "cap",       "zona",      "giornov", "frequenza",
                                     "tipologia",  "indirizzo", "citta",     "insegna",   "gruppoapp"};
        colonna = 3;
        for (const char *nomeCampo : campi)
            foglio->scrivi(riga, colonna++, r.text(nomeColonna(nomeCampo)));
        foglio->scrivi(riga, 14, totale.rounded(0).toDouble()); // double: a spreadsheet cell holds a double
        foglio->scrivi(riga, 15, double(t.documenti));
        foglio->scrivi(riga, 16, r.text(QStringLiteral("stato")));
    }
    if (auto chiusa = (*cartella)->chiudi(); !chiusa)
        return chiusa.failure();
    if (stato)
        stato(QStringLiteral("Fine elaborazione ..."));
    return esito;
}

Result<EsitoEsportazione> totaliClientiTesto(const Database &db, int societa, const SceltaClienti &s, const Periodo &p,
                                        const RigaStato &stato)
{
    if (stato)
        stato(QStringLiteral("Inizio elaborazione ..."));
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto clienti = clientiScelti(db, s, Esportazione::Testo);
    if (!clienti)
        return clienti.failure();
    auto agenti = nomiAgenti(db);
    if (!agenti)
        return agenti.failure();
    auto sedi = sediDeiClienti(db, *clienti);
    if (!sedi)
        return sedi.failure();
    QHash<Chiave, VenditeRiga> vendite;
    const CondizioneSql w = condizioneDocumenti(societa, p, QStringLiteral("dataus"), true);
    for (const auto &[testate, righe] : {std::pair{QStringLiteral("fatte"), QStringLiteral("fatmo")},
                                         std::pair{QStringLiteral("bolte"), QStringLiteral("bolmo")}})
        if (auto letti = leggiDocumenti(db, testate, righe, w, *sedi, vendite); !letti)
            return letti.failure();
    if (stato)
        stato(QStringLiteral("Apro file di testo inizializzo ..."));

    EsitoEsportazione esito;
    esito.clienti = clienti->size();
    QString testo;
    const VenditeRiga vuota;
    auto riga = [&](const Row &cliente, const Chiave &k, const Row &descrittivi, const QString &agente) -> Status {
        using namespace tracciato;
        const VenditeRiga &v = vendite.contains(k) ? vendite[k] : vuota;
        const Decimal costo = v.totaleCosto.rounded(0);
        Record r(testo, QLatin1Char(';'));
        campiIniziali(r, agente, k.cliente, k.sede, descrittivi);
        r.importo(u"Fatturato", v.totaleFatturato);
        r.importo(u"Costo", costo);
        r.importo(u"Ricarico", quoziente(v.totaleFatturato - costo, costo, 2).value_or(Decimal()));
        r.intero(u"Documenti", v.documenti, Libera, Misura::Minima);
        r.testo(u"Stato", cliente.text(QStringLiteral("stato")), Libera);
        for (int w = 1; w <= SettimaneScritte; ++w)
            r.importo(u"Settimana", v.fatturato[w]);
        if (!r.chiudi())
            return fail(rifiutoCliente(cliente, *r.rifiuto()));
        ++esito.righe;
        return {};
    };
    const auto anche00 = [&vendite](const Chiave &k) { return vendite.contains(k); };
    if (auto fatto = perOgniRiga(*clienti, *sedi, *agenti, stato, anche00, riga); !fatto)
        return fatto.failure();
    auto percorso = scriviFile(FileTestoVendite, tracciato::inByte(testo));
    if (!percorso)
        return percorso.failure();
    esito.percorso = *percorso;
    if (stato)
        stato(QStringLiteral("Fine elaborazione ..."));
    return esito;
}

Result<EsitoEsportazione> totaliArticoliTesto(const Database &db, int societa, const SceltaClienti &s, const Periodo &p,
                                         const RigaStato &stato)
{
    if (stato)
        stato(QStringLiteral("Inizio elaborazione ..."));
    Transaction lettura(db, Transaction::Read);
    if (!lettura.ok())
        return lettura.failure();
    auto clienti = clientiScelti(db, s, Esportazione::Articoli);
    if (!clienti)
        return clienti.failure();
    auto agenti = nomiAgenti(db);
    if (!agenti)
        return agenti.failure();
    auto sedi = sediDeiClienti(db, *clienti);
    if (!sedi)
        return sedi.failure();
    auto articoli = datiArticoli(db);
    if (!articoli)
        return articoli.failure();
    QHash<Chiave, ArticoliRiga> vendite;
    const CondizioneSql w = condizioneDocumenti(societa, p, QStringLiteral("dataus"), true);
    if (auto letti = leggiArticoli(db, QStringLiteral("fatte"), QStringLiteral("fatmo"), w, *sedi, vendite, true); !letti)
        return letti.failure();
    if (auto letti = leggiArticoli(db, QStringLiteral("bolte"), QStringLiteral("bolmo"), w, *sedi, vendite, false);
        !letti)
        return letti.failure();
    if (stato)
        stato(QStringLiteral("Apro file di testo inizializzo ..."));

    EsitoEsportazione esito;
    esito.clienti = clienti->size();
    QString testo;
    auto riga = [&](const Row &cliente, const Chiave &k, const Row &descrittivi, const QString &agente) -> Status {
        using namespace tracciato;
        auto it = vendite.constFind(k);
        if (it == vendite.constEnd())
            return {};
        // The runs of the invoices, then those of the delivery notes; the
        // last invoice item and the first delivery-note item, when the
        // same, make one run.
        QList<std::pair<QString, Passata>> corse;
        for (const Passate *passate : {&it->fatture, &it->bolle})
            for (const auto &[codice, passata] : *passate) {
                if (passate == &it->bolle && !corse.isEmpty() && corse.last().first == codice &&
                    &passata == &it->bolle.begin()->second) {
                    Passata &unita = corse.last().second;
                    for (int w = 0; w <= UltimaSettimana; ++w)
                        unita.quantita[w] += passata.quantita[w];
                    unita.totale += passata.totale;
                    unita.righe += passata.righe;
                    continue;
                }
                corse.append({codice, passata});
            }
        for (const auto &[codice, corsa] : std::as_const(corse)) {
            if (corsa.totale.isZero())
                continue;
            const Articolo a = articoli->value(rtrim(codice).toUpper(), Articolo{});
            Record r(testo, QLatin1Char(';'));
            campiIniziali(r, agente, k.cliente, k.sede, descrittivi);
            r.testo(u"Gruppo", a.gruppo, 20, Eccesso::Taglia);
            r.testo(u"Codice articolo", codice, 15);
            r.testo(u"Descrizione articolo", a.descrizione, Libera);
            r.testo(u"Unità di misura", a.unita, Libera);
            r.importo(u"Quantità", corsa.totale);
            r.fisso(u"0;0;");
            r.intero(u"Righe", corsa.righe, Libera, Misura::Minima);
            r.testo(u"Stato", cliente.text(QStringLiteral("stato")), Libera);
            for (int w = 1; w <= SettimaneScritte; ++w)
                r.importo(u"Settimana", corsa.quantita[w]);
            if (!r.chiudi())
                return fail(rifiutoCliente(cliente, *r.rifiuto()));
            ++esito.righe;
        }
        return {};
    };
    const auto anche00 = [&vendite](const Chiave &k) { return vendite.contains(k); };
    if (auto fatto = perOgniRiga(*clienti, *sedi, *agenti, stato, anche00, riga); !fatto)
        return fatto.failure();
    auto percorso = scriviFile(FileTestoVendite, tracciato::inByte(testo));
    if (!percorso)
        return percorso.failure();
    esito.percorso = *percorso;
    if (stato)
        stato(QStringLiteral("Fine elaborazione ..."));
    return esito;
}

Result<QList<VoceScelta>> agentiDaScegliere(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codage, dscagente FROM agenti ORDER BY dscagente, codage"));
    if (!righe)
        return righe.failure();
    QList<VoceScelta> voci;
    for (const Row &r : *righe)
        voci.append({r.text(QStringLiteral("dscagente")), r.integer(QStringLiteral("codage"))});
    return voci;
}

Result<QList<VoceScelta>> clientiDaScegliere(const Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codcliente, dsccliente FROM clienti ORDER BY dsccliente, codcliente"));
    if (!righe)
        return righe.failure();
    QList<VoceScelta> voci;
    for (const Row &r : *righe)
        voci.append({r.text(QStringLiteral("dsccliente")), r.integer(QStringLiteral("codcliente"))});
    return voci;
}

Result<QStringList> voci(const Database &db, const QString &tabella)
{
    static const QStringList tabelle = {QStringLiteral("giorni"),    QStringLiteral("tipologia"),
                                        QStringLiteral("posizione"), QStringLiteral("zone"),
                                        QStringLiteral("insegna"),   QStringLiteral("gruppoapp"),
                                        QStringLiteral("cap"),       QStringLiteral("frequenza")};
    Q_ASSERT(tabelle.contains(tabella));
    if (!tabelle.contains(tabella))
        return QStringList();
    // `tabella` is one of the names above.
    auto righe = db.query(QStringLiteral("SELECT descrizione FROM ") + tabella + QStringLiteral(" ORDER BY descrizione"));
    if (!righe)
        return righe.failure();
    QStringList testi;
    for (const Row &r : *righe)
        testi << r.text(QStringLiteral("descrizione"));
    return testi;
}

} // namespace vesk::statistics
