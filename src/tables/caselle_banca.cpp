#include "tables/caselle_banca.h"

#include "core/formato.h"
#include "core/kit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vesk::tables {

namespace {

// A balance as its box shows it: plain, with the Italian decimal comma.
QString testoSaldo(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

void coppia(QGridLayout *g, int riga, int colonna, const QString &etichetta, QWidget *casella)
{
    auto *l = new QLabel(etichetta, g->parentWidget());
    l->setBuddy(casella);
    g->addWidget(l, riga, colonna);
    g->addWidget(casella, riga, colonna + 1);
}

} // namespace

void CaselleBanca::creaCaselle(QWidget *finestra, QGridLayout *griglia)
{
    Codicew = kit::casella(finestra, u"Codicew");
    Codicew->setReadOnly(true);
    codfiw = kit::casella(finestra, u"codfiw", 16);
    pivaw = kit::casella(finestra, u"pivaw", 11);
    indirw = kit::casella(finestra, u"indirw", 45);
    capw = kit::casella(finestra, u"capw", 5);
    cittaw = kit::casella(finestra, u"cittaw", 30);
    provw = kit::casella(finestra, u"provw", 2);
    naziow = kit::casella(finestra, u"naziow", 50);
    tel1w = kit::casella(finestra, u"tel1w", 20);
    tel2w = kit::casella(finestra, u"tel2w", 20);
    faxw = kit::casella(finestra, u"faxw", 20);
    abiww = kit::casella(finestra, u"abiww", 5);
    cabww = kit::casella(finestra, u"cabww", 5);
    ccw = kit::casella(finestra, u"ccw", 20);
    notew = kit::casella(finestra, u"notew");
    saldow = kit::casella(finestra, u"saldow");
    datasaw = kit::casella(finestra, u"datasaw", 10);

    int r = griglia->rowCount();
    coppia(griglia, r, 0, QStringLiteral("Codice"), Codicew);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("Codice Fiscale"), codfiw);
    coppia(griglia, r, 2, QStringLiteral("Partita IVA"), pivaw);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("Indirizzo"), indirw);
    coppia(griglia, r, 2, QStringLiteral("C.A.P."), capw);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("Città"), cittaw);
    coppia(griglia, r, 2, QStringLiteral("Prov."), provw);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("e-mail"), naziow);
    ++r;
    auto *telefoni = new QGroupBox(QStringLiteral("Telefoni:"), finestra);
    auto *t = new QGridLayout(telefoni);
    coppia(t, 0, 0, QStringLiteral("1° Numero"), tel1w);
    coppia(t, 0, 2, QStringLiteral("2° Numero"), tel2w);
    coppia(t, 1, 0, QStringLiteral("TeleFax"), faxw);
    griglia->addWidget(telefoni, r, 0, 1, 4);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("ABI"), abiww);
    coppia(griglia, r, 2, QStringLiteral("CAB"), cabww);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("C/C"), ccw);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("Note"), notew);
    ++r;
    coppia(griglia, r, 0, QStringLiteral("Saldo"), saldow);
    coppia(griglia, r, 2, QStringLiteral("Alla data"), datasaw);
}

QList<QWidget *> CaselleBanca::caselleBanca() const
{
    return {codfiw, pivaw, indirw, capw, cittaw, provw, naziow, tel1w, tel2w, faxw, abiww, cabww, ccw, notew, saldow, datasaw};
}

void CaselleBanca::azzeraBanca()
{
    for (QLineEdit *c : {codfiw, pivaw, indirw, capw, cittaw, provw, tel1w, tel2w, faxw, abiww, cabww, ccw, naziow, notew})
        c->clear();
    saldow->setText(QStringLiteral("0"));
    datasaw->clear();
}

void CaselleBanca::mostraBanca(const data::Row &riga)
{
    const std::pair<QLineEdit *, const char16_t *> testi[] = {
        {indirw, u"indirizzo"}, {cittaw, u"citta"}, {codfiw, u"codfis"},   {naziow, u"nazione"}, {pivaw, u"piva"},
        {capw, u"cap"},         {provw, u"provincia"}, {tel1w, u"telefono1"}, {tel2w, u"telefono2"}, {faxw, u"fax"},
        {abiww, u"abi"},        {cabww, u"cab"},    {ccw, u"cc"},          {notew, u"note"},
    };
    for (const auto &[box, colonna] : testi) {
        const QString v = riga.text(QString::fromUtf16(colonna));
        if (!v.isEmpty())
            box->setText(v);
    }
    const double saldo = riga.real(QStringLiteral("saldo"));
    if (saldo != 0)
        saldow->setText(testoSaldo(saldo));
    const QString data = dataBreve(riga.text(QStringLiteral("datasa")));
    if (!data.isEmpty())
        datasaw->setText(data);
    Codicew->setText(QString::number(riga.integer(QStringLiteral("codbanca"))));
}

std::variant<RecordTabella, CaselleBanca::Rifiuto> CaselleBanca::leggiBanca() const
{
    std::optional<QDate> data;
    if (!datasaw->text().trimmed().isEmpty()) {
        data = leggiData(datasaw->text().trimmed());
        if (!data)
            return Rifiuto{DataErrata, datasaw};
    }
    double saldo = 0;
    if (!saldow->text().trimmed().isEmpty()) {
        const std::optional<double> letto = leggiNumero(saldow->text().trimmed());
        if (!letto)
            return Rifiuto{SaldoErrato, saldow};
        saldo = *letto;
    }
    RecordTabella r = {
        {QStringLiteral("codfis"), codfiw->text()},     {QStringLiteral("piva"), pivaw->text()},
        {QStringLiteral("indirizzo"), indirw->text()},  {QStringLiteral("cap"), capw->text()},
        {QStringLiteral("citta"), cittaw->text()},      {QStringLiteral("provincia"), provw->text()},
        {QStringLiteral("nazione"), naziow->text()},    {QStringLiteral("telefono1"), tel1w->text()},
        {QStringLiteral("telefono2"), tel2w->text()},   {QStringLiteral("fax"), faxw->text()},
        {QStringLiteral("abi"), abiww->text()},         {QStringLiteral("cab"), cabww->text()},
        {QStringLiteral("cc"), ccw->text()},            {QStringLiteral("note"), notew->text()},
        {QStringLiteral("saldo"), saldo},
    };
    if (data)
        r.append({QStringLiteral("datasa"), *data});
    return r;
}

} // namespace vesk::tables
