#include "BlogProfiles.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace BlogProfiles {

namespace {

// What every profile section's name begins with.
constexpr QLatin1StringView Prefix("BLOG");

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number after BLOG, 1 for BLOG itself, for numbering new sections; numbers too long to matter count as 0.
qint64 numberOf(QStringView name)
{
    if (!isProfileSection(name))
        return 0;
    const QStringView digits = name.sliced(4);
    return digits.isEmpty() ? 1 : digits.size() > 9 ? 0 : digits.toLongLong();
}

} // namespace

bool isProfileSection(QStringView name)
{
    return name.startsWith(Prefix, Qt::CaseInsensitive) && std::all_of(name.begin() + 4, name.end(), isAsciiDigit);
}

QString oneLine(const QString &name)
{
    return name.simplified();
}

QList<BlogProfileSection> list(const IniFile &ini)
{
    QStringList sections{BlogProfile::Section};
    for (const QString &name : ini.sectionNamesStartingWith(Prefix)) {
        if (isProfileSection(name) && name.compare(BlogProfile::Section, Qt::CaseInsensitive) != 0)
            sections.append(name.toUpper());
    }
    sections.removeDuplicates();

    QList<BlogProfileSection> result;
    QHash<QString, int> uses;
    for (const QString &section : std::as_const(sections)) {
        QString name = oneLine(ini.value(section, NameKey));
        if (name.isEmpty())
            name = oneLine(ini.value(section, u"TITLE"_s));
        if (name.isEmpty())
            name = QCoreApplication::translate("BlogProfiles", "Блог %1").arg(result.size() + 1);
        ++uses[name];
        result.append({section, name});
    }
    for (BlogProfileSection &profile : result) {
        if (uses.value(profile.name) > 1)
            profile.name = u"%1 (%2)"_s.arg(profile.name, profile.section);
    }
    return result;
}

QString nextSection(const IniFile &ini)
{
    qint64 highest = 1;
    for (const QString &name : ini.sectionNamesStartingWith(Prefix))
        highest = std::max(highest, numberOf(name));
    qint64 n = highest + 1;
    while (ini.contains(u"BLOG"_s + QString::number(n)))
        ++n;
    return u"BLOG"_s + QString::number(n);
}

Result<QString> add(const QString &path, const BlogProfile &values, const QString &name)
{
    QString section;
    const Status error = IniFile::modify(path, [&](IniFile &ini) -> Status {
        // Chosen inside the change, so the number is free in the very content being rewritten.
        section = nextSection(ini);
        QList<std::pair<QString, QString>> keys{{NameKey, oneLine(name)}};
        keys.append(values.keysForNewSection());
        ini.appendSection(section, keys);
        return std::nullopt;
    });
    if (error)
        return *error;
    return section;
}

Status rename(const QString &path, const QString &section, const QString &name)
{
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        ini.setValue(section, NameKey, oneLine(name));
        return std::nullopt;
    });
}

Status remove(const QString &path, const QString &section)
{
    if (section.compare(BlogProfile::Section, Qt::CaseInsensitive) == 0)
        return Error(Error::Kind::InvalidInput,
                     QCoreApplication::translate("BlogProfiles", "Первый блог нельзя удалить."));
    // When the backup cannot be kept, the removal stops before the file is touched.
    if (Status refused = IniFile::keepGeneration(path))
        return refused;
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        ini.removeSection(section);
        return std::nullopt;
    });
}

} // namespace BlogProfiles
