#include "items/esporta_giacenze.h"

#include "core/percorsi.h"
#include "core/xlsx.h"

#include <QDir>
#include <QFileInfo>

namespace vesk::items {

using namespace vesk::data;

namespace {

// The workbook's folder, "C:\vesk", inside the data folder.
const QString FileGiacenze = QStringLiteral("C:\\vesk\\giacenze.xlsx");

const QStringList Intestazioni{
    QStringLiteral("codice"),     QStringLiteral("Descrizione"), QStringLiteral("Costo"),
    QStringLiteral("UM"),         QStringLiteral("Inventariate"), QStringLiteral("Acquistate"),
    QStringLiteral("Vendute"),    QStringLiteral("Rese"),        QStringLiteral("Giacenza")};

// The item fields of the nine columns, in the workbook's order: sold
// before returned, and the sale unit.
const QString ColonneEsportate =
    QStringLiteral("codart, desart, cofart, umvrt, qinv, qacq, qven, qres, qgia");

// A number as it is stored; a missing one leaves its cell empty.
void scriviNumero(FoglioXlsx &foglio, int riga, int colonna, const QVariant &valore)
{
    if (!valore.isNull())
        foglio.scrivi(riga, colonna, valore.toDouble()); // double: a spreadsheet cell holds a double
}

} // namespace

Result<QString> esportaGiacenze(const Database &db, const CondizioneGiacenze &condizione)
{
    const QString percorso = percorsi::daWindows(FileGiacenze);
    // The folder is the program's own: made when missing, so only a folder
    // that cannot be written stops the export.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    return esportaGiacenze(db, condizione, percorso);
}

Result<QString> esportaGiacenze(const Database &db, const CondizioneGiacenze &condizione, const QString &percorso)
{
    auto righe = db.query(QStringLiteral("SELECT ") + ColonneEsportate + QStringLiteral(" FROM articoli WHERE ")
                              + condizione.sql + QStringLiteral(" ORDER BY codart"),
                          condizione.valori);
    if (!righe)
        return righe.failure();

    auto cartella = CartellaXlsx::crea(percorso);
    if (!cartella)
        return cartella.failure();
    FoglioXlsx *foglio = (*cartella)->aggiungiFoglio(QStringLiteral("Foglio1"));
    if (!foglio)
        return fail(QStringLiteral("Impossibile creare il foglio Foglio1"));

    foglio->scrivi(1, 1, TitoloGiacenze);
    for (int c = 0; c < Intestazioni.size(); ++c)
        foglio->scrivi(2, c + 1, Intestazioni.at(c));

    int riga = 2;
    for (const Row &r : *righe) {
        ++riga;
        foglio->scrivi(riga, 1, r.text(QStringLiteral("codart")));
        foglio->scrivi(riga, 2, r.text(QStringLiteral("desart")));
        scriviNumero(*foglio, riga, 3, r.value(QStringLiteral("cofart")));
        foglio->scrivi(riga, 4, r.text(QStringLiteral("umvrt")));
        int colonna = 5;
        for (const char *campo : {"qinv", "qacq", "qven", "qres", "qgia"})
            scriviNumero(*foglio, riga, colonna++, r.value(QString::fromLatin1(campo)));
    }

    auto chiusura = (*cartella)->chiudi();
    if (!chiusura)
        return chiusura.failure();
    return (*cartella)->percorso();
}

} // namespace vesk::items
