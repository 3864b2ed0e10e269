#include "stock/contesto_inventari.h"
