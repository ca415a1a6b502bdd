#pragma once

#include "Result.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class IniFile;

// The texts of section BLOG, in the order they are read and written. The categories and the short
// description came later: a file without them loads as before, and a save adds them only when they hold text.
struct BlogProfile
{
    QString url;
    QString title;
    QString rssUrl;
    QString email;
    QString keys;
    QString dsc;
    // Preferred categories, best first, separated by ";".
    QString category = {};
    // Typed where the description is longer than the field allows.
    QString dscShort = {};

    friend bool operator==(const BlogProfile &, const BlogProfile &) = default;

    static inline const QString Section = QStringLiteral("BLOG");

    // Further profiles have sections of their own with the same keys (BlogProfiles).
    static BlogProfile read(const IniFile &ini, const QString &section = Section);

    // Writes the keys into the settings file at `path` in one atomic replacement of the file.
    // Returns the error when the file could not be written; nothing is written then.
    Status save(const QString &path, const QString &section = Section) const;
    // The keys as save() writes them into a section that has none yet.
    QList<std::pair<QString, QString>> keysForNewSection() const;
};
