// The reference for start-up times: a bare Qt program that shows one
// empty window and ends.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
