#pragma once
// A surface that shows a drawing made through the print layer.  The
// window hands it its drawing routine once; the surface runs it into a
// picture for its current size and plays that picture on every repaint,
// so a drawing covered by another window comes back without being drawn
// again, and the same routine serves the window, the paper and the tests'
// recording device.

#include <QPicture>
#include <QWidget>
#include <functional>

namespace vesk {

class Stampa;

class SuperficieDisegno : public QWidget {
    Q_OBJECT
public:
    using Disegno = std::function<void(Stampa &)>;

    SuperficieDisegno(QWidget *genitore, QStringView nome);

    // Draws `disegno` from now on (nothing: an empty surface).
    void imposta(Disegno disegno);
    void svuota() { imposta({}); }
    bool vuota() const { return !disegno_; }
    // How many times the routine ran: once per size of the surface.
    int disegnate() const { return disegnate_; }
    const QPicture &figura() const { return figura_; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void ridisegna();

    Disegno disegno_;
    QPicture figura_;
    QSize misura_;
    int disegnate_ = 0;
};

} // namespace vesk
