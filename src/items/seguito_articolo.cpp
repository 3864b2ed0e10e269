#include "items/seguito_articolo.h"

#include <map>

namespace vesk::items {

namespace {

std::map<QString, SeguitoArticolo> &seguiti()
{
    static std::map<QString, SeguitoArticolo> s;
    return s;
}

} // namespace

void impostaSeguitoArticolo(const QString &cartella, SeguitoArticolo seguito)
{
    seguiti()[cartella] = std::move(seguito);
}

Status eliminaSeguitoArticolo(const data::Database &db, const QString &codart)
{
    for (const auto &[cartella, s] : seguiti())
        if (s.elimina)
            if (Status fatto = s.elimina(db, codart); !fatto)
                return fatto;
    return {};
}

Status modificaSeguitoArticolo(const data::Database &db, const QString &codart, const DatiRipetuti &ripetuti)
{
    for (const auto &[cartella, s] : seguiti())
        if (s.modifica)
            if (Status fatto = s.modifica(db, codart, ripetuti); !fatto)
                return fatto;
    return {};
}

} // namespace vesk::items
