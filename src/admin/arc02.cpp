#include "admin/arc02.h"

#include "core/kit.h"

#include "admin/archivi.h"
#include "admin/cartella_archivi.h"
#include "core/contesto.h"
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

arc02::arc02(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Creazione Nuovo archivio"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Selezionare l'archivio da cui copiare"));
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral("Selezionare il persocorso desiderato"));
    Label4 = kit::etichetta(this, u"Label4", QStringLiteral("File selezionato"));
    copiaw = kit::casella(this, u"copiaw");
    copiaw->setReadOnly(true);
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral("Digitare percorso/nome file"));
    nuovow = kit::casella(this, u"nuovow");
    Command3 = kit::pulsante(this, u"Command3", QString());
    Command3->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Command3->setToolTip(QStringLiteral("Sfoglia"));
    Dir1 = kit::pulsante(this, u"Dir1", QString());
    Dir1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    Command1 = kit::pulsante(this, u"Command1", QString());
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command1->setToolTip(QStringLiteral("Copia"));
    Command2 = kit::pulsante(this, u"Command2", QString());
    Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Command2->setToolTip(QStringLiteral("Uscita"));

    auto *g = new QGridLayout(this);
    g->addWidget(Label3, 0, 0);
    g->addWidget(Dir1, 0, 1, 1, 2);
    g->addWidget(Label1, 1, 0, 1, 3);
    g->addWidget(File1, 2, 0, 1, 3);
    g->addWidget(Label4, 3, 0);
    g->addWidget(copiaw, 3, 1, 1, 2);
    g->addWidget(Label2, 4, 0);
    g->addWidget(nuovow, 4, 1);
    g->addWidget(Command3, 4, 2);
    g->addWidget(Command1, 5, 1);
    g->addWidget(Command2, 5, 2);

    connect(Dir1, &QPushButton::clicked, this, &arc02::sceltaCartella);
    connect(File1, &QListWidget::itemClicked, this, &arc02::sceltaFile);
    connect(Command3, &QPushButton::clicked, this, &arc02::sceltaNuovo);
    connect(Command1, &QPushButton::clicked, this, &arc02::copia);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool arc02::carica()
{
    const Contesto &c = contesto();
    mostraCartella(c.cartella_archivio.isEmpty() ? percorsi::cartellaDati() : c.cartella_archivio);
    return true;
}

void arc02::sceltaCartella()
{
    const QString scelta = archivi::chiediCartella(this, Label3->text(), cartella_);
    if (!scelta.isEmpty())
        mostraCartella(scelta);
}

void arc02::mostraCartella(const QString &cartella)
{
    cartella_ = cartella;
    archivi::elencaCartella(Dir1, File1, cartella);
}

void arc02::sceltaFile(QListWidgetItem *voce)
{
    if (!voce)
        return;
    const QString percorso = percorsi::relativo(cartella_ + QLatin1Char('/') + voce->text());
    // The shared variable keeps only a path that fits it whole; the copy
    // itself takes the file from the list.
    if (percorso.size() <= decltype(Contesto::file_archivio)::size)
        contesto().file_archivio = percorso;
    copiaw->setText(percorso);
}

void arc02::sceltaNuovo()
{
    const QString scelta = scegliFile(
        {TipoDialogo::Salva, Label2->text(), percorsi::cartellaDati(), QStringLiteral("*.db")}, this);
    if (scelta.isEmpty())
        return;
    QString nome = percorsi::relativo(scelta);
    if (nome.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        nome.chop(3);
    nuovow->setText(nome);
}

void arc02::copia()
{
    if (nuovow->text().trimmed().isEmpty()) {
        errore(QStringLiteral("Attenzione il nuovo nome non può essere in bianco"));
        return;
    }
    const QListWidgetItem *voce = File1->currentItem();
    if (!voce || !voce->isSelected()) {
        errore(QStringLiteral("Attenzione !!! Selezionare l'archivio da cui copiare."));
        return;
    }
    const QString sorgente = cartella_ + QLatin1Char('/') + voce->text();
    copiaw->setText(percorsi::relativo(sorgente));
    auto fatto = archivi::copia(sorgente, archivi::destinazioneCopia(nuovow->text()), archivi::archiviInUso());
    if (!fatto) {
        errore(fatto.error());
        return;
    }
    close();
}

} // namespace vesk
