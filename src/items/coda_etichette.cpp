#include "items/coda_etichette.h"

#include <algorithm>

namespace vesk::items {

using namespace vesk::data;

namespace {

// The queued rows of one supplier, in the order their labels are laid out;
// the code breaks ties so that a page is the same each time it is gathered.
const QString SqlCodaEtichette = QStringLiteral(
    "SELECT eanare, desfor, codafo, colare, tagliare, desart, neti, egia FROM codean "
    "WHERE flagean = 'S' AND desfor = ? ORDER BY desfor, codafo, colare, eanare");

// `testo` blank-padded or cut to `larghezza` characters.
QString campoEtichetta(const QString &testo, int larghezza) { return testo.leftJustified(larghezza, QLatin1Char(' '), true); }

// A row left off the gathering: no labels counted, nothing dequeued.
bool esclusaDallaPagina(const Row &r, bool conGiacenza)
{
    return conGiacenza && !r.isNull(QStringLiteral("egia")) && r.real(QStringLiteral("egia")) == 0; // double: a stock counter, a quantity
}

// Adds up to `richieste` labels of `r` to `pagina`; the row is printed
// when all of them fit.
void aggiungiEtichette(PaginaEtichette &pagina, const Row &r, qint64 richieste)
{
    const EtichettaPagina e = etichettaDi(r);
    const qint64 posto = EtichettePerPagina - pagina.etichette.size();
    // A count above a page (stored before counts were capped) prints one
    // page of it and leaves the queue, rather than printing it forever.
    richieste = std::min<qint64>(richieste, EtichettePerPagina);
    const qint64 prese = std::clamp<qint64>(richieste, 0, posto);
    for (qint64 i = 0; i < prese; ++i)
        pagina.etichette.append(e);
    if (prese == richieste && pagina.togliDallaCoda)
        pagina.codiciStampati.append(r.text(QStringLiteral("eanare")));
}

} // namespace

EtichettaPagina etichettaDi(const Row &r)
{
    const QString ean = campoEtichetta(r.text(QStringLiteral("eanare")), 13);
    EtichettaPagina e;
    e.cifra_iniziale = ean.left(1);
    e.gruppo_sinistro = ean.mid(1, 6);
    e.riga_codice = ean.mid(7, 6) + QStringLiteral("  /") + campoEtichetta(r.text(QStringLiteral("codafo")), 10);
    e.riga_descrizione = campoEtichetta(r.text(QStringLiteral("desart")), 17) + QLatin1Char('/') +
                         campoEtichetta(r.text(QStringLiteral("colare")), 4) + QLatin1Char('/') +
                         campoEtichetta(r.text(QStringLiteral("tagliare")), 2);
    return e;
}

Result<PaginaEtichette> raccogliPagina(const Database &db, const QString &fornitore, bool conGiacenza, Raccolta modo)
{
    auto righe = db.query(SqlCodaEtichette, {rtrim(fornitore)});
    if (!righe)
        return righe.failure();
    PaginaEtichette pagina;
    pagina.fornitore = rtrim(fornitore);
    pagina.togliDallaCoda = modo == Raccolta::PaginaPiena;
    for (const Row &r : *righe) {
        if (pagina.etichette.size() >= EtichettePerPagina)
            break;
        // A row with no label count cannot be laid out: the page ends there.
        if (r.isNull(QStringLiteral("neti")))
            break;
        if (esclusaDallaPagina(r, conGiacenza))
            continue;
        aggiungiEtichette(pagina, r, modo == Raccolta::Prova ? 1 : r.integer(QStringLiteral("neti")));
    }
    return pagina;
}

Result<QList<PaginaEtichette>> raccogliUnaPerPagina(const Database &db, const QString &fornitore, bool conGiacenza)
{
    auto righe = db.query(SqlCodaEtichette, {rtrim(fornitore)});
    if (!righe)
        return righe.failure();
    QList<PaginaEtichette> pagine;
    PaginaEtichette senzaEtichette;
    senzaEtichette.fornitore = rtrim(fornitore);
    for (const Row &r : *righe) {
        if (r.isNull(QStringLiteral("neti")))
            break;
        if (esclusaDallaPagina(r, conGiacenza))
            continue;
        PaginaEtichette pagina;
        pagina.fornitore = senzaEtichette.fornitore;
        aggiungiEtichette(pagina, r, r.integer(QStringLiteral("neti")));
        if (pagina.etichette.isEmpty())
            senzaEtichette.codiciStampati += pagina.codiciStampati;
        else
            pagine.append(pagina);
    }
    if (!pagine.isEmpty())
        pagine.first().codiciStampati += senzaEtichette.codiciStampati;
    return pagine;
}

Status togliDallaCoda(const Database &db, const QList<PaginaEtichette> &pagine)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    for (const PaginaEtichette &p : pagine) {
        if (!p.togliDallaCoda)
            continue;
        for (const QString &codice : p.codiciStampati) {
            auto r = db.exec(QStringLiteral("UPDATE codean SET flagean = ' ' WHERE eanare = ? AND flagean = 'S'"),
                             {codice});
            if (!r)
                return r.failure();
        }
    }
    return tx.commit();
}

Result<CodaEtichette> contaCoda(const Database &db)
{
    auto r = db.first(QStringLiteral("SELECT COUNT(*) AS barcode, COALESCE(SUM(MAX(COALESCE(neti, 0), 0)), 0) AS etichette "
                                     "FROM codean WHERE flagean = 'S'"));
    if (!r)
        return r.failure();
    return CodaEtichette{(**r).integer(QStringLiteral("barcode")), (**r).integer(QStringLiteral("etichette"))};
}

QString domandaSvuotaCoda(const CodaEtichette &coda)
{
    return QStringLiteral("ATTENZIONE !!! Sei sicuro di voler eliminare dalla stampa %1 codici Ean (%2 etichette) "
                          "di tutti i fornitori ?")
        .arg(coda.barcode)
        .arg(coda.etichette);
}

Result<qint64> svuotaCoda(const Database &db)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto r = db.exec(QStringLiteral("UPDATE codean SET flagean = ' ' WHERE flagean = 'S'"));
    if (!r)
        return r.failure();
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *r;
}

} // namespace vesk::items
