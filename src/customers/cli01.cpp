#include "customers/cli01.h"

#include "admin/pconti.h"
#include "admin/sottoconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/modifiche.h"
#include "core/messaggi.h"
#include "core/schema_programma.h"
#include "core/tabella_gestita.h"
#include "core/tasti.h"
#include "customers/contesto_clienti.h"
#include "customers/contropartita.h"
#include "customers/scheda_cliente.h"
#include "suppliers/scheda_fornitore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::customers;

namespace {

const QString StatoAttivo = QStringLiteral("A");
const QString StatoSospeso = QStringLiteral("S");
const QString SpuntaSi = QStringLiteral("S");
const QString SuggerimentoEsterni = QStringLiteral("Cliente abilitato nella creazione dati per esterni tipo FILCONAD");

} // namespace

cli01::cli01(QWidget *parent) : SchedaBreve(parent)
{
    setWindowTitle(QStringLiteral("Gestione Clienti"));
    using Finestra = cli01;
    QList<Campo> campi = {
        Campo{VESK_CASELLA(Codicew), {}, u"Codice "}.conLarghezza(10).soloLettura(),
        Campo::riquadro([this](QWidget *g) { return costruisciStato(g); }).accantoAlPrecedente(),
    };
    campi += campiComuni(QStringLiteral("Agente"));
    campi += QList<Campo>{
        Campo{VESK_CASELLA(Check6), {}, {}, Formato::Spunta}.inCornice(u"frameBolli", u"Bolli"),
        Campo{VESK_CASELLA(impbolw), u"impbol", u"Importo", Formato::Importo}.inCornice(u"frameBolli", {}),
    };
    campi += contropartita.campi(db_);
    campi_.crea(this, campi, schemaProgramma().table(QStringLiteral("clienti")));
    Codicew->setAlignment(Qt::AlignCenter);
    impbolw->setAlignment(Qt::AlignCenter);
    Check6->setToolTip(QStringLiteral("Spuntare questo campo per calcolare in fattura l'importo bolli "));
    auto *v = new QVBoxLayout(this);
    disponi(v);
    frameBolli = campi_.cornice(u"frameBolli");
    costruisciPulsanti(v);
    collega();
}

void cli01::costruisciPulsanti(QVBoxLayout *v)
{
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Aggiorna dati Cliente"));
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_FileDialogNewFolder,
                                     QStringLiteral("Inserimento nuovo codice Pagamento"));
    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Sedi "));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton,
                                     QStringLiteral("Uscita Programma"));
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {Command4, Command2, Command1, Command6})
        pulsanti->addWidget(b);
    v->addLayout(pulsanti);
}

// The state, always open to change, and the export marks, beside the code.
QWidget *cli01::costruisciStato(QWidget *genitore)
{
    auto *w = new QWidget(genitore);
    frameStato = kit::cornice(w, u"frameStato", QStringLiteral("Stato"));
    Check1 = kit::spunta(frameStato, u"Check1", QStringLiteral("Sospeso"));
    Check2 = kit::spunta(frameStato, u"Check2", QStringLiteral("Attivo"));
    auto *stato = new QHBoxLayout(frameStato);
    stato->addWidget(Check1);
    stato->addWidget(Check2);
    Check3 = kit::spunta(w, u"Check3", QStringLiteral("Dsk Zezad"));
    Check5 = kit::spunta(w, u"Check5", QStringLiteral("Dsk Capitale"));
    Check3->setToolTip(SuggerimentoEsterni);
    Check5->setToolTip(SuggerimentoEsterni);
    auto *fila = new QHBoxLayout(w);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(frameStato);
    fila->addWidget(Check3);
    fila->addWidget(Check5);
    fila->addStretch();
    return w;
}

void cli01::collega()
{
    collegaComuni();
    connect(Command4, &QPushButton::clicked, this, &cli01::salva);
    connect(Command1, &QPushButton::clicked, this, &cli01::sedi);
    connect(Command6, &QPushButton::clicked, this, &cli01::esci);
    const std::pair<QCheckBox *, QString> stati[] = {{Check1, StatoSospeso}, {Check2, StatoAttivo}};
    for (const auto &[casella, lettera] : stati)
        connect(casella, &QCheckBox::clicked, this, [this, l = lettera] {
            stato_ = l;
            statoCambiato_ = true;
            Check1->setChecked(l == StatoSospeso);
            Check2->setChecked(l == StatoAttivo);
            contesto<ContestoClienti>().flag_articolo = l;
        });
    connect(Check3, &QCheckBox::clicked, this, [this] { diskCambiato_ = true; });
    connect(Check6, &QCheckBox::toggled, this, [this](bool si) {
        bolli_ = si ? SpuntaSi : QString();
        contesto<ContestoClienti>().bolli_cliente = bolli_;
    });
}

bool cli01::apri(const CodiceCliente &cliente)
{
    richiesto_ = cliente.codice;
    return true;
}

bool cli01::carica()
{
    if (!apriArchivio())
        return false;
    azzera();
    chiaro();
    const bool letto = leggiCliente(richiesto_.value_or(contesto().codice_cliente));
    guardia_->segna();
    return letto;
}

bool cli01::leggiCliente(qint64 codice)
{
    tieni(0);
    auto riga = customers::leggiCliente(db_, codice);
    if (!riga) {
        errore(riga.error());
        return false;
    }
    if (!riga->has_value()) {
        messaggio(ClienteNonTrovato, Icona::Informazione);
        return true;
    }
    tieni(codice);
    mostraCliente(**riga);
    pubblica();
    return true;
}

// The customer the card holds (0: none); the save and the sites buttons
// act on it only.
void cli01::tieni(qint64 codice)
{
    codice_ = codice;
    Command4->setEnabled(codice != 0);
    Command1->setEnabled(codice != 0);
}

void cli01::mostraCliente(const Row &riga)
{
    Codicew->setText(QString::number(codice_));
    for (const QString &colonna : riga.names())
        if (!riga.isNull(colonna))
            campi_.mostra(colonna, riga.value(colonna));
    desfat_ = riga.text(QStringLiteral("desfat"));
    mostraSpunte(riga);
    contropartita.mostra(riga);
}

void cli01::mostraSpunte(const Row &riga)
{
    const auto testo = [&riga](const char *colonna) { return riga.text(QString::fromLatin1(colonna)).trimmed(); };
    Check6->setChecked(testo("bolli") == SpuntaSi);
    (testo("bofa") == QLatin1String("B") ? Option1 : Option2)->setChecked(true);
    stato_ = testo("stato");
    const bool sospeso = stato_ == StatoSospeso;
    Check1->setChecked(sospeso);
    Check2->setChecked(!sospeso);
    contesto<ContestoClienti>().flag_articolo = sospeso ? StatoSospeso : StatoAttivo;
    diskSalvato_ = testo("disk");
    Check3->setChecked(diskSalvato_ == SpuntaSi);
    Check5->setChecked(testo("disk2") == SpuntaSi);
    Check4->setChecked(testo("unica") == SpuntaSi);
}

// Empties the boxes and forgets the choices; the price list stays.
void cli01::azzera()
{
    const int listino = DBCombo3->currentIndex();
    campi_.azzera();
    DBCombo3->setCurrentIndex(listino);
    sconw->setText(QStringLiteral("0"));
    stato_.clear();
    statoCambiato_ = false;
    diskCambiato_ = false;
    disk_.clear();
    desfat_.clear();
    contesto<ContestoClienti>().flag_articolo = QString();
    pubblica();
}

} // namespace vesk
