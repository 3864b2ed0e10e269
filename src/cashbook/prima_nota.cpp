#include "cashbook/prima_nota.h"

#include "documents/salvataggio.h"
#include "sales/editor/cassa.h"

namespace vesk::cashbook {

using namespace vesk::data;

namespace {

QString k(const char *nome) { return QString::fromUtf8(nome); }

QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

QVariant dataOVuota(const QDate &d) { return d.isValid() ? QVariant(iso(d)) : QVariant(); }

// The fields a movement entered by hand writes, new or corrected alike.
Values campiMovimento(const MovimentoManuale &m)
{
    return {
        {k("codclifor"), m.banca},
        {k("codcategoria"), m.categoria},
        {k("datadocumento"), dataOVuota(m.dataDocumento)},
        {k("numdocumento"), m.numeroDocumento ? QVariant(*m.numeroDocumento) : QVariant()},
        {k("importo"), QVariant::fromValue(m.importo)},
        {k("datascadenza"), dataOVuota(m.dataRegistrazione)},
        {k("finescadenza"), dataOVuota(m.dataRegistrazione)},
        {k("pagato"), m.incasso ? CausaleIncassoManuale : CausalePagamento},
        {k("tipo"), k("F")},
        {k("tipmov"), k("P")},
        {k("da"), m.incasso ? k("D") : k("A")},
        {k("tipopagamento"), 0},
        {k("note"), m.note},
    };
}

QString bancaA35(const QString &descrizione) { return descrizione.left(35).leftJustified(35, QLatin1Char(' ')); }

} // namespace

TableDecl tabellaComepago()
{
    TableDecl t;
    t.name = k("comepago");
    t.store = Store::Company;
    t.columns = {
        integer(k("codcategoria")).corto().positivo().detta(k("Codice")),
        text(k("dsccategoria"), 30).detta(k("Categoria")),
    };
    t.indexes = {{k("primary"), {k("codcategoria")}, true}};
    t.startingRows = [] {
        QList<Values> righe;
        const char *nomi[] = {"INCASSI DA CLIENTI", "PAGAMENTI A FORNITORI", "SPESE GENERALI", "VERSAMENTI E PRELIEVI",
                              "ALTRI MOVIMENTI"};
        int codice = 0;
        for (const char *nome : nomi)
            righe.append(Values{{k("codcategoria"), ++codice}, {k("dsccategoria"), k(nome)}});
        return righe;
    };
    return t;
}

CondizioneSql condizioneMovimenti(const SelezionePrimaNota &s)
{
    CondizioneSql c{k("codutente = ?"), {s.societa}};
    if (s.categoria != 0) {
        c.sql += k(" AND codcategoria = ?");
        c.valori << s.categoria;
    }
    if (s.banca != 0) {
        c.sql += k(" AND codclifor = ?");
        c.valori << s.banca;
    }
    if (s.dal.isValid()) {
        c.sql += k(" AND datascadenza >= ?");
        c.valori << iso(s.dal);
    }
    if (s.al.isValid()) {
        c.sql += k(" AND datascadenza <= ?");
        c.valori << iso(s.al);
    }
    return c;
}

void aggiungiMovimento(TotaliPrimaNota &t, const SelezionePrimaNota &s, const QString &da, const QString &tipo,
                       Decimal importo, const QDate &data)
{
    const bool dare = da.trimmed() == k("D");
    const Decimal conSegno = tipo.trimmed() == k("F") ? importo : -importo;
    if (dare) {
        t.dare += conSegno;
        t.saldo += conSegno;
    } else {
        t.avere += conSegno;
        t.saldo -= conSegno;
    }
    if (!s.saldoIniziale.isZero() && data.isValid() && s.dataSaldoIniziale.isValid() && data >= s.dataSaldoIniziale)
        t.finale += dare ? importo : -importo;
    ++t.movimenti;
}

Result<TotaliPrimaNota> totaliPrimaNota(const Database &db, const SelezionePrimaNota &s)
{
    const CondizioneSql c = condizioneMovimenti(s);
    auto st = db.prepare(k("SELECT da, tipo, importo, datascadenza FROM pnota WHERE ") + c.sql);
    if (!st)
        return st.failure();
    st->bindAll(c.valori);
    TotaliPrimaNota t;
    t.finale = s.saldoIniziale;
    while (true) {
        auto passo = st->step();
        if (!passo)
            return passo.failure();
        if (!*passo)
            break;
        const QVariant giorno = st->column(3);
        const QDate data = giorno.isNull() ? QDate() : QDate::fromString(giorno.toString().left(10), Qt::ISODate);
        aggiungiMovimento(t, s, st->column(0).toString(), st->column(1).toString(), decimalValue(st->column(2)), data);
    }
    return t;
}

Result<Rows> movimentiPrimaNota(const Database &db, const SelezionePrimaNota &s)
{
    const CondizioneSql c = condizioneMovimenti(s);
    return db.query(k("SELECT * FROM pnota WHERE ") + c.sql + k(" ORDER BY datascadenza, codpnota"), c.valori);
}

Result<qint64> registraMovimento(const Database &db, const MovimentoManuale &m)
{
    static const TableDecl pnota = sales::editor::tabellaPnota();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto codice = sales::editor::prossimoId(db, "pnota", "codpnota", m.societa);
    if (!codice)
        return codice.failure();
    Values valori = {{k("codutente"), m.societa}, {k("codpnota"), *codice}, {k("codpagamento"), 0},
                     {k("nrata"), 1}, {k("dscbanca"), bancaA35(m.descrizioneBanca)}};
    valori += campiMovimento(m);
    if (auto ok = documents::controllaValori(pnota, valori); !ok)
        return ok.failure();
    if (auto scritta = db.insert(pnota.name, valori); !scritta)
        return scritta.failure();
    if (auto fine = tx.commit(); !fine)
        return fine.failure();
    return *codice;
}

Result<std::optional<Row>> leggiMovimento(const Database &db, int societa, qint64 codice)
{
    return db.first(k("SELECT * FROM pnota WHERE codutente = ? AND codpnota = ?"), {societa, codice});
}

Status aggiornaMovimento(const Database &db, qint64 codice, const MovimentoManuale &m, bool bancaCambiata)
{
    static const TableDecl pnota = sales::editor::tabellaPnota();
    Values valori = campiMovimento(m);
    if (bancaCambiata)
        valori.append({k("dscbanca"), bancaA35(m.descrizioneBanca)});
    if (auto ok = documents::controllaValori(pnota, valori); !ok)
        return ok;
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto cambiate = db.update(pnota.name, valori, {{k("codutente"), m.societa}, {k("codpnota"), codice}});
    if (!cambiate)
        return cambiate.failure();
    if (*cambiate == 0)
        return fail(MsgMovimentoScomparso, Causa::Scomparsa);
    return tx.commit();
}

Status eliminaMovimento(const Database &db, int societa, qint64 codice)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto tolte = db.remove(k("pnota"), {{k("codutente"), societa}, {k("codpnota"), codice}});
    if (!tolte)
        return tolte.failure();
    if (*tolte == 0)
        return fail(MsgMovimentoScomparso, Causa::Scomparsa);
    return tx.commit();
}

Result<QString> descrizioneBanca(const Database &db, qint64 codice)
{
    auto r = db.first(k("SELECT dscbanca FROM banche WHERE codbanca = ?"), {codice});
    if (!r)
        return r.failure();
    return *r ? rtrim((*r)->text(k("dscbanca"))) : QString();
}

Result<QString> descrizioneCategoria(const Database &db, int codice)
{
    auto r = db.first(k("SELECT dsccategoria FROM comepago WHERE codcategoria = ?"), {codice});
    if (!r)
        return r.failure();
    return *r ? rtrim((*r)->text(k("dsccategoria"))) : QString();
}

} // namespace vesk::cashbook
