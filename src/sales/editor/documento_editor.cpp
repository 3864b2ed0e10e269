#include "sales/editor/documento_editor.h"

#include "core/formato.h"
#include "documents/voce_riga.h"
#include "pricelists/testata_listini.h"
#include "sales/invoicing/fatture_vendita.h"
#include "tables/testata_listino.h"

namespace vesk::sales::editor {

using namespace vesk::data;

namespace {

QString de(const char *t) { return QString::fromUtf8(t); }

} // namespace

Result<DocumentoAperto> apriDocumento(const Database &db, const documents::ChiaveDocumento &chiave,
                                      const QString &tipoRichiesto, const RegoleEditor &regole)
{
    DocumentoAperto d;
    QString tipo = tipoRichiesto;
    if (chiave.numero != 0) {
        auto letta = leggiDocumento(db, chiave, regole);
        if (!letta)
            return letta.failure();
        if (letta->has_value()) {
            const Row &t = **letta;
            d.inArchivio = true;
            d.cliente = t.integer(de("cliente"));
            d.sede = int(t.integer(de("codsede")));
            d.listino = rtrim(t.text(de("codlis"))).left(3);
            tipo = rtrim(t.text(de("tipodoc")));
            d.data = leggiData(dataBreve(t.text(de("dataor"))));
            // Fields only an invoice's header has.
            if (t.has(de("bolli")) && !t.isNull(de("bolli")))
                d.bolli = t.decimal(de("bolli"));
            d.bloccato = t.has(de("fl1ts")) && rtrim(t.text(de("fl1ts"))).toUpper() == de("T");
        }
    }
    auto letto = tipoEditor(db, tipo);
    if (!letto)
        return letto.failure();
    d.tipo = *letto;
    if (!d.tipo.trovato)
        d.tipo.codice = tipo;
    return d;
}

Result<std::optional<qint64>> numeroDaProporre(const Database &db, const PropostaNumero &p, const TipoEditor &tipo)
{
    if (!p.nuova || p.dallaSerie || (p.soloSeVuota && p.digitato != 0))
        return std::optional<qint64>();
    return numeroProposto(db, p.societa, p.anno, tipo);
}

Result<std::optional<QString>> listinoDigitato(const Database &db, const QString &testo, bool fornitore)
{
    QString codice = testo.trimmed().left(3);
    if (fornitore && codice == de("0"))
        codice.clear();
    if (codice.isEmpty() || codice == de("000"))
        return std::optional<QString>(codice);
    auto testata = fornitore ? tables::leggiTestataListino(db, codice) : pricelists::leggiTestataListinoVendita(db, codice);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return std::optional<QString>();
    return std::optional<QString>(codice);
}

CondizioniParte condizioniDellaParte(const documents::DatiParte &p, bool fornitore, CondizioniParte attuali)
{
    if (!fornitore || p.agente != 0)
        attuali.agente = p.agente;
    if (!fornitore || !p.listino.isEmpty())
        attuali.listino = p.listino.left(3);
    if (!fornitore)
        attuali.pagamento = p.pagamento;
    return attuali;
}

Result<std::optional<Decimal>> bolliProposti(const Database &db, const TipoEditor &tipo, qint64 cliente)
{
    if (!tipo.bolli || tipo.fornitore)
        return std::optional<Decimal>();
    auto scheda = invoicing::schedaFattura(db, cliente);
    if (!scheda)
        return scheda.failure();
    if (scheda->bolli.isZero())
        return std::optional<Decimal>();
    return std::optional<Decimal>(scheda->bolli);
}

bool rigaAPrezzoDiVendita(const Database &db, const TipoEditor &tipo, const QString &listino)
{
    if (!tipo.fornitore)
        return true;
    if (listino.isEmpty())
        return false;
    auto vendita = pricelists::leggiTestataListinoVendita(db, listino);
    return !vendita || vendita->has_value();
}

Result<std::optional<pricelists::PrezzoArticolo>> articoloACosto(const Database &db, const QString &codice,
                                                                 const QString &listino, const QDate &data)
{
    auto a = documents::articoloDellaRiga(db, QString(), codice, QString(), data);
    if (!a || !a->has_value() || listino.isEmpty())
        return a;
    auto netto = pricelists::costoFornitore(db, listino, (**a).codart, data);
    if (!netto)
        return netto.failure();
    if (netto->has_value())
        (**a).costo = **netto;
    return a;
}

Result<documents::RicalcoloFattura> totaliMostrati(const Database &db, const documents::ChiaveDocumento &chiave,
                                                   std::optional<Decimal> bolli, bool memorizza,
                                                   const RegoleEditor &regole)
{
    if (memorizza)
        return memorizzaTotaliFattura(db, chiave, bolli, regole);
    if (bolli)
        return ricalcolaFattura(db, chiave, *bolli);
    return ricalcolaFattura(db, chiave, regole);
}

CelleRigaFattura celleDellaRiga(const Row &riga)
{
    return {int(riga.integer(de("bns"))), riga.decimal(de("quantita")), riga.decimal(de("prezzo")),
            riga.decimal(de("sconto")), {}};
}

Status valoriMemorizzati(const Database &db, const QString &tabella, qint64 rowid, Values &valori)
{
    auto nome = quotaNome(tabella);
    if (!nome)
        return nome.failure();
    auto letta = db.first(de("SELECT * FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
    if (!letta)
        return letta.failure();
    if (letta->has_value())
        for (auto &[campo, valore] : valori)
            if ((**letta).has(campo))
                valore = (**letta).value(campo);
    return {};
}

} // namespace vesk::sales::editor
