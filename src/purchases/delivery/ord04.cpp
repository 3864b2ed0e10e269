#include "purchases/delivery/ord04.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "documents/aperture_editori.h"
#include "purchases/delivery/ricevimento.h"
#include "purchases/orders/ordine_fornitore.h"
#include "purchases/orders/ordini_fornitori.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;
using namespace vesk::purchases::delivery;

namespace {

// The transport reason the receipt starts from.
constexpr int CausalePredefinita = 4;
const QString EditorOrdini = QStringLiteral("ord02");

} // namespace

ord04::ord04(QWidget *parent) : QWidget(parent)
{
    using Finestra = ord04;
    setWindowTitle(QStringLiteral("Carico Fornitori"));
    QList<Campo> righe = {
        Campo{VESK_CASELLA(numordw), {}, u"Numero"}.conLarghezza(8).soloLettura().inCornice(u"Frame1", u"Ordine"),
        Campo{VESK_CASELLA(annordw), {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente()
            .inCornice(u"Frame1", u"Ordine"),
        Campo{VESK_CASELLA(datordw), {}, u"Data Ord."}.conLarghezza(10).soloLettura().affiancatoAlPrecedente()
            .inCornice(u"Frame1", u"Ordine"),
        // Enter in the number goes to the date; in the date it stays.
        Campo{VESK_CASELLA(numbow), {}, u"Numero"}.conLarghezza(10).inCornice(u"Frame2", u"Bolla"),
        Campo{VESK_CASELLA(datbolw), {}, u"Data Bolla"}.conLarghezza(10).affiancatoAlPrecedente().poiA(&datbolw)
            .inCornice(u"Frame2", u"Bolla"),
        Campo{VESK_CASELLA(annobow), {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente()
            .inCornice(u"Frame2", u"Bolla"),
    };
    QList<Campo> dati = trasporto.campi({QStringLiteral("colliw"), QStringLiteral("pesow"), QStringLiteral("DBCombo4"),
                                         QStringLiteral("notew"), QStringLiteral("spesew")});
    // Weight and notes both go on to the expenses.
    for (Campo &c : dati)
        if (c.nome == QStringLiteral("pesow") || c.nome == QStringLiteral("notew"))
            c.poiA(&trasporto.spesew);
    righe += dati;
    righe.append(Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).soloLettura());
    campi_.crea(this, righe);
    for (QLineEdit *box : {numordw, annordw, datordw, annobow, desutew})
        kit::ingrigisci(box);
    Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Crea Bolla"));
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ModuloTrasporto::disponi(this, campi_, Command2, Command6);
    connect(Command2, &QPushButton::clicked, this, &ord04::elabora);
}

bool ord04::apri(const documents::ChiaveDocumento &chiave)
{
    chiave_ = chiave;
    return true;
}

bool ord04::carica()
{
    if (!documents::societaEAnno(chiave_))
        return false;
    if (!apriArchivioSocieta(db_))
        return false;
    if (auto r = trasporto.riempi(db_, CausalePredefinita); !r) {
        messaggio(r.error(), Icona::Errore);
        return false;
    }
    annordw->setText(QString::number(chiave_.anno));
    numordw->setText(QString::number(chiave_.numero));
    desutew->setText(contesto().descrizione_societa.trimmed());
    auto letto = documents::leggiTestata(db_, purchases::orders::disposizioneOrdiniFornitori(), chiave_);
    if (!letto) {
        messaggio(letto.error(), Icona::Errore);
        return false;
    }
    evaso_ = false;
    const QDateTime adesso = QDateTime::currentDateTime();
    trasporto.predefiniti(adesso);
    if (!letto->has_value())
        return true;
    const Row &ordine = **letto;
    evaso_ = !documents::consentita(documents::statoDi(purchases::orders::disposizioneOrdiniFornitori().testata, ordine),
                                    documents::Azione::Ricevi);
    datordw->setText(dataBreve(ordine.text(QStringLiteral("dataor"))));
    if (ordine.isNull(QStringLiteral("datbol")) || ordine.text(QStringLiteral("datbol")).trimmed().isEmpty()) {
        // Not received yet: the note is dated today in the order's year,
        // else on the last day of that year.
        datbolw->setText(dataBreve(purchases::orders::dataNuovoOrdine(chiave_.anno, adesso.date())));
        annobow->setText(QString::number(chiave_.anno));
        return true;
    }
    // Received: the stored note shows.
    const QDate data = QDate::fromString(ordine.text(QStringLiteral("datbol")).left(10), Qt::ISODate);
    datbolw->setText(dataBreve(data));
    annobow->setText(QString::number(data.year()));
    numbow->setText(rtrim(ordine.text(QStringLiteral("numbol"))));
    trasporto.mostra(ordine, adesso);
    return true;
}

void ord04::elabora()
{
    const LetturaBolla l = leggiBolla({numbow->text(), datbolw->text(), trasporto.digitato()});
    if (!l.ok()) {
        if (l.casella == CasellaBolla::Trasporto) {
            documents::LetturaTrasporto t;
            t.errore = l.errore;
            t.casella = l.casellaTrasporto;
            trasporto.rifiuta(this, t);
        } else {
            kit::rifiuta(this, l.errore, l.casella == CasellaBolla::Numero ? numbow : datbolw,
                         l.informazione ? Icona::Informazione : Icona::Errore);
        }
        return;
    }
    if (evaso_) {
        messaggio(MsgOrdineGiaEvaso, Icona::Errore);
        return;
    }
    auto esito = riceviOrdine(db_, chiave_, l.dati, trasporto.campiTestata());
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        // An order gone from the archive leaves nothing to receive here.
        if (esito.error() == MsgOrdineNonPresente)
            chiudiConEditor();
        return;
    }
    chiudiConEditor();
}

void ord04::chiudiConEditor()
{
    // The editor's closing brings back the order list, which refreshes
    // itself on the change.
    QPointer<QWidget> editore = registro().apertaDa(nome);
    close();
    if (editore && registro().nomeDi(editore) == EditorOrdini)
        editore->close();
}

} // namespace vesk
