#include "items/servizi_listini.h"

namespace vesk::items {

namespace {

ServiziListini &servizi()
{
    static ServiziListini s;
    return s;
}

} // namespace

void impostaServiziListini(ServiziListini s) { servizi() = std::move(s); }

const ServiziListini &serviziListini() { return servizi(); }

} // namespace vesk::items
