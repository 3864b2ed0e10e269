#include "cashbook/finestra_grafico.h"

#include "cashbook/prima_nota.h"
#include "core/contesto.h"
#include "core/messaggi.h"
#include "core/superficie.h"

#include <QVBoxLayout>

namespace vesk {

using namespace vesk::cashbook;

FinestraGrafico::FinestraGrafico(QString parte, bool soloNonPagate, const QString &titolo)
    : soloNonPagate_(soloNonPagate)
{
    setWindowTitle(titolo);
    scelta_.parte = std::move(parte);
    scelta_.soloNonPagate = soloNonPagate;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    Picture1 = new SuperficieDisegno(this, u"Picture1");
    v->addWidget(Picture1, 1);
    // A size of its own, so that the opening does not fit the window to
    // its contents; it is maximized when it shows.
    resize(800, 600);
}

void FinestraGrafico::showEvent(QShowEvent *evento)
{
    // Placing the window on the screen made it a normal one again.
    if (!(windowState() & Qt::WindowMaximized))
        setWindowState(windowState() | Qt::WindowMaximized);
    QWidget::showEvent(evento);
}

bool FinestraGrafico::apri(const SceltaGrafico &scelta)
{
    const QString parte = scelta_.parte;
    scelta_ = scelta;
    // The window's own party, whatever the choice says.
    scelta_.parte = parte;
    data_ = true;
    return true;
}

bool FinestraGrafico::carica()
{
    if (!data_) {
        scelta_.societa = contesto().codice_societa;
        scelta_.soloNonPagate = soloNonPagate_;
    }
    if (scelta_.societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    auto db = archivioSocieta();
    if (!db) {
        errore(db.error());
        return false;
    }
    auto somme = sommeCategorie(*db, scelta_);
    if (!somme) {
        errore(somme.error());
        return false;
    }
    somme_ = *somme;
    mostraCaricamento();
    if (somme_.vuote()) {
        Picture1->svuota();
        messaggio(MsgNessunaScadenza, Icona::Informazione);
        return true;
    }
    Picture1->imposta([this](Stampa &s) { disegna(s); });
    return true;
}

} // namespace vesk
