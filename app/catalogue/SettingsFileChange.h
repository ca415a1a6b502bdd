#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUndoCommand>

#include <functional>

// A change the window made to the settings file (a removal from the catalogue), as one step of the undo
// history: undo puts back the file as it was before, byte for byte, and redo the file as the change left
// it. Either only while the file still holds what the step expects: a file edited elsewhere meanwhile is
// not overwritten, and the step leaves the history.
class SettingsFileChange final : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFileChange)

public:
    // Called after the file was rewritten; or with the message when it was not.
    using Restored = std::function<void()>;
    using Failed = std::function<void(const QString &message)>;

    // The change is already in the file: the first redo writes nothing.
    SettingsFileChange(const QString &path, QByteArray before, QByteArray after, const QString &text, Restored restored,
                       Failed failed);

    void redo() override;
    void undo() override;

private:
    void replace(const QByteArray &expected, const QByteArray &bytes);

    QString m_path;
    QByteArray m_before;
    QByteArray m_after;
    Restored m_restored;
    Failed m_failed;
    bool m_done = true;
};
