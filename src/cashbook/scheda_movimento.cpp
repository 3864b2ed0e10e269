#include "cashbook/scheda_movimento.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

namespace vesk {

using namespace vesk::cashbook;

namespace {

QString tm(const char *t) { return QString::fromUtf8(t); }

// The grey every input starts from and goes back to.
void ingrigisci(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, grigioChiaro());
    p.setColor(QPalette::Button, grigioChiaro());
    w->setPalette(p);
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        combo->lineEdit()->setPalette(p);
}

} // namespace

SchedaMovimento::SchedaMovimento(const Testi &testi, QWidget *parent) : QWidget(parent)
{
    using Finestra = SchedaMovimento;
    setWindowTitle(testi.titolo);
    QList<Campo> campi = {
        Campo{VESK_CASELLA(ute), {}, u"Utente"}.conLarghezza(30).soloLettura(),
        Campo{VESK_CASELLA(DBCombo2), {}, u"Categoria", Formato::Scelta}.daTabella(u"comepago", u"codcategoria",
                                                                                  u"dsccategoria"),
        Campo{VESK_CASELLA(DBCombo1), {}, u"Banca/Cassa", Formato::Scelta}.daTabella(u"banche", u"codbanca",
                                                                                    u"dscbanca"),
        Campo{VESK_CASELLA(dtscaw), {}, testi.dataRegistrazione}.conLarghezza(10),
        Campo{VESK_CASELLA(nrdocw), {}, u"Nr. Documento"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo{VESK_CASELLA(dtdocw), {}, u"Data  Documento"}.conLarghezza(10).affiancatoAlPrecedente(),
        Campo::riquadro([this](QWidget *g) { return costruisciTipo(g); }),
        Campo{VESK_CASELLA(imporw), {}, u"Importo"}.conLarghezza(16),
        Campo{VESK_CASELLA(notew), {}, u"Note"}.conLarghezza(30),
    };
    campi_.crea(this, campi);
    imporw->setFont(QFont(tm("Times New Roman"), imporw->font().pointSize()));
    imporw->setAlignment(Qt::AlignRight);
    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    Command4 = kit::pulsanteImmagine(this, u"Command4", QStyle::SP_DialogSaveButton, tm("Conferma dati inseriti"));
    Command1 = kit::pulsanteImmagine(this, u"Command1", QStyle::SP_FileDialogDetailedView, testi.suggerimentoCommand1);
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, testi.suggerimentoCommand6);
    auto *fila = new QHBoxLayout;
    fila->addWidget(Command4);
    fila->addStretch(1);
    fila->addWidget(Command1);
    fila->addStretch(1);
    fila->addWidget(Command6);
    v->addLayout(fila);
    campi_.ordineTab(nullptr, {Option1, Option2, Command4, Command1, Command6});
    for (QWidget *w : {static_cast<QWidget *>(ute), static_cast<QWidget *>(DBCombo2), static_cast<QWidget *>(DBCombo1),
                       static_cast<QWidget *>(dtscaw), static_cast<QWidget *>(nrdocw), static_cast<QWidget *>(dtdocw),
                       static_cast<QWidget *>(imporw), static_cast<QWidget *>(notew)})
        ingrigisci(w);
    OpzioniTasti tasti;
    tasti.colora = false;
    campi_.installa(this, tasti);
    cliccabili_ = {nrdocw, dtdocw, imporw, notew};
    for (QWidget *w : cliccabili_)
        w->installEventFilter(this);
    DBCombo1->installEventFilter(this);
    DBCombo2->installEventFilter(this);
    connect(DBCombo1, &QComboBox::activated, this, [this] {
        banca_ = DBCombo1->currentIndex() >= 0 ? DBCombo1->currentData().toLongLong() : 0;
        bancaScelta();
        cliccata(DBCombo1);
    });
    connect(DBCombo2, &QComboBox::activated, this, [this] {
        categoria_ = DBCombo2->currentIndex() >= 0 ? DBCombo2->currentData().toInt() : 0;
        cliccata(DBCombo2);
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { incasso_ = true; });
    connect(Option2, &QRadioButton::clicked, this, [this] { incasso_ = false; });
}

QWidget *SchedaMovimento::costruisciTipo(QWidget *genitore)
{
    Frame1 = kit::cornice(genitore, u"Frame1", tm("Tipo Movimento"));
    Option1 = kit::opzione(Frame1, u"Option1", tm("Incasso"));
    Option2 = kit::opzione(Frame1, u"Option2", tm("Pagamento"));
    auto *h = new QHBoxLayout(Frame1);
    h->addWidget(Option1);
    h->addWidget(Option2);
    return Frame1;
}

bool SchedaMovimento::preparaArchivio(int societa)
{
    if (societa == 0) {
        messaggio(MsgSocietaNonSelezionata, Icona::Informazione);
        return false;
    }
    if (!apriArchivioSocieta(db_))
        return false;
    if (Status s = campi_.riempi(this, db_); !s) {
        errore(s.error());
        return false;
    }
    ute->setText(contesto().descrizione_societa.trimmed());
    return true;
}

bool SchedaMovimento::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(oggetto);
        if (cliccabili_.contains(w) || w == DBCombo1 || w == DBCombo2)
            cliccata(w);
    }
    return QWidget::eventFilter(oggetto, evento);
}

void SchedaMovimento::cliccata(QWidget *casella)
{
    chiaro();
    coloraGiallo(casella);
}

void SchedaMovimento::chiaro()
{
    for (QWidget *w : {static_cast<QWidget *>(nrdocw), static_cast<QWidget *>(DBCombo1),
                       static_cast<QWidget *>(DBCombo2), static_cast<QWidget *>(dtdocw), static_cast<QWidget *>(imporw),
                       static_cast<QWidget *>(dtscaw), static_cast<QWidget *>(notew)}) {
        if (w == DBCombo1 && bancaFissa_)
            continue;
        coloreNormale(w);
    }
    contro();
}

void SchedaMovimento::contro()
{
    const QString registrazione = dtscaw->text().trimmed();
    const QString documento = dtdocw->text().trimmed();
    if (!registrazione.isEmpty() && !leggiData(registrazione))
        messaggio(MsgDataScadenza, Icona::Informazione);
    else if (!documento.isEmpty() && !leggiData(documento))
        messaggio(MsgDataDocumento, Icona::Informazione);
}

void SchedaMovimento::azzera()
{
    for (QLineEdit *c : {nrdocw, dtdocw, dtscaw, notew})
        c->clear();
    DBCombo1->setCurrentIndex(-1);
    DBCombo2->setCurrentIndex(-1);
    imporw->setText(tm("0"));
}

void SchedaMovimento::scegliTipo(bool incasso)
{
    incasso_ = incasso;
    (incasso ? Option1 : Option2)->setChecked(true);
}

void SchedaMovimento::mostraCategoria(int codice) { campi_.mostraCodice(DBCombo2, codice == 0 ? QVariant() : QVariant(codice)); }

void SchedaMovimento::mostraBanca(qint64 codice) { campi_.mostraCodice(DBCombo1, codice == 0 ? QVariant() : QVariant(codice)); }

bool SchedaMovimento::controllaBanca(bool perCodice)
{
    const bool manca = perCodice ? banca_ == 0 : DBCombo1->currentText().trimmed().isEmpty();
    if (!manca)
        return true;
    errore(MsgBancaMancante);
    chiaro();
    coloraGiallo(DBCombo1);
    return false;
}

std::optional<Decimal> SchedaMovimento::controllaImporto(const QString &msgZero, bool gialloSeZero)
{
    const QString testo = imporw->text().trimmed();
    std::optional<Decimal> importo = testo.isEmpty() ? std::optional<Decimal>(Decimal()) : leggiImporto(testo);
    if (!importo) {
        errore(tm("ATTENZIONE !!! Il campo Importo deve contenere un numero"));
        chiaro();
        coloraGiallo(imporw);
        return std::nullopt;
    }
    if (importo->isZero()) {
        errore(msgZero);
        chiaro();
        if (gialloSeZero)
            coloraGiallo(imporw);
        return std::nullopt;
    }
    return importo;
}

std::optional<QDate> SchedaMovimento::controllaDataDocumento()
{
    auto data = leggiData(dtdocw->text().trimmed());
    if (!data)
        messaggio(MsgDataDocumento, Icona::Informazione);
    return data;
}

std::optional<QDate> SchedaMovimento::controllaDataRegistrazione()
{
    const QString testo = dtscaw->text().trimmed();
    if (testo.isEmpty())
        return QDate();
    auto data = leggiData(testo);
    if (!data)
        messaggio(MsgDataScadenza, Icona::Informazione);
    return data;
}

std::optional<std::optional<qint64>> SchedaMovimento::controllaNumero()
{
    const QString testo = nrdocw->text().trimmed();
    if (testo.isEmpty())
        return std::optional<qint64>();
    bool ok = false;
    const qint64 numero = testo.toLongLong(&ok);
    if (!ok || numero < std::numeric_limits<qint32>::min() || numero > std::numeric_limits<qint32>::max()) {
        errore(tm("ATTENZIONE !!! Il campo Nr. Documento deve contenere un numero intero"));
        chiaro();
        coloraGiallo(nrdocw);
        return std::nullopt;
    }
    return std::optional<qint64>(numero);
}

} // namespace vesk
