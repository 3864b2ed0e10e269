#include "admin/caselle_contropartita.h"

#include "admin/pconti.h"
#include "core/contesto.h"
#include "core/elenco.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tabella_gestita.h"

#include <QLineEdit>

namespace vesk {

using namespace vesk::data;

namespace {

const QString SuggerimentoSottoconto = QStringLiteral("Clicca qui e poi premi F3 per cercare un Sottoconto");

// A row whose box, once made, takes `aspetto`.
Campo conAspetto(Campo c, std::function<void(QLineEdit *)> aspetto)
{
    c.crea = [crea = std::move(c.crea), aspetto = std::move(aspetto)](QWidget *finestra, QWidget *genitore) {
        QWidget *w = crea(finestra, genitore);
        aspetto(static_cast<QLineEdit *>(w));
        return w;
    };
    return c;
}

// A number box `larghezza` pixels wide, that tells how to find its number.
Campo numero(Campo c, int larghezza)
{
    return conAspetto(std::move(c), [larghezza](QLineEdit *casella) {
        casella->setToolTip(SuggerimentoSottoconto);
        casella->setAlignment(Qt::AlignCenter);
        casella->setMaximumWidth(larghezza);
    });
}

} // namespace

QList<Campo> CaselleContropartita::campi(const Database &db, QStringView pagina)
{
    db_ = &db;
    const auto scelta = [this](QWidget *finestra) { scegli(finestra); };
    return {
        numero(Campo{&grdw, u"grdw", {}, u"Contropartita"}.conLarghezza(2).inPagina(pagina).conScelta(scelta), 36),
        numero(Campo{&codw, u"codw", {}, u"Conto"}.conLarghezza(2).inPagina(pagina).accantoAlPrecedente().conScelta(scelta),
               36),
        numero(Campo{&sodw, u"sodw", {}, u"Sottoconto"}
                   .conLarghezza(6)
                   .inPagina(pagina)
                   .accantoAlPrecedente()
                   .conScelta(scelta)
                   .conInvio([this] { nomina(); }),
               70),
        conAspetto(Campo{&desdw, u"desdw", {}, u"Descrizione"}.inPagina(pagina).accantoAlPrecedente().soloLettura(),
                   [](QLineEdit *c) { c->setMinimumWidth(200); }),
    };
}

void CaselleContropartita::mostra(const Row &riga) const
{
    if (riga.isNull(QStringLiteral("cogru")))
        return;
    grdw->setText(QString::number(riga.integer(QStringLiteral("cogru"))));
    codw->setText(QString::number(riga.integer(QStringLiteral("cocon"))));
    sodw->setText(pconti::cifre(riga.real(QStringLiteral("cosot")))); // double: an account number, stored as a real
    nomina();
}

void CaselleContropartita::nomina() const
{
    const auto valore = [](const QLineEdit *c) { return valoreNumerico(c->text()); };
    auto d = pconti::descrizioneSottoconto(*db_, contesto().codice_societa, int(valore(grdw)), int(valore(codw)),
                                           valore(sodw));
    if (d && d->has_value())
        desdw->setText(**d);
}

bool CaselleContropartita::leggi(QWidget *finestra, Values &valori, bool nelPiano) const
{
    const std::pair<QLineEdit *, bool> caselle[] = {{grdw, false}, {codw, false}, {sodw, true}};
    double numeri[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const auto n = pconti::numeroContropartita(caselle[i].first->text(), caselle[i].second);
        if (!n) {
            kit::rifiuta(finestra, pconti::ContropartitaNonNumerica, caselle[i].first);
            return false;
        }
        numeri[i] = *n;
    }
    const pconti::Contropartita c{int(numeri[0]), int(numeri[1]), numeri[2]};
    if (nelPiano && !c.nessuna()) {
        auto d = pconti::descrizioneSottoconto(*db_, contesto().codice_societa, c.gruppo, c.conto, c.sottoconto);
        if (!d) {
            errore(d.error());
            return false;
        }
        if (!d->has_value()) {
            kit::rifiuta(finestra, pconti::contropartitaInesistente(c), grdw);
            return false;
        }
    }
    valori += Values{{QStringLiteral("cogru"), c.gruppo},
                     {QStringLiteral("cocon"), c.conto},
                     {QStringLiteral("cosot"), c.sottoconto}};
    return true;
}

void CaselleContropartita::scegli(QWidget *finestra) const
{
    apriScelta(QStringLiteral("pco07"), finestra, [this](const Row &scelta) {
        grdw->setText(QString::number(scelta.integer(QStringLiteral("gruppo"))));
        codw->setText(QString::number(scelta.integer(QStringLiteral("conto"))));
        sodw->setText(pconti::cifre(scelta.real(QStringLiteral("sottoco")))); // double: an account number, stored as a real
        desdw->setText(scelta.text(QStringLiteral("descrizione")));
    });
}

} // namespace vesk
