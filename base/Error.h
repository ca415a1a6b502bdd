#pragma once

#include <QString>

// What went wrong, as a kind that callers switch on, a message for the author and the system's reason. The
// message never decides anything: two failures of one kind are handled alike whatever their texts say.
// These are foreseeable failures, shown to the author; faults are exceptions and go to the crash reporter.
class Error final
{
public:
    enum class Kind {
        MissingFile, // the file is not there
        NotRegularFile, // a directory, a device, a FIFO or the like stands where a file was expected
        ReadFailed, // the file is there but could not be read
        InvalidContent, // the file or text was read but does not hold what it must
        WriteRefused, // the system refused to write the file; the old one stays
        InvalidInput, // what the user asked for can't be done as given
        AddressRefused, // a page address that is not opened (a script, a malformed address)
        ClipboardRefused, // the clipboard is missing or did not take the text
    };

    Error(Kind kind, QString message, QString reason = {});

    Kind kind() const { return m_kind; }
    // The first line: what failed ("Не удалось прочитать <path>").
    const QString &message() const { return m_message; }
    // Why, when the system said so ("Нет места на устройстве"); empty otherwise.
    const QString &reason() const { return m_reason; }
    // The message with the reason on a second line: the one way the two are put together for the author.
    QString text() const;

    // "Unable to write to <full path>", with the system's reason for `systemError` (an errno value; 0 for none).
    static Error writeRefused(const QString &path, int systemError);
    // The system's reason for an errno value, in Russian for the common ones.
    static QString systemReason(int systemError);

private:
    Kind m_kind;
    QString m_message;
    QString m_reason;
};
