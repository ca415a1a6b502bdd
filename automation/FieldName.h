#pragma once

#include <QString>
#include <QStringList>

// Field names match as the fill matches them on the page (prelude.js, foldName): a to z fold to A to Z,
// and every other character, Cyrillic included, counts as it is, so "email" finds "EMAIL" but "имя" does
// not find "Имя".
namespace FieldName {

QString folded(const QString &name);
bool same(const QString &a, const QString &b);
bool contains(const QStringList &names, const QString &name);

} // namespace FieldName
