// The line editor's reading of a typed line: the boxes read and checked
// in the order the user sees them (item, quantity, price, discount, VAT
// code on file), the fields a line stores, and a refusal shown on the
// box it concerns.

#include "documents/editore_righe.h"

#include "admin/controlli.h"
#include "core/avvisi.h"
#include "core/campi.h"
#include "core/caselle.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/registro.h"
#include "core/tasti.h"
#include "documents/aperture_editori.h"
#include "documents/carta_parte.h"
#include "documents/riepiloghi.h"
#include "documents/voce_riga.h"
#include "items/scelta_articoli.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk::documents {

using namespace vesk::data;

bool EditoreRighe::ivaInArchivio(const Decimal &prezzo)
{
    if (prezzo == Decimal())
        return true;
    auto esiste = esisteAliquota(db_, ivaw->text().trimmed());
    if (!esiste) {
        errore(esiste.error());
        return false;
    }
    if (!*esiste) {
        kit::rifiuta(this, MsgIvaInesistente, ivaw);
        return false;
    }
    return true;
}

std::optional<RigaEditata> EditoreRighe::controllaRiga(const ControlliRiga &c)
{
    const bool articolo = tipoMovimento_ != RigaNota;
    const auto rifiuta = [this](const QString &testo, QWidget *casella) {
        kit::rifiuta(this, testo, casella);
        return std::nullopt;
    };
    RigaEditata r;
    // The item's data first, so the checks see what will be stored.
    if (c.articoloRiletto && articolo && (!codarw->text().trimmed().isEmpty() || !eanw->text().trimmed().isEmpty())) {
        auto a = articoloDellaRiga(db_, eanw->text().trimmed(), codarw->text().trimmed(), listino_, dataRighe());
        if (!a) {
            errore(a.error());
            return std::nullopt;
        }
        if (!a->has_value()) {
            messaggio(MsgArticoloInesistente, Icona::Errore);
            return std::nullopt;
        }
        r.voce = **a;
        mostraArticolo(*r.voce);
        avvisiArticolo(*r.voce);
        auto scheda = articoloInArchivio(db_, r.voce->codart);
        if (!scheda) {
            errore(scheda.error());
            return std::nullopt;
        }
        if (!*scheda) {
            messaggio(MsgArticoloInesistente, Icona::Errore);
            return std::nullopt;
        }
    }
    if (c.propri && !c.propri())
        return std::nullopt;
    for (QLineEdit *box : {ivaw, scow, prezzow})
        if ((box == prezzow || c.vuotiComeZero) && box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    // A point in a number is its decimal comma, as Enter in the quantity
    // and price makes it, also when the line is stored from elsewhere.
    for (QLineEdit *box : {quanw, prezzow, scow})
        if (box && c.virgolaDecimale)
            kit::passoDecimale(box);
    if (quanw->text().trimmed().isEmpty()) {
        if (articolo || !c.notaSenzaQuantita)
            return rifiuta(MsgQuantitaZero, quanw);
        quanw->setText(QStringLiteral("0"));
    }
    const auto dataValida = [&] {
        if (c.data && !c.data->text().trimmed().isEmpty() && !leggiData(c.data->text().trimmed())) {
            kit::rifiuta(this, MessaggioDataNonCorretta, c.data, Icona::Informazione);
            return false;
        }
        return true;
    };
    if (c.dataPrima && !dataValida())
        return std::nullopt;
    // A number of the strip read through the editor's declaration of its
    // box, or as a line box with the line's words.
    const auto numero = [&](const QString &campo, QLineEdit *box, const QString &nome, Decimal &valore) {
        if (c.caselle) {
            const Lettura l = leggiCaselle(*c.caselle, {campo});
            if (!l.ok())
                return false;
            valore = decimalValue(l.valore(campo));
            return true;
        }
        // An editor without the box reads 0.
        if (!box)
            return true;
        const auto n = kit::numeroRiga(box);
        if (!n) {
            kit::rifiuta(this, numeroNonValido(nome), box);
            return false;
        }
        valore = *n;
        return true;
    };
    if (!numero(QStringLiteral("quantita"), quanw, QStringLiteral("Quantità"), r.quantita))
        return std::nullopt;
    if (!c.senzaNumero.isEmpty() && chiaveRighe().numero == 0)
        return rifiuta(c.senzaNumero, c.data);
    if (!numero(QStringLiteral("prezzo"), prezzow, c.nomePrezzo, r.prezzo))
        return std::nullopt;
    if (!c.caselle && articolo && !c.prezzoZero && r.prezzo.isZero())
        return rifiuta(MsgPrezzoZero, prezzow);
    if (!numero(QStringLiteral("sconto"), scow, QStringLiteral("Sconto"), r.sconto))
        return std::nullopt;
    if (c.caselle && articolo && !c.prezzoZero && r.prezzo.isZero())
        return rifiuta(MsgPrezzoZero, prezzow);
    if (c.parte) {
        const bool fornitore = dichiarazione_.tipo.disposizione.lato == Lato::Acquisto;
        qint64 parte = kit::numeroCasella(c.parte);
        if (c.caselle) {
            const QString campo = dichiarazione_.tipo.disposizione.parte;
            const Lettura l = c.caselle->leggi({campo});
            if (!l.ok())
                return rifiuta(l.errore, l.casella);
            parte = l.valore(campo).toLongLong();
        }
        if (parte == 0)
            return rifiuta(fornitore ? MsgFornitoreNonInserito : MsgClienteNonInserito, c.parte);
    }
    if (!c.dataPrima && !dataValida())
        return std::nullopt;
    if (!ivaInArchivio(r.prezzo))
        return std::nullopt;
    return r;
}

data::Values EditoreRighe::campiRiga(const RigaEditata &r) const
{
    const QString iva = ivaw->text().trimmed();
    data::Values campi = {
        {QStringLiteral("articoli"), r.voce ? r.voce->codart : codarw->text().trimmed()},
        {QStringLiteral("descrizione"), descrw->text()},
        {QStringLiteral("iva"), r.articolo || !iva.isEmpty() ? iva : QStringLiteral("0")},
        {QStringLiteral("unitam"), umw->text().trimmed()},
    };
    if (r.articolo) {
        campi += {{QStringLiteral("eanrig"), eanw->text().trimmed()},
                  {QStringLiteral("commesso"), contesto().commesso_attivo}};
        // An item looked up again gives its costs, colour and size.
        const std::optional<pricelists::PrezzoArticolo> &v = r.voce;
        if (v)
            campi += {{QStringLiteral("costof"), v->costo},
                      {QStringLiteral("cosmp"), v->costoMedio},
                      {QStringLiteral("dsccolore"), v->colore},
                      {QStringLiteral("taglia"), v->taglia}};
    } else {
        // A note line's costs are its price.
        campi += {{QStringLiteral("costof"), r.prezzo}, {QStringLiteral("cosmp"), r.prezzo}};
    }
    // A field the document's line table does not have is left out (a
    // supplier's lines have no sales clerk).
    if (DBGrid1)
        campi.removeIf([this](const std::pair<QString, QVariant> &c) {
            const QList<data::Column> &colonne = DBGrid1->impostazione().tabella.columns;
            return std::none_of(colonne.begin(), colonne.end(), [&c](const data::Column &k) { return k.name == c.first; });
        });
    return campi;
}

void EditoreRighe::rifiutoRiga(const QString &testo, const ControlliRiga &caselle,
                               const QList<std::pair<QString, QWidget *>> &proprie)
{
    if (testo == MessaggioDataNonCorretta && caselle.data) {
        kit::rifiuta(this, testo, caselle.data, Icona::Informazione);
        return;
    }
    QList<std::pair<QString, QWidget *>> sullaCasella = {
        {MsgQuantitaZero, quanw},
        {numeroNonValido(QStringLiteral("Quantità")), quanw},
        {MsgPrezzoZero, prezzow},
        {numeroNonValido(QStringLiteral("Prezzo")), prezzow},
        {numeroNonValido(QStringLiteral("Sconto")), scow},
        {MsgIvaInesistente, ivaw},
        {MsgClienteNonInserito, caselle.parte},
        {MsgFornitoreNonInserito, caselle.parte},
    };
    sullaCasella += proprie;
    for (const auto &[rifiuto, casella] : std::as_const(sullaCasella)) {
        if (casella && testo == rifiuto) {
            kit::rifiuta(this, testo, casella);
            return;
        }
    }
    messaggio(testo, Icona::Errore);
    // Another item than the chosen line's: the line is not deleted either.
    if (testo == MsgCodiciDiversi)
        Command3->setEnabled(false);
}

QString EditoreRighe::testoRiga(const Row &r, const QString &campo)
{
    return r.has(campo) && !r.isNull(campo) ? rtrim(r.text(campo)) : QString();
}

void EditoreRighe::rifiutoEliminazione(const QString &testo) { messaggio(testo, Icona::Errore); }

} // namespace vesk::documents
