#include "purchases/invoices/modulo_fattura_acquisto.h"

#include "core/formato.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "documents/aperture_editori.h"
#include "purchases/invoices/fattura_da_ordine.h"

#include <QLineEdit>
#include <QPushButton>

namespace vesk {

namespace {

const QString MascheraTotaliAcquisto = QStringLiteral("#,###,###0.00");
const QString MascheraTotaliBreve = QStringLiteral("###,##0.00");

const char16_t *const NomiAliquote[] = {u"iva1w", u"iva2w", u"iva3w", u"iva4w", u"iva5w"};
const char16_t *const NomiImponibili[] = {u"impo1w", u"impo2w", u"impo3w", u"impo4w", u"impo5w"};
const char16_t *const NomiImposte[] = {u"imps1w", u"Text4", u"Text6", u"Text7", u"Text8"};
const char16_t *const NomiEsenzioni[] = {u"Text2", u"Text1", u"Text3", u"Text5", u"Text9"};

} // namespace

void ModuloFatturaAcquisto::crea(QWidget *finestra, const Opzioni &opzioni, std::function<void()> ricalcola)
{
    opzioni_ = opzioni;
    const QString fattura = QStringLiteral("Controfattura");
    const QString fornitore = QStringLiteral("Dati fattura Fornitore");
    QList<Campo> righe = {
        // The invoice's number and date are typed, but Enter does not pass
        // through them: the chain starts at the supplier's number.
        Campo{&numordw, u"numordw", {}, u"Numero"}.conLarghezza(10).senzaInvio().inCornice(u"Frame1", fattura),
        Campo{&annordw, u"annordw", {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente()
            .inCornice(u"Frame1", fattura),
        Campo{&datordw, u"datordw", {}, u"Data "}.conLarghezza(10).senzaInvio().affiancatoAlPrecedente()
            .inCornice(u"Frame1", fattura),
        Campo{&numbow, u"numbow", {}, u"Numero"}.conLarghezza(10).inCornice(u"Frame2", fornitore).cornicePrecedente(),
        Campo{&annobow, u"annobow", {}, u"Anno"}.conLarghezza(4).soloLettura().affiancatoAlPrecedente()
            .inCornice(u"Frame2", fornitore),
        Campo{&datbolw, u"datbolw", {}, u"Data Fatt."}.conLarghezza(10).affiancatoAlPrecedente().poiA(&trasporto.colliw)
            .inCornice(u"Frame2", fornitore),
    };
    QList<Campo> dati = trasporto.campi({QStringLiteral("colliw"), QStringLiteral("pesow"), QStringLiteral("DBCombo4"),
                                         QStringLiteral("notew"), QStringLiteral("spesew")});
    const bool speseNeiTotali = opzioni.speseNeiTotali;
    for (Campo &c : dati) {
        if (c.nome == QStringLiteral("colliw"))
            c.poiA(&trasporto.spesew);
        else if (c.nome == QStringLiteral("pesow"))
            c.poiA(&sco1w);
        else if (c.nome == QStringLiteral("spesew"))
            c.poiA(&trasporto.pesow).conInvio([this, ricalcola, speseNeiTotali] {
                if (speseNeiTotali)
                    spesetw->setText(trasporto.spesew->text());
                ricalcola();
            });
    }
    righe += dati;
    const QString totali = QStringLiteral("Totali");
    righe += {
        Campo{&quantiw, u"quantiw", {}, u"Totale Quantità"}.conLarghezza(12).soloLettura().inCornice(u"Frame3", totali),
        Campo{&impmerw, u"impmerw", {}, u"Importo Merce"}.conLarghezza(14).soloLettura().affiancatoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&sco1w, u"sco1w", {}, u"Sc. 1"}.conLarghezza(6).conInvio(ricalcola).inCornice(u"Frame3", totali),
        Campo{&sco2w, u"sco2w", {}, u"Sc. 2"}.conLarghezza(6).conInvio(ricalcola).affiancatoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&spesetw, u"spesetw", {}, opzioni.speseNeiTotali ? u"Spese Trasporto" : u""}.conLarghezza(12).soloLettura()
            .affiancatoAlPrecedente().inCornice(u"Frame3", totali),
    };
    if (opzioni.arrotondamento) {
        // The rounding follows the second discount by Tab only: Enter
        // there goes to the button.
        for (Campo &c : righe)
            if (c.nome == QStringLiteral("sco2w"))
                c.poiA(&Command2);
        righe.append(Campo{&arrow, u"arrow", {}, u"Arrotond."}.conLarghezza(8).conInvio(ricalcola)
                         .affiancatoAlPrecedente().inCornice(u"Frame3", totali));
    }
    righe += {
        Campo{&Text19, u"Text19", {}, u""}.conLarghezza(14).soloLettura().inCornice(u"Frame3", totali),
        Campo{&Text14, u"Text14", {}, u""}.conLarghezza(14).soloLettura().accantoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&Text11, u"Text11", {}, u""}.conLarghezza(14).soloLettura().accantoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&Text16, u"Text16", {}, u""}.conLarghezza(14).soloLettura().accantoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&totscw, u"totscw", {}, u""}.conLarghezza(14).soloLettura().inCornice(u"Frame3", totali),
        Campo{&timpw, u"timpw", {}, u""}.conLarghezza(14).soloLettura().accantoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&tivaw, u"tivaw", {}, u""}.conLarghezza(14).soloLettura().accantoAlPrecedente()
            .inCornice(u"Frame3", totali),
        Campo{&totalew, u"totalew", {}, u""}.conLarghezza(14).soloLettura().accantoAlPrecedente()
            .inCornice(u"Frame3", totali),
    };
    // The VAT table: the first row carries the column captions.
    const QString iva = QStringLiteral("Riepilogo IVA");
    for (int n = 0; n < 5; ++n) {
        const bool prima = n == 0;
        righe += {
            Campo{&aliquote[n], NomiAliquote[n], {}, prima ? u"Aliq." : u""}.conLarghezza(3).soloLettura()
                .inCornice(u"Frame4", iva),
            Campo{&imponibili[n], NomiImponibili[n], {}, prima ? u"  Imponibile" : u""}.conLarghezza(14).soloLettura()
                .affiancatoAlPrecedente().inCornice(u"Frame4", iva),
            Campo{&imposte[n], NomiImposte[n], {}, prima ? u"  Imposta" : u""}.conLarghezza(14).soloLettura()
                .affiancatoAlPrecedente().inCornice(u"Frame4", iva),
            Campo{&esenzioni[n], NomiEsenzioni[n], {}, prima ? u"   Esenzioni" : u""}.conLarghezza(14).soloLettura()
                .affiancatoAlPrecedente().inCornice(u"Frame4", iva),
        };
    }
    righe.append(Campo{&desutew, u"desutew", {}, u"Società"}.conLarghezza(30).soloLettura());
    campi_.crea(finestra, righe);
    Text19->setText(QStringLiteral("Totale Sconto"));
    Text14->setText(QStringLiteral("Tot.Imponibile"));
    Text11->setText(QStringLiteral("Totale Iva"));
    Text16->setText(QStringLiteral("Totale Fattura"));
    for (QLineEdit *box : {annordw, annobow, quantiw, impmerw, spesetw, totscw, timpw, tivaw, totalew, desutew})
        kit::ingrigisci(box);
    for (int n = 0; n < 5; ++n)
        for (QLineEdit *box : {aliquote[n], imponibili[n], imposte[n], esenzioni[n]})
            kit::ingrigisci(box);
    for (QLineEdit *box : {quantiw, impmerw, spesetw, totscw, timpw, tivaw, totalew})
        box->setAlignment(Qt::AlignRight);
    Command2 = kit::pulsante(finestra, u"Command2", opzioni.pulsante);
    Command6 = kit::pulsanteImmagine(finestra, u"Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
    ModuloTrasporto::disponi(finestra, campi_, Command2, Command6);
}

bool ModuloFatturaAcquisto::apri(documents::ChiaveDocumento &chiave, data::Database &db)
{
    if (!documents::societaEAnno(chiave) || !apriArchivioSocieta(db))
        return false;
    if (auto r = trasporto.riempi(db, purchases::invoices::CausaleControfattura); !r) {
        messaggio(r.error(), Icona::Errore);
        return false;
    }
    return true;
}

void ModuloFatturaAcquisto::mostra(const documents::TotaliAcquisto &t)
{
    for (QLineEdit *box : {sco1w, sco2w, trasporto.spesew, arrow})
        if (box && box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    if (t.righe == 0)
        return;
    impmerw->setText(formatta(t.merce, MascheraTotaliAcquisto));
    quantiw->setText(formatta(t.quantita, MascheraTotaliBreve));
    totscw->setText(formatta(t.sconto, MascheraTotaliAcquisto));
    timpw->setText(formatta(t.totimp, MascheraTotaliAcquisto));
    tivaw->setText(formatta(t.totiva, MascheraTotaliAcquisto));
    totalew->setText(formatta(t.totale, MascheraTotaliBreve));
    trasporto.spesew->setText(formatta(t.termini.spese, MascheraTotaliBreve));
    if (opzioni_.speseNeiTotali)
        spesetw->setText(formatta(t.termini.spese, MascheraTotaliBreve));
    for (int n = 0; n < 5; ++n) {
        const std::optional<documents::RigaIvaAcquisto> r = t.rigaTabella(n + 1);
        aliquote[n]->setText(r ? r->codice : QString());
        imponibili[n]->setText(r ? formatta(r->imponibile, MascheraTotaliAcquisto) : QString());
        imposte[n]->setText(r ? formatta(r->imposta, MascheraTotaliAcquisto) : QString());
    }
}

ModuloFatturaAcquisto::LetturaTermini ModuloFatturaAcquisto::termini() const
{
    QList<std::pair<QString, QString>> testi = {{QStringLiteral("Sc. 1"), sco1w->text()},
                                                {QStringLiteral("Sc. 2"), sco2w->text()},
                                                {QStringLiteral("Spese Trasporto"), trasporto.spesew->text()}};
    QList<QLineEdit *> caselle = {sco1w, sco2w, trasporto.spesew};
    if (arrow) {
        testi.append({QStringLiteral("Arrotond."), arrow->text()});
        caselle.append(arrow);
    }
    const purchases::invoices::LetturaImporti l = purchases::invoices::leggiImporti(testi);
    LetturaTermini out;
    if (!l.ok()) {
        out.errore = l.errore;
        out.casella = caselle[l.rifiutato];
        return out;
    }
    for (QLineEdit *box : caselle)
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
    out.termini.sconto1 = l.valori[0];
    out.termini.sconto2 = l.valori[1];
    out.termini.spese = l.valori[2];
    if (arrow)
        out.termini.arrotondamento = l.valori[3];
    return out;
}

} // namespace vesk
