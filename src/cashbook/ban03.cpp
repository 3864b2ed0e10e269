#include "cashbook/ban03.h"

#include "cashbook/aperture.h"
#include "cashbook/ban05.h"
#include "cashbook/ban05a.h"
#include "cashbook/stampa_prima_nota.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::cashbook;

namespace {

QString t3(const char *t) { return QString::fromUtf8(t); }

const QString MascheraSaldi = QStringLiteral("###,###,##0.00");

// A stored number as the grid shows it: plain, with a decimal comma.
QString numeroMostrato(const QVariant &v) { return v.isNull() ? QString() : numeroComeMemorizzato(data::decimalValue(v)); }

QString testoMostrato(const QVariant &v) { return data::rtrim(v.toString()); }

ColonnaElenco colonna(const char *campo, const char *titolo, int twip, Formato f = Formato::Testo)
{
    return ColonnaElenco{t3(campo), t3(titolo), twip, f};
}

DefinizioneElenco definizione(const SelezionePrimaNota *selezione)
{
    DefinizioneElenco d;
    d.tabella = t3("pnota");
    d.filtro = [selezione] { return condizioneMovimenti(*selezione); };
    ColonnaElenco importo = colonna("importo", "Importo", 1300);
    importo.testo = numeroMostrato;
    importo.aDestra = true;
    ColonnaElenco numero = colonna("numdocumento", "NrDoc", 800);
    numero.testo = testoMostrato;
    numero.aDestra = true;
    d.colonne = {
        colonna("codpnota", "Codice", 0),
        numero,
        colonna("datadocumento", "DataDoc", 900, Formato::Data),
        importo,
        colonna("datascadenza", "Data", 1000, Formato::Data),
        colonna("da", "DxA", 500),
        colonna("dscbanca", "Banca", 2500),
        colonna("pagato", "Causale", 1500),
        colonna("note", "Note", 4000),
        // Beyond the visible width: what the edit button reads.
        colonna("codclifor", "Banca/Cassa", 0),
        colonna("codcategoria", "Categoria", 0),
        colonna("tipo", "Tipo", 0),
        colonna("codscadenza", "Scadenza", 0),
        colonna("tipmov", "Origine", 0),
        colonna("nrata", "Rata", 0),
    };
    d.ordine = t3("datascadenza");
    d.poi = {t3("codpnota")};
    d.griglia = t3("DBGrid1");
    d.chiave = t3("codpnota");
    return d;
}

void coloraSfondo(QWidget *w, const QColor &sfondo, const QColor &testo = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Window, sfondo);
    if (testo.isValid()) {
        p.setColor(QPalette::Text, testo);
        p.setColor(QPalette::WindowText, testo);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLineEdit *casellaTotale(QWidget *genitore, QStringView nome, const QColor &sfondo)
{
    QLineEdit *c = kit::casella(genitore, nome);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setAlignment(Qt::AlignRight);
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    coloraSfondo(c, sfondo);
    return c;
}

} // namespace

ban03::ban03(QWidget *parent) : FinestraElenco(definizione(&selezione_), {}, parent)
{
    setWindowTitle(t3("Movimenti Prima nota"));
    costruisciRicerche();
    costruisci();
}

void ban03::costruisci()
{
    const QColor rosso(255, 0, 0);
    const QColor giallino(255, 255, 192);
    auto *intestazione = new QGridLayout;
    Label5 = kit::etichetta(this, u"Label5", t3("Utente"));
    Label4 = kit::etichetta(this, u"Label4", t3("Categoria"));
    Label6 = kit::etichetta(this, u"Label6", t3("Banca/Cassa"));
    QFont grande(t3("Times New Roman"), 14);
    int colonna = 0;
    for (QLabel *l : {Label5, Label4, Label6}) {
        coloraSfondo(l, palette().color(QPalette::Window), rosso);
        l->setAutoFillBackground(false);
        intestazione->addWidget(l, 0, colonna++);
    }
    desutw = kit::casella(this, u"desutw");
    descaw = kit::casella(this, u"descaw");
    desfow = kit::casella(this, u"desfow");
    colonna = 0;
    for (QLineEdit *c : {desutw, descaw, desfow}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setFont(grande);
        coloraSfondo(c, giallino, rosso);
        intestazione->addWidget(c, 1, colonna++);
    }
    intestazione->setColumnStretch(2, 1);
    Label2 = kit::etichetta(this, u"Label2", QString());
    dataiw = kit::casella(this, u"dataiw");
    saldoiw = kit::casella(this, u"saldoiw");
    for (QLineEdit *c : {dataiw, saldoiw}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setAlignment(Qt::AlignRight);
    }
    QFont corriere(t3("Courier"), 12);
    corriere.setBold(true);
    saldoiw->setFont(corriere);
    auto *saldo = new QHBoxLayout;
    saldo->addStretch(1);
    saldo->addWidget(Label2);
    saldo->addWidget(dataiw);
    saldo->addWidget(saldoiw);
    corpo()->insertLayout(0, intestazione);
    corpo()->insertLayout(1, saldo);

    auto *totali = new QHBoxLayout;
    Text2 = kit::etichetta(this, u"Text2", t3("Totale Dare"));
    Text3 = kit::etichetta(this, u"Text3", t3("Totale Avere"));
    Text4 = kit::etichetta(this, u"Text4", t3("Tot.Saldo Dare"));
    const QColor verde(192, 255, 192), rosa(255, 192, 192), azzurro(192, 192, 255);
    totsal = casellaTotale(this, u"totsal", verde);
    totsca = casellaTotale(this, u"totsca", rosa);
    totasc = casellaTotale(this, u"totasc", azzurro);
    const std::pair<QLabel *, QColor> didascalie[] = {{Text2, verde}, {Text3, rosa}, {Text4, azzurro}};
    for (const auto &[l, c] : didascalie)
        coloraSfondo(l, c);
    totali->addWidget(Text2);
    totali->addWidget(totsal);
    totali->addWidget(Text3);
    totali->addWidget(totsca);
    totali->addWidget(Text4);
    totali->addWidget(totasc);
    corpo()->insertLayout(corpo()->count() - 1, totali);

    Command3 = kit::pulsanteImmagine(this, u"Command3", QStyle::SP_FileDialogDetailedView,
                                     t3("Permette di modificare il movimento selezionato."));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_FileDialogNewFolder,
                                     t3("Permette di inserire una nuovo Movimento"));
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     t3("Stampa i Movimenti  selezionati."));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, t3("Uscita programma"));
    pulsanti()->addStretch(1);
    for (QPushButton *b : {Command3, Command1, Command4, Command2})
        pulsanti()->addWidget(b);
    pulsanti()->addStretch(1);
    connect(Command3, &QPushButton::clicked, this, &ban03::modifica);
    connect(Command1, &QPushButton::clicked, this,
            [this] { registro().mostraCon(ban05a::nome, this, selezione_); });
    connect(Command4, &QPushButton::clicked, this, &ban03::stampa);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    ordineTab({Command3, Command1, Command4, Command2});
}

bool ban03::apri(const SelezionePrimaNota &selezione)
{
    selezione_ = selezione;
    data_ = true;
    return true;
}

bool ban03::carica()
{
    if (!data_)
        selezione_.societa = contesto().codice_societa;
    if (selezione_.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto t = totaliPrimaNota(*db, selezione_);
    if (!t) {
        errore(t.error());
        return false;
    }
    if (t->movimenti == 0) {
        errore(MsgNessunMovimento);
        // Opened on the whole cash book of a company that has none yet: the
        // user goes on to the entry of its first movement, whose exit shows
        // the view.
        if (!data_)
            registro().mostraCon(ban05a::nome, registro().apertaDa(nome), selezione_);
        return false;
    }
    totali_ = *t;
    if (!FinestraElenco::carica())
        return false;
    mostraTotali();
    return true;
}

Decimal ban03::saldoMostrato() const
{
    return selezione_.saldoIniziale.isZero() ? totali_.saldo : totali_.finale;
}

void ban03::mostraTotali()
{
    if (!selezione_.saldoIniziale.isZero())
        Text4->setText(t3("Saldo finale"));
    else
        Text4->setText(totali_.saldo < Decimal() ? t3("Tot.Saldo Avere") : t3("Tot.Saldo Dare"));
    totsal->setText(formatta(totali_.dare, MascheraSaldi));
    totsca->setText(formatta(totali_.avere, MascheraSaldi));
    totasc->setText(formatta(saldoMostrato(), MascheraSaldi));
    desutw->setText(contesto().descrizione_societa.trimmed());
    const QString categoria = selezione_.descrizioneCategoria.trimmed();
    const QString banca = selezione_.descrizioneBanca.trimmed();
    descaw->setText(categoria.isEmpty() ? t3("T U T T E") : categoria);
    desfow->setText(banca.isEmpty() ? t3("T U T T I") : banca);
    if (!selezione_.saldoIniziale.isZero()) {
        saldoiw->setText(numeroComeMemorizzato(selezione_.saldoIniziale));
        dataiw->setText(dataBreve(selezione_.dataSaldoIniziale));
        Label2->setText(t3("Saldo al"));
    } else {
        saldoiw->clear();
        dataiw->clear();
        Label2->clear();
    }
}

void ban03::modificheAltrui()
{
    FinestraElenco::modificheAltrui();
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto t = totaliPrimaNota(*db, selezione_);
    if (!t) {
        errore(t.error());
        return;
    }
    totali_ = *t;
    mostraTotali();
}

std::optional<data::Row> ban03::rigaDellUtente() const
{
    // A row the grid only made current when it took the focus is not
    // chosen: only a selected row is.
    const QModelIndexList scelte = griglia()->selectionModel()->selectedRows();
    if (scelte.isEmpty())
        return std::nullopt;
    const data::Row &r = modello()->riga(scelte.first().row());
    if (r.size() == 0)
        return std::nullopt;
    return r;
}

void ban03::modifica()
{
    const auto riga = rigaDellUtente();
    if (!riga || riga->isNull(t3("codpnota"))) {
        errore(MsgMovimentoNonScelto);
        return;
    }
    const qint64 codice = riga->integer(t3("codpnota"));
    const bool saldaScadenza = riga->integer(t3("codscadenza")) != 0;
    const SelezionePrimaNota vista = selezione_;
    QWidget *apertaDa = registro().apertaDa(nome);
    close();
    // A movement that settles a due date belongs to the due date's
    // maintenance, which this program does not have: the view closes.
    if (saldaScadenza)
        return;
    registro().mostraCon(ban05::nome, apertaDa, AperturaMovimento{vista.societa, codice, vista});
}

void ban03::stampa()
{
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto righe = movimentiPrimaNota(*db, selezione_);
    if (!righe) {
        errore(righe.error());
        return;
    }
    DatiStampaPrimaNota d;
    d.societa = contesto().descrizione_societa.value();
    d.dal = selezione_.dal;
    d.al = selezione_.al;
    d.saldoIniziale = selezione_.saldoIniziale;
    d.banca = desfow->text();
    d.dataSaldo = dataiw->text();
    d.dare = totsal->text();
    d.avere = totsca->text();
    d.saldo = totasc->text();
    d.saldoNegativo = saldoMostrato() < Decimal();
    d.righe = *righe;
    auto s = apriStampante(QString(), LavoroStampa{t3("Elenco movimenti prima nota")});
    if (!s) {
        errore(s.error());
        return;
    }
    if (Status fatto = stampaPrimaNota(**s, d); !fatto)
        errore(fatto.error());
}

} // namespace vesk
