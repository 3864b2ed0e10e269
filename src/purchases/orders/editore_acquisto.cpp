#include "purchases/orders/editore_acquisto.h"

#include "core/avvisi.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/righe_griglia.h"
#include "documents/selezione.h"
#include "purchases/orders/casella_fornitore.h"
#include "purchases/orders/griglia_ordini.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk::purchases::orders {

using namespace vesk::data;
using Parte = documents::CartaParte;

EditoreAcquisto::EditoreAcquisto(QWidget *parent) : QWidget(parent) {}

QString EditoreAcquisto::campo(const Row &r, const QString &nome)
{
    return !r.has(nome) || r.isNull(nome) ? QString() : rtrim(r.text(nome));
}

void EditoreAcquisto::costruisci(DichiarazioneEditoreAcquisto d)
{
    setWindowTitle(d.titolo);
    colonneAdOgniLettura_ = d.colonneAdOgniLettura;
    conDocumento_ = d.conDocumento;
    // The picker fills the supplier's boxes; the next Enter takes it.
    parte_.dopoScelta = [this](const Row &r) { fornitoreScelto(r); };
    campi_.crea(this, std::move(d.campi), d.testata);
    // The boxes that only show are grey.
    for (QWidget *c : campi_.caselle())
        if (auto *box = qobject_cast<QLineEdit *>(c); box && campi_.campoDi(c)->solaLettura)
            kit::ingrigisci(box);

    flex1 = grigliaRigheEditore(this, std::move(d.griglia), [this](int riga) { apriRiga(riga); });
    QList<QWidget *> segni;
    const auto pulsanti = [this, &segni](const QList<PulsanteEditore> &voci) {
        QList<QWidget *> creati;
        for (const PulsanteEditore &p : voci) {
            QPushButton *b = *p.pulsante = kit::pulsante(this, p.nome, p.testo, p.suggerimento);
            if (p.clic)
                connect(b, &QPushButton::clicked, this, [clic = p.clic] { clic(); });
            else
                segni << b;
            creati << b;
        }
        return creati;
    };
    const QList<QWidget *> alto = pulsanti(d.sopra);
    const QList<QWidget *> basso = pulsanti(d.sotto);
    const QList<QWidget *> dopoQuantita = pulsanti(d.dopoQuantita);
    Command2 = d.uscita.isEmpty()
                   ? kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"))
                   : kit::pulsante(this, u"Command2", d.uscita);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    QWidget *quantita = corniceQuantita(this, d.titoloQuantita, totcow, qcow);

    // A row of `widget`, a null one standing for the stretch.
    const auto fila = [](QBoxLayout *v, const QList<QWidget *> &widget) {
        auto *f = new QHBoxLayout;
        for (QWidget *w : widget) {
            if (w)
                f->addWidget(w);
            else
                f->addStretch();
        }
        v->addLayout(f);
        return f;
    };
    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    // Over the grid, at the right; under it, the exit at the far right.
    QList<QWidget *> ordine{flex1};
    if (!alto.isEmpty())
        ordine += kit::nellOrdine(fila(v, QList<QWidget *>{nullptr} + alto));
    v->addWidget(flex1, 1);
    ordine += kit::nellOrdine(fila(v, basso + QList<QWidget *>{quantita} + dopoQuantita + QList<QWidget *>{nullptr, Command2}));
    // Tab: the boxes, the grid, then the buttons as they stand, the
    // markers and the quantity frame passed by.
    ordine.removeIf([&segni](QWidget *w) { return !(w->focusPolicy() & Qt::TabFocus) || segni.contains(w); });
    campi_.ordineTab(nullptr, ordine);
    campi_.installa(this, tastiEditoreAcquisto(this, db_, codforw, flex1));

    // A line stored or deleted in the line window, a conversion or another
    // desktop: the lines, totals and status are read again.
    seguiModifiche(this, d.tabelle, [this] {
        if (db_.isOpen() && salvato() && leggiDocumento())
            leggiRighe();
    });
}

Campo EditoreAcquisto::rigaNumero(QStringView etichetta)
{
    using Finestra = EditoreAcquisto;
    return Campo{VESK_CASELLA(numerw), u"numero", etichetta, Formato::Intero}.conLarghezza(10).soloLettura();
}

Campo EditoreAcquisto::rigaData(QStringView etichetta)
{
    using Finestra = EditoreAcquisto;
    return Campo{VESK_CASELLA(dataw), u"dataor", etichetta, Formato::Data}.conLarghezza(10).affiancatoAlPrecedente();
}

QList<Campo> EditoreAcquisto::righeFornitore()
{
    return {
        parte_.riga(Parte::Codice, u"Fornitore", 10).nellaColonna(u"codfor", Formato::Intero)
            .conVerifica([this] { return confermaFornitore(false); }),
        parte_.riga(Parte::Nome, {}, 45).nellaColonna(u"dscfornitore", Formato::Testo).accantoAlPrecedente()
            .conVerifica([this] { return confermaFornitore(true); }).poiA(&Command5),
    };
}

Campo EditoreAcquisto::rigaIndirizzo() { return parte_.riga(Parte::Indirizzo, u"Indirizzo", 45, u"indirw").soloLettura(); }

Campo EditoreAcquisto::rigaCitta() { return parte_.riga(Parte::Citta, {}, 30, u"cittaw").accantoAlPrecedente().soloLettura(); }

void EditoreAcquisto::fornitoreScelto(const Row &r)
{
    capw->setText(campo(r, QStringLiteral("cap")));
    indirw->setText(campo(r, QStringLiteral("indirizzo")));
    cittaw->setText(campo(r, QStringLiteral("citta")));
    pivaw->setText(campo(r, QStringLiteral("piva")));
}

// The supplier's record stays in this editor: nothing of it goes to the
// working context, where another window would take it for its own.
void EditoreAcquisto::anagr()
{
    if (fornitore_ != 0)
        fornitoreMostrato(mostraFornitore(db_, fornitore_, {desforw, indirw, capw, cittaw, pivaw}));
}

void EditoreAcquisto::chiaro() { kit::chiaro(this); }

void EditoreAcquisto::vedo() { flex1->disponiColonne(); }

bool EditoreAcquisto::confermaFornitore(bool daNome)
{
    const auto codice = fornitoreDigitato(this, db_, codforw, daNome);
    if (!codice)
        return false;
    if (*codice == 0)
        return true;
    fornitore_ = *codice;
    anagr();
    if (!creot())
        return false;
    chiaro();
    return true;
}

bool EditoreAcquisto::caricaDocumento(const QString &tipoPredefinito,
                                      QString (*scomparso)(const documents::ChiaveDocumento &),
                                      QString (*inUso)(const documents::ChiaveDocumento &))
{
    if (!apriArchivioSocieta(db_))
        return false;
    // Opened without a document: a new one of the working year.
    const auto aperto = aperturaEditoreAcquisto(db_, richiesta_, tipoPredefinito);
    if (!aperto)
        return false;
    chiave_ = aperto->chiave;
    tipo_ = aperto->tipo;
    serie_ = aperto->serie;
    campi_.azzera();
    fornitore_ = 0;
    nuovo_ = true;
    azzeraStato();
    if (!leggiDocumento())
        return false;
    if (nuovo_ && aperto->daAprire) {
        messaggio(scomparso(chiave_), Icona::Errore);
        return false;
    }
    // The number the opener proposed was taken by another desktop: that
    // document is not this one's to change.
    if (!nuovo_ && richiesta_.data && richiesta_.nuovo) {
        messaggio(inUso(chiave_), Icona::Errore);
        return false;
    }
    numerw->setText(QString::number(chiave_.numero));
    return true;
}

bool EditoreAcquisto::prendiTestata(const Result<std::optional<Row>> &letta,
                                    const std::function<bool(const Row *testata, bool primaVolta)> &mostra)
{
    if (!letta) {
        errore(letta.error());
        return false;
    }
    const bool primaVolta = nuovo_;
    if (!primaVolta && !letta->has_value())
        return true;
    nuovo_ = !letta->has_value();
    return mostra(nuovo_ ? nullptr : &**letta, primaVolta);
}

void EditoreAcquisto::aggiornaPulsanti()
{
    for (const auto &[pulsante, finestra] : std::as_const(conDocumento_))
        (*pulsante)->setEnabled(salvato() && (finestra.isEmpty() || registro().registrata(finestra)));
}

bool EditoreAcquisto::mostraCaricato()
{
    leggiRighe();
    vedo();
    codforw->setFocus();
    kit::adattaAllaGriglia(this, flex1);
    return true;
}

void EditoreAcquisto::mostraTestata(const Row &t, bool primaVolta, const QStringList &rilette)
{
    if (!primaVolta) {
        for (const QString &c : rilette)
            campi_.mostra(c, t.value(c));
        return;
    }
    campi_.carica(t);
    fornitore_ = t.isNull(QStringLiteral("codfor")) ? 0 : t.integer(QStringLiteral("codfor"));
    anagr();
}

void EditoreAcquisto::leggiRighe()
{
    leggiRigheOrdine(flex1, db_, chiave_);
    if (colonneAdOgniLettura_)
        vedo();
    caltot();
}

bool EditoreAcquisto::fornitoreInserito()
{
    if (fornitore_ == 0 || desforw->text().left(2).trimmed().isEmpty()) {
        messaggio(MsgSelezionaFornitore, Icona::Errore);
        return false;
    }
    chiaro();
    return true;
}

std::optional<std::pair<int, QString>> EditoreAcquisto::rigaDellaGriglia(int riga) const
{
    if (!salvato() || riga < 0 || riga >= flex1->righe())
        return std::nullopt;
    const Row r = flex1->riga(riga);
    return std::pair{int(r.integer(QStringLiteral("bns"))), campo(r, QStringLiteral("articoli"))};
}

void EditoreAcquisto::cancellaDocumento(const QString &domanda, const QString &titolo, Icona icona,
                                        const std::function<Status()> &elimina)
{
    if (!salvato() || !domandaNo(domanda, titolo, icona, this))
        return;
    if (Status s = elimina(); !s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    close();
}

void EditoreAcquisto::closeEvent(QCloseEvent *ev)
{
    QWidget::closeEvent(ev);
    // Whatever closed the editor, the user goes back.
    if (ev->isAccepted() && !registro().chiudeTutte())
        tornaIndietro();
}

// The supplier order's and the delivery note's header.

QList<Campo> EditoreTestataOrdine::righeRiferimento()
{
    using Finestra = EditoreTestataOrdine;
    return {
        Campo{VESK_CASELLA(riforw), u"rifor", u"Rif.ord.for."}.affiancatoAlPrecedente().conVerifica([this] { return creot(); }),
        Campo{VESK_CASELLA(datacow), u"dataco", u"Dt.di cons.", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente()
            .conVerifica([this] {
                if (!datacow->text().trimmed().isEmpty() && !leggiData(datacow->text())) {
                    kit::rifiuta(this, MessaggioDataNonCorretta, datacow);
                    return false;
                }
                return creot();
            }).poiA(&codforw),
    };
}

QList<Campo> EditoreTestataOrdine::righeFornitoreOrdine()
{
    using Finestra = EditoreTestataOrdine;
    return righeFornitore() + QList<Campo>{
        Campo{VESK_CASELLA(pivaw)}.conLarghezza(16).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(Text1), {}, u"Tel."}.conLarghezza(15).affiancatoAlPrecedente().soloLettura(),
        // Street, postcode and town, as the supplier's card has them.
        rigaIndirizzo(),
        Campo{VESK_CASELLA(capw)}.conLarghezza(5).accantoAlPrecedente().soloLettura(),
        rigaCitta(),
    };
}

QList<Campo> EditoreTestataOrdine::righeBolla()
{
    using Finestra = EditoreTestataOrdine;
    return {
        Campo{VESK_CASELLA(numbolw), u"numbol", u"Nr.Bolla "}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(datbolw), u"datbol", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
    };
}

QList<Campo> EditoreTestataOrdine::righeFattura()
{
    using Finestra = EditoreTestataOrdine;
    return {
        Campo{VESK_CASELLA(numfaw), u"numfa", u"Nr.Fatt.", Formato::Intero}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(datfaw), u"datafa", u"Del", Formato::Data}.conLarghezza(10).affiancatoAlPrecedente().soloLettura(),
    };
}

bool EditoreTestataOrdine::salvaTestata(TestataOrdineFornitore t)
{
    t.chiave = chiave_;
    t.fornitore = fornitore_;
    t.nome = desforw->text().trimmed();
    t.riferimento = riforw->text();
    t.consegna = datacow->text();
    auto salvata = salvaTestataOrdine(db_, t);
    if (!salvata) {
        const bool data = salvata.error() == MsgDataConsegnaMancante || salvata.error() == MessaggioDataNonCorretta;
        kit::rifiuta(this, salvata.error(), data ? datacow : codforw);
        return false;
    }
    return true;
}

void EditoreTestataOrdine::mostraStato(bool aperta)
{
    for (QLineEdit *box : {riforw, datacow, codforw, desforw})
        box->setReadOnly(!aperta);
    const bool bolla = !datbolw->text().trimmed().isEmpty();
    const bool fattura = !datfaw->text().trimmed().isEmpty();
    for (QWidget *box : {static_cast<QWidget *>(numbolw), static_cast<QWidget *>(datbolw)})
        kit::mostraConEtichetta(box, bolla);
    for (QWidget *box : {static_cast<QWidget *>(numfaw), static_cast<QWidget *>(datfaw)})
        kit::mostraConEtichetta(box, fattura);
}

void EditoreTestataOrdine::apriRigaOrdine(int riga, const QString &finestra)
{
    if (!registro().registrata(finestra))
        return;
    if (const auto r = rigaDellaGriglia(riga))
        apriFinestraRiga(finestra, RigaOrdineFornitore{chiave_, r->first, r->second});
}

void EditoreTestataOrdine::tornaAllElenco(const QString &elenco, const QString &stato)
{
    if (!registro().registrata(elenco))
        return;
    if (registro().aperta(elenco)) {
        registro().mostra(elenco);
        return;
    }
    documents::SelezioneDocumenti s;
    s.societa = chiave_.societa;
    s.anno = chiave_.anno;
    s.lato = documents::Lato::Acquisto;
    s.stato = stato;
    registro().mostraCon(elenco, nullptr, s);
}

void EditoreTestataOrdine::fornitoreMostrato(const std::optional<QString> &listino)
{
    if (listino && !listino->isEmpty())
        listino_ = *listino;
}

} // namespace vesk::purchases::orders
