#include "core/righe_griglia.h"

#include "core/formato.h"
#include "core/tabella_gestita.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace vesk {

using namespace vesk::data;

namespace {

// Whether a row other than `rowid` already holds the unique key of
// `valori`; a key column that `valori` leaves out keeps the value the row
// `rowid` stores.
Result<bool> chiaveGiaUsata(const Database &db, const TableDecl &tabella, qint64 rowid, const Values &valori)
{
    const Index *chiave = tabella.uniqueKey();
    if (!chiave)
        return false;
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    QStringList condizioni;
    QVariantList parametri;
    for (const QString &c : chiave->columns) {
        auto colonna = quotaNome(c);
        if (!colonna)
            return colonna.failure();
        auto it = std::find_if(valori.cbegin(), valori.cend(), [&c](const auto &p) { return p.first == c; });
        if (it == valori.cend() && rowid != 0) {
            condizioni << *colonna + QStringLiteral(" IS (SELECT ") + *colonna + QStringLiteral(" FROM ") + *nome +
                              QStringLiteral(" WHERE rowid = ?)");
            parametri << rowid;
        } else {
            condizioni << *colonna + QStringLiteral(" = ?");
            parametri << (it == valori.cend() ? QVariant() : it->second);
        }
    }
    parametri << rowid;
    auto doppia = db.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND rowid <> ?")
                               .arg(*nome, condizioni.join(QStringLiteral(" AND "))),
                           parametri);
    if (!doppia)
        return doppia.failure();
    return doppia->has_value();
}

Status riscrivi(const Database &db, const TableDecl &tabella, qint64 rowid, const Values &valori,
                const ControlliGriglia &controlli)
{
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    // The row as stored is read only for a check that compares with it.
    if (controlli.modifica) {
        auto prima = db.first(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
        if (!prima)
            return prima.failure();
        if (*prima)
            if (auto permessa = controlli.modifica(db, **prima, valori); !permessa)
                return permessa;
    }
    QStringList assegna;
    QVariantList parametri;
    for (const auto &[campo, v] : valori) {
        auto colonna = quotaNome(campo);
        if (!colonna)
            return colonna.failure();
        assegna << *colonna + QStringLiteral(" = ?");
        parametri << v;
    }
    parametri << rowid;
    auto n = db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(*nome, assegna.join(QStringLiteral(", "))),
                     parametri);
    if (!n)
        return n.failure();
    // Another desktop deleted the row meanwhile: nothing was written.
    if (*n == 0)
        return fail(MessaggioRigaScomparsa, Causa::Scomparsa);
    return {};
}

QString numero(qint64 n) { return QString::number(n); }

} // namespace

QString messaggioCampoMancante(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve essere inserito !!!").arg(c.intestazione());
}

QString messaggioFuoriLimiti(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve essere compreso fra %2 e %3")
        .arg(c.intestazione(), numero(c.minimo()), numero(c.massimo()));
}

QString messaggioNegativo(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 non può essere negativo").arg(c.intestazione());
}

QString messaggioTroppoLungo(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 accetta al massimo %2 caratteri")
        .arg(c.intestazione(), numero(c.width));
}

QString messaggioNonNumero(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(c.intestazione());
}

QString messaggioImportoFuoriLimiti(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il valore del campo %1 è fuori dai limiti").arg(c.intestazione());
}

QString messaggioNonIntero(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero intero").arg(c.intestazione());
}

QString messaggioNonInArchivio(const Column &c)
{
    return QStringLiteral("ATTENZIONE !!! Il codice del campo %1 non è in archivio").arg(c.intestazione());
}

namespace {

// The largest amount a real column takes: what an exact amount holds.
constexpr double ImportoMassimo = 922337203685477.0;

Status controllaNumero(const Column &c, const QVariant &valore)
{
    if (valore.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = valore.value<Decimal>();
        if (!d.isValid())
            return fail(messaggioImportoFuoriLimiti(c));
        if (!c.negativi && d < Decimal())
            return fail(messaggioNegativo(c));
        return {};
    }
    bool ok = false;
    const double x = valore.toDouble(&ok);
    if (!ok || !std::isfinite(x))
        return fail(messaggioNonNumero(c));
    if (std::fabs(x) > ImportoMassimo)
        return fail(messaggioImportoFuoriLimiti(c));
    if (!c.negativi && x < 0)
        return fail(messaggioNegativo(c));
    return {};
}

bool dataValida(const QVariant &valore)
{
    if (valore.metaType().id() == QMetaType::QDate || valore.metaType().id() == QMetaType::QDateTime)
        return valore.toDate().isValid();
    const QString t = valore.toString().trimmed();
    return t.isEmpty() || QDate::fromString(t.left(10), Qt::ISODate).isValid();
}

} // namespace

Status controllaValore(const Column &c, const QVariant &valore)
{
    if (valore.isNull() || !valore.isValid())
        return {};
    switch (c.kind) {
    case Kind::Text:
        if (c.width > 0 && rtrim(valore.toString()).size() > c.width)
            return fail(messaggioTroppoLungo(c));
        return {};
    case Kind::Integer: {
        bool ok = false;
        const qint64 n = valore.toLongLong(&ok);
        if (!ok || n < c.minimo() || n > c.massimo())
            return fail(messaggioFuoriLimiti(c));
        return {};
    }
    case Kind::Real:
        return controllaNumero(c, valore);
    case Kind::Date:
    case Kind::DateTime:
        if (!dataValida(valore))
            return fail(MessaggioDataNonCorretta);
        return {};
    }
    return {};
}

Result<QVariant> valoreDigitato(const Column &c, const QString &testo)
{
    const QString t = rtrim(testo).trimmed();
    if (t.isEmpty())
        return QVariant();
    QVariant valore;
    switch (c.kind) {
    case Kind::Integer: {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok)
            return fail(messaggioNonIntero(c));
        valore = n;
        break;
    }
    case Kind::Real: {
        auto n = leggiNumero(t);
        if (!n)
            return fail(messaggioNonNumero(c));
        valore = *n;
        break;
    }
    case Kind::Date:
    case Kind::DateTime: {
        auto d = leggiData(t);
        if (!d)
            return fail(MessaggioDataNonCorretta);
        valore = d->toString(Qt::ISODate);
        break;
    }
    case Kind::Text:
        valore = rtrim(testo);
        break;
    }
    if (auto adatto = controllaValore(c, valore); !adatto)
        return adatto.failure();
    return valore;
}

Status controllaValori(const TableDecl &tabella, const Values &valori, bool chiaveIntera)
{
    for (const auto &[campo, v] : valori)
        if (const Column *c = tabella.column(campo))
            if (auto esito = controllaValore(*c, v); !esito)
                return esito;
    const Index *chiave = tabella.uniqueKey();
    if (!chiave)
        return {};
    for (const QString &campo : chiave->columns) {
        auto it = std::find_if(valori.cbegin(), valori.cend(), [&campo](const auto &p) { return p.first == campo; });
        if (it == valori.cend() && !chiaveIntera)
            continue;
        const bool vuoto = it == valori.cend() || it->second.isNull() || rtrim(it->second.toString()).isEmpty();
        if (vuoto)
            if (const Column *c = tabella.column(campo))
                return fail(messaggioCampoMancante(*c));
    }
    return {};
}

Result<RigaScritta> scriviRigaGriglia(const Database &db, const TableDecl &tabella, qint64 rowid, Values valori,
                                      const ControlliGriglia &controlli)
{
    // A stored row keeps the key columns the grid does not show.
    if (auto dichiarata = controllaValori(tabella, valori, rowid == 0); !dichiarata)
        return dichiarata.failure();
    if (controlli.riga) {
        auto controllo = controlli.riga(valori);
        if (!controllo)
            return controllo.failure();
    }
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto doppia = chiaveGiaUsata(db, tabella, rowid, valori);
    if (!doppia)
        return doppia.failure();
    if (*doppia)
        return fail(MessaggioChiaveDoppia);
    if (rowid == 0) {
        auto nuovo = db.insert(tabella.name, valori);
        if (!nuovo)
            return nuovo.failure();
        rowid = *nuovo;
    } else if (auto riscritta = riscrivi(db, tabella, rowid, valori, controlli); !riscritta) {
        return riscritta.failure();
    }
    auto fine = tx.commit();
    if (!fine)
        return fine.failure();
    return RigaScritta{rowid, std::move(valori)};
}

Status eliminaRigaGriglia(const Database &db, const TableDecl &tabella, qint64 rowid, const ControlliGriglia &controlli)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    auto letta = db.first(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
    if (!letta)
        return letta.failure();
    if (!*letta)
        return fail(MessaggioRigaScomparsa, Causa::Scomparsa);
    if (controlli.eliminazione) {
        auto permessa = controlli.eliminazione(db, **letta);
        if (!permessa)
            return permessa;
    }
    auto n = db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(*nome), {rowid});
    if (!n)
        return n.failure();
    return tx.commit();
}

} // namespace vesk
