#include "stock/inv02.h"

#include "admin/comandi.h"
#include "core/caselle.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "documents/editore_dichiarato.h"
#include "documents/voce_riga.h"
#include "items/scelta_articoli.h"
#include "stock/comandi_inventari.h"
#include "tables/riferimento.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>

#include <limits>

namespace vesk {

using namespace vesk::data;
using namespace vesk::stock;

namespace {

const QString Titolo = QStringLiteral("Gestione Inventario");
const QString ElencoInventari = QStringLiteral("inv01");
const QString ConfermaInventari = QStringLiteral("inv04");
const QString StampaInventari = QStringLiteral("prt14");

documents::DichiarazioneRighe righeInventario()
{
    documents::DichiarazioneRighe d = documents::righeDelTipo(regoleInventari().nome);
    d.cornice = QStringLiteral("rigaInventario");
    d.titoloCornice = QStringLiteral("Riga");
    d.didascaliaNota = QStringLiteral("Ins.Note");
    d.nascondiPulsantiRiga = true;
    d.righeVisibili = 16;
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
        rigaCodice(u" Codice", 15).affiancatoAlPrecedente(),
        rigaEan(u"Codice Ean", 13).affiancatoAlPrecedente(),
        rigaDescrizione(u" Descrizione Articolo", 50),
        rigaQuantita(u" Quantità", 12),
        rigaPrezzo(u"Costo", 12, true).affiancatoAlPrecedente(),
        rigaIva(u"Iva", 2, u"Ivaw").affiancatoAlPrecedente(),
        rigaUnita(u" UM", 2).affiancatoAlPrecedente(),
    };
}

inv02::inv02(QWidget *parent) : EditoreRighe(righeInventario(), parent)
{
    costruisci();
}

void inv02::costruisci()
{
    // The grid shows the line's number, item, barcode, description,
    // quantity, cost, VAT code, unit and total under words, with their
    // widths; the other fields of a line travel with it out of sight.
    const auto c = documents::colonna;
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
    costruisciEditore(
        campi_,
        {.titolo = Titolo,
         .campi = campiInventario(),
         .grigie = {&desutew, &tipdocw, &bnsw, &descrw},
         .cancellaRiga = QStringLiteral("Cancella riga"),
         .annullaRiga = QStringLiteral("Annulla"),
         .comandi = {{&Command1, u"Command1", QStringLiteral("Ricalcola Totali"), QStringLiteral("Ricalcola i totali"),
                      [this] { ricalcolaTotali(); }}},
         .griglia = std::move(g),
         .totali = {{&iva1w, u"iva1w", QStringLiteral("Aliq."), 1},
                    {&iva2w, u"iva2w", QStringLiteral("Aliq."), 1},
                    {&impo1w, u"impo1w", QStringLiteral("  Imponibile"), 2},
                    {&impo2w, u"impo2w", QStringLiteral("  Imponibile"), 2},
                    {&imps1w, u"imps1w", QStringLiteral("  Imposta"), 3},
                    {&quantiw, u"quantiw", QStringLiteral("Totale Quantità")},
                    {&timpw, u"timpw", QStringLiteral("Tot.Imponibile")},
                    {&tivaw, u"tivaw", QStringLiteral("Totale Iva")},
                    {&totalew, u"totalew", QStringLiteral("Totale Inventario")}},
         .comandiSotto = {{&Command10, u"Command10", QStringLiteral("Aggiorno costi"), {}, [this] { aggiornaCosti(); }},
                          {&Command9, u"Command9", QStringLiteral("Conferma Inventario"), {}, [this] { confermaInventario(); },
                           QColor(0, 255, 0)},
                          {&Command11, u"Command11", QStringLiteral("Inventario Confermato "), {},
                           [this] { giaConfermato(); }, QColor(255, 0, 0)},
                          {&Command4, u"Command4", {}, QStringLiteral("Stampa Inventario"), [this] { stampa(); },
                           QColor(192, 255, 255), QStyle::SP_FileIcon},
                          {&Command6, u"Command6", {}, QStringLiteral("Cancella Inventario"), [this] { cancellaInventario(); },
                           QColor(255, 192, 192), QStyle::SP_TrashIcon},
                          {.pulsante = &Command2, .nome = u"Command2", .suggerimento = QStringLiteral("Uscita programma"),
                           .colore = QColor(255, 255, 255), .uscita = true}},
         .sotto = {{{&Command1}},
                   {{&Command8, &Command6, &Command4, &Command9, &Command11, &Command10, &Command3, &Command7, &Command2}}},
         // F12 in the item code closes the editor for the inventory list.
         .f12 =
             [this] {
                 if (focusWidget() == codarw)
                     chiudiVersoElenco();
             }});
    suggerimentiRiga();
    descrw->setMaxLength(50);
    ivaw->setMaxLength(2);
    umw->setMaxLength(2);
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
    kit::tingi(Command3, QColor(255, 128, 128));
    kit::tingi(Command7, QColor(128, 255, 128));
    Command11->hide();
    // "Annulla" and "Cancella riga" bring the editor back to item lines.
    for (QPushButton *b : {Command3, Command7})
        connect(b, &QPushButton::clicked, this, [this] {
            if (tipoMovimento_ == documents::RigaNota)
                EditoreRighe::note();
        });
    // A saved item card gives the line its description again (no list: an
    // inventory's is always empty).
    seguiSchedaArticolo();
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
    listino_.clear();
    totali_.scorda();
    auto letto = inventarioAperto(db_, chiave_, QDate::currentDate());
    if (!letto) {
        errore(letto.error());
        return false;
    }
    nuovo_ = letto->nuovo;
    data_ = letto->data;
    if (auto tipo = tables::tipoDocumento(db_, TipoInventario); tipo && tipo->has_value())
        tipdocw->setText((**tipo).dscdoc);
    testataAperta(desutew, numerw, dataw, nuovo_);
    setWindowTitle(titoloSocietaAnno(Titolo, chiave_.societa, chiave_.anno));
    for (QLineEdit *box : {quantiw, timpw, tivaw, totalew, iva1w, iva2w, impo1w, impo2w, imps1w})
        box->clear();
    leggiRighe();
    // The buttons follow the stored header's `regis`.
    mostraConferma(letto->regis);
    Command10->show();
    aperto(nuovo_ ? dataw : codarw);
    return true;
}

std::optional<TestataInventario> inv02::testata()
{
    const auto numero = nuovo_ ? numeroInventarioDigitato(numerw->text()) : chiave_.numero;
    if (!numero) {
        kit::rifiuta(this, documents::numeroNonValido(QStringLiteral("Numero")), numerw);
        return std::nullopt;
    }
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
    documentoSalvato(numerw, dataw);
    totali_.salvati(s.totali);
    if (eraNuovo)
        DBGrid1->impostazione().parametri = {chiave_.societa, chiave_.anno, chiave_.numero};
    // A save opens a confirmed inventory again when a line is left to
    // post: the buttons show what the header now says, so that the new
    // line's count can be confirmed.
    if (auto letto = inventarioAperto(db_, chiave_, data_); letto && !letto->nuovo)
        mostraConferma(letto->regis);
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
    auto p = articoloDigitato(db_, codarw->text(), eanw->text(), data_);
    if (!p) {
        errore(p.error());
        return;
    }
    if (*p)
        rigaDelListino(**p);
    quanw->setFocus();
}

void inv02::apriArticoli()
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
    // A cost, which may be 0; the date checked before the numbers.
    return controllaRiga({.data = dataw,
                          .notaSenzaQuantita = true,
                          .nomePrezzo = QStringLiteral("Costo"),
                          .prezzoZero = true,
                          .dataPrima = true,
                          .virgolaDecimale = false});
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
    totali_.salvati(*e);
    // Neither confirmation button shows until the inventory is opened again.
    Command11->hide();
    return e->righe;
}

void inv02::caltot()
{
    if (!db_.isOpen())
        return;
    auto t = totali_.prendi(db_, chiave_);
    if (!t)
        messaggio(t.error(), Icona::Errore);
    else if (t->righe.righe > 0) // an inventory without lines shows nothing new
        mostra(*t);
    vaiAllaFine();
}

void inv02::ricalcolaTotali()
{
    if (!db_.isOpen())
        return;
    if (Status s = totali_.ricalcola(db_, chiave_, nuovo_); !s) {
        messaggio(s.error(), Icona::Errore);
        vaiAllaFine();
        return;
    }
    caltot();
}

void inv02::mostra(const TotaliInventario &t)
{
    const TestiTotali testi = testiTotali(t, nuovo_);
    quantiw->setText(testi.quantita);
    iva1w->setText(testi.iva1);
    impo1w->setText(testi.imponibile1);
    imps1w->setText(testi.imposta1);
    iva2w->setText(testi.iva2);
    impo2w->setText(testi.imponibile2);
    timpw->setText(testi.imponibile);
    tivaw->setText(testi.iva);
    totalew->setText(testi.totale);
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
    mostraElenco(ElencoInventari);
}

void inv02::mostraConferma(const QString &regis)
{
    // The hand-off keeps the header's mark for the windows opened from here.
    contesto<ContestoInventari>().stato_trasmissione = regis;
    const bool confermato = inventarioConfermato(regis);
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
    if (Status s = totali_.aggiornaCosti(db_, chiave_); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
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
