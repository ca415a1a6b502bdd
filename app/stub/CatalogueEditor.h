#pragma once

// TEMPORARY STAND-IN until profile/CatalogueEditor lands on main; same interface. Delete this folder then.

#include "IniFile.h"
#include "Result.h"
#include "TRSSAgregator.h"

#include <optional>

namespace CatalogueEditor {
int nextSiteNumber(const IniFile &ini);
QString sectionForUrl(const IniFile &ini, const QString &url);
Result<QString> append(const QString &path, const TRSSAgregator &entry);
std::optional<QString> update(const QString &path, const QString &url, const TRSSAgregator &entry);
std::optional<QString> remove(const QString &path, const QString &url);
} // namespace CatalogueEditor
