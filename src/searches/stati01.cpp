#include "searches/stati01.h"

namespace vesk::searches {

using namespace vesk::data;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

TableDecl tabellaStati01()
{
    TableDecl t;
    t.name = TabellaRicerche;
    t.store = Store::Company;
    t.columns = {
        integer(s("codcom")).corto().detta(s("Operatore")),
        integer(s("codutente")).corto().detta(s("Società")),
        integer(s("anno")).corto().detta(s("Anno")),
        integer(s("numero")).detta(s("Numero")),
        date(s("data")).detta(s("Data")),
        text(s("tipodoc"), 13).detta(s("Tipo doc.")),
        integer(s("bns")).corto().detta(s("Riga")),
        integer(s("cliente")).detta(s("Cliente")),
        text(s("dsccliente"), 45).detta(s("Ragione sociale")),
        text(s("dscsede"), 45).detta(s("Sede")),
        real(s("totale")).detta(s("Totale")),
        text(s("codart"), 15).detta(s("Codice")),
        text(s("desart"), 60).detta(s("Descrizione")),
        text(s("umart"), 2).detta(s("UM")),
        text(s("desfor"), 45).detta(s("Fornitore")),
        text(s("desgru"), 20).detta(s("Gruppo")),
        real(s("qua")).detta(s("Quantità")),
        real(s("przven")).detta(s("Prezzo")),
        real(s("valven")).detta(s("Valore")),
        text(s("ivart"), 2).detta(s("Iva")),
        integer(s("annofa")).corto().detta(s("Anno fatt.")),
        integer(s("numfa")).detta(s("Nr.Fatt.")),
        date(s("datafa")).detta(s("Data fatt.")),
        text(s("numbol"), 10).detta(s("Nr.Bolla")),
        date(s("datbol")).detta(s("Data bolla")),
        real(s("valcos")).detta(s("Valore costo")),
        real(s("cofart")).detta(s("Costo medio")),
        real(s("ricarica")).detta(s("Ricarica")),
        real(s("qinv")).detta(s("Q.tà inventario")),
        real(s("qven")).detta(s("Q.tà venduta")),
        text(s("tipart"), 1).detta(s("Tipo art.")),
        // The leading number of `codart` in the sales statistics' rows, by
        // which their code search compares and orders codes.
        integer(s("numart")).detta(s("Numero codice")),
    };
    // Every search reads and replaces the rows of one operator.
    t.indexes = {{s("codcom"), {s("codcom")}, false}};
    return t;
}

Result<qint64> sostituisciRighe(const Database &db, int operatore, const Riempimento &riempi)
{
    Transaction tr(db);
    if (!tr.ok())
        return tr.failure();
    if (auto via = db.exec(s("DELETE FROM stati01 WHERE codcom = ?"), {operatore}); !via)
        return via.failure();
    auto scritte = riempi(db);
    if (!scritte)
        return scritte.failure();
    if (Status fatto = tr.commit(); !fatto)
        return fatto.failure();
    return *scritte;
}

Result<qint64> aggiungiRiga(const Database &db, int operatore, Values valori)
{
    if (operatore != 0)
        valori.prepend({s("codcom"), operatore});
    return db.insert(TabellaRicerche, valori);
}

Result<Rows> righeOperatore(const Database &db, int operatore, const QStringList &ordine)
{
    QStringList campi;
    for (const QString &c : ordine) {
        auto nome = quotaNome(c);
        if (!nome)
            return nome.failure();
        campi << *nome;
    }
    campi << s("rowid");
    return db.query(s("SELECT rowid, * FROM stati01 WHERE codcom = ? ORDER BY ") + campi.join(QLatin1Char(',')),
                    {operatore});
}

Result<qint64> eliminaRighe(const Database &db, int operatore, const QList<qint64> &rowid)
{
    if (rowid.isEmpty())
        return qint64(0);
    Transaction tr(db);
    if (!tr.ok())
        return tr.failure();
    qint64 tolte = 0;
    for (qint64 id : rowid) {
        auto via = db.exec(s("DELETE FROM stati01 WHERE rowid = ? AND codcom = ?"), {id, operatore});
        if (!via)
            return via.failure();
        tolte += *via;
    }
    if (Status fatto = tr.commit(); !fatto)
        return fatto.failure();
    return tolte;
}

Decimal valoreOZero(const Row &riga, const QString &campo)
{
    if (!riga.has(campo) || riga.isNull(campo) || riga.text(campo).trimmed().isEmpty())
        return Decimal();
    return riga.decimal(campo);
}

} // namespace vesk::searches
