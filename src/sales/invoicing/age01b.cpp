#include "sales/invoicing/age01b.h"

#include "core/kit.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace vesk {

age01b::age01b(QWidget *parent) : ReportFatturato(3500, parent)
{
    f_costi = kit::spunta(this, u"f_costi", QStringLiteral("Stampa controllo costi"));
    comandi()->addWidget(f_costi);
}

void age01b::disegna(Stampa &s, const QString &societa, const QDate &oggi) const
{
    sales::invoicing::stampaFatturatoTabella(s, fatture(), selezione(), societa, oggi, f_costi->isChecked());
}

} // namespace vesk
