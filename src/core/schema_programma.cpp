#include "core/schema_programma.h"

namespace vesk {

namespace {
data::Schema &istanza()
{
    static data::Schema s;
    return s;
}
} // namespace

data::Schema &schemaProgramma() { return istanza(); }
void azzeraSchema() { istanza() = data::Schema(); }

} // namespace vesk
