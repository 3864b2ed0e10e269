#include "purchases/orders/ean02.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/voce_riga.h"
#include "items/contesto_articoli.h"
#include "purchases/orders/orders.h"
#include "tables/contesto_tabelle.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;

// The line's rows: only the quantities are typed, each written at once; an
// empty quantity is 0.
ImpostazioneGriglia ean02::impostazioneGriglia()
{
    ImpostazioneGriglia g;
    g.tabella = purchases::orders::tabellaOrdean();
    g.mostra({{QStringLiteral("eanare"), QStringLiteral("CodiceEan")}, {QStringLiteral("colare"), QStringLiteral("Colore")},
              {QStringLiteral("tagliare"), QStringLiteral("Taglia")}, {QStringLiteral("qord"), QStringLiteral("Q.Ord.")},
              {QStringLiteral("qcon"), QStringLiteral("Q.Con.")},      {QStringLiteral("codare"), QStringLiteral("codare")}});
    g.filtro = QStringLiteral(" WHERE codutente = ? AND bannoc = ? AND bnumer = ? AND bns = ?");
    g.ordine = QStringLiteral("eanare");
    g.larghezze = {1700, 2300, 700, 700, 700};
    g.nascoste = {Codare};
    g.solaLettura = {CodiceEan, Colore, Taglia, Codare};
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    g.scriviOgniCella = true;
    for (const QString &campo : {QStringLiteral("qord"), QStringLiteral("qcon")})
        g.regole[campo].lettura = vuotoComeZero(*g.tabella.column(campo));
    g.scrivi = [this](const Database &db, RigaDaScrivere &riga) {
        Transaction tx(db);
        if (!tx.ok())
            return Status(tx.failure());
        for (const auto &[campo, valore] : riga.valori)
            if (riga.cambiati.contains(campo))
                if (auto fatto = purchases::orders::scriviQuantitaEan(db, riga_, riga.rowid, campo, decimalValue(valore));
                    !fatto)
                    return fatto;
        return tx.commit();
    };
    return g;
}

ean02::ean02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Altri  Codici  Ean "));
    costruisci();
}

ean02::~ean02() = default;

void ean02::costruisci()
{
    codarw = kit::casellaGrigia(this, u"codarw");
    desarw = kit::casellaGrigia(this, u"desarw");
    DBGrid1 = new GrigliaRighe(impostazioneGriglia(), this);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogOkButton, QStringLiteral("Conferma"));

    DBGrid1->disponiColonne();

    auto *v = new QVBoxLayout(this);
    auto *testa = new QGridLayout;
    kit::righe(testa, {{QStringLiteral("Codice Articolo"), codarw}, {QStringLiteral("Descrizione Articolo"), desarw}});
    v->addLayout(testa);
    v->addWidget(DBGrid1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    kit::adattaAllaGriglia(this, DBGrid1);

    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { scegli(i.row()); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &attuale) { scegli(attuale.row()); });
    connect(Command2, &QPushButton::clicked, this, &ean02::conferma);
}

bool ean02::apri(const purchases::orders::AperturaRigaEan &apertura)
{
    apertura_ = apertura;
    return true;
}

bool ean02::carica()
{
    if (!apertura_) {
        errore(documents::MsgNessunOrdineInGestione);
        return false;
    }
    if (!apriArchivioSocieta(db_))
        return false;
    riga_ = apertura_->riga;
    codarw->setText(rtrim(apertura_->codice));
    desarw->setText(apertura_->descrizione.trimmed());
    contesto<ContestoArticoli>().modo_ean = QStringLiteral("N");
    DBGrid1->impostazione().parametri = {riga_.codutente, riga_.bannoc, riga_.bnumer, riga_.bns};
    return DBGrid1->apri(db_);
}

int ean02::righe() const { return DBGrid1->righe(); }

QString ean02::testo(int riga, int colonna) const { return DBGrid1->model()->index(riga, colonna).data().toString(); }

void ean02::scegli(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    contesto<ContestoAdmin>().codice_ean = testo(riga, CodiceEan);
    contesto<ContestoTabelle>().colore_articolo = testo(riga, Colore);
    contesto<ContestoArticoli>().modo_ean = QStringLiteral("M");
}

std::optional<qint64> ean02::totale()
{
    auto righe = purchases::orders::righeEan(db_, riga_);
    if (!righe)
        return std::nullopt;
    QList<Decimal> quantita;
    for (const Row &r : *righe)
        quantita.append(r.decimal(QStringLiteral("Q_Ord")));
    const qint64 t = purchases::orders::totaleOrdinato(quantita);
    contesto<purchases::orders::ContestoRigaOrdine>().quantita_riga = t;
    return t;
}

void ean02::conferma()
{
    const auto t = totale();
    if (!t) {
        errore(QStringLiteral("ATTENZIONE !!! Impossibile leggere le quantità della riga."));
        return;
    }
    if (*t == 0) {
        errore(purchases::orders::QuantitaTutteZero);
        return;
    }
    close();
}

void ean02::verifica()
{
    // A failure here leaves the split as it is: nothing to tell.
    const auto t = totale();
    if (t && *t == 0)
        (void)purchases::orders::eliminaRigheEan(db_, riga_);
}

void ean02::closeEvent(QCloseEvent *ev)
{
    verifica();
    registro().tornaAChiHaAperto(nome);
    QWidget::closeEvent(ev);
}

} // namespace vesk
