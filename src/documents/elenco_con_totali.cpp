#include "documents/elenco_con_totali.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "core/tasti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk::documents {

QString numeroStampato(const QVariant &v)
{
    const QString t = testoStampa(v, true);
    return t.isEmpty() ? t : t + QLatin1Char(' ');
}

QVariant valoreCella(const data::Row &r, const char *campo)
{
    const QString c = QString::fromLatin1(campo);
    return r.has(c) ? r.value(c) : QVariant();
}

QString testoCella(const data::Row &r, const char *campo)
{
    const QString c = QString::fromLatin1(campo);
    return r.has(c) ? r.text(c) : QString();
}

ElencoConTotali::ElencoConTotali(DefinizioneDocumenti definizione, DefinizioneTotali totali, QWidget *parent)
    : FinestraDocumenti(std::move(definizione), {}, parent), totali_(std::move(totali))
{
    flex1 = griglia();
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa Elenco"));
    Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral(" Iva"));
    tivaw = kit::casella(this, u"tivaw");
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral(" Imponibile"));
    timpw = kit::casella(this, u"timpw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral(" Totale"));
    totaw = kit::casella(this, u"totaw");
    auto *griglia = new QGridLayout;
    int riga = 0;
    for (auto [etichetta, casella] : {std::pair{Label1, tivaw}, std::pair{Label2, timpw}, std::pair{Label3, totaw}}) {
        casella->setReadOnly(true);
        casella->setAlignment(Qt::AlignRight);
        casella->setMaximumWidth(kit::twip(1500));
        griglia->addWidget(etichetta, riga, 0);
        griglia->addWidget(casella, riga, 1);
        ++riga;
    }
    for (QPushButton *b : {Command4, Command1, Command2, Command5, Command3})
        pulsanti()->addWidget(b, 0, Qt::AlignBottom);
    pulsanti()->addStretch();
    pulsanti()->addLayout(griglia);
    connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
    connect(Command1, &QPushButton::clicked, this, [this] { stampaDocumento(); });
    connect(Command2, &QPushButton::clicked, this, &ElencoConTotali::stampa);
    connect(Command5, &QPushButton::clicked, this, &ElencoConTotali::caltot);
    connect(Command3, &QPushButton::clicked, this, &ElencoConTotali::uscita);
    ordineTab({Command4, Command1, Command2, Command5, Command3});
}

bool ElencoConTotali::carica()
{
    tivaw->clear();
    timpw->clear();
    totaw->clear();
    mostraTotali(false);
    return FinestraDocumenti::carica();
}

void ElencoConTotali::mostraTotali(bool si)
{
    totaliMostrati_ = si;
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(tivaw), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(timpw), static_cast<QWidget *>(Label3), static_cast<QWidget *>(totaw)})
        w->setVisible(si);
}

void ElencoConTotali::caltot()
{
    auto s = somme();
    if (!s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    if (s->documenti > 0) {
        timpw->setText(formatta(s->somme.value(0), MascheraImponibileElenco));
        tivaw->setText(formatta(s->somme.value(1), MascheraImponibileElenco));
        totaw->setText(formatta(s->somme.value(2), MascheraTotaleElenco));
    } else {
        timpw->clear();
        tivaw->clear();
        totaw->clear();
    }
    mostraTotali(true);
}

void ElencoConTotali::dopoLettura()
{
    if (totaliMostrati_)
        caltot();
}

ImpostazioneElenco ElencoConTotali::impostazioneStampa() const
{
    ImpostazioneElenco e;
    e.titolo = totali_.titolo;
    e.colonne = {{2, 40, QStringLiteral("Numero")},        {40, 80, QStringLiteral(" Data ")},
                 {80, 190, totali_.colonnaParte},           {190, 290, QStringLiteral("  Sede   ")},
                 {290, 330, QStringLiteral(" Imponibile")}, {330, 370, QStringLiteral("  Iva  ")},
                 {370, 410, QStringLiteral(" Totale ")},    {410, 445, QStringLiteral("  Tipo ")}};
    e.righePerPagina = 50;
    // A bound not given prints no date after its word, never the date of day 0.
    e.riquadri = TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al};
    e.altezzaIntestazioni = 15;
    e.altezzaRiga = 10;
    e.totali = {{2, 70, {{4, QStringLiteral(" Totali ")}}},
                {70, 140},
                {140, 240, {{142, QStringLiteral("Imponibile =")}, {190, timpw->text()}}},
                {240, 340, {{242, QStringLiteral(" Iva  =")}, {290, tivaw->text()}}},
                {340, 445, {{342, QStringLiteral("Totale =")}, {390, totaw->text()}}}};
    return e;
}

void ElencoConTotali::stampa() { stampaRighe(impostazioneStampa(), totali_.celle, totali_.titolo.trimmed()); }

void ElencoConTotali::uscita()
{
    close();
    if (registro().registrata(totali_.selezione))
        registro().mostra(totali_.selezione);
}

bool ElencoConTotali::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == flex1 && eInvio(ev)) {
        invio();
        return true;
    }
    return FinestraDocumenti::eventFilter(obj, ev);
}

} // namespace vesk::documents
