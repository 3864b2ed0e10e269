// The lines of the electronic invoice's file.

#include "sales/register/fattura_xml_righe.h"

namespace vesk::sales::emesse::fatturapa {

using data::Row;

namespace {

const QString SpazioFatture = QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2");
const QString SpazioFirma = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

QString escapa(const QString &valore)
{
    QString r;
    r.reserve(valore.size() + 8);
    for (const QChar c : valore) {
        switch (c.unicode()) {
        case '&': r += QStringLiteral("&amp;"); break;
        case '<': r += QStringLiteral("&lt;"); break;
        case '>': r += QStringLiteral("&gt;"); break;
        default:
            // A line break or a tab in a stored text would break the one
            // line per element; it becomes a blank.
            r += c.unicode() < 0x20 ? QChar(QLatin1Char(' ')) : c;
        }
    }
    return r;
}

class Righe {
public:
    void apri(QLatin1StringView tag) { riga(QLatin1Char('<') + tag + QLatin1Char('>')); }
    void chiudi(QLatin1StringView tag) { riga(QStringLiteral("</") + tag + QLatin1Char('>')); }
    void valore(QLatin1StringView tag, const QString &v)
    {
        controlla(tag, v);
        riga(QLatin1Char('<') + tag + QLatin1Char('>') + escapa(v) + QStringLiteral("</") + tag + QLatin1Char('>'));
    }
    // An optional element: left out when it has no value.
    void facoltativo(QLatin1StringView tag, const QString &v)
    {
        if (!v.isEmpty())
            valore(tag, v);
    }
    void riga(const QString &testo)
    {
        testo_ += testo;
        testo_ += QStringLiteral("\r\n");
    }
    QByteArray utf8() const { return testo_.toUtf8(); }
    // The first value with a character the format's text fields refuse
    // (beyond Latin-1): the element and the character.
    const QString &fuoriLatino() const { return fuoriLatino_; }

    // Records the first character of `v` the format refuses, naming the
    // element `tag`; every value written goes through it.  The character
    // is named whole, with its code: a character beyond the sixteen-bit
    // range (an emoji) is two units of the text.
    void controlla(QLatin1StringView tag, const QString &v)
    {
        if (!fuoriLatino_.isEmpty())
            return;
        for (qsizetype i = 0; i < v.size(); ++i) {
            const QChar c = v.at(i);
            if (c.unicode() <= 0xff)
                continue;
            char32_t codice = c.unicode();
            qsizetype unita = 1;
            if (c.isHighSurrogate() && i + 1 < v.size() && v.at(i + 1).isLowSurrogate()) {
                codice = QChar::surrogateToUcs4(c, v.at(i + 1));
                unita = 2;
            }
            fuoriLatino_ = QStringLiteral("il campo %1 (\"%2\") contiene il carattere \"%3\" (U+%4), non ammesso nel file")
                               .arg(tag, v.trimmed(), v.mid(i, unita),
                                    QString::number(quint32(codice), 16).toUpper().rightJustified(4, QLatin1Char('0')));
            return;
        }
    }

private:
    QString testo_;
    QString fuoriLatino_;
};

// The seat of a party: always an Italian one.
void sede(Righe &w, const QString &indirizzo, const QString &cap, const QString &comune, const QString &provincia)
{
    w.apri(QLatin1StringView("Sede"));
    w.valore(QLatin1StringView("Indirizzo"), indirizzo);
    w.valore(QLatin1StringView("CAP"), cap);
    w.valore(QLatin1StringView("Comune"), comune);
    w.facoltativo(QLatin1StringView("Provincia"), provincia);
    w.valore(QLatin1StringView("Nazione"), QStringLiteral("IT"));
    w.chiudi(QLatin1StringView("Sede"));
}

} // namespace

QByteArray scriviFile(const Societa &s, const ParametriXml &p, const Row &t, const Cliente &cl, const Corpo &c,
                      QString *fuoriLatino)
{
    Righe w;
    w.riga(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    w.riga(QStringLiteral("<ns0:FatturaElettronica versione=\"FPR12\" xmlns:ns0=\"") + SpazioFatture +
           QStringLiteral("\" xmlns:ds=\"") + SpazioFirma + QStringLiteral("\">"));
    const QString pec = p.indirizzoPec.trimmed();
    w.apri(QLatin1StringView("FatturaElettronicaHeader"));
    w.apri(QLatin1StringView("DatiTrasmissione"));
    w.apri(QLatin1StringView("IdTrasmittente"));
    w.valore(QLatin1StringView("IdPaese"), QStringLiteral("IT"));
    w.valore(QLatin1StringView("IdCodice"), s.mittente);
    w.chiudi(QLatin1StringView("IdTrasmittente"));
    w.valore(QLatin1StringView("ProgressivoInvio"),
             QString::number(t.integer(QStringLiteral("numero"))).rightJustified(10, QLatin1Char('0')));
    w.valore(QLatin1StringView("FormatoTrasmissione"), QStringLiteral("FPR12"));
    w.valore(QLatin1StringView("CodiceDestinatario"), cl.destinatario);
    w.apri(QLatin1StringView("ContattiTrasmittente"));
    w.facoltativo(QLatin1StringView("Email"), pec);
    w.chiudi(QLatin1StringView("ContattiTrasmittente"));
    w.facoltativo(QLatin1StringView("PECDestinatario"), cl.pec);
    w.chiudi(QLatin1StringView("DatiTrasmissione"));

    w.apri(QLatin1StringView("CedentePrestatore"));
    w.apri(QLatin1StringView("DatiAnagrafici"));
    w.apri(QLatin1StringView("IdFiscaleIVA"));
    w.valore(QLatin1StringView("IdPaese"), QStringLiteral("IT"));
    w.valore(QLatin1StringView("IdCodice"), s.codfis);
    w.chiudi(QLatin1StringView("IdFiscaleIVA"));
    w.valore(QLatin1StringView("CodiceFiscale"), s.codfis);
    w.apri(QLatin1StringView("Anagrafica"));
    w.valore(QLatin1StringView("Denominazione"), s.nome);
    w.chiudi(QLatin1StringView("Anagrafica"));
    w.valore(QLatin1StringView("RegimeFiscale"), QStringLiteral("RF01"));
    w.chiudi(QLatin1StringView("DatiAnagrafici"));
    sede(w, s.indirizzo, s.cap, s.comune, s.provincia);
    w.apri(QLatin1StringView("Contatti"));
    w.facoltativo(QLatin1StringView("Email"), pec);
    w.chiudi(QLatin1StringView("Contatti"));
    w.chiudi(QLatin1StringView("CedentePrestatore"));

    w.apri(QLatin1StringView("CessionarioCommittente"));
    w.apri(QLatin1StringView("DatiAnagrafici"));
    if (!cl.piva.isEmpty()) {
        w.apri(QLatin1StringView("IdFiscaleIVA"));
        w.valore(QLatin1StringView("IdPaese"), QStringLiteral("IT"));
        w.valore(QLatin1StringView("IdCodice"), cl.piva);
        w.chiudi(QLatin1StringView("IdFiscaleIVA"));
    }
    w.facoltativo(QLatin1StringView("CodiceFiscale"), cl.codfis);
    w.apri(QLatin1StringView("Anagrafica"));
    w.valore(QLatin1StringView("Denominazione"), cl.nome);
    w.chiudi(QLatin1StringView("Anagrafica"));
    w.chiudi(QLatin1StringView("DatiAnagrafici"));
    sede(w, cl.indirizzo, cl.cap, cl.comune, cl.provincia);
    w.chiudi(QLatin1StringView("CessionarioCommittente"));
    w.chiudi(QLatin1StringView("FatturaElettronicaHeader"));

    w.apri(QLatin1StringView("FatturaElettronicaBody"));
    w.apri(QLatin1StringView("DatiGenerali"));
    w.apri(QLatin1StringView("DatiGeneraliDocumento"));
    w.valore(QLatin1StringView("TipoDocumento"), c.tipo);
    w.valore(QLatin1StringView("Divisa"), QStringLiteral("EUR"));
    w.valore(QLatin1StringView("Data"), c.data);
    w.valore(QLatin1StringView("Numero"), c.numero);
    if (c.bollo) {
        w.apri(QLatin1StringView("DatiBollo"));
        w.valore(QLatin1StringView("BolloVirtuale"), QStringLiteral("SI"));
        w.valore(QLatin1StringView("ImportoBollo"), importo(*c.bollo));
        w.chiudi(QLatin1StringView("DatiBollo"));
    }
    w.valore(QLatin1StringView("ImportoTotaleDocumento"), importo(c.totale));
    w.valore(QLatin1StringView("Causale"), QStringLiteral("Vendita"));
    for (const QString &causale : c.causali)
        w.valore(QLatin1StringView("Causale"), causale);
    w.chiudi(QLatin1StringView("DatiGeneraliDocumento"));
    for (const Ddt &d : c.ddt) {
        w.apri(QLatin1StringView("DatiDDT"));
        w.valore(QLatin1StringView("NumeroDDT"), d.numero);
        w.valore(QLatin1StringView("DataDDT"), d.data);
        w.valore(QLatin1StringView("RiferimentoNumeroLinea"), QString::number(d.riga));
        w.chiudi(QLatin1StringView("DatiDDT"));
    }
    w.chiudi(QLatin1StringView("DatiGenerali"));

    w.apri(QLatin1StringView("DatiBeniServizi"));
    for (const Linea &l : c.linee) {
        w.apri(QLatin1StringView("DettaglioLinee"));
        w.valore(QLatin1StringView("NumeroLinea"), QString::number(l.numero));
        if (!l.codice.isEmpty()) {
            w.apri(QLatin1StringView("CodiceArticolo"));
            w.valore(QLatin1StringView("CodiceTipo"), QStringLiteral("CodArtFor"));
            w.controlla(QLatin1StringView("CodiceValore"), l.codice);
            w.riga(QStringLiteral("<CodiceValore>") + escapa(l.codice) + QStringLiteral("</CodiceValore></CodiceArticolo>"));
        }
        w.valore(QLatin1StringView("Descrizione"), l.descrizione);
        w.valore(QLatin1StringView("Quantita"), quantita(l.quantita));
        w.facoltativo(QLatin1StringView("UnitaMisura"), l.unita);
        w.valore(QLatin1StringView("PrezzoUnitario"), prezzoUnitario(l.prezzo));
        if (!l.sconto.isZero()) {
            w.apri(QLatin1StringView("ScontoMaggiorazione"));
            // A negative discount is a surcharge.
            w.valore(QLatin1StringView("Tipo"), l.sconto < Decimal() ? QStringLiteral("MG") : QStringLiteral("SC"));
            // A discount with more decimals than the percentage holds (or a
            // surcharge past 100 %) is written as the amount of one unit.
            if (scontoInPercentuale(l.sconto))
                w.valore(QLatin1StringView("Percentuale"), importo(assoluto(l.sconto)));
            else
                w.valore(QLatin1StringView("Importo"), scontoUnitario(l.prezzo, l.sconto));
            w.chiudi(QLatin1StringView("ScontoMaggiorazione"));
        }
        w.valore(QLatin1StringView("PrezzoTotale"), importo(l.totale));
        w.valore(QLatin1StringView("AliquotaIVA"), l.aliquota.aliquota);
        w.facoltativo(QLatin1StringView("Natura"), l.aliquota.natura);
        if (!l.nota.isNull()) {
            w.apri(QLatin1StringView("AltriDatiGestionali"));
            w.valore(QLatin1StringView("TipoDato"), QStringLiteral("Note"));
            w.valore(QLatin1StringView("RiferimentoTesto"), l.nota);
            w.chiudi(QLatin1StringView("AltriDatiGestionali"));
        }
        w.chiudi(QLatin1StringView("DettaglioLinee"));
    }
    for (const Gruppo &g : c.gruppi) {
        w.apri(QLatin1StringView("DatiRiepilogo"));
        w.valore(QLatin1StringView("AliquotaIVA"), g.aliquota.aliquota);
        w.facoltativo(QLatin1StringView("Natura"), g.aliquota.natura);
        w.valore(QLatin1StringView("ImponibileImporto"), importo(g.imponibile));
        w.valore(QLatin1StringView("Imposta"), importo(g.imposta));
        w.valore(QLatin1StringView("EsigibilitaIVA"), QStringLiteral("I"));
        w.chiudi(QLatin1StringView("DatiRiepilogo"));
    }
    w.chiudi(QLatin1StringView("DatiBeniServizi"));
    w.chiudi(QLatin1StringView("FatturaElettronicaBody"));
    w.riga(QStringLiteral("</ns0:FatturaElettronica>"));
    *fuoriLatino = w.fuoriLatino();
    return w.utf8();
}

} // namespace vesk::sales::emesse::fatturapa
