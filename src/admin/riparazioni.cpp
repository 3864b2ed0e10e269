#include "admin/riparazioni.h"

#include "core/programma.h"

#include <map>

namespace vesk::admin {

namespace {

std::map<QString, Riparazione> &riparazioni()
{
    static std::map<QString, Riparazione> tutte;
    return tutte;
}

} // namespace

void registraRiparazione(const QString &nome, Riparazione funzione) { riparazioni()[nome] = std::move(funzione); }

Riparazione riparazione(const QString &nome)
{
    // The repairs of the other folders' tables come with the rest of the
    // program.
    programma::completa();
    const auto it = riparazioni().find(nome);
    return it == riparazioni().end() ? Riparazione() : it->second;
}

} // namespace vesk::admin
