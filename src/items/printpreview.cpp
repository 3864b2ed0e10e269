#include "items/printpreview.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace vesk {

printpreview::printpreview(QWidget *parent) : printpreview(QStringLiteral("Stampa etichette"), parent) {}

printpreview::printpreview(const QString &titolo, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(titolo);
    costruisci();
}

printpreview::~printpreview() = default;

void printpreview::costruisci()
{
    QPalette bianco = palette();
    bianco.setColor(QPalette::Window, Qt::white);
    setPalette(bianco);
    setAutoFillBackground(true);
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Annulla"));
    // Room for the whole page of labels beside the buttons.
    resize(int(items::LarghezzaPaginaEtichette) + Command1->sizeHint().width(), 520);
    setWindowState(windowState() | Qt::WindowMaximized);
    posizionaPulsanti();
    connect(Command1, &QPushButton::clicked, this, &printpreview::stampa);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool printpreview::carica()
{
    if (!apriArchivioSocieta(db_))
        return false;
    return true;
}

void printpreview::mostraPagina(const items::PaginaEtichette &pagina)
{
    pagina_ = pagina;
    update();
}

void printpreview::stampa()
{
    // The page as drawn here, not the window's picture: the buttons never
    // reach the paper.
    if (auto fatto = items::stampaPagine(db_, {pagina_}); !fatto)
        errore(fatto.error());
}

void printpreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    items::disegnaPaginaSu(p, this, pagina_);
}

// "Stampa" in the top right corner, "Annulla" right below it.
void printpreview::posizionaPulsanti()
{
    Command1->adjustSize();
    Command2->resize(Command1->size());
    Command1->move(width() - Command1->width(), 0);
    Command2->move(Command1->x(), Command1->height());
}

void printpreview::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    posizionaPulsanti();
}

void printpreview::closeEvent(QCloseEvent *ev)
{
    // Leaving the preview leaves the label window too.
    if (registro().aperta(QStringLiteral("Printfrm")))
        registro().chiudi(QStringLiteral("Printfrm"));
    ev->accept();
}

} // namespace vesk
