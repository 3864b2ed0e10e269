#include "pricelists/ord12.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "pricelists/aggiunta_listino_finestra.h"
#include "items/art06.h"
#include "items/articoli.h"
#include "items/contesto_articoli.h"
#include "items/costo.h"
#include "pricelists/lis08.h"
#include "pricelists/righe_listino_vendita.h"
#include "pricelists/pricelists.h"
#include "suppliers/contesto_fornitori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

namespace {

// The grid's columns, in the order the window reads and writes them, and
// their headings.
const QList<std::pair<QString, QString>> &colonneOrd12()
{
    static const QList<std::pair<QString, QString>> c = {
        {QStringLiteral("codart"), QStringLiteral("Codice")},    {QStringLiteral("desart"), QStringLiteral("Descrizione")},
        {QStringLiteral("umart"), QStringLiteral("UM")},         {QStringLiteral("cobart"), QStringLiteral("CostoB")},
        {QStringLiteral("sc1art"), QStringLiteral("Sc1")},       {QStringLiteral("sc2art"), QStringLiteral("Sc2")},
        {QStringLiteral("sc3art"), QStringLiteral("Sc3")},       {QStringLiteral("scomag"), QStringLiteral("SM")},
        {QStringLiteral("conan"), QStringLiteral("Conai")},      {QStringLiteral("cofart"), QStringLiteral("CostoF")},
        {QStringLiteral("ivart"), QStringLiteral("Iva")},        {QStringLiteral("datval"), QStringLiteral("Datav")},
        {QStringLiteral("codafo"), QStringLiteral("ArtFor")},    {QStringLiteral("desfor"), QStringLiteral("Fornitore")},
        {QStringLiteral("desgru"), QStringLiteral("Gruppo")},    {QStringLiteral("codlis"), QStringLiteral("Listino")}};
    return c;
}

// The searches: box, label, field.
struct RicercaOrd12 {
    QLineEdit *ord12::*casella;
    const char16_t *nome;
    QString etichetta;
    QString campo;
};

const QList<RicercaOrd12> &ricercheOrd12()
{
    static const QList<RicercaOrd12> r = {
        {&ord12::codw, u"codw", QStringLiteral("Per Codice"), QStringLiteral("codart")},
        {&ord12::ricw, u"ricw", QStringLiteral("Ricerca alfabetica"), QStringLiteral("desart")},
        {&ord12::forw, u"forw", QStringLiteral("Ricerca per Fornitore"), QStringLiteral("desfor")},
        {&ord12::gruw, u"gruw", QStringLiteral("Ric.x art.For."), QStringLiteral("codafo")}};
    return r;
}

const QString FiltroOrd12 = QStringLiteral(" WHERE codlis = ?");

ImpostazioneGriglia impostazioneOrd12()
{
    ImpostazioneGriglia imp;
    imp.titolo = QStringLiteral("Articoli");
    imp.tabella = pricelists::tabellaListi02();
    imp.mostra(colonneOrd12());
    imp.filtro = FiltroOrd12;
    imp.parametri = {QString()};
    imp.ordine = QStringLiteral("codart, datval");
    imp.larghezze = {1900, 3800, 400, 1000, 600, 600, 600, 500, 900, 1000, 500, 1200, 1500, 3000, 1000, 400};
    // The list column stays the window's list: every row written is put
    // there.
    imp.solaLettura = {1, 2, 15};
    imp.domandaElimina = items::DomandaEliminaArticolo;
    return imp;
}

QDate dataRigaOrd12(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

ord12::ord12(QWidget *parent) : GrigliaTabella(impostazioneOrd12(), parent)
{
    deslisw = kit::casellaGrigia(this, u"deslisw");
    deslisw->setFocusPolicy(Qt::NoFocus);
    Label6 = kit::etichetta(this, u"Label6", QString());
    auto *intestazione = new QHBoxLayout;
    intestazione->addWidget(kit::didascalia(this, QStringLiteral("   Listino Selezionato")));
    intestazione->addWidget(deslisw, 1);
    intestazione->addWidget(Label6);
    corpo()->insertLayout(0, intestazione);

    auto *barra = new QGridLayout;
    for (int i = 0; i < ricercheOrd12().size(); ++i) {
        const RicercaOrd12 &r = ricercheOrd12().at(i);
        QLineEdit *box = kit::casella(this, r.nome);
        this->*(r.casella) = box;
        ricerche_ << box;
        barra->addWidget(kit::didascalia(this, r.etichetta), 0, i);
        barra->addWidget(box, 1, i);
        connect(box, &QLineEdit::textChanged, this, [this, i] { cerca(i); });
    }
    corpo()->insertLayout(1, barra);

    // The two closing buttons of the table grids give way to the
    // window's own.
    Command1->hide();
    Command2->hide();
    Command6 = kit::pulsante(this, u"Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina Articolo"));
    Cmdesc = kit::pulsanteImmagine(this, u"Cmdesc", QStyle::SP_ArrowBack, QStringLiteral("Uscita"));
    pulsanti()->insertWidget(0, Command6);
    pulsanti()->addWidget(Cmdesc);
    connect(Command6, &QPushButton::clicked, this, &ord12::elimina);
    connect(Cmdesc, &QPushButton::clicked, this, &ord12::esci);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &nuovo) { copiaRiga(nuovo.row()); });
    // Enter on a row computes its net cost, in place of moving on.
    impostazione().invio = [this](int) { calcola(); };
}

void ord12::apriListino(const QString &codlis, const QString &descrizione, const QDate &validita)
{
    // The row being edited belongs to the list shown until now.
    salvaRiga(rigaCorrente());
    codlis_ = codlis;
    descrizione_ = descrizione;
    validita_ = validita;
    for (QLineEdit *box : std::as_const(ricerche_)) {
        const QSignalBlocker blocco(box);
        box->clear();
        coloreNormale(box);
    }
    impostazione().filtro = FiltroOrd12;
    impostazione().parametri = {codlis_};
    impostazione().ordine = QStringLiteral("codart, datval");
    deslisw->clear();
    Label6->clear();
    if (!aggiorna())
        return;
    if (righe() == 0) {
        messaggio(pricelists::ListinoSenzaArticoli, Icona::Errore);
        return;
    }
    // A long list opens on its last row, where new rows are added.
    vaiARiga(righe() >= 17 ? righe() - 1 : 0);
    deslisw->setText(QStringLiteral("  ") + codlis_ + QStringLiteral("  ") + descrizione_);
    Label6->setText(QStringLiteral("Valido dal ") + dataBreve(validita_));
}

// Each box starts the list's rows at its value, in its field's order.
void ord12::cerca(int i)
{
    if (!salvaRiga(rigaCorrente()))
        return;
    for (QLineEdit *box : std::as_const(ricerche_))
        coloreNormale(box);
    coloraGiallo(ricerche_.at(i));
    const QString testo = ricerche_.at(i)->text();
    const QString &campo = ricercheOrd12().at(i).campo;
    impostazione().ordine = campo + QStringLiteral(", datval");
    if (testo.isEmpty()) {
        impostazione().filtro = FiltroOrd12;
        impostazione().parametri = {codlis_};
    } else {
        impostazione().filtro = FiltroOrd12 + QStringLiteral(" AND ") + campo + QStringLiteral(" >= ?");
        impostazione().parametri = {codlis_, testo};
    }
    aggiorna();
}

// Every row written belongs to the window's list; a row typed without a
// date takes the list's validity date.
Status ord12::controllaRiga(Values &riga)
{
    if (codlis_.isEmpty())
        return fail(SelezionarePrimaListino);
    bool conData = false;
    for (auto &[campo, valore] : riga) {
        if (campo == QStringLiteral("codlis"))
            valore = codlis_;
        else if (campo == QStringLiteral("datval"))
            conData = !valore.toString().isEmpty();
    }
    if (!conData && validita_.isValid())
        for (auto &[campo, valore] : riga)
            if (campo == QStringLiteral("datval"))
                valore = validita_.toString(Qt::ISODate);
    return {};
}

// The net cost: the three discounts one after the other, the goods
// discount, then the levy; a goods discount with a negative part is
// refused and nothing changes.
void ord12::calcola()
{
    const int r = rigaCorrente();
    if (r < 0)
        return;
    auto netto =
        items::costoFinito(items::costoDiRigaFornitore([this, r](const QString &campo) { return valore(r, campo); }));
    if (!netto) {
        messaggio(netto.error(), Icona::Errore);
        return;
    }
    if (validita_.isValid())
        scriviCella(r, QStringLiteral("datval"), dataBreve(validita_));
    scriviCella(r, QStringLiteral("cofart"), netto->toString(Decimal::Decimali).replace(u'.', u','));
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void ord12::aggiungi()
{
    const int r = rigaCorrente();
    if (!salvaRiga(r))
        return;
    const QString daCodice = r >= 0 ? valore(r, QStringLiteral("codart")).toString().trimmed() : QString();
    apriAggiuntaListino(pricelists::RigheListino::Fornitore, this, codlis_, validita_, daCodice, [this](const Row &riga) {
        posizionaSu(riga.text(QStringLiteral("codart")), riga.value(QStringLiteral("datval")));
    });
}

// Reads the rows again and goes to the row of the item and date given.
void ord12::posizionaSu(const QString &codart, const QVariant &datval)
{
    if (!aggiorna())
        return;
    const QDate d = dataRigaOrd12(datval);
    for (int i = 0; i < righe(); ++i)
        if (valore(i, QStringLiteral("codart")).toString() == codart && dataRigaOrd12(valore(i, QStringLiteral("datval"))) == d) {
            vaiARiga(i);
            break;
        }
    if (righe() > 0 && deslisw->text().isEmpty()) {
        deslisw->setText(QStringLiteral("  ") + codlis_ + QStringLiteral("  ") + descrizione_);
        Label6->setText(QStringLiteral("Valido dal ") + dataBreve(validita_));
    }
}

void ord12::elimina()
{
    const int r = rigaCorrente();
    if (r < 0) {
        messaggio(ArticoloNonScelto, Icona::Errore);
        return;
    }
    if (messaggio(items::DomandaEliminaArticolo, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return;
    }
    auto fatto = pricelists::eliminaRigaListinoFornitore(*db, codlis_, valore(r, QStringLiteral("codart")).toString(),
                                                    dataRigaOrd12(valore(r, QStringLiteral("datval"))));
    if (!fatto) {
        errore(fatto.error());
        return;
    }
    aggiorna();
    vaiARiga(std::min(r, righe() - 1));
}

void ord12::esci()
{
    QWidget *apertaDa = registro().apertaDa(nome);
    contesto<ContestoFornitori>().filtro_lista = QString();
    close();
    registro().mostra(QStringLiteral("ORD08"), apertaDa);
}

// The row's item becomes the working context's current item.
void ord12::copiaRiga(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    auto testo = [&](const char *campo) { return valore(riga, QString::fromLatin1(campo)).toString().trimmed(); };
    if (!testo("codart").isEmpty())
        contesto().codice_articolo = testo("codart").leftJustified(15, QLatin1Char(' '));
    auto &a = contesto<ContestoArticoli>();
    if (!testo("desart").isEmpty())
        a.descrizione_articolo = testo("desart");
    if (!testo("umart").isEmpty())
        a.unita_misura_acquisto = testo("umart");
    if (!testo("ivart").isEmpty())
        contesto<ContestoAdmin>().codice_iva = testo("ivart");
    if (!testo("codafo").isEmpty())
        a.codice_fornitore_articolo = testo("codafo");
    if (!testo("desfor").isEmpty())
        contesto<ContestoFornitori>().descrizione_fornitore = testo("desfor");
    if (!testo("desgru").isEmpty())
        a.descrizione_gruppo = testo("desgru");
    if (!testo("cofart").isEmpty())
        a.costo_articolo = data::decimalValue(valore(riga, QStringLiteral("cofart")));
}

bool ord12::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == DBGrid1 && ev->type() == QEvent::KeyPress) {
        const int tasto = static_cast<const QKeyEvent *>(ev)->key();
        if (tasto == Qt::Key_F3) {
            aggiungi();
            return true;
        }
        if (tasto == Qt::Key_F4) {
            registro().mostra(QStringLiteral("art03a"), this);
            return true;
        }
    }
    return GrigliaTabella::eventFilter(obj, ev);
}

} // namespace vesk
