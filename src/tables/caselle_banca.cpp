#include "tables/caselle_banca.h"

#include "core/kit.h"
#include "tables/dichiarazioni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vesk::tables {

QString etichettaBanca(QStringView colonna)
{
    static const data::TableDecl banche = tabellaBanche();
    const data::Column *c = banche.column(colonna.toString());
    Q_ASSERT(c);
    return c ? c->intestazione() : colonna.toString();
}

void CaselleBanca::disponiBanca(QWidget *finestra, QGridLayout *griglia, const Campi &campi)
{
    Codicew = kit::casella(finestra, u"Codicew");
    Codicew->setReadOnly(true);

    int r = griglia->rowCount();
    auto *codice = new QLabel(etichettaBanca(u"codbanca"), finestra);
    codice->setBuddy(Codicew);
    griglia->addWidget(codice, r, 0);
    griglia->addWidget(Codicew, r, 1);
    ++r;
    campi.affianca(griglia, r, 0, codfiw);
    campi.affianca(griglia, r, 2, pivaw);
    ++r;
    campi.affianca(griglia, r, 0, indirw);
    campi.affianca(griglia, r, 2, capw);
    ++r;
    campi.affianca(griglia, r, 0, cittaw);
    campi.affianca(griglia, r, 2, provw);
    ++r;
    campi.affianca(griglia, r, 0, naziow);
    ++r;
    auto *telefoni = new QGroupBox(QStringLiteral("Telefoni:"), finestra);
    auto *t = new QGridLayout(telefoni);
    campi.affianca(t, 0, 0, tel1w);
    campi.affianca(t, 0, 2, tel2w);
    campi.affianca(t, 1, 0, faxw);
    griglia->addWidget(telefoni, r, 0, 1, 4);
    ++r;
    campi.affianca(griglia, r, 0, abiww);
    campi.affianca(griglia, r, 2, cabww);
    ++r;
    campi.affianca(griglia, r, 0, ccw);
    ++r;
    campi.affianca(griglia, r, 0, notew);
    ++r;
    campi.affianca(griglia, r, 0, saldow);
    campi.affianca(griglia, r, 2, datasaw);
}

QList<QWidget *> CaselleBanca::caselleBanca() const
{
    return {codfiw, pivaw, indirw, capw, cittaw, provw, naziow, tel1w, tel2w, faxw, abiww, cabww, ccw, notew, saldow, datasaw};
}

void CaselleBanca::azzeraBanca(const Campi &campi)
{
    campi.azzera();
    saldow->setText(QStringLiteral("0"));
}

void CaselleBanca::mostraBanca(const Campi &campi, const data::Row &riga)
{
    campi.carica(riga);
    if (saldow->text().isEmpty())
        saldow->setText(QStringLiteral("0"));
    Codicew->setText(QString::number(riga.integer(QStringLiteral("codbanca"))));
}

std::variant<RecordTabella, CaselleBanca::Rifiuto> CaselleBanca::leggiBanca(const Campi &campi) const
{
    const Lettura letta = campi.leggi();
    if (!letta.ok())
        return Rifiuto{letta.errore, letta.casella};
    RecordTabella r;
    for (const auto &[colonna, valore] : letta.valori) {
        // The name goes with the window's description; an empty date box
        // keeps the stored date; an empty balance is 0.
        if (colonna == QLatin1String("dscbanca") || (colonna == QLatin1String("datasa") && valore.isNull()))
            continue;
        r.append({colonna, colonna == QLatin1String("saldo") && valore.isNull() ? QVariant(0.0) : valore});
    }
    return r;
}

} // namespace vesk::tables
