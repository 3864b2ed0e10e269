#include "pricelists/testata_listini.h"
