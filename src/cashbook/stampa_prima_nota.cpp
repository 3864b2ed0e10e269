#include "cashbook/stampa_prima_nota.h"

#include "core/formato.h"
#include "core/stampa.h"

namespace vesk::cashbook {

namespace {

QString tp(const char *t) { return QString::fromUtf8(t); }

inline const QString MascheraPrimaNota = QStringLiteral("###,###,##0.00");

// A cell: its frame from (x1, y1) to (x2, y2) and its text at (tx, ty).
void cella(Stampa &s, double x1, double y1, double x2, double y2, const QString &testo, double tx, double ty)
{
    s.riquadro(x1, y1, x2, y2);
    s.impostaPosizione(tx, ty);
    s.scrivi(testo);
}

class StampaPrimaNota {
public:
    StampaPrimaNota(Stampa &s, const DatiStampaPrimaNota &d) : s_(s), d_(d) {}

    Status esegui()
    {
        s_.impostaScala(0, 0, 450, 650);
        testap();
        for (const data::Row &r : d_.righe) {
            ++righe_;
            riga_ += 15;
            movimento(r);
            if (righe_ == RighePerPagina) {
                s_.nuovaPagina();
                testap();
            }
        }
        totali();
        return s_.fine();
    }

private:
    // The page header: title frame, period and balance cells, headings.
    void testap()
    {
        righe_ = 0;
        s_.impostaCarattere(Carattere{CourierNew, 14, true});
        s_.impostaSpessore(3);
        s_.riquadro(10, 15, 450, 35);
        s_.impostaPosizione(10, 20);
        s_.impostaDimensione(10);
        s_.impostaGrassetto(false);
        s_.scrivi(d_.societa.leftJustified(30, QLatin1Char(' '), true));
        s_.impostaDimensione(14);
        s_.impostaGrassetto(true);
        s_.scriviRiga(d_.saldoIniziale.isZero() ? tp("ELENCO MOVIMENTI PRIMA NOTA")
                                                : tp("ELENCO MOVIMENTI :  ") + d_.banca);
        s_.impostaDimensione(10);
        s_.impostaGrassetto(false);
        const double e = s_.posizioneY();
        cella(s_, 10, e + 5, 250, e + 20, tp("Periodo dal: ") + dataBreve(d_.dal) + tp(" Al: ") + dataBreve(d_.al), 12,
              e + 7);
        s_.riquadro(250, e + 5, 450, e + 20);
        s_.impostaPosizione(252, e + 7);
        const QString saldo = numeroComeMemorizzato(d_.saldoIniziale);
        s_.scriviRiga(d_.saldoIniziale.isZero() ? saldo : tp("Saldo al: ") + d_.dataSaldo + tp("  ") + saldo);
        s_.impostaDimensione(8);
        const double u = s_.posizioneY();
        s_.impostaGrassetto(true);
        const std::pair<double, double> celle[] = {{10, 50},   {50, 120},  {120, 170}, {170, 270},
                                                   {270, 310}, {310, 350}, {350, 400}, {400, 450}};
        const char *titoli[] = {"D a t a", " Descrizione", " Causale", " N o t e",
                                "Nr.doc.", "Data doc.",    " Dare",    " Avere"};
        for (int i = 0; i < 8; ++i)
            cella(s_, celle[i].first, u + 5, celle[i].second, u + 20, tp(titoli[i]), celle[i].first + 2, u + 7);
        s_.impostaGrassetto(false);
        s_.impostaSpessore(1);
        riga_ = u + 5;
    }

    void movimento(const data::Row &r)
    {
        const double t = riga_;
        const double b = t + 15;
        const QString numero = r.isNull(tp("numdocumento")) ? QString() : r.text(tp("numdocumento"));
        cella(s_, 10, t, 50, b, dataBreve(r.text(tp("datascadenza"))), 12, t + 2);
        cella(s_, 50, t, 120, b, data::rtrim(r.text(tp("dscbanca"))), 52, t + 2);
        cella(s_, 120, t, 170, b, data::rtrim(r.text(tp("pagato"))), 122, t + 2);
        cella(s_, 170, t, 270, b, data::rtrim(r.text(tp("note"))), 172, t + 2);
        cella(s_, 270, t, 310, b, numero, 272, t + 2);
        cella(s_, 310, t, 350, b, dataBreve(r.text(tp("datadocumento"))), 312, t + 2);
        const QString da = r.text(tp("da")).trimmed();
        const QString importo = formatta(r.decimal(tp("importo")), MascheraPrimaNota);
        cella(s_, 350, t, 400, b, da == tp("D") ? importo : QString(), 355, t + 2);
        cella(s_, 400, t, 450, b, da == tp("A") ? importo : QString(), 405, t + 2);
    }

    void totali()
    {
        s_.impostaSpessore(3);
        s_.impostaGrassetto(true);
        riga_ += 15;
        const double t = riga_;
        const double b = t + 15;
        cella(s_, 10, t, 80, b, tp("Totale Dare"), 12, t + 2);
        cella(s_, 80, t, 150, b, d_.dare, 90, t + 5);
        cella(s_, 150, t, 220, b, tp("Totale Avere"), 152, t + 2);
        cella(s_, 220, t, 285, b, d_.avere, 230, t + 5);
        cella(s_, 285, t, 360, b, d_.saldoNegativo ? tp("Saldo Avere") : tp("Saldo Dare"), 287, t + 2);
        cella(s_, 360, t, 450, b, d_.saldo, 380, t + 5);
    }

    Stampa &s_;
    const DatiStampaPrimaNota &d_;
    int righe_ = 0;
    double riga_ = 0;
};

} // namespace

Status stampaPrimaNota(Stampa &s, const DatiStampaPrimaNota &d) { return StampaPrimaNota(s, d).esegui(); }

} // namespace vesk::cashbook
