#include "admin/societa.h"

#include "core/contesto.h"

#include <algorithm>

namespace vesk {

using namespace vesk::data;

Values rigaInizialeUtenti(const QString &nome, int codice)
{
    auto i = [](const char *n, QVariant v) { return std::pair{QString::fromLatin1(n), std::move(v)}; };
    return {
        i("codutente", codice), i("dscutente", nome),
        i("grcli", 10), i("cocli", 1), i("grfor", 40), i("cofor", 1),
        i("grcas", 20), i("cocas", 1), i("socas", 1.0),
        i("grban", 20), i("coban", 2), i("soban", 1.0),
        i("grric", 70), i("coric", 1), i("soric", 1.0),
        i("gracq", 60), i("coacq", 1), i("soacq", 1.0),
        i("grbol", 60), i("cobol", 2), i("sobol", 2.0),
        i("grtra", 60), i("cotra", 2), i("sotra", 1.0),
        i("grarr", 70), i("coarr", 2), i("soarr", 1.0),
        i("grarf", 60), i("coarf", 3), i("soarf", 1.0),
        i("cauinc", 0), i("caupag", 0),
        i("ivabol", QStringLiteral("53")), i("ivatra", QStringLiteral("22")), i("codicesdi", QString()),
        i("annoc", 0), i("annok", 0), i("miaporta", 0), i("portam", 0),
    };
}

namespace {

const QString CodiceSocieta = QStringLiteral("codutente");

// Whether a company table's starting rows belong to one company: they
// carry its code.
bool righeDiSocieta(const TableDecl &t)
{
    if (t.store != Store::Company || !t.startingRows)
        return false;
    const QList<Values> righe = t.startingRows();
    return !righe.isEmpty() && std::any_of(righe.first().cbegin(), righe.first().cend(), [](const auto &campo) {
        return campo.first.compare(CodiceSocieta, Qt::CaseInsensitive) == 0;
    });
}

// A Null number counts 0 and a Null text blank: a row saved without its
// ledger defaults must not stop the load.
int intero(const Row &r, const char *campo) { return int(r.integer(QString::fromLatin1(campo))); }
double reale(const Row &r, const char *campo) { return r.real(QString::fromLatin1(campo)); } // double: account numbers, stored as reals
QString testo(const Row &r, const char *campo) { return r.text(QString::fromLatin1(campo)); }
bool nullo(const Row &r, const char *campo) { return r.isNull(QString::fromLatin1(campo)); }
// The 1-character switches hold "0" or "1"; their value as a number.
int cifra(const Row &r, const char *campo) { return testo(r, campo).trimmed().toInt(); }

Result<std::optional<Row>> rigaUtenti(const Database &db, int codice)
{
    return db.first(QStringLiteral("SELECT * FROM utenti WHERE codutente = ?"), {codice});
}

void conti(Contesto &c, const Row &r)
{
    c.gruppo_clienti = intero(r, "grcli");
    c.conto_clienti = intero(r, "cocli");
    c.gruppo_fornitori = intero(r, "grfor");
    c.conto_fornitori = intero(r, "cofor");
    c.gruppo_banca = intero(r, "grban");
    c.conto_banca = intero(r, "coban");
    c.sottoconto_banca = reale(r, "soban");
    c.gruppo_cassa = intero(r, "grcas");
    c.conto_cassa = intero(r, "cocas");
    c.sottoconto_cassa = reale(r, "socas");
    c.causale_incassi = intero(r, "cauinc");
    c.causale_pagamenti = intero(r, "caupag");
    c.gruppo_arrotondamenti = intero(r, "grarr");
    c.conto_arrotondamenti = intero(r, "coarr");
    c.sottoconto_arrotondamenti = reale(r, "soarr");
}

} // namespace

Result<bool> caricaSocietaPrincipale(const Database &db, int codice)
{
    auto r = rigaUtenti(db, codice);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return false;
    const Row &row = **r;
    Contesto &c = contesto();
    c.listino_corrente = testo(row, "codlis");
    conti(c, row);
    c.iva_bolli = testo(row, "ivabol");
    c.iva_trasporto = testo(row, "ivatra");
    // These keep their previous value when the field is Null.
    if (!nullo(row, "nsp1"))
        c.stampante_documenti = intero(row, "nsp1");
    if (!nullo(row, "nsp2"))
        c.stampante_predefinita = intero(row, "nsp2");
    // The e-invoice and mail settings are the company's own: an empty
    // field leaves them empty, never the previous company's.
    c.percorso_fatture = testo(row, "percorsofatture");
    c.indirizzo_pec = testo(row, "miapec");
    c.server_pec = testo(row, "miaserver");
    c.porta_pec = intero(row, "miaporta");
    c.ssl_pec = cifra(row, "miassl");
    c.pec_sdi = testo(row, "pecsdi");
    c.email_commercialista = testo(row, "emailcomm");
    c.ftp_fatture = cifra(row, "ftpfael");
    return true;
}

Result<bool> caricaSocietaContabile(const Database &db, int codice)
{
    auto r = rigaUtenti(db, codice);
    if (!r)
        return r.failure();
    if (!r->has_value())
        return false;
    const Row &row = **r;
    Contesto &c = contesto();
    conti(c, row);
    c.anno_contabile = intero(row, "annok");
    c.gruppo_arrotondamenti_fornitori = intero(row, "grarf");
    c.conto_arrotondamenti_fornitori = intero(row, "coarf");
    c.sottoconto_arrotondamenti_fornitori = reale(row, "soarf");
    c.gruppo_ricavi = intero(row, "grric");
    c.conto_ricavi = intero(row, "coric");
    c.sottoconto_ricavi = reale(row, "soric");
    c.gruppo_acquisti = intero(row, "gracq");
    c.conto_acquisti = intero(row, "coacq");
    c.sottoconto_acquisti = reale(row, "soacq");
    c.gruppo_bolli = intero(row, "grbol");
    c.conto_bolli = intero(row, "cobol");
    c.sottoconto_bolli = reale(row, "sobol");
    c.gruppo_trasporti = intero(row, "grtra");
    c.conto_trasporti = intero(row, "cotra");
    c.sottoconto_trasporti = reale(row, "sotra");
    return true;
}

QStringList tabelleInizialiSocieta(const Schema &schema)
{
    QStringList out;
    for (const TableDecl *t : schema.tables(Store::Company))
        if (righeDiSocieta(*t))
            out << t->name;
    return out;
}

Status scriviRigheInizialiSocieta(const Database &db, const Schema &schema, int codice)
{
    for (const TableDecl *t : schema.tables(Store::Company)) {
        if (!righeDiSocieta(*t))
            continue;
        for (Values riga : t->startingRows()) {
            for (auto &[nome, valore] : riga)
                if (nome.compare(CodiceSocieta, Qt::CaseInsensitive) == 0)
                    valore = codice;
            if (auto s = data::insertIfMissing(db, *t, riga); !s)
                return s.failure();
        }
    }
    return {};
}

QString chiaveParametri(int codiceSocieta)
{
    return QString(QStringLiteral("0") + QString::number(codiceSocieta) + QStringLiteral("A")).left(3);
}

QString serverFtpFatture(int codiceSocieta) { return QStringLiteral("fatture") + QString::number(codiceSocieta); }

Status caricaParametri(const Database &db, int codiceSocieta)
{
    auto r = db.first(QStringLiteral("SELECT gesart FROM parametri WHERE tipo = ?"), {chiaveParametri(codiceSocieta)});
    if (!r)
        return r.failure();
    if (r->has_value())
        contesto().gestione_articoli = (*r)->text(QStringLiteral("gesart"));
    return {};
}

} // namespace vesk
