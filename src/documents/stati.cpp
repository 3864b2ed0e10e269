#include "documents/stati.h"

#include <array>

namespace vesk::documents {

using namespace vesk::data;

namespace {

QString testo(const char *t) { return QString::fromUtf8(t); }

// What each state allows, by action (Modifica, Elimina, Converti, Storna,
// Sblocca).  A blocked or transmitted invoice can still be reversed into a
// credit note: that is how a sent invoice is corrected.
constexpr std::array<std::array<bool, 5>, 6> Consentite = {{
    /* Aperto     */ {true, true, true, true, false},
    /* Convertito */ {false, false, false, false, false},
    /* Fatturato  */ {false, false, false, false, false},
    /* Annullato  */ {false, false, false, false, false},
    /* Bloccato   */ {false, false, false, true, true},
    /* Trasmesso  */ {false, false, false, true, false},
}};

// How restrictive a state is, for a row with several status fields.
int peso(Stato st)
{
    switch (st) {
    case Stato::Aperto:
        return 0;
    case Stato::Bloccato:
        return 1;
    case Stato::Trasmesso:
        return 2;
    case Stato::Convertito:
    case Stato::Fatturato:
        return 3;
    case Stato::Annullato:
        return 4;
    }
    return 0;
}

const QList<StatiTabella> &tabella()
{
    static const QList<StatiTabella> t = {
        // Customer orders: "L" open (empty for terminal imports), "B"
        // delivery note made, "F" invoiced, "A" cancelled.
        {testo("testa"),
         {{testo("flagfa"),
           {{testo("L"), Stato::Aperto}, {testo("B"), Stato::Convertito}, {testo("F"), Stato::Fatturato},
            {testo("A"), Stato::Annullato}}}}},
        // Delivery notes: "B" to be invoiced, "F" invoiced, "C" blocked.
        {testo("bolte"), {{testo("flagfa"), {{testo("B"), Stato::Aperto}, {testo("F"), Stato::Fatturato}, {testo("C"), Stato::Bloccato}}}}},
        // Invoices and credit notes: "F" free, "T" blocked (passed to the
        // accounts).  Sent is "T" in any of the three sending marks: `trx`
        // by FTP, `trxae` to the revenue agency's system, `gxml` by
        // certified mail; "S" is read as sent too, as older data holds it.
        {testo("fatte"),
         {{testo("fl1ts"), {{testo("F"), Stato::Aperto}, {testo("T"), Stato::Bloccato}}},
          {testo("trx"), {{testo("T"), Stato::Trasmesso}, {testo("S"), Stato::Trasmesso}}},
          {testo("trxae"), {{testo("T"), Stato::Trasmesso}, {testo("S"), Stato::Trasmesso}}},
          {testo("gxml"), {{testo("T"), Stato::Trasmesso}, {testo("S"), Stato::Trasmesso}}}}},
    };
    return t;
}

const QString &nomeAzione(Azione a)
{
    static const std::array<QString, 5> nomi = {testo("modificato"), testo("eliminato"), testo("convertito"), testo("stornato"),
                                                testo("sbloccato")};
    return nomi.at(size_t(a));
}

} // namespace

QString nomeStato(Stato st)
{
    static const std::array<QString, 6> nomi = {testo("aperto"),    testo("già convertito"), testo("già fatturato"),
                                                testo("annullato"), testo("bloccato"),       testo("trasmesso")};
    return nomi.at(size_t(st));
}

bool consentita(Stato st, Azione a) { return Consentite.at(size_t(st)).at(size_t(a)); }

Failure rifiuto(Stato st, Azione a)
{
    return fail(testo("ATTENZIONE !!! Il documento è %1 e non può essere %2.").arg(nomeStato(st), nomeAzione(a)));
}

const StatiTabella *statiDi(const QString &nome)
{
    for (const StatiTabella &t : tabella())
        if (t.tabella == nome)
            return &t;
    return nullptr;
}

bool campoDiStato(const QString &nome, const QString &campo)
{
    if (const StatiTabella *t = statiDi(nome))
        for (const CampoStato &c : t->campi)
            if (c.campo == campo)
                return true;
    return false;
}

Stato statoDiValore(const QString &nome, const QString &campo, const QString &valore)
{
    const QString v = rtrim(valore).toUpper();
    if (const StatiTabella *t = statiDi(nome))
        for (const CampoStato &c : t->campi) {
            if (c.campo != campo)
                continue;
            for (const auto &[lettera, st] : c.valori)
                if (lettera == v)
                    return st;
            return c.altrimenti;
        }
    return Stato::Aperto;
}

Stato statoDi(const QString &nome, const Row &testata)
{
    Stato risultato = Stato::Aperto;
    if (const StatiTabella *t = statiDi(nome))
        for (const CampoStato &c : t->campi) {
            if (!testata.has(c.campo))
                continue;
            const Stato st = statoDiValore(nome, c.campo, testata.text(c.campo));
            if (peso(st) > peso(risultato))
                risultato = st;
        }
    return risultato;
}

} // namespace vesk::documents
