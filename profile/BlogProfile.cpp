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
    return p;
}

Status BlogProfile::save(const QString &path) const
{
    return IniFile::writeValues(path, Section,
                                {
                                    {QStringLiteral("URL"), url},
                                    {QStringLiteral("TITLE"), title},
                                    {QStringLiteral("RSSURL"), rssUrl},
                                    {QStringLiteral("EMAIL"), email},
                                    {QStringLiteral("KEYS"), keys},
                                    {QStringLiteral("DSC"), dsc},
                                });
}
