#include "stock/inv02.h"

#include "stock/comandi_inventari.h"

#include "admin/comandi.h"
#include "core/avvisi.h"
#include "core/caselle.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/aperture_editori.h"
#include "documents/prezzo_riga.h"
#include "documents/riepiloghi.h"
#include "documents/salvataggio_riga.h"
#include "documents/voce_riga.h"
#include "items/scelta_articoli.h"
#include "sales/orders/ordini.h"
#include "tables/numerazione.h"
#include "tables/riferimento.h"

#include <QHBoxLayout>
#include <cmath>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <limits>

namespace vesk {

using namespace vesk::data;
using namespace vesk::stock;

namespace {

const QString Titolo = QStringLiteral("Gestione Inventario");
const QString ElencoInventari = QStringLiteral("inv01");
const QString ConfermaInventari = QStringLiteral("inv04");
const QString StampaInventari = QStringLiteral("prt14");
const QString MascheraSlot = QStringLiteral("#,###,###0.00");
// More lines than these open the grid on the last one.
constexpr int RigheVisibili = 16;

documents::DichiarazioneRighe righeInventario()
{
    documents::DichiarazioneRighe d = documents::righeDelTipo(regoleInventari().nome);
    d.cornice = QStringLiteral("rigaInventario");
    d.titoloCornice = QStringLiteral("Riga");
    d.didascaliaNota = QStringLiteral("Ins.Note");
    d.nascondiPulsantiRiga = true;
    return d;
}

} // namespace

QList<Campo> inv02::campiInventario()
{
    using Finestra = inv02;
    return {
        Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).soloLettura(),
        Campo{VESK_CASELLA(tipdocw), {}, u"Tipo documento"}.conLarghezza(30).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(numerw), {}, u"Numero"}.conLarghezza(10).poiA(&dataw),
        Campo{VESK_CASELLA(dataw), {}, u"Data"}.conLarghezza(10).affiancatoAlPrecedente().conVerifica([this] {
            if (creot())
                codarw->setFocus();
            return false;
        }),
        // The line: Enter in the code looks the item up and goes to the
        // quantity, the quantity goes to the cost; Enter in the barcode,
        // the cost, the VAT code or the unit stores the line.
        rigaNumero(u" Ns", 5),
        rigaPropria(Campo{&codarw, u"codarw", {}, u" Codice"}
                        .conLarghezza(15)
                        .affiancatoAlPrecedente()
                        .conVerifica([this] {
                            dear();
                            return false;
                        })
                        .conScelta([this](QWidget *) { apriArticoliInventario(); })),
        rigaEan(u"Codice Ean", 13).affiancatoAlPrecedente(),
        rigaDescrizione(u" Descrizione Articolo", 50),
        rigaQuantita(u" Quantità", 12),
        rigaPrezzo(u"Costo", 12, true).affiancatoAlPrecedente(),
        rigaPropria(Campo{&ivaw, u"Ivaw", {}, u"Iva"}
                        .conLarghezza(2)
                        .affiancatoAlPrecedente()
                        .conVerifica(invioSalva())
                        .conScelta([this](QWidget *) {
                            // The chosen code lands in this editor's VAT box only.
                            apriScelta(QStringLiteral("ali02"), this,
                                       [this](const Row &r) { ivaw->setText(rtrim(r.text(QStringLiteral("codali")))); });
                        })),
        rigaUnita(u" UM", 2).affiancatoAlPrecedente(),
    };
}

inv02::inv02(QWidget *parent) : EditoreRighe(righeInventario(), parent)
{
    setWindowTitle(Titolo);
    costruisci();
}

void inv02::costruisci()
{
    campi_.crea(this, campiInventario());
    for (QLineEdit *box : {desutew, tipdocw, bnsw, descrw})
        kit::ingrigisci(box);
    codarw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per ricercare un Articolo"));
    descrw->setToolTip(QStringLiteral("Clicca qui e poi premi F3  per ricercare Articolo"));
    ivaw->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per selezionare una Aliquota Iva"));
    descrw->setMaxLength(50);
    ivaw->setMaxLength(2);
    umw->setMaxLength(2);
    creaPulsantiRiga(QStringLiteral("Cancella riga"), QStringLiteral("Annulla"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Ricalcola Totali"), QStringLiteral("Ricalcola i totali"));

    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);

    // The grid shows the line's number, item, barcode, description,
    // quantity, cost, VAT code, unit and total under words, with their
    // widths; the other fields of a line travel with it out of sight.
    const auto c = [](const char *campo, const char *titolo, int larghezza) {
        return documents::ColonnaRiga{QString::fromLatin1(campo), QString::fromUtf8(titolo), larghezza};
    };
    ImpostazioneGriglia g = grigliaRighe(tabellaInvmo(),
                                         {c("bns", "Ns", 400), c("articoli", "Codice", 1800),
                                          c("eanrig", "Codice Ean", 1700), c("descrizione", "Descrizione", 3500),
                                          c("quantita", "Quantità", 1000), c("prezzo", "Costo", 900),
                                          c("iva", "Iva", 400), c("unitam", "UM", 400), c("totrig", "Totale", 900)});
    // A picked line gives the boxes only its kind besides what is shown
    // (the save reads the rest from the stored line): an inventory of
    // thousands of lines reads no more than that.
    const int mostrate = 9;
    for (int i = int(g.campi.size()) - 1; i >= mostrate; --i) {
        if (g.campi.at(i) == QStringLiteral("tipmov"))
            continue;
        g.campi.removeAt(i);
        g.nascoste.removeAll(i);
        g.solaLettura.removeAll(i);
    }
    g.nascoste.clear();
    g.nascoste.append(int(g.campi.indexOf(QStringLiteral("tipmov"))));
    creaGriglia(std::move(g), v);
    // Line numbers run to five digits: the number column is at least as
    // wide as the highest one needs in the grid's font, so no number is cut.
    QStyleOptionViewItem cella;
    cella.initFrom(DBGrid1);
    cella.font = DBGrid1->font();
    cella.features = QStyleOptionViewItem::HasDisplay;
    cella.text = QString::number(std::numeric_limits<qint16>::max());
    const int ns = DBGrid1->style()->sizeFromContents(QStyle::CT_ItemViewItem, &cella, QSize(), DBGrid1).width();
    int &larghezzaNs = DBGrid1->impostazione().larghezze.first();
    larghezzaNs = std::max(larghezzaNs, ns * 15);
    creaTotali({{&iva1w, u"iva1w", QStringLiteral("Aliq."), 1},
                {&iva2w, u"iva2w", QStringLiteral("Aliq."), 1},
                {&impo1w, u"impo1w", QStringLiteral("  Imponibile"), 2},
                {&impo2w, u"impo2w", QStringLiteral("  Imponibile"), 2},
                {&imps1w, u"imps1w", QStringLiteral("  Imposta"), 3},
                {&quantiw, u"quantiw", QStringLiteral("Totale Quantità")},
                {&timpw, u"timpw", QStringLiteral("Tot.Imponibile")},
                {&tivaw, u"tivaw", QStringLiteral("Totale Iva")},
                {&totalew, u"totalew", QStringLiteral("Totale Inventario")}});
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    pulsanti->addStretch();
    v->addLayout(pulsanti);
    creaComandi(v);

    campi_.ordineTab();
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    // F4 in the item code: the item's card, as every sales editor opens it.
    tasti.f4 = [this](QWidget *box) { schedaRiga(box); };
    // F12 in the item code closes the editor for the inventory list.
    tasti.f12 = [this] {
        if (focusWidget() == codarw)
            chiudiVersoElenco();
    };
    campi_.installa(this, tasti);

    connect(Command1, &QPushButton::clicked, this, &inv02::ricalcolaTotali);
    // A saved item card gives the line its description again.
    seguiModifiche(this, {QStringLiteral("articoli")}, [this] {
        const QString codice = codarw->text().trimmed();
        if (codice.isEmpty() || !db_.isOpen())
            return;
        // Looked up as `dear` looks it up: no list, the inventory's date.
        if (auto a = documents::articoloDellaRiga(db_, {}, codice, QString(), data_);
            a && a->has_value())
            descrw->setText((*a)->descrizione);
    });
}

bool inv02::apri(const AperturaInventario &apertura)
{
    chiave_ = apertura.chiave;
    return true;
}

bool inv02::carica()
{
    if (chiave_.societa == 0)
        chiave_.societa = contesto().codice_societa;
    if (chiave_.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    if (!apriArchivioSocieta(db_))
        return false;
    campi_.azzera();
    tipoMovimento_ = documents::RigaArticolo;
    listino_.clear();
    salvati_.reset();
    auto letta = leggiInventario(db_, chiave_);
    if (!letta) {
        errore(letta.error());
        return false;
    }
    nuovo_ = !letta->has_value();
    data_ = QDate::currentDate();
    // The buttons follow the stored header's `regis`.
    QString regis;
    if (!nuovo_) {
        const Row &t = **letta;
        if (const auto d = leggiData(dataBreve(t.text(QStringLiteral("dataor")))))
            data_ = *d;
        regis = rtrim(t.text(CampoRegistrato));
    }
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(!nuovo_);
    dataw->setText(dataBreve(data_));
    desutew->setText(rtrim(contesto().descrizione_societa.value()));
    auto tipo = tables::tipoDocumento(db_, TipoInventario);
    if (tipo && tipo->has_value())
        tipdocw->setText((**tipo).dscdoc);
    svuotaRiga();
    kit::tingi(Command8, kit::GialloChiaro);
    Command8->setText(QStringLiteral("Note"));
    setWindowTitle(titoloSocietaAnno(Titolo, chiave_.societa, chiave_.anno));
    for (QLineEdit *box : {quantiw, timpw, tivaw, totalew, iva1w, iva2w, impo1w, impo2w, imps1w})
        box->clear();
    leggiRighe();
    mostraConferma(regis);
    Command10->show();
    (nuovo_ ? static_cast<QWidget *>(dataw) : static_cast<QWidget *>(codarw))->setFocus();
    kit::adattaAllaGriglia(this, DBGrid1);
    return true;
}

std::optional<qint64> inv02::numeroDigitato()
{
    if (!nuovo_)
        return chiave_.numero;
    const QString t = numerw->text().trimmed();
    const auto n = t.isEmpty() ? std::optional<double>(0) : leggiNumero(t);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > double(tables::NumeroMassimo)) {
        kit::rifiuta(this, documents::numeroNonValido(QStringLiteral("Numero")), numerw);
        return std::nullopt;
    }
    return qint64(*n);
}

std::optional<TestataInventario> inv02::testata()
{
    const auto numero = numeroDigitato();
    if (!numero)
        return std::nullopt;
    TestataInventario t;
    t.chiave = chiave_;
    t.chiave.numero = *numero;
    t.nuova = nuovo_;
    t.data = dataw->text();
    t.commesso = contesto().commesso_attivo;
    return t;
}

void inv02::salvato(const InventarioSalvato &s)
{
    const bool eraNuovo = nuovo_;
    chiave_ = s.chiave;
    nuovo_ = false;
    numerw->setText(QString::number(chiave_.numero));
    numerw->setReadOnly(true);
    if (const auto d = leggiData(dataw->text().trimmed()))
        data_ = *d;
    salvati_ = s.totali;
    if (eraNuovo)
        DBGrid1->impostazione().parametri = {chiave_.societa, chiave_.anno, chiave_.numero};
    // A save opens a confirmed inventory again when a line is left to
    // post: the buttons show what the header now says, so that the new
    // line's count can be confirmed.
    if (auto letta = leggiInventario(db_, chiave_); letta && letta->has_value())
        mostraConferma(rtrim((**letta).text(CampoRegistrato)));
}

bool inv02::creot()
{
    const auto t = testata();
    if (!t)
        return false;
    auto s = salvaTestataInventario(db_, *t);
    if (!s) {
        rifiutoRiga(s.error(), {.data = dataw}, {{MsgNumeroZero, numerw}, {MsgNumeroInventarioCreato, numerw}});
        return false;
    }
    salvato(*s);
    caltot();
    return true;
}

void inv02::dear()
{
    const QString codice = codarw->text();
    // A code of blanks only looks nothing up.
    if (!codice.isEmpty() && codice.trimmed().isEmpty()) {
        quanw->setFocus();
        return;
    }
    const QString ean = eanw->text().trimmed();
    if (!ean.isEmpty()) {
        auto e = documents::prezzoRiga(db_, {QString(), ean, QString(), data_, 0});
        if (!e) {
            if (e.causa() == Causa::Scomparsa)
                messaggio(documents::MsgArticoloInesistente, Icona::Errore);
            else
                errore(e.error());
            return;
        }
    }
    if (!codice.trimmed().isEmpty()) {
        // The item's row of the blank-coded list, with its first barcode.
        auto p = documents::prezzoRiga(db_, {codice.trimmed(), QString(), QString(), data_, 0});
        if (!p && p.causa() != Causa::Scomparsa) {
            errore(p.error());
            return;
        }
        if (p && p->inListino) {
            descrw->setText(p->descrizione);
            prezzow->setText(numeroComeMemorizzato(p->prezzo));
            ivaw->setText(p->iva);
            umw->setText(p->um);
            if (!p->ean.isEmpty())
                eanw->setText(p->ean);
        }
    }
    quanw->setFocus();
}

void inv02::apriArticoliInventario()
{
    // The picker's choice fills the item's boxes only when the item has
    // no row in the blank-coded list; the barcode and the focus stay.
    documents::apriSceltaArticoli(
        this, codarw->text().trimmed(),
        [this](const SceltaArticolo &a) {
            if (a.inListino)
                return;
            codarw->setText(a.codice);
            descrw->setText(a.descrizione);
            prezzow->setText(numeroComeMemorizzato(a.costo));
            ivaw->setText(a.iva);
            umw->setText(a.um);
        },
        QString(), data_);
}

std::optional<documents::RigaEditata> inv02::leggiRiga()
{
    const bool articolo = tipoMovimento_ != documents::RigaNota;
    if (prezzow->text().trimmed().isEmpty())
        prezzow->setText(QStringLiteral("0"));
    if (quanw->text().trimmed().isEmpty()) {
        if (articolo) {
            kit::rifiuta(this, documents::MsgQuantitaZero, quanw);
            return std::nullopt;
        }
        quanw->setText(QStringLiteral("0"));
    }
    if (!dataw->text().trimmed().isEmpty() && !leggiData(dataw->text().trimmed())) {
        kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        return std::nullopt;
    }
    documents::RigaEditata r;
    const auto quantita = kit::numeroRiga(quanw);
    if (!quantita) {
        kit::rifiuta(this, documents::numeroNonValido(QStringLiteral("Quantità")), quanw);
        return std::nullopt;
    }
    const auto costo = kit::numeroRiga(prezzow);
    if (!costo) {
        kit::rifiuta(this, documents::numeroNonValido(QStringLiteral("Costo")), prezzow);
        return std::nullopt;
    }
    if (!ivaInArchivio(*costo))
        return std::nullopt;
    r.quantita = *quantita;
    r.prezzo = *costo;
    return r;
}

std::optional<documents::RigaMemorizzata> inv02::scriviRiga(const documents::RigaEditata &riga)
{
    const auto t = testata();
    if (!t)
        return std::nullopt;
    RigaInventario r;
    r.numero = riga.numero;
    r.articolo = riga.articolo;
    r.codart = codarw->text();
    r.ean = eanw->text();
    r.descrizione = descrw->text();
    r.quantita = riga.quantita;
    r.costo = riga.prezzo;
    r.iva = ivaw->text();
    r.um = umw->text();
    auto s = salvaRigaInventario(db_, *t, r);
    if (!s) {
        rifiutoRiga(s.error(), {.data = dataw}, {{MsgNumeroZero, numerw}, {MsgNumeroInventarioCreato, numerw}});
        return std::nullopt;
    }
    salvato(*s);
    return documents::RigaMemorizzata{s->totali.righe, s->avvisi, s->riga};
}

std::optional<documents::TotaliDocumento> inv02::eliminaRigaDocumento(int numero)
{
    auto e = eliminaRigaInventario(db_, chiave_, numero);
    if (!e) {
        if (e.causa() == Causa::Scomparsa) {
            // Another desktop deleted it: the grid shows what is left.
            messaggio(e.error(), Icona::Avviso);
            svuotaRiga();
            DBGrid1->aggiorna();
            return std::nullopt;
        }
        rifiutoEliminazione(e.error());
        return std::nullopt;
    }
    salvati_ = *e;
    // Neither confirmation button shows until the inventory is opened again.
    Command11->hide();
    return e->righe;
}

void inv02::caltot()
{
    if (!db_.isOpen())
        return;
    TotaliInventario t;
    if (salvati_) {
        t = *salvati_;
        salvati_.reset();
    } else {
        // Showing only computes: the saves store the totals.
        auto r = calcolaTotaliInventario(db_, chiave_);
        if (!r) {
            messaggio(r.error(), Icona::Errore);
            vedo();
            return;
        }
        t = *r;
    }
    // An inventory without lines shows nothing new.
    if (t.righe.righe > 0)
        mostra(t);
    vedo();
}

void inv02::ricalcolaTotali()
{
    if (!db_.isOpen())
        return;
    if (nuovo_) {
        caltot();
        return;
    }
    auto r = ricalcolaInventario(db_, chiave_);
    if (!r) {
        messaggio(r.error(), Icona::Errore);
        vedo();
        return;
    }
    salvati_ = *r;
    caltot();
}

void inv02::mostra(const TotaliInventario &t)
{
    const documents::RiepilogoIva &s = t.righe.iva;
    quantiw->setText(formatta(t.righe.quantita, MascheraImporto));
    iva1w->setText(s.codici_iva[1].value().trimmed());
    impo1w->setText(formatta(s.imponibile_iva[1], MascheraSlot));
    imps1w->setText(formatta(s.imposta_iva[1], MascheraSlot));
    iva2w->setText(s.codici_iva[2].value().trimmed());
    impo2w->setText(formatta(s.imponibile_iva[2], MascheraSlot));
    // A header not on file has no totals yet.
    timpw->setText(formatta(nuovo_ ? Decimal() : t.totimp, MascheraSlot));
    tivaw->setText(formatta(nuovo_ ? Decimal() : t.totiva, MascheraSlot));
    totalew->setText(formatta(nuovo_ ? Decimal() : t.totale, MascheraImporto));
}

void inv02::vedo()
{
    const int n = DBGrid1->righe();
    if (n > RigheVisibili)
        DBGrid1->vaiARiga(n - 1);
    else if (n > 0)
        DBGrid1->vaiARiga(0);
}

void inv02::rigaSvuotata()
{
    // The description is typed only on a note line.
    descrw->setReadOnly(tipoMovimento_ != documents::RigaNota);
    if (Command10)
        Command10->setVisible(Command3->isHidden());
}

void inv02::rigaCaricata(const Row &)
{
    descrw->setReadOnly(tipoMovimento_ != documents::RigaNota);
    Command10->hide();
}

void inv02::rigaMemorizzata()
{
    // After a note line the editor is back to item lines.
    if (tipoMovimento_ == documents::RigaNota)
        EditoreRighe::note();
}

void inv02::modoCambiato() { rigaSvuotata(); }

void inv02::chiudiVersoElenco()
{
    close();
    if (registro().registrata(ElencoInventari))
        registro().mostra(ElencoInventari);
}

void inv02::creaComandi(QBoxLayout *v)
{
    Command10 = kit::pulsante(this, u"Command10", QStringLiteral("Aggiorno costi"));
    Command9 = kit::pulsante(this, u"Command9", QStringLiteral("Conferma Inventario"));
    kit::tingi(Command9, QColor(0, 255, 0));
    Command11 = kit::pulsante(this, u"Command11", QStringLiteral("Inventario Confermato "));
    kit::tingi(Command11, QColor(255, 0, 0));
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_FileIcon, QStringLiteral("Stampa Inventario"));
    kit::tingi(Command4, QColor(192, 255, 255));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella Inventario"));
    kit::tingi(Command6, QColor(255, 192, 192));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    kit::tingi(Command2, QColor(255, 255, 255));
    kit::tingi(Command3, QColor(255, 128, 128));
    kit::tingi(Command7, QColor(128, 255, 128));
    auto *riga = new QHBoxLayout;
    for (QPushButton *b : {Command8, Command6, Command4, Command9, Command11, Command10, Command3, Command7, Command2})
        riga->addWidget(b);
    riga->addStretch();
    v->addLayout(riga);
    Command11->hide();
    connect(Command10, &QPushButton::clicked, this, &inv02::aggiornaCosti);
    connect(Command9, &QPushButton::clicked, this, &inv02::confermaInventario);
    connect(Command11, &QPushButton::clicked, this, &inv02::giaConfermato);
    connect(Command4, &QPushButton::clicked, this, &inv02::stampa);
    connect(Command6, &QPushButton::clicked, this, &inv02::cancellaInventario);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    // "Annulla" and "Cancella riga" bring the editor back to item lines.
    for (QPushButton *b : {Command3, Command7})
        connect(b, &QPushButton::clicked, this, [this] {
            if (tipoMovimento_ == documents::RigaNota)
                EditoreRighe::note();
        });
}

void inv02::mostraConferma(const QString &regis)
{
    // The hand-off keeps the header's mark for the windows opened from here.
    contesto<ContestoInventari>().stato_trasmissione = regis;
    const bool confermato =
        documents::statoDiValore(TabellaInventari, CampoRegistrato, regis) == documents::Stato::Confermato;
    Command9->setVisible(!confermato);
    Command11->setVisible(confermato);
}

void inv02::note()
{
    if (tipoMovimento_ == documents::RigaNota)
        return;
    EditoreRighe::note();
}

void inv02::aggiornaCosti()
{
    if (nuovo_ || !db_.isOpen())
        return;
    auto r = aggiornaCostiInventario(db_, chiave_);
    if (!r) {
        messaggio(r.error(), Icona::Errore);
        return;
    }
    salvati_ = *r;
    DBGrid1->aggiorna();
    caltot();
}

void inv02::confermaInventario()
{
    registro().mostraCon(ConfermaInventari, this, AperturaInventario{chiave_});
}

void inv02::giaConfermato() { messaggio(MsgInventarioGiaConfermato, Icona::Errore); }

void inv02::stampa()
{
    if (chiave_.numero == 0 || nuovo_) {
        messaggio(MsgScegliInventario, Icona::Nessuna);
        return;
    }
    // The date shown is the one typed, when it is a date.
    const QDate data = leggiData(dataw->text().trimmed()).value_or(data_);
    registro().mostraCon(StampaInventari, this, AperturaStampaInventario{chiave_, data});
}

void inv02::cancellaInventario()
{
    if (!domandaNo(DomandaCancellaInventario))
        return;
    if (nuovo_) {
        close();
        return;
    }
    if (auto c = stock::cancellaInventario(db_, chiave_); !c) {
        messaggio(c.error(), Icona::Errore);
        if (c.causa() != Causa::Scomparsa)
            return;
    }
    close();
}

} // namespace vesk
