#include "tables/caselle_banca.h"

#include "core/kit.h"
#include "tables/dichiarazioni.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vesk::tables {

namespace {

// A box beside its label, the label being the box's in the field table.
void coppia(QGridLayout *g, int riga, int colonna, const Campi &campi, QWidget *casella)
{
    const Campo *c = campi.campoDi(casella);
    auto *l = new QLabel(c ? c->etichetta : QString(), g->parentWidget());
    l->setBuddy(casella);
    g->addWidget(l, riga, colonna);
    g->addWidget(casella, riga, colonna + 1);
}

} // namespace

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
    coppia(griglia, r, 0, campi, codfiw);
    coppia(griglia, r, 2, campi, pivaw);
    ++r;
    coppia(griglia, r, 0, campi, indirw);
    coppia(griglia, r, 2, campi, capw);
    ++r;
    coppia(griglia, r, 0, campi, cittaw);
    coppia(griglia, r, 2, campi, provw);
    ++r;
    coppia(griglia, r, 0, campi, naziow);
    ++r;
    auto *telefoni = new QGroupBox(QStringLiteral("Telefoni:"), finestra);
    auto *t = new QGridLayout(telefoni);
    coppia(t, 0, 0, campi, tel1w);
    coppia(t, 0, 2, campi, tel2w);
    coppia(t, 1, 0, campi, faxw);
    griglia->addWidget(telefoni, r, 0, 1, 4);
    ++r;
    coppia(griglia, r, 0, campi, abiww);
    coppia(griglia, r, 2, campi, cabww);
    ++r;
    coppia(griglia, r, 0, campi, ccw);
    ++r;
    coppia(griglia, r, 0, campi, notew);
    ++r;
    coppia(griglia, r, 0, campi, saldow);
    coppia(griglia, r, 2, campi, datasaw);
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
