#include "admin/arc01.h"

#include "core/kit.h"

#include "admin/archivi.h"
#include "admin/cartella_archivi.h"
#include "core/contesto.h"
#include "core/impostazioni.h"
#include "core/messaggi.h"
#include "core/percorsi.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace vesk {

namespace {
// The settings record's path field, which holds the path whole.
constexpr int LunghezzaPercorso = decltype(RecordImpostazioni::percorso)::size;
} // namespace

arc01::arc01(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Selezione Archivio"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Selezionare l'archivio desiderato"));
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Selezionare il percorso "));
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Archivio in Linea"));
    lineaw = kit::casella(this, u"lineaw");
    lineaw->setReadOnly(true);
    Dir1 = kit::pulsante(this, u"Dir1", QString());
    Dir1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    Command1 = kit::pulsante(this, u"Command1", QString());
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command1->setToolTip(QStringLiteral("Conferma"));
    Command2 = kit::pulsante(this, u"Command2", QString());
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Command2->setToolTip(QStringLiteral("Uscita"));

    auto *g = new QGridLayout(this);
    g->addWidget(Label3, 0, 0);
    g->addWidget(lineaw, 0, 1, 1, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Dir1, 1, 1, 1, 2);
    g->addWidget(Label1, 2, 0, 1, 3);
    g->addWidget(File1, 3, 0, 1, 3);
    g->addWidget(Command1, 4, 1);
    g->addWidget(Command2, 4, 2);

    connect(Dir1, &QPushButton::clicked, this, &arc01::sceltaCartella);
    connect(File1, &QListWidget::itemClicked, this, &arc01::sceltaFile);
    connect(Command1, &QPushButton::clicked, this, &arc01::conferma);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool arc01::carica()
{
    Contesto &c = contesto();
    auto letto = leggiImpostazioni(percorsi::fileImpostazioni());
    if (!letto) {
        errore(letto.error());
        return false;
    }
    if (!letto->avvisi.isEmpty())
        avviso(letto->avvisi.join(QLatin1Char('\n')));
    c.record_impostazioni = letto->record;
    lineaw->setText(letto->record.percorso.trimmed());
    // The list starts where either archive window last was, else in the
    // data folder.
    mostraCartella(c.cartella_archivio.isEmpty() ? percorsi::cartellaDati() : c.cartella_archivio);
    return true;
}

void arc01::sceltaCartella()
{
    const QString scelta = archivi::chiediCartella(this, Label2->text().trimmed(), cartella_);
    if (!scelta.isEmpty())
        mostraCartella(scelta);
}

void arc01::mostraCartella(const QString &cartella)
{
    cartella_ = cartella;
    archivi::elencaCartella(Dir1, File1, cartella);
}

void arc01::sceltaFile(QListWidgetItem *voce)
{
    if (!voce)
        return;
    const QString percorso = percorsi::relativo(cartella_ + QLatin1Char('/') + voce->text());
    if (percorso.size() > LunghezzaPercorso) {
        errore(QStringLiteral("ATTENZIONE !!! Il percorso dell'archivio supera i %1 caratteri e non può essere registrato.")
                   .arg(LunghezzaPercorso));
        return;
    }
    contesto().file_archivio = percorso;
    lineaw->setText(percorso);
}

void arc01::conferma()
{
    Contesto &c = contesto();
    // Read again, so that a change made to the record meanwhile stays.
    auto letto = leggiImpostazioni(percorsi::fileImpostazioni());
    if (!letto) {
        errore(letto.error());
        return;
    }
    RecordImpostazioni record = letto->record;
    record.percorso = c.file_archivio.value();
    auto scritto = scriviImpostazioni(percorsi::fileImpostazioni(), record);
    if (!scritto) {
        errore(scritto.error());
        return;
    }
    c.archivio_scelto = QStringLiteral("SI");
    c.record_impostazioni = record;
    close();
    if (registro().aperta(QStringLiteral("main")))
        registro().ricarica(QStringLiteral("main"));
}

} // namespace vesk
