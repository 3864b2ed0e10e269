#include "documents/selezione_documenti.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "suppliers/contesto_fornitori.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString SuggerimentoCodice =
    QString::fromUtf8("Mettendo il codice = 0 la ricerca avverrà con la ragione sociale ...");

// The row `c`, with `dopo` run on its control once the control is made.
Campo dopoCreazione(Campo c, std::function<void(QWidget *)> dopo)
{
    c.crea = [crea = std::move(c.crea), dopo = std::move(dopo)](QWidget *finestra, QWidget *genitore) {
        QWidget *w = crea(finestra, genitore);
        dopo(w);
        return w;
    };
    return c;
}

// A box that only shows: grey, reached by no key.
Campo mostraSoltanto(Campo c)
{
    return dopoCreazione(std::move(c.soloLettura()), [](QWidget *w) { kit::ingrigisci(static_cast<QLineEdit *>(w)); });
}

} // namespace

ModuloSelezioneDocumenti::ModuloSelezioneDocumenti(QList<OpzioneStato> stati)
    : ModuloSelezioneDocumenti(FormaSelezione{std::move(stati)})
{
}

ModuloSelezioneDocumenti::ModuloSelezioneDocumenti(FormaSelezione forma)
    : forma_(std::move(forma)), opzioni_(size_t(forma_.stati.size()), nullptr)
{
}

QList<Campo> ModuloSelezioneDocumenti::campi()
{
    const auto limiti = [](Campo c) { return c.inCornice(u"Frame1", u"Selezione Numeri e Date"); };
    const documents::Parte &parte = documents::parteDi(forma_.lato);
    const auto cliente = [&parte](Campo c) { return c.inCornice(u"Frame2", parte.cornice); };

    // The type's list is its table's; a pick shows the last number of its
    // series.  Enter does not stop on it.
    Campo tipo = Campo{&DBCombo1, u"DBCombo1", {}, u"Tipo documento", Formato::Scelta}
                     .daTabella(u"tipodoc", u"coddoc", u"dscdoc")
                     .senzaInvio();
    if (!forma_.posi.isEmpty())
        tipo.soloDove(u"posi", forma_.posi);
    tipo = dopoCreazione(std::move(tipo), [this](QWidget *w) {
        auto *combo = static_cast<QComboBox *>(w);
        combo->setMinimumContentsLength(30);
        QObject::connect(combo, &QComboBox::activated, combo, [this](int) {
            coloraVerdeChiaro(DBCombo1);
            if (Status s = tipoScelto(); !s)
                errore(s.error());
        });
    });
    const QString etichetta = parte.parola.left(1).toUpper() + parte.parola.mid(1);
    Campo codice = cliente(Campo{&codcliw, parte.casellaCodice, {}, etichetta}.conLarghezza(10));
    codice.conInvio([this] { mostraCliente(); }).conScelta([this](QWidget *finestra) { apriClienti(finestra, true); });
    if (forma_.pulsanteDopoCodice)
        codice.poiA(forma_.pulsanteDopoCodice);
    codice = dopoCreazione(std::move(codice), [](QWidget *w) {
        w->setToolTip(SuggerimentoCodice);
        // A code is short: the name beside it takes the room.
        w->setMaximumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    });

    // Enter in a typed year stays there.
    Campo annoRiga = Campo{&Annow, u"Annow", {}, u"Anno"}.conLarghezza(forma_.annoScrivibile ? 6 : 4);
    annoRiga = forma_.annoScrivibile ? std::move(annoRiga.conVerifica([] { return false; }))
                                     : mostraSoltanto(std::move(annoRiga));
    QList<Campo> righe;
    if (forma_.sceltaTipo)
        righe.append(tipo);
    if (forma_.ultimoNumero)
        righe.append(
            mostraSoltanto(Campo{&ultimow, u"ultimow", {}, u"Ultimo Numero "}.conLarghezza(10).affiancatoAlPrecedente()));
    righe += {
        limiti(annoRiga),
        limiti(Campo{&data1w, u"data1w", {}, u"Dalla Data"}.conLarghezza(10)),
        limiti(Campo{&data2w, u"data2w", {}, u"Alla Data"}.conLarghezza(10).affiancatoAlPrecedente()),
        limiti(Campo{&numer1w, u"numer1w", {}, u"Dal Numero"}.conLarghezza(10)),
        limiti(Campo{&numer2w, u"numer2w", {}, u"Al Numero"}.conLarghezza(10).affiancatoAlPrecedente()),
    };
    // Enter in the name stays there (a name is looked up with F3), unless
    // the dialog makes it read the code.
    Campo nome = Campo{&descliw, parte.casellaNome}.conLarghezza(45).accantoAlPrecedente().conScelta(
        [this](QWidget *finestra) { apriClienti(finestra, false); });
    if (forma_.invioNomeComeCodice && forma_.pulsanteDopoCodice)
        nome.conInvio([this] { mostraCliente(); }).poiA(forma_.pulsanteDopoCodice);
    else
        nome.conVerifica([] { return false; });
    if (forma_.cliente)
        righe += {
            codice,
            cliente(nome),
            cliente(mostraSoltanto(Campo{&indirw, u"indirw", {}, u"Indirizzo"}.conLarghezza(45))),
            cliente(mostraSoltanto(Campo{&capw, u"capw", {}, u"C.A.P."}.conLarghezza(45))),
            cliente(mostraSoltanto(
                Campo{&localiw, u"localiw", {}, u"Località"}.conLarghezza(45).affiancatoAlPrecedente())),
        };
    for (size_t i = 0; i < opzioni_.size(); ++i) {
        const OpzioneStato &o = forma_.stati.at(qsizetype(i));
        Campo c = Campo{&opzioni_[i], o.nome, {}, o.testo}.inCornice(u"Frame3", u"Selezione");
        if (i > 0)
            c.accantoAlPrecedente();
        righe.append(c);
    }
    return righe;
}

QRadioButton *ModuloSelezioneDocumenti::opzione(QStringView nome) const
{
    for (QRadioButton *o : opzioni_)
        if (o && o->objectName() == nome)
            return o;
    return nullptr;
}

namespace {
// Marks the windows opened as selection dialogs.
constexpr char ProprietaDialogo[] = "vesk_dialogo_selezione";
} // namespace

bool eDialogoSelezione(const QWidget *finestra)
{
    return finestra && finestra->property(ProprietaDialogo).toBool();
}

QList<QWidget *> ModuloSelezioneDocumenti::coloriPropri() const
{
    if (!DBCombo1)
        return {};
    return {DBCombo1};
}

ModuloSelezioneDocumenti::Pulsanti ModuloSelezioneDocumenti::disponiConPulsanti(QWidget *finestra, Campi &campi,
                                                                              const QString &suggerimentoNuovo,
                                                                              const QList<QWidget *> &prima)
{
    Pulsanti p;
    p.gestione = kit::pulsante(finestra, u"Command1", QStringLiteral("Gestione"));
    p.nuovo = kit::pulsante(finestra, u"Command2", QStringLiteral("Nuovo"), suggerimentoNuovo);
    p.uscita = kit::pulsante(finestra, u"Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
    auto *v = new QVBoxLayout(finestra);
    campi.disponi(v);
    auto *riga = new QHBoxLayout;
    riga->addWidget(p.gestione);
    riga->addWidget(p.nuovo);
    riga->addStretch();
    riga->addWidget(p.uscita);
    v->addLayout(riga);
    campi.ordineTab(nullptr, prima + QList<QWidget *>{p.gestione, p.nuovo, p.uscita});
    OpzioniTasti tasti;
    for (QWidget *w : coloriPropri())
        tasti.coloriPropri.append(w);
    campi.installa(finestra, std::move(tasti));
    QObject::connect(p.uscita, &QPushButton::clicked, finestra, &QWidget::close);
    return p;
}

bool ModuloSelezioneDocumenti::apri(QWidget *finestra, Campi &campi, data::Database &db, const QString &tipo)
{
    finestra->setProperty(ProprietaDialogo, true);
    const Contesto &c = contesto();
    if (c.codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    auto archivio = archivioSocieta();
    if (!archivio) {
        errore(archivio.error());
        return false;
    }
    db = *archivio;
    const int anno = c.anno_lavoro != 0 ? c.anno_lavoro : QDate::currentDate().year();
    if (Status s = campi.riempi(finestra, db); !s) {
        errore(s.error());
        return false;
    }
    if (Status s = carica(db, c.codice_societa, anno, tipo); !s) {
        errore(s.error());
        return false;
    }
    return true;
}

Status ModuloSelezioneDocumenti::carica(const data::Database &db, int societa, int anno, const QString &tipo)
{
    db_ = db;
    societa_ = societa;
    annoSerie_ = anno;
    Annow->setText(QString::number(anno));
    for (QLineEdit *box : {data1w, data2w, numer1w, numer2w, descliw, indirw, capw, localiw})
        if (box)
            box->clear();
    if (codcliw)
        codcliw->setText(QStringLiteral("0"));
    if (!opzioni_.empty())
        opzioni_.front()->setChecked(true);
    if (Status ammesso = documents::tipoAmmesso(tipo, forma_.tipi); !ammesso)
        return ammesso;
    tipo_ = tipo;
    if (!DBCombo1)
        return tipoScelto();
    // The combo offers only the types of the dialog's set.
    for (int i = DBCombo1->count() - 1; i >= 0 && !forma_.tipi.isEmpty(); --i)
        if (!documents::tipoAmmesso(DBCombo1->itemData(i).toString(), forma_.tipi))
            DBCombo1->removeItem(i);
    int trovato = -1;
    for (int i = 0; i < DBCombo1->count() && trovato < 0; ++i)
        if (DBCombo1->itemData(i).toString().trimmed().compare(tipo.trimmed(), Qt::CaseInsensitive) == 0)
            trovato = i;
    DBCombo1->setCurrentIndex(trovato);
    coloreNormale(DBCombo1);
    return tipoScelto();
}

Status ModuloSelezioneDocumenti::tipoScelto()
{
    if (!ultimow)
        return {};
    const QString tipo = tipoCorrente();
    auto ultimo = documents::ultimoNumeroSerie(db_, societa_, annoSerie_, tipo);
    if (!ultimo)
        return ultimo.failure();
    ultimow->setText(ultimo->has_value() ? QString::number(**ultimo) : forma_.senzaSerie);
    return {};
}

QString ModuloSelezioneDocumenti::tipoCorrente() const
{
    if (!DBCombo1)
        return tipo_;
    return DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toString() : QString();
}

int ModuloSelezioneDocumenti::anno() const { return Annow->text().trimmed().toInt(); }

CaselleParte ModuloSelezioneDocumenti::caselle() const
{
    return {forma_.lato, codcliw, descliw, indirw, capw, localiw, nullptr};
}

void ModuloSelezioneDocumenti::mostraCliente() { mostraParte(db_, caselle()); }

void ModuloSelezioneDocumenti::apriClienti(QWidget *finestra, bool daCodice)
{
    apriParti(finestra, caselle(), daCodice);
}

void mostraParte(const data::Database &db, const CaselleParte &caselle)
{
    const qint64 codice = documents::codiceClienteDigitato(caselle.codice->text());
    if (codice == 0)
        return;
    auto trovato = documents::leggiParte(db, caselle.lato, codice);
    if (!trovato) {
        errore(trovato.error());
        return;
    }
    // An unknown code changes nothing, with no message.
    if (*trovato)
        riempiParte(caselle, **trovato);
}

QWidget *apriParti(QWidget *finestra, const CaselleParte &caselle, bool daCodice)
{
    // The picker lists from the code, or from the name when the code is 0.
    const int codice = daCodice ? int(documents::codiceClienteDigitato(caselle.codice->text())) : 0;
    const QString nome = daCodice ? QString() : caselle.nome->text();
    if (caselle.lato == documents::Lato::Acquisto) {
        contesto().codice_fornitore = codice;
        contesto<ContestoFornitori>().descrizione_fornitore = nome;
    } else {
        contesto().codice_cliente = codice;
        contesto<ContestoClienti>().descrizione_cliente = nome;
    }
    return apriScelta(documents::parteDi(caselle.lato).scelta, finestra,
                      [caselle](const data::Row &scelta) { riempiParte(caselle, scelta); });
}

void riempiParte(const CaselleParte &caselle, const data::Row &parte)
{
    const auto testo = [&parte](const QString &c) { return parte.has(c) ? parte.text(c).trimmed() : QString(); };
    const documents::Parte &p = documents::parteDi(caselle.lato);
    caselle.codice->setText(QString::number(parte.integer(p.codice)));
    caselle.nome->setText(testo(p.nome));
    const std::pair<QLineEdit *, QString> indirizzo[] = {{caselle.indirizzo, QStringLiteral("indirizzo")},
                                                         {caselle.cap, QStringLiteral("cap")},
                                                         {caselle.citta, QStringLiteral("citta")},
                                                         {caselle.provincia, QStringLiteral("provincia")}};
    for (const auto &[box, campo] : indirizzo)
        if (box)
            box->setText(testo(campo));
}

std::optional<documents::SelezioneDocumenti> ModuloSelezioneDocumenti::selezione(QWidget *finestra)
{
    const auto testo = [](const QLineEdit *box) { return box ? box->text() : QString(); };
    const documents::LetturaSelezione l = documents::leggiSelezione(
        {data1w->text(), data2w->text(), numer1w->text(), numer2w->text(), testo(codcliw), testo(descliw)},
        forma_.lato);
    if (!l.ok()) {
        const bool verde = DBCombo1 && DBCombo1->palette().color(QPalette::Base) == verdeChiaro();
        QLineEdit *box = l.casella == documents::CasellaSelezione::Dal  ? data1w
                         : l.casella == documents::CasellaSelezione::Al ? data2w
                                                             : codcliw;
        kit::rifiuta(finestra, l.errore, box,
                     l.casella == documents::CasellaSelezione::Cliente ? Icona::Errore : Icona::Informazione);
        // The refusal greys every box back; a type picked stays green.
        if (verde)
            coloraVerdeChiaro(DBCombo1);
        return std::nullopt;
    }
    if (codcliw && codcliw->text().trimmed().isEmpty())
        codcliw->setText(QStringLiteral("0"));
    documents::SelezioneDocumenti s = l.selezione;
    s.societa = societa_;
    s.anno = anno();
    s.tipo = tipoCorrente();
    if (Status ammesso = documents::tipoAmmesso(s.tipo, forma_.tipi); !ammesso) {
        kit::rifiuta(finestra, ammesso.error(), DBCombo1 ? static_cast<QWidget *>(DBCombo1) : data1w, Icona::Errore);
        return std::nullopt;
    }
    for (size_t i = 0; i < opzioni_.size(); ++i)
        if (opzioni_[i]->isChecked())
            s.stato = forma_.stati.at(qsizetype(i)).stato;
    return s;
}

} // namespace vesk
