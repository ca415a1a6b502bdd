#pragma once

#include "SubmissionStatus.h"

#include <QIcon>

// The icons of the aggregator list's status column.
namespace StatusIcons {

const QIcon &state(SubmissionStatus::State state);
// The published star with a warning triangle over its corner: listed once, not found at the last check.
const QIcon &lostListing();

} // namespace StatusIcons
