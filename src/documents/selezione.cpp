#include "documents/selezione.h"

#include "core/formato.h"
#include "documents/parte.h"
#include "core/tabella_gestita.h"
#include "data/schema.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace vesk::documents {

using namespace vesk::data;

namespace {

// Whether the selection names a party: by code, or by a name that does not
// start with a blank.
bool conParte(const SelezioneDocumenti &s)
{
    return s.cliente != 0 || (!s.nomeCliente.isEmpty() && !s.nomeCliente.startsWith(QLatin1Char(' ')));
}

} // namespace

CondizioneSql condizioneSelezione(const SelezioneDocumenti &s, const Disposizione &d, bool conTipo)
{
    CondizioneSql c;
    QStringList parti;
    const auto aggiungi = [&](const QString &campo, const char *confronto, const QVariant &valore) {
        parti << quotaNome(campo).valueOr(QString()) + QLatin1Char(' ') + QLatin1String(confronto) + QStringLiteral(" ?");
        c.valori << valore;
    };
    aggiungi(d.anno, "=", s.anno);
    aggiungi(d.societa, "=", s.societa);
    const bool parte = conParte(s);
    const bool stato = !s.stato.trimmed().isEmpty();
    if ((parte && s.lato != d.lato) || (stato && d.stato.isEmpty())) {
        parti << QStringLiteral("0 = 1");
        c.sql = parti.join(QStringLiteral(" AND "));
        return c;
    }
    if (stato)
        aggiungi(d.stato, "=", s.stato.trimmed());
    if (conTipo && !s.tipo.trimmed().isEmpty())
        aggiungi(QStringLiteral("tipodoc"), "=", s.tipo.trimmed());
    if (s.dal.isValid())
        aggiungi(d.data, ">=", s.dal.toString(Qt::ISODate));
    if (s.al.isValid())
        aggiungi(d.data, "<=", s.al.toString(Qt::ISODate));
    if (s.numeroDal != 0)
        aggiungi(d.numero, ">=", s.numeroDal);
    if (s.numeroAl != 0)
        aggiungi(d.numero, "<=", s.numeroAl);
    if (s.cliente != 0)
        aggiungi(d.parte, "=", s.cliente);
    else if (parte)
        aggiungi(parteDi(d.lato).nome, "=", s.nomeCliente.trimmed());
    c.sql = parti.join(QStringLiteral(" AND "));
    return c;
}

Result<qint64> ultimoNumeroTipo(const Database &db, int societa, int anno, const QString &tipo)
{
    auto n = ultimoNumeroSerie(db, societa, anno, tipo);
    if (!n)
        return n.failure();
    return n->value_or(0);
}

Result<std::optional<qint64>> ultimoNumeroSerie(const Database &db, int societa, int anno, const QString &tipo)
{
    auto t = tables::tipoDocumento(db, tipo);
    if (!t)
        return t.failure();
    if (!t->has_value() || (**t).numeratore.trimmed().isEmpty())
        return std::optional<qint64>();
    return tables::ultimoNumero(db, {societa, (**t).numeratore, anno});
}

Status tipoAmmesso(const QString &tipo, const QStringList &tipi)
{
    if (tipi.isEmpty())
        return {};
    for (const QString &t : tipi)
        if (t.trimmed().compare(tipo.trimmed(), Qt::CaseInsensitive) == 0)
            return {};
    return fail(QStringLiteral("ATTENZIONE !!!. Il tipo documento \"%1\" non è tra quelli ammessi qui (%2): nulla è "
                               "stato fatto !!!")
                    .arg(tipo.trimmed(), tipi.join(QStringLiteral(", "))));
}

Status controllaSelezione(const SelezioneDocumenti &s, const Disposizione &d, const QStringList &tipi)
{
    const bool parte = conParte(s);
    if (parte && s.lato != d.lato)
        return fail(msgParteAttesa(d.lato));
    if (!tipi.isEmpty())
        if (Status t = tipoAmmesso(s.tipo, tipi); !t)
            return t;
    if (!s.stato.trimmed().isEmpty() && d.stato.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!!. Questi documenti non hanno uno stato da selezionare"));
    return {};
}

namespace {

constexpr double CodiceMassimo = std::numeric_limits<qint32>::max();

// A typed number bound: the whole number the box holds, halves to the
// even neighbour; 0 (no bound) when it holds no number.
int limiteNumero(const QString &testo)
{
    const auto n = leggiNumero(testo.trimmed(), IntervalloIntero32);
    return n ? int(std::nearbyint(*n)) : 0;
}

} // namespace

LetturaSelezione leggiSelezione(const SelezioneDigitata &d, Lato lato)
{
    LetturaSelezione l;
    l.selezione.lato = lato;
    const auto rifiuta = [&l](const QString &errore, CasellaSelezione casella) {
        l.errore = errore;
        l.casella = casella;
        return l;
    };
    for (auto [testo, data, casella] : {std::tuple{&d.dal, &l.selezione.dal, CasellaSelezione::Dal},
                                        std::tuple{&d.al, &l.selezione.al, CasellaSelezione::Al}}) {
        if (testo->trimmed().isEmpty())
            continue;
        const auto letta = leggiData(testo->trimmed());
        if (!letta)
            return rifiuta(MsgDataSelezioneErrata, casella);
        *data = *letta;
    }
    l.selezione.numeroDal = limiteNumero(d.numeroDal);
    l.selezione.numeroAl = limiteNumero(d.numeroAl);
    const QString codice = d.cliente.trimmed();
    if (!codice.isEmpty()) {
        bool intero = false;
        const qint64 c = codice.toLongLong(&intero);
        if (!intero || c < 0 || c > qint64(CodiceMassimo))
            return rifiuta(lato == Lato::Acquisto ? MsgCodiceFornitoreErrato : MsgCodiceClienteErrato,
                           CasellaSelezione::Cliente);
        l.selezione.cliente = c;
    }
    l.selezione.nomeCliente = d.nomeCliente;
    return l;
}

qint64 codiceClienteDigitato(const QString &testo)
{
    const double v = std::nearbyint(valoreNumerico(testo));
    return std::isfinite(v) && v >= 0 && v <= CodiceMassimo ? qint64(v) : 0;
}

} // namespace vesk::documents
