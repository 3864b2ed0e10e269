#include "documents/stati.h"

#include <QMutex>

#include <array>
#include <map>
#include <memory>

namespace vesk::documents {

using namespace vesk::data;

namespace {

QString testo(const char *t) { return QString::fromUtf8(t); }

constexpr size_t NumeroStati = 8;
constexpr size_t NumeroAzioni = 10;

// What each state allows, by action (Modifica, Elimina, Converti, Storna,
// Sblocca, Conferma, Segna, Restituisci, RiportaInOrdine, Ricevi).  A blocked or
// transmitted invoice can still be reversed into a credit note: that is
// how a sent invoice is corrected.  Releasing a block never opens a sent
// invoice (it stays sent) and changes nothing on a free one.  A mark
// (printed, sent) is set whatever the state.  A document given back is one
// that a later document took; a received supplier delivery note is
// corrected, imported into an invoice or cancelled back into its order,
// but not deleted as an order, and its goods are never received a second
// time: only an open order is received; a posted document is not posted
// again.
constexpr std::array<std::array<bool, NumeroAzioni>, NumeroStati> Consentite = {{
    //               Mod    Eli    Conv   Storna Sbl    Conf   Segna  Rest   Riporta Ricevi
    /* Aperto     */ {true, true, true, true, true, true, true, false, false, true},
    /* Convertito */ {false, false, false, false, false, false, true, true, false, false},
    /* Fatturato  */ {false, false, false, false, false, false, true, true, false, false},
    /* Annullato  */ {false, false, false, false, false, false, true, false, false, false},
    /* Bloccato   */ {false, false, false, true, true, true, true, false, false, false},
    /* Trasmesso  */ {false, false, false, true, true, true, true, false, false, false},
    /* Ricevuto   */ {true, false, true, false, false, false, true, false, true, false},
    /* Confermato */ {true, true, true, true, true, false, true, false, false, false},
}};

// How restrictive a state is, for a row with several status fields.
int peso(Stato st)
{
    switch (st) {
    case Stato::Aperto:
        return 0;
    case Stato::Confermato:
        return 1;
    case Stato::Ricevuto:
        return 2;
    case Stato::Bloccato:
        return 3;
    case Stato::Trasmesso:
        return 4;
    case Stato::Convertito:
    case Stato::Fatturato:
        return 5;
    case Stato::Annullato:
        return 6;
    }
    return 0;
}

// The declared tables.  Each entry stays where it is once made, so the
// pointers `statiDi` hands out stay valid.
struct Registro {
    QMutex guardia;
    std::map<QString, std::unique_ptr<StatiTabella>> tabelle;
};

Registro &registro()
{
    static Registro r;
    return r;
}

const CampoStato *campoDi(const QString &tabella, const QString &campo)
{
    if (const StatiTabella *t = statiDi(tabella))
        for (const CampoStato &c : t->campi)
            if (c.campo == campo)
                return &c;
    return nullptr;
}

Stato statoDiLettera(const CampoStato &c, const QString &valore)
{
    const QString v = rtrim(valore).toUpper();
    for (const auto &[lettera, st] : c.valori)
        if (lettera == v)
            return st;
    return c.altrimenti;
}

Stato statoDiCampo(const CampoStato &c, const Row &testata)
{
    if (c.nullo && testata.isNull(c.campo))
        return *c.nullo;
    return statoDiLettera(c, testata.text(c.campo));
}

} // namespace

QString nomeStato(Stato st)
{
    static const std::array<QString, NumeroStati> nomi = {
        testo("aperto"),   testo("già convertito"), testo("già fatturato"), testo("annullato"),
        testo("bloccato"), testo("trasmesso"),      testo("ricevuto"),      testo("confermato")};
    return nomi.at(size_t(st));
}

QString nomeAzione(Azione a)
{
    static const std::array<QString, NumeroAzioni> nomi = {
        testo("modificato"), testo("eliminato"), testo("convertito"), testo("stornato"),
        testo("sbloccato"),  testo("confermato"), testo("segnato"),   testo("restituito"),
        testo("riportato nel suo ordine"), testo("caricato")};
    return nomi.at(size_t(a));
}

bool consentita(Stato st, Azione a) { return Consentite.at(size_t(st)).at(size_t(a)); }

Failure rifiuto(Stato st, Azione a)
{
    return fail(testo("ATTENZIONE !!! Il documento è %1 e non può essere %2.").arg(nomeStato(st), nomeAzione(a)));
}

void dichiaraStati(const StatiTabella &stati)
{
    Registro &r = registro();
    QMutexLocker blocco(&r.guardia);
    std::unique_ptr<StatiTabella> &voce = r.tabelle[stati.tabella];
    if (!voce)
        voce = std::make_unique<StatiTabella>(stati);
    else if (!(*voce == stati))
        *voce = stati;
}

const StatiTabella *statiDi(const QString &nome)
{
    Registro &r = registro();
    QMutexLocker blocco(&r.guardia);
    const auto voce = r.tabelle.find(nome);
    return voce == r.tabelle.end() ? nullptr : voce->second.get();
}

bool campoDiStato(const QString &nome, const QString &campo) { return campoDi(nome, campo) != nullptr; }

Stato statoDiValore(const QString &nome, const QString &campo, const QString &valore)
{
    if (const CampoStato *c = campoDi(nome, campo))
        return statoDiLettera(*c, valore);
    return Stato::Aperto;
}

Stato statoDelCampo(const QString &nome, const Row &testata, const QString &campo)
{
    const CampoStato *c = campoDi(nome, campo);
    if (!c || !testata.has(campo))
        return Stato::Aperto;
    return statoDiCampo(*c, testata);
}

Stato statoDi(const QString &nome, const Row &testata)
{
    Stato risultato = Stato::Aperto;
    if (const StatiTabella *t = statiDi(nome))
        for (const CampoStato &c : t->campi) {
            if (!testata.has(c.campo))
                continue;
            const Stato st = statoDiCampo(c, testata);
            if (peso(st) > peso(risultato))
                risultato = st;
        }
    return risultato;
}

Status valoreAmmesso(const QString &nome, const QString &campo, const QVariant &valore)
{
    const CampoStato *c = campoDi(nome, campo);
    if (!c)
        return {};
    const QString v = valore.isNull() ? QString() : rtrim(valore.toString());
    for (const auto &voce : c->valori)
        if (voce.first == v)
            return {};
    if (c->altreLettere && v.size() == 1 && v.at(0) >= QLatin1Char('A') && v.at(0) <= QLatin1Char('Z'))
        return {};
    return fail(testo("ATTENZIONE !!! \"%1\" non è uno stato del campo %2 di %3: non è stato scritto nulla")
                    .arg(v, campo, nome));
}

} // namespace vesk::documents
