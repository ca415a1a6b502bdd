#pragma once

#include "FillReportLookup.h"

// The replacement guess of the health check: the catalogue editor's mapping guess, run on the checked page
// with the names that were found, so that it proposes only fields no found name already takes.
FillReportLookup::ReplacementGuess mappingGuessReplacement();
