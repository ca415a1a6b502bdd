#include "AgregatorList.h"
