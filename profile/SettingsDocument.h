#pragma once

#include "AgregatorList.h"
#include "BlogProfile.h"
#include "BlogProfiles.h"
#include "CatalogueEditor.h"
#include "Result.h"
#include "SettingsLocation.h"

#include <QObject>

class IniFile;

// The settings file as the program has it: where it is, the blog profile and the catalogue last read from
// it. Everything that shows or uses them holds this object and follows its signals; the catalogue exists
// once, here, and is handed out by const reference, which stays valid for the document's life.
class SettingsDocument final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDocument)

public:
    explicit SettingsDocument(SettingsLocation location, QObject *parent = nullptr);

    const SettingsLocation &location() const { return m_location; }
    // Searched anew on every call, as the location is.
    QString filePath() const;
    // Where relative catalogue addresses and the files kept beside the settings start from.
    QString folder() const;
    bool isPresent() const;

    const BlogProfile &profile() const { return m_profile; }
    // The blog profiles as last read, and the section of the one in use, whose values profile() holds.
    const QList<BlogProfileSection> &profiles() const { return m_profiles; }
    const QString &profileSection() const { return m_profileSection; }
    QString profileName() const;
    const AgregatorList &catalogue() const { return m_catalogue; }
    // False once close() let go of the catalogue, until the next load.
    bool isOpen() const { return m_open; }

    // The file as it is now, taken in nowhere.
    Result<IniFile> read() const;
    // Reads the profile and the catalogue, then sends `loaded`. On failure both stay as they were.
    Status load();
    // Reads the catalogue alone, after its sections were changed in the file, then sends `catalogueChanged`.
    // The profile stays as it was: the edits may hold more than the file.
    Status loadCatalogue();
    // Follows a removal of catalogue sections from the file: where the file held what the catalogue was
    // read from, the removed entries leave the catalogue without the file being read again; otherwise the
    // catalogue is read again. Sends `catalogueChanged` either way.
    Status followRemoval(const CatalogueEditor::Removal &removal);
    // Where the sections of `urls` stand in the file as the catalogue was read from it, for a removal of
    // them; nothing when the catalogue is not open or lacks one of them.
    std::optional<CatalogueEditor::Found> sectionsOf(const QStringList &urls) const;
    // The profile a load takes up; where the file has no such section, the first profile is used.
    void preferProfile(const QString &section) { m_profileSection = section; }
    // Reads the profiles and the values of `section` from the file, then sends `profileChanged`.
    Status selectProfile(const QString &section);
    // Each writes the file once and reads the profiles again, then sends `profilesChanged`. A new profile
    // is not selected by adding it.
    Result<QString> addProfile(const BlogProfile &values, const QString &name);
    Status renameProfile(const QString &section, const QString &name);
    Status removeProfile(const QString &section);

    // Writes `profile` into the section of the profile in use; once the file holds it, it is this document's profile.
    // Sends `saved` with whether the write went through.
    Status save(const BlogProfile &profile);
    // Lets go of the catalogue.
    void close();

Q_SIGNALS:
    void loaded();
    void saved(bool ok);
    void catalogueChanged();
    // Another profile is in use; profile() holds its values.
    void profileChanged();
    // Profiles were added, renamed or removed.
    void profilesChanged();

private:
    // Takes up the profiles the file holds, and the values of the preferred one.
    void readProfiles(const IniFile &ini);
    Status readProfiles();

    SettingsLocation m_location;
    BlogProfile m_profile;
    QList<BlogProfileSection> m_profiles;
    QString m_profileSection = BlogProfile::Section;
    AgregatorList m_catalogue;
    // The file's bytes the catalogue was read from, shared with nothing once the file is let go.
    QByteArray m_catalogueSource;
    bool m_open = true;
};
