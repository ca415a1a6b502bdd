#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLineEdit;
class QMessageBox;
class QWidget;
class SettingsDocument;

// Marks the window's title while the profile edits differ from what the document last loaded or saved,
// and asks before a close would drop those edits.
class UnsavedEditsGuard final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnsavedEditsGuard)

public:
    enum class Answer { Save, Discard, Cancel };
    Q_ENUM(Answer)

    // `save` saves the edits into `document` and reports its own failures. The edits must have been made to
    // follow the document's loads before this guard is made, so that it sees them filled.
    UnsavedEditsGuard(QWidget *window, const QList<QLineEdit *> &edits, const SettingsDocument &document,
                      std::function<void()> save);

    // The edits now hold what the settings file holds.
    void markClean();
    bool isModified() const;

    // Asks what to do with unsaved edits; true when the window may close, or another profile take their place.
    bool confirmClose();

    // Tests answer the question here instead of a user; the hook may look at the box first. An empty
    // function restores the modal question.
    using AutoAnswer = std::function<Answer(QMessageBox &)>;
    static void setAutoAnswer(AutoAnswer answer);

private:
    QStringList texts() const;
    void update();
    Answer ask();

    QWidget *m_window;
    QList<QLineEdit *> m_edits;
    std::function<void()> m_save;
    QStringList m_clean;
};
