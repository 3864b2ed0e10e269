#include "admin/comandi.h"

#include "core/kit.h"

#include "admin/accesso.h"
#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/registro.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

namespace vesk {

namespace {

Voce v(const char *menu, const char *ctl, const QString &cap, const char *fin, Cancello c = Cancello::Nessuno,
       QStringList permessi = {}, const char *sotto = "")
{
    Voce x;
    x.menu = QString::fromLatin1(menu);
    x.sottomenu = QString::fromLatin1(sotto);
    x.controllo = QString::fromLatin1(ctl);
    x.didascalia = cap;
    x.finestra = QString::fromLatin1(fin);
    x.cancello = c;
    x.permessi = std::move(permessi);
    return x;
}

Voce speciale(const char *menu, const char *ctl, const QString &cap, Azione a, Cancello c = Cancello::Nessuno,
              const char *sotto = "")
{
    Voce x = v(menu, ctl, cap, "", c, {}, sotto);
    x.azione = a;
    return x;
}

QStringList p(const char *flag) { return {QString::fromLatin1(flag)}; }

constexpr Cancello S = Cancello::Societa;
constexpr Cancello A = Cancello::Amministratore;

Comandi costruisciMain()
{
    Comandi c;
    c.menu = {
        {QStringLiteral("mnufile"), QStringLiteral("&File")},
        {QStringLiteral("mnuarchivi"), QStringLiteral("&Tabelle")},
        {QStringLiteral("mnunum"), QStringLiteral("&Numeratori")},
        {QStringLiteral("mnuart"), QStringLiteral("&Articoli")},
        {QStringLiteral("mnulis"), QStringLiteral("&Listini")},
        {QStringLiteral("mnucli"), QStringLiteral("&Clienti")},
        {QStringLiteral("mnuscadenze"), QStringLiteral("&Fornitori")},
        {QStringLiteral("mlisfor"), QStringLiteral("&Listini Fornitori")},
        {QStringLiteral("mnuage"), QStringLiteral("&Agenti")},
        {QStringLiteral("mnuban"), QStringLiteral("&Vendite")},
        {QStringLiteral("mnuacq"), QStringLiteral("&Acquisti")},
        {QStringLiteral("Mnugrafici"), QStringLiteral("&Statistiche")},
        {QStringLiteral("mnustampe"), QStringLiteral("&Stampe")},
        {QStringLiteral("mnuinv"), QStringLiteral("&Inventari")},
        {QStringLiteral("mnuuty"), QStringLiteral("&Utilità")},
    };
    const QStringList art = p("articoli"), cli = p("clienti"), forn = p("fornitori"), ven = p("vendite"),
                      inv = p("inventari"), gra = p("grafici");
    c.voci = {
        v("mnufile", "selfile", QStringLiteral("&Selezione Archivio"), "arc01"),
        v("mnufile", "copiarch", QStringLiteral("&Copia Archivio"), "arc02"),
        v("mnufile", "canarc", QStringLiteral("&Cancellazione Archivi"), "Uti01", S),
        speciale("mnufile", "mnuesci", QStringLiteral("&Esci"), Azione::Chiudi),

        v("mnuarchivi", "mnute", QStringLiteral("&Società"), "ute08", Cancello::Nessuno, p("utenti")),
        v("mnuarchivi", "mnubaca", QStringLiteral("&Banche e Cassa"), "ban01"),
        v("mnuarchivi", "mnupag", QStringLiteral("&Pagamenti"), "pag01"),
        v("mnuarchivi", "modpag", QStringLiteral("&Modalità di Pagamento"), "pag02"),
        v("mnuarchivi", "mnuali", QStringLiteral("&Aliquote Iva"), "ali01"),
        v("mnuarchivi", "mnucat", QStringLiteral("&Categorie"), "cat01"),
        v("mnuarchivi", "mnucol", QStringLiteral("&Modelli"), "col01"),
        v("mnuarchivi", "modnum", QStringLiteral("&Modifica Numeratori"), "num01", S, {}, "mnunum"),
        v("mnuarchivi", "creanum", QStringLiteral("&Crea Numeratori Nuovo Anno"), "num02", S, {}, "mnunum"),
        v("mnuarchivi", "tabdoc", QStringLiteral("&Documenti abilitati"), "ali03"),
        v("mnuarchivi", "ges_rep", QStringLiteral("Reparti"), "ali05"),
        v("mnuarchivi", "mnucomm", QStringLiteral("&Operatori"), "com01", A),

        v("mnuart", "mnucoli", QStringLiteral("&Gestione Articoli"), "lis01", Cancello::Nessuno, art),
        v("mnuart", "crealis", QStringLiteral("&Gestione"), "lis06", Cancello::Nessuno, art, "mnulis"),
        v("mnuart", "geslis", QStringLiteral("&Articoli"), "lis08", Cancello::Nessuno, art, "mnulis"),
        v("mnuart", "mnugiac", QStringLiteral("&Giacenze Articoli"), "lis02", Cancello::Nessuno, art),
        v("mnuart", "ctrsm", QStringLiteral("Controllo Articoli Scorta Minima"), "lis02a", Cancello::Nessuno, art),
        v("mnuart", "mnusta", QStringLiteral("&Stampa Codici a Barre"), "Printfrm", Cancello::Nessuno,
          {QStringLiteral("articoli"), QStringLiteral("barcode")}),

        v("mnucli", "mnuac", QStringLiteral("&Archivio Clienti"), "cli02", Cancello::Nessuno, cli),
        v("mnucli", "stadacli", QStringLiteral("&Stampa Dati Clienti"), "prt06", Cancello::Nessuno, cli),
        v("mnucli", "mnustaeti", QStringLiteral("&Stampa Etichette Clienti"), "prt07", Cancello::Nessuno, cli),

        v("mnuscadenze", "mafor", QStringLiteral("&Archivio Fornitori"), "for02", Cancello::Nessuno, forn),
        v("mnuscadenze", "stadafor", QStringLiteral("&Stampa Dati Fornitori"), "prt01", Cancello::Nessuno, forn),
        v("mnuscadenze", "mnuagef", QStringLiteral("&Agenti Fornitori"), "ute05", Cancello::Nessuno, forn),
        v("mnuscadenze", "mcrelf", QStringLiteral("&Gestione"), "ord06", Cancello::Nessuno, forn, "mlisfor"),
        v("mnuscadenze", "mgeslf", QStringLiteral("&Articoli"), "ORD08", Cancello::Nessuno, forn, "mlisfor"),

        v("mnuage", "anage", QStringLiteral("&Anagrafiche Agenti"), "ute02"),
        v("mnuage", "tabprov", QStringLiteral("Tabella provviggioni"), "ali04", S),
        v("mnuage", "fatage", QStringLiteral("&Fatturato per Agente"), "age03", S),

        v("mnuban", "mnuacqor", QStringLiteral("&Scarico ordini da Terminalino"), "ricord", Cancello::Nessuno, ven),
        v("mnuban", "sca_inter", QStringLiteral("Scarico Ordini da Internet"), "art16t", S, ven),
        v("mnuban", "acqord", QStringLiteral("&Acquisizione ordini"), "acqmetex", S, ven),
        v("mnuban", "mnuven", QStringLiteral("&Gestione Ordini  "), "ven03", S, ven),
        v("mnuban", "gesbol", QStringLiteral("&Gestione Bolle"), "bol05", S, ven),
        v("mnuban", "mnustabol", QStringLiteral("&Stampa Bolle"), "prt11", S, ven),
        v("mnuban", "gesfdif", QStringLiteral("&Fatturazione differita"), "bol03", S, ven),
        v("mnuban", "gesfat", QStringLiteral("&Gestione Fatture e Note Credito"), "fat03", S, ven),
        v("mnuban", "mnustafat", QStringLiteral("&Stampa fatture"), "prt10", S, ven),
        v("mnuban", "mnusel", QStringLiteral("&Selezioni"), "FIL01", S, ven),
        v("mnuban", "mnuctrbo", QStringLiteral("&Controllo Bolle e Fatture"), "FIL02", S, ven),
        v("mnuban", "sblocco", QStringLiteral("Sblocco fatture già trasmesse in Contabilità"), "fat03a", S, ven),
        // The cash book: every movement of the company, where movements
        // are entered, corrected and deleted.
        v("mnuban", "mnupnota", QStringLiteral("&Prima Nota"), "ban03", S, p("pnota")),

        v("mnuacq", "mnuordfor", QStringLiteral("&Ordini a Fornitori"), "ord03", S, forn),
        v("mnuacq", "mbofor", QStringLiteral("&Bolle Fornitori"), "ord14", S, forn),
        v("mnuacq", "fatfor", QStringLiteral("&ControFatture Fornitori"), "ord09", S, forn),
        v("mnuacq", "mresfor", QStringLiteral("&Resi a Fornitori"), "fat05", S, forn),
        v("mnuacq", "mnusela", QStringLiteral("Selezioni"), "FIL04", S, forn),

        v("Mnugrafici", "mnugrafor", QStringLiteral("&Grafici Scadenze Fornitori "), "gra01", S, gra),
        v("Mnugrafici", "mnugracli", QStringLiteral("&Grafici Scadenze Clienti"), "gra04", S, gra),
        v("Mnugrafici", "totfat", QStringLiteral("&Totale Fatturato per Anno"), "sta05", S),
        v("Mnugrafici", "stafor", QStringLiteral("&Statistiche Fornitori"), "sta03", S),
        v("Mnugrafici", "Stacli", QStringLiteral("&Statistiche Clienti"), "sta01", S),
        v("Mnugrafici", "staart", QStringLiteral("&Statistiche Articoli"), "sta10", S),
        v("Mnugrafici", "staexe", QStringLiteral("&Statistiche vendite su Excel"), "sta12", S),

        v("mnustampe", "staute", QStringLiteral("&Utenti"), "prt02"),
        v("mnustampe", "stapag", QStringLiteral("&Pagamenti"), "prt03"),
        v("mnustampe", "stamodp", QStringLiteral("&Modalità di Pagamento"), "prt04"),
        v("mnustampe", "stacat", QStringLiteral("&Categorie"), "prt05"),

        v("mnuinv", "stalisart", QStringLiteral("&Stampa Lista Articoli per Rilevazione dati"), "art17", Cancello::Nessuno, inv),
        v("mnuinv", "azzqta", QStringLiteral("&Azzeramento Quantità"), "art19", S, inv),
        v("mnuinv", "gesinv", QStringLiteral("&Gestione Inventari"), "inv03", S, inv),
        v("mnuinv", "msismov", QStringLiteral("&Sistema quantità movimentate"), "sta06", S, inv),

        v("mnuuty", "mnualli", QStringLiteral("&Allineamento Archivi"), "lis03"),
        v("mnuuty", "premet", QStringLiteral("&Preparazione Archivi per Meteor"), "trxdat", S),
        v("mnuuty", "mnucipa", QStringLiteral("&Elaborazione dati per ZEZAD"), "trxmov", S),
        v("mnuuty", "elacap", QStringLiteral("Elaborazioni Dati per Do Dedidure"), "trxmov2", S),
        v("mnuuty", "topdi", QStringLiteral("Elaborazioni dati per Zadiv"), "trxmov3", S),
        v("mnuuty", "elacasa", QStringLiteral("&Elaborazioni dati per Zozuvu VUZA"), "trxcasa", S),
    };
    c.pulsanti = {
        speciale("", "usci", QStringLiteral(" Uscita "), Azione::Chiudi),
        v("", "soc", QStringLiteral("Società"), "ute08", Cancello::Nessuno, p("utenti")),
        v("", "lis", QStringLiteral("Articoli"), "lis01", Cancello::Nessuno, art),
        v("", "cli", QStringLiteral("Clienti"), "cli02", S, cli),
        v("", "ven", QStringLiteral("Ordini Cli."), "ven03", S, ven),
        v("", "fat", QStringLiteral("Fatture "), "fat03", S, ven),
        v("", "for", QStringLiteral("Fornitori"), "for02", Cancello::Nessuno, forn),
        v("", "orf", QStringLiteral("Ordini for."), "ord03", S, forn),
        v("", "inv", QStringLiteral("Inventari"), "inv03", S, inv),
        v("", "age", QStringLiteral("Agenti"), "ute02"),
        v("", "las", QStringLiteral("Laser"), "trxdat", S),
        v("", "uti", QStringLiteral("Utilità"), "lis03", S),
        v("", "gra", QStringLiteral("Grafici"), "gra01", S, gra),
    };
    return c;
}

Comandi costruisciContab()
{
    Comandi c;
    c.menu = {
        {QStringLiteral("mnufile"), QStringLiteral("&File")},
        {QStringLiteral("mnuarchivi"), QStringLiteral("&Tabelle")},
        {QStringLiteral("mnunum"), QStringLiteral("&Numeratori")},
        {QStringLiteral("mnuart"), QStringLiteral("&Piano dei Conti")},
        {QStringLiteral("mnucli"), QStringLiteral("&Clienti")},
        {QStringLiteral("mnuscadenze"), QStringLiteral("&Fornitori")},
        {QStringLiteral("Mnumov"), QStringLiteral("&Movimenti")},
        {QStringLiteral("mnustampe"), QStringLiteral("&Stampe")},
        {QStringLiteral("mnuuty"), QStringLiteral("&Utilità")},
    };
    const Azione np = Azione::NonPresente;
    c.voci = {
        v("mnufile", "selfile", QStringLiteral("&Selezione Archivio"), "arc01"),
        v("mnufile", "copiarch", QStringLiteral("&Copia Archivio"), "arc02"),
        v("mnufile", "canarc", QStringLiteral("&Cancellazione Archivi"), "Uti01", S),
        speciale("mnufile", "mnuesci", QStringLiteral("&Esci"), Azione::Chiudi),
        speciale("mnuarchivi", "mnute", QStringLiteral("&Società"), np),
        v("mnuarchivi", "mnubaca", QStringLiteral("&Banche e Cassa"), "ban01"),
        v("mnuarchivi", "mnupag", QStringLiteral("&Pagamenti"), "pag01"),
        v("mnuarchivi", "modpag", QStringLiteral("&Modalità di Pagamento"), "pag02"),
        v("mnuarchivi", "mnuali", QStringLiteral("&Aliquote Iva"), "ali01"),
        v("mnuarchivi", "mnucat", QStringLiteral("&Categorie"), "cat01"),
        speciale("mnuarchivi", "mnucol", QStringLiteral("&Causali"), np),
        v("mnuarchivi", "modnum", QStringLiteral("&Modifica Numeratori"), "pnu01", S, {}, "mnunum"),
        v("mnuarchivi", "creanum", QStringLiteral("&Crea Numeratori Nuovo Anno"), "pnu02", S, {}, "mnunum"),
        v("mnuarchivi", "tabdoc", QStringLiteral("&Documenti abilitati"), "ali03"),
        v("mnuarchivi", "mnucomm", QStringLiteral("&Operatori"), "com01", A),
        speciale("mnuart", "gespco", QStringLiteral("Gestione Piano dei Conti"), np, S),
        speciale("mnuart", "stapcon", QStringLiteral("Stampa Piano dei Conti"), np, S),
        v("mnucli", "mnuac", QStringLiteral("&Archivio Clienti"), "cli02"),
        v("mnucli", "stadacli", QStringLiteral("&Stampa Dati Clienti"), "prt06"),
        v("mnucli", "mnustaeti", QStringLiteral("&Stampa Etichette Clienti"), "prt07"),
        speciale("mnucli", "aggsca", QStringLiteral("&Aggiorna Scadenzario"), np, S),
        v("mnucli", "mnuasc", QStringLiteral("&Agenda Scadenze Clienti"), "calendc", S, p("scadenze")),
        speciale("mnucli", "mnuesc", QStringLiteral("&Saldaconto"), np, S),
        speciale("mnucli", "mnsc", QStringLiteral("&Inserimento Scadenza Clienti"), np, S),
        v("mnuscadenze", "mafor", QStringLiteral("&Archivio Fornitori"), "for02"),
        v("mnuscadenze", "stadafor", QStringLiteral("&Stampa Dati Fornitori"), "prt01"),
        speciale("mnuscadenze", "mnuagef", QStringLiteral("&Aggiorna Movimenti"), np),
        v("mnuscadenze", "mnusf", QStringLiteral("&Agenda Scadenze Fornitori"), "calend", S, p("scadenze")),
        speciale("mnuscadenze", "mnuele", QStringLiteral("&Saldaconto"), np, S),
        speciale("mnuscadenze", "mnunuo", QStringLiteral("&Inserimento Scadenza Fornitori"), np, S),
        speciale("Mnumov", "mnupnota", QStringLiteral("& Prima Nota "), np, S),
        speciale("Mnumov", "mnuiva", QStringLiteral("&Movimenti con Iva"), np, S),
        speciale("Mnumov", "mnumas", QStringLiteral("Mastrini Contabili"), np, S),
        speciale("Mnumov", "stabro", QStringLiteral("Stampa Brogliaccio"), np, S),
        speciale("mnustampe", "giogen", QStringLiteral("Giornale Generale"), Azione::Nulla),
        speciale("mnustampe", "schecon", QStringLiteral("Schede Contabili"), Azione::Nulla),
        speciale("mnustampe", "Bilver", QStringLiteral("Bilancio di verifica"), Azione::Nulla),
        speciale("mnustampe", "bicli", QStringLiteral("Bilancio Clienti/Fornitori"), Azione::Nulla),
        speciale("mnustampe", "Gioiva", QStringLiteral("Giornali Iva"), Azione::Nulla),
        v("mnustampe", "staute", QStringLiteral("&Utenti"), "prt02"),
        v("mnustampe", "stapag", QStringLiteral("&Pagamenti"), "prt03"),
        v("mnustampe", "stamodp", QStringLiteral("&Modalità di Pagamento"), "prt04"),
        v("mnustampe", "stacat", QStringLiteral("&Categorie"), "prt05"),
        speciale("mnuuty", "ctrscaiva", QStringLiteral("&Controllo quadratura Scadenzario/Movimenti"), np, S),
    };
    auto tip = [](Voce x, const QString &t) {
        x.suggerimento = t;
        return x;
    };
    c.pulsanti = {
        speciale("", "usci", QStringLiteral(" Uscita "), Azione::Chiudi),
        speciale("", "soc", QStringLiteral("Società"), np),
        speciale("", "piano", QStringLiteral("P. dei Conti"), np),
        speciale("", "clienti", QStringLiteral("Clienti"), Azione::Nulla),
        speciale("", "saldac", QStringLiteral("S. Clienti"), Azione::Nulla),
        speciale("", "forni", QStringLiteral("Fornitori"), Azione::Nulla),
        tip(speciale("", "scadenzario", QStringLiteral("Scadenzario"), Azione::Nulla), QStringLiteral("Scadenzario Fornitori")),
        tip(speciale("", "Saldaf", QStringLiteral("S.Fornitori"), Azione::Nulla), QStringLiteral("Saldaconto Fornitori")),
        tip(speciale("", "priman", QStringLiteral("Prima Nota"), np, S), QStringLiteral("Prima nota non Iva")),
        tip(speciale("", "moiva", QStringLiteral("Mov. Iva"), Azione::Nulla), QStringLiteral("Movimenti con Iva")),
    };
    return c;
}

} // namespace

const Comandi &comandiMain()
{
    static const Comandi c = costruisciMain();
    return c;
}

const Comandi &comandiContab()
{
    static const Comandi c = costruisciContab();
    return c;
}

Status controllaCancelli(const Voce &voce)
{
    const Contesto &c = contesto();
    if (!voce.permessi.isEmpty() && !c.abilitato(QStringLiteral("tutto"))) {
        for (const QString &flag : voce.permessi)
            if (!c.abilitato(flag))
                return fail(MsgFunzioneNonAbilitata);
    }
    if (voce.cancello == Cancello::Societa && c.codice_societa == 0)
        return fail(MsgSocietaNonSelezionata);
    if (voce.cancello == Cancello::Amministratore && !eAmministratore(c.nome_operatore.value()))
        return fail(MsgFunzioneNonAbilitata);
    return {};
}

void eseguiComando(const Voce &voce, QWidget *proprietaria)
{
    switch (voce.azione) {
    case Azione::Nulla:
    case Azione::NonPresente:
        return;
    case Azione::Chiudi:
        if (proprietaria)
            proprietaria->close();
        return;
    case Azione::Apri:
        break;
    }
    Status ok = controllaCancelli(voce);
    if (!ok) {
        messaggio(ok.error(), Icona::Informazione);
        return;
    }
    registro().mostra(voce.finestra, proprietaria);
}

} // namespace vesk

namespace vesk {

void costruisciComandi(QMainWindow *finestra, const Comandi &comandi)
{
    QMenuBar *barra = finestra->menuBar();
    barra->clear();
    QMap<QString, QMenu *> menu;
    auto abilitata = [](const Voce &x) {
        switch (x.azione) {
        case Azione::Apri:
            return registro().registrata(x.finestra);
        case Azione::NonPresente:
            return false;
        default:
            return true;
        }
    };
    auto azione = [&](QObject *genitore, const Voce &x) {
        auto *a = new QAction(x.didascalia, genitore);
        a->setObjectName(x.controllo);
        a->setEnabled(abilitata(x));
        if (!x.suggerimento.isEmpty())
            a->setToolTip(x.suggerimento);
        QObject::connect(a, &QAction::triggered, finestra, [x, finestra] { eseguiComando(x, finestra); });
        return a;
    };
    for (const Voce &x : comandi.voci) {
        if (!menu.contains(x.menu)) {
            for (const Menu &m : comandi.menu)
                if (m.controllo == x.menu) {
                    QMenu *nuovo = barra->addMenu(m.didascalia);
                    nuovo->setObjectName(m.controllo);
                    menu.insert(m.controllo, nuovo);
                }
        }
        QMenu *dove = menu.value(x.menu);
        Q_ASSERT(dove);
        if (!x.sottomenu.isEmpty()) {
            if (!menu.contains(x.sottomenu)) {
                for (const Menu &m : comandi.menu)
                    if (m.controllo == x.sottomenu) {
                        QMenu *sotto = dove->addMenu(m.didascalia);
                        sotto->setObjectName(m.controllo);
                        menu.insert(m.controllo, sotto);
                    }
            }
            dove = menu.value(x.sottomenu);
        }
        dove->addAction(azione(dove, x));
    }
    auto *vecchia = finestra->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    delete vecchia;
    auto *tb = finestra->addToolBar(QStringLiteral("Toolbar1"));
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Voce &x : comandi.pulsanti)
        tb->addAction(azione(tb, x));
}

} // namespace vesk

namespace vesk {

ElementiPrincipali costruisciPrincipale(QMainWindow *finestra, const Comandi &comandi, const QString &titolo)
{
    ElementiPrincipali e;
    finestra->resize(1000, 700);
    costruisciComandi(finestra, comandi);
    if (auto *tb = finestra->findChild<QToolBar *>(QStringLiteral("Toolbar1"))) {
        e.Label3 = kit::etichetta(tb, u"Label3", QStringLiteral("Utente:"));
        tb->insertWidget(tb->actions().value(0), e.Label3);
    }
    e.Picture9 = kit::etichetta(finestra, u"Picture9", titolo);
    e.Picture9->setAlignment(Qt::AlignCenter);
    QFont grande = e.Picture9->font();
    grande.setPointSize(28);
    grande.setBold(true);
    e.Picture9->setFont(grande);
    finestra->setCentralWidget(e.Picture9);

    e.dataw = kit::casella(finestra, u"dataw");
    e.dataw->setReadOnly(true);
    e.dataw->setMaximumWidth(110);
    e.Label2 = kit::etichetta(finestra, u"Label2", QString());
    e.Text1 = kit::casella(finestra, u"Text1");
    e.Text1->setText(QStringLiteral("Dravonel sas R. 2.1"));
    e.Text1->setReadOnly(true);
    e.Text1->setFont(QFont(QStringLiteral("Liberation Serif")));
    e.Text1->setMaximumWidth(200);
    finestra->statusBar()->addWidget(e.dataw);
    finestra->statusBar()->addWidget(e.Label2, 1);
    finestra->statusBar()->addPermanentWidget(e.Text1);
    return e;
}

} // namespace vesk
