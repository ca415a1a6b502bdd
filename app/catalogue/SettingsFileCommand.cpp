#include "catalogue/SettingsFileCommand.h"

#include "CrashReporter.h"
#include "ErrorReporter.h"
#include "FileBackup.h"
#include "SampleSettings.h"
#include "SettingsDocument.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/MessageBox.h"
#include "widgets/Named.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

QString nativeList(const QStringList &paths)
{
    QStringList native;
    for (const QString &path : paths)
        native.append(QDir::toNativeSeparators(path));
    return native.join(u"; "_s);
}

} // namespace

SettingsFileCommand::SettingsFileCommand(SettingsDocument &document, QMenu *menu, QStatusBar *statusBar,
                                         QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_location(document.location())
    , m_action(named(new QAction(tr("Создать Tarvelo.ini из примера"), this), u"actCreateINIFromSample"_s))
    , m_statusBar(statusBar)
{
    m_action->setStatusTip(tr("Записать пример файла настроек в %1 и загрузить его")
                               .arg(QDir::toNativeSeparators(m_location.createPath())));
    menu->addAction(m_action);
    connect(menu, &QMenu::aboutToShow, this, &SettingsFileCommand::updateAction);
    connect(m_action, &QAction::triggered, this, ErrorReporter::guarded(this, &SettingsFileCommand::create));
    // Whichever file was saved without its backup (the settings, the statuses), the line says so.
    connect(FileBackup::notices(), &FileBackup::Notices::skipped, statusBar,
            [statusBar](const QString &text) { statusBar->showMessage(text); });
    // Menu hovers and other passing messages clear the status line; the searched places come back after
    // them for as long as there is no settings file.
    connect(m_statusBar, &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (message.isEmpty() && m_missingReported && !m_location.isFound())
            showSearchedPlaces();
    });
    m_statusBar->installEventFilter(this);
    // The window makes this command before the document's other followers: a notice one of them gives on a
    // load comes after this and stays.
    connect(&m_document, &SettingsDocument::loaded, this, &SettingsFileCommand::reportFound);
    connect(&m_document, &SettingsDocument::catalogueChanged, this, &SettingsFileCommand::reportFound);
    updateAction();
}

bool SettingsFileCommand::eventFilter(QObject *watched, QEvent *event)
{
    // QStatusBar hides its line widgets for a message only when they are visible at that moment, so a
    // message given before the window first showed would be painted over them: give it again.
    if (watched == m_statusBar && event->type() == QEvent::Show && !m_statusBar->currentMessage().isEmpty()) {
        const QString message = m_statusBar->currentMessage();
        m_statusBar->clearMessage();
        m_statusBar->showMessage(message);
    }
    return QObject::eventFilter(watched, event);
}

bool SettingsFileCommand::load()
{
    return (m_document.isPresent() || showMissing()) && succeeded(m_document.load());
}

bool SettingsFileCommand::loadCatalogue()
{
    return (m_document.isPresent() || showMissing()) && succeeded(m_document.loadCatalogue());
}

bool SettingsFileCommand::followRemoval(const CatalogueEditor::Removal &removal)
{
    return succeeded(m_document.followRemoval(removal));
}

std::optional<IniFile> SettingsFileCommand::read()
{
    Result<IniFile> ini = m_document.read();
    if (!succeeded(ini ? Status() : Status(ini.error())))
        return std::nullopt;
    reportFound();
    return std::move(ini.value());
}

bool SettingsFileCommand::succeeded(const Status &readError)
{
    if (readError) {
        ErrorPresenter::show(nullptr, *readError);
        return false;
    }
    return true;
}

void SettingsFileCommand::reportMissing()
{
    m_missingReported = true;
    updateAction();
    showSearchedPlaces();
}

bool SettingsFileCommand::showMissing()
{
    updateAction();
    if (MessageBox::showMissingSettingsFile(canCreate())) {
        create();
        if (m_location.isFound())
            return true;
    }
    reportMissing();
    return false;
}

bool SettingsFileCommand::canCreate() const
{
    return m_action->isEnabled() && QFileInfo::exists(m_location.samplePath());
}

void SettingsFileCommand::reportFound()
{
    updateAction();
    if (!m_missingReported)
        return;
    m_missingReported = false;
    m_statusBar->clearMessage();
}

void SettingsFileCommand::showSearchedPlaces()
{
    m_statusBar->showMessage(tr("Нет Tarvelo.ini: искали %1. Пример: «Каталог → Создать Tarvelo.ini из примера»")
                                 .arg(nativeList(m_location.searchPaths())));
}

void SettingsFileCommand::updateAction()
{
    m_action->setEnabled(!m_location.isFound());
}

void SettingsFileCommand::create()
{
    if (m_location.isFound()) {
        // A file that turned up since the menu was opened is never replaced.
        m_statusBar->showMessage(tr("Файл настроек уже есть: %1").arg(QDir::toNativeSeparators(m_location.filePath())),
                                 NoticeMs);
        updateAction();
        return;
    }
    const QString path = m_location.createPath();
    if (const Status error = SampleSettings::create(m_location.samplePath(), path)) {
        ErrorPresenter::show(nullptr, *error);
        return;
    }
    CrashReporter::instance().setLogFolder(QFileInfo(path).absolutePath());
    m_missingReported = false;
    updateAction();
    Q_EMIT created(path);
    m_statusBar->showMessage(tr("Создан файл настроек из примера: %1").arg(QDir::toNativeSeparators(path)), NoticeMs);
}
