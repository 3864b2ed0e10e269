#include "tables/ali03.h"

#include "tables/riferimento.h"

namespace vesk {

using namespace vesk::tables;

namespace {

ImpostazioneGriglia configurazioneAli03()
{
    ImpostazioneGriglia i;
    i.titolo = QStringLiteral("Tabella Documenti Abilitati");
    i.tabella = tabellaTipodoc();
    // Every field; the wide eighth column holds the heading printed on the
    // documents, the one long text after the description, and the short
    // flags share the narrow ones.
    i.campi = {QStringLiteral("coddoc"), QStringLiteral("dscdoc"), QStringLiteral("posi"),
               QStringLiteral("numeratore"), QStringLiteral("segno"), QStringLiteral("stafi"),
               QStringLiteral("archi"), QStringLiteral("testos"), QStringLiteral("maga"),
               QStringLiteral("bolli")};
    i.ordine = QStringLiteral("dscdoc");
    i.larghezze = {1800, 2800, 500, 500, 500, 500, 500, 2000, 500};
    i.domandaElimina = QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Tipo Documento...");
    return i;
}

} // namespace

ali03::ali03(QWidget *parent) : GrigliaTabella(configurazioneAli03(), parent) {}

Status ali03::controllaEliminazione(const data::Database &db, const data::Row &riga)
{
    const QString codice = riga.text(QStringLiteral("coddoc"));
    if (tipoFisso(codice))
        return fail(RifiutoTipoFisso);
    return GrigliaTabella::controllaEliminazione(db, riga);
}

Status ali03::controllaModifica(const data::Database &db, const data::Row &prima, const data::Values &dopo)
{
    const QString vecchio = data::rtrim(prima.text(QStringLiteral("coddoc")));
    for (const auto &[campo, valore] : dopo) {
        if (campo.compare(QStringLiteral("coddoc"), Qt::CaseInsensitive) != 0)
            continue;
        if (data::rtrim(valore.toString()).compare(vecchio, Qt::CaseInsensitive) == 0)
            return {};
        // A type that may not be deleted may not be renamed; a check that
        // could not be made (the archive busy) says so instead.
        if (auto eliminabile = controllaEliminazione(db, prima); !eliminabile)
            return eliminabile.causa() == Causa::Riferita || tipoFisso(vecchio) ? Status(fail(RifiutoCambioCodiceTipo))
                                                                               : eliminabile;
    }
    return {};
}

} // namespace vesk
