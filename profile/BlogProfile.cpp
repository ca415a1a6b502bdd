#include "BlogProfile.h"

#include "IniFile.h"

BlogProfile BlogProfile::read(const IniFile &ini)
{
    BlogProfile p;
    p.url = ini.value(Section, QStringLiteral("URL"));
    p.title = ini.value(Section, QStringLiteral("TITLE"));
    p.rssUrl = ini.value(Section, QStringLiteral("RSSURL"));
    p.email = ini.value(Section, QStringLiteral("EMAIL"));
    p.keys = ini.value(Section, QStringLiteral("KEYS"));
    p.dsc = ini.value(Section, QStringLiteral("DSC"));
    p.category = ini.value(Section, QStringLiteral("CATEGORY"));
    p.dscShort = ini.value(Section, QStringLiteral("DSC_SHORT"));
    return p;
}

Status BlogProfile::save(const QString &path) const
{
    const QList<std::pair<QString, QString>> always = {
        {QStringLiteral("URL"), url},     {QStringLiteral("TITLE"), title}, {QStringLiteral("RSSURL"), rssUrl},
        {QStringLiteral("EMAIL"), email}, {QStringLiteral("KEYS"), keys},   {QStringLiteral("DSC"), dsc},
    };
    const QList<std::pair<QString, QString>> optional = {
        {QStringLiteral("CATEGORY"), category},
        {QStringLiteral("DSC_SHORT"), dscShort},
    };
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        for (const auto &[key, value] : always)
            ini.setValue(Section, key, value);
        // An empty value over a missing or empty key would only add a line that says nothing.
        for (const auto &[key, value] : optional) {
            if (!value.isEmpty() || !ini.value(Section, key).isEmpty())
                ini.setValue(Section, key, value);
        }
        return std::nullopt;
    });
}
