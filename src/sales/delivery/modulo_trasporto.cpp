#include "sales/delivery/modulo_trasporto.h"

#include "core/formato.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>

namespace vesk {

using namespace vesk::sales::delivery;

namespace {

// A choice filled with `voci`, showing the row of code 1 (none: nothing).
void riempiScelta(QComboBox *combo, const QList<VoceTrasporto> &voci)
{
    combo->clear();
    for (const VoceTrasporto &v : voci)
        combo->addItem(v.descrizione, v.codice);
    combo->setCurrentIndex(combo->findData(1));
}

} // namespace

QList<Campo> ModuloTrasporto::campi()
{
    return {
        Campo{&data1w, u"data1w", {}, u"Data Doc."}.conLarghezza(10),
        Campo{&data2w, u"data2w", {}, u"Data Uscita"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo{&oraw, u"oraw", {}, u"Ora Uscita"}.conLarghezza(8).affiancatoAlPrecedente(),
        Campo{&colliw, u"colliw", {}, u"Nr.Colli"}.conLarghezza(10),
        Campo{&pesow, u"pesow", {}, u"Peso(Kg)"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo{&DBCombo1, u"DBCombo1", {}, u"Aspetto", Formato::Scelta},
        Campo{&DBCombo2, u"DBCombo2", {}, u"Porto", Formato::Scelta}.affiancatoAlPrecedente(),
        Campo{&DBCombo3, u"DBCombo3", {}, u"Trasporto a cura del", Formato::Scelta},
        Campo{&DBCombo4, u"DBCombo4", {}, u"Causale", Formato::Scelta}.affiancatoAlPrecedente().senzaInvio(),
        Campo{&notew, u"notew", {}, u"Note"}.conLarghezza(50),
        Campo{&spesew, u"spesew", {}, u"Spese Trasporto"}.conLarghezza(12),
    };
}

Status ModuloTrasporto::riempi(const data::Database &db)
{
    const std::pair<QComboBox *, TabellaTrasporto> scelte[] = {
        {DBCombo1, TabellaTrasporto::Aspetto},
        {DBCombo2, TabellaTrasporto::Porto},
        {DBCombo3, TabellaTrasporto::ACura},
        {DBCombo4, TabellaTrasporto::Causali},
    };
    for (const auto &[combo, tabella] : scelte) {
        auto voci = vociTrasporto(db, tabella);
        if (!voci)
            return voci.failure();
        riempiScelta(combo, *voci);
        if (tabella == TabellaTrasporto::Causali)
            causali_ = *voci;
    }
    return {};
}

void ModuloTrasporto::predefiniti(const QDateTime &adesso)
{
    data1w->setText(dataBreve(adesso.date()));
    data2w->setText(dataBreve(adesso.date().addDays(1)));
    oraw->setText(adesso.time().toString(QStringLiteral("HH:mm")));
    for (QLineEdit *zero : {colliw, pesow, spesew})
        zero->setText(QStringLiteral("0"));
    notew->clear();
}

TrasportoDigitato ModuloTrasporto::digitato() const
{
    TrasportoDigitato t;
    t.data = data1w->text();
    t.uscita = data2w->text();
    t.ora = oraw->text();
    t.colli = colliw->text();
    t.peso = pesow->text();
    t.spese = spesew->text();
    t.note = notew->text();
    t.aspetto = DBCombo1->currentText();
    t.porto = DBCombo2->currentText();
    t.acura = DBCombo3->currentText();
    const int i = DBCombo4->currentIndex();
    if (i >= 0 && i < causali_.size())
        t.causale = causali_[i];
    return t;
}

QWidget *ModuloTrasporto::casella(CasellaTrasporto c) const
{
    switch (c) {
    case CasellaTrasporto::Data: return data1w;
    case CasellaTrasporto::Uscita: return data2w;
    case CasellaTrasporto::Ora: return oraw;
    case CasellaTrasporto::Colli: return colliw;
    case CasellaTrasporto::Peso: return pesow;
    case CasellaTrasporto::Spese: return spesew;
    case CasellaTrasporto::Causale: return DBCombo4;
    case CasellaTrasporto::Nessuna: break;
    }
    return nullptr;
}

} // namespace vesk
