#pragma once
// The boxes of a bank or of the cash desk, the same in its two windows,
// declared once as rows of the window's field table (labels and lengths
// from the declaration of `banche`), with the layout, the checks and the
// record they share.

#include "core/campi.h"
#include "core/tabella_gestita.h"

#include <QList>
#include <QString>
#include <variant>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace vesk::tables {

inline const QString DataErrata = QStringLiteral("La data inserita non è corretta !!!");

// The declared heading of a column of `banche`: the label of its box.
QString etichettaBanca(QStringView colonna);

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

    // The rows of the sixteen input boxes for the field table of
    // `Finestra`, the window class that holds these members, in tab order.
    template <class Finestra>
    static QList<Campo> campiBanca();

    // Makes the code box on `finestra` and lays it out in `griglia` with
    // the sixteen boxes, each beside its label.
    void disponiBanca(QWidget *finestra, QGridLayout *griglia, const Campi &campi);
    // The sixteen input boxes (not the code).
    QList<QWidget *> caselleBanca() const;
    // The boxes of `campi` empty, the balance "0".
    void azzeraBanca(const Campi &campi);
    // A stored bank into the boxes: every column, a balance without value
    // as "0", the code.
    void mostraBanca(const Campi &campi, const data::Row &riga);

    struct Rifiuto {
        QString testo;
        QWidget *casella = nullptr;
    };
    // The columns besides code and name, or the check that refused them.
    // An empty date box leaves the stored date as it is.
    std::variant<RecordTabella, Rifiuto> leggiBanca(const Campi &campi) const;
};

template <class Finestra>
QList<Campo> CaselleBanca::campiBanca()
{
    // A member of this struct as a member of the window, so that the field
    // table stores the box in the window it makes it for.
    using Casella = QLineEdit *Finestra::*;
    const auto campo = [](Casella membro, QStringView nome, QStringView colonna, Formato formato = Formato::Testo) {
        return Campo{membro, nome, colonna, etichettaBanca(colonna), formato};
    };
    return {
        campo(VESK_CASELLA(codfiw), u"codfis"),
        campo(VESK_CASELLA(pivaw), u"piva"),
        campo(VESK_CASELLA(indirw), u"indirizzo"),
        campo(VESK_CASELLA(capw), u"cap"),
        campo(VESK_CASELLA(cittaw), u"citta"),
        campo(VESK_CASELLA(provw), u"provincia"),
        campo(VESK_CASELLA(naziow), u"nazione"),
        campo(VESK_CASELLA(tel1w), u"telefono1"),
        campo(VESK_CASELLA(tel2w), u"telefono2"),
        campo(VESK_CASELLA(faxw), u"fax"),
        campo(VESK_CASELLA(abiww), u"abi"),
        campo(VESK_CASELLA(cabww), u"cab"),
        campo(VESK_CASELLA(ccw), u"cc"),
        campo(VESK_CASELLA(notew), u"note"),
        campo(VESK_CASELLA(saldow), u"saldo", Formato::Numero),
        // A date typed with its separators: "31/12/2024".
        campo(VESK_CASELLA(datasaw), u"datasa", Formato::Data).conLarghezza(10),
    };
}

} // namespace vesk::tables
