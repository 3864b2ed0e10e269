#include "documents/editore_righe.h"

#include "admin/controlli.h"
#include "core/avvisi.h"
#include "core/campi.h"
#include "core/caselle.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "core/tasti.h"
#include "documents/aperture_editori.h"
#include "documents/carta_parte.h"
#include "documents/riepiloghi.h"
#include "documents/voce_riga.h"
#include "items/scelta_articoli.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk::documents {

using namespace vesk::data;

DichiarazioneRighe righeDelTipo(const QString &nome)
{
    DichiarazioneRighe d;
    d.tipo = dichiarazione(nome).value_or(DichiarazioneDocumento{});
    return d;
}

ColonnaRiga colonna(const char *campo, const char *titolo, int larghezza)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titolo), larghezza};
}

EditoreRighe::EditoreRighe(DichiarazioneRighe dichiarazione, QWidget *parent)
    : QWidget(parent), dichiarazione_(std::move(dichiarazione)), tipoMovimento_(RigaArticolo)
{
}

Campo EditoreRighe::rigaPropria(Campo campo)
{
    return campo.inCornice(dichiarazione_.cornice, dichiarazione_.titoloCornice);
}

std::function<bool()> EditoreRighe::invioSalva()
{
    return [this] {
        salvaRiga();
        return false;
    };
}

Campo EditoreRighe::rigaCodice(QStringView etichetta, int larghezza)
{
    return rigaPropria(Campo{&codarw, u"codarw", {}, etichetta}
                           .conLarghezza(larghezza)
                           .conVerifica([this] {
                               invioCodice();
                               return false;
                           })
                           .conScelta([this](QWidget *) { apriArticoli(); }));
}

Campo EditoreRighe::rigaEan(QStringView etichetta, int larghezza)
{
    return rigaPropria(Campo{&eanw, u"eanw", {}, etichetta}.conLarghezza(larghezza).conVerifica(invioSalva()));
}

Campo EditoreRighe::rigaDescrizione(QStringView etichetta, int larghezza)
{
    return rigaPropria(Campo{&descrw, u"descrw", {}, etichetta}.conLarghezza(larghezza).poiA(&quanw));
}

Campo EditoreRighe::rigaQuantita(QStringView etichetta, int larghezza)
{
    // A quantity typed with a point takes the decimal comma.
    return rigaPropria(Campo{&quanw, u"quanw", {}, etichetta}
                           .conLarghezza(larghezza)
                           .conInvio([this] { kit::passoDecimale(quanw); })
                           .poiA(&prezzow));
}

Campo EditoreRighe::rigaPrezzo(QStringView etichetta, int larghezza, bool salva)
{
    Campo c = rigaPropria(Campo{&prezzow, u"prezzow", {}, etichetta}.conLarghezza(larghezza));
    if (salva)
        return c.conVerifica(invioSalva());
    return c.conInvio([this] { kit::passoDecimale(prezzow); }).poiA(&scow);
}

Campo EditoreRighe::rigaSconto(QStringView etichetta, int larghezza)
{
    return rigaPropria(Campo{&scow, u"scow", {}, etichetta}.conLarghezza(larghezza).conVerifica(invioSalva()));
}

Campo EditoreRighe::rigaIva(QStringView etichetta, int larghezza, QStringView nome)
{
    return rigaPropria(Campo{&ivaw, nome, {}, etichetta}
                           .conLarghezza(larghezza)
                           .conVerifica(invioSalva())
                           .conScelta([this](QWidget *) {
                               apriScelta(QStringLiteral("ali02"), this,
                                          [this](const Row &r) { ivaw->setText(rtrim(r.text(QStringLiteral("codali")))); });
                           }));
}

Campo EditoreRighe::rigaUnita(QStringView etichetta, int larghezza)
{
    return rigaPropria(Campo{&umw, u"umw", {}, etichetta}.conLarghezza(larghezza).conVerifica(invioSalva()));
}

Campo EditoreRighe::rigaNumero(QStringView etichetta, int larghezza)
{
    return rigaPropria(Campo{&bnsw, u"bnsw", {}, etichetta}.conLarghezza(larghezza).soloLettura());
}

void EditoreRighe::creaPulsantiRiga(const QString &cancella, const QString &annulla)
{
    Command3 = kit::pulsante(this, u"Command3", cancella, QStringLiteral("Cancella la riga scelta"));
    Command7 = kit::pulsante(this, u"Command7", annulla, QStringLiteral("Abbandona la riga in correzione"));
    Command8 = kit::pulsante(this, u"Command8", QStringLiteral("Note"), QStringLiteral("Righe di note / righe articolo"));
    kit::tingi(Command8, kit::GialloChiaro);
    connect(Command3, &QPushButton::clicked, this, &EditoreRighe::cancellaRiga);
    connect(Command7, &QPushButton::clicked, this, &EditoreRighe::annullaRiga);
    connect(Command8, &QPushButton::clicked, this, &EditoreRighe::note);
}

ImpostazioneGriglia EditoreRighe::grigliaRighe(data::TableDecl tabella, const QList<ColonnaRiga> &colonne,
                                               const QStringList &proprie) const
{
    const Disposizione &d = dichiarazione_.tipo.disposizione;
    ImpostazioneGriglia g;
    g.tabella = std::move(tabella);
    // The shown columns first, in their order; widths for the leading
    // ones that give one, the rest fitted to their contents.
    bool larghezze = true;
    for (const ColonnaRiga &c : colonne) {
        g.campi.append(c.campo);
        larghezze = larghezze && c.larghezza > 0;
        if (larghezze)
            g.larghezze.append(c.larghezza);
        if (c.titolo.isEmpty())
            continue;
        for (data::Column &col : g.tabella.columns)
            if (col.name == c.campo)
                col.etichetta = c.titolo;
    }
    // The fields the line boxes read from a chosen line, the key and the
    // costs travel with the rows, out of sight; a field the table does
    // not have is not asked for.
    QStringList nascosti = {d.riga, d.annoRiga, d.numeroRiga, d.societaRiga};
    nascosti << QStringLiteral("articoli") << QStringLiteral("eanrig") << QStringLiteral("descrizione")
             << QStringLiteral("quantita") << QStringLiteral("prezzo") << QStringLiteral("sconto")
             << QStringLiteral("przpro") << QStringLiteral("totrig") << QStringLiteral("colli") << QStringLiteral("iva")
             << QStringLiteral("unitam") << QStringLiteral("costof") << QStringLiteral("cosmp")
             << QStringLiteral("scopro") << QStringLiteral("commesso") << QStringLiteral("dsccolore")
             << QStringLiteral("taglia") << QStringLiteral("tipmov") << proprie;
    for (const QString &campo : std::as_const(nascosti)) {
        if (g.campi.contains(campo))
            continue;
        for (const data::Column &c : std::as_const(g.tabella.columns)) {
            if (c.name == campo) {
                g.nascoste.append(int(g.campi.size()));
                g.campi.append(campo);
                break;
            }
        }
    }
    // Always the lines of this document of this company, never another's.
    const auto chiave = condizioneChiave({d.societaRiga, d.annoRiga, d.numeroRiga});
    g.filtro = chiave ? QStringLiteral(" WHERE ") + *chiave : QStringLiteral(" WHERE 0");
    g.parametri = {0, 0, 0};
    g.ordine = d.riga;
    // Lines change through the line boxes only.
    for (int i = 0; i < g.campi.size(); ++i)
        g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    return g;
}

void EditoreRighe::celleDigitate(ImpostazioneGriglia &g, const QStringList &campi, ScritturaCelle scrivi)
{
    for (const QString &campo : campi)
        g.solaLettura.removeAll(int(g.campi.indexOf(campo)));
    g.righeIntere = false;
    g.scriviOgniCella = true;
    g.invio = [this](int) { caltot(); };
    g.invioDopoCella = true;
    g.scrivi = [campi, scrivi = std::move(scrivi)](const data::Database &db, RigaDaScrivere &r) -> Status {
        QHash<QString, QVariant> valori;
        for (const auto &[nome, valore] : std::as_const(r.valori))
            valori.insert(nome, valore);
        RigaEditata riga;
        riga.numero = int(valori.value(QStringLiteral("bns")).toLongLong());
        riga.articolo = rtrim(valori.value(QStringLiteral("tipmov")).toString()) != RigaNota;
        riga.quantita = decimalValue(valori.value(QStringLiteral("quantita")));
        riga.prezzo = decimalValue(valori.value(QStringLiteral("prezzo")));
        riga.sconto = decimalValue(valori.value(QStringLiteral("sconto")));
        data::Values celle;
        for (const QString &campo : campi)
            celle.append({campo, valori.value(campo)});
        return scrivi(db, riga, celle);
    };
}

void EditoreRighe::creaGriglia(ImpostazioneGriglia impostazione, QBoxLayout *v)
{
    DBGrid1 = new GrigliaRighe(std::move(impostazione), this, dichiarazione_.nomeGriglia);
    v->addWidget(DBGrid1, 1);
    // A grid whose every cell is read-only opens no cell editor.
    if (DBGrid1->impostazione().solaLettura.size() >= DBGrid1->impostazione().campi.size())
        DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { scegliRiga(i.row()); });
    connect(DBGrid1, &GrigliaRighe::rigaScritta, this, [this] { caltot(); });
    totali_ = new QHBoxLayout;
    v->addLayout(totali_);
}

QLineEdit *EditoreRighe::totale(QStringView nome, const QString &titolo)
{
    return kit::casellaTotale(this, totali_, nome, titolo);
}

void EditoreRighe::creaTotali(const QList<CasellaTotale> &caselle)
{
    QHash<int, QVBoxLayout *> pile;
    for (const CasellaTotale &c : caselle) {
        QBoxLayout *posto = totali_;
        if (c.pila > 0) {
            QVBoxLayout *&pila = pile[c.pila];
            if (!pila) {
                pila = new QVBoxLayout;
                totali_->addLayout(pila);
            }
            posto = pila;
        }
        *c.casella = kit::casellaTotale(this, posto, c.nome, c.titolo);
    }
}

void EditoreRighe::creaRiepilogoIva()
{
    riepilogo_ = new QWidget(this);
    riepilogo_->setObjectName(QStringLiteral("riepilogoIva"));
    auto *riepilogo = new QGridLayout(riepilogo_);
    riepilogo->setContentsMargins(0, 0, 0, 0);
    QLineEdit **colonne[4][5] = {{&impo1w, &impo2w, &impo3w, &impo4w, &impo5w},
                                 {&imps1w, &imps2w, &imps3w, &imps4w, &imps5w},
                                 {&iva1w, &iva2w, &iva3w, &iva4w, &iva5w},
                                 {&divaw1, &divaw2, &divaw3, &divaw4, &divaw5}};
    const QString nomi[4] = {QStringLiteral("impo%1w"), QStringLiteral("imps%1w"), QStringLiteral("iva%1w"),
                             QStringLiteral("divaw%1")};
    const QString titoli[4] = {QStringLiteral("Imponibile"), QStringLiteral("Imposta"), QStringLiteral("Iva"),
                               QStringLiteral("Descrizione")};
    for (int c = 0; c < 4; ++c) {
        titoliRiepilogo_[c] = kit::didascalia(riepilogo_, titoli[c]);
        riepilogo->addWidget(titoliRiepilogo_[c], 0, c);
        for (int r = 0; r < 5; ++r) {
            QLineEdit *box = kit::casellaGrigia(riepilogo_, nomi[c].arg(r + 1));
            box->setFocusPolicy(Qt::NoFocus);
            if (c < 2)
                box->setAlignment(Qt::AlignRight);
            *colonne[c][r] = box;
            riepilogo->addWidget(box, r + 1, c);
        }
    }
    totali_->addWidget(riepilogo_, 1);
}

void EditoreRighe::mostraRiepilogoIva(const RiepilogoIva &s)
{
    const QString maschera = QStringLiteral("#,###,###0.00");
    QLineEdit *const impo[5] = {impo1w, impo2w, impo3w, impo4w, impo5w};
    QLineEdit *const imps[5] = {imps1w, imps2w, imps3w, imps4w, imps5w};
    QLineEdit *const codici[5] = {iva1w, iva2w, iva3w, iva4w, iva5w};
    QLineEdit *const descrizioni[5] = {divaw1, divaw2, divaw3, divaw4, divaw5};
    // Every computation starts from blank rows, so that a code gone from
    // the lines leaves no row behind.
    for (int i = 0; i < 5; ++i)
        for (QLineEdit *box : {impo[i], imps[i], codici[i], descrizioni[i]})
            box->clear();
    for (int slot = 1; slot <= 3; ++slot) {
        if (s.imponibile_iva[slot].isZero())
            continue;
        impo[slot - 1]->setText(formatta(s.imponibile_iva[slot], maschera));
        imps[slot - 1]->setText(formatta(s.imposta_iva[slot], maschera));
        codici[slot - 1]->setText(s.codici_iva[slot].value());
        descrizioni[slot - 1]->setText(s.descrizioni_iva[slot].value());
    }
    int k = 1;
    for (int i = 0; i < 5 && k <= RiepilogoIva::slot; ++i) {
        if (s.imponibile_omaggio[k].isZero() || !impo[i]->text().isEmpty())
            continue;
        impo[i]->setText(formatta(s.imponibile_omaggio[k], maschera));
        imps[i]->setText(formatta(s.imposta_omaggio[k], maschera));
        codici[i]->setText(s.codici_iva_omaggio[k].value());
        descrizioni[i]->setText(s.descrizioni_omaggio[k].value());
        ++k;
    }
}

bool EditoreRighe::schedaRiga(QWidget *casella)
{
    if (casella != codarw)
        return false;
    apriSchedaArticolo(this, db_, codarw->text().trimmed());
    return true;
}

void EditoreRighe::leggiRighe()
{
    const ChiaveDocumento k = chiaveRighe();
    DBGrid1->impostazione().parametri = {k.societa, k.anno, k.numero};
    if (DBGrid1->database().isOpen())
        DBGrid1->aggiorna();
    else
        DBGrid1->apri(db_);
    caltot();
}

void EditoreRighe::caltot()
{
    if (!db_.isOpen())
        return;
    auto t = totaliDocumento(db_, dichiarazione_.tipo.disposizione, chiaveRighe());
    if (!t) {
        errore(t.error());
        return;
    }
    mostraTotali(*t);
    vaiAllaFine();
}

void EditoreRighe::vaiAllaFine()
{
    // A long document shows its end.
    if (DBGrid1->righe() > dichiarazione_.righeVisibili)
        DBGrid1->vaiARiga(DBGrid1->righe() - 1);
    else if (DBGrid1->righe() > 0)
        DBGrid1->vaiARiga(0);
}

QHBoxLayout *EditoreRighe::filaPulsanti(QBoxLayout *v, const QList<QPushButton *> &pulsanti, QPushButton *uscita)
{
    auto *fila = new QHBoxLayout;
    for (QPushButton *b : pulsanti)
        fila->addWidget(b);
    fila->addStretch();
    if (uscita)
        fila->addWidget(uscita);
    v->addLayout(fila);
    return fila;
}

namespace {

// `b` tinted `colore` when valid, `clic` run (within `editore`) when it is pressed.
QPushButton *alClic(QWidget *editore, QPushButton *b, std::function<void()> clic, const QColor &colore = {})
{
    if (colore.isValid())
        kit::tingi(b, colore);
    // A button without its own action is wired by its window later.
    if (clic)
        QObject::connect(b, &QPushButton::clicked, editore, std::move(clic));
    return b;
}

} // namespace

QPushButton *EditoreRighe::pulsanteUscita(QStringView nome, const QString &testo)
{
    return alClic(this, kit::pulsanteImmagine(this, nome, QStyle::SP_DialogCloseButton, testo), [this] { close(); });
}

QPushButton *EditoreRighe::comando(QStringView nome, const QString &testo, const QString &suggerimento,
                                   std::function<void()> clic, const QColor &colore)
{
    return alClic(this, kit::pulsante(this, nome, testo, suggerimento), std::move(clic), colore);
}

QPushButton *EditoreRighe::comando(QStringView nome, QStyle::StandardPixmap figura, const QString &suggerimento,
                                   std::function<void()> clic, const QColor &colore)
{
    return alClic(this, kit::pulsanteImmagine(this, nome, figura, suggerimento), std::move(clic), colore);
}

void EditoreRighe::tastiEditore(Campi &campi, CartaParte *parte, std::function<void()> f12)
{
    campi.ordineTab();
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    // F4: the party's card (a new party's from the name), the item's.
    tasti.f4 = [this, parte](QWidget *box) {
        if (parte && parte->parte(box))
            parte->scheda(box == parte->codice);
        else
            schedaRiga(box);
    };
    tasti.f12 = std::move(f12);
    campi.installa(this, tasti);
}

void EditoreRighe::seguiSchedaArticolo()
{
    seguiModifiche(this, {QStringLiteral("articoli")}, [this] {
        const QString codice = codarw->text().trimmed();
        if (codice.isEmpty() || !db_.isOpen())
            return;
        if (auto a = articoloDellaRiga(db_, {}, codice, listino_, data_); a && a->has_value())
            descrw->setText((*a)->descrizione);
    });
}

void EditoreRighe::testataAperta(QLineEdit *societa, QLineEdit *numero, QLineEdit *data, bool nuovo)
{
    societa->setText(rtrim(contesto().descrizione_societa.value()));
    numero->setText(QString::number(chiaveRighe().numero));
    numero->setReadOnly(!nuovo);
    data->setText(dataBreve(data_));
    righeDaCapo();
}

void EditoreRighe::documentoSalvato(QLineEdit *numero, QLineEdit *data)
{
    numero->setText(QString::number(chiaveRighe().numero));
    numero->setReadOnly(true);
    if (const auto d = leggiData(data->text().trimmed()))
        data_ = *d;
}

void EditoreRighe::aperto(QWidget *fuoco)
{
    fuoco->setFocus();
    kit::adattaAllaGriglia(this, DBGrid1);
}

Lettura EditoreRighe::leggiCaselle(const Campi &campi, const QStringList &colonne)
{
    Lettura l = campi.leggi(colonne);
    if (!l.ok())
        kit::rifiuta(this, l.errore, l.casella);
    return l;
}

void EditoreRighe::rifiutoTestata(const QString &testo, QLineEdit *data)
{
    if (testo == MessaggioDataNonCorretta)
        kit::rifiuta(this, testo, data, Icona::Informazione);
    else
        messaggio(testo, Icona::Errore);
}

void EditoreRighe::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    if (ev->isAccepted() && !registro().chiudeTutte())
        chiuso();
}

bool EditoreRighe::salvaRiga()
{
    if (!righeModificabili())
        return false;
    std::optional<RigaEditata> riga;
    if (codiceCambiato()) {
        messaggio(MsgCodiciDiversi, Icona::Errore);
        Command3->setEnabled(false);
    } else {
        // What the strip shows of an item the code box no longer names (a
        // code typed over it without Enter) goes before the line is read:
        // the line is stored for the code's item, never for an earlier one.
        lasciaAltroArticolo();
        riga = leggiRiga();
    }
    std::optional<RigaMemorizzata> scritta;
    if (riga) {
        riga->numero = rigaScelta_;
        riga->articolo = tipoMovimento_ != RigaNota;
        scritta = scriviRiga(*riga);
    }
    // A refused line leaves the totals as the stored lines give them.
    if (!scritta) {
        caltot();
        return false;
    }
    svuotaRiga();
    rigaMemorizzata();
    const ChiaveDocumento k = chiaveRighe();
    DBGrid1->impostazione().parametri = {k.societa, k.anno, k.numero};
    // The line written is read again alone when the grid holds every
    // other line as it was.
    if (scritta->numero != 0)
        DBGrid1->aggiornaRiga(dichiarazione_.tipo.disposizione.riga, scritta->numero);
    else
        DBGrid1->aggiorna();
    caltot();
    (tipoMovimento_ == RigaNota ? descrw : codarw)->setFocus();
    // What the save moved less than asked (an item or barcode not on file).
    for (const QString &avviso : std::as_const(scritta->avvisi))
        messaggio(avviso, Icona::Avviso);
    return true;
}

void EditoreRighe::pulsantiRiga(bool attivi)
{
    for (QPushButton *b : {Command3, Command7}) {
        b->setEnabled(attivi);
        if (dichiarazione_.nascondiPulsantiRiga)
            b->setVisible(attivi);
    }
}

void EditoreRighe::suggerimentiRiga()
{
    codarw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per ricercare un Articolo"));
    descrw->setToolTip(QStringLiteral("Clicca qui e poi premi F3  per ricercare Articolo"));
    ivaw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per selezionare una Aliquota Iva"));
}

void EditoreRighe::righeDaCapo()
{
    tipoMovimento_ = RigaArticolo;
    svuotaRiga();
    kit::tingi(Command8, kit::GialloChiaro);
    Command8->setText(QStringLiteral("Note"));
}

void EditoreRighe::svuotaRiga()
{
    // An editor without a discount box has none to clear.
    for (QLineEdit *box : {eanw, codarw, descrw, quanw, ivaw, umw, bnsw, prezzow, scow})
        if (box)
            box->clear();
    contesto().codice_articolo.clear();
    rigaScelta_ = 0;
    articoloScelto_.clear();
    mostrato_ = {};
    pulsantiRiga(false);
    kit::chiaro(this);
    if (tipoMovimento_ == RigaNota) {
        descrw->setFocus();
        for (QLineEdit *box : {ivaw, prezzow, quanw})
            box->setText(QStringLiteral("0"));
        umw->setText(QStringLiteral("PZ"));
    } else {
        codarw->setFocus();
    }
    if (dichiarazione_.zeriNellaRigaVuota)
        for (QLineEdit *box : {scow, prezzow})
            if (box && box->text().isEmpty())
                box->setText(QStringLiteral("0"));
    rigaSvuotata();
}

void EditoreRighe::scegliRiga(int riga)
{
    if (riga < 0 || riga >= DBGrid1->righe())
        return;
    for (QLineEdit *box : {codarw, eanw, descrw, quanw, bnsw, prezzow, ivaw, umw, scow})
        if (box)
            box->clear();
    if (dichiarazione_.zeriNellaRigaScelta)
        for (QLineEdit *box : {quanw, prezzow, scow})
            if (box)
                box->setText(QStringLiteral("0"));
    rigaScelta_ = 0;
    const Row r = DBGrid1->riga(riga);
    const auto testo = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? rtrim(r.text(nome)) : QString();
    };
    const auto numero = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? r.real(nome) : 0.0; // double: a quantity or a line number
    };
    // The price and the discount exactly as stored.
    const auto importo = [&r](const char *campo) {
        const QString nome = QString::fromUtf8(campo);
        return r.has(nome) && !r.isNull(nome) ? r.decimal(nome) : Decimal();
    };
    codarw->setText(testo("articoli"));
    eanw->setText(testo("eanrig"));
    descrw->setText(testo("descrizione"));
    if (numero("quantita") != 0)
        quanw->setText(numeroComeMemorizzato(numero("quantita")));
    if (const int bns = int(numero("bns")); bns != 0) {
        rigaScelta_ = bns;
        bnsw->setText(QString::number(bns));
    }
    if (const Decimal prezzo = importo("prezzo"); !prezzo.isZero())
        prezzow->setText(numeroComeMemorizzato(prezzo));
    if (const Decimal sconto = importo("sconto"); scow && !sconto.isZero())
        scow->setText(numeroComeMemorizzato(sconto));
    ivaw->setText(testo("iva"));
    umw->setText(testo("unitam"));
    articoloScelto_ = codarw->text().trimmed();
    ricordaArticolo(articoloScelto_, {eanw, descrw, prezzow, ivaw, umw});
    tipoMovimento_ = testo("tipmov").compare(RigaNota, Qt::CaseInsensitive) == 0 ? RigaNota : RigaArticolo;
    kit::chiaro(this);
    // The note button tells the mode of the chosen line.
    const bool nota = tipoMovimento_ == RigaNota;
    kit::tingi(Command8, nota ? giallo() : kit::GialloChiaro);
    Command8->setText(nota ? dichiarazione_.didascaliaNota : QStringLiteral("Note"));
    rigaCaricata(r);
    if (!righeModificabiliOra())
        return;
    pulsantiRiga(true);
    QLineEdit *fuoco = nota ? descrw : codarw;
    fuoco->setFocus();
    coloraGiallo(fuoco);
}

void EditoreRighe::cancellaRiga()
{
    if (!righeModificabili())
        return;
    if (rigaScelta_ != 0 && !eliminaRigaDocumento(rigaScelta_))
        return;
    svuotaRiga();
    prezzow->setText(QStringLiteral("0"));
    DBGrid1->aggiorna();
    caltot();
}

void EditoreRighe::annullaRiga()
{
    svuotaRiga();
    update();
}

void EditoreRighe::note()
{
    kit::chiaro(this);
    mostrato_ = {};
    if (tipoMovimento_ == RigaArticolo) {
        tipoMovimento_ = RigaNota;
        descrw->setFocus();
        for (QLineEdit *box : {ivaw, prezzow, quanw})
            box->setText(QStringLiteral("0"));
        umw->setText(QStringLiteral("PZ"));
        eanw->clear();
        coloraGiallo(descrw);
        kit::tingi(Command8, giallo());
        Command8->setText(dichiarazione_.didascaliaNota);
    } else {
        tipoMovimento_ = RigaArticolo;
        codarw->setFocus();
        for (QLineEdit *box : {ivaw, quanw, prezzow, umw})
            box->clear();
        kit::tingi(Command8, kit::GialloChiaro);
        Command8->setText(QStringLiteral("Note"));
    }
    modoCambiato();
}

} // namespace vesk::documents
