#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A settings file in the classic initialisation-file format that keeps every byte it does not change.
//
// Reading: section and key names are looked up without regard to case; where a section or a key occurs
// twice the first one counts. Blanks are space and tab only, in the file and in the names asked for alike:
// names are trimmed of them, other white space is part of a name. A value is the text after the first "=",
// trimmed of surrounding blanks and of one pair of enclosing double quotes; a missing key reads as empty text. Lines
// starting with ";" or
// "#" are comments. A line starting with "[" but lacking "]" is no section header and no key: it is kept
// and skipped, so the lines after it stay in the section before it. Keys before the first header belong
// to no section. Lines end with LF, CRLF or a lone CR.
//
// Writing: only the written key's line changes (or a line is added); every other byte stays. A value that
// would lose outer blanks or quotes on reading is written in quotes, and line breaks inside a value become
// blanks, so what is written reads back as it was. New lines take the file's most common line ending.
//
// Encoding: valid UTF-8 (with or without a BOM) is read as UTF-8, anything else as Windows-1251. A BOM
// counts only at the start of the file; at the start of a name or value it is text. Writing keeps the
// file's own encoding and line-ending style, with two exceptions that keep every value reading back the
// same: a value that Windows-1251 cannot hold turns the whole file into UTF-8 without a BOM; and when a
// write leaves a Windows-1251 file without any byte sequence that UTF-8 forbids, the file would read as
// UTF-8 from then on, so if it still holds bytes above 0x7F it turns into UTF-8 with a BOM (a file left
// with plain ASCII is UTF-8 as it stands). A lone CR never directly precedes an LF that ends an empty
// line, where it would read as one CRLF: such a new line ends with LF instead.
class IniFile final
{
public:
    enum class Encoding { Utf8, Utf8WithBom, Windows1251 };

    IniFile();
    ~IniFile();
    IniFile(const IniFile &);
    IniFile &operator=(const IniFile &);
    IniFile(IniFile &&) noexcept;
    IniFile &operator=(IniFile &&) noexcept;

    static IniFile fromBytes(const QByteArray &bytes);
    // Reads the whole file; when it cannot be read (missing, a directory, no access) the error is
    // "Не удалось прочитать <path>" with the system's reason.
    static Result<IniFile> load(const QString &path);

    // Section names in file order, spelled as in the file (a name that occurs twice is listed once).
    QStringList sectionNames() const;
    // Those of them that begin with the ASCII `prefix`, without regard to case; the others are not decoded.
    QStringList sectionNamesStartingWith(QLatin1StringView prefix) const;
    // The keys of one section as "key=value" lines in file order, each value read as above.
    QStringList sectionLines(const QString &section) const;
    QString value(const QString &section, const QString &key) const;

    // For reading many sections at once without a lookup for each: calls `visit` for every section that is
    // read (the first of each name), in file order, with its name and its key lines as the file's bytes
    // (key trimmed, value read as above but not decoded). decode() turns such bytes into text.
    struct KeyBytes
    {
        QByteArrayView key;
        QByteArrayView value;
    };
    void forEachSection(const std::function<void(QByteArrayView name, const std::vector<KeyBytes> &keys)> &visit) const;
    // The same for the sections at [from, to) of all sectionCount() sections (a name given twice counts each
    // time), with each one's index there: for reading parts of a large file at once on several threads.
    void forEachSection(qsizetype from, qsizetype to,
                        const std::function<void(qsizetype index, QByteArrayView name,
                                                 const std::vector<KeyBytes> &keys)> &visit) const;
    // For counting ahead of such a pass: the name of the section at `index` of all sections, whether it is
    // read, and whether it holds a key line.
    struct SectionHead
    {
        QByteArrayView name;
        bool read = false;
        bool hasKeys = false;
    };
    SectionHead sectionHead(qsizetype index) const;
    QString decode(QByteArrayView bytes) const;
    qsizetype sectionCount() const;

    // Updates the key's line in place, or adds the key at the end of its section, or adds the section
    // at the end of the file. An empty value is written as "KEY=".
    void setValue(const QString &section, const QString &key, const QString &value);

    // Whether the file holds a section of that name.
    bool contains(const QString &section) const;
    // Adds the section at the end of the file with the given keys, set off by a blank line when the file's
    // last section is. Where a section of that name exists already, the keys are set there instead.
    void appendSection(const QString &section, const QList<std::pair<QString, QString>> &values);
    // Removes the section of that name that is read (the first): its header and every line up to the next
    // header. False when there is none.
    bool removeSection(const QString &section);
    // Removes the sections of these names as removeSection one after another would, in one pass over the
    // file. False, with nothing removed, when a name has no section left to remove.
    bool removeSections(const QStringList &sections);
    // Removes the sections at these places among the sections read (forEachSection's order), given in
    // increasing order. False, with nothing removed, when a place is beyond the last section.
    bool removeSectionsAt(const QList<qsizetype> &places);
    // Whether a section name occurs more than once, without regard to case.
    bool repeatsSectionNames() const;

    Encoding encoding() const;
    QByteArray toBytes() const;
    // The bytes the file was read from, until a change turns the file into UTF-8.
    const QByteArray &source() const;

    // Reads the file at `path` again, lets `change` edit it and replaces the file atomically, keeping its
    // permissions. The file must exist. Returns the error `change` gives, leaving the file alone, or on a
    // failure to read or write "Unable to write to <path>" (kind WriteRefused, with the system's reason),
    // leaving the file as it was. writeValues sets the given keys of one section that way.
    static Status modify(const QString &path, const std::function<Status(IniFile &)> &change);
    // The file's bytes before and after a modify that went through, for whoever keeps both (an undo step, a
    // reader that follows the change without reading the file again).
    struct Rewrite
    {
        QByteArray before;
        QByteArray after;
    };
    // Which backup the write takes: the first of this program run (FileBackup::keepPrevious), or a generation
    // of its own for a write that removes or replaces entries, made from the bytes just read.
    enum class Backup { Previous, Generation };
    static Status modify(const QString &path, const std::function<Status(IniFile &)> &change, Rewrite *rewrite,
                         Backup backup = Backup::Previous);
    // Takes a backup generation of the file at `path` before a write that removes or replaces entries
    // (FileBackup::keepGeneration). A refusal is "Unable to write to <path>", as the write would be.
    static Status keepGeneration(const QString &path);

    static Status writeValues(const QString &path, const QString &section,
                              const QList<std::pair<QString, QString>> &values);

private:
    struct Data;
    std::unique_ptr<Data> d;
};
