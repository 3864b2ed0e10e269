#include "exchange/tracciato_export.h"

#include "core/tracciato.h"

namespace vesk::exchange {

using tracciato::Eccesso;
using tracciato::Record;

namespace {

const QChar Nul(0);

QString fileCasa(int) { return QStringLiteral("casa.txt"); }
QString fileZezad(int societa) { return societa == 1 ? QStringLiteral("bts.txt") : QStringLiteral("domi.txt"); }
QString fileDedidure(int) { return QStringLiteral("btscap.txt"); }
QString fileZadiv(int) { return QStringLiteral("zadiv.txt"); }

const VarianteExport Varianti[] = {
    {GruppoExport::Casa, QStringLiteral("trxcasa"), QStringLiteral("Elaborazioni Dati Zozuvu VUZA"),
     QStringLiteral("disk"), QStringLiteral("C"), CodiceTestata::Gruppo, CodiceArticoloExport::Gruppo,
     LetturaBolla::SedeGruppo, Nul, 9, 2, false, fileCasa},
    {GruppoExport::Zezad, QStringLiteral("trxmov"), QStringLiteral("Elaborazioni Dati per ZEZAD"),
     QStringLiteral("disk"), QStringLiteral("S"), CodiceTestata::Interno, CodiceArticoloExport::Cliente,
     LetturaBolla::Nessuna, Nul, 10, 4, false, fileZezad},
    {GruppoExport::Dedidure, QStringLiteral("trxmov2"), QStringLiteral("Elaborazioni Dati per Do Dedidure"),
     QStringLiteral("disk2"), QStringLiteral("S"), CodiceTestata::Gruppo, CodiceArticoloExport::Proprio,
     LetturaBolla::Obbligatoria, Nul, 9, 2, false, fileDedidure},
    {GruppoExport::Zadiv, QStringLiteral("trxmov3"), QStringLiteral("Elaborazioni Dati per Zadiv-Conad"),
     QStringLiteral("disk3"), QStringLiteral("S"), CodiceTestata::ClienteSede, CodiceArticoloExport::Proprio,
     LetturaBolla::SedeStampa, QLatin1Char(' '), 9, 2, true, fileZadiv},
};

qint64 potenza10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A number in two fields: the whole part `intere` wide (the sign in its
// first position) and `decimali` digits, rounded half away from zero.
Status numero(Record &r, QStringView campo, Decimal valore, int intere, int decimali)
{
    if (!valore.isValid())
        return fail(QStringLiteral("il campo %1 non ha un valore valido").arg(campo));
    const qint64 unita = valore.units();
    const qint64 passo = potenza10(Decimal::Decimali - decimali);
    const quint64 modulo = unita < 0 ? quint64(0) - quint64(unita) : quint64(unita);
    const quint64 scalato = (modulo + quint64(passo) / 2) / quint64(passo);
    const quint64 scala = quint64(potenza10(decimali));
    const quint64 interi = scalato / scala;
    const quint64 frazione = scalato % scala;
    const bool negativo = unita < 0 && scalato != 0;
    const int cifre = negativo ? intere - 1 : intere;
    QString t = QString::number(interi);
    if (t.size() > cifre)
        return fail(QStringLiteral("il valore %1 del campo %2 non sta in %3 cifre")
                        .arg(valore.toString(), campo.toString())
                        .arg(intere));
    t = t.rightJustified(cifre, QLatin1Char('0'));
    if (negativo)
        t.prepend(QLatin1Char('-'));
    r.fisso(t).fisso(QString::number(frazione).rightJustified(decimali, QLatin1Char('0')));
    return {};
}

Status chiudi(Record &r, QString &uscita, qsizetype inizio)
{
    Status s = r.chiudi(LunghezzaRecordExport);
    if (!s)
        uscita.truncate(inizio);
    return s;
}

} // namespace

const VarianteExport &varianteExport(GruppoExport g) { return Varianti[int(g)]; }

QString dataExport(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyMMdd")) : QStringLiteral("000000");
}

QString codiceClienteSede(qint64 cliente, qint64 sede)
{
    const QString unite = QString(QString::number(cliente) + QString::number(sede)).left(6);
    return QString::number(unite.toLongLong()).rightJustified(6, QLatin1Char('0'));
}

std::optional<QString> codiceArticoloCliente(const QString &codartcli)
{
    for (int i = 0; i < 10; ++i)
        if (i >= codartcli.size() || codartcli.at(i) != QLatin1Char(' '))
            return codartcli.mid(i, 7).leftJustified(7, QLatin1Char(' '));
    return std::nullopt;
}

Status recordTestata(const VarianteExport &v, const TestataExport &t, QString &uscita)
{
    const qsizetype inizio = uscita.size();
    Record r(uscita);
    r.fisso(u"01")
        .intero(u"progressivo testata", t.progressivo, 5)
        .intero(u"numero fattura", t.numeroFattura, 6)
        .fisso(dataExport(t.dataFattura))
        .intero(u"numero bolla", t.numeroBolla, 6)
        .fisso(dataExport(t.dataBolla))
        .testo(u"ragione sociale", t.ragioneSociale, 15, Eccesso::Taglia)
        .riempi(31, v.riempitivoTestata)
        .riempi(v.larghezzaRiempitivo2, v.riempitivoTestata);
    switch (v.codiceTestata) {
    case CodiceTestata::Gruppo:
        r.testo(u"codice cliente gruppo", t.codiceGruppo, 6);
        break;
    case CodiceTestata::Interno:
        if (t.cliente < 0 || t.cliente > 99999) {
            uscita.truncate(inizio);
            return fail(QStringLiteral("il codice cliente %1 non sta in 5 cifre").arg(t.cliente));
        }
        r.intero(u"codice cliente", t.cliente, 5);
        break;
    case CodiceTestata::ClienteSede:
        r.fisso(codiceClienteSede(t.cliente, t.sede));
        break;
    }
    r.fisso(u" E").riempi(34, v.riempitivoTestata);
    if (!r.ok()) {
        uscita.truncate(inizio);
        return fail(r.rifiuto()->testo());
    }
    return chiudi(r, uscita, inizio);
}

Status recordDettaglio(const VarianteExport &v, const DettaglioExport &d, QString &uscita)
{
    const qsizetype inizio = uscita.size();
    Record r(uscita);
    r.fisso(u"02").intero(u"progressivo testata", d.progressivo, 5);
    if (v.codiceArticolo == CodiceArticoloExport::Cliente)
        r.riempi(8, Nul).testo(u"codice articolo", d.codiceArticolo, 7, Eccesso::Taglia);
    else
        r.testo(u"codice articolo", d.codiceArticolo, 15, Eccesso::Taglia);
    r.testo(u"descrizione", d.descrizione, 30, Eccesso::Taglia)
        .testo(u"unità di misura", d.unita, 2, Eccesso::Taglia);
    Status s = r.ok() ? numero(r, u"quantità", d.quantita, 5, 2) : Status();
    if (s && r.ok())
        s = numero(r, u"prezzo", d.prezzo, v.decimaliPrezzo == 4 ? 5 : 7, v.decimaliPrezzo);
    if (s && r.ok())
        s = numero(r, u"importo", moltiplica(d.quantita, d.prezzo, Decimal::DecimaliImporto), 7, 2);
    if (!s) {
        uscita.truncate(inizio);
        return s;
    }
    r.riempi(5, Nul)
        .testo(u"codice IVA", d.iva, 2)
        .fisso(v.operazioneFissa ? u" 1" : d.notaCredito ? u"21" : u"11")
        .riempi(40, Nul);
    if (!r.ok()) {
        uscita.truncate(inizio);
        return fail(r.rifiuto()->testo());
    }
    return chiudi(r, uscita, inizio);
}

} // namespace vesk::exchange
