#include "documents/salvataggio.h"

#include "core/righe_griglia.h"
#include "tables/numerazione.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

namespace vesk::documents {

using namespace vesk::data;

namespace {

const QString ListinoInesistente = QStringLiteral("ATTENZIONE ! ! ! . Il Listino non è in archivio !!!");


QStringList campiTestata(const Disposizione &d) { return {d.societa, d.anno, d.numero}; }

// The highest number of the company and year in the layout's header
// table, plus one (1 for the first).
Result<qint64> massimoPiuUno(const Database &db, const Disposizione &d, int societa, int anno)
{
    auto tabella = quotaNome(d.testata);
    auto numero = quotaNome(d.numero);
    auto dove = condizioneChiave({d.societa, d.anno});
    if (!tabella || !numero || !dove)
        return fail(QStringLiteral("Nome di tabella non valido"));
    auto r = db.first(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 AS n FROM %2 WHERE %3").arg(*numero, *tabella, *dove),
                      {societa, anno});
    if (!r)
        return r.failure();
    return (**r).integer(QStringLiteral("n"));
}
QStringList campiDocumentoRighe(const Disposizione &d) { return {d.societaRiga, d.annoRiga, d.numeroRiga}; }
QStringList campiRiga(const Disposizione &d) { return campiDocumentoRighe(d) << d.riga; }
QVariantList valoriChiave(const ChiaveDocumento &k) { return {k.societa, k.anno, k.numero}; }

Values chiaveTestata(const Disposizione &d, const ChiaveDocumento &k)
{
    return {{d.societa, k.societa}, {d.anno, k.anno}, {d.numero, k.numero}};
}

Values chiaveRigaValori(const Disposizione &d, const ChiaveDocumento &k, int riga)
{
    return {{d.societaRiga, k.societa}, {d.annoRiga, k.anno}, {d.numeroRiga, k.numero}, {d.riga, riga}};
}


// A date box's value: empty, or a date.
bool dataValida(const QVariant &v)
{
    return !v.isValid() || v.isNull() || controllaValore(column(QString(), Kind::Date), v).ok();
}

} // namespace

items::RigaMagazzino rigaMagazzino(const Row &r)
{
    items::RigaMagazzino m;
    // Each table has only some of these fields: a missing one is empty.
    const auto valore = [&](const char *campo) {
        const QString nome = QString::fromLatin1(campo);
        return r.has(nome) ? r.value(nome) : QVariant();
    };
    const auto testo = [&](const char *campo) { return valore(campo).toString(); };
    // A number read into the type the stock row gives its field: an amount
    // exactly, a quantity as the real the line stores.
    const auto numero = [&](auto &dove, const char *campo) {
        if constexpr (std::is_same_v<std::decay_t<decltype(dove)>, Decimal>)
            dove = decimalValue(valore(campo));
        else
            dove = valore(campo).toDouble(); // double: a field the stock row keeps as a real
    };
    m.articolo = testo("articoli");
    m.ean = testo("eanrig");
    m.tipmov = r.has(QStringLiteral("tipmov")) ? testo("tipmov") : RigaArticolo;
    numero(m.quantita, "quantita");
    numero(m.quanci, "quanci");
    numero(m.costof, "costof");
    numero(m.costob, "costob");
    numero(m.sc1ord, "sc1ord");
    numero(m.sc2ord, "sc2ord");
    numero(m.sc3ord, "sc3ord");
    numero(m.conai, "conai");
    numero(m.prezzo, "prezzo");
    m.bflag2 = testo("bflag2");
    m.bflag1 = testo("bflag1");
    return m;
}

namespace {

// The fields of a line its stock posting reads.
const QStringList &campiMovimento()
{
    static const QStringList campi = {
        QStringLiteral("articoli"), QStringLiteral("eanrig"), QStringLiteral("tipmov"), QStringLiteral("quantita"),
        QStringLiteral("quanci"),   QStringLiteral("costof"), QStringLiteral("costob"), QStringLiteral("sc1ord"),
        QStringLiteral("sc2ord"),   QStringLiteral("sc3ord"), QStringLiteral("conai"),  QStringLiteral("bflag2"),
        QStringLiteral("prezzo"),   QStringLiteral("bflag1"),
    };
    return campi;
}

// Whether a line's stock posting is the same before and after a save.
bool stessoMovimento(const Row &prima, const Row &dopo)
{
    for (const QString &c : campiMovimento())
        if (prima.has(c) && prima.value(c) != dopo.value(c))
            return false;
    return true;
}

// A document converted in place (a supplier order received as its own
// delivery note) posts every line it writes, changed or not: its lines
// were stored before without stock.
bool convertitoSulPosto(items::Documento d)
{
    const std::optional<items::Passo> &passo = items::regoleDocumento(d).registrazione;
    return passo && (passo->condizioni & items::NonConvertito) != 0;
}

QString testoNumero(const ChiaveDocumento &k) { return QString::number(k.numero) + QLatin1Char('/') + QString::number(k.anno); }

Failure scomparso(const ChiaveDocumento &k)
{
    return fail(QStringLiteral("ATTENZIONE !!! Il documento %1 non è più in archivio: non è stato salvato nulla")
                    .arg(testoNumero(k)),
                Causa::Scomparsa);
}

Failure rigaScomparsa(int n)
{
    return fail(QStringLiteral("ATTENZIONE !!! La riga %1 non è più in archivio: non è stato salvato nulla").arg(n),
                Causa::Scomparsa);
}

// The document as the stock sees it, from its stored header.
DocumentoMagazzino documentoMagazzino(const Disposizione &d, const ChiaveDocumento &k, const Row &testata,
                                      items::Documento regola, bool movimenta, bool convertito)
{
    DocumentoMagazzino m;
    m.regola = regola;
    m.tabellaRighe = d.righe;
    m.societa = k.societa;
    m.anno = k.anno;
    m.numero = k.numero;
    m.data = QDate::fromString(testata.text(d.data).left(10), Qt::ISODate);
    m.parte = testata.integer(d.parte);
    if (!d.listino.isEmpty())
        m.listino = rtrim(testata.text(d.listino));
    m.magazzino = movimenta;
    m.convertito = convertito;
    return m;
}

// The skip rules' notices for item lines whose item or barcode is not on
// file (none for a line where both are there, or that names neither), in
// the lines' order, read by one statement.  Codes in `noti` are known to
// be on file (the posting just found them) and are not read again.
Result<QStringList> avvisiRighe(const Database &db, const QList<std::pair<int, items::RigaMagazzino>> &righe,
                                const items::CodiciTrovati &noti)
{
    QJsonArray coppie;
    QList<std::pair<int, std::pair<QString, QString>>> daLeggere;
    for (const auto &[numero, m] : righe) {
        if (rtrim(m.tipmov).compare(RigaArticolo, Qt::CaseInsensitive) != 0)
            continue;
        const QString codice = rtrim(m.articolo), ean = rtrim(m.ean);
        if (codice.isEmpty() && ean.isEmpty())
            continue;
        if ((codice.isEmpty() || noti.articoli.contains(codice)) && (ean.isEmpty() || noti.barcode.contains(ean)))
            continue;
        coppie.append(QJsonArray{codice, ean});
        daLeggere.append({numero, {codice, ean}});
    }
    QStringList avvisi;
    if (daLeggere.isEmpty())
        return avvisi;
    // A few lines are asked one by one: a list to pass costs more than it saves.
    QList<std::pair<bool, bool>> esistono;
    if (daLeggere.size() <= 8) {
        static const QString una = QStringLiteral(
            "SELECT EXISTS (SELECT 1 FROM articoli WHERE codart = ?1) AS articolo, "
            "EXISTS (SELECT 1 FROM codean WHERE eanare = ?2) AS ean");
        for (const auto &[numero, codici] : std::as_const(daLeggere)) {
            auto r = db.first(una, {codici.first, codici.second});
            if (!r)
                return r.failure();
            esistono.append({(**r).integer(QStringLiteral("articolo")) != 0, (**r).integer(QStringLiteral("ean")) != 0});
        }
    }
    static const QString sql = QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM articoli WHERE codart = json_extract(j.value, '$[0]')) AS articolo, "
        "EXISTS (SELECT 1 FROM codean WHERE eanare = json_extract(j.value, '$[1]')) AS ean "
        "FROM json_each(?) j ORDER BY j.key");
    if (esistono.isEmpty()) {
        auto r = db.query(sql, {QString::fromUtf8(QJsonDocument(coppie).toJson(QJsonDocument::Compact))});
        if (!r)
            return r.failure();
        if (r->size() != daLeggere.size())
            return fail(QStringLiteral("Lettura degli articoli delle righe non riuscita"));
        for (const Row &x : std::as_const(*r))
            esistono.append({x.integer(QStringLiteral("articolo")) != 0, x.integer(QStringLiteral("ean")) != 0});
    }
    for (qsizetype i = 0; i < daLeggere.size(); ++i) {
        const auto &[numero, codici] = daLeggere.at(i);
        const auto &[codice, ean] = codici;
        const auto &[articoloPresente, eanPresente] = esistono.at(i);
        if (!codice.isEmpty() && !articoloPresente)
            avvisi << QStringLiteral("Riga %1: l'articolo %2 non esiste, il magazzino non è stato movimentato")
                          .arg(numero)
                          .arg(codice);
        else if (!ean.isEmpty() && !eanPresente)
            avvisi << QStringLiteral("Riga %1: il codice Ean %2 non esiste, il suo magazzino non è stato movimentato")
                          .arg(numero)
                          .arg(ean);
    }
    return avvisi;
}

class Salvatore {
public:
    Salvatore(const Database &db, const SalvataggioDocumento &s) : db_(db), s_(s), d_(s.disposizione) {}

    Result<EsitoSalvataggio> esegui()
    {
        if (auto c = controlla(); !c)
            return c.failure();
        Transaction tx(db_);
        if (!tx.ok())
            return tx.failure();
        esito_.chiave = s_.chiave;
        if (auto n = numera(); !n)
            return n.failure();
        if (auto t = scriviTestata(); !t)
            return t.failure();
        if (auto r = scriviRighe(); !r)
            return r.failure();
        for (const PassoDocumento *p : {&s_.totali, &s_.dopo})
            if (*p)
                if (auto f = (*p)(db_, esito_.chiave); !f)
                    return f.failure();
        if (auto c = tx.commit(); !c)
            return c.failure();
        return esito_;
    }

private:
    Status controlla() const
    {
        if (s_.testata) {
            if (s_.testata->isEmpty() && !s_.nuovo)
                return fail(QStringLiteral("Nessun campo della testata da salvare"));
            for (const auto &[campo, valore] : *s_.testata)
                if (campo == d_.data && !dataValida(valore))
                    return fail(MessaggioDataNonCorretta);
            if (s_.dichiarazioneTestata)
                if (auto c = controllaValori(*s_.dichiarazioneTestata, *s_.testata); !c)
                    return c;
        }
        if (s_.dichiarazioneTestata)
            if (auto c = controllaValori(*s_.dichiarazioneTestata, s_.stato); !c)
                return c;
        // Only the letters of a field's states are written: the status
        // fields moved, and those a new header carries.
        for (const auto &[campo, valore] : s_.stato)
            if (auto c = valoreAmmesso(d_.testata, campo, valore); !c)
                return c;
        if (s_.nuovo && s_.testata)
            for (const auto &[campo, valore] : *s_.testata)
                if (auto c = valoreAmmesso(d_.testata, campo, valore); !c)
                    return c;
        // Most line tables have no status field: the states are looked up
        // once, not for every field of every line.
        const bool righeConStati = !s_.righe.isEmpty() && statiDi(d_.righe) != nullptr;
        for (const RigaDocumento &r : s_.righe) {
            if (r.numero < 0)
                return fail(QStringLiteral("ATTENZIONE !!! Numero di riga non valido: %1").arg(r.numero));
            if (s_.dichiarazioneRighe)
                if (auto c = controllaValori(*s_.dichiarazioneRighe, r.campi); !c)
                    return fail(QStringLiteral("Riga %1: ").arg(r.numero) + c.error());
            // A status field of the lines takes only its states' letters.
            if (righeConStati)
                for (const auto &[campo, valore] : r.campi)
                    if (auto c = valoreAmmesso(d_.righe, campo, valore); !c)
                        return c;
            if (r.origine && !s_.magazzino)
                return fail(QStringLiteral("Una riga convertita richiede la regola di magazzino del documento"));
            if (r.origine && !d_.dataRiferimento.isEmpty() && !s_.disposizioneOrigine)
                return fail(QStringLiteral("Una riga convertita richiede la disposizione del documento di origine"));
        }
        return {};
    }

    Status numera()
    {
        ChiaveDocumento &k = esito_.chiave;
        // Every numbering choice and the series row are read and written
        // inside the save's transaction: a refusal anywhere later leaves
        // the series as it was.
        std::optional<qint64> ultimo;
        if (s_.nuovo && s_.annoAbilitato) {
            auto u = ultimoDellaSerie(db_, k.societa, s_.serie, k.anno, s_.annoNonAbilitato);
            if (!u)
                return u.failure();
            ultimo = *u;
        }
        FonteNumero fonte = s_.fonte;
        if (s_.nuovo && fonte == FonteNumero::Digitato) {
            if (k.numero < 0)
                return fail(QStringLiteral("ATTENZIONE !!! Il numero del documento non può essere negativo"));
            if (k.numero == 0)
                fonte = FonteNumero::Numeratore;
            else if (s_.soloSottoUltimo) {
                if (!ultimo) {
                    auto u = tables::ultimoNumero(db_, {k.societa, s_.serie, k.anno});
                    if (!u)
                        return u.failure();
                    if (u->has_value())
                        ultimo = **u;
                }
                fonte = ultimo && k.numero <= *ultimo ? FonteNumero::Dato : FonteNumero::Numeratore;
            } else
                fonte = FonteNumero::Dato;
        }
        fonte_ = fonte;
        if (s_.nuovo && fonte == FonteNumero::Massimo) {
            auto n = massimoPiuUno(db_, d_, k.societa, k.anno);
            if (!n)
                return n.failure();
            k.numero = *n;
        } else if (s_.nuovo && fonte == FonteNumero::Numeratore) {
            auto n = tables::assegna(db_, {k.societa, s_.serie, k.anno});
            if (!n)
                return n.failure();
            if (!n->has_value())
                return fail(messaggioAnnoNonAbilitato(s_.serie, k.anno));
            k.numero = **n;
        }
        if (k.numero < 1 || k.numero > tables::NumeroMassimo)
            return fail(QStringLiteral("ATTENZIONE !!! Il numero del documento deve essere tra 1 e %1")
                            .arg(tables::NumeroMassimo));
        return {};
    }

    Status scriviTestata()
    {
        const ChiaveDocumento &k = esito_.chiave;
        // A new number taken as the highest plus one in this transaction
        // is free: its header is not looked for.
        const bool libero = s_.nuovo && fonte_ == FonteNumero::Massimo;
        auto esistente = libero ? Result<std::optional<Row>>(std::optional<Row>()) : leggiTestata(db_, d_, k);
        if (!esistente)
            return esistente.failure();
        if (s_.nuovo) {
            if (esistente->has_value())
                return fail(!s_.numeroInUso.isEmpty()
                                ? s_.numeroInUso
                                : QStringLiteral("ATTENZIONE !!! Il numero %1 è già in uso: il documento non è stato "
                                                 "salvato")
                                      .arg(testoNumero(k)));
            Values v = chiaveTestata(d_, k);
            v += s_.testata.value_or(Values{});
            v += s_.stato;
            if (auto r = db_.insert(d_.testata, v); !r)
                return r.failure();
            if (fonte_ == FonteNumero::Dato && !s_.serie.isEmpty())
                if (auto r = tables::registra(db_, {k.societa, s_.serie, k.anno}, k.numero); !r)
                    return r.failure();
        } else {
            if (!esistente->has_value())
                return scomparso(k);
            const Stato stato = statoDi(d_.testata, **esistente);
            if (!consentita(stato, s_.azione))
                return rifiuto(stato, s_.azione);
            // A header save never writes a status: only `stato` moves it,
            // and only as far as the state allows.
            Values v;
            for (const auto &campo : s_.testata.value_or(Values{}))
                if (!campoDiStato(d_.testata, campo.first))
                    v.append(campo);
            v += s_.stato;
            if (!v.isEmpty())
                if (auto r = db_.update(d_.testata, v, chiaveTestata(d_, k)); !r)
                    return r.failure();
        }
        if (s_.testata)
            if (auto l = controllaListino(); !l)
                return l;
        // A save of lines alone wrote nothing to the header: it is as read.
        if (!s_.nuovo && !s_.testata && s_.stato.isEmpty()) {
            testata_ = **esistente;
            return {};
        }
        // Only the stock reads the header back.
        if (!s_.magazzino)
            return {};
        auto letta = leggiTestata(db_, d_, k);
        if (!letta)
            return letta.failure();
        testata_ = **letta;
        return {};
    }

    Status controllaListino() const
    {
        if (d_.listino.isEmpty())
            return {};
        for (const auto &[campo, valore] : *s_.testata) {
            if (campo != d_.listino)
                continue;
            const QString codice = rtrim(valore.toString());
            // "000" is the web list, which needs no header.
            if (codice.isEmpty() || codice == QStringLiteral("000"))
                return {};
            ListiniTrovati proprio;
            auto c = (s_.listini ? *s_.listini : proprio).inArchivio(db_, codice, s_.listinoAcquisti);
            if (!c)
                return c.failure();
            if (!*c)
                return fail(ListinoInesistente);
        }
        return {};
    }

    Status scriviRighe()
    {
        const ChiaveDocumento &k = esito_.chiave;
        if (s_.righe.isEmpty() && s_.rimosse.isEmpty() && !s_.righeComplete)
            return {};
        if (s_.magazzino) {
            magazzino_ = documentoMagazzino(d_, k, testata_, *s_.magazzino, s_.movimentaMagazzino,
                                            s_.origineConvertita);
            magazzino_->riprende = s_.riprendeMovimenti;
        }
        QList<int> via = s_.rimosse;
        if (s_.righeComplete && !s_.nuovo) {
            auto stored = numeriRighe();
            if (!stored)
                return stored.failure();
            QSet<int> date;
            for (const RigaDocumento &r : s_.righe)
                date.insert(r.numero);
            for (int n : std::as_const(*stored))
                if (!date.contains(n) && !via.contains(n))
                    via.append(n);
        }
        for (int n : std::as_const(via))
            if (auto r = rimuovi(n); !r)
                return r;
        auto insieme = scriviInsieme();
        if (!insieme)
            return insieme.failure();
        const int totale = int(s_.righe.size());
        int fatte = 0;
        if (!*insieme)
            for (const RigaDocumento &r : s_.righe) {
                if (auto w = scrivi(r); !w)
                    return w;
                if (s_.progresso)
                    s_.progresso(++fatte, totale);
            }
        items::CodiciTrovati trovati;
        if (!differite_.isEmpty())
            if (auto s = registraRighe(db_, *magazzino_, differite_, &trovati); !s)
                return s;
        auto avvisi = avvisiRighe(db_, daAvvisare_, trovati);
        if (!avvisi)
            return avvisi.failure();
        esito_.avvisi += *avvisi;
        return {};
    }

    Result<QList<int>> numeriRighe() const
    {
        auto dove = condizioneChiave(campiDocumentoRighe(d_));
        auto tabella = quotaNome(d_.righe);
        auto riga = quotaNome(d_.riga);
        if (!dove || !tabella || !riga)
            return fail(QStringLiteral("Nome di tabella non valido"));
        auto righe = db_.query(QStringLiteral("SELECT %1 AS n FROM %2 WHERE %3 ORDER BY %1").arg(*riga, *tabella, *dove),
                               valoriChiave(esito_.chiave));
        if (!righe)
            return righe.failure();
        QList<int> n;
        for (const Row &r : std::as_const(*righe))
            n.append(int(r.integer(QStringLiteral("n"))));
        return n;
    }

    // Line `n` of the document as stored: the fields its stock posting
    // reads that the line table has (a save reads each line it changes,
    // before and after, so it reads no more of it than that).
    Result<std::optional<Row>> riga(int n)
    {
        if (sqlRiga_.isEmpty()) {
            auto colonne = db_.columns(d_.righe);
            auto dove = condizioneChiave(campiRiga(d_));
            auto tabella = quotaNome(d_.righe);
            if (!colonne || !dove || !tabella)
                return fail(QStringLiteral("Nome di tabella non valido"));
            QStringList lette;
            for (const QString &campo : campiMovimento())
                for (const QString &colonna : std::as_const(*colonne))
                    if (colonna.compare(campo, Qt::CaseInsensitive) == 0) {
                        auto quotata = quotaNome(colonna);
                        if (!quotata)
                            return quotata.failure();
                        lette << *quotata + QStringLiteral(" AS ") + campo;
                        break;
                    }
            // A table with none of them: only whether the line is there.
            if (lette.isEmpty())
                lette << QStringLiteral("1 AS presente");
            lettura_ = lette.join(QStringLiteral(", "));
            sqlRiga_ = QStringLiteral("SELECT ") + lettura_ + QStringLiteral(" FROM ") + *tabella +
                       QStringLiteral(" WHERE ") + *dove;
        }
        return db_.first(sqlRiga_, valoriChiave(esito_.chiave) << n);
    }

    // Many stored lines that all get the same fields (an inventory's lines
    // marked as confirmed) are written by one statement and read before
    // and after by one statement each, instead of three statements a
    // line; what each line posts and in which order is as `scrivi` makes
    // it.  False, with nothing written, when the lines are not of that
    // kind: the caller writes them one by one.
    Result<bool> scriviInsieme()
    {
        constexpr qsizetype Minimo = 64;
        if (s_.nuovo || s_.righe.size() < Minimo || s_.righe.constFirst().campi.isEmpty())
            return false;
        // Posted one by one, a line's posting could read lines written
        // after it: only postings made together at the end qualify.
        if (magazzino_ && !items::registrazioneInsieme(magazzino_->regola))
            return false;
        const Values &campi = s_.righe.constFirst().campi;
        QSet<int> numeri;
        QStringList elenco;
        for (const RigaDocumento &r : s_.righe) {
            if (r.numero <= 0 || r.origine || r.campi != campi || numeri.contains(r.numero))
                return false;
            numeri.insert(r.numero);
            elenco << QString::number(r.numero);
        }
        const QString json = QLatin1Char('[') + elenco.join(QLatin1Char(',')) + QLatin1Char(']');
        auto prima = righeInsieme(json);
        if (!prima)
            return prima.failure();
        // A line not stored would be added: one by one.
        if (prima->size() != numeri.size())
            return false;
        auto tabella = quotaNome(d_.righe);
        auto riga = quotaNome(d_.riga);
        auto dove = condizioneChiave(campiDocumentoRighe(d_));
        if (!tabella || !riga || !dove)
            return fail(QStringLiteral("Nome di tabella non valido"));
        QStringList assegna;
        QVariantList valori;
        for (const auto &[campo, valore] : campi) {
            auto quotato = quotaNome(campo);
            if (!quotato)
                return quotato.failure();
            assegna << *quotato + QStringLiteral(" = ?");
            valori << valore;
        }
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND %4 IN (SELECT value FROM json_each(?))")
                                .arg(*tabella, assegna.join(QStringLiteral(", ")), *dove, *riga);
        if (auto u = db_.exec(sql, valori + valoriChiave(esito_.chiave) << json); !u)
            return u.failure();
        std::optional<QHash<int, Row>> dopo;
        if (magazzino_) {
            auto lette = righeInsieme(json);
            if (!lette)
                return lette.failure();
            dopo = std::move(*lette);
        }
        const int totale = int(s_.righe.size());
        int fatte = 0;
        for (const RigaDocumento &r : s_.righe) {
            const int n = r.numero;
            esito_.righe.append(n);
            if (s_.progresso)
                s_.progresso(++fatte, totale);
            if (!dopo)
                continue;
            const auto scritta = dopo->constFind(n);
            if (scritta == dopo->constEnd())
                return rigaScomparsa(n);
            if (stessoMovimento(prima->value(n), *scritta) && !convertitoSulPosto(magazzino_->regola))
                continue;
            const items::RigaMagazzino m = rigaMagazzino(*scritta);
            differite_.append({n, m, std::nullopt, false});
            daAvvisare_.append({n, m});
        }
        return true;
    }

    // The stored lines among the numbers of `json` (a JSON list), read as
    // `riga` reads one, by their number.
    Result<QHash<int, Row>> righeInsieme(const QString &json)
    {
        if (sqlRighe_.isEmpty()) {
            // `riga` makes the columns it reads on its first call.
            if (lettura_.isEmpty())
                if (auto r = riga(0); !r)
                    return r.failure();
            auto tabella = quotaNome(d_.righe);
            auto riga = quotaNome(d_.riga);
            auto dove = condizioneChiave(campiDocumentoRighe(d_));
            if (!tabella || !riga || !dove)
                return fail(QStringLiteral("Nome di tabella non valido"));
            sqlRighe_ = QStringLiteral("SELECT %1, %2 AS numero_riga_ FROM %3 WHERE %4 AND %2 IN "
                                       "(SELECT value FROM json_each(?))")
                            .arg(lettura_, *riga, *tabella, *dove);
        }
        auto righe = db_.query(sqlRighe_, valoriChiave(esito_.chiave) << json);
        if (!righe)
            return righe.failure();
        QHash<int, Row> perNumero;
        perNumero.reserve(righe->size());
        for (const Row &r : std::as_const(*righe))
            perNumero.insert(int(r.integer(QStringLiteral("numero_riga_"))), r);
        return perNumero;
    }

    Status rimuovi(int n)
    {
        const ChiaveDocumento &k = esito_.chiave;
        auto salvata = riga(n);
        if (!salvata)
            return salvata.failure();
        if (!salvata->has_value())
            return rigaScomparsa(n);
        if (magazzino_)
            if (auto s = stornaRiga(db_, *magazzino_, n, rigaMagazzino(**salvata)); !s)
                return s;
        if (auto r = db_.remove(d_.righe, chiaveRigaValori(d_, k, n)); !r)
            return r.failure();
        return {};
    }

    Result<int> prossimoNumero()
    {
        if (prossimo_ == 0) {
            auto tabella = quotaNome(d_.righe);
            auto riga = quotaNome(d_.riga);
            auto dove = condizioneChiave(campiDocumentoRighe(d_));
            if (!tabella || !riga || !dove)
                return fail(QStringLiteral("Nome di tabella non valido"));
            auto r = db_.first(QStringLiteral("SELECT COALESCE(MAX(%1), 0) AS n FROM %2 WHERE %3")
                                   .arg(*riga, *tabella, *dove),
                               valoriChiave(esito_.chiave));
            if (!r)
                return r.failure();
            prossimo_ = (**r).integer(QStringLiteral("n")) + 1;
        }
        if (prossimo_ > tables::NumeroMassimo)
            return fail(QStringLiteral("ATTENZIONE !!! Il documento ha raggiunto il numero massimo di righe"));
        return int(prossimo_++);
    }

    Status scrivi(const RigaDocumento &r)
    {
        const ChiaveDocumento &k = esito_.chiave;
        int n = r.numero;
        std::optional<Row> prima;
        if (n == 0) {
            auto nuovo = prossimoNumero();
            if (!nuovo)
                return nuovo.failure();
            n = *nuovo;
        } else if (!s_.nuovo) {
            auto letta = riga(n);
            if (!letta)
                return letta.failure();
            prima = *letta;
        }
        Values campi = r.campi;
        if (r.origine) {
            auto rif = riferimento(*r.origine);
            if (!rif)
                return rif.failure();
            for (const auto &[campo, valore] : std::as_const(*rif)) {
                campi.removeIf([&](const std::pair<QString, QVariant> &c) { return c.first == campo; });
                campi.append({campo, valore});
            }
        }
        // The line as stored after the write, when nothing was written.
        std::optional<std::optional<Row>> scritta;
        if (prima) {
            if (campi.isEmpty())
                scritta = prima;
            else if (auto u = db_.update(d_.righe, campi, chiaveRigaValori(d_, k, n)); !u)
                return u.failure();
        } else {
            if (auto i = db_.insert(d_.righe, chiaveRigaValori(d_, k, n) + campi); !i)
                return i.failure();
            if (r.numero != 0 && n >= prossimo_ && prossimo_ != 0)
                prossimo_ = n + 1;
        }
        esito_.righe.append(n);
        if (!magazzino_)
            return {};
        if (!scritta) {
            auto letta = riga(n);
            if (!letta)
                return letta.failure();
            scritta = *letta;
        }
        const std::optional<Row> &dopo = *scritta;
        if (!dopo)
            return rigaScomparsa(n);
        // A receipt in place loads the goods of each line it writes, though
        // the line's own fields stay as the order had them.
        if (prima && !r.origine && stessoMovimento(*prima, *dopo) && !convertitoSulPosto(magazzino_->regola))
            return {};
        const items::RigaMagazzino m = rigaMagazzino(*dopo);
        // Lines whose postings only add up are posted together at the end.
        if (!r.origine && items::registrazioneInsieme(magazzino_->regola))
            differite_.append({n, m, std::nullopt, !prima});
        else if (auto s = registraRiga(db_, *magazzino_, {n, m, r.origine, !prima}); !s)
            return s;
        // The notices read nothing a posting changes: read for all the
        // lines at the end, in their order.
        daAvvisare_.append({n, m});
        return {};
    }

    // The reference fields of a line made from `o`: the source document's
    // year and number, and the date of its header.
    Result<Values> riferimento(const RigaOrigine &o)
    {
        Values v;
        if (!d_.annoRiferimento.isEmpty())
            v.append({d_.annoRiferimento, o.anno});
        if (!d_.numeroRiferimento.isEmpty())
            v.append({d_.numeroRiferimento, o.numero});
        if (!d_.dataRiferimento.isEmpty()) {
            const std::pair<int, qint64> chiave{o.anno, o.numero};
            auto data = dateOrigine_.find(chiave);
            if (data == dateOrigine_.end()) {
                const Disposizione &origine = *s_.disposizioneOrigine;
                auto t = leggiTestata(db_, origine, {esito_.chiave.societa, o.anno, o.numero});
                if (!t)
                    return t.failure();
                data = dateOrigine_.insert(chiave, t->has_value() ? (**t).value(origine.data) : QVariant());
            }
            v.append({d_.dataRiferimento, *data});
        }
        return v;
    }

    const Database &db_;
    const SalvataggioDocumento &s_;
    const Disposizione &d_;
    EsitoSalvataggio esito_;
    Row testata_;
    std::optional<DocumentoMagazzino> magazzino_;
    // Lines to post together once every line is written.
    QList<RigaDaRegistrare> differite_;
    // The posted lines whose notices are read once every line is written.
    QList<std::pair<int, items::RigaMagazzino>> daAvvisare_;
    // The statement reading one line, built at its first use.
    QString sqlRiga_, sqlRighe_;
    QString lettura_;   // the columns `riga` reads
    qint64 prossimo_ = 0;
    FonteNumero fonte_ = FonteNumero::Dato;     // how the number was given
    QMap<std::pair<int, qint64>, QVariant> dateOrigine_;
};

} // namespace

QString messaggioAnnoNonAbilitato(const QString &serie, int anno)
{
    return QStringLiteral("ATTENZIONE !!! Manca il numeratore %1 dell'anno %2: il documento non è stato salvato")
        .arg(rtrim(serie))
        .arg(anno);
}

Result<qint64> ultimoDellaSerie(const Database &db, int societa, const QString &serie, int anno,
                                const QString &annoNonAbilitato)
{
    const QString rifiuto = annoNonAbilitato.isEmpty() ? messaggioAnnoNonAbilitato(serie, anno) : annoNonAbilitato;
    if (serie.trimmed().isEmpty())
        return fail(rifiuto);
    auto ultimo = tables::ultimoNumero(db, {societa, serie, anno});
    if (!ultimo)
        return ultimo.failure();
    if (!ultimo->has_value())
        return fail(rifiuto);
    return **ultimo;
}

Result<std::optional<qint64>> numeroLibero(const Database &db, const Disposizione &d, const Numerazione &n, int societa,
                                           int anno)
{
    switch (n.fonte) {
    case FonteNumero::Dato:
        return std::optional<qint64>();
    case FonteNumero::Massimo: {
        auto m = massimoPiuUno(db, d, societa, anno);
        if (!m)
            return m.failure();
        return std::optional<qint64>(*m);
    }
    case FonteNumero::Numeratore:
    case FonteNumero::Digitato:
        if (n.serie.trimmed().isEmpty())
            return std::optional<qint64>();
        return tables::proponi(db, {societa, n.serie, anno});
    }
    return std::optional<qint64>();
}

void numera(SalvataggioDocumento &s, const Numerazione &n)
{
    s.fonte = n.fonte;
    // A kind numbered by its document type's series keeps the one the
    // caller read.
    if (!n.serie.isEmpty())
        s.serie = n.serie;
    s.annoAbilitato = n.annoAbilitato;
    s.annoNonAbilitato = n.annoNonAbilitato;
    s.soloSottoUltimo = n.soloSottoUltimo;
}

Result<std::optional<Row>> leggiTestata(const Database &db, const Disposizione &d, const ChiaveDocumento &k)
{
    auto dove = condizioneChiave(campiTestata(d));
    auto tabella = quotaNome(d.testata);
    if (!dove || !tabella)
        return (!dove ? dove : tabella).failure();
    return db.first(QStringLiteral("SELECT * FROM ") + *tabella + QStringLiteral(" WHERE ") + *dove, valoriChiave(k));
}

Result<Row> testataInArchivio(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave)
{
    auto testata = leggiTestata(db, d, chiave);
    if (!testata)
        return testata.failure();
    if (!testata->has_value())
        return fail(QStringLiteral("ATTENZIONE !!! Il documento %1/%2 non è in archivio").arg(chiave.numero).arg(chiave.anno));
    return **testata;
}

Status segnaTestata(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave, const Values &campi)
{
    SalvataggioDocumento s;
    s.disposizione = d;
    s.chiave = chiave;
    s.testata = campi;
    s.azione = Azione::Segna;
    if (auto u = salva(db, s); !u)
        return u.failure();
    return {};
}

Result<bool> ListiniTrovati::inArchivio(const Database &db, const QString &codice, bool acquisti)
{
    QSet<QString> &trovati = acquisti ? acquisti_ : vendite_;
    if (trovati.contains(codice))
        return true;
    auto r = db.first(acquisti ? QStringLiteral("SELECT 1 FROM fistini WHERE codlis = ?")
                               : QStringLiteral("SELECT 1 FROM listini WHERE codlis = ?"),
                      {codice});
    if (!r)
        return r.failure();
    if (!r->has_value())
        return false;
    trovati.insert(codice);
    return true;
}

Status controllaValori(const TableDecl &t, const Values &valori)
{
    // A batch checks row after row of one shape: the column each place
    // named last time is tried first, and taken when its name is the
    // field's, before the table's own lookup.  The places are kept for the
    // last few tables, so a batch going from a header to its lines and
    // back finds them again.
    struct Posizioni {
        const TableDecl *tabella = nullptr;
        std::vector<qsizetype> colonne;
    };
    thread_local std::array<Posizioni, 4> recenti;
    thread_local size_t prossima = 0;
    auto trovate = std::find_if(recenti.begin(), recenti.end(), [&t](const Posizioni &p) { return p.tabella == &t; });
    if (trovate == recenti.end()) {
        trovate = recenti.begin() + std::ptrdiff_t(prossima);
        prossima = (prossima + 1) % recenti.size();
        trovate->tabella = &t;
        trovate->colonne.clear();
    }
    std::vector<qsizetype> &posizioni = trovate->colonne;
    if (posizioni.size() < size_t(valori.size()))
        posizioni.resize(size_t(valori.size()), -1);
    for (qsizetype i = 0; i < valori.size(); ++i) {
        const auto &[campo, valore] = valori.at(i);
        const qsizetype p = posizioni[size_t(i)];
        const Column *c = p >= 0 && p < t.columns.size() && t.columns.at(p).name == campo ? &t.columns.at(p)
                                                                                            : t.column(campo);
        if (!c)
            return fail(QStringLiteral("La tabella %1 non ha il campo %2").arg(t.name, campo));
        posizioni[size_t(i)] = c - t.columns.constData();
        if (auto s = vesk::controllaValore(*c, valore); !s)
            return s;
    }
    return {};
}

Result<EsitoSalvataggio> salva(const Database &db, const SalvataggioDocumento &s)
{
    return Salvatore(db, s).esegui();
}

namespace {

QString testoDocumento(const DocumentoConvertito &x)
{
    return QStringLiteral("il documento N° %1 del %2").arg(x.numero).arg(x.anno);
}

// Whether a document, by its line table, still has lines on file.
Result<bool> righePresenti(const Database &db, int societa, const DocumentoConvertito &x)
{
    auto colonne = db.columns(x.tabella);
    if (!colonne)
        return colonne.failure();
    if (colonne->isEmpty())
        return false;
    const Disposizione d =
        disposizione(QString(), x.tabella, colonne->contains(QStringLiteral("codute")) ? Lato::Vendita : Lato::Acquisto);
    auto dove = condizioneChiave(campiDocumentoRighe(d));
    auto tabella = quotaNome(x.tabella);
    if (!dove || !tabella)
        return fail(QStringLiteral("Nome di tabella non valido"));
    auto r = db.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(*tabella, *dove),
                      {societa, x.anno, x.numero});
    if (!r)
        return r.failure();
    return r->has_value();
}

// The keys of a set as one bound text, `[[company, year, number], ...]`,
// and the rows it stands for in a statement.
QString chiaviInsieme(const QList<ChiaveDocumento> &chiavi)
{
    QString testo = QStringLiteral("[");
    for (const ChiaveDocumento &k : chiavi)
        testo += QStringLiteral("[%1,%2,%3],").arg(k.societa).arg(k.anno).arg(k.numero);
    if (!chiavi.isEmpty())
        testo.chop(1);
    return testo + QLatin1Char(']');
}

const QString Insieme = QStringLiteral(
    "(SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), json_extract(value, '$[2]') "
    "FROM json_each(?))");

// "(a, b, c) IN <the set>" over names of our own declarations.
Result<QString> nelInsieme(const QStringList &campi)
{
    auto nomi = quotaNomi(campi);
    if (!nomi)
        return nomi.failure();
    return QString(QStringLiteral("(") + nomi->join(QStringLiteral(", ")) + QStringLiteral(") IN ") + Insieme);
}

// A document of the set some of whose lines became a document that stays.
Status controllaConversioni(const Database &db, const EliminazioneDocumenti &e, const QString &chiavi)
{
    const Disposizione &d = e.disposizione;
    std::set<std::tuple<int, int, qint64>> insieme;
    for (const ChiaveDocumento &k : e.chiavi)
        insieme.insert({k.societa, k.anno, k.numero});
    auto dopo = db.query(QStringLiteral("SELECT DISTINCT codute, annori, numori, tabdst, annodst, numdst FROM "
                                        "conversioni WHERE tabori = ? AND (codute, annori, numori) IN ") +
                             Insieme + QStringLiteral(" ORDER BY codute, annori, numori, tabdst, annodst, numdst"),
                         {d.righe, chiavi});
    if (!dopo)
        return dopo.failure();
    for (const Row &r : std::as_const(*dopo)) {
        const int societa = int(r.integer(QStringLiteral("codute")));
        const DocumentoConvertito x{r.text(QStringLiteral("tabdst")), int(r.integer(QStringLiteral("annodst"))),
                                    r.integer(QStringLiteral("numdst"))};
        if (x.tabella == d.righe && insieme.count({societa, x.anno, x.numero}) > 0)
            continue;
        auto presente = righePresenti(db, societa, x);
        if (!presente)
            return presente.failure();
        if (*presente)
            return fail(QStringLiteral("ATTENZIONE !!! Il documento %1 è stato convertito: %2 è ancora in "
                                       "archivio. Non è stato cancellato nulla")
                            .arg(testoNumero({societa, int(r.integer(QStringLiteral("annori"))),
                                              r.integer(QStringLiteral("numori"))}),
                                 e.nomeDocumento ? e.nomeDocumento(x) : testoDocumento(x)));
    }
    return {};
}

} // namespace

Result<qint64> elimina(const Database &db, const EliminazioneDocumenti &e)
{
    const Disposizione &d = e.disposizione;
    // The documents go whole or not at all: the lines taken back join this
    // one transaction rather than each opening a savepoint of its own.
    Transaction tx(db, Transaction::Intera);
    if (!tx.ok())
        return tx.failure();
    // The highest numbers first: a series holding the last of them steps
    // back past each one it releases.
    QList<ChiaveDocumento> chiavi = e.chiavi;
    std::sort(chiavi.begin(), chiavi.end(), [](const ChiaveDocumento &a, const ChiaveDocumento &b) {
        return std::tie(a.societa, a.anno, b.numero) < std::tie(b.societa, b.anno, a.numero);
    });
    chiavi.erase(std::unique(chiavi.begin(), chiavi.end()), chiavi.end());
    const QString insieme = chiaviInsieme(chiavi);
    auto testate = nelInsieme(campiTestata(d));
    auto righe = nelInsieme(campiDocumentoRighe(d));
    auto tabellaTestata = quotaNome(d.testata);
    auto tabellaRighe = quotaNome(d.righe);
    if (!testate || !righe || !tabellaTestata || !tabellaRighe)
        return fail(QStringLiteral("Nome di tabella non valido"));

    // Every header on file and its state asked, every link asked, before
    // anything goes: a refusal writes nothing.
    auto lette = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(*tabellaTestata, *testate), {insieme});
    if (!lette)
        return lette.failure();
    QMap<std::tuple<int, int, qint64>, Row> trovate;
    for (const Row &r : std::as_const(*lette))
        trovate.insert({int(r.integer(d.societa)), int(r.integer(d.anno)), r.integer(d.numero)}, r);
    for (const ChiaveDocumento &k : std::as_const(chiavi)) {
        auto t = trovate.constFind({k.societa, k.anno, k.numero});
        if (t == trovate.constEnd())
            return fail(QStringLiteral("ATTENZIONE !!! Il documento %1 non è più in archivio").arg(testoNumero(k)),
                        Causa::Scomparsa);
        const Stato stato = statoDi(d.testata, *t);
        if (!e.chiusi && !consentita(stato, Azione::Elimina))
            return rifiuto(stato, Azione::Elimina);
    }
    if (auto s = controllaConversioni(db, e, insieme); !s)
        return s.failure();

    if (e.magazzino) {
        auto riga = quotaNome(d.riga);
        auto dove = condizioneChiave(campiDocumentoRighe(d));
        if (!riga || !dove)
            return fail(QStringLiteral("Nome di tabella non valido"));
        for (const ChiaveDocumento &k : std::as_const(chiavi)) {
            auto stored = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(*tabellaRighe, *dove, *riga),
                                   valoriChiave(k));
            if (!stored)
                return stored.failure();
            QList<std::pair<int, items::RigaMagazzino>> salvate;
            for (const Row &r : std::as_const(*stored))
                salvate.append({int(r.integer(d.riga)), rigaMagazzino(r)});
            const DocumentoMagazzino m = documentoMagazzino(d, k, trovate.value({k.societa, k.anno, k.numero}),
                                                            *e.magazzino, e.movimentaMagazzino, false);
            if (auto s = stornaDocumento(db, m, salvate); !s)
                return s.failure();
        }
    }
    if (auto r = db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(*tabellaRighe, *righe), {insieme}); !r)
        return r.failure();
    // The conversions the documents take part in, as source or destination.
    for (const char *dove : {"tabori = ? AND (codute, annori, numori) IN ", "tabdst = ? AND (codute, annodst, numdst) IN "})
        if (auto r = db.exec(QStringLiteral("DELETE FROM conversioni WHERE ") + QString::fromLatin1(dove) + Insieme,
                             {d.righe, insieme});
            !r)
            return r.failure();
    auto tolte = db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(*tabellaTestata, *testate), {insieme});
    if (!tolte)
        return tolte.failure();
    for (const ChiaveDocumento &k : std::as_const(chiavi)) {
        if (!e.serie.isEmpty())
            if (auto r = tables::rilascia(db, {k.societa, e.serie, k.anno}, k.numero); !r)
                return r.failure();
        if (e.dopo)
            if (auto s = e.dopo(db, k); !s)
                return s.failure();
    }
    if (auto c = tx.commit(); !c)
        return c.failure();
    return *tolte;
}

Status elimina(const Database &db, const EliminazioneDocumento &e)
{
    EliminazioneDocumenti insieme;
    insieme.disposizione = e.disposizione;
    insieme.chiavi = {e.chiave};
    insieme.serie = e.serie;
    insieme.magazzino = e.magazzino;
    insieme.movimentaMagazzino = e.movimentaMagazzino;
    insieme.dopo = e.dopo;
    if (auto n = elimina(db, insieme); !n)
        return n.failure();
    return {};
}

namespace {
Result<qint64> cambiaStatiDi(const Database &db, const CambioStati &c, bool singolo);
} // namespace

Status cambiaStato(const Database &db, const Disposizione &d, const ChiaveDocumento &chiave, const QString &campo,
                   const QString &valore, Azione azione)
{
    CambioStati c;
    c.disposizione = d;
    c.documenti = {chiave};
    c.campo = campo;
    c.valore = valore;
    c.azione = azione;
    if (auto r = cambiaStatiDi(db, c, true); !r)
        return r.failure();
    return {};
}

namespace {

// The status change; `singolo` is the change of one document, whose
// refusal needs not name it.
Result<qint64> cambiaStatiDi(const Database &db, const CambioStati &c, bool singolo)
{
    const Disposizione &d = c.disposizione;
    if (auto v = valoreAmmesso(d.testata, c.campo, c.valore); !v)
        return v.failure();
    auto tabella = quotaNome(d.testata);
    auto campo = quotaNome(c.campo);
    if (!tabella || !campo)
        return fail(QStringLiteral("Nome di tabella non valido"));
    Transaction tx(db);
    if (!tx.ok())
        return tx.failure();
    QList<Row> testate;
    if (c.condizione) {
        auto anno = quotaNome(d.anno);
        auto numero = quotaNome(d.numero);
        if (!anno || !numero)
            return fail(QStringLiteral("Nome di tabella non valido"));
        // Only the key and the status fields are read: a selection can hold
        // thousands of headers of a hundred fields each.
        auto colonne = db.columns(d.testata);
        if (!colonne)
            return colonne.failure();
        QStringList servono = {d.societa, d.anno, d.numero, c.campo};
        if (const StatiTabella *stati = statiDi(d.testata))
            for (const CampoStato &cs : stati->campi)
                servono << cs.campo;
        QStringList lista;
        for (const QString &nome : std::as_const(servono)) {
            auto quotato = quotaNome(nome);
            if (!quotato)
                return fail(QStringLiteral("Nome di tabella non valido"));
            if (colonne->contains(nome, Qt::CaseInsensitive) && !lista.contains(*quotato))
                lista << *quotato;
        }
        auto lette = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, %5")
                                  .arg(lista.join(QStringLiteral(", ")), *tabella, c.condizione->sql, *anno, *numero),
                              c.condizione->valori);
        if (!lette)
            return lette.failure();
        testate = *lette;
    } else {
        for (const ChiaveDocumento &k : c.documenti) {
            auto letta = leggiTestata(db, d, k);
            if (!letta)
                return letta.failure();
            if (letta->has_value())
                testate.append(**letta);
            else if (!c.assentiIgnorati)
                return fail(QStringLiteral("ATTENZIONE !!! Il documento %1 non è più in archivio").arg(testoNumero(k)),
                            Causa::Scomparsa);
        }
    }
    // Every document is checked before anything is written.
    for (const Row &t : std::as_const(testate)) {
        for (const Stato stato : {statoDi(d.testata, t), statoDelCampo(d.testata, t, c.campo)})
            if (!consentita(stato, c.azione)) {
                const ChiaveDocumento k{int(t.integer(d.societa)), int(t.integer(d.anno)), t.integer(d.numero)};
                if (singolo)
                    return rifiuto(stato, c.azione);
                return fail(QStringLiteral("ATTENZIONE !!! Il documento %1 è %2 e non può essere %3: non è stato "
                                           "scritto nulla")
                                .arg(testoNumero(k), nomeStato(stato), nomeAzione(c.azione)));
            }
    }
    if (c.condizione) {
        if (auto r = db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(*tabella, *campo, c.condizione->sql),
                             QVariantList{c.valore} + c.condizione->valori);
            !r)
            return r.failure();
    } else {
        for (const Row &t : std::as_const(testate)) {
            const ChiaveDocumento k{int(t.integer(d.societa)), int(t.integer(d.anno)), t.integer(d.numero)};
            if (auto r = db.update(d.testata, {{c.campo, c.valore}}, chiaveTestata(d, k)); !r)
                return r.failure();
        }
    }
    if (auto f = tx.commit(); !f)
        return f.failure();
    return qint64(testate.size());
}

} // namespace

Result<qint64> cambiaStati(const Database &db, const CambioStati &c) { return cambiaStatiDi(db, c, false); }

} // namespace vesk::documents
