// The controls and layout of the company card.

#include "admin/ute07.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vesk {

namespace {

QLineEdit *casella(QWidget *genitore, const char *nome, int massimo = 0)
{
    auto *c = new QLineEdit(genitore);
    c->setObjectName(QString::fromLatin1(nome));
    if (massimo > 0)
        c->setMaxLength(massimo);
    return c;
}

QLineEdit *password(QWidget *genitore, const char *nome)
{
    QLineEdit *c = casella(genitore, nome);
    c->setEchoMode(QLineEdit::Password);
    return c;
}

QCheckBox *spunta(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *c = new QCheckBox(testo, genitore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QComboBox *combo(QWidget *genitore, const char *nome)
{
    auto *c = new QComboBox(genitore);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QGroupBox *cornice(QWidget *genitore, const char *nome, const QString &titolo)
{
    auto *g = new QGroupBox(titolo, genitore);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

// Rows of "label: box" in a grid.
void righe(QGridLayout *g, const QList<std::pair<QString, QWidget *>> &voci, int colonna = 0)
{
    int riga = g->rowCount();
    for (const auto &[etichetta, w] : voci) {
        g->addWidget(new QLabel(etichetta, w->parentWidget()), riga, colonna);
        g->addWidget(w, riga, colonna + 1);
        ++riga;
    }
}

QPushButton *pulsanteImmagine(QWidget *genitore, const char *nome, QStyle::StandardPixmap icona, const QString &suggerimento)
{
    auto *b = new QPushButton(genitore);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(genitore->style()->standardIcon(icona));
    b->setIconSize(QSize(32, 32));
    b->setToolTip(suggerimento);
    return b;
}

} // namespace

void ute07::costruisci()
{
    auto *g = new QGridLayout(this);
    g->addWidget(costruisciSocieta(), 0, 0);
    g->addWidget(costruisciConti(), 0, 1);
    g->addWidget(costruisciPosta(), 0, 2);

    Command4 = pulsanteImmagine(this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Aggiorna dati utente"));
    Command6 = pulsanteImmagine(this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    g->addLayout(pulsanti, 1, 0, 1, 3);
}

QWidget *ute07::costruisciSocieta()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);

    auto *dati = new QGridLayout;
    desutew = casella(p, "desutew", 30);
    codfiw = casella(p, "codfiw", 16);
    pivaw = casella(p, "pivaw", 11);
    indirw = casella(p, "indirw", 30);
    capw = casella(p, "capw", 5);
    cittaw = casella(p, "cittaw", 20);
    provw = casella(p, "provw", 2);
    attivw = casella(p, "attivw", 20);
    notew = casella(p, "notew");
    DBCombo3 = combo(p, "DBCombo3");
    righe(dati, {{QStringLiteral("Ragione sociale"), desutew}, {QStringLiteral("Codice F."), codfiw},
                 {QStringLiteral("Partita IVA"), pivaw}, {QStringLiteral("Indirizzo"), indirw},
                 {QStringLiteral("C.A.P."), capw}, {QStringLiteral("Città"), cittaw},
                 {QStringLiteral("Prov."), provw}, {QStringLiteral("Attività"), attivw},
                 {QStringLiteral("Note :"), notew}, {QStringLiteral("Società"), DBCombo3}});
    v->addLayout(dati);

    frameTelefoni = cornice(p, "frameTelefoni", QStringLiteral("Telefoni"));
    auto *tel = new QGridLayout(frameTelefoni);
    telefono1w = casella(frameTelefoni, "telefono1w");
    telefono2w = casella(frameTelefoni, "telefono2w");
    righe(tel, {{QStringLiteral("Tel"), telefono1w}, {QStringLiteral("Cell"), telefono2w}});
    v->addWidget(frameTelefoni);

    frameBanca = cornice(p, "frameBanca", QStringLiteral("Banca:"));
    auto *banca = new QGridLayout(frameBanca);
    bancaw = casella(frameBanca, "bancaw");
    abiw = casella(frameBanca, "abiw", 5);
    cabw = casella(frameBanca, "cabw", 5);
    ccw = casella(frameBanca, "ccw");
    cinw = casella(frameBanca, "cinw", 5);
    righe(banca, {{QStringLiteral("Nome"), bancaw}, {QStringLiteral("ABI"), abiw}, {QStringLiteral("CAB"), cabw},
                  {QStringLiteral("C/C:"), ccw}, {QStringLiteral("CIN"), cinw}});
    v->addWidget(frameBanca);
    auto *iban = new QGridLayout;
    ibanw = casella(p, "ibanw");
    righe(iban, {{QStringLiteral("Codice iban"), ibanw}});
    v->addLayout(iban);

    frameDestinazione = cornice(p, "frameDestinazione", QStringLiteral("Destinazione merci"));
    auto *dest = new QGridLayout(frameDestinazione);
    dintw = casella(frameDestinazione, "dintw", 50);
    destw = casella(frameDestinazione, "destw", 50);
    dcapw = casella(frameDestinazione, "dcapw", 5);
    dlocw = casella(frameDestinazione, "dlocw", 20);
    dprw = casella(frameDestinazione, "dprw", 2);
    righe(dest, {{QStringLiteral("Intestazione"), dintw}, {QStringLiteral("Indirizzo"), destw},
                 {QStringLiteral("C.A.P."), dcapw}, {QStringLiteral("Località"), dlocw}, {QStringLiteral("Prov."), dprw}});
    v->addWidget(frameDestinazione);
    v->addStretch();
    return p;
}

QWidget *ute07::costruisciConti()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);

    DBCombo2 = combo(p, "DBCombo2");
    DBCombo4 = combo(p, "DBCombo4");
    righe(g, {{QStringLiteral("Anno contabile produzione"), DBCombo2}, {QStringLiteral("Anno Contabile"), DBCombo4}});

    // Group, account and sub-account, and the account's name beside them.
    int riga = g->rowCount();
    const auto terna = [&](const QString &etichetta, const char *gr, const char *co, const char *so, const char *des,
                           QLineEdit *&grw, QLineEdit *&cow, QLineEdit *&sow, QLineEdit **desw) {
        g->addWidget(new QLabel(etichetta, p), riga, 0);
        auto *caselle = new QHBoxLayout;
        grw = casella(p, gr, 2);
        cow = casella(p, co, 2);
        sow = casella(p, so, 6);
        for (QLineEdit *c : {grw, cow, sow}) {
            c->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto"));
            c->setMaximumWidth(c == sow ? 70 : 36);
            caselle->addWidget(c);
        }
        if (desw) {
            *desw = casella(p, des);
            (*desw)->setReadOnly(true);
            (*desw)->setFocusPolicy(Qt::NoFocus);
            (*desw)->setMinimumWidth(180);
            caselle->addWidget(*desw);
        } else {
            caselle->addStretch();
        }
        g->addLayout(caselle, riga, 1);
        ++riga;
    };
    terna(QStringLiteral("Banca"), "grbanw", "cobanw", "sobanw", "desbanw", grbanw, cobanw, sobanw, &desbanw);
    terna(QStringLiteral("Cassa"), "grcasw", "cocasw", "socasw", "descasw", grcasw, cocasw, socasw, &descasw);
    terna(QStringLiteral("Arr.incassi"), "grarrw", "coarrw", "soarrw", "desarrw", grarrw, coarrw, soarrw, &desarrw);
    terna(QStringLiteral("Arr. Pagam."), "grarfw", "coarfw", "soarfw", "desarfw", grarfw, coarfw, soarfw, &desarfw);
    terna(QStringLiteral("Conto Ricavi"), "grricw", "coricw", "soricw", "", grricw, coricw, soricw, nullptr);
    terna(QStringLiteral("C.  Acquisti"), "gracqw", "coacqw", "soacqw", "", gracqw, coacqw, soacqw, nullptr);
    terna(QStringLiteral("Conto Bolli"), "grbolw", "cobolw", "sobolw", "desbolw", grbolw, cobolw, sobolw, &desbolw);
    terna(QStringLiteral("C.Trasporti"), "grtraw", "cotraw", "sotraw", "destraw", grtraw, cotraw, sotraw, &destraw);

    cauincw = casella(p, "cauincw", 2);
    caupagw = casella(p, "caupagw", 2);
    righe(g, {{QStringLiteral("Causale Inc."), cauincw}, {QStringLiteral("Causale Pag."), caupagw}});
    g->setRowStretch(g->rowCount(), 1);
    return p;
}

QWidget *ute07::costruisciPosta()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);

    framePec = cornice(p, "framePec", QStringLiteral("Posta elettronica Certificata(PEC)"));
    auto *pec = new QGridLayout(framePec);
    userw = casella(framePec, "userw");
    miapecw = casella(framePec, "miapecw");
    miapasw = password(framePec, "miapasw");
    miaserverw = casella(framePec, "miaserverw");
    miaportaw = casella(framePec, "miaportaw");
    miassl = spunta(framePec, "miassl", QStringLiteral("SSL"));
    righe(pec, {{QStringLiteral("User"), userw}, {QStringLiteral("Nome"), miapecw}, {QStringLiteral("Password"), miapasw},
                {QStringLiteral("Server Posta Uscita"), miaserverw}, {QStringLiteral("Numero Porta Uscita"), miaportaw}});
    pec->addWidget(miassl, pec->rowCount(), 1);
    v->addWidget(framePec);

    const auto riquadro = [&](const char *nome, const QString &titolo, QWidget *&dentro) {
        QGroupBox *f = cornice(p, nome, titolo);
        auto *l = new QVBoxLayout(f);
        dentro->setParent(f);
        l->addWidget(dentro);
        v->addWidget(f);
    };
    QWidget *w = pecsdiw = casella(p, "pecsdiw");
    riquadro("framePecSdi", QStringLiteral("Posta elettronica SDI"), w);
    w = codicesdiw = casella(p, "codicesdiw");
    riquadro("frameCodiceSdi", QStringLiteral("Codice SDI"), w);
    w = emailcommw = casella(p, "emailcommw");
    riquadro("frameCommercialista", QStringLiteral("Email Commercialista(Pec o Normale)"), w);
    w = percorsofatturew = casella(p, "percorsofatturew");
    riquadro("frameFatture", QStringLiteral("Percorso Fatture(PDF/XML)"), w);
    fftp = spunta(p, "fftp", QStringLiteral("FTP"));
    v->addWidget(fftp);

    framePosta = cornice(p, "framePosta", QStringLiteral("Posta elettronica Normale"));
    auto *posta = new QGridLayout(framePosta);
    emailw = casella(framePosta, "emailw");
    passmw = password(framePosta, "passmw");
    serverw = casella(framePosta, "serverw");
    portamw = casella(framePosta, "portamw");
    sslmw = spunta(framePosta, "sslmw", QStringLiteral("SSL"));
    righe(posta, {{QStringLiteral("Nome"), emailw}, {QStringLiteral("Password"), passmw},
                  {QStringLiteral("Server Posta Uscita"), serverw}, {QStringLiteral("Numero Porta Uscita"), portamw}});
    posta->addWidget(sslmw, posta->rowCount(), 1);
    v->addWidget(framePosta);
    v->addStretch();
    return p;
}

} // namespace vesk
