#include "core/programma.h"

namespace vesk::programma {

namespace {

struct Stato {
    Completamento completamento = nullptr;
    bool fatto = false;
    bool riuscito = true;
};

Stato &stato()
{
    static Stato s;
    return s;
}

} // namespace

void impostaCompletamento(Completamento completamento)
{
    Stato &s = stato();
    s.completamento = completamento;
    s.fatto = false;
    s.riuscito = true;
}

bool completa()
{
    Stato &s = stato();
    if (s.fatto || !s.completamento)
        return s.riuscito;
    // Marked before it runs: the registrations it makes ask the registry
    // and the schema, which would otherwise call it again.
    s.fatto = true;
    s.riuscito = s.completamento();
    return s.riuscito;
}

} // namespace vesk::programma
