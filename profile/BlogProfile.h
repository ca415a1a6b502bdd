#pragma once

#include "Result.h"

#include <QString>

#include <optional>

class IniFile;

// The six texts of section BLOG, in the order they are read and written.
struct BlogProfile
{
    QString url;
    QString title;
    QString rssUrl;
    QString email;
    QString keys;
    QString dsc;

    friend bool operator==(const BlogProfile &, const BlogProfile &) = default;

    static inline const QString Section = QStringLiteral("BLOG");

    static BlogProfile read(const IniFile &ini);

    // Writes the six keys into the settings file at `path` in one atomic replacement of the file.
    // Returns the error when the file could not be written; nothing is written then.
    Status save(const QString &path) const;
};
