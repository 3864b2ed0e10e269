#include "sales/register/fattura_xml.h"

#include "admin/controlli.h"
#include "data/schema.h"
#include "documents/riepiloghi.h"
#include "sales/register/nome_pdf.h"
#include "sales/register/registro_fatture.h"
#include "tables/riferimento.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <optional>
#include <variant>

namespace vesk::sales::emesse {

using data::Database;
using data::Row;

namespace {

const QString TabellaProgressivi = QStringLiteral("progxml");
const QString SpazioFatture = QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2");
const QString SpazioFirma = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString Ncredcli = QStringLiteral("NCREDCLI");
// The recipient code of a delivery to the certified address.
const QString CodiceDestinatarioPec = QStringLiteral("0000000");
// The longest path `filexml` holds.
constexpr int LarghezzaFilexml = 100;

// ---------------------------------------------------------------------
// The file's lines: a container's start or end tag alone, or one element
// with its value, each ended by CR LF, no indentation.

QString escapa(const QString &valore)
{
    QString r;
    r.reserve(valore.size() + 8);
    for (const QChar c : valore) {
        switch (c.unicode()) {
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        default:
            // A line break or a tab in a stored text would break the one
            // line per element; it becomes a blank.
            r += c.unicode() < 0x20 ? QChar(QLatin1Char(' ')) : c;
        }
    }
    return r;
}

class Righe {
public:
    void apri(QLatin1StringView tag) { riga(QLatin1Char('<') + tag + QLatin1Char('>')); }
    void chiudi(QLatin1StringView tag) { riga(QStringLiteral("</") + tag + QLatin1Char('>')); }
    void valore(QLatin1StringView tag, const QString &v)
    {
        controllaLatino(tag, v);
        riga(QLatin1Char('<') + tag + QLatin1Char('>') + escapa(v) + QStringLiteral("</") + tag + QLatin1Char('>'));
    }
    // An optional element: left out when it has no value.
    void facoltativo(QLatin1StringView tag, const QString &v)
    {
        if (!v.isEmpty())
            valore(tag, v);
    }
    void riga(const QString &testo)
    {
        testo_ += testo;
        testo_ += QStringLiteral("\r\n");
    }
    QByteArray utf8() const { return testo_.toUtf8(); }
    // The first value with a character the format's text fields refuse
    // (beyond Latin-1): the element and the character.
    const QString &fuoriLatino() const { return fuoriLatino_; }

private:
    // The character is named whole, with its code: a character beyond
    // the sixteen-bit range (an emoji) is two units of the text.
    void controllaLatino(QLatin1StringView tag, const QString &v)
    {
        if (!fuoriLatino_.isEmpty())
            return;
        for (qsizetype i = 0; i < v.size(); ++i) {
            const QChar c = v.at(i);
            if (c.unicode() <= 0xff)
                continue;
            char32_t codice = c.unicode();
            qsizetype unita = 1;
            if (c.isHighSurrogate() && i + 1 < v.size() && v.at(i + 1).isLowSurrogate()) {
                codice = QChar::surrogateToUcs4(c, v.at(i + 1));
                unita = 2;
            }
            fuoriLatino_ = QStringLiteral("il campo %1 (\"%2\") contiene il carattere \"%3\" (U+%4), non ammesso nel file")
                               .arg(tag, v.trimmed(), v.mid(i, unita),
                                    QString::number(quint32(codice), 16).toUpper().rightJustified(4, QLatin1Char('0')));
            return;
        }
    }

    QString testo_;
    QString fuoriLatino_;
};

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
Decimal centesimi(qint64 n) { return Decimal::fromUnits(n * (Decimal::Scale / 100)); }

QString dataIso(const QVariant &v)
{
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// A VAT code: below 50 a rate that is the code itself, 50 and more no tax
// (nature N4).  The rate is written as a number with two decimals, so
// that "4" and "04" make one rate.
struct Aliquota {
    QString aliquota;   // "22.00", "0.00"
    QString natura;     // "", "N4", "N1"
    QString chiave() const { return aliquota + QLatin1Char('|') + natura; }
};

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

// ---------------------------------------------------------------------
// What the file is made of.

struct Societa {
    QString mittente;       // sender code
    QString codfis;
    QString nome;           // the legal name as stored
    QString indirizzo;      // cleaned
    QString cap;
    QString comune;
    QString provincia;
    QString cartella;       // the invoice folder
};

struct Linea {
    int numero = 0;
    QString codice;         // empty: no CodiceArticolo
    QString descrizione;
    Decimal quantita;       // without sign
    QString unita;
    Decimal prezzo;         // with the line's sign
    Decimal sconto;         // per cent, 0 = none; negative = surcharge
    Decimal totale;
    Aliquota aliquota;
    QString nota;           // AltriDatiGestionali "Note"
};

struct Gruppo {
    Aliquota aliquota;
    Decimal imponibile;
    Decimal imposta;
};

struct Ddt {
    QString numero;
    QString data;
    qint64 riga = 0;
};

struct Corpo {
    QString tipo;               // TD01, TD04
    QString data;
    QString numero;
    Decimal totale;
    std::optional<Decimal> bollo;   // stamp duty kept outside the summary
    QStringList causali;
    QList<Ddt> ddt;
    QList<Linea> linee;
    QList<Gruppo> gruppi;
};

struct Cliente {
    QString pec;
    QString destinatario;
    QString piva;
    QString codfis;
    QString nome;
    QString indirizzo;
    QString cap;
    QString comune;
    QString provincia;
};

// A refusal, and whether the customer had passed its checks (the status
// line "Elaboro fattura" is written only then).
struct Rifiuto {
    QString motivo;
    bool clienteControllato = false;
};

struct Costruita {
    QByteArray xml;
    QString nomeCliente;        // cleaned, for the status line
};

template <class T>
using Esito = std::variant<T, Rifiuto>;

// A legal name goes into the file as it is stored: apostrophes, full
// stops and letter case are part of it.  Only a blank name, which the
// file cannot hold, becomes "ABCD".
QString denominazione(const QString &memorizzata)
{
    const QString nome = memorizzata.trimmed();
    return nome.isEmpty() ? puliscitesto(nome) : nome;
}

// ---------------------------------------------------------------------
// The company.

Result<std::optional<Societa>> leggiSocieta(const Database &db, int societa)
{
    auto r = db.first(QStringLiteral("SELECT codicetrasmittente, piva, codfis, percorsofatture, dscutente, indirizzo, "
                                     "cap, \"località\" AS localita, pr FROM utenti WHERE codutente = ?"),
                      {societa});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return std::optional<Societa>();
    const Row &u = **r;
    Societa s;
    s.mittente = u.text(QStringLiteral("codicetrasmittente")).trimmed();
    if (s.mittente.isEmpty()) {
        // The company's VAT number with eleven digits.
        const QString piva = u.text(QStringLiteral("piva")).trimmed();
        s.mittente = piva.isEmpty() ? QString() : piva.rightJustified(11, QLatin1Char('0'));
    }
    s.codfis = u.text(QStringLiteral("codfis")).trimmed().toUpper();
    s.nome = denominazione(u.text(QStringLiteral("dscutente")).left(60));
    s.indirizzo = puliscitesto(u.text(QStringLiteral("indirizzo")).trimmed()).trimmed();
    s.cap = u.text(QStringLiteral("cap"));
    s.comune = u.text(QStringLiteral("localita")).trimmed();
    s.provincia = u.text(QStringLiteral("pr")).trimmed().toUpper();
    s.cartella = u.text(QStringLiteral("percorsofatture"));
    return std::optional<Societa>(s);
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

// What makes every file of the company impossible: said once, nothing written.
Result<QString> controllaSocieta(const Societa &s)
{
    if (s.mittente.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! La società non ha né codice trasmittente né partita IVA: "
                                   "nessun file XML creato"));
    if (!soloLettereCifre(s.mittente, 1, 28))
        return fail(QStringLiteral("ATTENZIONE !!! Codice trasmittente della società non valido (\"%1\"): sono ammesse "
                                   "da 1 a 28 lettere e cifre. Nessun file XML creato")
                        .arg(s.mittente));
    if (s.codfis.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Codice fiscale della società mancante: nessun file XML creato"));
    if (!soloCifre(s.cap, 5))
        return fail(QStringLiteral("ATTENZIONE !!! CAP della società non valido (\"%1\"): nessun file XML creato").arg(s.cap));
    if (s.comune.isEmpty())
        return fail(QStringLiteral("ATTENZIONE !!! Località della società mancante: nessun file XML creato"));
    if (!provinciaValida(s.provincia))
        return fail(QStringLiteral("ATTENZIONE !!! Provincia della società non valida (\"%1\"): nessun file XML creato")
                        .arg(s.provincia));
    auto cartella = cartellaFatture(s.cartella);
    if (!cartella)
        return cartella.failure();
    if (!QFileInfo(*cartella).isDir())
        return fail(QStringLiteral("ATTENZIONE !!! La cartella dei file fatture \"%1\" non esiste: nessun file XML creato")
                        .arg(*cartella));
    return *cartella;
}

// ---------------------------------------------------------------------
// The invoice, read in one read transaction.

struct Letta {
    Row testata;
    std::optional<Row> cliente;
    QList<Row> righe;
    QString numeratore;     // the invoice's own, else its type's series
};

Result<std::optional<Letta>> leggiFattura(const Database &db, const documents::ChiaveDocumento &chiave)
{
    data::Transaction tx(db, data::Transaction::Read);
    if (!tx.ok())
        return tx.failure();
    auto t = db.first(QStringLiteral("SELECT * FROM fatte WHERE codutente = ? AND anno = ? AND numero = ?"),
                      {chiave.societa, chiave.anno, chiave.numero});
    if (!t)
        return t.failure();
    if (!t->has_value())
        return std::optional<Letta>();
    Letta l;
    l.testata = **t;
    auto c = db.first(QStringLiteral("SELECT dsccliente, indirizzo, cap, citta, provincia, piva, codfis, pec, codiceae "
                                     "FROM clienti WHERE codcliente = ?"),
                      {l.testata.integer(QStringLiteral("cliente"))});
    if (!c)
        return c.failure();
    l.cliente = *c;
    auto r = db.query(QStringLiteral("SELECT bns, articoli, descrizione, prezzo, quantita, sconto, totrig, unitam, iva, "
                                     "tipmov, numbo, databo, bdator, bflag1 FROM fatmo "
                                     "WHERE codute = ? AND bannoc = ? AND bnumer = ? ORDER BY bns"),
                      {chiave.societa, chiave.anno, chiave.numero});
    if (!r)
        return r.failure();
    l.righe = *r;
    // An invoice stored without its numerator takes its type's series, so
    // that every invoice of the series carries its number in one form.
    l.numeratore = l.testata.text(QStringLiteral("codtipdoc")).trimmed();
    if (l.numeratore.isEmpty()) {
        auto tipo = tables::tipoDocumento(db, l.testata.text(QStringLiteral("tipodoc")).trimmed());
        if (!tipo)
            return tipo.failure();
        if (tipo->has_value())
            l.numeratore = (**tipo).numeratore.trimmed();
    }
    return std::optional<Letta>(std::move(l));
}

Esito<Cliente> cliente(const Row &c)
{
    Cliente r;
    r.pec = c.text(QStringLiteral("pec")).trimmed();
    r.destinatario = c.text(QStringLiteral("codiceae")).trimmed().toUpper();
    if (r.destinatario.isEmpty())
        r.destinatario = CodiceDestinatarioPec;
    if (!c.isNull(QStringLiteral("piva"))) {
        r.piva = c.text(QStringLiteral("piva")).left(11).trimmed();
        r.codfis = c.text(QStringLiteral("codfis")).trimmed().toUpper();
        // The whole stored number is checked: eleven digits with the
        // right check digit.
        const QString intera = c.text(QStringLiteral("piva")).trimmed();
        if (!r.piva.isEmpty() && (!soloCifre(intera, 11) || !partitaIvaValida(intera)))
            return Rifiuto{QStringLiteral("partita IVA cliente non valida (\"%1\")").arg(intera)};
    }
    r.nome = denominazione(c.text(QStringLiteral("dsccliente")));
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

// The invoice number in one form, with no blanks: its numerator and its
// number ("FA27", "A27").
QString numeroDocumento(const QString &numeratore, const Row &t)
{
    return numeratore + QString::number(t.integer(QStringLiteral("numero")));
}

QString codiceIva(const Row &r, const QString &campo) { return r.text(campo).trimmed(); }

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
        const QString tipo =
            r.isNull(QStringLiteral("bflag1")) ? QStringLiteral("V") : r.text(QStringLiteral("bflag1")).trimmed().toUpper();
        const bool omaggio = tipo == QStringLiteral("O");
        const bool scontoMerce = tipo == QStringLiteral("S");
        Linea l = riga(r, *a);
        QList<Linea> aggiunte;
        if (omaggio && omaggiATassa.contains(a->chiave())) {
            // The gift at its value, then the same value taken off, out of VAT.
            Linea storno = l;
            storno.prezzo = -l.prezzo;
            storno.totale = -l.totale;
            storno.aliquota = EsclusaN1;
            aggiunte.append(storno);
        } else if (omaggio || scontoMerce) {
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
    // A rate that only lines of no amount carry (free goods) still gets
    // its group, with nothing in it.
    for (const Linea &l : std::as_const(c.linee))
        if (l.totale.rounded(2).isZero() && !gruppi.ha(l.aliquota))
            gruppi.aggiungi(l.aliquota, Decimal(), Decimal());
    c.gruppi = gruppi.elenco();
    return c;
}

// ---------------------------------------------------------------------
// The exchange system's arithmetic, on the amounts as written.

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
        if (l.aliquota.natura.isEmpty() == (l.aliquota.aliquota == QStringLiteral("0.00")))
            return QStringLiteral("riga %1: la natura IVA va indicata solo con aliquota zero").arg(l.numero);
        sommaLinee[l.aliquota.chiave()] += scritto;
        chiaviLinee.insert(l.aliquota.chiave());
    }
    Decimal somma;
    QSet<QString> chiaviGruppi;
    for (const Gruppo &g : c.gruppi) {
        const QString k = g.aliquota.chiave();
        const QString nome = g.aliquota.natura.isEmpty() ? g.aliquota.aliquota + QStringLiteral("%")
                                                         : QStringLiteral("natura ") + g.aliquota.natura;
        if (g.aliquota.natura.isEmpty() == (g.aliquota.aliquota == QStringLiteral("0.00")))
            return QStringLiteral("riepilogo IVA %1: la natura IVA va indicata solo con aliquota zero").arg(nome);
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
        if (assoluto(imponibile - sommaLinee.value(k)) > Decimal::fromInt(1))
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

// ---------------------------------------------------------------------
// The file.

// The seat of a party: always an Italian one.
void sede(Righe &w, const QString &indirizzo, const QString &cap, const QString &comune, const QString &provincia)
{
    w.apri(QLatin1StringView("Sede"));
    w.valore(QLatin1StringView("Indirizzo"), indirizzo);
    w.valore(QLatin1StringView("CAP"), cap);
    w.valore(QLatin1StringView("Comune"), comune);
    w.facoltativo(QLatin1StringView("Provincia"), provincia);
    w.valore(QLatin1StringView("Nazione"), QStringLiteral("IT"));
    w.chiudi(QLatin1StringView("Sede"));
}

QByteArray scriviFile(const Societa &s, const ParametriXml &p, const Row &t, const Cliente &cl, const Corpo &c,
                      QString *fuoriLatino)
{
    Righe w;
    w.riga(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    w.riga(QStringLiteral("<ns0:FatturaElettronica versione=\"FPR12\" xmlns:ns0=\"") + SpazioFatture +
           QStringLiteral("\" xmlns:ds=\"") + SpazioFirma + QStringLiteral("\">"));
    const QString pec = p.indirizzoPec.trimmed();
    w.apri(QLatin1StringView("FatturaElettronicaHeader"));
    w.apri(QLatin1StringView("DatiTrasmissione"));
    w.apri(QLatin1StringView("IdTrasmittente"));
    w.valore(QLatin1StringView("IdPaese"), QStringLiteral("IT"));
    w.valore(QLatin1StringView("IdCodice"), s.mittente);
    w.chiudi(QLatin1StringView("IdTrasmittente"));
    w.valore(QLatin1StringView("ProgressivoInvio"),
             QString::number(t.integer(QStringLiteral("numero"))).rightJustified(10, QLatin1Char('0')));
    w.valore(QLatin1StringView("FormatoTrasmissione"), QStringLiteral("FPR12"));
    w.valore(QLatin1StringView("CodiceDestinatario"), cl.destinatario);
    w.apri(QLatin1StringView("ContattiTrasmittente"));
    w.facoltativo(QLatin1StringView("Email"), pec);
    w.chiudi(QLatin1StringView("ContattiTrasmittente"));
    w.facoltativo(QLatin1StringView("PECDestinatario"), cl.pec);
    w.chiudi(QLatin1StringView("DatiTrasmissione"));

    w.apri(QLatin1StringView("CedentePrestatore"));
    w.apri(QLatin1StringView("DatiAnagrafici"));
    w.apri(QLatin1StringView("IdFiscaleIVA"));
    w.valore(QLatin1StringView("IdPaese"), QStringLiteral("IT"));
    w.valore(QLatin1StringView("IdCodice"), s.codfis);
    w.chiudi(QLatin1StringView("IdFiscaleIVA"));
    w.valore(QLatin1StringView("CodiceFiscale"), s.codfis);
    w.apri(QLatin1StringView("Anagrafica"));
    w.valore(QLatin1StringView("Denominazione"), s.nome);
    w.chiudi(QLatin1StringView("Anagrafica"));
    w.valore(QLatin1StringView("RegimeFiscale"), QStringLiteral("RF01"));
    w.chiudi(QLatin1StringView("DatiAnagrafici"));
    sede(w, s.indirizzo, s.cap, s.comune, s.provincia);
    w.apri(QLatin1StringView("Contatti"));
    w.facoltativo(QLatin1StringView("Email"), pec);
    w.chiudi(QLatin1StringView("Contatti"));
    w.chiudi(QLatin1StringView("CedentePrestatore"));

    w.apri(QLatin1StringView("CessionarioCommittente"));
    w.apri(QLatin1StringView("DatiAnagrafici"));
    if (!cl.piva.isEmpty()) {
        w.apri(QLatin1StringView("IdFiscaleIVA"));
        w.valore(QLatin1StringView("IdPaese"), QStringLiteral("IT"));
        w.valore(QLatin1StringView("IdCodice"), cl.piva);
        w.chiudi(QLatin1StringView("IdFiscaleIVA"));
    }
    w.facoltativo(QLatin1StringView("CodiceFiscale"), cl.codfis);
    w.apri(QLatin1StringView("Anagrafica"));
    w.valore(QLatin1StringView("Denominazione"), cl.nome);
    w.chiudi(QLatin1StringView("Anagrafica"));
    w.chiudi(QLatin1StringView("DatiAnagrafici"));
    sede(w, cl.indirizzo, cl.cap, cl.comune, cl.provincia);
    w.chiudi(QLatin1StringView("CessionarioCommittente"));
    w.chiudi(QLatin1StringView("FatturaElettronicaHeader"));

    w.apri(QLatin1StringView("FatturaElettronicaBody"));
    w.apri(QLatin1StringView("DatiGenerali"));
    w.apri(QLatin1StringView("DatiGeneraliDocumento"));
    w.valore(QLatin1StringView("TipoDocumento"), c.tipo);
    w.valore(QLatin1StringView("Divisa"), QStringLiteral("EUR"));
    w.valore(QLatin1StringView("Data"), c.data);
    w.valore(QLatin1StringView("Numero"), c.numero);
    if (c.bollo) {
        w.apri(QLatin1StringView("DatiBollo"));
        w.valore(QLatin1StringView("BolloVirtuale"), QStringLiteral("SI"));
        w.valore(QLatin1StringView("ImportoBollo"), importo(*c.bollo));
        w.chiudi(QLatin1StringView("DatiBollo"));
    }
    w.valore(QLatin1StringView("ImportoTotaleDocumento"), importo(c.totale));
    w.valore(QLatin1StringView("Causale"), QStringLiteral("Vendita"));
    for (const QString &causale : c.causali)
        w.valore(QLatin1StringView("Causale"), causale);
    w.chiudi(QLatin1StringView("DatiGeneraliDocumento"));
    for (const Ddt &d : c.ddt) {
        w.apri(QLatin1StringView("DatiDDT"));
        w.valore(QLatin1StringView("NumeroDDT"), d.numero);
        w.valore(QLatin1StringView("DataDDT"), d.data);
        w.valore(QLatin1StringView("RiferimentoNumeroLinea"), QString::number(d.riga));
        w.chiudi(QLatin1StringView("DatiDDT"));
    }
    w.chiudi(QLatin1StringView("DatiGenerali"));

    w.apri(QLatin1StringView("DatiBeniServizi"));
    for (const Linea &l : c.linee) {
        w.apri(QLatin1StringView("DettaglioLinee"));
        w.valore(QLatin1StringView("NumeroLinea"), QString::number(l.numero));
        if (!l.codice.isEmpty()) {
            w.apri(QLatin1StringView("CodiceArticolo"));
            w.valore(QLatin1StringView("CodiceTipo"), QStringLiteral("CodArtFor"));
            w.riga(QStringLiteral("<CodiceValore>") + escapa(l.codice) + QStringLiteral("</CodiceValore></CodiceArticolo>"));
        }
        w.valore(QLatin1StringView("Descrizione"), l.descrizione);
        w.valore(QLatin1StringView("Quantita"), quantita(l.quantita));
        w.facoltativo(QLatin1StringView("UnitaMisura"), l.unita);
        w.valore(QLatin1StringView("PrezzoUnitario"), prezzoUnitario(l.prezzo));
        if (!l.sconto.isZero()) {
            w.apri(QLatin1StringView("ScontoMaggiorazione"));
            // A negative discount is a surcharge.
            w.valore(QLatin1StringView("Tipo"), l.sconto < Decimal() ? QStringLiteral("MG") : QStringLiteral("SC"));
            // A discount with more decimals than the percentage holds (or a
            // surcharge past 100 %) is written as the amount of one unit.
            if (scontoInPercentuale(l.sconto))
                w.valore(QLatin1StringView("Percentuale"), importo(assoluto(l.sconto)));
            else
                w.valore(QLatin1StringView("Importo"), scontoUnitario(l.prezzo, l.sconto));
            w.chiudi(QLatin1StringView("ScontoMaggiorazione"));
        }
        w.valore(QLatin1StringView("PrezzoTotale"), importo(l.totale));
        w.valore(QLatin1StringView("AliquotaIVA"), l.aliquota.aliquota);
        w.facoltativo(QLatin1StringView("Natura"), l.aliquota.natura);
        if (!l.nota.isNull()) {
            w.apri(QLatin1StringView("AltriDatiGestionali"));
            w.valore(QLatin1StringView("TipoDato"), QStringLiteral("Note"));
            w.valore(QLatin1StringView("RiferimentoTesto"), l.nota);
            w.chiudi(QLatin1StringView("AltriDatiGestionali"));
        }
        w.chiudi(QLatin1StringView("DettaglioLinee"));
    }
    for (const Gruppo &g : c.gruppi) {
        w.apri(QLatin1StringView("DatiRiepilogo"));
        w.valore(QLatin1StringView("AliquotaIVA"), g.aliquota.aliquota);
        w.facoltativo(QLatin1StringView("Natura"), g.aliquota.natura);
        w.valore(QLatin1StringView("ImponibileImporto"), importo(g.imponibile));
        w.valore(QLatin1StringView("Imposta"), importo(g.imposta));
        w.valore(QLatin1StringView("EsigibilitaIVA"), QStringLiteral("I"));
        w.chiudi(QLatin1StringView("DatiRiepilogo"));
    }
    w.chiudi(QLatin1StringView("DatiBeniServizi"));
    w.chiudi(QLatin1StringView("FatturaElettronicaBody"));
    w.riga(QStringLiteral("</ns0:FatturaElettronica>"));
    *fuoriLatino = w.fuoriLatino();
    return w.utf8();
}

// The checked file of one invoice already read.
Esito<Costruita> costruisci(const Societa &s, const ParametriXml &p, const Letta &l)
{
    if (!l.cliente)
        return Rifiuto{QStringLiteral("cliente %1 non in archivio").arg(l.testata.integer(QStringLiteral("cliente")))};
    auto cl = cliente(*l.cliente);
    if (auto *r = std::get_if<Rifiuto>(&cl))
        return *r;
    const Cliente &dati = std::get<Cliente>(cl);
    auto c = corpo(l.testata, l.righe);
    if (auto *r = std::get_if<Rifiuto>(&c))
        return *r;
    Corpo &b = std::get<Corpo>(c);
    b.numero = numeroDocumento(l.numeratore, l.testata);
    if (auto errore = controllaConti(b))
        return Rifiuto{*errore, true};
    QString fuoriLatino;
    Costruita k;
    k.xml = scriviFile(s, p, l.testata, dati, b, &fuoriLatino);
    k.nomeCliente = puliscitesto(l.cliente->text(QStringLiteral("dsccliente"))).trimmed();
    if (!fuoriLatino.isEmpty())
        return Rifiuto{fuoriLatino, true};
    if (auto v = validaSchemaFatturaPA(k.xml); !v)
        return Rifiuto{v.error(), true};
    return k;
}

// ---------------------------------------------------------------------
// The file's name: "IT" + sender + "_" + five characters.

// The letters of the table, by year (2020..2024) and thousands (0..5).
const char *const LettereAnni[] = {"BINOPQ", "CLabcd", "Defghi", "Elmopq", "Frstuv"};

// The progressive the table gives, or none where it gives no five
// characters (other years, numbers of 6000 and more, a numerator that
// does not begin with a letter or digit).
std::optional<QString> progressivoTabella(int anno, qint64 numero, const QString &numeratore)
{
    const QString primo = numeratore.left(1);
    if (primo.isEmpty() || !soloLettereCifre(primo, 1, 1) || numero < 0)
        return std::nullopt;
    if (anno == 2019) {
        if (numero > 9999)
            return std::nullopt;
        return primo + QString::number(numero).rightJustified(4, QLatin1Char('0'));
    }
    if (anno < 2020 || anno > 2024 || numero >= 6000)
        return std::nullopt;
    const QChar lettera = QLatin1Char(LettereAnni[anno - 2020][numero / 1000]);
    return primo + lettera + QString::number(numero % 1000).rightJustified(3, QLatin1Char('0'));
}

// The counter's progressive: the number in base 36, five digits and
// capital letters.
QString progressivoContatore(qint64 n)
{
    return QString::number(n, 36).toUpper().rightJustified(5, QLatin1Char('0'));
}

QString nomeFileXml(const QString &mittente, const QString &progressivo)
{
    return QStringLiteral("IT") + mittente + QLatin1Char('_') + progressivo + QStringLiteral(".xml");
}

// The progressive an earlier file of the invoice carries, when its
// `filexml` names a file of this sender in this folder.
std::optional<QString> progressivoPrecedente(const QString &filexml, const QString &cartella, const QString &mittente)
{
    if (filexml.trimmed().isEmpty())
        return std::nullopt;
    const QFileInfo f(filexml.trimmed());
    if (QDir::cleanPath(f.absolutePath()) != QDir::cleanPath(QFileInfo(cartella).absoluteFilePath()))
        return std::nullopt;
    const QString prefisso = QStringLiteral("IT") + mittente + QLatin1Char('_');
    const QString nome = f.fileName();
    if (!nome.startsWith(prefisso) || !nome.endsWith(QStringLiteral(".xml")))
        return std::nullopt;
    const QString p = nome.mid(prefisso.size(), nome.size() - prefisso.size() - 4);
    if (!soloLettereCifre(p, 5, 5))
        return std::nullopt;
    return p;
}

// Whether another invoice's `filexml` names `percorso`.  The lookup uses
// the column's index, which ignores case; paths are then compared
// exactly, since two names may differ only in case ("FL234", "Fl234").
Result<bool> percorsoAltrui(const Database &db, const QString &percorso, const documents::ChiaveDocumento &chiave)
{
    auto r = db.query(QStringLiteral("SELECT filexml FROM fatte WHERE filexml = ? AND NOT "
                                     "(codutente = ? AND anno = ? AND numero = ?)"),
                      {percorso, chiave.societa, chiave.anno, chiave.numero});
    if (!r)
        return r.failure();
    for (const Row &riga : *r)
        if (riga.text(QStringLiteral("filexml")) == percorso)
            return true;
    return false;
}

QString percorsoIn(const QString &cartella, const QString &nome) { return QDir(cartella).filePath(nome); }

// The path of the invoice's file, inside the caller's write transaction:
// its own earlier progressive, else the table's, else the counter's; a
// path another invoice names is never taken.
Result<QString> percorsoFattura(const Database &db, const Societa &s, const QString &cartella, const Row &t,
                                const documents::ChiaveDocumento &chiave)
{
    QStringList candidati;
    if (auto p = progressivoPrecedente(t.text(QStringLiteral("filexml")), cartella, s.mittente))
        candidati.append(*p);
    if (auto p = progressivoTabella(chiave.anno, chiave.numero, t.text(QStringLiteral("codtipdoc"))))
        candidati.append(*p);
    for (const QString &p : std::as_const(candidati)) {
        const QString percorso = percorsoIn(cartella, nomeFileXml(s.mittente, p));
        auto altrui = percorsoAltrui(db, percorso, chiave);
        if (!altrui)
            return altrui.failure();
        if (!*altrui)
            return percorso;
    }
    auto u = db.first(QStringLiteral("SELECT ultimo FROM progxml WHERE mittente = ?"), {s.mittente});
    if (!u)
        return u.failure();
    qint64 ultimo = u->has_value() ? (**u).integer(QStringLiteral("ultimo")) : 0;
    QString percorso;
    for (;;) {
        ++ultimo;
        if (ultimo >= qint64(36) * 36 * 36 * 36 * 36)
            return fail(QStringLiteral("progressivi dei file XML esauriti per il trasmittente ") + s.mittente);
        percorso = percorsoIn(cartella, nomeFileXml(s.mittente, progressivoContatore(ultimo)));
        auto altrui = percorsoAltrui(db, percorso, chiave);
        if (!altrui)
            return altrui.failure();
        if (!*altrui && !QFileInfo::exists(percorso))
            break;
    }
    auto scritto = u->has_value() ? db.update(TabellaProgressivi, {{QStringLiteral("ultimo"), ultimo}},
                                              {{QStringLiteral("mittente"), s.mittente}})
                                  : db.insert(TabellaProgressivi, {{QStringLiteral("mittente"), s.mittente},
                                                                   {QStringLiteral("ultimo"), ultimo}});
    if (!scritto)
        return scritto.failure();
    return percorso;
}

// Writes the checked file and records it in `filexml`, in one step: the
// file goes under a temporary name and is renamed into place inside the
// transaction that sets `filexml`; a failure leaves neither.
Result<QString> registraFile(const Database &db, const Societa &s, const QString &cartella, const Row &t,
                             const documents::ChiaveDocumento &chiave, const QByteArray &xml,
                             const std::function<void(const QString &)> &inCorso)
{
    data::Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    auto percorso = percorsoFattura(db, s, cartella, t, chiave);
    if (!percorso)
        return percorso.failure();
    if (inCorso)
        inCorso(*percorso);
    if (percorso->size() > LarghezzaFilexml)
        return fail(QStringLiteral("il percorso del file supera i %1 caratteri che la fattura può registrare (%2)")
                        .arg(LarghezzaFilexml)
                        .arg(*percorso));
    QSaveFile file(*percorso);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("impossibile scrivere il file %1: %2").arg(*percorso, file.errorString()), Causa::IO);
    if (file.write(xml) != xml.size())
        return fail(QStringLiteral("impossibile scrivere il file %1: %2").arg(*percorso, file.errorString()), Causa::IO);
    auto u = db.update(QStringLiteral("fatte"), {{QStringLiteral("filexml"), *percorso}},
                       {{QStringLiteral("codutente"), chiave.societa},
                        {QStringLiteral("anno"), chiave.anno},
                        {QStringLiteral("numero"), chiave.numero}});
    if (!u)
        return u.failure();
    if (!file.commit())
        return fail(QStringLiteral("impossibile scrivere il file %1: %2").arg(*percorso, file.errorString()), Causa::IO);
    if (auto c = tx.commit(); !c) {
        QFile::remove(*percorso);
        return c.failure();
    }
    return *percorso;
}

Result<QList<qint64>> selezionate(const Database &db, const ParametriXml &p, const SelezioneXml &s)
{
    Result<data::Rows> r = s.dal != 0
                               ? db.query(QStringLiteral("SELECT numero FROM fatte WHERE codutente = ? AND anno = ? AND "
                                                         "numero >= ? AND numero <= ? ORDER BY numero"),
                                          {p.societa, p.anno, s.dal, s.al})
                               : db.query(QStringLiteral("SELECT numero FROM fatte WHERE codutente = ? AND anno = ? AND "
                                                         "sel = ? ORDER BY numero"),
                                          {p.societa, p.anno, SelSegnata});
    if (!r)
        return r.failure();
    QList<qint64> numeri;
    for (const Row &riga : *r)
        numeri.append(riga.integer(QStringLiteral("numero")));
    return numeri;
}

struct SocietaPronta {
    Societa societa;
    QString cartella;
};

Result<SocietaPronta> societaPronta(const Database &db, int codice)
{
    auto s = leggiSocieta(db, codice);
    if (!s)
        return s.failure();
    if (!s->has_value())
        return fail(MsgSocietaMancanteXml, Causa::Scomparsa);
    auto cartella = controllaSocieta(**s);
    if (!cartella)
        return cartella.failure();
    return SocietaPronta{**s, *cartella};
}

} // namespace

Result<EsitoXml> creaFileXml(const Database &db, const ParametriXml &p, const SelezioneXml &s, const AvvisiXml &avvisi)
{
    const auto stato = [&](const QString &riga) {
        if (avvisi.stato)
            avvisi.stato(riga);
    };
    auto pronta = societaPronta(db, p.societa);
    if (!pronta)
        return pronta.failure();
    auto numeri = selezionate(db, p, s);
    if (!numeri)
        return numeri.failure();
    EsitoXml esito;
    for (const qint64 numero : std::as_const(*numeri)) {
        const documents::ChiaveDocumento chiave{p.societa, p.anno, numero};
        stato(QStringLiteral("Inizio elaborazione... Attendere"));
        const auto rifiuta = [&](const QString &motivo) {
            stato(QStringLiteral("Fattura nr %1: %2").arg(numero).arg(motivo));
            ++esito.rifiutate;
        };
        auto letta = leggiFattura(db, chiave);
        if (!letta) {
            rifiuta(letta.error());
            continue;
        }
        if (!letta->has_value()) {
            rifiuta(QStringLiteral("non più in archivio"));
            continue;
        }
        auto k = costruisci(pronta->societa, p, **letta);
        if (auto *r = std::get_if<Rifiuto>(&k)) {
            if (r->clienteControllato && (**letta).cliente)
                stato(QStringLiteral("Elaboro fattura nr :") + QString::number(numero) + QLatin1Char(' ') +
                      puliscitesto((**letta).cliente->text(QStringLiteral("dsccliente"))).trimmed());
            rifiuta(r->motivo);
            continue;
        }
        const Costruita &fatta = std::get<Costruita>(k);
        stato(QStringLiteral("Elaboro fattura nr :") + QString::number(numero) + QLatin1Char(' ') + fatta.nomeCliente);
        auto scritto = registraFile(db, pronta->societa, pronta->cartella, (**letta).testata, chiave, fatta.xml, avvisi.file);
        if (!scritto) {
            rifiuta(scritto.error());
            continue;
        }
        ++esito.scritte;
    }
    stato(QStringLiteral(" "));
    stato(QStringLiteral("ELABORAZIONE TERMINATA "));
    stato(QStringLiteral("File XML creati: %1 - fatture non elaborate: %2").arg(esito.scritte).arg(esito.rifiutate));
    return esito;
}

Result<QByteArray> fatturaXml(const Database &db, const ParametriXml &p, const documents::ChiaveDocumento &chiave)
{
    auto pronta = societaPronta(db, chiave.societa);
    if (!pronta)
        return pronta.failure();
    auto letta = leggiFattura(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(QStringLiteral("Fattura nr %1 non in archivio").arg(chiave.numero), Causa::Scomparsa);
    auto k = costruisci(pronta->societa, p, **letta);
    if (auto *r = std::get_if<Rifiuto>(&k))
        return fail(r->motivo);
    return std::get<Costruita>(k).xml;
}

Status controllaFileFattura(const Database &db, const ParametriXml &p, const documents::ChiaveDocumento &chiave,
                            const QString &percorso)
{
    QFile f(percorso);
    if (percorso.trimmed().isEmpty() || !f.exists())
        return fail(QStringLiteral("file XML mancante (%1)").arg(percorso), Causa::IO);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("file XML non leggibile (%1): %2").arg(percorso, f.errorString()), Causa::IO);
    const QByteArray suDisco = f.readAll();
    if (auto v = validaSchemaFatturaPA(suDisco); !v)
        return v;
    auto atteso = fatturaXml(db, p, chiave);
    if (!atteso)
        return atteso.failure();
    if (*atteso != suDisco)
        return fail(QStringLiteral("il file XML %1 è stato modificato dopo la creazione o la fattura è cambiata: "
                                   "crearlo di nuovo")
                        .arg(percorso));
    return {};
}

void registerTables(data::Schema &schema)
{
    using namespace data;
    TableDecl t;
    t.name = TabellaProgressivi;
    // The last progressive the counter gave to each sender's files.
    t.columns = {text(QStringLiteral("mittente"), 28).detta(QStringLiteral("Trasmittente")),
                 integer(QStringLiteral("ultimo")).daZero().detta(QStringLiteral("Ultimo progressivo"))};
    t.indexes = {Index{QStringLiteral("primary"), {QStringLiteral("mittente")}, true}};
    schema.add(t);
}

} // namespace vesk::sales::emesse
