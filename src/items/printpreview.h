#pragma once
// printpreview - "Stampa etichette": the page of barcode labels as it comes
// out on paper; "Stampa" prints it and takes its rows out of the queue.

#include "core/registro.h"
#include "data/database.h"
#include "items/etichette.h"

#include <QWidget>

class QPushButton;

namespace vesk {

class printpreview : public QWidget, public Caricabile {
    Q_OBJECT
    VESK_FINESTRA(printpreview)
public:
    explicit printpreview(QWidget *parent = nullptr);
    ~printpreview() override;

    bool carica() override;

    QPushButton *Command1 = nullptr;        // "Stampa"
    QPushButton *Command2 = nullptr;        // "Annulla"

    // The page shown, and printed by "Stampa".
    void mostraPagina(const items::PaginaEtichette &pagina);
    const items::PaginaEtichette &pagina() const { return pagina_; }
    // "Stampa": prints the page on the default printer, then takes its
    // printed rows out of the queue.
    void stampa();

protected:
    // For the copy window, which shows and prints an empty page.
    printpreview(const QString &titolo, QWidget *parent);

    void paintEvent(QPaintEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void costruisci();
    void posizionaPulsanti();

    data::Database db_;
    items::PaginaEtichette pagina_;
};

} // namespace vesk
