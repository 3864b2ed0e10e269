#include "exchange/importa_offerte.h"

#include "documents/prezzo_riga.h"
#include "exchange/anagrafiche_scambio.h"
#include "exchange/registro_importazioni.h"
#include "exchange/tracciato_ordini.h"
#include "sales/orders/ordini.h"
#include "sales/orders/righe_ordine.h"

#include <QFile>
#include <QFileInfo>
#include <span>

namespace vesk::exchange {

using namespace vesk::data;
namespace ord = vesk::sales::orders;

namespace {

QString rigaFile(int riga, const QString &testo)
{
    return QStringLiteral("Riga %1: %2").arg(riga).arg(testo);
}

// One order of the file: its lines, in file order (a span of the file's
// lines, which outlive it).
struct OrdineFile {
    std::span<const RigaOrdineWeb> righe;
};

// A new order starts at the first line, at each change of the order id,
// and where the customer, the site or the year changes under the same id
// (the lines of another customer never join an order).
QList<OrdineFile> raggruppa(const QList<RigaOrdineWeb> &righe)
{
    QList<OrdineFile> ordini;
    qsizetype inizio = 0;
    for (qsizetype i = 1; i <= righe.size(); ++i) {
        const RigaOrdineWeb &prima = righe.at(inizio);
        if (i < righe.size()) {
            const RigaOrdineWeb &r = righe.at(i);
            if (prima.ordine == r.ordine && prima.cliente == r.cliente && prima.sede == r.sede && prima.anno == r.anno)
                continue;
        }
        ordini.append(OrdineFile{std::span<const RigaOrdineWeb>(righe.constData() + inizio, size_t(i - inizio))});
        inizio = i;
    }
    return ordini;
}

// Every check that can refuse the file, before anything is written.
Status controlla(Anagrafiche &a, const QList<OrdineFile> &ordini)
{
    for (const OrdineFile &o : ordini) {
        const RigaOrdineWeb &prima = o.righe.front();
        auto cliente = a.cliente(prima.cliente);
        if (!cliente)
            return cliente.failure();
        if (!cliente->has_value())
            return fail(rigaFile(prima.riga, QStringLiteral("il cliente %1 non esiste in archivio.").arg(prima.cliente)));
        if ((**cliente).agente != prima.agente)
            return fail(rigaFile(prima.riga, QStringLiteral("l'agente %1 non è l'agente del cliente %2.")
                                                  .arg(prima.agente)
                                                  .arg(prima.cliente)));
        if (prima.sede != 0) {
            auto sede = a.sede(prima.cliente, prima.sede);
            if (!sede)
                return sede.failure();
            if (!sede->has_value())
                return fail(rigaFile(prima.riga, QStringLiteral("la sede %1 non è una sede del cliente %2.")
                                                      .arg(prima.sede)
                                                      .arg(prima.cliente)));
        }
        for (const RigaOrdineWeb &r : o.righe) {
            if (r.articolo.trimmed().isEmpty())
                return fail(rigaFile(r.riga, QStringLiteral("manca il codice articolo.")));
            auto articolo = a.articolo(r.articolo);
            if (!articolo)
                return articolo.failure();
            if (!*articolo)
                return fail(rigaFile(r.riga, QStringLiteral("l'articolo %1 non esiste in archivio.").arg(r.articolo)));
        }
    }
    return {};
}

// Writes the orders, each with its lines by the orders' own save of a new
// order, in the caller's transaction.
Result<int> scrivi(const Database &db, int societa, Anagrafiche &a, const QList<OrdineFile> &ordini, int totaleRighe,
                   const AvanzamentoImportazione &av)
{
    const int passo = totaleRighe > 0 ? std::max(1, ScalaAvanzamento / totaleRighe) : ScalaAvanzamento;
    int avanzamento = 0;
    int righeScritte = 0;
    for (const OrdineFile &o : ordini) {
        const RigaOrdineWeb &prima = o.righe.front();
        const ClienteScambio cliente = **a.cliente(prima.cliente);
        QString sede;
        if (prima.sede != 0)
            sede = a.sede(prima.cliente, prima.sede)->value_or(QString());
        ord::TestataOrdine t;
        t.chiave = {societa, prima.anno, 0};
        t.data = prima.data.toString(QStringLiteral("dd/MM/yyyy"));
        t.cliente = prima.cliente;
        t.dsccliente = cliente.nome.left(35);
        t.codsede = prima.sede;
        t.dscsede = sede.left(35);
        t.codlis = cliente.listino;
        t.agente = prima.agente;
        t.codrep = prima.reparto;
        QList<ord::RigaDaSalvare> righe;
        righe.reserve(qsizetype(o.righe.size()));
        for (const RigaOrdineWeb &r : o.righe) {
            auto prezzo = a.prezzo(r.articolo, cliente.listino, prima.data, prima.cliente);
            if (!prezzo)
                return fail(rigaFile(r.riga, prezzo.error()));
            const Decimal listino = prezzo->inListino ? prezzo->prezzo : Decimal();
            if (!prezzo->inListino && av.stato)
                av.stato(QStringLiteral("ATTENZIONE !!! Articolo %1 non presente nel listino %2 del cliente: prezzo zero")
                             .arg(r.articolo, cliente.listino));
            QString marca;
            if (!r.ean.isEmpty() && r.ean != EanNessuno) {
                auto noto = a.eanInArchivio(r.ean);
                if (!noto)
                    return noto.failure();
                if (!*noto)
                    marca = MarcaNuovoEan;
            }
            const ArticoloScambio &articolo = **a.articolo(r.articolo);
            ord::RigaDaSalvare riga;
            riga.articolo = true;
            riga.quantita = r.quantita;
            riga.prezzo = listino;
            riga.sconto = Decimal();
            riga.completa = false;
            riga.campi = {
                {QStringLiteral("codutente"), societa},
                {QStringLiteral("articoli"), r.articolo},
                {QStringLiteral("eanrig"), prezzo->ean.isEmpty() ? r.ean : prezzo->ean},
                {QStringLiteral("descrizione"), r.descrizione},
                {QStringLiteral("unitam"), r.unita},
                {QStringLiteral("colli"), r.colli},
                {QStringLiteral("imballo"), articolo.imballo},
                {QStringLiteral("desgru"), articolo.gruppo},
                {QStringLiteral("przpro"), listino},
                {QStringLiteral("iva"), prezzo->iva},
                {QStringLiteral("scopro"), 0},
                {QStringLiteral("commesso"), 0},
                {QStringLiteral("costof"), 0},
                {QStringLiteral("cosmp"), 0},
                {QStringLiteral("bflag1"), ord::RigaVendita},
                {QStringLiteral("bflag2"), QStringLiteral(".")},
                {QStringLiteral("dsccolore"), marca},
                {QStringLiteral("desfor"), QString()},
                {QStringLiteral("taglia"), QString()},
            };
            righe.append(std::move(riga));
            if (av.stato)
                av.stato(StatoArticolo + r.descrizione);
            avanzamento += passo;
            if (avanzamento > ScalaAvanzamento)
                avanzamento = 0;
            if (av.progresso)
                av.progresso(avanzamento);
        }
        auto aliquote = a.aliquote();
        if (!aliquote)
            return aliquote.failure();
        if (auto chiave = ord::salvaOrdine(db, t, righe, *aliquote, &a.listini()); !chiave)
            return fail(rigaFile(prima.riga, chiave.error()));
        righeScritte += int(righe.size());
    }
    return righeScritte;
}

} // namespace

Result<EsitoImportazione> importaContenutoOfferte(const Database &db, int societa, const QString &nome,
                                                  const QByteArray &contenuto, const AvanzamentoImportazione &av)
{
    if (av.stato)
        av.stato(StatoPulisco);
    if (av.progresso)
        av.progresso(0);
    const auto nascondi = qScopeGuard([&av] {
        if (av.progresso)
            av.progresso(-1);
    });

    Importazione nota;
    nota.societa = societa;
    nota.origine = OrigineInternet;
    nota.nome = nome;
    nota.dimensione = contenuto.size();
    auto [impronta, righe] = improntaELettura(contenuto, leggiTracciatoOrdini);
    nota.impronta = impronta;

    auto gia = importazioneRiuscita(db, societa, OrigineInternet, nota.impronta);
    if (!gia)
        return gia.failure();
    if (gia->has_value()) {
        EsitoImportazione e;
        e.giaImportato = true;
        e.importatoIl = (**gia).quando;
        e.ordini = (**gia).ordini;
        return e;
    }

    // A refusal is noted in the register once the tables are back as
    // they were.
    const auto rifiuta = [&](const QString &motivo) -> Result<EsitoImportazione> {
        nota.quando = QDateTime::currentDateTime();
        nota.esito = motivo;
        if (auto n = registraImportazione(db, nota); !n)
            return fail(motivo + QLatin1Char('\n') + n.error());
        return fail(motivo);
    };

    if (!righe)
        return rifiuta(righe.error());
    const QList<OrdineFile> ordini = raggruppa(*righe);

    EsitoImportazione esito;
    {
        // Kept whole: the orders' saves inside it join it instead of each
        // opening savepoints, and any of them failing undoes the file.
        Transaction tr(db, Transaction::Intera);
        if (!tr.ok())
            return tr.failure();
        Anagrafiche anagrafiche(db);
        if (auto c = controlla(anagrafiche, ordini); !c) {
            tr.rollback();
            return rifiuta(c.error());
        }
        auto scritte = scrivi(db, societa, anagrafiche, ordini, int(righe->size()), av);
        if (!scritte) {
            tr.rollback();
            return rifiuta(scritte.error());
        }
        esito.ordini = int(ordini.size());
        esito.righe = *scritte;
        nota.quando = QDateTime::currentDateTime();
        nota.esito = EsitoImportato;
        nota.ordini = esito.ordini;
        if (auto n = registraImportazione(db, nota); !n) {
            tr.rollback();
            return n.failure();
        }
        if (auto c = tr.commit(); !c)
            return rifiuta(c.error());
    }
    if (av.stato)
        av.stato(StatoImportTerminato);
    return esito;
}

Result<EsitoImportazione> importaOfferte(const Database &db, int societa, const QString &percorso,
                                         const AvanzamentoImportazione &av)
{
    QFile f(percorso);
    if (f.size() > MassimoFileOrdini)
        return fail(QStringLiteral("Il file %1 è troppo grande (%2 byte).").arg(percorso).arg(f.size()));
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Il file %1 non si può leggere: %2").arg(percorso, f.errorString()));
    const QByteArray contenuto = f.readAll();
    return importaContenutoOfferte(db, societa, QFileInfo(percorso).fileName(), contenuto, av);
}

} // namespace vesk::exchange
