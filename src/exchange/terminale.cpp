#include "exchange/terminale.h"

#include "core/percorsi.h"
#include "documents/dichiarazione.h"
#include "documents/stati.h"
#include "exchange/anagrafiche_scambio.h"
#include "exchange/registro_importazioni.h"
#include "sales/orders/ordini.h"
#include "sales/orders/righe_ordine.h"
#include "tables/numerazione.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <span>

namespace vesk::exchange {

using namespace vesk::data;
namespace ord = vesk::sales::orders;

namespace {

// Refusals list at most this many lines of the file.
constexpr int RigheElencate = 20;

QString rigaDelFile(int riga, const QString &testo) { return QStringLiteral("Riga %1: %2").arg(riga).arg(testo); }

// The refusal of a quantity that is not a number, naming its line and
// what it holds; `conseguenza` says what was not written.
QString quantitaNonNumero(const RigaTerminale &r, const QString &conseguenza)
{
    return rigaDelFile(r.riga, QStringLiteral("la quantità (posizioni 53-57) \"%1\" non è un numero: %2")
                                   .arg(r.campoQuantita.trimmed(), conseguenza));
}

// The lines of the file that belong to the company.
QList<RigaTerminale> righeDellaSocieta(const QList<RigaTerminale> &righe, int societa)
{
    QList<RigaTerminale> prese;
    prese.reserve(righe.size());
    for (const RigaTerminale &r : righe)
        if (rigaDellaSocieta(r, societa))
            prese.append(r);
    return prese;
}

// Each run of consecutive lines of one customer is one order.
QList<std::span<const RigaTerminale>> raggruppa(const QList<RigaTerminale> &righe)
{
    QList<std::span<const RigaTerminale>> ordini;
    qsizetype inizio = 0;
    for (qsizetype i = 1; i <= righe.size(); ++i) {
        if (i < righe.size() && righe.at(i).cliente == righe.at(inizio).cliente)
            continue;
        ordini.append(std::span<const RigaTerminale>(righe.constData() + inizio, size_t(i - inizio)));
        inizio = i;
    }
    return ordini;
}

// The progress after `fatte` of `totale` lines, never past the bar's end.
class Avanzamento {
public:
    Avanzamento(const AvanzamentoTerminale &a, qsizetype totale) : a_(a), totale_(std::max<qsizetype>(totale, 1)) {}
    void riga(qsizetype fatte, const Decimal &quantita)
    {
        if (!a_)
            return;
        const int valore = int(std::min<qint64>(FineBarraTerminale, qint64(fatte) * ScalaTerminale / totale_));
        a_(valore, quantita);
    }

private:
    const AvanzamentoTerminale &a_;
    qsizetype totale_;
};

QString elenco(const QStringList &voci)
{
    QString t = voci.mid(0, RigheElencate).join(QStringLiteral(", "));
    if (voci.size() > RigheElencate)
        t += QStringLiteral(" e altre %1").arg(voci.size() - RigheElencate);
    return t;
}

// Every customer of the taken lines must be on file (code 0 never is).
Status controllaClienti(Anagrafiche &a, const QList<RigaTerminale> &righe)
{
    QStringList mancanti;
    for (const RigaTerminale &r : righe) {
        std::optional<ClienteScambio> c;
        if (r.cliente > 0) {
            auto trovato = a.cliente(r.cliente);
            if (!trovato)
                return trovato.failure();
            c = *trovato;
        }
        if (!c)
            mancanti << QStringLiteral("riga %1 (cliente %2)").arg(r.riga).arg(r.cliente);
    }
    if (mancanti.isEmpty())
        return {};
    return fail(QStringLiteral("ATTENZIONE !!! Clienti non presenti in archivio: nessun ordine è stato scritto.\n"
                               "Righe del file: ") +
                elenco(mancanti));
}

// The numbers the run will give must all be free in the company and year.
Status controllaNumeri(const Database &db, const RichiestaTerminale &r, qint64 ultimo)
{
    if (r.numero < 1 || ultimo > tables::NumeroMassimo)
        return fail(QStringLiteral("ATTENZIONE !!! I numeri d'ordine vanno da 1 a %1: il file richiede i numeri da %2 a %3.")
                        .arg(tables::NumeroMassimo)
                        .arg(r.numero)
                        .arg(ultimo));
    auto usato = db.first(QStringLiteral("SELECT numero FROM testa WHERE codutente = ? AND anno = ? AND numero >= ? "
                                         "AND numero <= ? ORDER BY numero LIMIT 1"),
                          {r.societa, r.anno, r.numero, ultimo});
    if (!usato)
        return usato.failure();
    if (usato->has_value())
        return fail(QStringLiteral("ATTENZIONE !!! L'ordine numero %1 dell'anno %2 esiste già: nessun ordine è stato "
                                   "scritto.\nGli ordini del file richiedono i numeri da %3 a %4.")
                        .arg((**usato).integer(QStringLiteral("numero")))
                        .arg(r.anno)
                        .arg(r.numero)
                        .arg(ultimo));
    return {};
}

// What a line takes from its barcode and its customer's list: the item,
// the price from the list and the VAT code from the item's card (the
// list's only when the card has none).  Kept for each barcode and list of
// a run, since the tables read do not change while it writes.
struct DatiBarcode {
    std::optional<QString> codice;
    std::optional<ArticoloScambio> articolo;
    Decimal prezzo;
    QString iva;
};
using DatiRighe = QHash<std::pair<QString, QString>, DatiBarcode>;

Result<DatiBarcode> datiBarcode(Anagrafiche &a, const RichiestaTerminale &r, const ClienteScambio &cliente,
                                const RigaTerminale &t)
{
    DatiBarcode d;
    auto codice = a.codiceDiEan(t.ean);
    if (!codice)
        return codice.failure();
    d.codice = *codice;
    if (codice->has_value()) {
        auto trovato = a.articolo(**codice);
        if (!trovato)
            return trovato.failure();
        if (*trovato)
            d.articolo = **trovato;
    }
    if (!d.articolo)
        return d;
    d.iva = d.articolo->codiceIva;
    if (!cliente.listino.trimmed().isEmpty()) {
        auto p = a.prezzo(**codice, cliente.listino, r.data, t.cliente);
        if (!p)
            return fail(rigaDelFile(t.riga, p.error()));
        if (p->inListino) {
            d.prezzo = p->prezzo;
            if (d.iva.isEmpty())
                d.iva = rtrim(p->iva);
        }
    }
    return d;
}

// The order line of one file line.
Result<ord::RigaDaSalvare> rigaOrdine(Anagrafiche &a, const RichiestaTerminale &r, const ClienteScambio &cliente,
                                      const RigaTerminale &t, const ord::ChiaveOrdine &chiave, DatiRighe &dati)
{
    const std::pair<QString, QString> chiaveDati{t.ean, cliente.listino};
    auto trovati = dati.constFind(chiaveDati);
    if (trovati == dati.cend()) {
        auto letti = datiBarcode(a, r, cliente, t);
        if (!letti)
            return letti.failure();
        trovati = dati.insert(chiaveDati, *letti);
    }
    const std::optional<QString> &codice = trovati->codice;
    const std::optional<ArticoloScambio> &articolo = trovati->articolo;
    ord::RigaDaSalvare riga;
    riga.ordine = chiave;
    riga.articolo = true;
    riga.completa = false;
    riga.quantita = t.quantita;
    riga.sconto = Decimal();
    if (!articolo) {
        // Never a made-up code: an empty one names no item.
        riga.prezzo = Decimal();
        riga.campi = {
            {QStringLiteral("articoli"), QString()},
            {QStringLiteral("descrizione"), DescrizioneNonTrovato},
            {QStringLiteral("unitam"), QStringLiteral("00")},
            {QStringLiteral("imballo"), 0},
            {QStringLiteral("colli"), 0},
            {QStringLiteral("iva"), QStringLiteral("0")},
        };
    } else {
        riga.prezzo = trovati->prezzo;
        riga.campi = {
            {QStringLiteral("articoli"), *codice},
            {QStringLiteral("descrizione"), articolo->descrizione.left(35)},
            {QStringLiteral("unitam"), articolo->unita.left(2)},
            {QStringLiteral("imballo"), articolo->imballo},
            {QStringLiteral("colli"), (Decimal::fromInt(articolo->imballo) * t.quantita)},
            {QStringLiteral("iva"), trovati->iva},
        };
    }
    riga.campi += {
        {QStringLiteral("codutente"), r.societa},
        {QStringLiteral("eanrig"), t.ean},
        {QStringLiteral("bflag1"), ord::RigaVendita},
    };
    return riga;
}

} // namespace

QString fileOrdiniTerminale() { return percorsi::daWindows(QStringLiteral("c:\\meteor\\ordini.dat")); }

Result<qint64> primoNumeroLibero(const Database &db, int societa, int anno)
{
    // The number the orders' own save would give, by the options their
    // kind declares.
    const auto tipo = documents::dichiarazione(ord::regoleOrdini().nome);
    if (!tipo)
        return fail(QStringLiteral("ATTENZIONE !!! Gli ordini clienti non sono dichiarati: nessun numero da proporre."));
    auto n = documents::numeroLibero(db, tipo->disposizione, tipo->numerazione, societa, anno);
    if (!n)
        return n.failure();
    if (!n->has_value())
        return fail(documents::messaggioAnnoNonAbilitato(tipo->numerazione.serie, anno));
    return **n;
}

Result<EsitoTerminale> importaTerminale(const Database &db, const RichiestaTerminale &r, const QByteArray &contenuto,
                                        const AvanzamentoTerminale &avanzamento)
{
    Importazione nota;
    nota.societa = r.societa;
    nota.origine = OrigineTerminale;
    nota.nome = r.nome;
    nota.dimensione = contenuto.size();
    auto [impronta, lette] = improntaELettura(contenuto, leggiTracciatoTerminale);
    nota.impronta = impronta;
    auto gia = importazioneRiuscita(db, r.societa, OrigineTerminale, nota.impronta);
    if (!gia)
        return gia.failure();
    if (gia->has_value())
        return fail(QStringLiteral("ATTENZIONE !!! Questo file del terminalino è già stato importato il %1 alle %2 "
                                   "(%3 ordini): non è stato importato di nuovo.")
                        .arg((**gia).quando.toString(QStringLiteral("dd/MM/yyyy")),
                             (**gia).quando.toString(QStringLiteral("HH:mm")))
                        .arg((**gia).ordini));

    // A refusal is noted in the register once the tables are back as they were.
    const auto rifiuta = [&](const QString &motivo) -> Result<EsitoTerminale> {
        nota.quando = QDateTime::currentDateTime();
        nota.esito = motivo;
        if (auto n = registraImportazione(db, nota); !n)
            return fail(motivo + QLatin1Char('\n') + n.error());
        return fail(motivo);
    };

    if (!lette)
        return rifiuta(lette.error());
    const QList<RigaTerminale> righe = righeDellaSocieta(*lette, r.societa);
    if (righe.isEmpty())
        return rifiuta(QStringLiteral("ATTENZIONE !!! Il file del terminalino non contiene righe per la società %1.")
                           .arg(r.societa));
    // A blank quantity is an order line of quantity 0; any other text that
    // is not a number would be stored as a quantity nobody typed.
    for (const RigaTerminale &l : righe)
        if (!l.quantitaNumero && !l.quantitaVuota())
            return rifiuta(quantitaNonNumero(l, QStringLiteral("nessun ordine è stato scritto.")));
    if (!r.data.isValid())
        return fail(QStringLiteral("La data inserita non è corretta !!!"));
    const auto ordini = raggruppa(righe);
    EsitoTerminale esito;
    esito.primo = r.numero;
    esito.ultimo = r.numero + ordini.size() - 1;

    Transaction tr(db, Transaction::Intera);
    if (!tr.ok())
        return tr.failure();
    Anagrafiche a(db);
    const auto annulla = [&](const QString &motivo) {
        tr.rollback();
        return rifiuta(motivo);
    };
    if (auto c = controllaClienti(a, righe); !c)
        return annulla(c.error());
    if (auto c = controllaNumeri(db, r, esito.ultimo); !c)
        return annulla(c.error());

    Avanzamento barra(avanzamento, righe.size());
    qsizetype fatte = 0;
    qint64 numero = r.numero;
    DatiRighe dati;
    const QString data = r.data.toString(QStringLiteral("dd/MM/yyyy"));
    for (const auto &o : ordini) {
        const RigaTerminale &prima = o.front();
        const ClienteScambio cliente = **a.cliente(prima.cliente);
        ord::TestataOrdine t;
        t.chiave = {r.societa, r.anno, numero++};
        t.numeroDato = true;
        t.data = data;
        t.cliente = prima.cliente;
        t.dsccliente = cliente.nome;
        t.codlis = cliente.listino;
        QList<ord::RigaDaSalvare> daSalvare;
        daSalvare.reserve(qsizetype(o.size()));
        for (const RigaTerminale &l : o) {
            auto riga = rigaOrdine(a, r, cliente, l, t.chiave, dati);
            if (!riga)
                return annulla(riga.error());
            daSalvare.append(std::move(*riga));
            barra.riga(++fatte, l.quantita);
        }
        auto aliquote = a.aliquote();
        if (!aliquote)
            return annulla(aliquote.error());
        if (auto chiave = ord::salvaOrdine(db, t, daSalvare, *aliquote, &a.listini()); !chiave)
            return annulla(rigaDelFile(prima.riga, chiave.error()));
        ++esito.ordini;
        esito.righe += int(daSalvare.size());
    }
    nota.quando = QDateTime::currentDateTime();
    nota.esito = EsitoImportato;
    nota.ordini = esito.ordini;
    if (auto n = registraImportazione(db, nota); !n) {
        tr.rollback();
        return n.failure();
    }
    if (auto c = tr.commit(); !c)
        return rifiuta(c.error());
    return esito;
}

QString ordineNonInArchivio(qint64 numero)
{
    return QStringLiteral(" Attenzione !! Ordine nr.  ") + QString::number(numero) + QStringLiteral("  non esiste in archivio");
}

namespace {

// A stored line of an order, as the check run matches it.
struct RigaEsistente {
    int bns = 0;
    QString ean;
    bool articolo = true;
    Decimal quantita, prezzo, sconto;
};

// One order the check run reached, and what it changes in it.
struct OrdineControllato {
    bool esiste = false;
    bool aperto = false;
    QString stato;
    QList<RigaEsistente> righe;
    // Stored lines whose counted quantity changes, by line number.
    std::map<int, Decimal> contate;
    // Barcodes added as marked lines, in order, with their quantity.
    QList<std::pair<QString, Decimal>> aggiunte;
    QList<ord::RigaDaSalvare> nuove;
};

Result<OrdineControllato> leggiOrdineControllato(const Database &db, const ord::ChiaveOrdine &k)
{
    OrdineControllato o;
    auto testata = ord::leggiOrdine(db, k);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return o;
    o.esiste = true;
    const documents::Stato stato = documents::statoDi(ord::disposizioneOrdini().testata, **testata);
    o.aperto = documents::consentita(stato, documents::Azione::Modifica);
    o.stato = documents::nomeStato(stato);
    auto righe = db.query(QStringLiteral("SELECT bns, eanrig, tipmov, quantita, prezzo, sconto FROM movimenti "
                                         "WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                          {k.societa, k.anno, k.numero});
    if (!righe)
        return righe.failure();
    for (const Row &r : *righe)
        o.righe.append({int(r.integer(QStringLiteral("bns"))), rtrim(r.text(QStringLiteral("eanrig"))),
                        rtrim(r.text(QStringLiteral("tipmov"))) != QStringLiteral("NO"), r.decimal(QStringLiteral("quantita")),
                        r.decimal(QStringLiteral("prezzo")), r.decimal(QStringLiteral("sconto"))});
    return o;
}

} // namespace

Result<EsitoControllo> controllaTerminale(const Database &db, int societa, int anno, const QByteArray &contenuto,
                                          const AvanzamentoTerminale &avanzamento)
{
    auto lette = leggiTracciatoTerminale(contenuto);
    if (!lette)
        return lette.failure();
    const QList<RigaTerminale> righe = righeDellaSocieta(*lette, societa);
    if (righe.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Il file del terminalino non contiene righe per la società %1.")
                        .arg(societa));
    for (const RigaTerminale &r : righe) {
        if (!r.ordineIntero)
            return fail(rigaDelFile(r.riga, QStringLiteral("il numero d'ordine (posizioni 1-4) non è un numero intero "
                                                        "maggiore di zero: nessuna quantità è stata registrata.")));
        if (!r.quantitaNumero)
            return fail(quantitaNonNumero(r, QStringLiteral("nessuna quantità è stata registrata.")));
    }

    EsitoControllo esito;
    Transaction tr(db, Transaction::Intera);
    if (!tr.ok())
        return tr.failure();
    Anagrafiche a(db);
    std::map<qint64, OrdineControllato> ordini;
    QList<qint64> inOrdine;
    Avanzamento barra(avanzamento, righe.size());
    qsizetype fatte = 0;
    for (const RigaTerminale &r : righe) {
        barra.riga(++fatte, r.quantita);
        const qint64 numero = qint64(r.ordine);
        auto it = ordini.find(numero);
        if (it == ordini.end()) {
            auto o = leggiOrdineControllato(db, {societa, anno, numero});
            if (!o) {
                tr.rollback();
                return o.failure();
            }
            it = ordini.emplace(numero, std::move(*o)).first;
            inOrdine.append(numero);
        }
        OrdineControllato &o = it->second;
        if (!o.esiste) {
            esito.avvisi << ordineNonInArchivio(numero);
            continue;
        }
        if (!o.aperto) {
            esito.avvisi << QStringLiteral("ATTENZIONE !!! L'ordine nr. %1 non è in corso (%2): la riga %3 del file non "
                                           "è stata registrata")
                                .arg(numero)
                                .arg(o.stato)
                                .arg(r.riga);
            continue;
        }
        const auto uguale = [&r](const QString &ean) { return ean.compare(rtrim(r.ean), Qt::CaseInsensitive) == 0; };
        const auto stored = std::find_if(o.righe.cbegin(), o.righe.cend(),
                                         [&](const RigaEsistente &e) { return uguale(e.ean); });
        if (stored != o.righe.cend()) {
            o.contate[stored->bns] = r.quantita;
            continue;
        }
        const auto aggiunta = std::find_if(o.aggiunte.begin(), o.aggiunte.end(),
                                           [&](const auto &e) { return uguale(e.first); });
        if (aggiunta != o.aggiunte.end()) {
            aggiunta->second = r.quantita;
            continue;
        }
        o.aggiunte.append({rtrim(r.ean), r.quantita});
    }

    for (qint64 numero : std::as_const(inOrdine)) {
        OrdineControllato &o = ordini[numero];
        if (!o.esiste || !o.aperto || (o.contate.empty() && o.aggiunte.isEmpty()))
            continue;
        const ord::ChiaveOrdine k{societa, anno, numero};
        QList<ord::RigaDaSalvare> daSalvare;
        for (const RigaEsistente &e : std::as_const(o.righe)) {
            const auto c = o.contate.find(e.bns);
            if (c == o.contate.end())
                continue;
            ord::RigaDaSalvare s;
            s.ordine = k;
            s.numero = e.bns;
            s.articolo = e.articolo;
            s.completa = false;
            s.quantita = e.quantita;
            s.prezzo = e.prezzo;
            s.sconto = e.sconto;
            s.campi = {{QStringLiteral("quaril"), QVariant(c->second)}};
            daSalvare.append(s);
            ++esito.aggiornate;
        }
        for (const auto &[ean, quantita] : std::as_const(o.aggiunte)) {
            auto codice = a.codiceDiEan(ean);
            if (!codice) {
                tr.rollback();
                return codice.failure();
            }
            QString descrizione = DescrizioneNonTrovato;
            if (codice->has_value()) {
                auto articolo = a.articolo(**codice);
                if (!articolo) {
                    tr.rollback();
                    return articolo.failure();
                }
                if (*articolo)
                    descrizione = (*articolo)->descrizione;
            }
            ord::RigaDaSalvare s;
            s.ordine = k;
            s.articolo = true;
            s.completa = false;
            s.campi = {
                {QStringLiteral("codutente"), societa},
                {QStringLiteral("articoli"), codice->value_or(QString())},
                {QStringLiteral("eanrig"), ean},
                {QStringLiteral("descrizione"), QString(descrizione.left(20).leftJustified(20, QLatin1Char(' ')) + MarcaControllo)},
                {QStringLiteral("quaril"), quantita},
                {QStringLiteral("bflag1"), ord::RigaVendita},
                {QStringLiteral("colli"), 0},
            };
            daSalvare.append(s);
            ++esito.aggiunte;
        }
        auto scritte = ord::salvaRighe(db, k, daSalvare);
        if (!scritte) {
            tr.rollback();
            return fail(QStringLiteral("Ordine nr. %1: %2").arg(numero).arg(scritte.error()));
        }
    }
    if (auto c = tr.commit(); !c)
        return c.failure();
    return esito;
}

Result<QByteArray> leggiFileTerminale(const QString &percorso)
{
    QFile f(percorso);
    if (!f.exists())
        return fail(QStringLiteral("File Dati Terminalino non esiste ..."));
    if (f.size() > MassimoFileTerminale)
        return fail(QStringLiteral("Il file del terminalino è troppo grande (%1 byte).").arg(f.size()));
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Il file %1 non si può leggere: %2").arg(percorso, f.errorString()));
    return f.readAll();
}

} // namespace vesk::exchange
