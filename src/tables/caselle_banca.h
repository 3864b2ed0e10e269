#pragma once
// The boxes of a bank or of the cash desk, the same in its two windows,
// with the checks and the record they share.

#include "core/tabella_gestita.h"

#include <QList>
#include <QString>
#include <variant>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace vesk::tables {

inline const QString DataErrata = QStringLiteral("La data inserita non è corretta !!!");
inline const QString SaldoErrato = QStringLiteral("Il Saldo inserito non è corretto !!!");

struct CaselleBanca {
    QLineEdit *Codicew = nullptr;       // the code, shown only
    QLineEdit *codfiw = nullptr;
    QLineEdit *pivaw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *cittaw = nullptr;
    QLineEdit *provw = nullptr;
    QLineEdit *naziow = nullptr;        // e-mail address
    QLineEdit *tel1w = nullptr;
    QLineEdit *tel2w = nullptr;
    QLineEdit *faxw = nullptr;
    QLineEdit *abiww = nullptr;
    QLineEdit *cabww = nullptr;
    QLineEdit *ccw = nullptr;
    QLineEdit *notew = nullptr;
    QLineEdit *saldow = nullptr;
    QLineEdit *datasaw = nullptr;

    // Creates the boxes on `finestra` and lays them out in `griglia`.
    void creaCaselle(QWidget *finestra, QGridLayout *griglia);
    // The sixteen input boxes (not the code).
    QList<QWidget *> caselleBanca() const;
    // The text boxes empty, the balance "0", the date empty.
    void azzeraBanca();
    // A stored bank into the boxes: texts that are not empty, balance and
    // date when they hold a value, the code.
    void mostraBanca(const data::Row &riga);

    struct Rifiuto {
        QString testo;
        QLineEdit *casella = nullptr;
    };
    // The columns besides code and name, or the check that refused them.
    // An empty date box leaves the stored date as it is.
    std::variant<RecordTabella, Rifiuto> leggiBanca() const;
};

} // namespace vesk::tables
