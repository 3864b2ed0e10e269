#include "cashbook/ban05.h"

#include "cashbook/ban03.h"
#include "core/formato.h"
#include "core/messaggi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vesk {

using namespace vesk::cashbook;

namespace {

QString t5(const char *t) { return QString::fromUtf8(t); }

} // namespace

ban05::ban05(QWidget *parent)
    : SchedaMovimento({t5("Gestione Movimenti Banca/Cassa"), t5("Data Registrazione"), t5("Elimina movimento "),
                       t5("Uscita Programma")},
                      parent)
{
    bancaFissa_ = true;
    cliccabili_.append(dtscaw);
    dtscaw->installEventFilter(this);
    connect(Command4, &QPushButton::clicked, this, &ban05::conferma);
    connect(Command1, &QPushButton::clicked, this, &ban05::elimina);
    connect(Command6, &QPushButton::clicked, this, [this] {
        azzera();
        tornaAllaVista();
    });
}

bool ban05::apri(const AperturaMovimento &apertura)
{
    apertura_ = apertura;
    return true;
}

bool ban05::carica()
{
    if (!preparaArchivio(apertura_.societa))
        return false;
    if (apertura_.codice == 0) {
        errore(MsgMovimentoNonScelto);
        return false;
    }
    auto letto = leggiMovimento(db_, apertura_.societa, apertura_.codice);
    if (!letto) {
        errore(letto.error());
        return false;
    }
    if (!*letto) {
        errore(MsgMovimentoScomparso);
        return false;
    }
    const data::Row &r = **letto;
    banca_ = r.integer(t5("codclifor"));
    categoria_ = int(r.integer(t5("codcategoria")));
    bancaCambiata_ = false;
    imporw->setText(formatta(r.decimal(t5("importo")), MascheraImporto));
    nrdocw->setText(r.isNull(t5("numdocumento")) ? QString() : r.text(t5("numdocumento")));
    dtdocw->setText(dataBreve(r.text(t5("datadocumento"))));
    notew->setText(data::rtrim(r.text(t5("note"))));
    dtscaw->setText(dataBreve(r.text(t5("datascadenza"))));
    // A bank or category gone from its table shows an empty box; the
    // movement keeps its code.
    mostraBanca(banca_);
    mostraCategoria(categoria_);
    const QString pagato = data::rtrim(r.text(t5("pagato")));
    if (pagato == data::rtrim(CausaleIncassoManuale))
        scegliTipo(true);
    else if (pagato == data::rtrim(CausalePagamento))
        scegliTipo(false);
    else
        incasso_ = r.text(t5("da")).trimmed() == t5("D");
    return true;
}

void ban05::conferma()
{
    if (!controllaBanca(true))
        return;
    const auto documento = controllaDataDocumento();
    if (!documento)
        return;
    const auto importo = controllaImporto(MsgImportoZeroGestione, true);
    if (!importo)
        return;
    const auto registrazione = controllaDataRegistrazione();
    if (!registrazione)
        return;
    const auto numero = controllaNumero();
    if (!numero)
        return;
    MovimentoManuale m;
    m.societa = apertura_.societa;
    m.banca = banca_;
    m.descrizioneBanca = DBCombo1->currentText();
    m.categoria = categoria_;
    m.numeroDocumento = *numero;
    m.dataDocumento = *documento;
    m.importo = *importo;
    m.dataRegistrazione = *registrazione;
    m.incasso = incasso_;
    m.note = notew->text();
    if (Status s = aggiornaMovimento(db_, apertura_.codice, m, bancaCambiata_); !s) {
        errore(s.error());
        return;
    }
    azzera();
    tornaAllaVista();
}

void ban05::elimina()
{
    if (messaggio(DomandaEliminaMovimento, Icona::Nessuna, Pulsanti::SiNo) != Risposta::Si)
        return;
    if (Status s = eliminaMovimento(db_, apertura_.societa, apertura_.codice); !s) {
        errore(s.error());
        return;
    }
    close();
}

void ban05::tornaAllaVista()
{
    QWidget *apertaDa = registro().apertaDa(nome);
    const SelezionePrimaNota vista = apertura_.vista;
    close();
    registro().mostraCon(ban03::nome, apertaDa, vista);
}

} // namespace vesk
