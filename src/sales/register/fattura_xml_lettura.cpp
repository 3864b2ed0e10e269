// The electronic invoice's company and invoice read from the archive.

#include "sales/register/fattura_xml_lettura.h"

#include "admin/controlli.h"
#include "sales/register/fattura_xml_elementi.h"
#include "sales/register/nome_pdf.h"
#include "tables/riferimento.h"

#include <QFileInfo>

namespace vesk::sales::emesse::fatturapa {

using data::Database;
using data::Row;

Result<std::optional<Societa>> leggiSocieta(const Database &db, int societa)
{
    auto r = db.first(QStringLiteral("SELECT codicetrasmittente, piva, codfis, percorsofatture, dscutente, indirizzo, "
                                     "cap, \"località\" AS localita, pr FROM utenti WHERE codutente = ?"),
                      {societa});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Societa>();
    const Row &u = **r;
    Societa s;
    s.mittente = u.text(QStringLiteral("codicetrasmittente")).trimmed();
    if (s.mittente.isEmpty()) {
        // The company's VAT number with eleven digits.
        const QString piva = u.text(QStringLiteral("piva")).trimmed();
        s.mittente = piva.isEmpty() ? QString() : piva.rightJustified(11, QLatin1Char('0'));
    }
    s.codfis = u.text(QStringLiteral("codfis")).trimmed().toUpper();
    s.nome = denominazione(u.text(QStringLiteral("dscutente")).left(60));
    s.indirizzo = puliscitesto(u.text(QStringLiteral("indirizzo")).trimmed()).trimmed();
    s.cap = u.text(QStringLiteral("cap"));
    s.comune = u.text(QStringLiteral("localita")).trimmed();
    s.provincia = u.text(QStringLiteral("pr")).trimmed().toUpper();
    s.cartella = u.text(QStringLiteral("percorsofatture"));
    return std::optional<Societa>(s);
}

Result<QString> controllaSocieta(const Societa &s)
{
    if (s.mittente.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! La società non ha né codice trasmittente né partita IVA: "
                                   "nessun file XML creato"));
    if (!soloLettereCifre(s.mittente, 1, 28))
        return fail(QStringLiteral("ATTENZIONE !!! Codice trasmittente della società non valido (\"%1\"): sono ammesse "
                                   "da 1 a 28 lettere e cifre. Nessun file XML creato")
                        .arg(s.mittente));
    if (s.codfis.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Codice fiscale della società mancante: nessun file XML creato"));
    if (!soloCifre(s.cap, 5))
        return fail(QStringLiteral("ATTENZIONE !!! CAP della società non valido (\"%1\"): nessun file XML creato").arg(s.cap));
    if (s.comune.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Località della società mancante: nessun file XML creato"));
    if (!provinciaValida(s.provincia))
        return fail(QStringLiteral("ATTENZIONE !!! Provincia della società non valida (\"%1\"): nessun file XML creato")
                        .arg(s.provincia));
    auto cartella = cartellaFatture(s.cartella);
    if (!cartella)
        return cartella.failure();
    if (!QFileInfo(*cartella).isDir())
        return fail(QStringLiteral("ATTENZIONE !!! La cartella dei file fatture \"%1\" non esiste: nessun file XML creato")
                        .arg(*cartella));
    return *cartella;
}

Result<std::optional<Letta>> leggiFattura(const Database &db, const documents::ChiaveDocumento &chiave)
{
    data::Transaction tx(db, data::Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto t = db.first(QStringLiteral("SELECT * FROM fatte WHERE codutente = ? AND anno = ? AND numero = ?"),
                      {chiave.societa, chiave.anno, chiave.numero});
    if (!t)
        return t.failure();
    if (!t->has_value())
        return std::optional<Letta>();
    Letta l;
    l.testata = **t;
    auto c = db.first(QStringLiteral("SELECT codcliente, dsccliente, indirizzo, cap, citta, provincia, piva, codfis, "
                                     "pec, codiceae FROM clienti WHERE codcliente = ?"),
                      {l.testata.integer(QStringLiteral("cliente"))});
    if (!c)
        return c.failure();
    l.cliente = *c;
    auto r = db.query(QStringLiteral("SELECT bns, articoli, descrizione, prezzo, quantita, sconto, totrig, unitam, iva, "
                                     "tipmov, numbo, databo, bdator, bflag1 FROM fatmo "
                                     "WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                      {chiave.societa, chiave.anno, chiave.numero});
    if (!r)
        return r.failure();
    l.righe = *r;
    // An invoice stored without its numerator takes its type's series, so
    // that every invoice of the series carries its number in one form.
    l.numeratore = l.testata.text(QStringLiteral("codtipdoc")).trimmed();
    if (l.numeratore.isEmpty()) {
        auto tipo = tables::tipoDocumento(db, l.testata.text(QStringLiteral("tipodoc")).trimmed());
        if (!tipo)
            return tipo.failure();
        if (tipo->has_value())
            l.numeratore = (**tipo).numeratore.trimmed();
    }
    return std::optional<Letta>(std::move(l));
}

} // namespace vesk::sales::emesse::fatturapa
