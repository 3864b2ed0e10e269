#include "purchases/orders/casella_fornitore.h"

#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "documents/selezione.h"
#include "purchases/orders/ordine_fornitore.h"
#include "suppliers/scheda_fornitore.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>
#include <cmath>

namespace vesk::purchases::orders {

namespace {

// A field of the supplier's record as a box shows it.
QString datoFornitore(const data::Row &r, const QString &nome)
{
    return !r.has(nome) || r.isNull(nome) ? QString() : data::rtrim(r.text(nome));
}

} // namespace

std::optional<qint64> fornitoreDigitato(QWidget *finestra, const data::Database &db, QLineEdit *codforw, bool daNome)
{
    const QString testo = codforw->text().trimmed();
    qint64 codice = 0;
    if (!testo.isEmpty()) {
        const auto n = leggiNumero(testo, IntervalloIntero32);
        if (!n || *n < 0 || *n != std::floor(*n)) {
            kit::rifiuta(finestra, documents::MsgCodiceFornitoreErrato, codforw);
            return std::nullopt;
        }
        codice = qint64(*n);
    }
    if (codice == 0) {
        // No code: on to the name, to look the supplier up by it (F3).
        if (!daNome)
            return 0;
        kit::rifiuta(finestra, MsgSelezionaFornitore, codforw);
        return std::nullopt;
    }
    auto letto = suppliers::leggiFornitore(db, codice);
    if (!letto) {
        errore(letto.error());
        return std::nullopt;
    }
    if (!letto->has_value()) {
        kit::rifiuta(finestra, MsgFornitoreInesistente, codforw);
        return std::nullopt;
    }
    return codice;
}

std::optional<QString> mostraFornitore(const data::Database &db, qint64 codice, const CaselleFornitore &caselle)
{
    auto letto = suppliers::leggiFornitore(db, codice);
    if (!letto) {
        errore(letto.error());
        return std::nullopt;
    }
    if (!letto->has_value())
        return std::nullopt;
    const data::Row &r = **letto;
    caselle.nome->setText(datoFornitore(r, QStringLiteral("dscfornitore")));
    caselle.indirizzo->setText(datoFornitore(r, QStringLiteral("indirizzo")));
    caselle.cap->setText(datoFornitore(r, QStringLiteral("cap")));
    caselle.citta->setText(datoFornitore(r, QStringLiteral("citta")));
    caselle.piva->setText(datoFornitore(r, QStringLiteral("piva")));
    return datoFornitore(r, QStringLiteral("codlif")).left(3);
}

void schedaFornitoreDigitato(QWidget *finestra, const data::Database &db, QLineEdit *codforw)
{
    const auto n = leggiNumero(codforw->text().trimmed(), IntervalloIntero32);
    if (!n || *n <= 0 || *n != std::floor(*n))
        return;
    // Only a supplier on file has a card to open.
    auto letto = suppliers::leggiFornitore(db, qint64(*n));
    if (!letto) {
        errore(letto.error());
        return;
    }
    if (letto->has_value())
        registro().mostraCon(QStringLiteral("for01"), finestra, suppliers::CodiceFornitore{qint64(*n)});
}

OpzioniTasti tastiEditoreAcquisto(QWidget *finestra, const data::Database &db, QLineEdit *codforw,
                                  QAbstractItemView *griglia)
{
    OpzioniTasti tasti;
    tasti.invioAvanza = true;
    // The window owns the database handle and the box the keys act on.
    tasti.f4 = [finestra, &db, codforw](QWidget *box) {
        if (box == codforw)
            schedaFornitoreDigitato(finestra, db, codforw);
    };
    tasti.f12 = [finestra] { finestra->close(); };
    tasti.griglia = griglia;
    return tasti;
}

GrigliaRighe *grigliaRigheEditore(QWidget *finestra, ImpostazioneGriglia impostazione, std::function<void(int)> apri)
{
    auto *griglia = new GrigliaRighe(std::move(impostazione), finestra, u"flex1");
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia->impostazione().invio = apri;
    QObject::connect(griglia, &QAbstractItemView::clicked, finestra, [apri](const QModelIndex &i) { apri(i.row()); });
    return griglia;
}

QGroupBox *corniceQuantita(QWidget *finestra, const QString &titolo, QLineEdit *&totcow, QLineEdit *&qcow)
{
    auto *totali = kit::cornice(finestra, u"Frame1", titolo);
    totcow = kit::casellaGrigia(totali, u"totcow");
    qcow = kit::casellaGrigia(totali, u"qcow");
    for (QLineEdit *box : {totcow, qcow}) {
        box->setAlignment(Qt::AlignRight);
        box->setFocusPolicy(Qt::NoFocus);
    }
    auto *righe = new QHBoxLayout(totali);
    righe->addWidget(kit::didascalia(totali, QStringLiteral("Ordinate")));
    righe->addWidget(totcow);
    righe->addWidget(kit::didascalia(totali, QStringLiteral("Consegnate")));
    righe->addWidget(qcow);
    return totali;
}

} // namespace vesk::purchases::orders
