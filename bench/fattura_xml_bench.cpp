// The electronic invoice files of 10,000 invoices of 20 lines each:
// - BM_FileXml: the run of "Crea File XML" over a range of all of them,
//   with every check, each file written under a temporary name, renamed
//   into place and recorded in its invoice;
// - BM_FileXmlNudo: the reference, the same rows read with hand-written
//   SQL through the SQLite C API, the same elements written with a bare
//   QXmlStreamWriter into temporary files renamed into place, each
//   validated with libxml2 against the same compiled schema;
// - BM_FileXmlNudoRegistrato: the same reference, each file also recorded
//   in its invoice by one UPDATE in a transaction of its own, as the run
//   must record it (one step per invoice).
// The time per invoice is the counter "s/fattura".

#include "schema_banco.h"
#include "data/database.h"
#include "sales/register/fattura_xml.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vesk;
using namespace vesk::data;

namespace {

constexpr int Fatture = 10000;
constexpr int Righe = 20;

struct ArchivioXml {
    QTemporaryDir dir;
    QString path;
    QString cartella;
    ArchivioXml()
    {
        path = dir.path() + QStringLiteral("/xml.db");
        cartella = dir.path() + QStringLiteral("/fatture");
        QDir().mkpath(cartella);
        QDir().mkpath(dir.path() + QStringLiteral("/nudo"));
        {
            auto db = Database::openSeparate(path, OpenMode::Create);
            Schema schema = banco::schemaDocumenti();
            sales::emesse::registerTables(schema);
            (void)bringUpToDate(*db, schema, Store::Company);
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const QByteArray utenti = QStringLiteral("INSERT INTO utenti (codutente, dscutente, indirizzo, cap, \"località\", pr, "
                                                 "piva, codfis, percorsofatture) VALUES (1, 'DITTA SRL', 'VIA ROMA 1', "
                                                 "'00100', 'ROMA', 'RM', '01234567897', '01234567897', '%1')")
                                      .arg(cartella)
                                      .toUtf8();
        sqlite3_exec(db, utenti.constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "INSERT INTO clienti (codcliente, dsccliente, indirizzo, cap, citta, provincia, piva, pec) "
                         "VALUES (8, 'BAR DEL CORSO', 'CORSO ITALIA 5', '20100', 'MILANO', 'MI', '12345678903', 'bar@pec.it')",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt *t = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO fatte (codutente, anno, numero, dataor, cliente, tipodoc, codtipdoc, iva01, "
                               "imp01, ims01, totimp, totiva, totale) VALUES (1, 2026, ?1, '2026-03-05', 8, 'FATTDIFF', "
                               "'FA', '22', 400, 88, 400, 88, 488)",
                           -1, &t, nullptr);
        sqlite3_stmt *r = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO fatmo (codute, bannoc, bnumer, bns, tipmov, articoli, descrizione, quantita, "
                               "prezzo, sconto, totrig, iva, unitam, bflag1) VALUES (1, 2026, ?1, ?2, 'AR', ?3, "
                               "'ARTICOLO DI PROVA', 2, 10, 0, 20, '22', 'PZ', 'V')",
                           -1, &r, nullptr);
        for (int n = 1; n <= Fatture; ++n) {
            sqlite3_bind_int(t, 1, n);
            sqlite3_step(t);
            sqlite3_reset(t);
            for (int l = 1; l <= Righe; ++l) {
                const QByteArray codice = QByteArray("A") + QByteArray::number(l);
                sqlite3_bind_int(r, 1, n);
                sqlite3_bind_int(r, 2, l);
                sqlite3_bind_text(r, 3, codice.constData(), int(codice.size()), SQLITE_TRANSIENT);
                sqlite3_step(r);
                sqlite3_reset(r);
            }
        }
        sqlite3_finalize(t);
        sqlite3_finalize(r);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

const ArchivioXml &archivioXml()
{
    static const ArchivioXml a;
    return a;
}

void BM_FileXml(benchmark::State &state)
{
    auto db = Database::openSeparate(archivioXml().path);
    if (!db) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        auto e = sales::emesse::creaFileXml(*db, {1, 2026, QStringLiteral("ditta@pec.it")}, {1, Fatture}, {});
        if (!e || e->scritte != Fatture) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    state.counters["s/fattura"] =
        benchmark::Counter(double(Fatture), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

QString colonna(sqlite3_stmt *s, int i)
{
    const auto *testo = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
    return testo ? QString::fromUtf8(testo).trimmed() : QString();
}

QString importo(double v) { return QString::number(v, 'f', 2); }

void fileNudi(benchmark::State &state, bool registra)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(archivioXml().path).constData(), &db);
    const QString cartella = archivioXml().dir.path() + QStringLiteral("/nudo");
    for (auto _ : state) {
        sqlite3_stmt *u = nullptr, *f = nullptr, *c = nullptr, *r = nullptr;
        sqlite3_prepare_v2(db, "SELECT codfis, dscutente, indirizzo, cap, \"località\", pr FROM utenti WHERE codutente = 1",
                           -1, &u, nullptr);
        sqlite3_step(u);
        const QString codfis = colonna(u, 0), ditta = colonna(u, 1), indirizzo = colonna(u, 2), cap = colonna(u, 3),
                      comune = colonna(u, 4), pr = colonna(u, 5);
        sqlite3_finalize(u);
        sqlite3_prepare_v2(db, "SELECT numero, cliente, dataor, codtipdoc, totale, iva01, imp01, ims01 FROM fatte "
                               "WHERE codutente = 1 AND anno = 2026 AND numero >= 1 AND numero <= ?1 ORDER BY numero",
                           -1, &f, nullptr);
        sqlite3_bind_int(f, 1, Fatture);
        sqlite3_prepare_v2(db, "SELECT dsccliente, indirizzo, cap, citta, provincia, piva, codfis, pec, codiceae "
                               "FROM clienti WHERE codcliente = ?1",
                           -1, &c, nullptr);
        sqlite3_prepare_v2(db, "SELECT bns, articoli, descrizione, prezzo, quantita, sconto, totrig, unitam, iva "
                               "FROM fatmo WHERE codute = 1 AND bannoc = 2026 AND bnumer = ?1 ORDER BY bns",
                           -1, &r, nullptr);
        sqlite3_stmt *g = nullptr;
        sqlite3_prepare_v2(db, "UPDATE fatte SET filexml = ?1 WHERE codutente = 1 AND anno = 2026 AND numero = ?2", -1, &g,
                           nullptr);
        int scritte = 0;
        while (sqlite3_step(f) == SQLITE_ROW) {
            const int numero = sqlite3_column_int(f, 0);
            sqlite3_bind_int(c, 1, sqlite3_column_int(f, 1));
            sqlite3_step(c);
            QByteArray xml;
            QXmlStreamWriter w(&xml);
            w.writeStartDocument();
            w.writeNamespace(QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2"),
                             QStringLiteral("ns0"));
            w.writeNamespace(QStringLiteral("http://www.w3.org/2000/09/xmldsig#"), QStringLiteral("ds"));
            w.writeStartElement(QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2"),
                                QStringLiteral("FatturaElettronica"));
            w.writeAttribute(QStringLiteral("versione"), QStringLiteral("FPR12"));
            w.writeStartElement(QStringLiteral("FatturaElettronicaHeader"));
            w.writeStartElement(QStringLiteral("DatiTrasmissione"));
            w.writeStartElement(QStringLiteral("IdTrasmittente"));
            w.writeTextElement(QStringLiteral("IdPaese"), QStringLiteral("IT"));
            w.writeTextElement(QStringLiteral("IdCodice"), QStringLiteral("01234567897"));
            w.writeEndElement();
            w.writeTextElement(QStringLiteral("ProgressivoInvio"), QString::number(numero).rightJustified(10, QLatin1Char('0')));
            w.writeTextElement(QStringLiteral("FormatoTrasmissione"), QStringLiteral("FPR12"));
            const QString destinatario = colonna(c, 8);
            w.writeTextElement(QStringLiteral("CodiceDestinatario"), destinatario.isEmpty() ? QStringLiteral("0000000") : destinatario);
            w.writeStartElement(QStringLiteral("ContattiTrasmittente"));
            w.writeTextElement(QStringLiteral("Email"), QStringLiteral("ditta@pec.it"));
            w.writeEndElement();
            w.writeTextElement(QStringLiteral("PECDestinatario"), colonna(c, 7));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("CedentePrestatore"));
            w.writeStartElement(QStringLiteral("DatiAnagrafici"));
            w.writeStartElement(QStringLiteral("IdFiscaleIVA"));
            w.writeTextElement(QStringLiteral("IdPaese"), QStringLiteral("IT"));
            w.writeTextElement(QStringLiteral("IdCodice"), codfis);
            w.writeEndElement();
            w.writeTextElement(QStringLiteral("CodiceFiscale"), codfis);
            w.writeStartElement(QStringLiteral("Anagrafica"));
            w.writeTextElement(QStringLiteral("Denominazione"), ditta);
            w.writeEndElement();
            w.writeTextElement(QStringLiteral("RegimeFiscale"), QStringLiteral("RF01"));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("Sede"));
            w.writeTextElement(QStringLiteral("Indirizzo"), indirizzo);
            w.writeTextElement(QStringLiteral("CAP"), cap);
            w.writeTextElement(QStringLiteral("Comune"), comune);
            w.writeTextElement(QStringLiteral("Provincia"), pr);
            w.writeTextElement(QStringLiteral("Nazione"), QStringLiteral("IT"));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("Contatti"));
            w.writeTextElement(QStringLiteral("Email"), QStringLiteral("ditta@pec.it"));
            w.writeEndElement();
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("CessionarioCommittente"));
            w.writeStartElement(QStringLiteral("DatiAnagrafici"));
            w.writeStartElement(QStringLiteral("IdFiscaleIVA"));
            w.writeTextElement(QStringLiteral("IdPaese"), QStringLiteral("IT"));
            w.writeTextElement(QStringLiteral("IdCodice"), colonna(c, 5));
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("Anagrafica"));
            w.writeTextElement(QStringLiteral("Denominazione"), colonna(c, 0));
            w.writeEndElement();
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("Sede"));
            w.writeTextElement(QStringLiteral("Indirizzo"), colonna(c, 1));
            w.writeTextElement(QStringLiteral("CAP"), colonna(c, 2));
            w.writeTextElement(QStringLiteral("Comune"), colonna(c, 3));
            w.writeTextElement(QStringLiteral("Provincia"), colonna(c, 4));
            w.writeTextElement(QStringLiteral("Nazione"), QStringLiteral("IT"));
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
            sqlite3_reset(c);

            w.writeStartElement(QStringLiteral("FatturaElettronicaBody"));
            w.writeStartElement(QStringLiteral("DatiGenerali"));
            w.writeStartElement(QStringLiteral("DatiGeneraliDocumento"));
            w.writeTextElement(QStringLiteral("TipoDocumento"), QStringLiteral("TD01"));
            w.writeTextElement(QStringLiteral("Divisa"), QStringLiteral("EUR"));
            w.writeTextElement(QStringLiteral("Data"), colonna(f, 2).left(10));
            w.writeTextElement(QStringLiteral("Numero"), colonna(f, 3) + QString::number(numero));
            w.writeTextElement(QStringLiteral("ImportoTotaleDocumento"), importo(sqlite3_column_double(f, 4)));
            w.writeTextElement(QStringLiteral("Causale"), QStringLiteral("Vendita"));
            w.writeEndElement();
            w.writeEndElement();
            w.writeStartElement(QStringLiteral("DatiBeniServizi"));
            sqlite3_bind_int(r, 1, numero);
            while (sqlite3_step(r) == SQLITE_ROW) {
                w.writeStartElement(QStringLiteral("DettaglioLinee"));
                w.writeTextElement(QStringLiteral("NumeroLinea"), QString::number(sqlite3_column_int(r, 0)));
                w.writeStartElement(QStringLiteral("CodiceArticolo"));
                w.writeTextElement(QStringLiteral("CodiceTipo"), QStringLiteral("CodArtFor"));
                w.writeTextElement(QStringLiteral("CodiceValore"), colonna(r, 1));
                w.writeEndElement();
                w.writeTextElement(QStringLiteral("Descrizione"), colonna(r, 2));
                w.writeTextElement(QStringLiteral("Quantita"), QString::number(sqlite3_column_double(r, 4), 'f', 3));
                w.writeTextElement(QStringLiteral("UnitaMisura"), colonna(r, 7));
                w.writeTextElement(QStringLiteral("PrezzoUnitario"), QString::number(sqlite3_column_double(r, 3), 'f', 5));
                w.writeTextElement(QStringLiteral("PrezzoTotale"), importo(sqlite3_column_double(r, 6)));
                w.writeTextElement(QStringLiteral("AliquotaIVA"), colonna(r, 8) + QStringLiteral(".00"));
                w.writeEndElement();
            }
            sqlite3_reset(r);
            w.writeStartElement(QStringLiteral("DatiRiepilogo"));
            w.writeTextElement(QStringLiteral("AliquotaIVA"), colonna(f, 5) + QStringLiteral(".00"));
            w.writeTextElement(QStringLiteral("ImponibileImporto"), importo(sqlite3_column_double(f, 6)));
            w.writeTextElement(QStringLiteral("Imposta"), importo(sqlite3_column_double(f, 7)));
            w.writeTextElement(QStringLiteral("EsigibilitaIVA"), QStringLiteral("I"));
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndDocument();
            if (!sales::emesse::validaSchemaFatturaPA(xml)) {
                state.SkipWithError("the reference file is not valid");
                break;
            }
            const QString nome = cartella + QStringLiteral("/IT01234567897_") + QString::number(numero) + QStringLiteral(".xml");
            QSaveFile file(nome);
            if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) {
                state.SkipWithError("the reference file was not written");
                break;
            }
            if (registra) {
                const QByteArray percorso = nome.toUtf8();
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                sqlite3_bind_text(g, 1, percorso.constData(), int(percorso.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(g, 2, numero);
                sqlite3_step(g);
                sqlite3_reset(g);
            }
            if (!file.commit()) {
                state.SkipWithError("the reference file was not written");
                break;
            }
            if (registra && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                state.SkipWithError("the reference record failed");
                break;
            }
            ++scritte;
        }
        sqlite3_finalize(f);
        sqlite3_finalize(c);
        sqlite3_finalize(r);
        sqlite3_finalize(g);
        if (scritte != Fatture) {
            state.SkipWithError("the reference run failed");
            break;
        }
    }
    sqlite3_close(db);
    state.counters["s/fattura"] =
        benchmark::Counter(double(Fatture), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FileXmlNudo(benchmark::State &state) { fileNudi(state, false); }
void BM_FileXmlNudoRegistrato(benchmark::State &state) { fileNudi(state, true); }

} // namespace

BENCHMARK(BM_FileXml)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FileXmlNudo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FileXmlNudoRegistrato)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
