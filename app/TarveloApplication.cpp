#include "TarveloApplication.h"
