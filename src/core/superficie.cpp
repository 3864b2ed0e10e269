#include "core/superficie.h"

#include "core/stampa.h"

#include <QPainter>

namespace vesk {

SuperficieDisegno::SuperficieDisegno(QWidget *genitore, QStringView nome) : QWidget(genitore)
{
    setObjectName(nome.toString());
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SuperficieDisegno::imposta(Disegno disegno)
{
    disegno_ = std::move(disegno);
    ridisegna();
    update();
}

void SuperficieDisegno::ridisegna()
{
    misura_ = size();
    figura_ = QPicture();
    if (!disegno_)
        return;
    StampaSuFigura s(size());
    disegno_(s);
    if (s.fine())
        figura_ = s.figura();
    ++disegnate_;
}

void SuperficieDisegno::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    if (size() != misura_)
        ridisegna();
}

void SuperficieDisegno::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPicture(0, 0, figura_);
}

} // namespace vesk
