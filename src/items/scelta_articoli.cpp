#include "items/scelta_articoli.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/contesto_articoli.h"
#include "items/servizi_listini.h"
#include "tables/contesto_tabelle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

// The names of the row a picker hands over, in this order.
const QStringList &campiScelta()
{
    static const QStringList campi = {
        QStringLiteral("codart"), QStringLiteral("desart"), QStringLiteral("eanare"), QStringLiteral("colare"),
        QStringLiteral("tagliare"), QStringLiteral("desfor"), QStringLiteral("ivart"), QStringLiteral("umart"),
        QStringLiteral("inlistino"), QStringLiteral("przart"), QStringLiteral("scopro"), QStringLiteral("cofart")};
    return campi;
}

Row rigaDaScelta(const SceltaArticolo &s)
{
    static const auto nomi = std::make_shared<const QStringList>(campiScelta());
    return Row(nomi, {s.codice, s.descrizione, s.ean, s.colore, s.taglia, s.fornitore, s.iva, s.um,
                      s.inListino ? 1 : 0, s.prezzo, s.sconto, s.costo});
}

QList<RicercaElenco> ricercheArticoli(bool tutte)
{
    using Finestra = SceltaArticoli;
    QList<RicercaElenco> r = {{{VESK_CASELLA(codarw), {}, u"Codice"}, QStringLiteral("codare")},
                              {{VESK_CASELLA(desarw), {}, u"Descrizione "}, QStringLiteral("desart")}};
    if (tutte)
        r += QList<RicercaElenco>{{{VESK_CASELLA(eanw), {}, u"Ean"}, QStringLiteral("eanare")},
                                  {{VESK_CASELLA(forw), {}, u"Fornitore"}, QStringLiteral("desfor")}};
    return r;
}

} // namespace

DefinizioneElenco elencoArticoli(bool conFornitore)
{
    DefinizioneElenco d;
    d.tabella = QStringLiteral("codean");
    d.colonne = {{QStringLiteral("codare"), QStringLiteral("Codice"), 2000},
                 {QStringLiteral("desart"), QStringLiteral("Descrizione"), 3500},
                 {QStringLiteral("eanare"), QStringLiteral("Ean"), 2000}};
    if (conFornitore)
        d.colonne << ColonnaElenco{QStringLiteral("desfor"), QStringLiteral("Fornitore"), 2000};
    d.ordine = QStringLiteral("codare");
    d.schede = QStringLiteral("SSTab1");
    d.pagina = QStringLiteral("Ricerca Articoli");
    return d;
}

SceltaArticolo sceltaArticoloDaRiga(const Row &riga)
{
    SceltaArticolo s;
    s.codice = riga.text(QStringLiteral("codart"));
    s.descrizione = riga.text(QStringLiteral("desart"));
    s.ean = riga.text(QStringLiteral("eanare"));
    s.colore = riga.text(QStringLiteral("colare"));
    s.taglia = riga.text(QStringLiteral("tagliare"));
    s.fornitore = riga.text(QStringLiteral("desfor"));
    s.iva = riga.text(QStringLiteral("ivart"));
    s.um = riga.text(QStringLiteral("umart"));
    s.inListino = riga.integer(QStringLiteral("inlistino")) != 0;
    s.prezzo = riga.decimal(QStringLiteral("przart"));
    s.sconto = riga.decimal(QStringLiteral("scopro"));
    s.costo = riga.decimal(QStringLiteral("cofart"));
    return s;
}

SceltaArticoli::SceltaArticoli(DefinizioneElenco definizione, Caselle caselle, QWidget *parent)
    : FinestraScelta(std::move(definizione), ricercheArticoli(caselle == Caselle::Tutte), parent)
{
    setWindowTitle(QStringLiteral("Gestione Articolo"));
    costruisciRicerche();
    SSTab1 = schede();
    flex1 = griglia();
    // The "Listini" page shows the same rows; nothing reads it.
    auto *listini = new QWidget(SSTab1);
    flex2 = kit::griglia(listini, u"flex2");
    flex2->setModel(modello());
    (new QVBoxLayout(listini))->addWidget(flex2);
    SSTab1->addTab(listini, QStringLiteral("Listini"));
    SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("Giacenze"));
}

QWidget *SceltaArticoli::apriPicker(const QString &nome, QWidget *apertaDa, const QString &daCodice,
                                    RicevitoreArticolo ricevi, const QString &codlis, QDate data)
{
    contesto().codice_articolo = daCodice.trimmed().leftJustified(15, QLatin1Char(' '));
    QWidget *w = apriScelta(nome, apertaDa, [ricevi = std::move(ricevi)](const Row &riga) {
        if (ricevi)
            ricevi(sceltaArticoloDaRiga(riga));
    });
    if (auto *p = qobject_cast<SceltaArticoli *>(w))
        p->impostaListino(codlis, data);
    return w;
}

void SceltaArticoli::impostaListino(const QString &codlis, QDate data)
{
    data_ = data;
    if (codlis == codlis_)
        return;
    codlis_ = codlis;
    listinoCambiato();
}

// The list starts at the code the opener handed in (every row when it is
// blank), in code order.
bool SceltaArticoli::carica()
{
    if (!FinestraScelta::carica())
        return false;
    {
        const QSignalBlocker blocco(codarw);
        codarw->setText(contesto().codice_articolo.trimmed());
    }
    cerca(PerCodice);
    return true;
}

// The chosen row's barcode makes the current item (its code, colour and
// size); the item is priced from the opener's list at the opener's date,
// or described by its card when the list has no row for it.  A barcode
// deleted meanwhile is told and hands nothing back; a row without barcode
// whose item is found nowhere hands nothing back either.
void SceltaArticoli::rigaConfermata(const Row &riga)
{
    const QString ean = riga.text(QStringLiteral("eanare")).trimmed();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        close();
        return;
    }
    const auto &prezza = items::serviziListini().prezzaScelta;
    Q_ASSERT(prezza);
    if (!prezza) {
        close();
        return;
    }
    auto prezzo = prezza(*db, riga.text(QStringLiteral("codare")).trimmed(), ean, codlis_, data_);
    if (!prezzo) {
        if (!ean.isEmpty() || prezzo.causa() != Causa::Scomparsa)
            errore(prezzo.error());
        close();
        return;
    }
    SceltaArticolo s = *prezzo;
    if (!ean.isEmpty()) {
        contesto<ContestoAdmin>().codice_ean = s.ean;
        contesto<ContestoTabelle>().colore_articolo = s.colore;
        contesto<ContestoArticoli>().taglia_articolo = s.taglia;
    } else {
        // A row without barcode keeps the colour and size of the last
        // choice, and shows its own supplier.
        s.ean.clear();
        s.colore.clear();
        s.taglia.clear();
        s.fornitore = riga.text(QStringLiteral("desfor")).trimmed();
    }
    contesto().codice_articolo = s.codice.leftJustified(15, QLatin1Char(' '));
    contesto<ContestoArticoli>().descrizione_articolo = s.descrizione;
    consegna(rigaDaScelta(s));
    close();
}

// Esc closes from the code box, the description box and the grid; the
// barcode and supplier boxes ignore it.
void SceltaArticoli::esc()
{
    QWidget *f = focusWidget();
    if (f && (f == eanw || f == forw))
        return;
    close();
}

// Enter goes from the code box to the description box and from there to
// the list; the barcode and supplier boxes have no Enter of their own.
bool SceltaArticoli::eventFilter(QObject *obj, QEvent *ev)
{
    if (eInvio(ev) && obj == desarw) {
        dopoUltimaRicerca();
        return true;
    }
    if (eInvio(ev) && obj && (obj == eanw || obj == forw))
        return true;
    return FinestraScelta::eventFilter(obj, ev);
}

} // namespace vesk
