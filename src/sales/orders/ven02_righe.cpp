// The lines of the order editor on the line editor: the grid with the two
// cells typed in it, the order's own checks and save of a line, its
// deletion, and the totals.

#include "sales/orders/ven02.h"
#include "core/caselle.h"

#include "admin/controlli.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/righe_griglia.h"
#include "core/tasti.h"
#include "documents/disposizione.h"
#include "documents/totali.h"
#include "items/codici_articolo.h"
#include "documents/aperture_editori.h"
#include "sales/orders/orders.h"
#include "sales/orders/righe_ordine.h"
#include "documents/voce_riga.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

using namespace vesk::data;
using namespace vesk::sales::orders;
using namespace vesk::kit;

void ven02::costruisciRighe(QBoxLayout *v)
{
    ImpostazioneGriglia g;
    g.tabella = tabellaMovimenti();
    g.campi = {QStringLiteral("bns"),     QStringLiteral("articoli"), QStringLiteral("eanrig"),
               QStringLiteral("descrizione"), QStringLiteral("quantita"), QStringLiteral("quaril"),
               QStringLiteral("prezzo"),  QStringLiteral("colli"),    QStringLiteral("sconto"),
               QStringLiteral("totrig"),  QStringLiteral("bannoc"),   QStringLiteral("bnumer"),
               QStringLiteral("codute"),  QStringLiteral("przpro"),   QStringLiteral("iva"),
               QStringLiteral("unitam"),  QStringLiteral("costof"),   QStringLiteral("cosmp"),
               QStringLiteral("scopro"),  QStringLiteral("commesso"), QStringLiteral("dsccolore"),
               QStringLiteral("taglia"),  QStringLiteral("tipmov"),   QStringLiteral("bflag1")};
    g.filtro = QStringLiteral(" WHERE codute = ? AND bannoc = ? AND bnumer = ?");
    g.parametri = {0, 0, 0};
    g.ordine = QStringLiteral("bns");
    g.larghezze = {300, 1600, 1500, 3800, 700, 900, 800, 600, 900};
    for (int i = 9; i <= 21; ++i)
        g.nascoste.append(i);
    // Only the packages and the kind are typed in the grid.
    for (int i = 0; i < g.campi.size(); ++i)
        if (i != 7 && i != 23)
            g.solaLettura.append(i);
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = false;
    g.scriviOgniCella = true;
    g.regole[QStringLiteral("bflag1")].lettura = [](const QString &testo) -> Result<QVariant> {
        if (!statoRigaValido(testo.trimmed()))
            return fail(MsgStatoRiga);
        return QVariant(testo.trimmed());
    };
    for (data::Column &c : g.tabella.columns) {
        if (c.name == QStringLiteral("colli"))
            g.regole[QStringLiteral("colli")].lettura = vuotoComeZero(c);
        if (c.name == QStringLiteral("tipmov"))
            c.etichetta = QStringLiteral("Tipo riga");
    }
    g.invio = [this](int) { caltot(); };
    g.invioDopoCella = true;
    // A typed cell is written by the order's save, with the line's total.
    g.scrivi = [this](const data::Database &db, RigaDaScrivere &r) -> Status {
        const auto valore = [&r](const char *campo) {
            for (const auto &[nome, v] : r.valori)
                if (nome == QString::fromUtf8(campo))
                    return v;
            return QVariant();
        };
        RigaDaSalvare riga;
        riga.ordine = chiave_;
        riga.numero = int(valore("bns").toLongLong());
        riga.articolo = rtrim(valore("tipmov").toString()) != documents::RigaNota;
        riga.quantita = decimalValue(valore("quantita"));
        riga.prezzo = decimalValue(valore("prezzo"));
        riga.sconto = decimalValue(valore("sconto"));
        riga.campi = {{QStringLiteral("colli"), valore("colli")}, {QStringLiteral("bflag1"), valore("bflag1")}};
        auto scritta = sales::orders::salvaRiga(db, riga);
        if (!scritta)
            return scritta.failure();
        return {};
    };
    creaGriglia(std::move(g), v);
    totimpw = totale(u"totimpw", QStringLiteral("Importo"));
    totscw = totale(u"totscw", QStringLiteral("Sconto"));
    impnew = totale(u"impnew", QStringLiteral("Importo Netto"));
    quantiw = totale(u"quantiw", QStringLiteral("Quantità"));
    totcolw = totale(u"totcolw", QStringLiteral("Colli"));
}

documents::ChiaveDocumento ven02::chiaveRighe() const { return {chiave_.societa, chiave_.anno, chiave_.numero}; }

std::optional<documents::RigaEditata> ven02::leggiRiga()
{
    using namespace vesk::documents;
    const bool articolo = tipoMovimento_ == RigaArticolo;
    if (prezzow->text().trimmed().isEmpty())
        prezzow->setText(QStringLiteral("0"));
    // A point in the quantity or price is their decimal comma, as Enter in
    // those boxes makes it, also when the line is stored from elsewhere.
    passoDecimale(quanw);
    passoDecimale(prezzow);
    RigaEditata riga;
    // The item's data first, so the checks see what will be stored.
    if (articolo && (!codarw->text().trimmed().isEmpty() || !eanw->text().trimmed().isEmpty())) {
        auto a = articoloDellaRiga(db_, eanw->text().trimmed(), codarw->text().trimmed(), listino_, data_);
        if (!a) {
            errore(a.error());
            return std::nullopt;
        }
        if (!a->has_value()) {
            messaggio(MsgArticoloInesistente, Icona::Errore);
            return std::nullopt;
        }
        riga.voce = **a;
        mostraArticolo(*riga.voce);
        avvisiArticolo(*riga.voce);
        auto scheda = articoloInArchivio(db_, riga.voce->codart);
        if (!scheda) {
            errore(scheda.error());
            return std::nullopt;
        }
        if (!*scheda) {
            messaggio(MsgArticoloInesistente, Icona::Errore);
            return std::nullopt;
        }
    }
    if (!statoRigaValido(Statow->text())) {
        messaggio(MsgStatoRiga, Icona::Errore);
        return std::nullopt;
    }
    if (quanw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, MsgQuantitaZero, quanw);
        return std::nullopt;
    }
    const auto quantita = numeroRiga(quanw);
    if (!quantita) {
        kit::rifiuta(this, numeroNonValido(QStringLiteral("Quantità")), quanw);
        return std::nullopt;
    }
    if (chiave_.numero == 0) {
        kit::rifiuta(this, MsgNumeroOrdineZero, dataw);
        return std::nullopt;
    }
    const auto prezzo = numeroRiga(prezzow);
    if (!prezzo) {
        kit::rifiuta(this, numeroNonValido(QStringLiteral("Prezzo")), prezzow);
        return std::nullopt;
    }
    if (articolo && *prezzo == Decimal()) {
        kit::rifiuta(this, MsgPrezzoZero, prezzow);
        return std::nullopt;
    }
    const auto sconto = numeroRiga(scow);
    if (!sconto) {
        kit::rifiuta(this, numeroNonValido(QStringLiteral("Sconto")), scow);
        return std::nullopt;
    }
    if (numeroCasella(codcliw) == 0) {
        kit::rifiuta(this, MsgClienteNonInserito, codcliw);
        return std::nullopt;
    }
    if (!dataw->text().trimmed().isEmpty() && !leggiData(dataw->text())) {
        kit::rifiuta(this, MessaggioDataNonCorretta, dataw, Icona::Informazione);
        return std::nullopt;
    }
    if (!ivaInArchivio(*prezzo))
        return std::nullopt;
    riga.quantita = *quantita;
    riga.prezzo = *prezzo;
    riga.sconto = *sconto;
    return riga;
}

std::optional<documents::RigaMemorizzata> ven02::scriviRiga(const documents::RigaEditata &r)
{
    const std::optional<pricelists::PrezzoArticolo> &voce = r.voce;
    RigaDaSalvare riga;
    riga.ordine = chiave_;
    riga.numero = r.numero;
    riga.articolo = r.articolo;
    riga.quantita = r.quantita;
    riga.prezzo = r.prezzo;
    riga.sconto = r.sconto;
    riga.campi = {
        {QStringLiteral("articoli"), voce ? voce->codart : codarw->text().trimmed()},
        {QStringLiteral("descrizione"), descrw->text()},
        {QStringLiteral("iva"), r.articolo || !ivaw->text().trimmed().isEmpty() ? ivaw->text().trimmed() : QStringLiteral("0")},
        {QStringLiteral("unitam"), umw->text().trimmed()},
        {QStringLiteral("colli"), colliRiga_},
        {QStringLiteral("bflag1"), Statow->text()},
    };
    if (r.articolo) {
        riga.campi += {
            {QStringLiteral("eanrig"), eanw->text().trimmed()},
            {QStringLiteral("przpro"), 0.0},
            {QStringLiteral("costof"), voce ? voce->costo : 0.0},
            {QStringLiteral("cosmp"), voce ? voce->costoMedio : 0.0},
            {QStringLiteral("commesso"), contesto().commesso_attivo},
            {QStringLiteral("dsccolore"), voce ? voce->colore : QString()},
            {QStringLiteral("taglia"), voce ? voce->taglia : QString()},
        };
    } else {
        // A note line's costs are its price.
        riga.campi += {{QStringLiteral("costof"), r.prezzo}, {QStringLiteral("cosmp"), r.prezzo}};
    }
    auto scritta = sales::orders::salvaRiga(db_, riga);
    if (!scritta) {
        messaggio(scritta.error(), Icona::Errore);
        return std::nullopt;
    }
    return documents::RigaMemorizzata{scritta->totali, {}};
}

std::optional<documents::TotaliDocumento> ven02::eliminaRigaDocumento(int numero)
{
    auto eliminata = eliminaRiga(db_, chiave_, numero);
    if (!eliminata) {
        messaggio(eliminata.error(), Icona::Errore);
        return std::nullopt;
    }
    return *eliminata;
}

void ven02::rigaSvuotata()
{
    Statow->setText(RigaVendita);
    colliRiga_ = Decimal();
}

void ven02::rigaCaricata(const Row &r)
{
    const QString stato = QStringLiteral("bflag1");
    Statow->setText(r.has(stato) && !r.isNull(stato) ? rtrim(r.text(stato)) : QString());
    const QString colli = QStringLiteral("colli");
    colliRiga_ = r.has(colli) && !r.isNull(colli) ? Decimal::fromDouble(r.real(colli)) : Decimal();
}

void ven02::mostraTotali(const documents::TotaliDocumento &t)
{
    // An order without lines leaves the boxes as they are.
    if (chiave_.numero == 0 || t.righe == 0)
        return;
    totimpw->setText(formatta(t.lordo, MascheraTotale));
    impnew->setText(formatta(t.netto, MascheraTotale));
    totscw->setText(formatta(t.sconto(), MascheraImporto));
    quantiw->setText(formatta(t.quantita, MascheraImporto));
    totcolw->setText(formatta(t.colli.rounded(0), QStringLiteral("###,##0")));
}

} // namespace vesk
