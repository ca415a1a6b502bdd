/*
 * Carries out the catalogue's add and remove commands, from the first check to the write, and
 * turns a pasted section into an entry. Both commands make sure there is a settings file, ask
 * where an existing entry is at stake, then have CatalogueEditor change the file at the document's
 * path. Refused writes end in one shared failure dialog. The document in memory is left as it was,
 * so the caller has to bring it up to date after a success.
 */
#include "catalogue/CatalogueCommands.h"

#include "CatalogueEditor.h"
#include "CatalogueKeys.h"
#include "IniFile.h"
#include "SettingsDocument.h"
#include "catalogue/SettingsFileChange.h"
#include "catalogue/SettingsFileCommand.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/MessageBox.h"

#include <QWidget>

using namespace Qt::StringLiterals;

CatalogueCommands::CatalogueCommands(const SettingsDocument &document, SettingsFileCommand *settingsFile,
                                     QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_settingsFile(settingsFile)
    , m_dialogParent(dialogParent)
{
}

bool CatalogueCommands::fail(const Error &error) const
{
    if (error.kind() == Error::Kind::MissingFile)
        MessageBox::showMissingSettingsFile();
    else
        ErrorPresenter::show(m_dialogParent, error);
    return false;
}

bool CatalogueCommands::add(const TRSSAgregator &entry)
{
    if (entry.url.trimmed().isEmpty()) {
        MessageBox::showWarning(m_dialogParent,
                                tr("Укажите ссылку на страницу с формой: без неё агрегатор "
                                   "нельзя найти в каталоге"));
        return false;
    }
    // showMissing may create the file from the sample; it returns true only when the file is then
    // found, so the command can go on in the same call.
    if (!m_document.isPresent() && !m_settingsFile->showMissing())
        return false;
    const std::optional<IniFile> ini = m_settingsFile->read();
    // The read has already shown its own error, so a second dialog here would repeat it.
    if (!ini)
        return false;
    const QString path = m_document.filePath();

    const QString existing = CatalogueEditor::sectionForUrl(*ini, entry.url);
    if (!existing.isEmpty()) {
        const QString question
            = tr("Агрегатор %1 уже есть в каталоге (раздел [%2]).\n\nОбновить его поля?").arg(entry.url, existing);
        if (!MessageBox::ask(m_dialogParent, question))
            return false;
        // The backup comes before the update, and its failure ends the command with the entry's
        // section untouched. A Status that tests true holds an error.
        if (const Status error = IniFile::keepGeneration(path))
            return fail(*error);
        if (const Status error = CatalogueEditor::update(path, entry.url, entry))
            return fail(*error);
        return true;
    }
    const Result<QString> section = CatalogueEditor::append(path, entry);
    // A Result tests the other way round from a Status: true means success. The new section's name
    // is not passed on.
    return section ? true : fail(section.error());
}

std::optional<CatalogueEditor::Removal> CatalogueCommands::remove(const QList<TRSSAgregator> &entries)
{
    if (entries.isEmpty())
        return std::nullopt;
    if (!m_document.isPresent() && !m_settingsFile->showMissing())
        return std::nullopt;
    const QString path = m_document.filePath();
    // A single entry named A with url U is asked about as «A» (U), or as U alone when the name is
    // empty; three entries give only the number 3.
    const QString question = entries.size() == 1
        ? tr("Удалить агрегатор %1 из каталога?")
              .arg(entries.first().name.isEmpty() ? entries.first().url
                                                  : u"«%1» (%2)"_s.arg(entries.first().name, entries.first().url))
        : tr("Удалить выбранные агрегаторы из каталога (%1)?").arg(entries.size());
    if (!MessageBox::ask(m_dialogParent, question))
        return std::nullopt;
    QStringList urls;
    for (const TRSSAgregator &entry : entries)
        urls.append(entry.url);
    // A removal is the change most often regretted: it always gets a backup generation of its own.
    CatalogueEditor::Removal removal;
    // The catalogue knows where the sections stand, if the file still holds what it was read from.
    const std::optional<CatalogueEditor::Found> found = m_document.sectionsOf(urls);
    if (const Status error
        = CatalogueEditor::remove(path, urls, &removal, found ? &*found : nullptr, IniFile::Backup::Generation)) {
        fail(*error);
        return std::nullopt;
    }
    // Without a history the removal still stands, but cannot be undone from the window.
    if (m_history) {
        m_history->push(new SettingsFileChange(
            path, removal.file.before, removal.file.after, tr("удаление из каталога (%1)").arg(entries.size()),
            [this] { Q_EMIT fileRestored({}); }, [this](const QString &message) { Q_EMIT fileRestored(message); }));
    }
    return removal;
}

std::optional<TRSSAgregator> CatalogueCommands::entryFromSection(const QString &text)
{
    const IniFile ini = IniFile::fromBytes(text.toUtf8());
    const QStringList sections = ini.sectionNames();
    if (sections.isEmpty())
        return std::nullopt;
    TRSSAgregator entry;
    // The table pairs each key with a member of the entry, so a key added there is read here too.
    for (const CatalogueKey &k : CatalogueKeys::All)
        entry.*k.member = ini.value(sections.first(), k.key);
    return entry;
}
