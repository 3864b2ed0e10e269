#include "items/ean01.h"
#include "suppliers/definizioni_fornitori.h"

#include "admin/contesto_admin.h"
#include "core/contesto.h"
#include "core/formato.h"
#include "core/griglia_righe.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"
#include "items/articoli.h"
#include "items/barcode.h"
#include "items/contesto_articoli.h"
#include "items/etichettatrice.h"
#include "items/items.h"
#include "suppliers/contesto_fornitori.h"
#include "tables/contesto_tabelle.h"
#include "tables/definizioni.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vesk {

using namespace vesk::data;

namespace {

const QString Unico = QStringLiteral("UNICO");
const QString Var = QStringLiteral("VAR");

const QString NrENonValido =
    QStringLiteral("ATTENZIONE !!! Il campo NrE deve contenere un numero intero da 0 a 99 ...");
QString fattoreNonValido(const QString &campo)
{
    return QStringLiteral("ATTENZIONE !!! Il campo %1 deve contenere un numero maggiore o uguale a zero ...")
        .arg(campo);
}

QString cifraErrata(const QString &digitato, const QString &corretto)
{
    return QStringLiteral("ATTENZIONE !!! La cifra di controllo del Codice Ean %1 non è corretta "
                          "(il codice corretto è %2).\nSalvare il codice così come è stato digitato ?")
        .arg(digitato, corretto);
}

QString nonEliminato(const QString &motivo)
{
    return QStringLiteral("ATTENZIONE !!! Il Codice Ean non è stato eliminato: %1").arg(motivo);
}

QString nonSalvato(const QString &motivo)
{
    return QStringLiteral("ATTENZIONE !!! Il Codice Ean non è stato salvato: %1").arg(motivo);
}

// The factor typed in a box or a cell: empty is 0, otherwise a number
// not below 0.
std::optional<double> fattore(const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return 0.0;
    auto n = leggiNumero(testo.trimmed());
    if (!n || *n < 0)
        return std::nullopt;
    return n;
}

} // namespace

ean01::~ean01() = default;

// The item code as stored: without the blanks it is handed over with.
QString ean01::articolo() const { return rtrim(articolo_.codart); }

bool ean01::apri(const items::ArticoloBarcode &articolo)
{
    articolo_ = articolo;
    dato_ = true;
    return true;
}

bool ean01::carica()
{
    // Opened with no item handed over (the item cards): the session's item
    // is taken once, here, and kept for every later save.
    if (!dato_) {
        const auto &articoli = contesto<ContestoArticoli>();
        articolo_ = {contesto().codice_articolo, articoli.descrizione_articolo.value(),
                     articoli.codice_fornitore_articolo.value(),
                     contesto<ContestoFornitori>().descrizione_fornitore.value(), contesto().listino_corrente.value()};
    }
    if (!apriArchivioSocieta(db_))
        return false;
    if (!riempiListe())
        return false;
    contesto<ContestoAdmin>().codice_ean = QStringLiteral(" ");
    codarw->setText(articolo_.codart.leftJustified(15, QLatin1Char(' ')));
    desarw->setText(articolo_.desart.trimmed());
    desforw->setText(articolo_.desfor.trimmed());

    auto proposta = items::proponiEanInterno(db_);
    if (!proposta)
        errore(proposta.error());
    else
        proposta_ = *proposta;
    contesto<ContestoAdmin>().codice_ean = proposta_;
    if (!aggiornaGriglia())
        return false;
    if (righe() == 0 && !proposta_.isEmpty())
        proponi();
    kit::adattaAllaGriglia(this, DBGrid1);
    installaTasti(this);
    eanw->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ean01::riempiListe()
{
    const std::pair<QComboBox *, QString> liste[] = {
        {DBCombo1, tables::ColoriPerNome},
        {DBCombo2, suppliers::FornitoriPerNome},
    };
    for (const auto &[combo, sql] : liste) {
        if (auto r = kit::riempiCodici(combo, db_, sql); !r) {
            errore(r.error());
            return false;
        }
        combo->clearEditText();
    }
    return true;
}

ImpostazioneGriglia ean01::impostazioneGriglia()
{
    ImpostazioneGriglia g;
    g.tabella = items::tabellaCodean();
    g.mostra({{QStringLiteral("eanare"), QStringLiteral("CodiceEan")}, {QStringLiteral("desfor"), QStringLiteral("Fornitore")},
              {QStringLiteral("colare"), QStringLiteral("Modello")},   {QStringLiteral("tagliare"), QStringLiteral("Taglia")},
              {QStringLiteral("einv"), QStringLiteral("Inv")},         {QStringLiteral("eacq"), QStringLiteral("Acq")},
              {QStringLiteral("eres"), QStringLiteral("Resi")},        {QStringLiteral("even"), QStringLiteral("Ven")},
              {QStringLiteral("egia"), QStringLiteral("Giac")},        {QStringLiteral("neti"), QStringLiteral("Nr.Et.")},
              {QStringLiteral("codare"), QStringLiteral("CodiceArticolo")}, {QStringLiteral("codlis"), QStringLiteral("codlis")},
              {QStringLiteral("desart"), QStringLiteral("desart")},    {QStringLiteral("flagean"), QStringLiteral("flagean")},
              {QStringLiteral("codafo"), QStringLiteral("codafo")},    {QStringLiteral("stato"), QStringLiteral("stato")},
              {QStringLiteral("econv"), QStringLiteral("F.Conv.")}});
    g.filtro = QStringLiteral(" WHERE codare = ?");
    g.ordine = QStringLiteral("eanare");
    g.larghezze = {1700, 1800, 700, 700, 700, 700, 700, 800, 800, 400, 0, 0, 0, 0, 0, 0, 700};
    for (int c = CodiceArticolo; c <= Stato; ++c)
        g.nascoste << c;
    // The code, its supplier and its model change through the boxes above.
    for (int c = 0; c < NumeroColonne; ++c)
        if (c != NrE && c != Fconv)
            g.solaLettura << c;
    g.aggiunta = false;
    g.eliminazione = false;
    g.righeIntere = true;
    g.scriviOgniCella = true;
    g.regole[QStringLiteral("neti")].lettura = [](const QString &testo) -> Result<QVariant> {
        bool ok = false;
        const int n = testo.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > 99)
            return fail(NrENonValido);
        return QVariant(n);
    };
    g.regole[QStringLiteral("econv")].lettura = [](const QString &testo) -> Result<QVariant> {
        const auto n = fattore(testo);
        if (!n)
            return fail(fattoreNonValido(QStringLiteral("Fconv")));
        return QVariant(*n);
    };
    // Only the fields typed since the row was read are written.
    g.scrivi = [this](const Database &db, RigaDaScrivere &riga) {
        Values campi;
        QVariant codice;
        for (const auto &[campo, valore] : riga.valori) {
            if (riga.cambiati.contains(campo))
                campi.append({campo, valore});
            if (campo == QStringLiteral("eanare"))
                codice = valore;
        }
        return items::scriviCampiBarcode(db, riga.rowid, codice, articolo(), campi);
    };
    return g;
}

bool ean01::aggiornaGriglia()
{
    DBGrid1->impostazione().parametri = {articolo()};
    return DBGrid1->apri(db_);
}

int ean01::righe() const { return DBGrid1->righe(); }

QVariant ean01::valore(int riga, Colonna colonna) const { return DBGrid1->valore(riga, colonna); }

// The first barcode proposed: the in-store code, model "UNICO", size "VAR"
// and the item's supplier.
void ean01::proponi()
{
    eanw->setText(proposta_);
    DBCombo1->setEditText(Unico);
    tagliaw->setText(Var);
    DBCombo2->setEditText(articolo_.desfor.trimmed());
}

void ean01::sceltoColore(const QString &testo)
{
    colore_ = testo;
    contesto<ContestoTabelle>().colore_articolo = testo;
}

void ean01::scegliRiga(int riga)
{
    if (riga < 0 || riga >= righe())
        return;
    scelto_ = valore(riga, CodiceEan).toString();
    eanw->setText(scelto_);
    contesto<ContestoAdmin>().codice_ean = scelto_;
    const QString fornitore = valore(riga, Fornitore).toString();
    desforw->setText(fornitore);
    DBCombo2->setEditText(fornitore);
    DBCombo1->setEditText(valore(riga, Modello).toString());
    tagliaw->setText(valore(riga, Taglia).toString());
    econvw->setText(DBGrid1->model()->index(riga, Fconv).data().toString());
    Command3->show();
}

void ean01::salva()
{
    const QString codice = eanw->text().trimmed();
    if (codice.isEmpty())
        return;
    // Letters would make a check digit of their own: refused before it.
    if (!items::codiceEanValido(codice)) {
        kit::rifiuta(this, items::EanSoloCifre, eanw);
        return;
    }
    if (tagliaw->text().trimmed().isEmpty()) {
        kit::rifiuta(this, EanTagliaMancante, tagliaw);
        return;
    }
    const auto conversione = fattore(econvw->text());
    if (!conversione) {
        kit::rifiuta(this, fattoreNonValido(QStringLiteral("Fat.Co.")), econvw);
        return;
    }
    const items::ControlloEan controllo = items::ctrean(codice);
    auto &admin = contesto<ContestoAdmin>();
    admin.errore_ean = controllo.errato ? QStringLiteral("E") : QStringLiteral(" ");
    admin.codice_ean = controllo.codice;
    if (controllo.errato &&
        messaggio(cifraErrata(codice, controllo.codice), Icona::Domanda, Pulsanti::SiNo) != Risposta::Si)
        return;

    if (econvw->text().trimmed().isEmpty())
        econvw->setText(QStringLiteral("0"));
    desforw->setText(DBCombo2->currentText());
    const items::DatiBarcode dati{colore_, tagliaw->text(), desforw->text(), *conversione};
    const items::RisultatoBarcode r = items::salvaBarcode(db_, codice, articolo_, dati, codice == proposta_);
    switch (r.esito) {
    case items::EsitoBarcode::Fatto:
        break;
    case items::EsitoBarcode::Esistente:
        errore(EanEsistente);
        return;
    case items::EsitoBarcode::ArticoloScomparso:
        errore(items::ArticoloScomparso);
        return;
    default:
        errore(nonSalvato(r.errore));
        return;
    }
    contesto<ContestoArticoli>().ritorno_ean = QStringLiteral("A");
    aggiornaGriglia();
    // The supplier stays for the next barcode of the same item.
    for (QLineEdit *c : {eanw, tagliaw, econvw})
        c->clear();
    DBCombo1->setCurrentIndex(-1);
    DBCombo1->clearEditText();
    scelto_.clear();
    eanw->setFocus(Qt::OtherFocusReason);
}

void ean01::elimina()
{
    if (scelto_.isEmpty()) {
        errore(EanDaSelezionare);
        return;
    }
    const items::RisultatoBarcode r = items::eliminaBarcode(db_, scelto_, articolo());
    switch (r.esito) {
    case items::EsitoBarcode::Fatto:
        break;
    case items::EsitoBarcode::Movimentato:
        errore(EanMovimentato);
        return;
    case items::EsitoBarcode::Mancante:
        errore(nonEliminato(items::EanNonPiuInArchivio));
        aggiornaGriglia();
        return;
    default:
        errore(nonEliminato(r.errore));
        return;
    }
    aggiornaGriglia();
    for (QLineEdit *c : {eanw, tagliaw})
        c->clear();
    for (QComboBox *c : {DBCombo1, DBCombo2}) {
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    scelto_.clear();
    Command3->hide();
}

void ean01::bloccaSblocca()
{
    const QString codice = eanw->text().trimmed();
    if (codice.isEmpty()) {
        errore(EanDaSelezionare);
        return;
    }
    bool bloccato = false;
    const items::RisultatoBarcode r = items::cambiaBloccoBarcode(db_, codice, articolo(), bloccato);
    switch (r.esito) {
    case items::EsitoBarcode::Fatto:
        break;
    case items::EsitoBarcode::Mancante:
        errore(EanDaSelezionare);
        return;
    default:
        errore(r.errore);
        return;
    }
    aggiornaGriglia();
    messaggio(bloccato ? EanBloccato : EanSbloccato, Icona::Nessuna);
}

void ean01::creaEan()
{
    auto proposta = items::proponiEanInterno(db_);
    if (!proposta) {
        errore(proposta.error());
        return;
    }
    proposta_ = *proposta;
    contesto<ContestoAdmin>().codice_ean = proposta_;
    proponi();
}

// Every barcode of the item goes in the label queue first, in one
// transaction; then each one with a count gets its label job.  A device
// that fails stops the run with its message; the queue marks stay.
void ean01::stampaEan()
{
    if (auto r = items::accodaEtichetteArticolo(db_, articolo()); !r) {
        errore(r.error());
        return;
    }
    if (!aggiornaGriglia())
        return;
    auto &articoli = contesto<ContestoArticoli>();
    for (int i = 0; i < righe(); ++i) {
        const QString codice = valore(i, CodiceEan).toString();
        const int copie = int(valore(i, NrE).toLongLong());
        contesto<ContestoAdmin>().codice_ean = codice;
        articoli.numero_etichette = QString::number(copie);
        if (copie == 0)
            continue;
        const Status r = items::stampa({articolo(), codice, articolo_.desart.trimmed(), copie});
        if (!r) {
            errore(r.error());
            return;
        }
    }
}

bool ean01::scriviCella(int riga, int colonna, const QString &testo)
{
    return DBGrid1->scriviCella(riga, DBGrid1->campo(colonna), testo);
}

// Whichever way the window closes, the window that opened it comes back
// (the lists that show barcodes read them again from the change notices
// of the saves made here).
void ean01::closeEvent(QCloseEvent *ev)
{
    auto &articoli = contesto<ContestoArticoli>();
    if (articoli.da_ordine == QStringLiteral("1"))
        articoli.descrizione_articolo = desarw->text();
    registro().tornaAChiHaAperto(nome);
    QWidget::closeEvent(ev);
}

} // namespace vesk
