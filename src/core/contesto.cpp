#include "core/contesto.h"

namespace vesk {

namespace {
Contesto &istanza()
{
    static Contesto c;
    return c;
}
} // namespace

Contesto &contesto() { return istanza(); }
void azzeraContesto() { istanza() = Contesto(); }

void Contesto::alzaSlot(std::array<FixedText<1>, 51> &flags, int slot)
{
    for (int i = 1; i <= 50; ++i)
        flags[i] = QStringLiteral(" ");
    if (slot >= 1 && slot <= 50)
        flags[slot] = QStringLiteral("S");
}

bool Contesto::slotAlzato(const std::array<FixedText<1>, 51> &flags, int slot)
{
    return slot >= 1 && slot <= 50 && flags[slot] == QStringLiteral("S");
}

} // namespace vesk
