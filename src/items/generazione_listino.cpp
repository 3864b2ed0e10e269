#include "items/generazione_listino.h"
