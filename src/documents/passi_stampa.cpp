#include "documents/passi_stampa.h"

#include "core/formato.h"

#include <QTime>
#include <cmath>

namespace vesk::documents {

inline namespace passi {

QString numeroStampato(double v)
{
    return (v < 0 ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QStringLiteral(" ");
}

QString numeroStampato(Decimal v)
{
    return (v < Decimal() ? QString() : QStringLiteral(" ")) + numeroComeMemorizzato(v) + QStringLiteral(" ");
}

QString oraStampata(const QString &ora)
{
    for (const QString &forma : {QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm")}) {
        const QTime t = QTime::fromString(ora, forma);
        if (t.isValid())
            return t.toString(QStringLiteral("HH:mm"));
    }
    return ora;
}

QString spaziStampa(int n) { return QString(std::max(n, 0), QLatin1Char(' ')); }

void scriviIn(Stampa &s, double x, double y, const QString &testo)
{
    s.impostaPosizione(x, y);
    s.scrivi(testo);
}

void rigaIn(Stampa &s, double x, double y, const QString &testo)
{
    s.impostaPosizione(x, y);
    s.scriviRiga(testo);
}

double sottoRiga(const Stampa &s, double scarto) { return std::nearbyint(s.posizioneY()) + scarto; }

void rigaEntro(Stampa &s, double x, double y, const QString &testo, double destra)
{
    const Carattere prima = s.carattere();
    for (double punti = prima.punti; punti > 5 && s.larghezzaTesto(testo) > destra - x; punti -= 0.5)
        s.impostaDimensione(punti - 0.5);
    rigaIn(s, x, y, testo);
    s.impostaCarattere(prima);
}

void intestazioneDitta(Stampa &s, const DittaDocumento &d, const PassoDitta &p)
{
    const double sinistra = 15; // double: a page position
    s.impostaCarattere(Carattere{TimesNewRoman, 20, true});
    scriviIn(s, sinistra, 22, d.nome);
    s.impostaCarattere(Carattere{TimesNewRoman, 10});
    rigaIn(s, sinistra, sottoRiga(s, 20), d.indirizzo);
    scriviIn(s, sinistra, sottoRiga(s, 2), d.cap + spaziStampa(5) + d.localita + spaziStampa(2) + d.provincia);
    // A blank only moves the print position down below the town's line.
    rigaIn(s, 245, sottoRiga(s, 2), QStringLiteral(" "));
    rigaIn(s, sinistra, sottoRiga(s, 2), QStringLiteral("Tel. ") + d.telefono1 + QStringLiteral(" Cell. ") + d.telefono2);
    rigaIn(s, sinistra, sottoRiga(s, 2), QStringLiteral("P.Iva :") + spaziStampa(p.spaziPartitaIva) + d.piva);
    if (p.email)
        rigaIn(s, sinistra, sottoRiga(s, 2), QStringLiteral("Email : ") + spaziStampa(2) + d.email);
}

Indirizzo indirizzoDi(const ParteStampa &p)
{
    return {p.nome, p.indirizzo, p.cap + spaziStampa(5) + p.citta, p.provincia};
}

Indirizzo indirizzoDi(const SedeStampa &s)
{
    return {s.nome, s.indirizzo, s.cap + spaziStampa(5) + s.citta, s.provincia};
}

std::optional<Indirizzo> indirizzoDi(const std::optional<SedeStampa> &s)
{
    if (!s)
        return std::nullopt;
    return indirizzoDi(*s);
}

void indirizziDocumento(Stampa &s, const PassoIndirizzi &p, const std::optional<Indirizzo> &sede,
                        const std::optional<Indirizzo> &parte)
{
    if (p.carattere)
        s.impostaCarattere(*p.carattere);
    const double y = p.cima ? *p.cima : sottoRiga(s, p.sotto);
    scriviIn(s, p.sinistra, y + p.scartoSede, sede ? sede->nome : p.senzaSede);
    if (p.parteInGrassetto)
        s.impostaGrassetto(true);
    const QString nome = parte ? parte->nome : QString();
    if (p.margineNome) {
        rigaEntro(s, p.destra, y, nome, *p.margineNome);
    } else {
        rigaIn(s, p.destra, y, nome);
    }
    s.impostaGrassetto(false);
    const auto righe = [](const std::optional<Indirizzo> &i) -> std::array<QString, 3> {
        if (!i)
            return {};
        return {i->via, i->localita, i->provincia};
    };
    const std::array<QString, 3> sinistra = righe(sede);
    const std::array<QString, 3> destra = righe(parte);
    for (size_t i = 0; i < sinistra.size(); ++i) {
        const double yRiga = sottoRiga(s, 2);
        if (sede || p.righeVuoteSenzaSede)
            scriviIn(s, p.sinistra, yRiga, sinistra[i]);
        rigaIn(s, p.destra, yRiga, destra[i]);
    }
}

void numeroDataPagina(Stampa &s, const PassoNumeroData &p, double y, const QDate &data, int numero, int pagina)
{
    scriviIn(s, p.data, y, dataBreve(data));
    scriviIn(s, p.numero, y, numeroStampato(double(numero)));
    rigaIn(s, p.pagina, y, numeroStampato(double(pagina)));
}

} // namespace passi

} // namespace vesk::documents
