#include "sales/register/nome_pdf.h"

namespace vesk::sales::emesse {

} // namespace vesk::sales::emesse
