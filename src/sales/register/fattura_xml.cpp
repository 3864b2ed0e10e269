// The electronic invoices' run: each selected invoice read, mapped and
// written in memory, checked, then given its file's name and recorded in
// `filexml` together with the file.

#include "sales/register/fattura_xml.h"

#include "admin/controlli.h"
#include "data/schema.h"
#include "sales/register/fattura_xml_elementi.h"
#include "sales/register/fattura_xml_lettura.h"
#include "sales/register/fattura_xml_righe.h"
#include "sales/register/registro_fatture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <variant>

namespace vesk::sales::emesse {

using data::Database;
using data::Row;

namespace {

const QString TabellaProgressivi = QStringLiteral("progxml");
// The longest path `filexml` holds.
constexpr int LarghezzaFilexml = 100;

struct Costruita {
    QByteArray xml;
    QString nomeCliente;        // cleaned, for the status line
};

// The checked file of one invoice already read.
fatturapa::Esito<Costruita> costruisci(const fatturapa::Societa &s, const ParametriXml &p, const fatturapa::Letta &l)
{
    if (!l.cliente)
        return fatturapa::Rifiuto{QStringLiteral("cliente %1 non in archivio").arg(l.testata.integer(QStringLiteral("cliente")))};
    auto cl = fatturapa::cliente(*l.cliente);
    if (auto *r = std::get_if<fatturapa::Rifiuto>(&cl))
        return *r;
    const fatturapa::Cliente &dati = std::get<fatturapa::Cliente>(cl);
    auto c = fatturapa::corpo(l.testata, l.righe);
    if (auto *r = std::get_if<fatturapa::Rifiuto>(&c))
        return *r;
    fatturapa::Corpo &b = std::get<fatturapa::Corpo>(c);
    b.numero = fatturapa::numeroDocumento(l.numeratore, l.testata);
    if (auto errore = fatturapa::controllaConti(b))
        return fatturapa::Rifiuto{*errore, true};
    QString fuoriLatino;
    Costruita k;
    k.xml = fatturapa::scriviFile(s, p, l.testata, dati, b, &fuoriLatino);
    k.nomeCliente = puliscitesto(l.cliente->text(QStringLiteral("dsccliente"))).trimmed();
    if (!fuoriLatino.isEmpty())
        return fatturapa::Rifiuto{fuoriLatino, true};
    if (auto v = validaSchemaFatturaPA(k.xml); !v)
        return fatturapa::Rifiuto{v.error(), true};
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
    if (primo.isEmpty() || !fatturapa::soloLettereCifre(primo, 1, 1) || numero < 0)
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
    if (!fatturapa::soloLettereCifre(p, 5, 5))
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
Result<QString> percorsoFattura(const Database &db, const fatturapa::Societa &s, const QString &cartella, const Row &t,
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
Result<QString> registraFile(const Database &db, const fatturapa::Societa &s, const QString &cartella, const Row &t,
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
    // The file is a mark of the invoice: written whatever its state, a
    // blocked or sent invoice's too.
    if (auto u = documents::segnaTestata(db, documents::disposizione(QStringLiteral("fatte"), QStringLiteral("fatmo")),
                                         chiave, {{QStringLiteral("filexml"), *percorso}});
        !u)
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
    fatturapa::Societa societa;
    QString cartella;
};

Result<SocietaPronta> societaPronta(const Database &db, int codice)
{
    auto s = fatturapa::leggiSocieta(db, codice);
    if (!s)
        return s.failure();
    if (!s->has_value())
        return fail(MsgSocietaMancanteXml, Causa::Scomparsa);
    auto cartella = fatturapa::controllaSocieta(**s);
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
        auto letta = fatturapa::leggiFattura(db, chiave);
        if (!letta) {
            rifiuta(letta.error());
            continue;
        }
        if (!letta->has_value()) {
            rifiuta(QStringLiteral("non più in archivio"));
            continue;
        }
        auto k = costruisci(pronta->societa, p, **letta);
        if (auto *r = std::get_if<fatturapa::Rifiuto>(&k)) {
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
    auto letta = fatturapa::leggiFattura(db, chiave);
    if (!letta)
        return letta.failure();
    if (!letta->has_value())
        return fail(QStringLiteral("Fattura nr %1 non in archivio").arg(chiave.numero), Causa::Scomparsa);
    auto k = costruisci(pronta->societa, p, **letta);
    if (auto *r = std::get_if<fatturapa::Rifiuto>(&k))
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
