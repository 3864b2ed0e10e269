#include "items/righe_listino_vendita.h"
