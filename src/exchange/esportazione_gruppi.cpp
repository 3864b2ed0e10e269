#include "exchange/esportazione_gruppi.h"

#include "core/percorsi.h"
#include "core/tracciato.h"
#include "sales/invoicing/controllo_bolle.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vesk::exchange {

using data::Database;
using data::Row;
using data::Statement;

namespace {

QDate dataLetta(const QVariant &v) { return QDate::fromString(v.toString().left(10), Qt::ISODate); }

// A delivery-note number that opens a header: set and not 0.
bool bollaImpostata(const QVariant &v) { return !v.isNull() && v.toLongLong() != 0; }

Result<std::optional<Row>> primaRiga(Statement &st, const QVariantList &valori)
{
    st.reset();
    st.bindAll(valori);
    auto passo = st.step();
    if (!passo)
        return passo.failure();
    if (!*passo)
        return std::optional<Row>();
    return std::optional<Row>(st.row());
}

// The statements of one run, prepared once.
struct Letture {
    Statement righe;
    Statement articolo;
    Statement bolla;
    Statement sede;
};

Result<Letture> prepara(const Database &db)
{
    Letture l;
    const std::pair<Statement *, QString> sql[] = {
        {&l.righe, QStringLiteral("SELECT numbo, annobo, databo, articoli, descrizione, unitam, quantita, prezzo, iva, "
                                  "bns FROM fatmo WHERE codute = ? AND bnumer = ? AND bannoc = ? ORDER BY bnumer, bns")},
        {&l.articolo, QStringLiteral("SELECT codartcl2, codartcli FROM articoli WHERE codart = ?")},
        {&l.bolla, QStringLiteral("SELECT cliente, codsede FROM bolte WHERE codutente = ? AND anno = ? AND numero = ?")},
        {&l.sede, QStringLiteral("SELECT clicli, desede, indirizzo FROM sedi WHERE codcliente = ? AND codsed = ?")},
    };
    for (const auto &[st, testo] : sql) {
        auto p = db.prepare(testo);
        if (!p)
            return p.failure();
        *st = std::move(*p);
    }
    return l;
}

QString dove(qint64 numero, qint64 anno, qint64 riga)
{
    return QStringLiteral("Fattura n. %1/%2, riga %3: ").arg(numero).arg(anno).arg(riga);
}

} // namespace

QString msgCodiceArticoloCliente(const QString &articolo)
{
    return QStringLiteral("Attenzione !!!! codice articolo cliente non presente. Controllare il codice articolo: ") +
           articolo.leftJustified(15, QLatin1Char(' ')) + QStringLiteral(" e rilanciare l'elaborazione");
}

QString msgNienteDaEsportare(const EsitoExport &e, const QDate &dal, const QDate &al)
{
    const QString periodo = QStringLiteral("dal %1 al %2").arg(dal.toString(QStringLiteral("dd/MM/yyyy")),
                                                               al.toString(QStringLiteral("dd/MM/yyyy")));
    const QString motivo = e.fatture == 0
                               ? QStringLiteral("Non ci sono fatture %1.").arg(periodo)
                               : QStringLiteral("Nessuna delle %1 fatture %2 è da esportare per il gruppo.")
                                     .arg(e.fatture)
                                     .arg(periodo);
    return motivo + QLatin1Char('\n') + MsgNessunFileScritto;
}

QString fileExport(const VarianteExport &v, int societa)
{
    return percorsi::cartellaDati() + QStringLiteral("/vesk/") + v.nomeFile(societa);
}

Result<EsitoExport> esportaGruppo(const Database &db, const VarianteExport &v, const RichiestaExport &r,
                                  const std::function<void(int, int)> &avanzamento)
{
    if (r.societa == 0)
        return fail(QStringLiteral("ATTENZIONE !!!. Società non selezionata"));
    if (!r.dal.isValid() || !r.al.isValid())
        return fail(MsgDataExportErrata);
    auto fatture = db.query(QStringLiteral("SELECT f.numero, f.anno, f.cliente, f.codsede, f.dataor, f.tipodoc, "
                                           "c.codcliente AS trovato, c.clicli, c.") +
                                v.campoMarca +
                                QStringLiteral(" AS marca FROM fatte f LEFT JOIN clienti c ON c.codcliente = f.cliente "
                                               "WHERE f.codutente = ? AND f.dataor >= ? AND f.dataor <= ? "
                                               "ORDER BY f.rowid"),
                            {r.societa, r.dal, r.al});
    if (!fatture)
        return fatture.failure();
    auto letture = prepara(db);
    if (!letture)
        return letture.failure();
    Letture &l = *letture;

    EsitoExport esito;
    esito.percorso = fileExport(v, r.societa);
    esito.fatture = int(fatture->size());
    QString testo;
    int progressivo = 0;
    int fatte = 0;
    for (const Row &f : *fatture) {
        if (avanzamento)
            avanzamento(fatte, esito.fatture);
        ++fatte;
        if (f.isNull(QStringLiteral("trovato")) || f.text(QStringLiteral("marca")) != v.marca)
            continue;
        ++esito.esportate;
        const qint64 numero = f.integer(QStringLiteral("numero"));
        const qint64 anno = f.integer(QStringLiteral("anno"));
        const qint64 clienteFattura = f.integer(QStringLiteral("cliente"));
        const bool notaCredito = f.text(QStringLiteral("tipodoc")) == QStringLiteral("NCREDCLI");
        // The customer and site the group code is looked up by: the
        // invoice's, then those of each delivery note found.
        qint64 cliente = clienteFattura;
        qint64 sede = v.bolla == LetturaBolla::Obbligatoria ? 0 : f.integer(QStringLiteral("codsede"));
        QString codiceGruppo = f.text(QStringLiteral("clicli")).left(6);

        l.righe.reset();
        l.righe.bindAll({r.societa, numero, anno});
        qint64 bollaPrecedente = 99999;
        bool bollaPrecedenteImpostata = false;
        for (;;) {
            auto passo = l.righe.step();
            if (!passo)
                return passo.failure();
            if (!*passo)
                break;
            const Row riga = l.righe.row();
            const qint64 bns = riga.integer(QStringLiteral("bns"));
            const QVariant numbo = riga.value(QStringLiteral("numbo"));
            if (bollaImpostata(numbo) && (!bollaPrecedenteImpostata || numbo.toLongLong() != bollaPrecedente)) {
                bollaPrecedente = numbo.toLongLong();
                bollaPrecedenteImpostata = true;
                const qint64 annobo = riga.integer(QStringLiteral("annobo"));
                TestataExport t;
                t.numeroFattura = numero;
                t.dataFattura = dataLetta(f.value(QStringLiteral("dataor")));
                t.numeroBolla = bollaPrecedente;
                t.dataBolla = dataLetta(riga.value(QStringLiteral("databo")));
                t.ragioneSociale = r.ragioneSociale;
                t.cliente = clienteFattura;
                if (v.bolla != LetturaBolla::Nessuna) {
                    auto b = primaRiga(l.bolla, {r.societa, annobo, bollaPrecedente});
                    if (!b)
                        return b.failure();
                    if (!b->has_value() && v.bolla == LetturaBolla::Obbligatoria) {
                        esito.troncate << QStringLiteral("%1/%2").arg(numero).arg(anno);
                        break;
                    }
                    if (v.bolla == LetturaBolla::SedeStampa) {
                        esito.sedeStampa = b->has_value() ? int((*b)->integer(QStringLiteral("codsede"))) : 0;
                        t.sede = esito.sedeStampa;
                        if (b->has_value()) {
                            auto s = primaRiga(l.sede, {clienteFattura, esito.sedeStampa});
                            if (!s)
                                return s.failure();
                            if (s->has_value()) {
                                esito.descrizioneSede = (*s)->text(QStringLiteral("desede")).left(45);
                                esito.indirizzoSede = (*s)->text(QStringLiteral("indirizzo")).left(35);
                            }
                        }
                    } else {
                        if (b->has_value()) {
                            cliente = (*b)->integer(QStringLiteral("cliente"));
                            sede = (*b)->integer(QStringLiteral("codsede"));
                        }
                        auto s = primaRiga(l.sede, {cliente, sede});
                        if (!s)
                            return s.failure();
                        if (s->has_value()) {
                            const QString clicli = (*s)->text(QStringLiteral("clicli"));
                            codiceGruppo = clicli.isEmpty() ? QStringLiteral("0") : clicli.left(6);
                        }
                    }
                }
                t.codiceGruppo = codiceGruppo;
                t.progressivo = ++progressivo;
                if (progressivo > 99999)
                    return fail(QStringLiteral("Troppe bolle in un'esportazione: restringere l'intervallo di date."));
                if (Status s = recordTestata(v, t, testo); !s)
                    return fail(dove(numero, anno, bns) + s.error());
                ++esito.testate;
            }

            // The item code of the line.
            const QString proprio = riga.text(QStringLiteral("articoli"));
            const Decimal quantita = riga.decimal(QStringLiteral("quantita"));
            const bool conQuantita = !riga.isNull(QStringLiteral("quantita")) && quantita != Decimal();
            QString codice = proprio;
            if (v.codiceArticolo != CodiceArticoloExport::Proprio) {
                auto a = primaRiga(l.articolo, {proprio});
                if (!a)
                    return a.failure();
                if (v.codiceArticolo == CodiceArticoloExport::Gruppo) {
                    if (a->has_value())
                        codice = (*a)->text(QStringLiteral("codartcl2"));
                } else {
                    std::optional<QString> c;
                    if (a->has_value())
                        c = codiceArticoloCliente((*a)->text(QStringLiteral("codartcli")));
                    if ((c && c->trimmed().isEmpty()) || (!c && conQuantita))
                        return fail(msgCodiceArticoloCliente(proprio));
                    if (c)
                        codice = *c;
                }
            }
            if (!conQuantita)
                continue;
            DettaglioExport d;
            d.progressivo = progressivo;
            d.codiceArticolo = codice;
            d.descrizione = riga.text(QStringLiteral("descrizione"));
            d.unita = riga.text(QStringLiteral("unitam"));
            d.quantita = quantita;
            d.prezzo = riga.decimal(QStringLiteral("prezzo"));
            d.iva = riga.text(QStringLiteral("iva"));
            d.notaCredito = notaCredito;
            if (Status s = recordDettaglio(v, d, testo); !s)
                return fail(dove(numero, anno, bns) + s.error());
        }
    }
    if (avanzamento)
        avanzamento(fatte, esito.fatture);
    if (testo.isEmpty())
        return esito;

    const QByteArray byte = tracciato::inByte(testo);
    const QString cartella = QFileInfo(esito.percorso).absolutePath();
    QSaveFile file(esito.percorso);
    if (!QDir().mkpath(cartella) || !file.open(QIODevice::WriteOnly) || file.write(byte) != byte.size() ||
        !file.commit())
        return fail(QStringLiteral("Impossibile scrivere il file %1: %2")
                        .arg(QDir::toNativeSeparators(esito.percorso), file.errorString()));
    esito.scritto = true;
    return esito;
}

Result<int> controllaExport(const Database &db, const VarianteExport &v, int societa, const QDate &dal,
                            const QDate &al)
{
    if (societa == 0)
        return fail(QStringLiteral("ATTENZIONE !!!. Società non selezionata"));
    if (!dal.isValid() || !al.isValid())
        return fail(MsgDataExportErrata);
    data::Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    if (auto r = db.remove(sales::invoicing::TabellaControlloBolle, {{QStringLiteral("codutente"), societa}}); !r)
        return r.failure();
    auto scritte = db.exec(
        QStringLiteral("INSERT INTO ctrbolle (numero, anno, dataor, cliente, dsccliente, codsede, dscsede, codutente, "
                       "codlis, agente, stato) SELECT f.numero, f.anno, f.dataor, f.cliente, f.dsccliente, f.codsede, "
                       "f.dscsede, f.codutente, f.codlis, f.agente, ? FROM fatte f JOIN clienti c ON c.codcliente = "
                       "f.cliente WHERE f.codutente = ? AND f.dataor >= ? AND f.dataor <= ? AND c.") +
            v.campoMarca + QStringLiteral(" = ? COLLATE BINARY ORDER BY f.rowid"),
        {sales::invoicing::StatoBollaCorretta.trimmed(), societa, dal, al, v.marca});
    if (!scritte)
        return scritte.failure();
    if (Status s = tx.commit(); !s)
        return s.failure();
    return int(*scritte);
}

} // namespace vesk::exchange
