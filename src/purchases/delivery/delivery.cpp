#include "purchases/delivery/delivery.h"
