#include "documents/trasporto.h"

#include "core/formato.h"
#include "core/righe_griglia.h"
#include "core/tabella_gestita.h"
#include "data/decimal.h"

namespace vesk::documents {

using namespace vesk::data;

namespace {

const char *sqlTrasporto(TabellaTrasporto t)
{
    switch (t) {
    case TabellaTrasporto::Causali:
        return "SELECT codcau AS codice, dsccausale AS descrizione, gestio AS gestione FROM causave ORDER BY rowid";
    case TabellaTrasporto::Porto:
        return "SELECT codpor AS codice, dscporto AS descrizione FROM porto ORDER BY dscporto, codpor";
    case TabellaTrasporto::ACura:
        return "SELECT codcur AS codice, dsccura AS descrizione FROM acura ORDER BY dsccura, codcur";
    case TabellaTrasporto::Aspetto:
        return "SELECT codasp AS codice, dscaspetto AS descrizione FROM aspetto ORDER BY dscaspetto, codasp";
    }
    return "";
}

QString taglia25(const QString &t) { return t.trimmed().left(LunghezzaTrasporto); }

LetturaTrasporto rifiuto(const QString &testo, CasellaTrasporto casella)
{
    LetturaTrasporto l;
    l.errore = testo;
    l.casella = casella;
    return l;
}

// A number box: empty is 0, anything else must be a number.
std::optional<double> numeroTrasporto(const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return 0.0;
    return leggiNumero(testo, IntervalloImporto);
}

// The expenses box, read exactly: empty is 0.
std::optional<Decimal> importoTrasporto(const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return Decimal();
    return leggiImporto(testo, IntervalloImporto);
}

QString nonNumero(const QString &campo)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero").arg(campo);
}

} // namespace

Result<QList<VoceTrasporto>> vociTrasporto(const Database &db, TabellaTrasporto tabella)
{
    auto righe = db.query(QString::fromLatin1(sqlTrasporto(tabella)));
    if (!righe)
        return righe.failure();
    QList<VoceTrasporto> voci;
    for (const Row &r : std::as_const(*righe))
        voci.append({int(r.integer(QStringLiteral("codice"))), r.text(QStringLiteral("descrizione")),
                     r.has(QStringLiteral("gestione")) ? r.text(QStringLiteral("gestione")) : QString()});
    return voci;
}

std::optional<VoceTrasporto> vocePredefinita(const QList<VoceTrasporto> &voci)
{
    for (const VoceTrasporto &v : voci)
        if (v.codice == 1)
            return v;
    return std::nullopt;
}

LetturaTrasporto leggiTrasporto(const TrasportoDigitato &t, bool causaleObbligatoria, bool dataObbligatoria)
{
    LetturaTrasporto l;
    DatiTrasporto &d = l.dati;
    if (dataObbligatoria || !t.data.trimmed().isEmpty()) {
        auto data = leggiData(t.data);
        if (!data)
            return rifiuto(MessaggioDataNonCorretta, CasellaTrasporto::Data);
        d.data = *data;
    }
    if (!t.uscita.trimmed().isEmpty()) {
        auto uscita = leggiData(t.uscita);
        if (!uscita)
            return rifiuto(MessaggioDataNonCorretta, CasellaTrasporto::Uscita);
        d.uscita = *uscita;
    }
    if (!t.ora.trimmed().isEmpty()) {
        QTime ora = QTime::fromString(t.ora.trimmed(), QStringLiteral("H:mm"));
        if (!ora.isValid())
            ora = QTime::fromString(t.ora.trimmed(), QStringLiteral("H:mm:ss"));
        if (!ora.isValid())
            return rifiuto(MsgOraNonCorretta, CasellaTrasporto::Ora);
        d.ora = ora;
    }
    // Packages and weight are counted and weighed goods: never below 0.
    const std::tuple<const QString *, double *, const char *, CasellaTrasporto> numeri[] = { // double: packages and weight
        {&t.colli, &d.colli, "Nr.Colli", CasellaTrasporto::Colli},
        {&t.peso, &d.peso, "Peso(Kg)", CasellaTrasporto::Peso},
    };
    for (const auto &[testo, valore, campo, casella] : numeri) {
        auto n = numeroTrasporto(*testo);
        if (!n)
            return rifiuto(nonNumero(QString::fromUtf8(campo)), casella);
        if (*n < 0)
            return rifiuto(QStringLiteral("ATTENZIONE !!! Il campo %1 non può essere negativo").arg(QString::fromUtf8(campo)),
                           casella);
        *valore = *n;
    }
    const auto spese = importoTrasporto(t.spese);
    if (!spese)
        return rifiuto(nonNumero(QStringLiteral("Spese Trasporto")), CasellaTrasporto::Spese);
    d.spese = *spese;
    if (!t.causale && causaleObbligatoria)
        return rifiuto(MsgCausaleMancante, CasellaTrasporto::Causale);
    if (t.causale) {
        d.causa = taglia25(t.causale->descrizione);
        d.gestione = t.causale->gestione.trimmed();
    }
    d.aspetto = taglia25(t.aspetto);
    d.porto = taglia25(t.porto);
    d.acura = taglia25(t.acura);
    d.note = t.note.trimmed().left(50);
    return l;
}

bool dateNonCongruenti(const DatiTrasporto &d)
{
    return d.data.isValid() && d.uscita.isValid() && d.uscita < d.data;
}

Values valoriTrasporto(const DatiTrasporto &d)
{
    return {
        {QStringLiteral("dataus"), d.uscita.isValid() ? QVariant(d.uscita.toString(Qt::ISODate)) : QVariant()},
        {QStringLiteral("oraus"), d.ora.isValid() ? QVariant(d.ora.toString(QStringLiteral("HH:mm:ss"))) : QVariant()},
        {QStringLiteral("colli"), d.colli},
        {QStringLiteral("peso"), d.peso},
        {QStringLiteral("spese"), d.spese},
        {QStringLiteral("aspetto"), d.aspetto},
        {QStringLiteral("porto"), d.porto},
        {QStringLiteral("acura"), d.acura},
        {QStringLiteral("causa"), d.causa},
        {QStringLiteral("note"), d.note},
    };
}

Values valoriTrasporto(const DatiTrasporto &d, const QStringList &campi)
{
    Values v;
    for (const auto &campo : valoriTrasporto(d))
        if (campi.contains(campo.first))
            v.append(campo);
    return v;
}

int copieDigitate(const QString &testo)
{
    const double v = valoreNumerico(testo);
    if (!(v >= 1))
        return 1;
    return v > 32767 ? 32767 : arrotondaIntero(v);
}

} // namespace vesk::documents
