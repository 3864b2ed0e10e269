#include "stock/inv04.h"

#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/selezione.h"
#include "items/giacenze.h"
#include "stock/comandi_inventari.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

using namespace vesk::stock;

namespace {

const QString EditoreConferma = QStringLiteral("inv02");
const QString ElencoConferma = QStringLiteral("inv01");
constexpr int MassimoBarra = 20005;
constexpr int PassiBarra = 20000;

} // namespace

inv04::inv04(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Inventari"));
    Label2 = kit::titolo(this, u"Label2", QStringLiteral("CONFERMA INVENTARIO"));
    Command3 = kit::pulsanteImmagine(this, u"Command3", QStyle::SP_DialogApplyButton,
                                     QStringLiteral("Conferma Inventario"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    ProgressBar1 = kit::avanzamento(this, u"ProgressBar1", MassimoBarra);
    Label1 = kit::etichetta(this, u"Label1", QString());
    Label3 = kit::etichetta(this, u"Label3", items::MessaggioElaborazioneTerminata);

    auto *v = new QVBoxLayout(this);
    v->addWidget(Label2);
    v->addWidget(ProgressBar1);
    v->addWidget(Label1);
    v->addWidget(Label3);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command3);
    pulsanti->addStretch();
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);

    connect(Command3, &QPushButton::clicked, this, &inv04::conferma);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool inv04::apri(const AperturaInventario &apertura)
{
    apertura_ = apertura;
    return true;
}

bool inv04::carica()
{
    ProgressBar1->hide();
    Label3->hide();
    Label1->clear();
    return true;
}

void inv04::conferma()
{
    data::Database db;
    if (!apriArchivioSocieta(db))
        return;
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    auto esito = confermaInventario(db, apertura_.chiave, [this](int fatte, int totale) {
        // The bar keeps within its range whatever the count.
        const qint64 passo = totale > 0 ? qint64(fatte) * PassiBarra / totale : 0;
        ProgressBar1->setValue(int(std::clamp<qint64>(passo, 0, MassimoBarra)));
    });
    ProgressBar1->hide();
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        // A database failure wrote nothing: the editor stays open to retry.
        if (esito.causa() != Causa::Scomparsa)
            return;
    } else {
        Label3->show();
    }
    // The editor and this window close; the list shows the inventories.
    if (registro().aperta(EditoreConferma))
        registro().chiudi(EditoreConferma);
    close();
    if (!registro().registrata(ElencoConferma))
        return;
    if (registro().aperta(ElencoConferma))
        registro().mostra(ElencoConferma);
    else {
        documents::SelezioneDocumenti s;
        s.societa = apertura_.chiave.societa;
        s.anno = apertura_.chiave.anno;
        registro().mostraCon(ElencoConferma, nullptr, s);
    }
}

} // namespace vesk
