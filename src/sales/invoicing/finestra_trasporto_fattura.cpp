#include "sales/invoicing/finestra_trasporto_fattura.h"

#include "core/contesto.h"
#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "core/righe_griglia.h"
#include "sales/invoicing/contesto_fatture.h"
#include "sales/invoicing/fatture_vendita.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::sales::invoicing;

namespace {

const QString StampaFatture = QStringLiteral("prt10");
const QString MsgAnnoErrato = QStringLiteral("ATTENZIONE !!! L'anno inserito non è corretto !!!");
const QString MsgNumeroErrato = QStringLiteral("ATTENZIONE !!! Il numero inserito non è corretto !!!");

} // namespace

FinestraTrasportoFattura::FinestraTrasportoFattura(const FormaTrasportoFattura &forma, QWidget *parent)
    : QWidget(parent)
{
    using Finestra = FinestraTrasportoFattura;
    setWindowTitle(forma.titolo);
    const QStringView cornice = u"documento";
    QList<Campo> righe = {Campo{VESK_CASELLA(desutew), {}, u"Società"}.conLarghezza(30).soloLettura()};
    if (forma.documentoNuovo) {
        righe += {
            Campo{VESK_CASELLA(codcliw), {}, u"Cliente"}.conLarghezza(10).soloLettura(),
            Campo{VESK_CASELLA(descliw)}.conLarghezza(45).accantoAlPrecedente().soloLettura(),
            Campo{VESK_CASELLA(notecw), {}, u"Note"}.conLarghezza(60).soloLettura(),
            Campo{VESK_CASELLA(annobow), {}, u"Anno"}.conLarghezza(4).senzaInvio().inCornice(cornice, forma.cornice),
            Campo{VESK_CASELLA(numbow), {}, u"Numero"}.conLarghezza(6).senzaInvio().affiancatoAlPrecedente().inCornice(
                cornice, forma.cornice),
        };
    } else {
        righe += {
            Campo{VESK_CASELLA(annobow), {}, u"Anno"}.conLarghezza(4).soloLettura().inCornice(cornice, forma.cornice),
            Campo{VESK_CASELLA(numbow), {}, u"Numero"}.conLarghezza(6).soloLettura().affiancatoAlPrecedente().inCornice(
                cornice, forma.cornice),
        };
    }
    for (Campo &c : trasporto.campi()) {
        if (c.nome == QStringLiteral("spesew"))
            c.conVerifica([this] { return calcola(); });
        righe.append(c);
    }
    if (!forma.documentoNuovo)
        righe += {
            Campo{VESK_CASELLA(totimpw), {}, u"Totale imponibile"}.conLarghezza(14).soloLettura(),
            Campo{VESK_CASELLA(totivaw), {}, u"Totale Iva"}.conLarghezza(14).soloLettura().affiancatoAlPrecedente(),
            Campo{VESK_CASELLA(totalew), {}, u"Totale Fattura"}.conLarghezza(14).soloLettura().affiancatoAlPrecedente(),
        };
    campi_.crea(this, righe);
    Command2 = kit::pulsante(this, u"Command2", forma.pulsante, forma.suggerimento);
    Command6 = kit::pulsanteImmagine(this, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ModuloTrasporto::disponi(this, campi_, Command2, Command6);
}

bool FinestraTrasportoFattura::calcola()
{
    if (trasporto.spesew->text().trimmed().isEmpty())
        trasporto.spesew->setText(QStringLiteral("0"));
    if (!leggiNumero(trasporto.spesew->text(), IntervalloImporto)) {
        kit::rifiuta(this, QStringLiteral("ATTENZIONE !!! Il campo Spese Trasporto deve contenere un numero"),
                     trasporto.spesew);
        return false;
    }
    return true;
}

bool FinestraTrasportoFattura::preparaArchivio()
{
    auto db = archivioSocieta();
    if (!db) {
        messaggio(db.error(), Icona::Errore);
        return false;
    }
    db_ = *db;
    if (auto r = trasporto.riempi(db_); !r) {
        messaggio(r.error(), Icona::Errore);
        return false;
    }
    desutew->setText(contesto().descrizione_societa.trimmed());
    return true;
}

void FinestraTrasportoFattura::mostraNuovo(int societa, const QString &tipo, const data::Row &origine)
{
    const int anno = contesto().anno_lavoro != 0 ? contesto().anno_lavoro : QDate::currentDate().year();
    annobow->setText(QString::number(anno));
    auto proposto = numeroDocumentoProposto(db_, societa, anno, tipo);
    numbow->setText(proposto && proposto->has_value() ? QString::number(**proposto) : QString());
    const qint64 cliente = origine.integer(QStringLiteral("cliente"));
    codcliw->setText(QString::number(cliente));
    descliw->setText(origine.text(QStringLiteral("dsccliente")).trimmed());
    auto scheda = schedaFattura(db_, cliente);
    notecw->setText(scheda ? scheda->note : QString());
    const QDateTime adesso = QDateTime::currentDateTime();
    trasporto.predefiniti(adesso);
    trasporto.data2w->setText(dataBreve(adesso.date()));
}

std::optional<NuovoDocumentoFattura> FinestraTrasportoFattura::leggiNuovo()
{
    NuovoDocumentoFattura n;
    bool ok = false;
    n.anno = annobow->text().trimmed().toInt(&ok);
    if (!ok || n.anno < 1 || n.anno > 9999) {
        kit::rifiuta(this, MsgAnnoErrato, annobow, Icona::Informazione);
        return std::nullopt;
    }
    // An empty box takes the series' next number.
    const QString numero = numbow->text().trimmed();
    if (!numero.isEmpty()) {
        n.numero = numero.toLongLong(&ok);
        if (!ok || n.numero < 0) {
            kit::rifiuta(this, MsgNumeroErrato, numbow, Icona::Informazione);
            return std::nullopt;
        }
    }
    auto dati = leggiDati(n.anno);
    if (!dati)
        return std::nullopt;
    n.trasporto = *dati;
    if (codcliw->text().trimmed().toLongLong() == 0) {
        kit::rifiuta(this, MsgClienteNullo, codcliw, Icona::Informazione);
        return std::nullopt;
    }
    return n;
}

std::optional<documents::DatiTrasporto> FinestraTrasportoFattura::leggiDati(int anno)
{
    const documents::LetturaTrasporto lettura = documents::leggiTrasporto(trasporto.digitato(), false);
    if (!lettura.ok()) {
        trasporto.rifiuta(this, lettura);
        return std::nullopt;
    }
    if (lettura.dati.data.year() != anno) {
        kit::rifiuta(this, documents::MsgDataNonCoincide, trasporto.data1w, Icona::Informazione);
        return std::nullopt;
    }
    return lettura.dati;
}

bool FinestraTrasportoFattura::esitoCreazione(const Result<DocumentoFatturaCreato> &creata)
{
    if (!creata) {
        messaggio(creata.error(), Icona::Errore);
        return false;
    }
    if (!creata->avvisi.isEmpty())
        messaggio(creata->avvisi.join(QLatin1Char('\n')), Icona::Informazione);
    return true;
}

void FinestraTrasportoFattura::stampaDocumento(const documents::ChiaveDocumento &chiave)
{
    // The immediate invoice is the end of the road from an order.
    const bool dagliOrdini = registro().nomeDi(this) == QStringLiteral("bol02");
    close();
    if (registro().registrata(StampaFatture))
        registro().mostraCon(StampaFatture, nullptr,
                             AperturaStampaFatture{chiave.numero, chiave.numero, chiave.anno, chiave.numero,
                                                   dagliOrdini});
}

} // namespace vesk
