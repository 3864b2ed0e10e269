#include "searches/fil03.h"

#include "admin/comandi.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/stampanti.h"
#include "documents/elenco_con_totali.h"
#include "documents/elenco_documenti.h"
#include "sales/delivery/bol04.h"
#include "sales/editor/fat02.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace vesk::searches;

namespace {

const QString FinestraControllo = QStringLiteral("FIL02");

DefinizioneElenco elencoControllo()
{
    DefinizioneElenco d;
    d.tabella = TabellaControllo;
    d.colonne = {{QStringLiteral("dataor"), QStringLiteral("Data"), 1000, Formato::Data},
                 {QStringLiteral("numero"), QStringLiteral("Numero"), 800, Formato::Intero},
                 {QStringLiteral("dsccliente"), QStringLiteral("Cliente"), 2000},
                 {QStringLiteral("dscsede"), QStringLiteral("Sede"), 2500},
                 {QStringLiteral("totimp"), QStringLiteral("Imponibile"), 1000, Formato::Numero},
                 {QStringLiteral("totiva"), QStringLiteral("Iva"), 1000, Formato::Numero},
                 {QStringLiteral("totale"), QStringLiteral("Totale"), 1000, Formato::Numero},
                 {QStringLiteral("tipodoc"), QStringLiteral("Tipo doc."), 1000},
                 {QStringLiteral("anno"), QStringLiteral("Anno"), 600, Formato::Intero},
                 {QStringLiteral("codlis"), QStringLiteral("Listino"), 600},
                 {QStringLiteral("codutente"), QStringLiteral("Società"), 0, Formato::Intero}};
    d.ordine = QStringLiteral("numero");
    d.poi = {QStringLiteral("anno"), QStringLiteral("tipodoc")};
    d.griglia = QStringLiteral("flex1");
    d.margine = 250;
    return d;
}

QLineEdit *casellaTotale(QWidget *w, QStringView nome)
{
    QLineEdit *c = kit::casellaGrigia(w, nome);
    c->setAlignment(Qt::AlignRight);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    c->setPalette(p);
    return c;
}

QPushButton *colorato(QPushButton *b, const QColor &colore)
{
    QPalette p = b->palette();
    p.setColor(QPalette::Button, colore);
    b->setPalette(p);
    b->setAutoFillBackground(true);
    return b;
}

// A text cut or padded with blanks to `n` characters.
QString aMisura(const QString &testo, int n) { return testo.left(n).leftJustified(n, QLatin1Char(' ')); }

} // namespace

fil03::fil03(QWidget *parent) : FinestraElenco(elencoControllo(), {}, parent)
{
    setWindowTitle(QStringLiteral("Gestione Fatture"));
    flex1 = griglia();
    costruisciPulsanti();
    ordineTab({Command4, Command2, Command5, Command3});
}

void fil03::costruisciPulsanti()
{
    Command4 = colorato(kit::pulsante(this, u"Command4", QStringLiteral("Gestione "),
                                      QStringLiteral("Visualizza o Modifica Ordine")),
                        QColor(192, 255, 255));
    Command2 = colorato(kit::pulsante(this, u"Command2", QStringLiteral("Stampa Elenco"), QStringLiteral("Stampa Fattura")),
                        QColor(255, 224, 192));
    Command5 = colorato(kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"), QStringLiteral("Stampa Fattura")),
                        QColor(192, 255, 192));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral(" Iva"));
    tivaw = casellaTotale(this, u"tivaw");
    Label2 = kit::etichetta(this, u"Label2", QStringLiteral(" Imponibile"));
    timpw = casellaTotale(this, u"timpw");
    Label3 = kit::etichetta(this, u"Label3", QStringLiteral(" Totale"));
    totaw = casellaTotale(this, u"totaw");
    auto *totali = new QGridLayout;
    int riga = 0;
    for (const auto &[etichetta, casella] : {std::pair{Label1, tivaw}, std::pair{Label2, timpw}, std::pair{Label3, totaw}}) {
        totali->addWidget(etichetta, riga, 0);
        totali->addWidget(casella, riga++, 1);
    }
    pulsanti()->addWidget(Command4);
    pulsanti()->addWidget(Command2);
    pulsanti()->addWidget(Command5);
    pulsanti()->addStretch();
    pulsanti()->addLayout(totali);
    pulsanti()->addWidget(Command3);
    // "Gestione " does nothing.
    connect(Command2, &QPushButton::clicked, this, &fil03::stampa);
    connect(Command5, &QPushButton::clicked, this, &fil03::caltot);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool fil03::apri(const PeriodoControllo &periodo)
{
    periodo_ = periodo;
    return true;
}

bool fil03::carica()
{
    if (contesto().codice_societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    for (QLineEdit *c : {tivaw, timpw, totaw}) {
        c->clear();
        kit::mostraConEtichetta(c, false);
    }
    for (QLabel *l : {Label1, Label2, Label3})
        l->hide();
    return FinestraElenco::carica();
}

void fil03::caltot()
{
    const QList<data::Row> righe = righeMostrate();
    if (!modello()->errore().isEmpty()) {
        messaggio(modello()->errore(), Icona::Errore);
        return;
    }
    if (!righe.isEmpty()) {
        const SommeControllo s = sommeControllo(righe);
        timpw->setText(formatta(s.imponibile, documents::MascheraImponibileElenco));
        tivaw->setText(formatta(s.iva, documents::MascheraImponibileElenco));
        totaw->setText(formatta(s.totale, documents::MascheraTotaleElenco));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, tivaw, Label2, timpw, Label3, totaw})
        w->show();
}

QStringList fil03::celle(const data::Row &r)
{
    return {testoStampa(r.value(QStringLiteral("numero"))),
            dataBreve(r.text(QStringLiteral("dataor"))),
            aMisura(r.text(QStringLiteral("dsccliente")), 30),
            aMisura(r.text(QStringLiteral("dscsede")), 25),
            testoStampa(r.value(QStringLiteral("totimp"))),
            testoStampa(r.value(QStringLiteral("totiva"))),
            testoStampa(r.value(QStringLiteral("totale"))),
            r.text(QStringLiteral("tipodoc"))};
}

ImpostazioneElenco fil03::impostazioneStampa() const
{
    ImpostazioneElenco e;
    e.titolo = QStringLiteral("CONTROLLO DOCUMENTI");
    e.colonne = {{2, 40, QStringLiteral("Numero")},        {40, 80, QStringLiteral(" Data ")},
                 {80, 190, QStringLiteral(" Cliente  ")},   {190, 290, QStringLiteral("  Sede   ")},
                 {290, 330, QStringLiteral(" Imponibile")}, {330, 370, QStringLiteral("  Iva  ")},
                 {370, 410, QStringLiteral(" Totale ")},    {410, 445, QStringLiteral("  Tipo ")}};
    e.righePerPagina = 50;
    // A bound not given prints no date after its word, never the date of day 0.
    e.riquadri = TestataRiquadri{contesto().descrizione_societa, periodo_.dal, periodo_.al};
    e.altezzaIntestazioni = 15;
    e.altezzaRiga = 10;
    e.totali = {{2, 70, {{4, QStringLiteral(" Totali ")}}},
                {70, 140},
                {140, 240, {{142, QStringLiteral("Imponibile =")}, {190, timpw->text()}}},
                {240, 340, {{242, QStringLiteral(" Iva  =")}, {290, tivaw->text()}}},
                {340, 445, {{342, QStringLiteral("Totale =")}, {390, totaw->text()}}}};
    return e;
}

void fil03::stampa()
{
    QList<QStringList> righe;
    for (const data::Row &r : righeMostrate())
        righe.append(celle(r));
    if (!modello()->errore().isEmpty()) {
        messaggio(modello()->errore(), Icona::Errore);
        return;
    }
    auto s = apriStampante(QString(), LavoroStampa{QStringLiteral("CONTROLLO DOCUMENTI"), 1});
    if (!s) {
        messaggio(s.error(), Icona::Avviso);
        return;
    }
    stampaElenco(**s, impostazioneStampa(), righe, QDate::currentDate());
    if (Status fatto = (*s)->fine(); !fatto)
        messaggio(fatto.error(), Icona::Errore);
}

// The row's own document, by its company, year and number: a delivery
// note in its editor, an invoice or credit note in the invoice editor.
void fil03::rigaConfermata(const data::Row &riga)
{
    const int societa = riga.isNull(QStringLiteral("codutente")) ? contesto().codice_societa
                                                                 : int(riga.integer(QStringLiteral("codutente")));
    const auto chiave = documents::documentoDellaRiga(societa, riga);
    if (!chiave) {
        messaggio(documents::MsgScegliDocumento, Icona::Nessuna);
        return;
    }
    const QString tipo = riga.text(QStringLiteral("tipodoc")).trimmed();
    if (tipo.compare(QStringLiteral("DDTVEN"), Qt::CaseInsensitive) == 0)
        registro().mostra<bol04>(this, sales::delivery::AperturaBolla{*chiave, false});
    else
        registro().mostra<fat02>(this, sales::invoicing::AperturaDocumento{*chiave, tipo});
}

void fil03::closeEvent(QCloseEvent *ev)
{
    FinestraElenco::closeEvent(ev);
    // Whatever closed the list, the user is back at the check's filters.
    if (ev->isAccepted() && !registro().chiudeTutte())
        registro().mostra(FinestraControllo);
}

} // namespace vesk
