#include "AgregatorSection.h"
