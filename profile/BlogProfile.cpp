/*
 * Carries one blog profile between a settings section and a struct of texts. Writing has two forms
 * that share one list of six keys: a key list for a section about to be appended, and an update of
 * a section inside IniFile::modify.
 */
#include "BlogProfile.h"

#include "IniFile.h"

BlogProfile BlogProfile::read(const IniFile &ini, const QString &section)
{
    BlogProfile p;
    p.url = ini.value(section, QStringLiteral("URL"));
    p.title = ini.value(section, QStringLiteral("TITLE"));
    p.rssUrl = ini.value(section, QStringLiteral("RSSURL"));
    p.email = ini.value(section, QStringLiteral("EMAIL"));
    p.keys = ini.value(section, QStringLiteral("KEYS"));
    p.dsc = ini.value(section, QStringLiteral("DSC"));
    p.category = ini.value(section, QStringLiteral("CATEGORY"));
    p.dscShort = ini.value(section, QStringLiteral("DSC_SHORT"));
    return p;
}

namespace {

// These six are written even when empty, so a cleared field replaces its old text.
QList<std::pair<QString, QString>> alwaysWritten(const BlogProfile &p)
{
    return {
        {QStringLiteral("URL"), p.url},     {QStringLiteral("TITLE"), p.title}, {QStringLiteral("RSSURL"), p.rssUrl},
        {QStringLiteral("EMAIL"), p.email}, {QStringLiteral("KEYS"), p.keys},   {QStringLiteral("DSC"), p.dsc},
    };
}

} // namespace

QList<std::pair<QString, QString>> BlogProfile::keysForNewSection() const
{
    QList<std::pair<QString, QString>> keys = alwaysWritten(*this);
    // A new section holds no older value to clear, so an empty optional text is just left out;
    // save() has to look at the file as well.
    if (!category.isEmpty())
        keys.append({QStringLiteral("CATEGORY"), category});
    if (!dscShort.isEmpty())
        keys.append({QStringLiteral("DSC_SHORT"), dscShort});
    return keys;
}

Status BlogProfile::save(const QString &path, const QString &section) const
{
    const QList<std::pair<QString, QString>> always = alwaysWritten(*this);
    const QList<std::pair<QString, QString>> optional = {
        {QStringLiteral("CATEGORY"), category},
        {QStringLiteral("DSC_SHORT"), dscShort},
    };
    return IniFile::modify(path, [&](IniFile &ini) -> Status {
        for (const auto &[key, value] : always)
            ini.setValue(section, key, value);
        // An empty value over a missing or empty key would only add a line that says nothing.
        for (const auto &[key, value] : optional) {
            // With CATEGORY=news in the file and an empty category here, the second test holds and
            // the key is emptied; otherwise the old text would come back on the next read.
            if (!value.isEmpty() || !ini.value(section, key).isEmpty())
                ini.setValue(section, key, value);
        }
        return std::nullopt;
    });
}
