#include "sales/delivery/bol01a.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/stati.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/orders/contesto_ordini.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::delivery;

bol01a::bol01a(QWidget *parent) : QWidget(parent)
{
    using Finestra = bol01a;
    setWindowTitle(QStringLiteral("Stampa Bolla"));
    QList<Campo> righe = {
        Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).soloLettura(),
        Campo{VESK_CASELLA(numbow), {}, u"Numero"}.conLarghezza(6).soloLettura().inCornice(u"bolla", u"Bolla"),
        Campo{VESK_CASELLA(annobow), {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente().inCornice(u"bolla", u"Bolla"),
    };
    righe += trasporto.campi();
    righe.append(Campo{VESK_CASELLA(copiew), {}, u"Copie"}.conLarghezza(4).senzaInvio());
    campi_.crea(this, righe);
    Command2 = kit::pulsanteImmagine(this, u"Command2", QStyle::SP_DialogSaveButton,
                                     QStringLiteral("Salva i dati del trasporto e stampa la bolla"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ModuloTrasporto::disponi(this, campi_, Command2, Command6);
    connect(Command2, &QPushButton::clicked, this, &bol01a::stampa);
}

bool bol01a::apri(const documents::ChiaveDocumento &chiave)
{
    chiave_ = chiave;
    return true;
}

bool bol01a::carica()
{
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    const Contesto &c = contesto();
    if (chiave_.societa == 0)
        chiave_.societa = c.codice_societa;
    if (chiave_.anno == 0)
        chiave_.anno = c.anno_lavoro != 0 ? c.anno_lavoro : QDate::currentDate().year();
    if (auto r = trasporto.riempi(db_); !r) {
        messaggio(r.error(), Icona::Errore);
        return false;
    }
    auto nota = leggiBolla(db_, chiave_);
    if (!nota) {
        messaggio(nota.error(), Icona::Errore);
        return false;
    }
    desutew->setText(c.descrizione_societa.trimmed());
    annobow->setText(QString::number(chiave_.anno));
    numbow->setText(QString::number(chiave_.numero));
    copiew->setText(QStringLiteral("2"));
    trovata_ = nota->has_value();
    if (trovata_) {
        trasporto.mostra(**nota, QDateTime::currentDateTime());
        // A note invoiced or blocked is only printed again.
        bloccata_ = !documents::consentita(documents::statoDi(QStringLiteral("bolte"), **nota),
                                           documents::Azione::Modifica);
    } else {
        // A note not on file shows its year and number only: storing it is
        // refused.
        trasporto.predefiniti(QDateTime::currentDateTime());
        trasporto.data1w->clear();
        trasporto.data2w->clear();
        bloccata_ = false;
    }
    trasporto.blocca(bloccata_);
    return true;
}

void bol01a::stampa()
{
    const int copie = documents::copieDigitate(copiew->text());
    if (!bloccata_) {
        const documents::LetturaTrasporto lettura = documents::leggiTrasporto(trasporto.digitato());
        if (!lettura.ok()) {
            trasporto.rifiuta(this, lettura);
            return;
        }
        if (auto s = salvaTrasportoBolla(db_, chiave_, lettura.dati, trasporto.causaleScelta()); !s) {
            messaggio(s.error(), Icona::Errore);
            return;
        }
    } else if (!trovata_) {
        messaggio(MsgBollaNonPresente, Icona::Errore);
        return;
    }
    const int numero = int(chiave_.numero);
    auto &cb = contesto<ContestoBolle>();
    cb.numero_stampa_dal_al = {numero, numero};
    cb.numero_copie = copie;
    contesto<ContestoOrdini>().numero_vendita = 0;
    registro().chiudi(QStringLiteral("bol04"));
    registro().mostraCon(QStringLiteral("prt11"), this, AperturaStampaBolle{numero, numero, int(chiave_.anno), copie, false});
    close();
}

} // namespace vesk
