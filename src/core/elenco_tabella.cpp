#include "core/elenco_tabella.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/percorsi.h"
#include "core/stampanti.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <cmath>

namespace vesk {

namespace {

// Draws one band of boxed cells and prints a text in each; with a second
// line, its texts go 10 units lower in the same cells, which get no boxes
// of their own.  `grassetto` is the column whose first line prints bold.
void banda(Stampa &s, const QList<ColonnaStampa> &colonne, const QStringList &testi, PosizioneElenco &p,
           const QStringList &secondaRiga = {}, int grassetto = -1, double altezza = AltezzaRiga)
{
    p.riga_successiva = p.riga_stampa + altezza;
    const bool base = s.carattere().grassetto;
    for (int i = 0; i < colonne.size(); ++i) {
        const ColonnaStampa &c = colonne.at(i);
        p.colonna_stampa = c.da;
        p.colonna_successiva = c.a;
        s.riquadro(p.colonna_stampa, p.riga_stampa, p.colonna_successiva, p.riga_successiva);
        s.impostaPosizione(p.colonna_stampa + 2, p.riga_stampa + 2);
        if (i == grassetto)
            s.impostaGrassetto(true);
        s.scriviRiga(testi.value(i));
        if (i == grassetto)
            s.impostaGrassetto(base);
    }
    if (secondaRiga.isEmpty())
        return;
    for (int i = 0; i < colonne.size(); ++i) {
        s.impostaPosizione(colonne.at(i).da + 2, p.riga_stampa + 12);
        s.scriviRiga(secondaRiga.value(i));
    }
}

// The cells of an entry, split into its first and second text line.
std::pair<QStringList, QStringList> righeDiCelle(const ImpostazioneElenco &e, const QStringList &celle)
{
    if (!e.dueRighe())
        return {celle, {}};
    const qsizetype n = e.colonne.size();
    return {celle.mid(0, n), celle.mid(n, n)};
}

// Today's date at (10, 20), size 10, not bold; then the face of the
// listing, "courier new".
void dataEFont(Stampa &s, const ImpostazioneElenco &e, const QDate &oggi)
{
    s.impostaPosizione(10, 20);
    if (e.dataNelCarattereCorrente) {
        s.impostaDimensione(10);
        s.impostaGrassetto(false);
        s.scrivi(dataBreve(oggi));
        s.impostaCarattere(QStringLiteral("courier new"));
        return;
    }
    s.impostaCarattere(Carattere{QStringLiteral("courier new"), 10, false, false, false});
    s.scrivi(dataBreve(oggi));
}

QStringList intestazioni(const ImpostazioneElenco &e)
{
    QStringList out;
    for (const ColonnaStampa &c : e.colonne)
        out << c.intestazione;
    return out;
}

// The period box's text: "Dal", the first day, "Al", the last, ten blanks
// between them; a missing bound prints nothing in its place (or, with
// soloLimitiDati, neither its word nor its blanks).
QString testoPeriodo(const TestataRiquadri &t)
{
    const QString spazi(10, QLatin1Char(' '));
    const auto giorno = [](const QDate &d) { return d.isValid() ? dataBreve(d) : QString(); };
    if (t.soloLimitiDati)
        return (t.dal.isValid() ? QStringLiteral("Dal ") + spazi + giorno(t.dal) : QString()) +
               (t.al.isValid() ? spazi + QStringLiteral("Al") + spazi + giorno(t.al) : QString());
    return QStringLiteral("Dal ") + spazi + giorno(t.dal) + spazi + QStringLiteral("Al") + spazi + giorno(t.al);
}

// The header of the document lists: date, title and company boxes from y 25
// to 45, the period box under them, then the band of headings.  The date
// goes out in the face the printer has at that moment, and only then does
// the face become "times new roman".
double testataRiquadri(Stampa &s, const ImpostazioneElenco &e, const QDate &oggi)
{
    const TestataRiquadri &t = *e.riquadri;
    s.impostaSpessore(3);
    s.impostaPosizione(10, 20);
    s.riquadro(2, 25, 100, 45);
    s.impostaPosizione(27, 30);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.scrivi(dataBreve(oggi));
    s.impostaCarattere(TimesNewRoman);
    s.riquadro(100, 25, 300, 45);
    s.impostaPosizione(125, 30);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.scrivi(e.titolo);
    s.riquadro(300, 25, 445, 45);
    s.impostaPosizione(305, 30);
    s.impostaDimensione(10);
    s.scriviRiga(t.societa.left(25));
    double y = std::nearbyint(s.posizioneY());
    s.riquadro(2, y + 5, 300, y + 25);
    if (t.dal.isValid() || t.al.isValid()) {
        s.impostaPosizione(7, y + 10);
        s.scrivi(testoPeriodo(t));
    }
    s.riquadro(300, y + 5, 445, y + 25);
    s.impostaPosizione(305, y + 10);
    s.scriviRiga();
    s.impostaGrassetto(false);
    s.impostaDimensione(8);
    y = std::nearbyint(s.posizioneY());
    PosizioneElenco p;
    p.riga_stampa = y + 5;
    s.impostaGrassetto(true);
    banda(s, e.colonne, intestazioni(e), p, {}, -1, e.altezzaIntestazioni);
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return p.riga_stampa;
}

// The band of totals under the row whose top is `p.riga_stampa`.
void bandaTotali(Stampa &s, const QList<CellaTotali> &celle, PosizioneElenco &p)
{
    s.impostaDimensione(10);
    s.impostaGrassetto(true);
    p.riga_stampa += 10;
    p.riga_successiva = p.riga_stampa + AltezzaRiga;
    for (const CellaTotali &c : celle) {
        p.colonna_stampa = c.da;
        p.colonna_successiva = c.a;
        s.riquadro(c.da, p.riga_stampa, c.a, p.riga_successiva);
        for (const TestoTotali &t : c.testi) {
            s.impostaPosizione(t.x, p.riga_stampa + 2);
            s.scrivi(t.testo);
        }
    }
    s.impostaGrassetto(false);
}

} // namespace

double testap(Stampa &s, const ImpostazioneElenco &e, const QDate &oggi)
{
    if (e.riquadri)
        return testataRiquadri(s, e, oggi);
    dataEFont(s, e, oggi);
    s.impostaDimensione(14);
    s.impostaGrassetto(true);
    s.scriviRiga(QString(e.spazi, QLatin1Char(' ')) + e.titolo);
    s.impostaDimensione(10);
    s.impostaGrassetto(false);
    s.scriviRiga();
    s.impostaX(10);
    s.impostaDimensione(8);
    // Rounded halves go to the even number, as every rounding of the program.
    const double r = std::nearbyint(s.posizioneY());
    s.impostaSpessore(3);
    s.impostaGrassetto(true);
    PosizioneElenco p;
    p.riga_stampa = r + 5;
    banda(s, e.colonne, intestazioni(e), p, e.intestazioni2, -1, e.altezzaIntestazioni);
    s.impostaGrassetto(false);
    s.impostaSpessore(1);
    return p.riga_stampa;
}

PosizioneElenco stampaElenco(Stampa &s, const ImpostazioneElenco &e, const QList<QStringList> &righe,
                             const QDate &oggi)
{
    s.impostaScala(0, 0, 450, 650);
    PosizioneElenco p;
    p.riga_stampa = testap(s, e, oggi);
    const auto paginaNuova = [&] {
        s.nuovaPagina();
        p.riga_stampa = testap(s, e, oggi);
        p.righe_stampate = 0;
    };
    const bool conTotali = !e.totali.isEmpty();
    for (const QStringList &riga : righe) {
        if (p.righe_stampate == e.righePerPagina)
            paginaNuova();
        p.riga_stampa += p.righe_stampate == 0 ? AltezzaRiga : e.altezzaRiga;
        ++p.righe_stampate;
        const auto [prima, seconda] = righeDiCelle(e, riga);
        banda(s, e.colonne, prima, p, seconda, e.colonnaGrassetto, e.altezzaRiga);
        if (conTotali && p.righe_stampate == e.righePerPagina)
            paginaNuova();
    }
    if (conTotali)
        bandaTotali(s, e.totali, p);
    return p;
}

QString testoStampa(const QVariant &valore, bool spazioSegno)
{
    if (!valore.isValid() || valore.isNull())
        return {};
    const int tipo = valore.typeId();
    if (tipo != QMetaType::LongLong && tipo != QMetaType::Int && tipo != QMetaType::Double)
        return valore.toString();
    const double v = valore.toDouble();
    QString t = numeroComeMemorizzato(v);
    if (spazioSegno && v >= 0)
        t.prepend(QLatin1Char(' '));
    return t;
}

ElencoTabella::ElencoTabella(TestiElenco testi, QWidget *parent) : QWidget(parent), testi_(std::move(testi))
{
    setWindowTitle(testi_.didascalia);
    auto *titolo = new QLabel(testi_.titolo, this);
    QFont f = titolo->font();
    f.setBold(true);
    titolo->setFont(f);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_ArrowBack, QStringLiteral("Ritorna al menù principale"));

    auto *g = new QGridLayout(this);
    g->addWidget(titolo, 0, 0, 1, 2, Qt::AlignHCenter);
    g->addWidget(Command2, 1, 0);
    g->addWidget(new QLabel(testi_.spiegazione.join(QLatin1Char('\n')), this), 1, 1);
    g->addWidget(Command6, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Ritorna al  Menù principale"), this), 2, 1);

    connect(Command2, &QPushButton::clicked, this, &ElencoTabella::stampa);
    connect(Command6, &QPushButton::clicked, this, &ElencoTabella::chiudiFinestra);
}

ElencoTabella::~ElencoTabella() = default;

bool ElencoTabella::carica()
{
    auto db = data::Database::open(percorsi::risolvi(contesto().percorso_archivio.trimmed()));
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    return true;
}

Result<QList<QStringList>> ElencoTabella::righe() const
{
    QList<QStringList> out;
    data::Transaction lettura(db_, data::Transaction::Read);
    auto r = db_.query(testi_.sql);
    if (!r)
        return r.failure();
    out.reserve(r->size());
    for (const data::Row &riga : *r)
        out.append(testi_.celle(riga));
    return out;
}

void ElencoTabella::stampa()
{
    auto elenco = righe();
    if (!elenco) {
        messaggio(elenco.error(), Icona::Errore);
        return;
    }
    auto lavoro = apriStampante(QString(), LavoroStampa{testi_.impostazione.titolo, 1});
    if (!lavoro) {
        messaggio(lavoro.error(), Icona::Avviso);
        return;
    }
    Stampa &s = **lavoro;
    stampaElenco(s, testi_.impostazione, *elenco, QDate::currentDate());
    auto fatto = s.fine();
    if (!fatto) {
        messaggio(fatto.error(), Icona::Errore);
        return;
    }
    chiudiFinestra();
}

void ElencoTabella::chiudiFinestra()
{
    const QString nome = registro().nomeDi(this);
    if (nome.isEmpty())
        close();
    else
        registro().chiudi(nome);
}

} // namespace vesk
