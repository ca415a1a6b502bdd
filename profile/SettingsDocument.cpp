#include "SettingsDocument.h"

#include "IniFile.h"

SettingsDocument::SettingsDocument(SettingsLocation location, QObject *parent)
    : QObject(parent)
    , m_location(std::move(location))
{
}

QString SettingsDocument::filePath() const
{
    return m_location.filePath();
}

QString SettingsDocument::folder() const
{
    return m_location.folder();
}

bool SettingsDocument::isPresent() const
{
    return m_location.isFound();
}

Result<IniFile> SettingsDocument::read() const
{
    return IniFile::load(filePath());
}

Status SettingsDocument::load()
{
    const Result<IniFile> ini = read();
    if (!ini)
        return ini.error();
    m_profile = BlogProfile::read(*ini);
    m_catalogue.load(*ini, folder());
    m_open = true;
    Q_EMIT loaded();
    return std::nullopt;
}

Status SettingsDocument::loadCatalogue()
{
    const Result<IniFile> ini = read();
    if (!ini)
        return ini.error();
    m_catalogue.load(*ini, folder());
    m_open = true;
    Q_EMIT catalogueChanged();
    return std::nullopt;
}

Status SettingsDocument::save(const BlogProfile &profile)
{
    const Status error = profile.save(filePath());
    if (!error)
        m_profile = profile;
    Q_EMIT saved(!error);
    return error;
}

void SettingsDocument::close()
{
    m_catalogue = AgregatorList();
    m_open = false;
}
