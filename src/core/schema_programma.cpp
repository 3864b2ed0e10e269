#include "core/schema_programma.h"

#include "core/programma.h"

namespace vesk {

namespace {

struct StatoSchema {
    data::Schema schema;
    Dichiarazioni master = nullptr;
    Dichiarazioni societa = nullptr;
};

StatoSchema &stato()
{
    static StatoSchema s;
    return s;
}

// Runs a pending part once.  It is taken before it runs: a declaration
// that looks up another table finds the schema as it is being made.
void fai(Dichiarazioni &parte, data::Schema &schema)
{
    if (Dichiarazioni d = parte) {
        parte = nullptr;
        d(schema);
    }
}

} // namespace

data::Schema &schemaProgramma()
{
    // The company declarations are named by the rest of the program.
    programma::completa();
    StatoSchema &s = stato();
    fai(s.master, s.schema);
    fai(s.societa, s.schema);
    return s.schema;
}

// The master part always comes first, as company declarations may name
// master tables.
data::Schema &schemaProgramma(data::Store store)
{
    if (store == data::Store::Company)
        programma::completa();
    StatoSchema &s = stato();
    fai(s.master, s.schema);
    if (store == data::Store::Company)
        fai(s.societa, s.schema);
    return s.schema;
}

void dichiaraTabelle(Dichiarazioni master, Dichiarazioni societa)
{
    StatoSchema &s = stato();
    s.master = master;
    s.societa = societa;
}

void dichiaraTabelleSocieta(Dichiarazioni societa) { stato().societa = societa; }

void azzeraSchema() { stato() = StatoSchema(); }

} // namespace vesk
