#include "documents/editore_dichiarato.h"

#include "core/caselle.h"
#include "core/kit.h"
#include "core/registro.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The line editor built from its declaration: each part made in the order
// the declaration gives, then laid out top to bottom.

namespace vesk::documents {

namespace {

QList<QPushButton *> pulsantiDi(const QList<QPushButton **> &membri)
{
    QList<QPushButton *> pulsanti;
    for (QPushButton **b : membri)
        pulsanti.append(*b);
    return pulsanti;
}

} // namespace

QPushButton *EditoreRighe::comando(const ComandoEditore &c)
{
    QPushButton *b = nullptr;
    if (c.uscita) {
        b = pulsanteUscita(c.nome, c.suggerimento);
        if (c.colore.isValid())
            kit::tingi(b, c.colore);
    } else if (c.figura) {
        b = comando(c.nome, *c.figura, c.suggerimento, c.clic, c.colore);
    } else {
        b = comando(c.nome, c.testo, c.suggerimento, c.clic, c.colore);
    }
    *c.pulsante = b;
    return b;
}

QVBoxLayout *EditoreRighe::costruisciEditore(Campi &campi, DichiarazioneEditore d)
{
    setWindowTitle(d.titolo);
    campi.crea(this, d.campi);
    for (QLineEdit **box : d.grigie)
        kit::ingrigisci(*box);
    for (qsizetype i = 0; i < d.comandi.size(); ++i) {
        if (i == d.primaDellaRiga)
            creaPulsantiRiga(d.cancellaRiga, d.annullaRiga);
        comando(d.comandi.at(i));
    }
    if (d.primaDellaRiga >= d.comandi.size())
        creaPulsantiRiga(d.cancellaRiga, d.annullaRiga);

    auto *v = new QVBoxLayout(this);
    campi.disponi(v);
    for (const FilaComandi &f : d.sopra)
        filaPulsanti(v, pulsantiDi(f.pulsanti), f.uscita ? *f.uscita : nullptr);
    creaGriglia(std::move(d.griglia), v);
    if (d.riepilogoIva)
        creaRiepilogoIva();
    creaTotali(d.totali);
    for (const ComandoEditore &c : d.comandiSotto)
        comando(c);
    for (const FilaComandi &f : d.sotto)
        filaPulsanti(v, pulsantiDi(f.pulsanti), f.uscita ? *f.uscita : nullptr);
    tastiEditore(campi, d.parte, std::move(d.f12));
    return v;
}

void EditoreRighe::mostraElenco(const QString &elenco)
{
    if (registro().registrata(elenco))
        registro().mostra(elenco);
}

} // namespace vesk::documents
