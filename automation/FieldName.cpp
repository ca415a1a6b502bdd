/*
 * Compares names by folding both sides, so callers need not fold first.
 */
#include "FieldName.h"

#include <algorithm>

QString FieldName::folded(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 0x20);
    }
    return out;
}

bool FieldName::same(const QString &a, const QString &b)
{
    return folded(a) == folded(b);
}

bool FieldName::contains(const QStringList &names, const QString &name)
{
    // An empty list contains nothing; the scan stops at the first match.
    return std::any_of(names.begin(), names.end(), [&name](const QString &other) { return same(other, name); });
}
