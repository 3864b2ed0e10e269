#include "cashbook/ban05a.h"

#include "cashbook/ban03.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/messaggi.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vesk {

using namespace vesk::cashbook;

ban05a::ban05a(QWidget *parent)
    : SchedaMovimento({QStringLiteral("Inserimento  Movimenti Banca/Cassa"), QStringLiteral("Data  Registrazione"),
                       QStringLiteral("Elenco movimenti "), QStringLiteral("Uscita programma")},
                      parent)
{
    connect(Command4, &QPushButton::clicked, this, &ban05a::conferma);
    connect(Command1, &QPushButton::clicked, this, &ban05a::mostraVista);
    connect(Command6, &QPushButton::clicked, this, [this] {
        const SelezionePrimaNota vista = selezioneVista();
        QWidget *apertaDa = apertaDaVista();
        close();
        registro().mostraCon(ban03::nome, apertaDa, vista);
    });
}

bool ban05a::apri(const SelezionePrimaNota &selezione)
{
    banca_ = selezione.banca;
    categoria_ = selezione.categoria;
    return true;
}

bool ban05a::carica()
{
    societa_ = contesto().codice_societa;
    if (!preparaArchivio(societa_))
        return false;
    scegliTipo(true);
    predefiniti();
    return true;
}

void ban05a::predefiniti()
{
    const QString oggi = dataBreve(QDate::currentDate());
    dtdocw->setText(oggi);
    dtscaw->setText(oggi);
    imporw->setText(QStringLiteral("0"));
    // The category the next movement takes shows in its box.
    mostraCategoria(categoria_);
}

void ban05a::conferma()
{
    if (!controllaBanca(false))
        return;
    const auto importo = controllaImporto(MsgImportoZero, false);
    if (!importo)
        return;
    const auto registrazione = controllaDataRegistrazione();
    if (!registrazione)
        return;
    const auto documento = controllaDataDocumento();
    if (!documento)
        return;
    const auto numero = controllaNumero();
    if (!numero)
        return;
    MovimentoManuale m;
    m.societa = societa_;
    m.banca = banca_;
    m.descrizioneBanca = DBCombo1->currentText();
    m.categoria = categoria_;
    m.numeroDocumento = *numero;
    m.dataDocumento = *documento;
    m.importo = *importo;
    m.dataRegistrazione = *registrazione;
    m.incasso = incasso_;
    m.note = notew->text();
    auto codice = registraMovimento(db_, m);
    if (!codice) {
        errore(MsgDatiNonCorretti + QStringLiteral("\n") + codice.error());
        return;
    }
    azzera();
    predefiniti();
}

SelezionePrimaNota ban05a::selezioneVista() const
{
    SelezionePrimaNota s;
    s.societa = societa_;
    s.banca = int(banca_);
    s.categoria = categoria_;
    if (db_.isOpen()) {
        s.descrizioneBanca = descrizioneBanca(db_, banca_).valueOr(QString());
        s.descrizioneCategoria = descrizioneCategoria(db_, categoria_).valueOr(QString());
    }
    return s;
}

QWidget *ban05a::apertaDaVista() const
{
    // The view keeps the window that first opened it.
    if (registro().aperta(ban03::nome))
        return registro().apertaDa(ban03::nome);
    return registro().apertaDa(nome);
}

void ban05a::mostraVista() { registro().mostraCon(ban03::nome, apertaDaVista(), selezioneVista()); }

} // namespace vesk
