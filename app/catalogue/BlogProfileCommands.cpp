/*
 * Adds menu commands and shortcuts for the blog profiles of the settings document and keeps the
 * window in step with the profile in use. A command or the switcher asks the document for a
 * change; the document's signals then lead to showProfile, which fills the group, and to
 * updateTitle. Switching and adding pass the unsaved-edits guard first, because showing another
 * profile replaces what the group holds. The last profile shown is remembered with its settings
 * file and offered to the document again by the constructor.
 */
#include "catalogue/BlogProfileCommands.h"

#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "catalogue/BlogSwitcher.h"
#include "catalogue/ProfileGroup.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/FormWidgets.h"
#include "widgets/MessageBox.h"
#include "widgets/Named.h"
#include "window/UnsavedEditsGuard.h"
#include "window/WindowLayoutMemory.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// The profile is remembered for the settings file it belongs to: another file has other profiles.
const QString SectionKey = u"blog/section"_s;
const QString SettingsFileKey = u"blog/settingsFile"_s;

} // namespace

// The window must have its title before this runs: it is read once here and comes back whenever
// there are fewer than two profiles.
BlogProfileCommands::BlogProfileCommands(const Wiring &wiring)
    : QObject(wiring.window)
    , m_wiring(wiring)
    , m_plainTitle(wiring.window->windowTitle())
{
    QMainWindow *window = wiring.window;
    auto *menu = named(new QMenu(tr("Файл"), window), u"mnuFile"_s);
    // The new menu goes before the first one; on an empty bar value(0) is null, and the menu is
    // appended.
    window->menuBar()->insertMenu(window->menuBar()->actions().value(0), menu);
    const auto command
        = [this, menu](const QString &text, const QString &name, void (BlogProfileCommands::*handler)()) {
              auto *action = named(menu->addAction(text), name);
              connect(action, &QAction::triggered, this, ErrorReporter::guarded(this, handler));
          };
    command(tr("Новый блог…"), u"actNewBlog"_s, &BlogProfileCommands::addProfile);
    command(tr("Переименовать блог…"), u"actRenameBlog"_s, &BlogProfileCommands::renameProfile);
    command(tr("Удалить блог…"), u"actDeleteBlog"_s, &BlogProfileCommands::removeProfile);

    const auto stepper = [this, window](const QString &name, QKeyCombination key, int direction) {
        auto *action = named(new QAction(window), name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        // The action is in no menu, so its shortcut works only because the window holds it.
        window->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, direction] { ErrorReporter::guard([&] { step(direction); }); });
    };
    stepper(u"actPreviousBlog"_s, Qt::CTRL | Qt::Key_PageUp, -1);
    stepper(u"actNextBlog"_s, Qt::CTRL | Qt::Key_PageDown, 1);

    SettingsDocument &document = *wiring.document;
    connect(wiring.profileGroup->switcher(), &BlogSwitcher::profileChosen, this,
            [this](const QString &section) { ErrorReporter::guard([&] { switchTo(section); }); });
    connect(&document, &SettingsDocument::profileChanged, this, &BlogProfileCommands::showProfile);
    connect(&document, &SettingsDocument::loaded, this, &BlogProfileCommands::updateTitle);
    connect(&document, &SettingsDocument::profilesChanged, this, &BlogProfileCommands::updateTitle);

    // This reads the pair that showProfile writes. Paths are compared as text, so the same file
    // reached by another path counts as a different one.
    const std::unique_ptr<QSettings> layout = WindowLayoutMemory::settings();
    if (layout->value(SettingsFileKey).toString() == document.filePath())
        document.preferProfile(layout->value(SectionKey).toString());
}

// Returns true when the section is the one in use, also when it already was, and then nothing is
// asked. After a refusal or an error the switcher is told to show the profiles again, since the
// choice did not take effect. After a success the group and the title are left to showProfile,
// which runs on profileChanged.
bool BlogProfileCommands::switchTo(const QString &section)
{
    SettingsDocument &document = *m_wiring.document;
    if (section == document.profileSection())
        return true;
    if (!m_wiring.unsavedEdits->confirmClose()) {
        m_wiring.profileGroup->switcher()->showProfiles();
        return false;
    }
    if (const Status error = document.selectProfile(section)) {
        m_wiring.profileGroup->switcher()->showProfiles();
        ErrorPresenter::show(m_wiring.window, *error);
        return false;
    }
    return true;
}

void BlogProfileCommands::step(int step)
{
    const QList<BlogProfileSection> &profiles = m_wiring.document->profiles();
    if (profiles.size() < 2)
        return;
    qsizetype at = 0;
    while (at < profiles.size() && profiles[at].section != m_wiring.document->profileSection())
        ++at;
    // Adding the size keeps the sum from going below zero: of 3 profiles, -1 from the first gives
    // (0 - 1 + 3) % 3 = 2, the last. If the loop found no match, `at` is 3 and counts like 0.
    switchTo(profiles[(at + step + profiles.size()) % profiles.size()].section);
}

void BlogProfileCommands::showProfile()
{
    const SettingsDocument &document = *m_wiring.document;
    m_wiring.profileGroup->setProfile(document.profile());
    // Comes after the group is filled, so that filling it does not count as an unsaved edit.
    m_wiring.unsavedEdits->markClean();
    updateTitle();
    const std::unique_ptr<QSettings> layout = WindowLayoutMemory::settings();
    layout->setValue(SettingsFileKey, document.filePath());
    layout->setValue(SectionKey, document.profileSection());
}

void BlogProfileCommands::updateTitle()
{
    const SettingsDocument &document = *m_wiring.document;
    if (document.profiles().size() < 2) {
        m_wiring.window->setWindowTitle(m_plainTitle);
        return;
    }
    // "[*]" in a name is text, not the place of the unsaved-edits mark.
    const QString name = document.profileName().replace(u"[*]"_s, u"[*][*]"_s);
    m_wiring.window->setWindowTitle(tr("Tarvelo — %1").arg(name) + u"[*]"_s);
}

// Waits in a modal dialog and returns the name as typed, with the state of the copy box, or none
// after a cancel or a blank name. Without `offerCopy` there is no box, and the second value is
// false.
std::optional<std::pair<QString, bool>> BlogProfileCommands::askName(const QString &title, const QString &name,
                                                                     bool offerCopy)
{
    QDialog dialog(m_wiring.window);
    dialog.setObjectName(u"BlogNameDialog"_s);
    dialog.setWindowTitle(title);
    auto *edit = named(new QLineEdit(name), u"edtBlogName"_s);
    edit->selectAll();
    QCheckBox *copy = offerCopy ? named(new QCheckBox(tr("Скопировать текущий")), u"chkCopyBlog"_s) : nullptr;
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(edit, &QLineEdit::textChanged, &dialog, [buttons](const QString &text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    auto *form = new QFormLayout(&dialog);
    form->addRow(FormWidgets::buddyLabel(tr("Название:"), edit), edit);
    if (copy)
        form->addRow(copy);
    form->addRow(buttons);
    // The Ok button is switched only when the text changes, so a blank name passed in could still
    // be accepted; it is turned down here.
    if (dialog.exec() != QDialog::Accepted || edit->text().trimmed().isEmpty())
        return std::nullopt;
    return std::pair{edit->text(), copy && copy->isChecked()};
}

void BlogProfileCommands::addProfile()
{
    SettingsDocument &document = *m_wiring.document;
    const auto answer = askName(tr("Новый блог"), tr("Блог %1").arg(document.profiles().size() + 1), true);
    // Asked before anything is added, so that a refusal leaves the document as it was.
    if (!answer || !m_wiring.unsavedEdits->confirmClose())
        return;
    const Result<QString> section
        = document.addProfile(answer->second ? document.profile() : BlogProfile(), answer->first);
    if (!section) {
        ErrorPresenter::show(m_wiring.window, section.error());
        return;
    }
    // Goes to the document directly, because switchTo would ask about unsaved edits a second time.
    // If selecting fails, the added profile stays.
    if (const Status error = document.selectProfile(*section))
        ErrorPresenter::show(m_wiring.window, *error);
}

void BlogProfileCommands::renameProfile()
{
    SettingsDocument &document = *m_wiring.document;
    const auto answer = askName(tr("Переименовать блог"), document.profileName(), false);
    if (!answer)
        return;
    // The same profile stays in use, so unsaved edits are not asked about; the title follows on
    // profilesChanged.
    if (const Status error = document.renameProfile(document.profileSection(), answer->first))
        ErrorPresenter::show(m_wiring.window, *error);
}

void BlogProfileCommands::removeProfile()
{
    SettingsDocument &document = *m_wiring.document;
    if (document.profiles().size() < 2) {
        MessageBox::showWarning(m_wiring.window, tr("Последний блог нельзя удалить."));
        return;
    }
    // One arg() call fills both places in a single pass, so a blog name that holds "%2" is shown
    // as it is. With two chained calls the section would be put into the name.
    const QString question = tr("Удалить блог «%1»?\n\nЕго раздел [%2] будет удалён из файла настроек.")
                                 .arg(document.profileName(), document.profileSection());
    if (!MessageBox::ask(m_wiring.window, question))
        return;
    if (const Status error = document.removeProfile(document.profileSection()))
        ErrorPresenter::show(m_wiring.window, *error);
}
