// The invoice mapped to the file's elements, and the exchange system's
// arithmetic on what is written.

#include "sales/register/fattura_xml_elementi.h"

#include "admin/controlli.h"
#include "documents/riepiloghi.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace vesk::sales::emesse::fatturapa {

using data::Row;

namespace {

const QString Ncredcli = QStringLiteral("NCREDCLI");
// The recipient code of a delivery to the certified address.
const QString CodiceDestinatarioPec = QStringLiteral("0000000");

Decimal centesimi(qint64 n) { return Decimal::fromUnits(n * (Decimal::Scale / 100)); }

QString dataIso(const QVariant &v)
{
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

std::optional<Aliquota> aliquotaDi(const QString &codice)
{
    bool ok = false;
    const int n = codice.trimmed().toInt(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    if (n >= 50)
        return Aliquota{QStringLiteral("0.00"), QStringLiteral("N4")};
    return Aliquota{QString::number(n) + QStringLiteral(".00"), QString()};
}

const Aliquota EsclusaN1{QStringLiteral("0.00"), QStringLiteral("N1")};

// How far the lines of one rate, each rounded to the cent as written, may
// add up from the taxable amount of the rate's group.
const Decimal TolleranzaRighe = Decimal::fromInt(1);

} // namespace

// ---------------------------------------------------------------------
// Numbers as the format writes them: "." for decimals whatever the locale.

QString importo(Decimal d) { return d.rounded(2).toString(2); }
Decimal assoluto(Decimal d) { return d < Decimal() ? -d : d; }
// A quantity with every decimal it has, at least three.
QString quantita(Decimal d) { return assoluto(d).toString(d.decimaliSignificativi(3)); }
// A price with the five decimals a price carries.
QString prezzoUnitario(Decimal d) { return d.toString(Decimal::Decimali); }

// A discount the format's percentage (two decimals, at most 100) holds.
bool scontoInPercentuale(Decimal sconto)
{
    return assoluto(sconto).decimaliSignificativi(2) <= 2 && assoluto(sconto) <= Decimal::fromInt(100);
}

// The discount of one unit as an amount: price x discount / 100, signed
// like the price, to the eight decimals the format allows.
QString scontoUnitario(Decimal prezzo, Decimal sconto)
{
    // units x units / 100 counts in 10^-(2 x 5 + 2); eight decimals kept.
    const __int128 esatto = __int128(prezzo.units()) * assoluto(sconto).units();
    const __int128 passo = [] {
        __int128 p = 1;
        for (int i = 0; i < 2 * Decimal::Decimali + 2 - 8; ++i)
            p *= 10;
        return p;
    }();
    const bool negativo = esatto < 0;
    __int128 q = (negativo ? -esatto : esatto) / passo;
    const __int128 resto = (negativo ? -esatto : esatto) % passo;
    if (2 * resto > passo || (2 * resto == passo && q % 2 != 0))
        ++q;
    QString testo = scaledToString(negativo ? -q : q, 8);
    while (testo.endsWith(QLatin1Char('0')) && testo.size() - testo.indexOf(QLatin1Char('.')) > 3)
        testo.chop(1);
    return testo;
}

QString denominazione(const QString &memorizzata)
{
    const QString nome = memorizzata.trimmed();
    return nome.isEmpty() ? puliscitesto(nome) : nome;
}

bool soloLettereCifre(const QString &s, int minimo, int massimo)
{
    if (s.size() < minimo || s.size() > massimo)
        return false;
    for (const QChar c : s)
        if (!(c.unicode() < 0x80 && c.isLetterOrNumber()))
            return false;
    return true;
}

bool soloCifre(const QString &s, int quante)
{
    if (s.size() != quante)
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool provinciaValida(const QString &p) { return p.isEmpty() || (p.size() == 2 && soloLettereCifre(p, 2, 2) && !p.at(0).isDigit() && !p.at(1).isDigit()); }

Esito<Cliente> cliente(const Row &c)
{
    Cliente r;
    r.pec = c.text(QStringLiteral("pec")).trimmed();
    r.destinatario = c.text(QStringLiteral("codiceae")).trimmed().toUpper();
    if (r.destinatario.isEmpty())
        r.destinatario = CodiceDestinatarioPec;
    // The fiscal code is taken whether or not a VAT number is stored: a
    // private customer has the code alone.
    r.codfis = c.text(QStringLiteral("codfis")).trimmed().toUpper();
    if (!c.isNull(QStringLiteral("piva"))) {
        r.piva = c.text(QStringLiteral("piva")).left(11).trimmed();
        // The whole stored number is checked: eleven digits with the
        // right check digit.
        const QString intera = c.text(QStringLiteral("piva")).trimmed();
        if (!r.piva.isEmpty() && (!soloCifre(intera, 11) || !partitaIvaValida(intera)))
            return Rifiuto{QStringLiteral("partita IVA cliente non valida (\"%1\")").arg(intera)};
    }
    r.nome = denominazione(c.text(QStringLiteral("dsccliente")));
    // The exchange system refuses a buyer that it cannot identify.
    if (r.piva.isEmpty() && r.codfis.isEmpty())
        return Rifiuto{QStringLiteral("il cliente %1 %2 non ha né partita IVA né codice fiscale: indicare almeno uno "
                                      "dei due nella sua scheda")
                           .arg(c.integer(QStringLiteral("codcliente")))
                           .arg(c.text(QStringLiteral("dsccliente")).trimmed())};
    r.indirizzo = puliscitesto(c.text(QStringLiteral("indirizzo"))).trimmed();
    r.comune = puliscitesto(c.text(QStringLiteral("citta"))).trimmed();
    r.cap = c.text(QStringLiteral("cap")).trimmed();
    if (r.cap == QStringLiteral("00000"))
        r.cap = QStringLiteral("00100");
    r.provincia = c.text(QStringLiteral("provincia")).trimmed().toUpper();
    if (!r.codfis.isEmpty() && !soloLettereCifre(r.codfis, 11, 16))
        return Rifiuto{QStringLiteral("codice fiscale cliente non valido (\"%1\")").arg(r.codfis)};
    if (!soloLettereCifre(r.destinatario, 6, 7))
        return Rifiuto{QStringLiteral("codice destinatario del cliente non valido (\"%1\")").arg(r.destinatario)};
    // The exchange system delivers to a recipient code or to a certified
    // address, never both: the address goes with the code "0000000" only.
    if (r.destinatario != CodiceDestinatarioPec)
        r.pec.clear();
    if (!soloCifre(r.cap, 5))
        return Rifiuto{QStringLiteral("CAP del cliente non valido (\"%1\")").arg(r.cap)};
    if (!provinciaValida(r.provincia))
        return Rifiuto{QStringLiteral("provincia del cliente non valida (\"%1\")").arg(r.provincia)};
    return r;
}

// ---------------------------------------------------------------------
// The body: lines by the price rule, reference lines, summary groups.

namespace {

bool haPrezzo(const Row &r) { return !r.isNull(QStringLiteral("prezzo")) && !r.decimal(QStringLiteral("prezzo")).isZero(); }
bool prezzoZero(const Row &r) { return !r.isNull(QStringLiteral("prezzo")) && r.decimal(QStringLiteral("prezzo")).isZero(); }
bool prezzoNulloOZero(const Row &r) { return r.isNull(QStringLiteral("prezzo")) || r.decimal(QStringLiteral("prezzo")).isZero(); }

class Gruppi {
public:
    void aggiungi(const Aliquota &a, Decimal imponibile, Decimal imposta)
    {
        const QString k = a.chiave();
        auto it = indice_.find(k);
        if (it == indice_.end()) {
            indice_.insert(k, int(gruppi_.size()));
            gruppi_.append(Gruppo{a, imponibile, imposta});
            return;
        }
        gruppi_[*it].imponibile += imponibile;
        gruppi_[*it].imposta += imposta;
    }
    bool ha(const Aliquota &a) const { return indice_.contains(a.chiave()); }
    QList<Gruppo> elenco() const { return gruppi_; }

private:
    QList<Gruppo> gruppi_;
    QHash<QString, int> indice_;
};

QString codiceIva(const Row &r, const QString &campo) { return r.text(campo).trimmed(); }

} // namespace

QString numeroDocumento(const QString &numeratore, const Row &t)
{
    return numeratore + QString::number(t.integer(QStringLiteral("numero")));
}

Esito<Corpo> corpo(const Row &t, const QList<Row> &righe)
{
    Corpo c;
    const QString tipodoc = t.text(QStringLiteral("tipodoc")).trimmed().toUpper();
    c.tipo = tipodoc == Ncredcli ? QStringLiteral("TD04") : QStringLiteral("TD01");
    c.data = dataIso(t.isNull(QStringLiteral("datafa")) || t.text(QStringLiteral("datafa")).trimmed().isEmpty()
                         ? t.value(QStringLiteral("dataor"))
                         : t.value(QStringLiteral("datafa")));
    if (c.data.isEmpty())
        return Rifiuto{QStringLiteral("data del documento mancante"), true};

    // A credit note stored with negative amounts is written with every
    // amount's sign turned: the type says it is a credit.
    const Decimal totaleMemorizzato = t.decimal(QStringLiteral("totale"));
    const bool inverti =
        tipodoc == Ncredcli && (totaleMemorizzato < Decimal() ||
                                (totaleMemorizzato.isZero() && t.decimal(QStringLiteral("totimp")) < Decimal()));
    // A sign turned by negation, never by a product, which would round a
    // price's fifth decimal.
    const auto segnato = [inverti](Decimal d) { return inverti ? -d : d; };
    c.totale = segnato(totaleMemorizzato).rounded(2);

    // The stored summary, rounded to the cent once per VAT code as the
    // invoice's totals are: each code with a taxable amount is a group.
    // Gifts whose VAT the customer pays: each gift line goes at its value
    // and code, followed by an equal negative line excluded from VAT (N1).
    Gruppi gruppi;
    QSet<QString> omaggiATassa;
    for (const documents::ImpostaCodice &v : documents::riepilogoArrotondato(documents::riepilogoDa(t))) {
        if (v.imponibile.isZero() && v.imponibileOmaggi.isZero())
            continue;
        const QString codice = v.codice.trimmed();
        const auto a = aliquotaDi(codice);
        if (!a)
            return Rifiuto{(v.imponibile.isZero() ? QStringLiteral("codice IVA \"%1\" degli omaggi non numerico")
                                                  : QStringLiteral("codice IVA \"%1\" del riepilogo non numerico"))
                               .arg(codice),
                           true};
        gruppi.aggiungi(*a, segnato(v.imponibile + v.imponibileOmaggi), segnato(v.imposta));
        if (!v.imponibileOmaggi.isZero()) {
            gruppi.aggiungi(EsclusaN1, -segnato(v.imponibileOmaggi), Decimal());
            omaggiATassa.insert(a->chiave());
        }
    }

    // Reasons: note lines without an item code and with a price of 0.
    bool prezzate = false;
    for (const Row &r : righe) {
        if (haPrezzo(r))
            prezzate = true;
        if (r.text(QStringLiteral("articoli")).trimmed().isEmpty() && prezzoZero(r))
            c.causali.append(puliscitesto(r.text(QStringLiteral("descrizione")).trimmed()));
        if (r.text(QStringLiteral("tipmov")).trimmed().toUpper() == QStringLiteral("NO") &&
            r.integer(QStringLiteral("numbo")) != 0 && prezzoNulloOZero(r)) {
            Ddt d;
            d.numero = QString::number(r.integer(QStringLiteral("numbo")));
            d.data = dataIso(r.isNull(QStringLiteral("databo")) || r.text(QStringLiteral("databo")).trimmed().isEmpty()
                                 ? r.value(QStringLiteral("bdator"))
                                 : r.value(QStringLiteral("databo")));
            d.riga = r.integer(QStringLiteral("bns"));
            if (d.data.isEmpty())
                return Rifiuto{QStringLiteral("il riferimento al DDT n. %1 non ha data").arg(d.numero), true};
            c.ddt.append(d);
        }
    }
    if (!prezzate)
        return Rifiuto{QStringLiteral("nessuna riga con prezzo"), true};

    // The lines: a priced row is a line, a following row with a price of
    // 0 is its note, every row taken counts.
    int contatore = 0;
    const auto riga = [&](const Row &r, const Aliquota &a) {
        Linea l;
        l.numero = ++contatore;
        const QString codice = r.text(QStringLiteral("articoli")).left(15).trimmed();
        l.codice = codice.isEmpty() ? QStringLiteral("1") : codice;
        l.descrizione = puliscitesto(r.text(QStringLiteral("descrizione")).trimmed());
        const Decimal q = r.decimal(QStringLiteral("quantita"));
        l.quantita = assoluto(q);
        l.unita = r.text(QStringLiteral("unitam")).trimmed();
        // Quantities carry no sign: a line's sign goes on its price.
        const Decimal prezzo = segnato(r.decimal(QStringLiteral("prezzo")));
        l.prezzo = q < Decimal() ? -prezzo : prezzo;
        l.sconto = r.decimal(QStringLiteral("sconto"));
        l.totale = segnato(r.decimal(QStringLiteral("totrig")));
        l.aliquota = a;
        return l;
    };
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const Row &r = righe.at(i);
        if (!haPrezzo(r)) {
            ++contatore;
            continue;
        }
        const QString codice = codiceIva(r, QStringLiteral("iva"));
        const auto a = aliquotaDi(codice);
        if (!a)
            return Rifiuto{QStringLiteral("codice IVA \"%1\" della riga %2 non numerico")
                               .arg(codice)
                               .arg(r.integer(QStringLiteral("bns"))),
                           true};
        // The kind read as the invoice's totals read it: a sale ("V", or
        // none) and a gift ("O") count, any other kind ("S" goods given
        // as a discount, a blank or a letter typed in the box) counts in
        // no total.
        const QString tipo = r.isNull(QStringLiteral("bflag1")) ? QStringLiteral("V")
                                                                : data::rtrim(r.text(QStringLiteral("bflag1"))).toUpper();
        const bool omaggio = tipo == QStringLiteral("O");
        const bool senzaImporto = !omaggio && tipo != QStringLiteral("V");
        Linea l = riga(r, *a);
        QList<Linea> aggiunte;
        if (omaggio && omaggiATassa.contains(a->chiave())) {
            // The gift at its value, then the same value taken off, out of VAT.
            Linea storno = l;
            storno.prezzo = -l.prezzo;
            storno.totale = -l.totale;
            storno.aliquota = EsclusaN1;
            aggiunte.append(storno);
        } else if (omaggio || senzaImporto) {
            // Free goods enter no taxable amount: their price less 100 %.
            l.sconto = Decimal::fromInt(100);
            l.totale = Decimal();
        }
        if (i + 1 < righe.size() && prezzoZero(righe.at(i + 1))) {
            l.nota = puliscitesto(righe.at(i + 1).text(QStringLiteral("descrizione")).trimmed());
            ++i;
        }
        c.linee.append(l);
        for (Linea &agg : aggiunte) {
            agg.numero = ++contatore;
            agg.nota.clear();
            c.linee.append(agg);
        }
    }

    // The amounts the header charges besides the lines: transport costs
    // at their code, and a stamp duty at its code when the code carries
    // VAT, each a line of its own in its code's group; a stamp duty
    // without VAT stays outside the summary and is declared as such.
    const auto rigaAggiunta = [&](const QString &descrizione, Decimal importo, const Aliquota &a, Decimal imposta) {
        Linea l;
        l.numero = ++contatore;
        l.descrizione = descrizione;
        l.quantita = Decimal::fromInt(1);
        l.prezzo = segnato(importo);
        l.totale = segnato(importo);
        l.aliquota = a;
        c.linee.append(l);
        gruppi.aggiungi(a, segnato(importo), segnato(imposta));
    };
    const Decimal spese = t.decimal(QStringLiteral("spese"));
    if (!spese.isZero()) {
        const QString codice = codiceIva(t, QStringLiteral("ivaspe"));
        const auto a = aliquotaDi(codice);
        if (!a)
            return Rifiuto{QStringLiteral("codice IVA delle spese di trasporto mancante o non numerico (\"%1\")").arg(codice),
                           true};
        rigaAggiunta(QStringLiteral("SPESE DI TRASPORTO"), spese, *a, t.decimal(QStringLiteral("imspes")));
    }
    const Decimal bolli = t.decimal(QStringLiteral("bolli"));
    if (!bolli.isZero()) {
        const auto a = aliquotaDi(codiceIva(t, QStringLiteral("ivabol")));
        if (a && a->natura.isEmpty() && a->aliquota != QStringLiteral("0.00"))
            rigaAggiunta(QStringLiteral("IMPOSTA DI BOLLO"), bolli, *a, t.decimal(QStringLiteral("imsbol")));
        else
            c.bollo = segnato(bolli).rounded(2);
    }
    // A rate the summary lacks because its lines add up to nothing (free
    // goods, a sale and its return) still gets its group, with nothing in
    // it: the lines as written may add up to the tolerance of the check.
    // Lines adding up to more are a summary that lacks their rate.
    QHash<QString, Decimal> senzaGruppo;
    for (const Linea &l : std::as_const(c.linee))
        if (!gruppi.ha(l.aliquota))
            senzaGruppo[l.aliquota.chiave()] += l.totale.rounded(2);
    for (const Linea &l : std::as_const(c.linee))
        if (!gruppi.ha(l.aliquota) && assoluto(senzaGruppo.value(l.aliquota.chiave())) <= TolleranzaRighe)
            gruppi.aggiungi(l.aliquota, Decimal(), Decimal());
    c.gruppi = gruppi.elenco();
    return c;
}

// ---------------------------------------------------------------------
// The exchange system's arithmetic, on the amounts as written.

namespace {

Decimal letto(const QString &scritto) { return Decimal::parse(scritto).value_or(Decimal::outOfRange()); }

// An exact decimal number as the file writes it: n x 10^-e, past the
// places of an amount (a price with eight decimals times a quantity).
struct Esatto {
    __int128 n = 0;
    int e = 0;
    bool valido = true;

    // The written text read digit by digit ("-12.345678").
    static Esatto da(const QString &testo)
    {
        Esatto x;
        bool negativo = false, punto = false;
        for (QChar ch : testo) {
            if (ch == QLatin1Char('-')) {
                negativo = true;
            } else if (ch == QLatin1Char('.')) {
                punto = true;
            } else if (ch.isDigit() && x.e < 12) {
                x.n = x.n * 10 + (ch.unicode() - u'0');
                if (punto)
                    ++x.e;
            } else {
                x.valido = false;
            }
        }
        if (negativo)
            x.n = -x.n;
        return x;
    }
    Esatto scalato(int a) const
    {
        Esatto x = *this;
        while (x.valido && x.e < a) {
            x.valido = !__builtin_mul_overflow(x.n, __int128(10), &x.n);
            ++x.e;
        }
        return x;
    }
    friend Esatto operator*(Esatto a, Esatto b)
    {
        Esatto x;
        x.valido = a.valido && b.valido && !__builtin_mul_overflow(a.n, b.n, &x.n);
        x.e = a.e + b.e;
        return x;
    }
    friend Esatto operator-(Esatto a, Esatto b)
    {
        const int e = std::max(a.e, b.e);
        a = a.scalato(e);
        b = b.scalato(e);
        Esatto x;
        x.valido = a.valido && b.valido && !__builtin_sub_overflow(a.n, b.n, &x.n);
        x.e = e;
        return x;
    }
    // |this| is at most `limite`.
    bool entro(Esatto limite) const
    {
        const int e = std::max(this->e, limite.e);
        const Esatto a = scalato(e), b = limite.scalato(e);
        return a.valido && b.valido && (a.n < 0 ? -a.n : a.n) <= b.n;
    }
};

const Esatto Centesimo = Esatto::da(QStringLiteral("0.01"));

// A rate of 0 needs the nature of the exemption, and only a rate of 0
// takes one: what is wrong, or nothing.
std::optional<QString> naturaSbagliata(const Aliquota &a)
{
    const bool zero = a.aliquota == QStringLiteral("0.00");
    if (zero && a.natura.isEmpty())
        return QStringLiteral("manca la natura IVA dell'aliquota 0.00: un'operazione senza imposta va registrata "
                              "con un codice IVA di esenzione (da 50 in su)");
    if (!zero && !a.natura.isEmpty())
        return QStringLiteral("la natura IVA %1 va indicata solo con aliquota zero, non con %2").arg(a.natura, a.aliquota);
    return std::nullopt;
}

// The line's total as the exchange system computes it from what is
// written: the unit price less the discount, times the quantity.
Esatto totaleCalcolato(const Linea &l)
{
    const Esatto q = Esatto::da(quantita(l.quantita));
    const Esatto p = Esatto::da(prezzoUnitario(l.prezzo));
    if (l.sconto.isZero())
        return p * q;
    if (!scontoInPercentuale(l.sconto)) {
        // SC takes the amount off, MG adds it.
        const Esatto s = Esatto::da(scontoUnitario(l.prezzo, l.sconto));
        return (l.sconto < Decimal() ? p - (Esatto() - s) : p - s) * q;
    }
    const Esatto cento = Esatto::da(QStringLiteral("100"));
    const Esatto s = Esatto::da(importo(assoluto(l.sconto)));
    const Esatto fattore = l.sconto < Decimal() ? cento - (Esatto() - s) : cento - s;
    // p x fattore / 100: the hundredth goes into the exponent.
    Esatto x = p * fattore * q;
    x.e += 2;
    return x;
}

} // namespace

std::optional<QString> controllaConti(const Corpo &c)
{
    QHash<QString, Decimal> sommaLinee;
    QSet<QString> chiaviLinee;
    for (const Linea &l : c.linee) {
        const Decimal scritto = letto(importo(l.totale));
        const Esatto atteso = totaleCalcolato(l);
        if (!(Esatto::da(importo(l.totale)) - atteso).entro(Centesimo))
            return QStringLiteral("riga %1: il totale %2 non è prezzo per quantità meno lo sconto (%3)")
                .arg(l.numero)
                .arg(importo(l.totale), atteso.valido ? importo(letto(scaledToString(atteso.n, atteso.e)))
                                                      : QStringLiteral("#####"));
        if (auto n = naturaSbagliata(l.aliquota))
            return QStringLiteral("riga %1: %2").arg(l.numero).arg(*n);
        sommaLinee[l.aliquota.chiave()] += scritto;
        chiaviLinee.insert(l.aliquota.chiave());
    }
    Decimal somma;
    QSet<QString> chiaviGruppi;
    for (const Gruppo &g : c.gruppi) {
        const QString k = g.aliquota.chiave();
        const QString nome = g.aliquota.natura.isEmpty() ? g.aliquota.aliquota + QStringLiteral("%")
                                                         : QStringLiteral("natura ") + g.aliquota.natura;
        if (auto n = naturaSbagliata(g.aliquota))
            return QStringLiteral("riepilogo IVA %1: %2").arg(nome, *n);
        const Decimal imponibile = letto(importo(g.imponibile));
        const Decimal imposta = letto(importo(g.imposta));
        // Imponibile x rate / 100, exactly, within a cent of the tax.
        Esatto esatta = Esatto::da(importo(g.imponibile)) * Esatto::da(g.aliquota.aliquota);
        esatta.e += 2;
        const Decimal calcolata = moltiplica(imponibile, letto(g.aliquota.aliquota), 4) / Decimal::fromInt(100);
        if (!(Esatto::da(importo(g.imposta)) - esatta).entro(Centesimo))
            return QStringLiteral("riepilogo IVA %1: l'imposta %2 non corrisponde all'imponibile %3 (attesa %4)")
                .arg(nome, importo(imposta), importo(imponibile), importo(calcolata));
        if (!chiaviLinee.contains(k) && !imponibile.isZero())
            return QStringLiteral("riepilogo IVA %1: nessuna riga della fattura ha questa aliquota").arg(nome);
        if (assoluto(imponibile - sommaLinee.value(k)) > TolleranzaRighe)
            return QStringLiteral("riepilogo IVA %1: l'imponibile %2 non corrisponde alla somma delle righe (%3)")
                .arg(nome, importo(imponibile), importo(sommaLinee.value(k)));
        chiaviGruppi.insert(k);
        somma += imponibile + imposta;
    }
    for (const QString &k : std::as_const(chiaviLinee))
        if (!chiaviGruppi.contains(k))
            return QStringLiteral("riepilogo IVA: manca l'aliquota %1 delle righe").arg(k.section(QLatin1Char('|'), 0, 0));
    if (c.bollo)
        somma += *c.bollo;
    const qint64 tolleranza = std::max<qint64>(1, c.gruppi.size());
    if (assoluto(somma - c.totale) > centesimi(tolleranza))
        return QStringLiteral("il totale documento %1 non corrisponde a imponibili e imposte del riepilogo (%2)")
            .arg(importo(c.totale), importo(somma));
    return std::nullopt;
}

} // namespace vesk::sales::emesse::fatturapa
