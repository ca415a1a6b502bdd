/*
 * Runs the add and remove commands on the settings file: each finds the file first, asks or warns
 * through dialogs, then hands the change to CatalogueEditor. An error text from the editor goes
 * through fail(), which either shows it and gives false or throws. A false result therefore covers
 * a missing file, a declined question and a shown error alike.
 */
#include "CatalogueCommands.h"

#include "CatalogueEditor.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "SettingsPath.h"
#include "TarveloError.h"

#include <QWidget>

using namespace Qt::StringLiterals;

CatalogueCommands::CatalogueCommands(const SettingsLocation &settings, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_dialogParent(dialogParent)
{
}

QString CatalogueCommands::presentPath() const
{
    const QString path = m_settings.filePath();
    if (SettingsPath::isPresent(path))
        return path;
    MessageBox::showMissingSettingsFile();
    return {};
}

bool CatalogueCommands::fail(const QString &error) const
{
    // The message's opening words are all that tells a refused write from other errors, so they
    // must stay in step with the text made where the write fails.
    if (error.startsWith(u"Unable to write to "_s))
        throw TarveloError(error);
    MessageBox::showWarning(m_dialogParent, error);
    return false;
}

bool CatalogueCommands::add(const TRSSAgregator &entry)
{
    if (entry.url.trimmed().isEmpty()) {
        MessageBox::showWarning(m_dialogParent,
                                u"Укажите ссылку на страницу с формой: без неё агрегатор "
                                u"нельзя найти в каталоге"_s);
        return false;
    }
    const QString path = presentPath();
    if (path.isEmpty())
        return false;
    const Result<IniFile> ini = IniFile::load(path);
    if (!ini)
        throw TarveloError(ini.error());

    // Looked up before writing, so a url already in the catalogue leads to update() and not to a
    // second section with the same address.
    const QString existing = CatalogueEditor::sectionForUrl(*ini, entry.url);
    if (!existing.isEmpty()) {
        const QString question
            = u"Агрегатор %1 уже есть в каталоге (раздел [%2]).\n\nОбновить его поля?"_s.arg(entry.url, existing);
        if (!MessageBox::ask(m_dialogParent, question))
            return false;
        if (const std::optional<QString> error = CatalogueEditor::update(path, entry.url, entry))
            return fail(*error);
        return true;
    }
    const Result<QString> section = CatalogueEditor::append(path, entry);
    return section ? true : fail(section.error());
}

bool CatalogueCommands::remove(const TRSSAgregator &entry)
{
    const QString path = presentPath();
    if (path.isEmpty())
        return false;
    if (!MessageBox::ask(m_dialogParent, u"Удалить агрегатор %1 из каталога?"_s.arg(entry.url)))
        return false;
    if (const std::optional<QString> error = CatalogueEditor::remove(path, entry.url))
        return fail(*error);
    return true;
}

std::optional<TRSSAgregator> CatalogueCommands::entryFromSection(const QString &text)
{
    const IniFile ini = IniFile::fromBytes(text.toUtf8());
    const QStringList sections = ini.sectionNames();
    if (sections.isEmpty())
        return std::nullopt;
    const QString &s = sections.first();
    // The values are matched to the members by position, so this order must follow the declaration
    // of TRSSAgregator; a swapped pair would still compile, as each is a string.
    return TRSSAgregator{ini.value(s, u"url"_s),           ini.value(s, u"field_url"_s),
                         ini.value(s, u"field_rss_url"_s), ini.value(s, u"field_rss_name"_s),
                         ini.value(s, u"field_dsc"_s),     ini.value(s, u"field_keys"_s),
                         ini.value(s, u"field_email"_s),   ini.value(s, u"key_delimiter"_s)};
}
