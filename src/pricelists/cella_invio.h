#pragma once
// The cell editor of the item's price-list grids: Enter stores the typed
// value as any editor does, then runs the grid's own Enter action on the
// row, as Enter pressed on the grid itself would.

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QStyledItemDelegate>
#include <functional>
#include <utility>

namespace vesk::pricelists {

class DelegatoInvio : public QStyledItemDelegate {
public:
    DelegatoInvio(QObject *genitore, std::function<void()> dopoInvio)
        : QStyledItemDelegate(genitore), dopoInvio_(std::move(dopoInvio)) {}

protected:
    bool eventFilter(QObject *editor, QEvent *ev) override
    {
        const bool invio = ev->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent *>(ev)->key() == Qt::Key_Enter);
        const bool esito = QStyledItemDelegate::eventFilter(editor, ev);
        // The editor commits its value in a queued call; the Enter action
        // is queued after it, so it sees the value stored.
        if (invio && dopoInvio_)
            QMetaObject::invokeMethod(this, dopoInvio_, Qt::QueuedConnection);
        return esito;
    }

private:
    std::function<void()> dopoInvio_;
};

} // namespace vesk::pricelists
