#include "sales/delivery/modulo_trasporto.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/tasti.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

// Shows `testo` in the choice: its row, or the text on its own when no
// row has it (a stored description the table no longer holds).
void mostraTesto(QComboBox *combo, const QString &testo)
{
    const QString t = testo.trimmed();
    int i = combo->findText(t, Qt::MatchFixedString);
    if (i < 0) {
        combo->insertItem(0, t, QVariant());
        i = 0;
    }
    combo->setCurrentIndex(i);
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

void ModuloTrasporto::disponi(QWidget *finestra, Campi &campi, QPushButton *conferma, QPushButton *uscita)
{
    auto *v = new QVBoxLayout(finestra);
    campi.disponi(v);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(conferma);
    pulsanti->addWidget(uscita);
    v->addLayout(pulsanti);
    campi.ordineTab();
    campi.allaFine(conferma);
    OpzioniTasti tasti;
    tasti.fuoco = verdeChiaro();
    tasti.altrove = grigioChiaro();
    campi.installa(finestra, tasti);
    QObject::connect(uscita, &QPushButton::clicked, finestra, &QWidget::close);
}

void ModuloTrasporto::rifiuta(QWidget *finestra, const LetturaTrasporto &lettura) const
{
    const bool data = lettura.casella == CasellaTrasporto::Data || lettura.casella == CasellaTrasporto::Uscita;
    kit::rifiuta(finestra, lettura.errore, casella(lettura.casella), data ? Icona::Informazione : Icona::Errore);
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
    causaleScelta_ = false;
    if (!seguita_) {
        QObject::connect(DBCombo4, &QComboBox::activated, DBCombo4, [this] { causaleScelta_ = true; });
        seguita_ = true;
    }
    return {};
}

void ModuloTrasporto::mostra(const data::Row &testata, const QDateTime &adesso)
{
    predefiniti(adesso);
    data2w->setText(dataBreve(adesso.date()));
    const auto testo = [&](const char *campo) { return testata.text(QString::fromLatin1(campo)).trimmed(); };
    const auto numero = [&](const char *campo, QLineEdit *box) {
        const QVariant v = testata.value(QString::fromLatin1(campo));
        if (!v.isNull())
            box->setText(testoCampo(v, Formato::Numero));
    };
    data1w->setText(dataBreve(testo("dataor")));
    if (!testo("dataus").isEmpty())
        data2w->setText(dataBreve(testo("dataus")));
    if (!testo("oraus").isEmpty())
        oraw->setText(testo("oraus"));
    numero("colli", colliw);
    numero("peso", pesow);
    numero("spese", spesew);
    notew->setText(testo("note"));
    const std::pair<QComboBox *, const char *> scelte[] = {
        {DBCombo1, "aspetto"}, {DBCombo2, "porto"}, {DBCombo3, "acura"}, {DBCombo4, "causa"}};
    for (const auto &[combo, campo] : scelte)
        if (!testo(campo).isEmpty())
            mostraTesto(combo, testo(campo));
    causaleScelta_ = false;
}

void ModuloTrasporto::blocca(bool si)
{
    for (QLineEdit *b : {data1w, data2w, oraw, colliw, pesow, notew, spesew})
        b->setReadOnly(si);
    for (QComboBox *c : {DBCombo1, DBCombo2, DBCombo3, DBCombo4})
        c->setEnabled(!si);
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
    const QVariant codice = DBCombo4->currentData();
    for (const VoceTrasporto &v : causali_)
        if (codice.isValid() && v.codice == codice.toInt())
            t.causale = v;
    // A stored reason its table no longer holds keeps its text.
    if (!t.causale && DBCombo4->currentIndex() >= 0)
        t.causale = VoceTrasporto{0, DBCombo4->currentText(), QString()};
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
