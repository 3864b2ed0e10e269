#include "documents/riepiloghi.h"

#include "admin/contesto_admin.h"
#include "core/percorsi.h"
#include "data/database.h"
#include "tables/convenzione_iva.h"

namespace vesk::documents {
namespace {

const QString &troppeAliquote = MsgTroppeAliquote;

QString chiave(const QString &codice) { return data::rtrim(codice).toUpper(); }

// Adds the line to the slot holding `codice`, or to the first empty slot
// of 1..`ultimo` described as `descrizione`; false when all of them hold
// other codes.
bool accumula(std::array<FixedText<2>, RiepilogoIva::slot + 1> &codici,
              std::array<FixedText<15>, RiepilogoIva::slot + 1> &descrizioni,
              std::array<Decimal, RiepilogoIva::slot + 1> &imponibili,
              std::array<Decimal, RiepilogoIva::slot + 1> &imposte,
              const FixedText<2> &codice, const QString &descrizione, Decimal importo, int aliquota,
              int *slotVuoto = nullptr, int ultimo = RiepilogoIva::slot)
{
    // The slot keeps the line's total as the line keeps it, a price's fifth
    // decimal included, so that the code's taxable rounds to the cent as
    // the line does; the line's tax is an amount, rounded once to four
    // decimals on the exact product.
    const Decimal imposta = moltiplica(importo, Decimal::fromUnits(aliquota * (Decimal::Scale / 100)),
                                       Decimal::DecimaliImporto);
    bool preso = false;
    int i = 0;
    if (slotVuoto && codice == QStringLiteral("  ")) {
        // A blank code keeps the slot it took; a free slot is one that no
        // code and no blank code holds.
        i = *slotVuoto;
        if (i == 0) {
            for (int s = 1; s <= RiepilogoIva::slot && i == 0; ++s)
                if (codici[s] == QStringLiteral("  "))
                    i = s;
            preso = i != 0;
            *slotVuoto = i;
        }
    } else {
        i = slotCodice(codici, codice, &preso, slotVuoto ? *slotVuoto : 0, ultimo);
    }
    if (i == 0)
        return false;
    if (!preso) {
        imponibili[i] += importo;
        imposte[i] += imposta;
    } else {
        descrizioni[i] = descrizione;
        imponibili[i] = importo;
        imposte[i] = imposta;
    }
    return true;
}

} // namespace

int slotCodice(std::array<FixedText<2>, RiepilogoIva::slot + 1> &codici, const FixedText<2> &codice, bool *preso,
               int riservato, int ultimo)
{
    if (preso)
        *preso = false;
    for (int i = 1; i <= ultimo; ++i)
        if (codici[i] == codice && i != riservato)
            return i;
    for (int i = 1; i <= ultimo; ++i) {
        if (codici[i] == QStringLiteral("  ") && i != riservato) {
            codici[i] = codice.value();
            if (preso)
                *preso = true;
            return i;
        }
    }
    return 0;
}

void RiepilogoIva::azzera()
{
    slotCodiceVuoto = 0;
    aliquotaDelCodice.fill(0);
    for (int i = 0; i <= slot; ++i) {
        codici_iva[i] = QStringLiteral("  ");
        descrizioni_iva[i] = QString();
        imponibile_iva[i] = Decimal();
        imposta_iva[i] = Decimal();
        codici_iva_omaggio[i] = QStringLiteral("  ");
        descrizioni_omaggio[i] = QString();
        imponibile_omaggio[i] = Decimal();
        imposta_omaggio[i] = Decimal();
    }
}

Result<TabellaAliquote> TabellaAliquote::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db)
        return db.failure();
    return carica(*db);
}

Result<TabellaAliquote> TabellaAliquote::carica(const data::Database &db)
{
    auto righe = db.query(QStringLiteral("SELECT codali, perce, dscaliquo FROM aliquote"));
    if (!righe)
        return righe.failure();
    TabellaAliquote tabella;
    for (const data::Row &r : std::as_const(*righe))
        tabella.righe_.insert(chiave(r.text(QStringLiteral("codali"))),
                              {r.real(QStringLiteral("perce")), r.text(QStringLiteral("dscaliquo"))}); // double: a VAT rate
    return tabella;
}

const TabellaAliquote::Aliquota *TabellaAliquote::trova(const QString &codice) const
{
    auto it = righe_.constFind(chiave(codice));
    return it == righe_.constEnd() ? nullptr : &*it;
}

Result<QString> civagen(RiepilogoIva &r, const TabellaAliquote &aliquote, const RigaIva &riga)
{
    FixedText<2> codice;
    codice = riga.codice;
    // A rate read from the code needs the table only for the description
    // of a code not yet in the summary.
    int giaPresente = 0;
    if (riga.aliquotaDalCodice && riga.tipo == QStringLiteral("V"))
        for (int i = 1; i <= RiepilogoIva::slot && giaPresente == 0; ++i)
            if (r.codici_iva[i] == codice && (!(codice == QStringLiteral("  ")) || i == r.slotCodiceVuoto))
                giaPresente = i;
    const TabellaAliquote::Aliquota *a = giaPresente != 0 ? nullptr : aliquote.trova(riga.codice);
    if (!a && !riga.aliquotaDalCodice)
        return QString();
    const QString descrizione = a ? a->dscaliquo : QString();
    int aliquota = 0;
    if (giaPresente != 0)
        aliquota = r.aliquotaDelCodice[giaPresente];
    else
        aliquota = arrotondaIntero(riga.aliquotaDalCodice ? tables::aliquotaDaCodice(riga.codice) : a->perce);
    if (riga.senzaImposta)
        aliquota = 0;
    const Decimal importo = riga.importo;
    bool sommata = true;
    if (riga.tipo == QStringLiteral("V")) {
        sommata = accumula(r.codici_iva, r.descrizioni_iva, r.imponibile_iva, r.imposta_iva, codice, descrizione,
                           importo, aliquota, riga.aliquotaDalCodice ? &r.slotCodiceVuoto : nullptr);
        // The code's rate kept with its slot for the code's next lines.
        if (sommata && riga.aliquotaDalCodice && giaPresente == 0 && !riga.senzaImposta)
            for (int i = 1; i <= RiepilogoIva::slot; ++i)
                if (r.codici_iva[i] == codice && (!(codice == QStringLiteral("  ")) || i == r.slotCodiceVuoto))
                    r.aliquotaDelCodice[i] = aliquota;
    }
    else if (riga.tipo == QStringLiteral("O")) {
        if (!accumula(r.codici_iva_omaggio, r.descrizioni_omaggio, r.imponibile_omaggio, r.imposta_omaggio, codice,
                      QStringLiteral(" Omaggio "), importo, aliquota, nullptr, RiepilogoIva::slotOmaggi))
            return fail(MsgTroppeAliquoteOmaggi);
    }
    if (!sommata)
        return fail(troppeAliquote);
    return descrizione;
}

Status civagen(RiepilogoIva &r, const TabellaAliquote &aliquote)
{
    ContestoAdmin &c = contesto<ContestoAdmin>();
    const TabellaAliquote::Aliquota *a = aliquote.trova(c.codice_iva.value());
    if (a)
        c.descrizione_iva_omaggio = a->dscaliquo;
    auto esito = civagen(r, aliquote, {c.codice_iva.value(), c.importo_iva, c.tipo_riga.value()});
    if (!esito)
        return esito.failure();
    return {};
}

QList<ImpostaCodice> riepilogoArrotondato(const RiepilogoIva &r)
{
    QList<ImpostaCodice> voci;
    QList<Decimal> imposte;     // exact, rounded at the end
    const auto voce = [&](const FixedText<2> &codice) -> qsizetype {
        const QString k = chiave(codice.value());
        for (qsizetype i = 0; i < voci.size(); ++i)
            if (chiave(voci[i].codice) == k)
                return i;
        voci.append({codice.value(), Decimal(), Decimal(), Decimal()});
        imposte.append(Decimal());
        return voci.size() - 1;
    };
    const auto libero = [](const FixedText<2> &c) { return c == QStringLiteral("  "); };
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        if (libero(r.codici_iva[i]))
            continue;
        const qsizetype v = voce(r.codici_iva[i]);
        voci[v].imponibile += r.imponibile_iva[i].rounded(2);
        imposte[v] += r.imposta_iva[i];
    }
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        if (libero(r.codici_iva_omaggio[i]))
            continue;
        const qsizetype v = voce(r.codici_iva_omaggio[i]);
        voci[v].imponibileOmaggi += r.imponibile_omaggio[i].rounded(2);
        imposte[v] += r.imposta_omaggio[i];
    }
    for (qsizetype i = 0; i < voci.size(); ++i)
        voci[i].imposta = imposte[i].rounded(2);
    return voci;
}

namespace {

QString campoSlot(const char *prefisso, int n, bool dueCifre)
{
    return QString::fromLatin1(prefisso) + (dueCifre ? QString::number(n).rightJustified(2, QLatin1Char('0'))
                                                     : QString::number(n));
}

} // namespace

data::Values campiRiepilogo(const RiepilogoIva &r, bool omaggi)
{
    data::Values v;
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        v.append({campoSlot("iva", i, true), r.codici_iva[i].value()});
        v.append({campoSlot("imp", i, true), r.imponibile_iva[i]});
        v.append({campoSlot("ims", i, true), r.imposta_iva[i]});
    }
    for (int i = 1; omaggi && i <= RiepilogoIva::slotOmaggi; ++i) {
        v.append({campoSlot("ivam", i, false), r.codici_iva_omaggio[i].value()});
        v.append({campoSlot("impom", i, false), r.imponibile_omaggio[i]});
        v.append({campoSlot("imsm", i, false), r.imposta_omaggio[i]});
    }
    return v;
}

RiepilogoIva riepilogoDa(const data::Row &t)
{
    RiepilogoIva r;
    const auto importo = [&t](const QString &campo) {
        return t.has(campo) && !t.isNull(campo) ? t.decimal(campo) : Decimal();
    };
    const auto codice = [&t](const QString &campo) {
        const QString c = t.has(campo) && !t.isNull(campo) ? t.text(campo) : QString();
        return c.trimmed().isEmpty() ? QStringLiteral("  ") : c;
    };
    for (int i = 1; i <= RiepilogoIva::slot; ++i) {
        r.codici_iva[i] = codice(campoSlot("iva", i, true));
        r.imponibile_iva[i] = importo(campoSlot("imp", i, true));
        r.imposta_iva[i] = importo(campoSlot("ims", i, true));
    }
    for (int i = 1; i <= RiepilogoIva::slotOmaggi; ++i) {
        r.codici_iva_omaggio[i] = codice(campoSlot("ivam", i, false));
        r.imponibile_omaggio[i] = importo(campoSlot("impom", i, false));
        r.imposta_omaggio[i] = importo(campoSlot("imsm", i, false));
    }
    return r;
}

} // namespace vesk::documents
