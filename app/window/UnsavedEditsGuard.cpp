/*
 * Compares the profile edits with a snapshot of their texts to know whether anything is unsaved.
 * Typing refreshes the window's modified mark; a load or a successful save takes a new snapshot.
 * confirmClose() uses the same comparison to decide whether to ask, and again after a save to
 * learn whether it worked.
 */
#include "window/UnsavedEditsGuard.h"

#include "SettingsDocument.h"
#include "widgets/MessageBox.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

UnsavedEditsGuard::AutoAnswer &autoAnswer()
{
    // One hook shared by all guards, created empty at first use.
    static UnsavedEditsGuard::AutoAnswer answer;
    return answer;
}

} // namespace

UnsavedEditsGuard::UnsavedEditsGuard(QWidget *window, const QList<QLineEdit *> &edits, const SettingsDocument &document,
                                     std::function<void()> save)
    : QObject(window)
    , m_window(window)
    , m_edits(edits)
    , m_save(std::move(save))
{
    for (QLineEdit *edit : m_edits)
        connect(edit, &QLineEdit::textChanged, this, &UnsavedEditsGuard::update);
    // Slots run in the order they were connected: the edits have taken the loaded profile by now.
    connect(&document, &SettingsDocument::loaded, this, &UnsavedEditsGuard::markClean);
    // A failed save keeps the old snapshot, so the edits still count as modified.
    connect(&document, &SettingsDocument::saved, this, [this](bool ok) {
        if (ok)
            markClean();
    });
    // Without this first snapshot the empty m_clean would differ from the list of texts and the
    // window would start out modified.
    markClean();
}

void UnsavedEditsGuard::setAutoAnswer(AutoAnswer answer)
{
    autoAnswer() = std::move(answer);
}

QStringList UnsavedEditsGuard::texts() const
{
    QStringList result;
    for (const QLineEdit *edit : m_edits)
        result.append(edit->text());
    return result;
}

void UnsavedEditsGuard::markClean()
{
    m_clean = texts();
    update();
}

bool UnsavedEditsGuard::isModified() const
{
    // Compares contents, not keystrokes: typing "a" over "b" and then "b" again makes the edits
    // clean.
    return texts() != m_clean;
}

void UnsavedEditsGuard::update()
{
    // Qt shows the mark where the window title holds "[*]".
    m_window->setWindowModified(isModified());
}

bool UnsavedEditsGuard::confirmClose()
{
    if (!isModified())
        return true;
    switch (ask()) {
    case Answer::Save:
        // The document's saved signal must arrive before this returns, since the next line relies
        // on the new snapshot. A success gives true, a failure false.
        m_save();
        // A save that failed has reported why; the edits are still unsaved, so the window stays.
        return !isModified();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

UnsavedEditsGuard::Answer UnsavedEditsGuard::ask()
{
    QMessageBox box(QMessageBox::Question, MessageBox::applicationTitle(), tr("Сохранить изменения профиля?"),
                    QMessageBox::NoButton, m_window);
    box.setObjectName(u"UnsavedEditsQuestion"_s);
    QPushButton *save = box.addButton(tr("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // The hook gets the finished box, buttons included, and exec() is skipped, so nothing blocks.
    if (const AutoAnswer &answer = autoAnswer())
        return answer(box);
    box.exec();
    if (box.clickedButton() == save)
        return Answer::Save;
    if (box.clickedButton() == discard)
        return Answer::Discard;
    return Answer::Cancel;
}
