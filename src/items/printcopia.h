#pragma once
// printcopia - "Preview": the preview's twin with nothing drawn on it.
// No window opens it; its "Stampa" prints an empty sheet and takes nothing
// out of the queue.

#include "items/printpreview.h"

namespace vesk {

class printcopia : public printpreview {
    Q_OBJECT
    VESK_FINESTRA(printcopia)
public:
    explicit printcopia(QWidget *parent = nullptr);
    ~printcopia() override;
};

} // namespace vesk
