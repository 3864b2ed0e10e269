#include "purchases/orders/selezione_acquisti.h"

#include "core/contesto.h"
#include "core/intervallo_numeri.h"
#include "core/kit.h"
#include "core/messaggi.h"
#include "core/tasti.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <variant>

namespace vesk::purchases::orders {

namespace {

// A year is typed with at most four digits; a document number is a
// 32-bit number, never negative.
constexpr Intervallo IntervalloAnno{0.0, 9999.0};
constexpr Intervallo IntervalloNumero{0.0, 2147483647.0};

const QString MsgTipoDaScegliere = QStringLiteral("Attenzione!   Selezionare tipo documento");

FormaSelezione forma(const VarianteSelezione &v, QPushButton *const *gestione)
{
    FormaSelezione f;
    f.lato = documents::Lato::Acquisto;
    f.stati = v.stati;
    f.sceltaTipo = v.sceltaTipo;
    f.ultimoNumero = v.sceltaTipo;
    f.annoScrivibile = true;
    if (v.invioAGestione) {
        f.pulsanteDopoCodice = gestione;
        f.invioNomeComeCodice = v.invioNome;
    }
    return f;
}

// The whole number typed in `box` (empty: 0) within `ammesso`, or none
// after its refusal on the box.
std::optional<int> numeroBox(QWidget *finestra, QLineEdit *box, const QString &nome, Intervallo ammesso)
{
    if (box->text().trimmed().isEmpty())
        return 0;
    const auto n = numeroDigitato(box->text(), nome, ammesso);
    if (const auto *rifiuto = std::get_if<QString>(&n)) {
        kit::rifiuta(finestra, *rifiuto, box, Icona::Informazione);
        return std::nullopt;
    }
    return std::get<int>(n);
}

} // namespace

SelezioneAcquisti::SelezioneAcquisti(VarianteSelezione variante, QWidget *parent)
    : QWidget(parent), selezione(forma(variante, &Command1)), variante_(std::move(variante))
{
    campi_.crea(this, selezione.campi());

    Command1 = kit::pulsante(this, u"Command1", QStringLiteral("Gestione"));
    if (variante_.nuovo)
        Command2 = kit::pulsante(this, u"Command2", QStringLiteral("Nuovo"), QStringLiteral("Nuova vendita"));
    Command3 = kit::pulsante(this, u"Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
    auto *v = new QVBoxLayout(this);
    campi_.disponi(v);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Command1);
    if (Command2)
        pulsanti->addWidget(Command2);
    pulsanti->addStretch();
    pulsanti->addWidget(Command3);
    v->addLayout(pulsanti);

    campi_.ordineTab(nullptr, kit::nellOrdine(pulsanti));
    OpzioniTasti tasti;
    for (QWidget *w : selezione.coloriPropri())
        tasti.coloriPropri.append(w);
    // "Uscita" is the window's cancel button: Esc anywhere closes it.
    tasti.esc = [this] { close(); };
    campi_.installa(this, std::move(tasti));
    connect(Command1, &QPushButton::clicked, this, &SelezioneAcquisti::gestione);
    if (Command2)
        connect(Command2, &QPushButton::clicked, this, &SelezioneAcquisti::nuovo);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

bool SelezioneAcquisti::carica()
{
    if (!selezione.apri(this, campi_, db_, variante_.tipo))
        return false;
    setWindowTitle(titolo());
    // Each button works once its window is part of the program.
    Command1->setEnabled(registro().registrata(variante_.elenco));
    if (Command2)
        Command2->setEnabled(registro().registrata(variante_.editore));
    selezione.data1w->setFocus();
    return true;
}

std::optional<int> SelezioneAcquisti::annoDigitato()
{
    return numeroBox(this, selezione.Annow, QStringLiteral("Anno"), IntervalloAnno);
}

void SelezioneAcquisti::gestione()
{
    if (!Command1->isEnabled())
        return;
    auto s = selezione.selezione(this);
    if (!s)
        return;
    // The year and the numbers are whole numbers: anything else is refused
    // on its box, never read as far as its digits go.
    const auto anno = annoDigitato();
    if (!anno)
        return;
    const auto dal = numeroBox(this, selezione.numer1w, QStringLiteral("Dal Numero"), IntervalloNumero);
    if (!dal)
        return;
    const auto al = numeroBox(this, selezione.numer2w, QStringLiteral("Al Numero"), IntervalloNumero);
    if (!al)
        return;
    s->anno = *anno;
    s->numeroDal = *dal;
    s->numeroAl = *al;
    selezione.annoLetto(*anno);
    apriElenco(*s);
}

void SelezioneAcquisti::nuovo()
{
    if (!Command2 || !Command2->isEnabled())
        return;
    const auto anno = annoDigitato();
    if (!anno)
        return;
    if (*anno == 0) {
        messaggio(documents::MsgAnnoContabileZero, Icona::Nessuna);
        return;
    }
    const QString tipo = selezione.tipoCorrente();
    if (tipo.trimmed().isEmpty()) {
        messaggio(MsgTipoDaScegliere, Icona::Nessuna);
        return;
    }
    apriEditore(*anno, tipo);
}

} // namespace vesk::purchases::orders
