#include "AgregatorListModel.h"
