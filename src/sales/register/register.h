#pragma once
// Issued invoices from print to sending: the invoice print window with its
// A4, continuous-form and PDF prints, and the older print window.

namespace vesk {
class Registro;
}

namespace vesk::sales::emesse {

// Registers every window of this folder.
void registerWindows(Registro &registro);

} // namespace vesk::sales::emesse
