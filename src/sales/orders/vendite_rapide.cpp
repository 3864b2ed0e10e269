#include "sales/orders/vendite_rapide.h"

#include "documents/stati.h"
#include "pricelists/testata_listini.h"
#include "sales/orders/righe_ordine.h"

#include <QRegularExpression>
#include <cmath>

namespace vesk::sales::orders {

using namespace vesk::data;

namespace {

const QString OrdineBarcode = QStringLiteral("desart, codare, colare, tagliare");

// The management kind of the stock-managed items the inventory entry lists.
const QString GestitoAMagazzino = QStringLiteral("M");

// The list's rows the window of `uso` shows: the inventory entry only the
// stock-managed items.
RicercaGriglia perUso(RicercaGriglia r, UsoArticoliListino uso)
{
    if (uso == UsoArticoliListino::Inventario) {
        r.filtro = r.filtro.isEmpty() ? QStringLiteral(" WHERE tipges = ?") : r.filtro + QStringLiteral(" AND tipges = ?");
        r.parametri << GestitoAMagazzino;
    }
    return r;
}

bool soloLettereECifre(const QString &testo)
{
    if (testo.isEmpty())
        return false;
    for (const QChar c : testo)
        if (!(c.isLetter() || (c.unicode() >= '0' && c.unicode() <= '9')))
            return false;
    return true;
}

// The number a text starts with, as plain text ("-2.5"); empty for none.
QString numeroIniziale(const QString &testo)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d+)?|\\.\\d+))"));
    const auto m = numero.match(testo);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The list table Ven01 reads for the current list; empty for any other.
QString tabellaVen01(const QString &listino)
{
    const QString codice = listino.trimmed();
    if (codice == QStringLiteral("01"))
        return QStringLiteral("listi01");
    if (codice == QStringLiteral("02"))
        return QStringLiteral("listi02");
    return {};
}

// Sets `campo` of the rows `rowid` of `tabella` to `valore`.
Status azzeraQuantita(const Database &db, const QString &tabella, const QString &campo, const QList<qint64> &righe,
                      const QVariant &valore)
{
    for (qint64 rowid : righe) {
        auto n = db.update(tabella, {{campo, valore}}, {{QStringLiteral("rowid"), rowid}});
        if (!n)
            return n.failure();
    }
    return {};
}

} // namespace

QString ordineNonInArchivio(qint64 numero)
{
    return QString::fromUtf8("ATTENZIONE !!!! L'ordine %1 non è più in archivio: nessuna riga scritta ...").arg(numero);
}

QString ordineNonInCorso(qint64 numero)
{
    return QString::fromUtf8("ATTENZIONE !!!! L'ordine %1 non è in corso: non si possono aggiungere righe ...")
        .arg(numero);
}

QString barcodeIncompleto(const QString &ean, const QString &descrizione)
{
    return QString::fromUtf8("ATTENZIONE !!!! Il codice Ean \"%1\" (%2) non ha articolo, modello o taglia: "
                             "nessuna riga scritta ...")
        .arg(rtrim(ean), rtrim(descrizione));
}

QString articoloDelBarcodeInesistente(const QString &ean, const QString &codart)
{
    return QString::fromUtf8("ATTENZIONE !!!! L'articolo %1 del codice Ean %2 non esiste in archivio: "
                             "nessuna riga scritta ...")
        .arg(rtrim(codart), rtrim(ean));
}

Status controllaOrdineRapido(const Database &db, const ChiaveOrdine &ordine)
{
    if (ordine.numero == 0)
        return fail(MsgOrdineNonSalvato);
    auto testata = leggiOrdine(db, ordine);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return fail(ordineNonInArchivio(ordine.numero));
    if (!documents::consentita(documents::statoDi(QStringLiteral("testa"), **testata), documents::Azione::Modifica))
        return fail(ordineNonInCorso(ordine.numero));
    return {};
}

Result<QString> descrizioneListino(const Database &db, const QString &codlis)
{
    auto testata = pricelists::leggiTestataListinoVendita(db, codlis);
    if (!testata)
        return testata.failure();
    return testata->has_value() ? (**testata).text(QStringLiteral("dsclistino")) : QString();
}

// ---- art08 -----------------------------------------------------------------

RicercaGriglia barcodeTutti() { return {QString(), {}, OrdineBarcode}; }

RicercaGriglia barcodePerDescrizione(const QString &testo, const QString &listino)
{
    return {QStringLiteral(" WHERE desart >= ? AND codlis = ?"), {rtrim(testo), rtrim(listino)}, OrdineBarcode};
}

RicercaGriglia barcodePerCodice(const QString &testo)
{
    return {QStringLiteral(" WHERE codare >= ?"), {rtrim(testo)}, QStringLiteral("codare")};
}

Status scriviQuantitaBarcode(const Database &db, qint64 rowid, const QVariant &quantita)
{
    auto n = db.update(QStringLiteral("codean"), {{QStringLiteral("qtaord"), quantita}},
                       {{QStringLiteral("rowid"), rowid}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(QString::fromUtf8("ATTENZIONE !!! Il codice Ean non è più in archivio."), Causa::Scomparsa);
    return {};
}

Result<QList<int>> confermaVenditaBarcode(const Database &db, const VenditaBarcode &vendita)
{
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto scelti = db.query(QStringLiteral("SELECT rowid AS id, eanare, codare, colare, tagliare, desart, qtaord "
                                          "FROM codean WHERE qtaord <> 0 ORDER BY desart, codare, colare, tagliare, "
                                          "rowid"));
    if (!scelti)
        return scelti.failure();
    if (scelti->isEmpty())
        return QList<int>();
    QList<RigaDaSalvare> righe;
    QList<qint64> rowid;
    for (const Row &b : *scelti) {
        const QString ean = rtrim(b.text(QStringLiteral("eanare")));
        const QString codare = rtrim(b.text(QStringLiteral("codare")));
        const QString colare = rtrim(b.text(QStringLiteral("colare")));
        const QString tagliare = rtrim(b.text(QStringLiteral("tagliare")));
        if (ean.isEmpty() || codare.isEmpty() || colare.isEmpty() || tagliare.isEmpty())
            return fail(barcodeIncompleto(ean, b.text(QStringLiteral("desart"))));
        auto articolo = db.first(QStringLiteral("SELECT codart, desart, ivart, desfor, desgru, cofart, cosmp, codafo "
                                                "FROM articoli WHERE codart = ?"),
                                 {codare});
        if (!articolo)
            return articolo.failure();
        if (!articolo->has_value())
            return fail(articoloDelBarcodeInesistente(ean, codare));
        const Row &a = **articolo;
        // The quantity to sell as a whole number, halves to the even one.
        const Decimal quantita = b.decimal(QStringLiteral("qtaord")).rounded(0);
        RigaDaSalvare r;
        r.ordine = vendita.ordine;
        r.articolo = true;
        r.quantita = quantita;
        r.prezzo = Decimal();
        r.sconto = Decimal::fromInt(vendita.scontoCliente);
        r.campi = {
            {QStringLiteral("articoli"), a.text(QStringLiteral("codart"))},
            {QStringLiteral("przpro"), 0.0},
            {QStringLiteral("desfor"), a.value(QStringLiteral("desfor"))},
            {QStringLiteral("desgru"), a.value(QStringLiteral("desgru"))},
            {QStringLiteral("bflag1"), RigaVendita},
            {QStringLiteral("unitam"), QStringLiteral("PZ")},
            {QStringLiteral("colli"), quantita},
            {QStringLiteral("descrizione"), a.value(QStringLiteral("desart"))},
            {QStringLiteral("iva"), a.value(QStringLiteral("ivart"))},
            {QStringLiteral("codutente"), vendita.ordine.societa},
            {QStringLiteral("eanrig"), ean},
            {QStringLiteral("costof"), a.value(QStringLiteral("cofart"))},
            {QStringLiteral("cosmp"), a.value(QStringLiteral("cosmp"))},
            {QStringLiteral("codafo"), a.value(QStringLiteral("codafo"))},
            {QStringLiteral("dsccolore"), colare},
            {QStringLiteral("taglia"), tagliare},
        };
        // The line comes complete from the row chosen.
        r.completa = false;
        righe.append(r);
        rowid.append(b.integer(QStringLiteral("id")));
    }
    auto scritte = salvaRighe(db, vendita.ordine, righe);
    if (!scritte)
        return scritte.failure();
    if (Status azzerate = azzeraQuantita(db, QStringLiteral("codean"), QStringLiteral("qtaord"), rowid, 0.0);
        !azzerate)
        return azzerate.failure();
    if (Status fatto = tx.commit(); !fatto)
        return fatto.failure();
    return *scritte;
}

// ---- art07 -----------------------------------------------------------------

TableDecl dichiarazioneArticoliListino(const QString &nome, UsoArticoliListino uso)
{
    TableDecl t;
    t.name = nome;
    t.store = Store::Company;
    if (uso == UsoArticoliListino::Inventario) {
        t.columns = {
            // The quantity counted, typed in the grid; empty or 0: not chosen.
            real(QStringLiteral("Colli")).detta(QString::fromUtf8("Quantità")),
            text(QStringLiteral("codart"), 15).detta(QStringLiteral("Codice")),
            text(QStringLiteral("desart"), 0).detta(QStringLiteral("Descrizione")),
            text(QStringLiteral("umart"), 2).detta(QStringLiteral("UM")),
            integer(QStringLiteral("imbart")).detta(QStringLiteral("Imballo")),
            real(QStringLiteral("przart")).detta(QStringLiteral("Prezzo")),
            text(QStringLiteral("ivart"), 2).detta(QStringLiteral("Iva")),
            text(QStringLiteral("desfor"), 0).detta(QStringLiteral("Fornitore")),
            text(QStringLiteral("ea1art"), 13).detta(QStringLiteral("Barcode")),
            text(QStringLiteral("tipges"), 1).detta(QStringLiteral("Gestione")),
        };
        return t;
    }
    t.columns = {
        // The quantity to sell, typed in the grid; empty or 0: not chosen.
        real(QStringLiteral("Colli")).detta(QStringLiteral("Quantita")),
        text(QStringLiteral("codart"), 15).detta(QStringLiteral("Codice")),
        text(QStringLiteral("desart"), 0).detta(QStringLiteral("Descrizione")),
        text(QStringLiteral("umart"), 2).detta(QStringLiteral("UnitaM")),
        integer(QStringLiteral("imbart")).detta(QStringLiteral("Imballo")),
        // The price written into the order line, and the list's own.
        real(QStringLiteral("przpub")).detta(QStringLiteral("Prezzo")),
        real(QStringLiteral("przart")).detta(QStringLiteral("Prezzo")),
        text(QStringLiteral("ivart"), 2).detta(QStringLiteral("Iva")),
        text(QStringLiteral("desfor"), 0).detta(QStringLiteral("Fornitore")),
        text(QStringLiteral("ea1art"), 13).detta(QStringLiteral("Barcode")),
        real(QStringLiteral("cofart")).detta(QStringLiteral("Costo")),
    };
    return t;
}

Result<TabellaArticoliListino> tabellaArticoliListino(const Database &db, const QString &codlis,
                                                      UsoArticoliListino uso)
{
    const QString codice = rtrim(codlis).trimmed();
    const QString nome = codice + QStringLiteral("listi");
    const QString nonUtilizzabile =
        QString::fromUtf8("ATTENZIONE !!!! Il listino \"%1\" non ha una tabella articoli utilizzabile (%2) ...")
            .arg(codice, nome);
    if (!soloLettereECifre(codice) || !quotaNome(nome))
        return fail(nonUtilizzabile);
    auto testata = pricelists::leggiTestataListinoVendita(db, codice);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return fail(QString::fromUtf8("ATTENZIONE !!!! Il listino %1 non esiste in archivio ...").arg(codice));
    auto esiste = db.hasTable(nome);
    if (!esiste)
        return esiste.failure();
    if (!*esiste)
        return fail(nonUtilizzabile);
    auto colonne = db.columns(nome);
    if (!colonne)
        return colonne.failure();
    const TableDecl dichiarata = dichiarazioneArticoliListino(nome, uso);
    for (const Column &campo : dichiarata.columns)
        if (!colonne->contains(campo.name, Qt::CaseInsensitive))
            return fail(
                QString::fromUtf8("ATTENZIONE !!!! Nella tabella %1 manca il campo %2 ...").arg(nome, campo.name));
    return TabellaArticoliListino{codice, (**testata).text(QStringLiteral("dsclistino")), dichiarata};
}

RicercaGriglia articoliListinoTutti(UsoArticoliListino uso)
{
    return perUso({QString(), {}, QStringLiteral("desart")}, uso);
}

RicercaGriglia articoliListinoPerDescrizione(const QString &testo, UsoArticoliListino uso)
{
    return perUso({QStringLiteral(" WHERE desart >= ?"), {rtrim(testo)}, QStringLiteral("desart")}, uso);
}

RicercaGriglia articoliListinoPerCodice(const QString &testo, UsoArticoliListino uso)
{
    // The codes compare as whole numbers, whatever type the table gave
    // the field.
    const QString n = numeroIniziale(testo);
    const double v = n.isEmpty() ? 0.0 : n.toDouble(); // double: an item code read as a number, not an amount
    const qint64 intero = std::isfinite(v) && std::fabs(v) < 9e15 ? qint64(std::nearbyint(v)) : 0;
    return perUso({QStringLiteral(" WHERE CAST(codart AS INTEGER) >= ?"), {intero}, QStringLiteral("codart")}, uso);
}

Status scriviQuantitaListino(const Database &db, const TableDecl &tabella, qint64 rowid, const QVariant &quantita)
{
    auto n = db.update(tabella.name, {{QStringLiteral("Colli"), quantita}}, {{QStringLiteral("rowid"), rowid}});
    if (!n)
        return n.failure();
    if (*n == 0)
        return fail(QString::fromUtf8("ATTENZIONE !!! L'articolo non è più in archivio."), Causa::Scomparsa);
    return {};
}

Result<QList<int>> confermaVenditaListino(const Database &db, const TableDecl &tabella, const ChiaveOrdine &ordine,
                                          UsoArticoliListino uso)
{
    const bool vendita = uso == UsoArticoliListino::Vendita;
    auto nome = quotaNome(tabella.name);
    if (!nome)
        return nome.failure();
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    // The price of the line: the sale's `przpub`, the inventory's `przart`.
    auto scelti = db.query((vendita ? QStringLiteral("SELECT rowid AS id, Colli, codart, desart, umart, imbart, "
                                                     "przpub AS prezzo, ivart, ea1art, cofart FROM ")
                                    : QStringLiteral("SELECT rowid AS id, Colli, codart, desart, umart, imbart, "
                                                     "przart AS prezzo, ivart, ea1art FROM ")) +
                           *nome + QStringLiteral(" WHERE CAST(Colli AS REAL) <> 0 ORDER BY rowid"));
    if (!scelti)
        return scelti.failure();
    if (scelti->isEmpty())
        return QList<int>();
    QList<RigaDaSalvare> righe;
    QList<qint64> rowid;
    for (const Row &a : *scelti) {
        const Decimal quantita = a.decimal(QStringLiteral("Colli"));
        const Decimal imballo = a.decimal(QStringLiteral("imbart"));
        const auto colli = (quantita * imballo).checked();
        if (!colli)
            return fail(QString::fromUtf8("ATTENZIONE !!!! Quantità fuori misura per l'articolo %1 ...")
                            .arg(rtrim(a.text(QStringLiteral("codart")))));
        RigaDaSalvare r;
        r.ordine = ordine;
        r.articolo = true;
        r.quantita = quantita;
        r.prezzo = a.decimal(QStringLiteral("prezzo"));
        r.campi = {
            {QStringLiteral("articoli"), a.value(QStringLiteral("codart"))},
            {QStringLiteral("unitam"), a.value(QStringLiteral("umart"))},
            {QStringLiteral("imballo"), a.value(QStringLiteral("imbart"))},
            {QStringLiteral("colli"), colli->toDouble()},
            {QStringLiteral("descrizione"), a.value(QStringLiteral("desart"))},
            {QStringLiteral("iva"), a.value(QStringLiteral("ivart"))},
            {QStringLiteral("eanrig"), a.value(QStringLiteral("ea1art"))},
            {QStringLiteral("codutente"), ordine.societa},
            {QStringLiteral("bflag1"), RigaVendita},
        };
        if (vendita)
            r.campi.append({QStringLiteral("costof"), a.value(QStringLiteral("cofart"))});
        // The line comes complete from the row chosen.
        r.completa = false;
        righe.append(r);
        rowid.append(a.integer(QStringLiteral("id")));
    }
    auto scritte = salvaRighe(db, ordine, righe);
    if (!scritte)
        return scritte.failure();
    if (Status vuotate = azzeraQuantita(db, tabella.name, QStringLiteral("Colli"), rowid, QVariant()); !vuotate)
        return vuotate.failure();
    if (Status fatto = tx.commit(); !fatto)
        return fatto.failure();
    return *scritte;
}

// ---- Ven01 -----------------------------------------------------------------

Result<std::optional<ArticoloListino>> articoloPerCodice(const Database &db, const QString &listino,
                                                         const QString &codice)
{
    const QString tabella = tabellaVen01(listino);
    if (tabella.isEmpty() || rtrim(codice).isEmpty())
        return std::optional<ArticoloListino>();
    // Only the two fixed names above reach the text.
    auto riga = db.first(QStringLiteral("SELECT codart, desart FROM ") + tabella +
                             QStringLiteral(" WHERE codart = ? ORDER BY datval DESC LIMIT 1"),
                         {rtrim(codice)});
    if (!riga)
        return riga.failure();
    if (!riga->has_value())
        return std::optional<ArticoloListino>();
    return std::optional<ArticoloListino>(
        ArticoloListino{rtrim((**riga).text(QStringLiteral("codart"))), (**riga).text(QStringLiteral("desart"))});
}

Result<std::optional<ArticoloListino>> articoloPerBarcode(const Database &db, const QString &listino,
                                                          const QString &ean)
{
    const QString codice = rtrim(ean);
    if (tabellaVen01(listino).isEmpty() || codice.isEmpty() || codice.size() > 13)
        return std::optional<ArticoloListino>();
    // The list tables carry no barcode: the barcode's item is read from
    // `codean`.
    auto barcode = db.first(QStringLiteral("SELECT codare FROM codean WHERE eanare = ?"), {codice});
    if (!barcode)
        return barcode.failure();
    if (!barcode->has_value())
        return std::optional<ArticoloListino>();
    return articoloPerCodice(db, listino, (**barcode).text(QStringLiteral("codare")));
}

Decimal quantitaDigitata(const QString &testo)
{
    const QString n = numeroIniziale(testo);
    if (n.isEmpty())
        return Decimal();
    return Decimal::parse(n).value_or(Decimal());
}

} // namespace vesk::sales::orders
