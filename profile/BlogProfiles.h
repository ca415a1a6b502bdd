#pragma once

#include "BlogProfile.h"
#include "Result.h"

#include <QList>
#include <QString>

class IniFile;

// One blog profile of the settings file: its section, and the name the switcher shows for it.
struct BlogProfileSection
{
    QString section;
    QString name;

    friend bool operator==(const BlogProfileSection &, const BlogProfileSection &) = default;
};

// The blog profiles over the one catalogue: section BLOG is the first, sections BLOG2, BLOG3, … hold the
// others with the same keys and a NAME. Each change writes the file once, atomically, and touches only the
// section it is about: a file with one profile that is never renamed keeps every byte.
namespace BlogProfiles {

inline const QString NameKey = QStringLiteral("NAME");

// BLOG, or BLOG followed by digits alone, in any case.
bool isProfileSection(QStringView name);

// The profiles in file order, BLOG first whether the file has it or not. A name comes from NAME, else
// from TITLE, else it is "Блог n"; it is one line of plain text. Where names repeat, each of them gets its
// section added.
QList<BlogProfileSection> list(const IniFile &ini);

// A name as it is shown and written: line breaks and runs of blanks become one space.
QString oneLine(const QString &name);

// The first free BLOGn after the highest one the file has, from BLOG2 on.
QString nextSection(const IniFile &ini);

// Appends a new profile section holding `values` and `name`; returns the section's name.
Result<QString> add(const QString &path, const BlogProfile &values, const QString &name);
Status rename(const QString &path, const QString &section, const QString &name);
// Removes the section after keeping a backup generation of the file. Section BLOG stays: the first profile
// is where older versions of the program find the blog.
Status remove(const QString &path, const QString &section);

} // namespace BlogProfiles
