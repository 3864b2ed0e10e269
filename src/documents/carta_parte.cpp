#include "documents/carta_parte.h"

#include "core/caselle.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "customers/scelta_clienti.h"
#include "documents/aperture_editori.h"
#include "pricelists/testata_listini.h"
#include "suppliers/scheda_fornitore.h"
#include "tables/testata_listino.h"

#include <QLineEdit>

namespace vesk::documents {

using data::Row;

namespace {

// A field of a picker's row, right-trimmed; empty when the row lacks it.
QString campo(const Row &r, const QString &nome) { return r.has(nome) ? data::rtrim(r.text(nome)) : QString(); }

} // namespace

CartaParte::CartaParte(QWidget *editore, const data::Database &db, Lato lato)
    : lato(lato), editore_(editore), db_(db)
{
}

QLineEdit **CartaParte::casella(Casella quale)
{
    switch (quale) {
    case Codice: return &codice;
    case Nome: return &nome;
    case Sede: return &sede;
    case NomeSede: return &nomeSede;
    case Indirizzo: return &indirizzo;
    case Citta: return &citta;
    case Telefono: return &telefono;
    case Listino: return &listino;
    case NomeListino: return &nomeListino;
    }
    return &codice;
}

Campo CartaParte::riga(Casella quale, QStringView etichetta, int larghezza, QStringView oggetto)
{
    static const QString nomi[] = {QString(), QString(), QStringLiteral("codsedw"), QStringLiteral("desedew"),
                                   QStringLiteral("indsedw"), QStringLiteral("locsedw"), QStringLiteral("telefonow"),
                                   QStringLiteral("codlisw"), QStringLiteral("deslisw")};
    QString nomeOggetto = oggetto.toString();
    if (nomeOggetto.isEmpty())
        nomeOggetto = quale == Codice ? parteDi(lato).casellaCodice : quale == Nome ? parteDi(lato).casellaNome : nomi[quale];
    Campo c{casella(quale), nomeOggetto, {}, etichetta};
    c.conLarghezza(larghezza);
    if (quale == Codice || quale == Nome)
        c.conScelta([this, quale](QWidget *) { scegli(quale == Codice); });
    else if (quale == Sede)
        c.conScelta([this](QWidget *) { scegliSede(); });
    return c;
}

qint64 CartaParte::codiceScritto() const { return codice ? kit::numeroCasella(codice) : 0; }

void CartaParte::scegli(bool daCodice)
{
    if (aperta && !aperta())
        return;
    // The picker fills this editor's boxes only; the editor takes the
    // party at its next Enter, as a typed one.
    if (lato == Lato::Acquisto) {
        apriScelta(parteDi(lato).scelta, editore_, [this](const Row &scelta) {
            codice->setText(QString::number(scelta.integer(parteDi(lato).codice)));
            nome->setText(campo(scelta, parteDi(lato).nome));
            if (const QString l = campo(scelta, QStringLiteral("codlif")); !l.isEmpty() && listino)
                listino->setText(l.left(3));
            if (dopoScelta)
                dopoScelta(scelta);
        });
        return;
    }
    const customers::InizioSceltaCliente inizio = daCodice ? customers::InizioSceltaCliente{codiceScritto(), QString()}
                                                           : customers::InizioSceltaCliente{0, nome->text()};
    apriScelta(parteDi(lato).scelta, editore_, inizio, [this](const Row &scelta) {
        codice->setText(QString::number(scelta.integer(parteDi(lato).codice)));
        nome->setText(campo(scelta, parteDi(lato).nome));
        if (listino && scelta.has(QStringLiteral("codlis")))
            listino->setText(campo(scelta, QStringLiteral("codlis")).left(3));
        if (nomeListino)
            nomeListino->setText(campo(scelta, QStringLiteral("dsclistino")));
        if (sede && scelta.has(QStringLiteral("codsed"))) {
            sede->setText(QString::number(scelta.integer(QStringLiteral("codsed"))));
            if (nomeSede)
                nomeSede->setText(campo(scelta, QStringLiteral("desede")));
        } else {
            svuota({Sede, NomeSede, Indirizzo, Citta, Telefono});
        }
        if (dopoScelta)
            dopoScelta(scelta);
    });
}

void CartaParte::scegliSede()
{
    if (lato == Lato::Acquisto || (aperta && !aperta()))
        return;
    const qint64 cliente = codiceScritto();
    if (cliente == 0) {
        messaggio(MsgNessunCliente, Icona::Errore);
        return;
    }
    apriScelta(QStringLiteral("sed03"), editore_, customers::ClienteDelleSedi{cliente, nome->text()},
               [this](const Row &scelta) {
        sede->setText(QString::number(scelta.integer(QStringLiteral("codsed"))));
        for (const auto &[box, colonna] : {std::pair{nomeSede, QStringLiteral("desede")},
                                           std::pair{indirizzo, QStringLiteral("indirizzo")},
                                           std::pair{citta, QStringLiteral("citta")},
                                           std::pair{telefono, QStringLiteral("telefono1")}})
            if (box)
                box->setText(campo(scelta, colonna));
        if (dopoScelta)
            dopoScelta(scelta);
    });
}

void CartaParte::scheda(bool daCodice)
{
    if (lato == Lato::Vendita) {
        apriSchedaCliente(editore_, db_, daCodice ? std::optional<qint64>(codiceScritto()) : std::nullopt);
        return;
    }
    // A supplier's card on a code on file, else a new supplier's card.
    qint64 numero = daCodice ? codiceScritto() : 0;
    if (numero != 0) {
        auto letto = suppliers::leggiFornitore(db_, numero);
        if (!letto) {
            errore(letto.error());
            return;
        }
        if (!letto->has_value())
            numero = 0;
    }
    registro().mostraCon(QStringLiteral("for01"), editore_, suppliers::CodiceFornitore{numero});
}

std::optional<std::optional<DatiParte>> CartaParte::leggi(int societa, qint64 numero) const
{
    auto letto = caricaParte(db_, lato, societa, numero);
    if (!letto) {
        errore(letto.error());
        return std::nullopt;
    }
    return *letto;
}

void CartaParte::mostra(const DatiParte &p)
{
    codice->setText(QString::number(p.codice));
    nome->setText(p.nome);
}

std::optional<bool> CartaParte::mostraSede(qint64 cliente, int numero)
{
    if (lato == Lato::Acquisto || cliente == 0 || numero == 0)
        return false;
    auto s = customers::sedeScelta(db_, cliente, numero);
    if (!s) {
        errore(s.error());
        return std::nullopt;
    }
    if (!s->has_value())
        return false;
    const Row &r = **s;
    if (sede)
        sede->setText(QString::number(numero));
    for (const auto &[box, colonna] : {std::pair{nomeSede, QStringLiteral("desede")},
                                       std::pair{indirizzo, QStringLiteral("indirizzo")},
                                       std::pair{citta, QStringLiteral("citta")},
                                       std::pair{telefono, QStringLiteral("telefono1")}})
        if (box)
            box->setText(campo(r, colonna));
    return true;
}

bool CartaParte::sedeAmmessa(qint64 cliente, int numero)
{
    if (numero == 0)
        return true;
    auto s = customers::sedeScelta(db_, cliente, numero);
    if (!s) {
        errore(s.error());
        return false;
    }
    if (!s->has_value()) {
        kit::rifiuta(editore_, sedeEstranea(numero, cliente), sede);
        return false;
    }
    return true;
}

void CartaParte::mostraListino(const QString &codiceListino)
{
    if (listino)
        listino->setText(codiceListino);
    if (!nomeListino)
        return;
    nomeListino->clear();
    // A customer's list is a sales list; a supplier's, a list of the
    // purchase tables.
    auto l = lato == Lato::Acquisto ? tables::leggiTestataListino(db_, codiceListino)
                                    : pricelists::leggiTestataListinoVendita(db_, codiceListino);
    if (l && l->has_value())
        nomeListino->setText(data::rtrim((**l).text(QStringLiteral("dsclistino"))));
}

void CartaParte::svuota(std::initializer_list<Casella> caselle)
{
    for (Casella c : caselle)
        if (QLineEdit *box = *casella(c))
            box->clear();
}

} // namespace vesk::documents
