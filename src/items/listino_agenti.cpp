#include "items/listino_agenti.h"
