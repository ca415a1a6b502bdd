#include "SectionGenerator.h"
