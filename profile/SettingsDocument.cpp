/*
 * Mirrors the settings file in memory: each read parses the file anew with IniFile, takes up the
 * profiles, the catalogue or both, and then sends the matching signal. The bytes behind the
 * catalogue are kept with it, since the section places it gives out count only in those bytes. A
 * Status holds an error, so std::nullopt means success.
 */
#include "SettingsDocument.h"

#include "IniFile.h"

#include <algorithm>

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

// The file is parsed before any member changes, so a failure leaves everything untouched and sends
// nothing. The signal comes last, when slots already see the new state.
Status SettingsDocument::load()
{
    const Result<IniFile> ini = read();
    if (!ini)
        return ini.error();
    readProfiles(*ini);
    m_catalogue.load(*ini, folder());
    m_catalogueSource = ini->source();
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
    m_catalogueSource = ini->source();
    m_open = true;
    Q_EMIT catalogueChanged();
    return std::nullopt;
}

// removeSections stands last in the condition because it changes the catalogue: it runs only once
// the bytes are known to match. When it refuses, the full reload replaces the catalogue.
Status SettingsDocument::followRemoval(const CatalogueEditor::Removal &removal)
{
    // Compared in full: a catalogue read from anything else is not what the places count in.
    if (!m_open || removal.sections.isEmpty() || removal.file.before != m_catalogueSource
        || !m_catalogue.removeSections(removal.sections))
        return loadCatalogue();
    // The new bytes become the base for the next removal, which can then be followed without a
    // reload too.
    m_catalogueSource = removal.file.after;
    Q_EMIT catalogueChanged();
    return std::nullopt;
}

std::optional<CatalogueEditor::Found> SettingsDocument::sectionsOf(const QStringList &urls) const
{
    if (!m_open)
        return std::nullopt;
    std::optional<QList<qsizetype>> places = m_catalogue.placesOf(urls);
    if (!places)
        return std::nullopt;
    return CatalogueEditor::Found{m_catalogueSource, std::move(*places)};
}

// On failure m_profile keeps its earlier values, and the signal is still sent, carrying false.
Status SettingsDocument::save(const BlogProfile &profile)
{
    const Status error = profile.save(filePath(), m_profileSection);
    if (!error)
        m_profile = profile;
    Q_EMIT saved(!error);
    return error;
}

void SettingsDocument::close()
{
    m_catalogue = AgregatorList();
    m_catalogueSource.clear();
    m_open = false;
}

QString SettingsDocument::profileName() const
{
    for (const BlogProfileSection &profile : m_profiles) {
        if (profile.section == m_profileSection)
            return profile.name;
    }
    return {};
}

void SettingsDocument::readProfiles(const IniFile &ini)
{
    m_profiles = BlogProfiles::list(ini);
    const bool known = std::any_of(m_profiles.cbegin(), m_profiles.cend(),
                                   [this](const BlogProfileSection &p) { return p.section == m_profileSection; });
    // This must precede the read below: if sections A and B are listed and C is preferred,
    // m_profileSection falls back to BlogProfile::Section.
    if (!known)
        m_profileSection = BlogProfile::Section;
    m_profile = BlogProfile::read(ini, m_profileSection);
}

// Refreshes the list only; m_profile and m_profileSection stay as they are.
Status SettingsDocument::readProfiles()
{
    const Result<IniFile> ini = read();
    if (!ini)
        return ini.error();
    m_profiles = BlogProfiles::list(*ini);
    Q_EMIT profilesChanged();
    return std::nullopt;
}

Status SettingsDocument::selectProfile(const QString &section)
{
    const Result<IniFile> ini = read();
    if (!ini)
        return ini.error();
    // Set only after a successful read, so a failure keeps the old selection.
    m_profileSection = section;
    readProfiles(*ini);
    Q_EMIT profileChanged();
    return std::nullopt;
}

Result<QString> SettingsDocument::addProfile(const BlogProfile &values, const QString &name)
{
    const Result<QString> section = BlogProfiles::add(filePath(), values, name);
    if (!section)
        return section.error();
    readProfiles();
    return section;
}

Status SettingsDocument::renameProfile(const QString &section, const QString &name)
{
    if (Status error = BlogProfiles::rename(filePath(), section, name))
        return error;
    return readProfiles();
}

Status SettingsDocument::removeProfile(const QString &section)
{
    if (Status error = BlogProfiles::remove(filePath(), section))
        return error;
    // Removing the profile in use first moves the selection to BlogProfile::Section, so
    // profileChanged is sent before profilesChanged.
    if (section == m_profileSection) {
        if (Status error = selectProfile(BlogProfile::Section))
            return error;
    }
    return readProfiles();
}
