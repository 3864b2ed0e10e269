#include "searches/finestra_ricerca.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "documents/parte.h"
#include "documents/selezione.h"
#include "items/Art14.h"
#include "items/Art14b.h"

#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk::searches {

namespace {

const QColor GrigioChiaro(224, 224, 224);
const QColor AzzurroChiaro(192, 192, 255);

void sfondo(QWidget *w, const QColor &colore)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont courier(qreal punti)
{
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(punti);
    f.setBold(true);
    return f;
}

// A box that only shows: grey, reached by no key.
Campo mostraSoltanto(Campo c)
{
    c.soloLettura();
    auto crea = std::move(c.crea);
    c.crea = [crea = std::move(crea)](QWidget *finestra, QWidget *genitore) {
        QWidget *w = crea(finestra, genitore);
        kit::ingrigisci(static_cast<QLineEdit *>(w));
        return w;
    };
    return c;
}

// The row `c` with `carattere` as its box's font.
Campo conCarattere(Campo c, QFont carattere)
{
    auto crea = std::move(c.crea);
    c.crea = [crea = std::move(crea), carattere](QWidget *finestra, QWidget *genitore) {
        QWidget *w = crea(finestra, genitore);
        w->setFont(carattere);
        return w;
    };
    return c;
}

} // namespace

FinestraRicerca::FinestraRicerca(FormaRicerca forma, QWidget *parent) : QWidget(parent), forma_(std::move(forma))
{
    parte_.lato = forma_.lato;
    sfondo(this, GrigioChiaro);
}

QList<Campo> FinestraRicerca::righeDocumenti()
{
    const auto documenti = [](Campo c) { return std::move(c.inCornice(u"Frame4", u"Documenti")); };
    Campo tipo = Campo{&DBCombo1, u"DBCombo1", {}, u"Tipo Documento", Formato::Scelta}
                     .daTabella(u"tipodoc", u"coddoc", u"dscdoc")
                     .senzaInvio();
    if (!forma_.posi.isEmpty())
        tipo.soloDove(u"posi", forma_.posi).ancheCodici(forma_.ancheTipi);
    return {
        documenti(tipo),
        documenti(Campo{&numdaw, u"numdaw", {}, u"Dal Numero"}.conLarghezza(8)),
        documenti(Campo{&numaaw, u"numaaw", {}, u"Al Numero"}.conLarghezza(8).affiancatoAlPrecedente()),
        documenti(Campo{&data1w, u"data1w", {}, u"Dalla Data"}.conLarghezza(10)),
        documenti(Campo{&data2w, u"data2w", {}, u"Alla Data"}.conLarghezza(10).affiancatoAlPrecedente()),
    };
}

QList<Campo> FinestraRicerca::righeParte()
{
    const documents::Parte &p = documents::parteDi(parte_.lato);
    const QString titolo = parte_.lato == documents::Lato::Acquisto ? QStringLiteral("Fornitore")
                                                                     : QStringLiteral("Cliente");
    const auto parte = [&titolo](Campo c) { return std::move(c.inCornice(u"Frame1", titolo)); };
    // With a code Enter shows the party; then it goes on to the items,
    // where an empty code keeps the focus, or to "Elabora".
    Campo codice = Campo{&parte_.codice, p.casellaCodice, {}, u"Codice"}.conLarghezza(10);
    codice.conInvio([this] { vesk::mostraParte(db_, parte_); }).conScelta([this](QWidget *finestra) {
        attendiScelta(vesk::apriParti(finestra, parte_, true));
    });
    if (forma_.articoli)
        codice.conVerifica([this] { return !parte_.codice->text().trimmed().isEmpty(); }).poiA(&codar1w);
    else
        codice.poiA(&Command1);
    Campo nome = Campo{&parte_.nome, p.casellaNome}.conLarghezza(45).accantoAlPrecedente().senzaInvio().conScelta(
        [this](QWidget *finestra) { attendiScelta(vesk::apriParti(finestra, parte_, false)); });
    return {
        parte(conCarattere(codice, courier(9.75))),
        parte(conCarattere(nome, courier(12))),
        parte(mostraSoltanto(Campo{&indirw, u"indirw", {}, u"Indirizzo"}.conLarghezza(45))),
        parte(mostraSoltanto(Campo{&capw, u"capw", {}, u"Cap"}.conLarghezza(6))),
        parte(mostraSoltanto(Campo{&cittaw, u"cittaw", {}, u"Città"}.conLarghezza(25).affiancatoAlPrecedente())),
        parte(mostraSoltanto(Campo{&prw, u"prw", {}, u"Prov."}.conLarghezza(4).affiancatoAlPrecedente())),
    };
}

QList<Campo> FinestraRicerca::righeArticoli()
{
    const auto articoli = [](Campo c) { return std::move(c.inCornice(u"Frame2", u"Articoli")); };
    // Enter in the first code copies it, with its description, into an
    // empty last code.
    Campo da = Campo{&codar1w, u"codar1w", {}, u"Dall'Articolo"}.conLarghezza(15);
    da.conInvio([this] {
          if (codar2w->text().trimmed().isEmpty()) {
              codar2w->setText(codar1w->text());
              desar2w->setText(desar1w->text());
          }
      }).conScelta([this](QWidget *finestra) {
        attendiScelta(Art14::apri(finestra, codar1w->text(), [this](const SceltaArticolo &s) {
            codar1w->setText(s.codice);
            desar1w->setText(s.descrizione);
        }, QString()));
    });
    Campo a = Campo{&codar2w, u"codar2w", {}, u"All'Articolo"}.conLarghezza(15).conScelta([this](QWidget *finestra) {
        attendiScelta(Art14b::apri(finestra, codar2w->text(), [this](const SceltaArticolo &s) {
            codar2w->setText(s.codice);
            desar2w->setText(s.descrizione);
        }, QString()));
    });
    return {
        articoli(da),
        articoli(mostraSoltanto(Campo{&desar1w, u"desar1w", {}, u"Descrizione"}.conLarghezza(40).affiancatoAlPrecedente())),
        articoli(a),
        articoli(mostraSoltanto(Campo{&desar2w, u"desar2w", {}, u"Descrizione"}.conLarghezza(40).affiancatoAlPrecedente())),
    };
}

void FinestraRicerca::costruisci(const QList<Campo> &proprie)
{
    campi_.crea(this, righeDocumenti() + righeParte() + proprie + (forma_.articoli ? righeArticoli() : QList<Campo>()));
    parte_.indirizzo = indirw;
    parte_.cap = capw;
    parte_.citta = cittaw;
    parte_.provincia = prw;
    DBCombo1->setMinimumContentsLength(30);
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", MassimoAvanzamento);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Elabora"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    v->addWidget(ProgressBar1);
    auto *riga = new QHBoxLayout;
    riga->addWidget(Command1);
    riga->addStretch();
    riga->addWidget(Command2);
    v->addLayout(riga);
    if (forma_.articoli)
        sfondo(campi_.cornice(u"Frame2"), AzzurroChiaro);
    campi_.allaFine(Command1);
    campi_.ordineTab(nullptr, {Command2, Command1});
    OpzioniTasti tasti;
    tasti.fuoco = verdeChiaro();
    for (QComboBox *c : findChildren<QComboBox *>())
        tasti.coloriPropri.append(c);
    campi_.installa(this, std::move(tasti));
    connect(DBCombo1, &QComboBox::activated, this, [this](int) {
        chiaro();
        coloraVerdeChiaro(DBCombo1);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { elabora(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool FinestraRicerca::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    societa_ = contesto().codice_societa;
    if (Status s = campi_.riempi(this, db_); !s) {
        errore(s.error());
        return false;
    }
    campi_.azzera();
    DBCombo1->setCurrentIndex(-1);
    data1w->setText(QStringLiteral("01/01/") + QString::number(QDate::currentDate().year()));
    numdaw->setText(QStringLiteral("0"));
    numaaw->setText(QStringLiteral("0"));
    ProgressBar1->setValue(0);
    chiaro();
    numdaw->setFocus();
    return true;
}

void FinestraRicerca::chiaro()
{
    for (QWidget *w : campi_.catena())
        coloreNormale(w);
    coloreNormale(DBCombo1);
}

QString FinestraRicerca::tipoScelto() const
{
    return DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toString().trimmed() : QString();
}

std::optional<documents::SelezioneDocumenti> FinestraRicerca::leggiLimiti()
{
    const documents::LetturaSelezione l = documents::leggiSelezione(
        {data1w->text(), data2w->text(), numdaw->text(), numaaw->text(), parte_.codice->text(), parte_.nome->text()},
        parte_.lato);
    if (!l.ok()) {
        using documents::CasellaSelezione;
        QLineEdit *box = l.casella == CasellaSelezione::Dal  ? data1w
                         : l.casella == CasellaSelezione::Al ? data2w
                                                             : parte_.codice;
        kit::rifiuta(this, l.errore, box, l.casella == CasellaSelezione::Cliente ? Icona::Errore : Icona::Informazione);
        return std::nullopt;
    }
    return l.selezione;
}

void FinestraRicerca::attendiScelta(QWidget *picker)
{
    if (!picker)
        return;
    scelte_.append(picker);
    Command1->setEnabled(false);
    connect(picker, &QObject::destroyed, this, [this](QObject *chiuso) {
        scelte_.removeIf([chiuso](const QPointer<QWidget> &p) { return p.isNull() || p.data() == chiuso; });
        Command1->setEnabled(scelte_.isEmpty());
    });
}

Avanzamento FinestraRicerca::avanzamento()
{
    return [this](int valore) { ProgressBar1->setValue(valore); };
}

void FinestraRicerca::mostraEsito(const EsitoRicerca &esito, const QString &righe, const QString &documenti)
{
    if (esito.tipo == TipoRicerca::Righe && esito.righe == 0) {
        messaggio(MsgNessunMovimento, Icona::Errore);
        return;
    }
    const QString nome = esito.tipo == TipoRicerca::Righe ? righe : documenti;
    // A grid still open shows the rows of an earlier run: it loads afresh.
    registro().chiudi(nome);
    registro().mostra(nome, this);
}

} // namespace vesk::searches
