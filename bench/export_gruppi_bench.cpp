// The retail-group exports on a month of 2,000 invoices of 25 lines each
// for the group's customers (three delivery notes an invoice, each opened
// by a reference line; sites with and without their group code; credit
// notes; items with their codes at the groups), beside invoices of other
// customers and of the month before.
//
// Each of the four exports, as its window runs it, is set against one
// hand-written query through the raw SQLite C API that reads the same
// lines with their invoice, customer, delivery note, site and item, and
// writes the same bytes (checked once).  The check that fills `ctrbolle`
// is set against one hand-written INSERT ... SELECT (the rows left checked
// once).  Program and bare run go in turn; the median ratio is reported.

#include "app/registrazione.h"
#include "copie_banco.h"
#include "coppie_banco.h"
#include "core/percorsi.h"
#include "core/schema_programma.h"
#include "data/database.h"
#include "data/schema.h"
#include "exchange/esportazione_gruppi.h"
#include "exchange/tracciato_export.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace vesk;
using namespace vesk::data;
using namespace vesk::banco;
using exchange::GruppoExport;

namespace {

constexpr int Societa = 1;
constexpr int Anno = 2026;
constexpr int Fatture = 2000;
constexpr int RighePerFattura = 25;
constexpr int BollePerFattura = 3;
constexpr int ClientiGruppo = 400;
constexpr int AltriClienti = 100;
constexpr int Articoli = 5000;
const QString Ragione = QStringLiteral("SOCIETÀ DI PROVA S.R.L.");
const QDate Dal(Anno, 3, 1);
const QDate Al(Anno, 3, 31);

QString codice(int i) { return QStringLiteral("ART%1").arg(i, 6, 10, QLatin1Char('0')); }

struct Archivio {
    QTemporaryDir dir;
    QString path;
    QString nudo;

    void fattura(Database &db, int numero, int cliente, const QDate &data, bool nota, int righe)
    {
        (void)db.insert(QStringLiteral("fatte"), {{QStringLiteral("codutente"), Societa},
                                                  {QStringLiteral("anno"), Anno},
                                                  {QStringLiteral("numero"), numero},
                                                  {QStringLiteral("cliente"), cliente},
                                                  {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 S.R.L.").arg(cliente)},
                                                  {QStringLiteral("codsede"), 1},
                                                  {QStringLiteral("dscsede"), QStringLiteral("SEDE 1")},
                                                  {QStringLiteral("codlis"), QStringLiteral("L1")},
                                                  {QStringLiteral("agente"), 1 + cliente % 7},
                                                  {QStringLiteral("tipodoc"), nota ? QStringLiteral("NCREDCLI")
                                                                                   : QStringLiteral("FATTDIFF")},
                                                  {QStringLiteral("dataor"), data}});
        const int segno = nota ? -1 : 1;
        for (int bns = 1; bns <= righe; ++bns) {
            // A delivery note every nine lines, opened by a reference line.
            const int k = (bns - 1) / 9;
            const int bolla = numero * BollePerFattura + k;
            const QDate dataBolla = data.addDays(-1 - k);
            Values v{{QStringLiteral("codute"), Societa},   {QStringLiteral("bannoc"), Anno},
                     {QStringLiteral("bnumer"), numero},    {QStringLiteral("bns"), bns},
                     {QStringLiteral("numbo"), bolla},      {QStringLiteral("annobo"), Anno},
                     {QStringLiteral("databo"), dataBolla}, {QStringLiteral("iva"), QStringLiteral("22")}};
            if ((bns - 1) % 9 == 0) {
                v.append({QStringLiteral("articoli"), QStringLiteral(" ")});
                v.append({QStringLiteral("descrizione"),
                          QStringLiteral("Rif. D.d.T. n. %1 del %2").arg(bolla).arg(dataBolla.toString(QStringLiteral("dd/MM/yyyy")))});
                v.append({QStringLiteral("prezzo"), 0});
            } else {
                const int a = int((qint64(numero) * RighePerFattura + bns) * 7919 % Articoli);
                v.append({QStringLiteral("articoli"), codice(a)});
                v.append({QStringLiteral("descrizione"), a % 9 ? QStringLiteral("ARTICOLO %1 CONF. DA 6").arg(a)
                                                                : QStringLiteral("CAFFÈ IN GRANI MISCELA ARABICA %1 KG 1").arg(a)});
                v.append({QStringLiteral("unitam"), a % 5 ? QStringLiteral("PZ") : QStringLiteral("KG")});
                // Whole quantities, and halves on every seventh line: the
                // amount's rounding is met.
                const double q = 1 + (numero + bns) % 12 + (bns % 7 == 0 ? 0.5 : 0);
                v.append({QStringLiteral("quantita"), segno * q});
                v.append({QStringLiteral("prezzo"), 0.05 + (a % 997) * 0.25});
                v[7].second = a % 4 ? QStringLiteral("22") : QStringLiteral("10");
            }
            (void)db.insert(QStringLiteral("fatmo"), v);
        }
    }

    Archivio()
    {
        path = dir.path() + QStringLiteral("/azienda1.db");
        nudo = dir.path() + QStringLiteral("/nudo.txt");
        registraTutto();
        auto db = *Database::open(path, OpenMode::Create);
        (void)bringUpToDate(db, schemaProgramma(), Store::Company);
        Transaction tx(db);
        // The group's customers, marked for every group but ZEZAD (which
        // shares its field with Zozuvu VUZA: each run sets it first), with
        // two sites: the first with its code at the group, the second
        // without.  The other customers are marked for none.
        for (int c = 1; c <= ClientiGruppo + AltriClienti; ++c) {
            Values v{{QStringLiteral("codcliente"), c},
                     {QStringLiteral("dsccliente"), QStringLiteral("CLIENTE %1 S.R.L.").arg(c)},
                     {QStringLiteral("stato"), QStringLiteral("A")}};
            if (c <= ClientiGruppo) {
                v.append({QStringLiteral("disk"), QStringLiteral("C")});
                v.append({QStringLiteral("disk2"), QStringLiteral("S")});
                v.append({QStringLiteral("disk3"), QStringLiteral("S")});
                v.append({QStringLiteral("clicli"), QStringLiteral("GR%1").arg(c, 5, 10, QLatin1Char('0'))});
            }
            (void)db.insert(QStringLiteral("clienti"), v);
            for (int s = 1; s <= 2; ++s)
                (void)db.insert(QStringLiteral("sedi"),
                                {{QStringLiteral("codcliente"), c},
                                 {QStringLiteral("codsed"), s},
                                 {QStringLiteral("desede"), QStringLiteral("PUNTO VENDITA %1").arg(s)},
                                 {QStringLiteral("indirizzo"), QStringLiteral("VIA ROMA %1").arg(c)},
                                 {QStringLiteral("clicli"), s == 1 ? QStringLiteral("P%1").arg(c, 5, 10, QLatin1Char('0'))
                                                                   : QString()}});
        }
        for (int i = 0; i < Articoli; ++i)
            (void)db.insert(QStringLiteral("articoli"),
                            {{QStringLiteral("codart"), codice(i)},
                             {QStringLiteral("desart"), QStringLiteral("ARTICOLO %1").arg(i)},
                             {QStringLiteral("codartcl2"), QStringLiteral("G%1").arg(i, 8, 10, QLatin1Char('0'))},
                             {QStringLiteral("codartcli"),
                              QStringLiteral("%1Z%2").arg(QString(i % 4, QLatin1Char(' '))).arg(i, 6, 10, QLatin1Char('0'))}});
        // The month: the group's invoices, one in eleven of another
        // customer between them; then invoices of the month before.
        int numero = 1;
        for (int i = 0; i < Fatture; ++i) {
            const QDate data(Anno, 3, 1 + i % 28);
            fattura(db, numero++, 1 + i % ClientiGruppo, data, i % 25 == 0, RighePerFattura);
            if (i % 10 == 0)
                fattura(db, numero++, ClientiGruppo + 1 + i % AltriClienti, data, false, 5);
        }
        for (int i = 0; i < 100; ++i)
            fattura(db, numero++, 1 + i % ClientiGruppo, QDate(Anno, 2, 1 + i % 28), false, 5);
        // Every delivery note the lines name.
        auto fatte = *db.query(QStringLiteral("SELECT numero, cliente FROM fatte"));
        for (const Row &f : fatte)
            for (int k = 0; k < BollePerFattura; ++k)
                (void)db.insert(QStringLiteral("bolte"), {{QStringLiteral("codutente"), Societa},
                                                          {QStringLiteral("anno"), Anno},
                                                          {QStringLiteral("numero"), f.integer(QStringLiteral("numero")) * BollePerFattura + k},
                                                          {QStringLiteral("cliente"), f.integer(QStringLiteral("cliente"))},
                                                          {QStringLiteral("codsede"), (f.integer(QStringLiteral("numero")) + k) % 3}});
        if (!tx.commit())
            std::abort();
    }
};

Archivio &archivio()
{
    static Archivio a;
    return a;
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<mancante>");
}

// The group's mark in the field ZEZAD shares with Zozuvu VUZA.
void segna(sqlite3 *db, GruppoExport g)
{
    sqlite3_stmt *st = prepara(db, "UPDATE clienti SET disk = ?1 WHERE codcliente <= ?2");
    sqlite3_bind_text(st, 1, g == GruppoExport::Zezad ? "S" : "C", 1, SQLITE_STATIC);
    sqlite3_bind_int(st, 2, ClientiGruppo);
    if (sqlite3_step(st) != SQLITE_DONE)
        std::abort();
    sqlite3_finalize(st);
}

// The program's run, as the window starts it; its time in milliseconds,
// negative when it failed or took other than the month's invoices.
double programma(const Database &db, GruppoExport g)
{
    exchange::RichiestaExport r;
    r.societa = Societa;
    r.ragioneSociale = Ragione;
    r.dal = Dal;
    r.al = Al;
    QElapsedTimer t;
    t.start();
    auto esito = exchange::esportaGruppo(db, exchange::varianteExport(g), r, [](int, int) {});
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!esito) {
        std::fprintf(stderr, "%s\n", qPrintable(esito.error()));
        return -1;
    }
    return esito->esportate == Fatture && esito->troncate.isEmpty() ? ms : -1;
}

// The bare queries: the group's lines in the order the file takes them,
// with the invoice, the customer and (where the group asks for them) the
// delivery note, the site and the item; the texts cut and padded by the
// query.  Columns: 0 invoice number, 1 year, 2 date, 3 document type,
// 4 customer, 5 customer's group code, 6 note number, 7 note date, 8 item
// code as the file takes it, 9 description, 10 unit, 11 quantity,
// 12 price, 13 VAT code, 14 note found, 15 site found, 16 site's group
// code.  The invoices are scanned in their order and their lines read by
// their key, so no sort is needed (CROSS JOIN keeps that join order, the
// unary + keeps the company's index off the scan).
const char *const SqlCasa =
    "SELECT f.numero, f.anno, f.dataor, f.tipodoc, f.cliente, c.clicli, m.numbo, m.databo, "
    "printf('%!-15.15s', CASE WHEN a.codart IS NULL THEN m.articoli ELSE a.codartcl2 END), "
    "printf('%!-30.30s', m.descrizione), printf('%!-2.2s', m.unitam), m.quantita, m.prezzo, m.iva, "
    "b.numero IS NOT NULL, s.codcliente IS NOT NULL, s.clicli "
    "FROM fatte f CROSS JOIN clienti c ON c.codcliente = f.cliente "
    "CROSS JOIN fatmo m ON m.codute = f.codutente AND m.bnumer = f.numero AND m.bannoc = f.anno "
    "LEFT JOIN bolte b ON b.codutente = f.codutente AND b.anno = m.annobo AND b.numero = m.numbo "
    "LEFT JOIN sedi s ON s.codcliente = coalesce(b.cliente, f.cliente) AND s.codsed = coalesce(b.codsede, f.codsede) "
    "LEFT JOIN articoli a ON a.codart = m.articoli "
    "WHERE +f.codutente = ?1 AND f.dataor >= ?2 AND f.dataor <= ?3 AND c.disk = 'C' COLLATE BINARY "
    "ORDER BY f.rowid, m.bns";
// ZEZAD: the item's code at the group from its own field, no note read.
const char *const SqlZezad =
    "SELECT f.numero, f.anno, f.dataor, f.tipodoc, f.cliente, c.clicli, m.numbo, m.databo, "
    "printf('%-7.7s', ltrim(a.codartcli, ' ')), "
    "printf('%!-30.30s', m.descrizione), printf('%!-2.2s', m.unitam), m.quantita, m.prezzo, m.iva, "
    "1, 0, NULL "
    "FROM fatte f CROSS JOIN clienti c ON c.codcliente = f.cliente "
    "CROSS JOIN fatmo m ON m.codute = f.codutente AND m.bnumer = f.numero AND m.bannoc = f.anno "
    "LEFT JOIN articoli a ON a.codart = m.articoli "
    "WHERE +f.codutente = ?1 AND f.dataor >= ?2 AND f.dataor <= ?3 AND c.disk = 'S' COLLATE BINARY "
    "ORDER BY f.rowid, m.bns";
// Do Dedidure: the line's own item code, the note's site.
const char *const SqlDedidure =
    "SELECT f.numero, f.anno, f.dataor, f.tipodoc, f.cliente, c.clicli, m.numbo, m.databo, "
    "printf('%!-15.15s', m.articoli), "
    "printf('%!-30.30s', m.descrizione), printf('%!-2.2s', m.unitam), m.quantita, m.prezzo, m.iva, "
    "b.numero IS NOT NULL, s.codcliente IS NOT NULL, s.clicli "
    "FROM fatte f CROSS JOIN clienti c ON c.codcliente = f.cliente "
    "CROSS JOIN fatmo m ON m.codute = f.codutente AND m.bnumer = f.numero AND m.bannoc = f.anno "
    "LEFT JOIN bolte b ON b.codutente = f.codutente AND b.anno = m.annobo AND b.numero = m.numbo "
    "LEFT JOIN sedi s ON s.codcliente = b.cliente AND s.codsed = b.codsede "
    "WHERE +f.codutente = ?1 AND f.dataor >= ?2 AND f.dataor <= ?3 AND c.disk2 = 'S' COLLATE BINARY "
    "ORDER BY f.rowid, m.bns";
// Zadiv: customer and site joined as the header's code, the site read.
const char *const SqlZadiv =
    "SELECT f.numero, f.anno, f.dataor, f.tipodoc, f.cliente, "
    "printf('%06d', CAST(substr(f.cliente || coalesce(b.codsede, 0), 1, 6) AS INTEGER)), m.numbo, m.databo, "
    "printf('%!-15.15s', m.articoli), "
    "printf('%!-30.30s', m.descrizione), printf('%!-2.2s', m.unitam), m.quantita, m.prezzo, m.iva, "
    "b.numero IS NOT NULL, s.codcliente IS NOT NULL, s.desede "
    "FROM fatte f CROSS JOIN clienti c ON c.codcliente = f.cliente "
    "CROSS JOIN fatmo m ON m.codute = f.codutente AND m.bnumer = f.numero AND m.bannoc = f.anno "
    "LEFT JOIN bolte b ON b.codutente = f.codutente AND b.anno = m.annobo AND b.numero = m.numbo "
    "LEFT JOIN sedi s ON s.codcliente = f.cliente AND s.codsed = b.codsede "
    "WHERE +f.codutente = ?1 AND f.dataor >= ?2 AND f.dataor <= ?3 AND c.disk3 = 'S' COLLATE BINARY "
    "ORDER BY f.rowid, m.bns";

// UTF-8 text as Windows-1252 (the data hold Latin-1 letters past ASCII).
void cp1252(std::string &out, const unsigned char *t, int n)
{
    for (int i = 0; i < n; ++i) {
        const unsigned char b = t[i];
        if (b < 0x80) {
            out.push_back(char(b));
        } else if ((b == 0xC2 || b == 0xC3) && i + 1 < n) {
            out.push_back(char(((b & 0x03) << 6) | (t[i + 1] & 0x3F)));
            ++i;
        } else {
            out.push_back('?');
        }
    }
}

// yymmdd of an ISO date, "000000" for none.
void data6(std::string &out, const unsigned char *t)
{
    if (!t || std::strlen(reinterpret_cast<const char *>(t)) < 10) {
        out.append("000000");
        return;
    }
    out.append(reinterpret_cast<const char *>(t) + 2, 2);
    out.append(reinterpret_cast<const char *>(t) + 5, 2);
    out.append(reinterpret_cast<const char *>(t) + 8, 2);
}

// `v` in units of 10^-`scala`, rounded half away from zero to `decimali`
// decimals and written as a whole part `intere` wide (sign in its first
// position) and the decimals.
void numero(std::string &out, qint64 v, int scala, int intere, int decimali)
{
    qint64 passo = 1;
    for (int i = decimali; i < scala; ++i)
        passo *= 10;
    const qint64 modulo = ((v < 0 ? -v : v) + passo / 2) / passo;
    qint64 unita = 1;
    for (int i = 0; i < decimali; ++i)
        unita *= 10;
    char b[64];
    if (v < 0 && modulo != 0)
        std::snprintf(b, sizeof b, "-%0*lld%0*lld", intere - 1, modulo / unita, decimali, modulo % unita);
    else
        std::snprintf(b, sizeof b, "%0*lld%0*lld", intere, modulo / unita, decimali, modulo % unita);
    out.append(b);
}

std::string testo(sqlite3_stmt *st, int c)
{
    const unsigned char *t = sqlite3_column_text(st, c);
    return t ? std::string(reinterpret_cast<const char *>(t), std::size_t(sqlite3_column_bytes(st, c))) : std::string();
}

// The bare run: the query stepped once, each header and detail composed
// as its row comes, the file written at the end; its time in milliseconds.
double nuda(sqlite3 *db, GruppoExport g)
{
    QElapsedTimer t;
    t.start();
    const char *sql = g == GruppoExport::Casa       ? SqlCasa
                      : g == GruppoExport::Zezad    ? SqlZezad
                      : g == GruppoExport::Dedidure ? SqlDedidure
                                                    : SqlZadiv;
    const bool zezad = g == GruppoExport::Zezad;
    const bool zadiv = g == GruppoExport::Zadiv;
    const char riempi = zadiv ? ' ' : '\0';
    const QByteArray ragione = Ragione.left(15).leftJustified(15, QLatin1Char(' ')).toLatin1();
    const QByteArray dal = Dal.toString(Qt::ISODate).toLatin1(), al = Al.toString(Qt::ISODate).toLatin1();
    std::string out;
    out.reserve(std::size_t(Fatture) * 26 * 130);
    esegui(db, "BEGIN");
    sqlite3_stmt *st = prepara(db, sql);
    sqlite3_bind_int(st, 1, Societa);
    sqlite3_bind_text(st, 2, dal.constData(), int(dal.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 3, al.constData(), int(al.size()), SQLITE_STATIC);
    qint64 fattura = -1, anno = -1, bolla = 0;
    bool bollaImpostata = false, troncata = false, nota = false;
    int progressivo = 0;
    std::string codiceGruppo;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const qint64 n = sqlite3_column_int64(st, 0), a = sqlite3_column_int64(st, 1);
        if (n != fattura || a != anno) {
            fattura = n;
            anno = a;
            bollaImpostata = troncata = false;
            nota = testo(st, 3) == "NCREDCLI";
            codiceGruppo = testo(st, 5).substr(0, 6);
        }
        if (troncata)
            continue;
        const qint64 numbo = sqlite3_column_int64(st, 6);
        if (numbo != 0 && (!bollaImpostata || numbo != bolla)) {
            bolla = numbo;
            bollaImpostata = true;
            if (g == GruppoExport::Dedidure && !sqlite3_column_int(st, 14)) {
                troncata = true;
                continue;
            }
            if (!zezad && !zadiv && sqlite3_column_int(st, 15)) {
                const std::string c = testo(st, 16);
                codiceGruppo = c.empty() ? std::string("0") : c.substr(0, 6);
            }
            char b[32];
            std::snprintf(b, sizeof b, "01%05d%06lld", ++progressivo, fattura);
            out.append(b);
            data6(out, sqlite3_column_text(st, 2));
            std::snprintf(b, sizeof b, "%06lld", bolla);
            out.append(b);
            data6(out, sqlite3_column_text(st, 7));
            out.append(ragione.constData(), 15);
            out.append(zezad ? 41 : 40, riempi);
            if (zezad) {
                std::snprintf(b, sizeof b, "%05lld", sqlite3_column_int64(st, 4));
                out.append(b);
            } else if (zadiv) {
                out.append(testo(st, 5));
            } else {
                out.append(codiceGruppo);
                out.append(6 - codiceGruppo.size(), ' ');
            }
            out.append(" E");
            out.append(34, riempi);
            out.append("\r\n");
        }
        if (sqlite3_column_type(st, 11) == SQLITE_NULL)
            continue;
        const qint64 q = std::llround(sqlite3_column_double(st, 11) * 10000);
        if (q == 0)
            continue;
        const qint64 p = std::llround(sqlite3_column_double(st, 12) * 10000);
        char b[32];
        std::snprintf(b, sizeof b, "02%05d", progressivo);
        out.append(b);
        if (zezad)
            out.append(8, '\0');
        cp1252(out, sqlite3_column_text(st, 8), sqlite3_column_bytes(st, 8));
        cp1252(out, sqlite3_column_text(st, 9), sqlite3_column_bytes(st, 9));
        cp1252(out, sqlite3_column_text(st, 10), sqlite3_column_bytes(st, 10));
        numero(out, q, 4, 5, 2);
        numero(out, p, 4, zezad ? 5 : 7, zezad ? 4 : 2);
        numero(out, q * p, 8, 7, 2);
        out.append(5, '\0');
        cp1252(out, sqlite3_column_text(st, 13), sqlite3_column_bytes(st, 13));
        out.append(zadiv ? " 1" : nota ? "21" : "11");
        out.append(40, '\0');
        out.append("\r\n");
    }
    sqlite3_finalize(st);
    esegui(db, "COMMIT");
    std::FILE *f = std::fopen(QFile::encodeName(archivio().nudo).constData(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
        std::abort();
    return double(t.nsecsElapsed()) / 1e6;
}

// Where the two files differ, for the report of a failed check.
void differenza(const QByteArray &a, const QByteArray &b)
{
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    std::fprintf(stderr, "the files differ at byte %lld (sizes %lld and %lld)\n%s\n%s\n", qint64(i), qint64(a.size()),
                 qint64(b.size()), a.mid(i / 130 * 130, 130).toHex(' ').constData(),
                 b.mid(i / 130 * 130, 130).toHex(' ').constData());
}

Coppie misuraExport(GruppoExport g)
{
    Coppie r;
    sqlite3 *nudo = nullptr;
    sqlite3_open_v2(QFile::encodeName(archivio().path).constData(), &nudo, SQLITE_OPEN_READWRITE, nullptr);
    segna(nudo, g);
    auto db = *Database::open(archivio().path);
    const QString file = exchange::fileExport(exchange::varianteExport(g), Societa);
    std::vector<double> nude, rapporti;
    constexpr int Riscaldamento = 1;
    constexpr int Coppie = 5;
    for (int i = 0; i < Riscaldamento + Coppie && r.valide; ++i) {
        const double n = nuda(nudo, g);
        const double p = programma(db, g);
        r.valide = p >= 0;
        if (r.valide && i == 0) {
            const QByteArray a = leggi(file), b = leggi(archivio().nudo);
            r.valide = a == b && a.size() > Fatture * RighePerFattura * 100;
            if (!r.valide)
                differenza(a, b);
        }
        if (i < Riscaldamento)
            continue;
        nude.push_back(n);
        rapporti.push_back(p / n);
    }
    sqlite3_close(nudo);
    r.chiudi(nude, rapporti);
    return r;
}

const Coppie &coppie(GruppoExport g)
{
    static Coppie c[4];
    static bool fatte[4] = {};
    if (!fatte[int(g)]) {
        c[int(g)] = misuraExport(g);
        fatte[int(g)] = true;
    }
    return c[int(g)];
}

// The check's rows as text, in their order.
QByteArray righeControllo(sqlite3 *db)
{
    QByteArray t;
    sqlite3_stmt *st = prepara(db, "SELECT numero, anno, dataor, cliente, dsccliente, codsede, dscsede, codutente, "
                                   "codlis, agente, stato FROM ctrbolle ORDER BY rowid");
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char *v = sqlite3_column_text(st, c);
            t += v ? reinterpret_cast<const char *>(v) : "<null>";
            t += '|';
        }
        t += '\n';
    }
    sqlite3_finalize(st);
    return t;
}

// The check by hand: the company's rows replaced by one INSERT ... SELECT
// in one transaction; its time in milliseconds.
double controlloNudo(sqlite3 *db)
{
    QElapsedTimer t;
    t.start();
    const QByteArray dal = Dal.toString(Qt::ISODate).toLatin1(), al = Al.toString(Qt::ISODate).toLatin1();
    esegui(db, "BEGIN IMMEDIATE");
    sqlite3_stmt *via = prepara(db, "DELETE FROM ctrbolle WHERE codutente = ?1");
    sqlite3_bind_int(via, 1, Societa);
    sqlite3_step(via);
    sqlite3_finalize(via);
    sqlite3_stmt *st = prepara(db, "INSERT INTO ctrbolle (numero, anno, dataor, cliente, dsccliente, codsede, dscsede, "
                                   "codutente, codlis, agente, stato) SELECT f.numero, f.anno, f.dataor, f.cliente, "
                                   "f.dsccliente, f.codsede, f.dscsede, f.codutente, f.codlis, f.agente, 'O.K.' FROM "
                                   "fatte f JOIN clienti c ON c.codcliente = f.cliente WHERE f.codutente = ?1 AND "
                                   "f.dataor >= ?2 AND f.dataor <= ?3 AND c.disk = 'C' COLLATE BINARY ORDER BY f.rowid");
    sqlite3_bind_int(st, 1, Societa);
    sqlite3_bind_text(st, 2, dal.constData(), int(dal.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 3, al.constData(), int(al.size()), SQLITE_STATIC);
    if (sqlite3_step(st) != SQLITE_DONE)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_finalize(st);
    esegui(db, "COMMIT");
    return double(t.nsecsElapsed()) / 1e6;
}

const Coppie &coppieControllo()
{
    static const Coppie c = [] {
        Coppie r;
        sqlite3 *nudo = nullptr;
        sqlite3_open_v2(QFile::encodeName(archivio().path).constData(), &nudo, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(nudo, 5000);
        segna(nudo, GruppoExport::Casa);
        auto db = *Database::open(archivio().path);
        const exchange::VarianteExport &v = exchange::varianteExport(GruppoExport::Casa);
        std::vector<double> nude, rapporti;
        for (int i = 0; i < 7 && r.valide; ++i) {
            const double n = controlloNudo(nudo);
            const QByteArray a = i == 0 ? righeControllo(nudo) : QByteArray();
            QElapsedTimer t;
            t.start();
            auto scritte = exchange::controllaExport(db, v, Societa, Dal, Al);
            const double p = double(t.nsecsElapsed()) / 1e6;
            r.valide = scritte.ok() && *scritte == Fatture;
            if (r.valide && i == 0)
                r.valide = a == righeControllo(nudo) && a.count('\n') == Fatture;
            if (i == 0)
                continue;
            nude.push_back(n);
            rapporti.push_back(p / n);
        }
        sqlite3_close(nudo);
        r.chiudi(nude, rapporti);
        return r;
    }();
    return c;
}

void BM_ExportCasa(benchmark::State &state) { riporta(state, coppie(GruppoExport::Casa), coppie(GruppoExport::Casa).programma); }
BENCHMARK(BM_ExportCasa)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ExportCasaNudo(benchmark::State &state) { riporta(state, coppie(GruppoExport::Casa), coppie(GruppoExport::Casa).nuda); }
BENCHMARK(BM_ExportCasaNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ControlloExport(benchmark::State &state) { riporta(state, coppieControllo(), coppieControllo().programma); }
BENCHMARK(BM_ControlloExport)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ControlloExportNudo(benchmark::State &state) { riporta(state, coppieControllo(), coppieControllo().nuda); }
BENCHMARK(BM_ControlloExportNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExportDedidure(benchmark::State &state) { riporta(state, coppie(GruppoExport::Dedidure), coppie(GruppoExport::Dedidure).programma); }
BENCHMARK(BM_ExportDedidure)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ExportDedidureNudo(benchmark::State &state) { riporta(state, coppie(GruppoExport::Dedidure), coppie(GruppoExport::Dedidure).nuda); }
BENCHMARK(BM_ExportDedidureNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExportZadiv(benchmark::State &state) { riporta(state, coppie(GruppoExport::Zadiv), coppie(GruppoExport::Zadiv).programma); }
BENCHMARK(BM_ExportZadiv)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ExportZadivNudo(benchmark::State &state) { riporta(state, coppie(GruppoExport::Zadiv), coppie(GruppoExport::Zadiv).nuda); }
BENCHMARK(BM_ExportZadivNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExportZezad(benchmark::State &state) { riporta(state, coppie(GruppoExport::Zezad), coppie(GruppoExport::Zezad).programma); }
BENCHMARK(BM_ExportZezad)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_ExportZezadNudo(benchmark::State &state) { riporta(state, coppie(GruppoExport::Zezad), coppie(GruppoExport::Zezad).nuda); }
BENCHMARK(BM_ExportZezadNudo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("VESK_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Database::closeAll();
    return 0;
}
