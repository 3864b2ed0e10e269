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

DefinizioneDocumenti elencoDocumenti(Disposizione disposizione, QList<ColonnaElenco> colonne, const QString &ordine)
{
    DefinizioneDocumenti d;
    d.disposizione = std::move(disposizione);
    d.elenco.tabella = d.disposizione.testata;
    d.elenco.colonne = std::move(colonne);
    d.elenco.ordine = ordine;
    d.elenco.chiave = ordine;
    d.elenco.griglia = QStringLiteral("flex1");
    d.elenco.margine = 250;
    return d;
}

QList<ColonnaElenco> colonneDaCampi(const QList<CampoDocumenti> &campi,
                                    const QHash<QString, std::pair<int, Formato>> &proprie)
{
    QHash<QString, std::pair<int, Formato>> aspetto{{QStringLiteral("dataor"), {1000, Formato::Data}},
                                                    {QStringLiteral("numero"), {800, Formato::Intero}},
                                                    {QStringLiteral("dscsede"), {2500, Formato::Testo}}};
    aspetto.insert(proprie);
    QList<ColonnaElenco> colonne;
    for (const CampoDocumenti &c : campi) {
        const auto [twip, formato] = aspetto.value(c.campo, {1000, Formato::Testo});
        colonne << ColonnaElenco{c.campo, c.intestazione, twip, formato};
    }
    return colonne;
}

QList<ColonnaElenco> colonneImportiTipoAnno(const std::array<int, 5> &twip)
{
    return {{CampiImporti.at(0), QStringLiteral("Imponibile"), twip[0], Formato::Importo},
            {CampiImporti.at(1), QStringLiteral("Iva"), twip[1], Formato::Importo},
            {CampiImporti.at(2), QStringLiteral("Totale"), twip[2], Formato::Importo},
            {QStringLiteral("tipodoc"), QStringLiteral("Tipo Doc."), twip[3], Formato::Testo},
            {QStringLiteral("anno"), QStringLiteral("Anno"), twip[4], Formato::Intero}};
}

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

QStringList celleDocumento(const data::Row &r, const CelleDocumento &c)
{
    const auto testo = [&r](const QString &campo) { return r.has(campo) ? r.text(campo) : QString(); };
    const auto numero = [&r, &c](const QString &campo) {
        const QVariant v = r.has(campo) ? r.value(campo) : QVariant();
        return c.numero ? c.numero(v) : numeroStampato(v);
    };
    const auto taglia = [&c](const QString &t, int larghezza) {
        return c.riempi ? t.leftJustified(larghezza, QLatin1Char(' '), true) : t.left(larghezza);
    };
    QStringList celle{numero(QStringLiteral("numero")), dataBreve(testo(QStringLiteral("dataor"))),
                      taglia(testo(c.parte), 30),
                      c.conSede ? taglia(testo(QStringLiteral("dscsede")), 25) : QString()};
    for (const QString &campo : c.numeri)
        celle << numero(campo);
    for (const QString &campo : c.testi)
        celle << testo(campo);
    return celle;
}

ImpostazioneElenco impostazioneDocumenti(const QString &titolo, QList<ColonnaStampa> colonne,
                                         const TestataRiquadri &riquadri,
                                         const QList<std::pair<QString, QString>> &totali)
{
    ImpostazioneElenco e;
    e.titolo = titolo;
    e.colonne = std::move(colonne);
    e.righePerPagina = 50;
    e.riquadri = riquadri;
    e.altezzaIntestazioni = 15;
    e.altezzaRiga = 10;
    e.totali = {{2, 70, {{4, QStringLiteral(" Totali ")}}}, {70, 140}};
    for (int i = 0; i < totali.size(); ++i) {
        const double da = 140 + 100 * i; // double: a page position
        CellaTotali cella{da, i + 1 < totali.size() ? da + 100 : 445};
        if (!totali.at(i).first.isEmpty())
            cella.testi = {{da + 2, totali.at(i).first}, {da + 50, totali.at(i).second}};
        e.totali << cella;
    }
    return e;
}

QList<ColonnaStampa> colonneImporti(const QString &parte)
{
    return {{2, 40, QStringLiteral("Numero")},        {40, 80, QStringLiteral(" Data ")},
            {80, 190, parte},                          {190, 290, QStringLiteral("  Sede   ")},
            {290, 330, QStringLiteral(" Imponibile")}, {330, 370, QStringLiteral("  Iva  ")},
            {370, 410, QStringLiteral(" Totale ")},    {410, 445, QStringLiteral("  Tipo ")}};
}

QList<std::pair<QString, QString>> totaliImporti(const QString &imponibile, const QString &iva,
                                                 const QString &totale)
{
    return {{QStringLiteral("Imponibile ="), imponibile},
            {QStringLiteral(" Iva  ="), iva},
            {QStringLiteral("Totale ="), totale}};
}

QGridLayout *righeTotali(const QList<std::pair<QLabel *, QLineEdit *>> &voci)
{
    auto *griglia = new QGridLayout;
    int riga = 0;
    for (auto [etichetta, casella] : voci) {
        griglia->addWidget(etichetta, riga, 0);
        griglia->addWidget(casella, riga, 1);
        ++riga;
    }
    return griglia;
}

ElencoConPulsanti::ElencoConPulsanti(DefinizioneDocumenti definizione, PulsantiDocumenti bottoni, QWidget *parent)
    : FinestraDocumenti(std::move(definizione), {}, parent), pulsanti_(std::move(bottoni))
{
    if (!pulsanti_.titoloAnnuale.isEmpty())
        setWindowTitle(pulsanti_.titoloAnnuale);
    flex1 = griglia();
    Command4 = kit::pulsante(this, u"Command4", QStringLiteral("Gestione "));
    connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
    if (pulsanti_.conStampa) {
        Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Stampa"));
        connect(Command1, &QPushButton::clicked, this, [this] { stampaDocumento(); });
    }
    if (pulsanti_.conTotali) {
        Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Stampa Elenco"));
        Command5 = kit::pulsante(this, u"Command5", QStringLiteral("Calcola Totali"));
        connect(Command2, &QPushButton::clicked, this, [this] { stampa(); });
        connect(Command5, &QPushButton::clicked, this, &ElencoConPulsanti::caltot);
    }
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"));
    connect(Command3, &QPushButton::clicked, this, [this] { uscita(); });
}

void ElencoConPulsanti::pulsantiADestra()
{
    pulsanti()->addStretch();
    for (QPushButton *b : {Command1, Command4, Command3})
        if (b)
            pulsanti()->addWidget(b);
    ordineTab(kit::nellOrdine(pulsanti()));
}

ElencoConPulsanti::VoceTotale ElencoConPulsanti::voceTotale(QStringView nomeEtichetta, const QString &testo,
                                                           QStringView nomeCasella, int twip)
{
    const VoceTotale v{kit::etichetta(this, nomeEtichetta, testo), kit::casella(this, nomeCasella)};
    v.second->setReadOnly(true);
    v.second->setAlignment(Qt::AlignRight);
    v.second->setMaximumWidth(kit::twip(twip));
    totali_ << v.first << v.second;
    return v;
}

bool ElencoConPulsanti::carica()
{
    if (!pulsanti_.editore.isEmpty())
        Command4->setEnabled(registro().registrata(pulsanti_.editore));
    if (Command1 && !pulsanti_.stampa.isEmpty())
        Command1->setEnabled(registro().registrata(pulsanti_.stampa));
    mostraTotali(false);
    if (!FinestraDocumenti::carica())
        return false;
    if (!pulsanti_.titoloAnnuale.isEmpty())
        setWindowTitle(titoloSocietaAnno(pulsanti_.titoloAnnuale, selezione().societa, selezione().anno));
    return true;
}

void ElencoConPulsanti::mostraTotali(bool si)
{
    totaliMostrati_ = si;
    for (QWidget *w : std::as_const(totali_))
        w->setVisible(si);
}

void ElencoConPulsanti::caltot()
{
    auto s = somme();
    if (!s) {
        messaggio(s.error(), Icona::Errore);
        return;
    }
    scriviTotali(*s);
    mostraTotali(true);
}

bool ElencoConPulsanti::scriviImporti(const SommeDocumenti &s, QLineEdit *imponibile, QLineEdit *iva,
                                      QLineEdit *totale)
{
    if (s.documenti <= 0)
        return false;
    imponibile->setText(formatta(s.somme.value(0), MascheraImponibileElenco));
    iva->setText(formatta(s.somme.value(1), MascheraImponibileElenco));
    totale->setText(formatta(s.somme.value(2), MascheraTotaleElenco));
    return true;
}

void ElencoConPulsanti::dopoLettura()
{
    if (totaliMostrati_)
        caltot();
}

std::optional<ChiaveDocumento> ElencoConPulsanti::documentoDi(const std::optional<data::Row> &riga,
                                                              const QString &rifiuto)
{
    const auto chiave = riga ? documentoDellaRiga(selezione().societa, *riga) : std::nullopt;
    if (!chiave)
        messaggio(rifiuto, Icona::Nessuna);
    return chiave;
}

std::optional<ChiaveDocumento> ElencoConPulsanti::documentoInArchivio(const std::optional<data::Row> &riga,
                                                                      const QString &rifiuto)
{
    const auto chiave = documentoDi(riga, rifiuto);
    if (!chiave)
        return std::nullopt;
    auto letta = rigaRiletta(*riga);
    if (!letta) {
        errore(letta.error());
        return std::nullopt;
    }
    if (!*letta) {
        messaggio(testoSparita(), Icona::Avviso);
        rileggiSulPosto(QStringLiteral("numero"));
        return std::nullopt;
    }
    return chiave;
}

ElencoConTotali::ElencoConTotali(DefinizioneDocumenti definizione, PulsantiDocumenti bottoni,
                                 DefinizioneTotali totali, QWidget *parent)
    : ElencoConPulsanti(
          [&definizione] {
              definizione.somme = CampiImporti;
              return std::move(definizione);
          }(),
                        [&bottoni] {
                            bottoni.conStampa = true;
                            bottoni.conTotali = true;
                            return std::move(bottoni);
                        }(),
                        parent),
      totali_(std::move(totali))
{
    std::tie(Label1, tivaw) = voceTotale(u"Label1", QStringLiteral(" Iva"), u"tivaw", 1500);
    std::tie(Label2, timpw) = voceTotale(u"Label2", QStringLiteral(" Imponibile"), u"timpw", 1500);
    std::tie(Label3, totaw) = voceTotale(u"Label3", QStringLiteral(" Totale"), u"totaw", 1500);
    for (QPushButton *b : {Command4, Command1, Command2, Command5, Command3})
        pulsanti()->addWidget(b, 0, Qt::AlignBottom);
    pulsanti()->addStretch();
    pulsanti()->addLayout(righeTotali({{Label1, tivaw}, {Label2, timpw}, {Label3, totaw}}));
    ordineTab(kit::nellOrdine(pulsanti()));
}

bool ElencoConTotali::carica()
{
    tivaw->clear();
    timpw->clear();
    totaw->clear();
    return ElencoConPulsanti::carica();
}

void ElencoConTotali::scriviTotali(const SommeDocumenti &s)
{
    if (!scriviImporti(s, timpw, tivaw, totaw)) {
        timpw->clear();
        tivaw->clear();
        totaw->clear();
    }
}

ImpostazioneElenco ElencoConTotali::impostazioneStampa() const
{
    // A bound not given prints no date after its word, never the date of day 0.
    return impostazioneDocumenti(totali_.titolo, colonneImporti(totali_.colonnaParte),
                                 TestataRiquadri{contesto().descrizione_societa, selezione().dal, selezione().al},
                                 totaliImporti(timpw->text(), tivaw->text(), totaw->text()));
}

void ElencoConTotali::stampa()
{
    const CelleDocumento celle = totali_.celle;
    stampaRighe(impostazioneStampa(), [&celle](const data::Row &r) { return celleDocumento(r, celle); },
                totali_.titolo.trimmed());
}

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
