#pragma once

#include <QString>

// Text from a page or a file shown in widgets. Qt labels, tooltips and message boxes guess rich text and
// would render a field name like "<img src=...>" as markup, loading what it names; these helpers keep
// such text literal and bound its length, so one endless name cannot flood a label or a tooltip.
namespace PlainText {

// Runs of more than MaxRunLength characters without a blank are cut in the middle with "…", and the whole
// text is cut at MaxLength characters.
constexpr qsizetype MaxRunLength = 120;
constexpr qsizetype MaxLength = 2000;
QString elided(const QString &text);

// `text` elided and escaped as rich text, for a tooltip: it shows literally, with its line breaks.
QString toolTip(const QString &text);

} // namespace PlainText
