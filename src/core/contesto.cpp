#include "core/contesto.h"

#include "core/percorsi.h"

namespace vesk {

namespace {

Contesto &istanza()
{
    static Contesto c;
    return c;
}

// How each subsystem's part of the context goes back to its start.
QList<void (*)()> &azzeramenti()
{
    static QList<void (*)()> a;
    return a;
}

} // namespace

Contesto &contesto() { return istanza(); }

QString titoloSocietaAnno(const QString &titolo, int societa, int anno)
{
    const QString due = QStringLiteral("  ");
    return titolo + due + QString::number(societa) + due +
           contesto().descrizione_societa.value().leftJustified(30, QLatin1Char(' '), true) + due +
           QString::number(anno);
}

void dettaglio::registraAzzeramento(void (*azzera)()) { azzeramenti().append(azzera); }

void azzeraContesto()
{
    istanza() = Contesto();
    for (auto azzera : std::as_const(azzeramenti()))
        azzera();
}

Result<data::Database> archivioSocieta()
{
    const QString percorso = contesto().percorso_archivio.trimmed();
    if (percorso.isEmpty() || percorso.startsWith(QLatin1Char('.')))
        return fail(QStringLiteral("ATTENZIONE !!!. Non è stato selezionato l'archivio dati"));
    return data::Database::open(percorsi::risolvi(percorso));
}

FixedText<2> *Contesto::abilitazione(const QString &nome)
{
    const std::pair<const char *, FixedText<2> *> tabella[] = {
        {"articoli", &abilita_articoli}, {"clienti", &abilita_clienti},     {"vendite", &abilita_vendite},
        {"pnota", &abilita_pnota},       {"scadenze", &abilita_scadenze},   {"grafici", &abilita_grafici},
        {"barcode", &abilita_barcode},   {"tutto", &abilita_tutto},         {"fornitori", &abilita_fornitori},
        {"incassi", &abilita_incassi},   {"utenti", &abilita_utenti},       {"inventari", &abilita_inventari},
    };
    for (const auto &[n, campo] : tabella)
        if (nome == QLatin1String(n))
            return campo;
    return nullptr;
}

bool Contesto::abilitato(const QString &nome) const
{
    auto *campo = const_cast<Contesto *>(this)->abilitazione(nome);
    return campo && *campo == QStringLiteral("Si");
}

} // namespace vesk
