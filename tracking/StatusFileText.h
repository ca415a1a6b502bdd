#pragma once

#include "SubmissionStatusStore.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QStringList>
#include <QStringView>

#include <functional>

class QIODevice;

// The status file's text, written piece by piece: into a byte array, or straight into a file a megabyte at
// a time, so that a file of a hundred megabytes is never held whole a second time on its way out.
class StatusFileText final
{
public:
    // Collects the text for takeBytes().
    StatusFileText();
    // Writes the text to `device` as it goes.
    explicit StatusFileText(QIODevice *device);

    // The whole file: the record of the first profile, and the records of `further` profiles (names in the
    // order given) in a "profiles" object beside it, under the newer format number; `recordOf` gives each.
    void addFile(const SubmissionStatusStore::Record &first, const QStringList &further,
                 const std::function<const SubmissionStatusStore::Record &(const QString &)> &recordOf);
    // Writes what is still held. False when the device refused a write, now or before.
    bool finish();
    QByteArray takeBytes();

    static constexpr int FormatVersion = 1;
    // A file with records of further profiles: an older version moves it aside rather than lose them on a save.
    static constexpr int ProfilesFormatVersion = 2;

private:
    // A record as an object of its own: every line after the first indented by `indent`. Its closing
    // brace is left to the caller, who may add members first.
    void addRecord(const SubmissionStatusStore::Record &record, int format, QByteArrayView indent);
    void add(QByteArrayView bytes);
    void add(char c);
    // Text as UTF-8.
    void addText(QStringView text);
    // Text as a JSON string.
    void addString(QStringView text);
    void addDate(QDate date);
    void spill();

    QIODevice *m_device = nullptr;
    QByteArray m_buffer;
    bool m_refused = false;
};
