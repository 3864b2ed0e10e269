#include "sales/delivery/bol01.h"

#include "core/contesto.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "customers/scheda_cliente.h"
#include "sales/delivery/bolla_da_ordine.h"
#include "sales/delivery/bolle.h"
#include "sales/delivery/contesto_bolle.h"
#include "sales/delivery/editor_bolle.h"
#include "sales/orders/contesto_ordini.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::delivery;

namespace {

const QString FinestraOrdine = QStringLiteral("ven02");
const QString FinestraStampa = QStringLiteral("prt11");

} // namespace

bol01::bol01(QWidget *parent) : QWidget(parent)
{
    using Finestra = bol01;
    setWindowTitle(QStringLiteral("Creazione Bolla"));
    QList<Campo> righe = {
        Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).soloLettura(),
        Campo{VESK_CASELLA(codcliw), {}, u"Cliente"}.conLarghezza(10).soloLettura(),
        Campo{VESK_CASELLA(descliw)}.conLarghezza(45).accantoAlPrecedente().soloLettura(),
        Campo{VESK_CASELLA(notecw), {}, u"Note"}.conLarghezza(60).soloLettura(),
        Campo{VESK_CASELLA(numbow), {}, u"Numero"}.conLarghezza(6).soloLettura().inCornice(u"bolla", u"Bolla"),
        Campo{VESK_CASELLA(annobow), {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente().inCornice(u"bolla", u"Bolla"),
        Campo{VESK_CASELLA(ultimow), {}, u"Ultimo Nr."}.conLarghezza(6).soloLettura().affiancatoAlPrecedente().inCornice(u"bolla", u"Bolla"),
    };
    righe += trasporto.campi();
    righe.append(Campo{VESK_CASELLA(copiew), {}, u"Copie"}.conLarghezza(4).senzaInvio());
    campi_.crea(this, righe);

    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Crea Bolla"), QStringLiteral("Crea la bolla da questo ordine"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ModuloTrasporto::disponi(this, campi_, Command2, Command6);
    connect(Command2, &QPushButton::clicked, this, &bol01::creaBolla);
}

bool bol01::apri(const sales::orders::AperturaOrdine &apertura)
{
    apertura_ = apertura;
    return true;
}

bool bol01::carica()
{
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    auto ordine = sales::orders::leggiOrdine(db_, apertura_.chiave);
    if (!ordine || !ordine->has_value()) {
        messaggio(ordine ? MsgOrdineNonPresente : ordine.error(), Icona::Errore);
        return false;
    }
    const data::Row &testata = **ordine;
    const Contesto &c = contesto();
    anno_ = apertura_.chiave.anno != 0 ? apertura_.chiave.anno
            : c.anno_lavoro != 0     ? c.anno_lavoro
                                     : QDate::currentDate().year();

    // The type and its series, read now: the creation never takes them
    // from what another window left.
    auto serie = serieDelTipo(db_, TipoBolla);
    serie_ = serie ? *serie : QString();
    serieMancante_ = serie ? QString() : serie.error();
    auto proposto = serie_.isEmpty() ? Result<std::optional<qint64>>(std::optional<qint64>())
                                     : numeroProposto(db_, apertura_.chiave.societa, anno_, serie_);
    auto ultimo = ultimoNumeroBolle(db_, apertura_.chiave.societa, anno_);
    if (auto r = trasporto.riempi(db_); !r || !proposto || !ultimo) {
        messaggio(!r ? r.error() : !proposto ? proposto.error() : ultimo.error(), Icona::Errore);
        return false;
    }
    proposto_ = *proposto;
    ultimo_ = *ultimo;

    desutew->setText(c.descrizione_societa.trimmed());
    const qint64 cliente = testata.integer(QStringLiteral("cliente"));
    codcliw->setText(QString::number(cliente));
    descliw->setText(testata.text(QStringLiteral("dsccliente")).trimmed());
    auto scheda = customers::leggiCliente(db_, cliente);
    notecw->setText(scheda && scheda->has_value() ? (**scheda).text(QStringLiteral("note")).trimmed() : QString());
    numbow->setText(proposto_ ? QString::number(*proposto_) : QString());
    annobow->setText(QString::number(anno_));
    ultimow->setText(QString::number(ultimo_));
    trasporto.predefiniti(QDateTime::currentDateTime());
    copiew->setText(QStringLiteral("2"));
    Command2->setVisible(true);
    return true;
}

void bol01::creaBolla()
{
    const documents::LetturaTrasporto lettura = documents::leggiTrasporto(trasporto.digitato());
    if (!lettura.ok()) {
        trasporto.rifiuta(this, lettura);
        return;
    }
    if (serie_.isEmpty()) {
        messaggio(serieMancante_, Icona::Errore);
        return;
    }
    // A year without a numerator row can make no note: said at once,
    // before asking about a sequence it does not have.
    if (!proposto_) {
        messaggio(MsgAnnoNonAbilitato, Icona::Errore);
        return;
    }
    if (!numeroSequenziale(proposto_, ultimo_) && !domandaNo(DomandaNonSequenziale, TitoloCreazioneBolla, Icona::Errore, this))
        return;
    if (documents::dateNonCongruenti(lettura.dati) &&
        !domandaNo(documents::DomandaDateNonCongruenti, TitoloCreazioneBolla, Icona::Errore, this))
        return;
    const int copie = documents::copieDigitate(copiew->text());
    if (lettura.dati.data.year() != anno_) {
        kit::rifiuta(this, documents::MsgDataNonCoincide, trasporto.data1w, Icona::Informazione);
        return;
    }

    CreazioneBolla cb;
    cb.ordine = apertura_.chiave;
    cb.anno = anno_;
    cb.serie = serie_;
    cb.trasporto = lettura.dati;
    cb.clienteSbloccato = apertura_.clienteSbloccato;
    cb.oggi = QDate::currentDate();
    auto creata = creaBollaDaOrdine(db_, cb);
    if (!creata) {
        messaggio(creata.error(), Icona::Errore);
        return;
    }
    if (!creata->avvisi.isEmpty())
        messaggio(creata->avvisi.join(QLatin1Char('\n')), Icona::Informazione);

    const int numero = int(creata->chiave.numero);
    contesto<ContestoOrdini>().numero_vendita = 0;
    auto &cb_ = contesto<ContestoBolle>();
    cb_.numero_stampa_dal_al = {numero, numero};
    cb_.numero_copie = copie;
    // The order editor goes, and brings back the order list as it closes;
    // the print window takes the new note.
    registro().chiudi(FinestraOrdine);
    registro().mostraCon(FinestraStampa, this, AperturaStampaBolle{numero, numero, anno_, copie, true});
    close();
}

} // namespace vesk
