// The layout of the company card: the boxes come from its field table,
// the frames and buttons from the control kit.

#include "admin/ute07.h"

#include "core/kit.h"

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
#include <tuple>

namespace vesk {

void ute07::costruisci()
{
    // Three columns over the row of buttons: a screen too short for the
    // columns scrolls them and keeps the buttons in sight.
    auto *v = new QVBoxLayout(this);
    auto *g = new QHBoxLayout;
    g->addWidget(costruisciSocieta());
    // The accounts leave room below them for the FTP server of the
    // e-invoices, beside the e-invoice boxes of the mail column.
    auto *centro = new QVBoxLayout;
    centro->addWidget(costruisciConti());
    centro->addWidget(costruisciFtp());
    centro->addStretch(1);
    g->addLayout(centro);
    g->addWidget(costruisciPosta());
    v->addLayout(g);

    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Aggiorna dati utente"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command4);
    pulsanti->addWidget(Command6);
    v->addLayout(pulsanti);
}

namespace {

// "label  box" rows of the given boxes, each with the label of its row of
// the field table.
QList<std::pair<QString, QWidget *>> voci(const Campi &campi, const QList<QWidget *> &caselle)
{
    QList<std::pair<QString, QWidget *>> out;
    for (QWidget *w : caselle)
        out.append({campi.campoDi(w)->etichetta, w});
    return out;
}

} // namespace

QWidget *ute07::costruisciSocieta()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);

    auto *dati = new QGridLayout;
    kit::righe(dati, voci(campi_, {desutew, codfiw, pivaw, indirw, capw, cittaw, provw, attivw, notew, DBCombo3}));
    v->addLayout(dati);

    frameTelefoni = kit::cornice(p, u"frameTelefoni", QStringLiteral("Telefoni"));
    kit::righe(new QGridLayout(frameTelefoni), voci(campi_, {telefono1w, telefono2w}));
    v->addWidget(frameTelefoni);

    frameBanca = kit::cornice(p, u"frameBanca", QStringLiteral("Banca:"));
    kit::righe(new QGridLayout(frameBanca), voci(campi_, {bancaw, abiw, cabw, ccw, cinw}));
    v->addWidget(frameBanca);
    auto *iban = new QGridLayout;
    kit::righe(iban, voci(campi_, {ibanw}));
    v->addLayout(iban);

    frameDestinazione = kit::cornice(p, u"frameDestinazione", QStringLiteral("Destinazione merci"));
    kit::righe(new QGridLayout(frameDestinazione), voci(campi_, {dintw, destw, dcapw, dlocw, dprw}));
    v->addWidget(frameDestinazione);
    v->addStretch();
    return p;
}

QWidget *ute07::costruisciConti()
{
    auto *p = new QWidget(this);
    auto *g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);

    kit::righe(g, voci(campi_, {DBCombo2, DBCombo4}));

    // Group, account and sub-account, and the account's name beside them.
    int riga = g->rowCount();
    const auto terna = [&](const QString &etichetta, QLineEdit *gruppo, QLineEdit *conto, QLineEdit *sottoconto,
                           QLineEdit *descrizione) {
        g->addWidget(new QLabel(etichetta, p), riga, 0);
        auto *caselle = new QHBoxLayout;
        for (QLineEdit *c : {gruppo, conto, sottoconto}) {
            c->setToolTip(QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto"));
            c->setMaximumWidth(c == sottoconto ? 70 : 36);
            caselle->addWidget(c);
        }
        if (descrizione) {
            descrizione->setMinimumWidth(180);
            caselle->addWidget(descrizione);
        } else {
            caselle->addStretch();
        }
        g->addLayout(caselle, riga, 1);
        ++riga;
    };
    terna(QStringLiteral("Banca"), grbanw, cobanw, sobanw, desbanw);
    terna(QStringLiteral("Cassa"), grcasw, cocasw, socasw, descasw);
    terna(QStringLiteral("Arr.incassi"), grarrw, coarrw, soarrw, desarrw);
    terna(QStringLiteral("Arr. Pagam."), grarfw, coarfw, soarfw, desarfw);
    terna(QStringLiteral("Conto Ricavi"), grricw, coricw, soricw, nullptr);
    terna(QStringLiteral("C.  Acquisti"), gracqw, coacqw, soacqw, nullptr);
    terna(QStringLiteral("Conto Bolli"), grbolw, cobolw, sobolw, desbolw);
    terna(QStringLiteral("C.Trasporti"), grtraw, cotraw, sotraw, destraw);

    kit::righe(g, voci(campi_, {cauincw, caupagw}));
    // The group and account of the customers' and of the suppliers'
    // sub-accounts.
    riga = g->rowCount();
    for (const auto &[etichetta, gruppo, conto] :
         {std::tuple{QStringLiteral("Clienti"), grcliw, cocliw}, std::tuple{QStringLiteral("Fornitori"), grforw, coforw}}) {
        auto *caselle = new QHBoxLayout;
        for (QLineEdit *c : {gruppo, conto}) {
            c->setMaximumWidth(36);
            caselle->addWidget(c);
        }
        caselle->addStretch();
        g->addWidget(new QLabel(etichetta, p), riga, 0);
        g->addLayout(caselle, riga, 1);
        ++riga;
    }
    return p;
}

// The "FTP" tick with the server the invoices go to: host and port, user
// and password, the folder, two pairs to a line.
QWidget *ute07::costruisciFtp()
{
    frameFtp = kit::cornice(this, u"frameFtp", QStringLiteral("Invio fatture per FTP"));
    auto *ftp = new QGridLayout(frameFtp);
    ftp->addWidget(fftp, 0, 0, 1, 4);
    const auto coppia = [&](int riga, int colonna, QLineEdit *casella) {
        ftp->addWidget(new QLabel(campi_.campoDi(casella)->etichetta, frameFtp), riga, colonna);
        ftp->addWidget(casella, riga, colonna + 1);
    };
    coppia(1, 0, ftphostw);
    coppia(1, 2, ftpportaw);
    coppia(2, 0, ftputentew);
    coppia(2, 2, ftppasw);
    ftp->addWidget(new QLabel(campi_.campoDi(ftpcartellaw)->etichetta, frameFtp), 3, 0);
    ftp->addWidget(ftpcartellaw, 3, 1, 1, 3);
    ftpportaw->setMaximumWidth(60);
    ftp->setColumnStretch(1, 1);
    ftp->setColumnStretch(3, 1);
    return frameFtp;
}

QWidget *ute07::costruisciPosta()
{
    auto *p = new QWidget(this);
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);

    framePec = kit::cornice(p, u"framePec", QStringLiteral("Posta elettronica Certificata(PEC)"));
    auto *pec = new QGridLayout(framePec);
    kit::righe(pec, voci(campi_, {userw, miapecw, miapasw, miaserverw, miaportaw}));
    pec->addWidget(miassl, pec->rowCount(), 1);
    v->addWidget(framePec);

    // A box alone in a frame titled with its label.
    const auto riquadro = [&](QStringView nome, QLineEdit *dentro) {
        QGroupBox *f = kit::cornice(p, nome, campi_.campoDi(dentro)->etichetta);
        auto *l = new QVBoxLayout(f);
        l->addWidget(dentro);
        v->addWidget(f);
    };
    riquadro(u"framePecSdi", pecsdiw);
    riquadro(u"frameCodiceSdi", codicesdiw);
    riquadro(u"frameCommercialista", emailcommw);
    riquadro(u"frameFatture", percorsofatturew);

    framePosta = kit::cornice(p, u"framePosta", QStringLiteral("Posta elettronica Normale"));
    auto *posta = new QGridLayout(framePosta);
    kit::righe(posta, voci(campi_, {emailw, passmw, serverw, portamw}));
    posta->addWidget(sslmw, posta->rowCount(), 1);
    v->addWidget(framePosta);
    v->addStretch();
    return p;
}

} // namespace vesk
