#include "sales/register/fatture_stampa.h"

namespace vesk::sales::emesse {

} // namespace vesk::sales::emesse
