#include "SettingsPath.h"
