#include "tables/ali04.h"

#include "core/kit.h"

#include "core/contesto.h"
#include "core/messaggi.h"
#include "tables/listino_provvigioni.h"
#include "tables/provvigioni_fasce.h"
#include "tables/riferimento.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace vesk {

using namespace vesk::tables;

namespace {

ImpostazioneGriglia configurazioneAli04()
{
    ImpostazioneGriglia i;
    i.titolo = QStringLiteral("Tabella provviggioni");
    i.tabella = tabellaProvvitab();
    i.campi = {QStringLiteral("descrizione"), QStringLiteral("per1"),   QStringLiteral("per2"),
               QStringLiteral("per3"),        QStringLiteral("provvi"), QStringLiteral("codlis"),
               QStringLiteral("perceri")};
    i.ordine = QStringLiteral("descrizione");
    i.larghezze = {2500, 800, 800, 800, 800};
    i.nascoste = {5};
    // perceri follows from the three percentages.
    i.solaLettura = {6};
    i.domandaElimina = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa Fascia di provvigione...");
    return i;
}

QVariant campoRiga(const data::Values &riga, const QString &nome)
{
    for (const auto &[n, v] : riga)
        if (n == nome)
            return v;
    return {};
}

} // namespace

ali04::ali04(QWidget *parent) : GrigliaTabella(configurazioneAli04(), parent)
{
    Label1 = kit::etichetta(this, u"Label1", QStringLiteral("Listino riferimento"));
    DBCombo3 = kit::combo(this, u"DBCombo3");
    if (auto *l = qobject_cast<QBoxLayout *>(layout())) {
        l->insertWidget(0, DBCombo3);
        l->insertWidget(0, Label1);
    }
    // Command1 confirms before it closes: the picture says so, the tooltip
    // stays the layout's.
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    disconnect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &ali04::conferma);
    connect(DBCombo3, &QComboBox::activated, this, [this](int i) { listino_ = DBCombo3->itemData(i).toString(); });
}

bool ali04::carica()
{
    if (!GrigliaTabella::carica())
        return false;
    // The window keeps its own list code; the session's price list stays.
    listino_ = contesto().listino_corrente.trimmed();
    if (righe() > 0 && !valore(0, QStringLiteral("codlis")).isNull())
        listino_ = valore(0, QStringLiteral("codlis")).toString();
    auto conListini = database().hasTable(QStringLiteral("listini"));
    if (!conListini) {
        messaggio(conListini.error(), Icona::Errore);
        return false;
    }
    if (*conListini) {
        auto listini = database().query(ListiniPerNome);
        if (!listini) {
            messaggio(listini.error(), Icona::Errore);
            return false;
        }
        for (const data::Row &r : *listini)
            DBCombo3->addItem(r.text(QStringLiteral("dsclistino")), r.text(QStringLiteral("codlis")));
    }
    DBCombo3->setCurrentIndex(DBCombo3->findData(listino_, Qt::UserRole, Qt::MatchFixedString));
    return true;
}

Status ali04::controllaRiga(data::Values &riga)
{
    if (const auto rovesciata =
            fasciaRovesciata(campoRiga(riga, QStringLiteral("per1")), campoRiga(riga, QStringLiteral("per2"))))
        return fail(*rovesciata);
    const auto p = perceri(campoRiga(riga, QStringLiteral("per1")), campoRiga(riga, QStringLiteral("per2")),
                           campoRiga(riga, QStringLiteral("per3")));
    for (auto &[nome, v] : riga)
        if (nome == QLatin1String("perceri"))
            v = p ? QVariant(*p) : QVariant();
    return {};
}

void ali04::conferma()
{
    const int corrente = DBGrid1->currentIndex().row();
    if (corrente >= 0 && !salvaRiga(corrente))
        return;
    auto esito = assegnaListinoProvvigioni(database(), listino_);
    if (!esito) {
        messaggio(esito.error(), Icona::Errore);
        return;
    }
    close();
}

} // namespace vesk
