#include "ErrorReporter.h"
