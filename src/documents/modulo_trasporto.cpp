#include "documents/modulo_trasporto.h"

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

namespace {

// A choice filled with `voci`, showing the row of code 1 (none: nothing).
void riempiScelta(QComboBox *combo, const QList<documents::VoceTrasporto> &voci, int codice = 1)
{
    combo->clear();
    for (const documents::VoceTrasporto &v : voci)
        combo->addItem(v.descrizione, v.codice);
    combo->setCurrentIndex(combo->findData(codice));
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

QList<Campo> ModuloTrasporto::campi(const QStringList &soltanto)
{
    QList<Campo> tutti = {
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
    if (soltanto.isEmpty())
        return tutti;
    QList<Campo> scelti;
    for (const Campo &c : tutti)
        if (soltanto.contains(c.nome))
            scelti.append(c);
    return scelti;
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

void ModuloTrasporto::rifiuta(QWidget *finestra, const documents::LetturaTrasporto &lettura) const
{
    const bool data =
        lettura.casella == documents::CasellaTrasporto::Data || lettura.casella == documents::CasellaTrasporto::Uscita;
    kit::rifiuta(finestra, lettura.errore, casella(lettura.casella), data ? Icona::Informazione : Icona::Errore);
}

Status ModuloTrasporto::riempi(const data::Database &db, int causale)
{
    const std::pair<QComboBox *, documents::TabellaTrasporto> scelte[] = {
        {DBCombo1, documents::TabellaTrasporto::Aspetto},
        {DBCombo2, documents::TabellaTrasporto::Porto},
        {DBCombo3, documents::TabellaTrasporto::ACura},
        {DBCombo4, documents::TabellaTrasporto::Causali},
    };
    for (const auto &[combo, tabella] : scelte) {
        if (!combo)
            continue;
        auto voci = documents::vociTrasporto(db, tabella);
        if (!voci)
            return voci.failure();
        const bool causali = tabella == documents::TabellaTrasporto::Causali;
        riempiScelta(combo, *voci, causali ? causale : 1);
        if (causali)
            causali_ = *voci;
    }
    causaleScelta_ = false;
    if (!seguita_ && DBCombo4) {
        QObject::connect(DBCombo4, &QComboBox::activated, DBCombo4, [this] { causaleScelta_ = true; });
        seguita_ = true;
    }
    return {};
}

QStringList ModuloTrasporto::campiTestata() const
{
    const std::pair<const QWidget *, const char *> caselle[] = {
        {data2w, "dataus"}, {oraw, "oraus"},       {colliw, "colli"},    {pesow, "peso"},  {spesew, "spese"},
        {DBCombo1, "aspetto"}, {DBCombo2, "porto"}, {DBCombo3, "acura"}, {DBCombo4, "causa"}, {notew, "note"},
    };
    QStringList campi;
    for (const auto &[box, campo] : caselle)
        if (box)
            campi.append(QString::fromLatin1(campo));
    return campi;
}

void ModuloTrasporto::mostra(const data::Row &testata, const QDateTime &adesso)
{
    predefiniti(adesso);
    // A header that keeps only some of the transport fields (a supplier
    // order) gives the others as empty.
    const auto testo = [&](const char *campo) {
        const QString nome = QString::fromLatin1(campo);
        return testata.has(nome) ? testata.text(nome).trimmed() : QString();
    };
    const auto scrivi = [](QLineEdit *box, const QString &t) {
        if (box)
            box->setText(t);
    };
    const auto numero = [&](const char *campo, QLineEdit *box) {
        const QString nome = QString::fromLatin1(campo);
        const QVariant v = testata.has(nome) ? testata.value(nome) : QVariant();
        if (!v.isNull())
            scrivi(box, testoCampo(v, Formato::Numero));
    };
    scrivi(data2w, dataBreve(adesso.date()));
    scrivi(data1w, dataBreve(testo("dataor")));
    if (!testo("dataus").isEmpty())
        scrivi(data2w, dataBreve(testo("dataus")));
    if (!testo("oraus").isEmpty())
        scrivi(oraw, testo("oraus"));
    numero("colli", colliw);
    numero("peso", pesow);
    numero("spese", spesew);
    scrivi(notew, testo("note"));
    const std::pair<QComboBox *, const char *> scelte[] = {
        {DBCombo1, "aspetto"}, {DBCombo2, "porto"}, {DBCombo3, "acura"}, {DBCombo4, "causa"}};
    for (const auto &[combo, campo] : scelte)
        if (combo && !testo(campo).isEmpty())
            mostraTesto(combo, testo(campo));
    causaleScelta_ = false;
}

void ModuloTrasporto::mostraCausale(const QString &descrizione)
{
    if (DBCombo4 && !descrizione.trimmed().isEmpty())
        mostraTesto(DBCombo4, descrizione);
    causaleScelta_ = false;
}

void ModuloTrasporto::blocca(bool si)
{
    for (QLineEdit *b : {data1w, data2w, oraw, colliw, pesow, notew, spesew})
        if (b)
            b->setReadOnly(si);
    for (QComboBox *c : {DBCombo1, DBCombo2, DBCombo3, DBCombo4})
        if (c)
            c->setEnabled(!si);
}

void ModuloTrasporto::predefiniti(const QDateTime &adesso)
{
    const std::pair<QLineEdit *, QString> valori[] = {
        {data1w, dataBreve(adesso.date())},
        {data2w, dataBreve(adesso.date().addDays(1))},
        {oraw, adesso.time().toString(QStringLiteral("HH:mm"))},
        {colliw, QStringLiteral("0")},
        {pesow, QStringLiteral("0")},
        {spesew, QStringLiteral("0")},
        {notew, QString()},
    };
    for (const auto &[box, valore] : valori)
        if (box)
            box->setText(valore);
}

documents::TrasportoDigitato ModuloTrasporto::digitato() const
{
    const auto testo = [](const QLineEdit *box) { return box ? box->text() : QString(); };
    const auto scelto = [](const QComboBox *combo) { return combo ? combo->currentText() : QString(); };
    documents::TrasportoDigitato t;
    t.data = testo(data1w);
    t.uscita = testo(data2w);
    t.ora = testo(oraw);
    t.colli = testo(colliw);
    t.peso = testo(pesow);
    t.spese = testo(spesew);
    t.note = testo(notew);
    t.aspetto = scelto(DBCombo1);
    t.porto = scelto(DBCombo2);
    t.acura = scelto(DBCombo3);
    if (!DBCombo4)
        return t;
    const QVariant codice = DBCombo4->currentData();
    for (const documents::VoceTrasporto &v : causali_)
        if (codice.isValid() && v.codice == codice.toInt())
            t.causale = v;
    // A stored reason its table no longer holds keeps its text.
    if (!t.causale && DBCombo4->currentIndex() >= 0)
        t.causale = documents::VoceTrasporto{0, DBCombo4->currentText(), QString()};
    return t;
}

QWidget *ModuloTrasporto::casella(documents::CasellaTrasporto c) const
{
    switch (c) {
    case documents::CasellaTrasporto::Data: return data1w;
    case documents::CasellaTrasporto::Uscita: return data2w;
    case documents::CasellaTrasporto::Ora: return oraw;
    case documents::CasellaTrasporto::Colli: return colliw;
    case documents::CasellaTrasporto::Peso: return pesow;
    case documents::CasellaTrasporto::Spese: return spesew;
    case documents::CasellaTrasporto::Causale: return DBCombo4;
    case documents::CasellaTrasporto::Nessuna: break;
    }
    return nullptr;
}

} // namespace vesk
