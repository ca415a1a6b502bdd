/*
 * Tests the settings-file code on arbitrary bytes and returns the first broken property as text,
 * or nullopt when all hold. The input is split into a file and a list of edits; the file must
 * first write back unchanged. The edits then run in turn on one IniFile, so each starts from what
 * the earlier ones left. After each, the result is compared with a reload of the bytes from before
 * it, first by what the sections read and then line by line in bytes.
 */
#include "IniFileProperties.h"

#include "IniFile.h"

#include <QList>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace IniFileProperties {

namespace {

// Bounds the work one input can cause.
constexpr int MaxEdits = 16;

// One operation: 's' calls setValue, 'a' appendSection and 'r' removeSection. For 'r' only the
// section is used.
struct Edit
{
    char op = 's';
    QString section;
    QString key;
    QString value;
};

// The line end is kept apart from the text and is empty only for an unended last line. Equality
// covers both, so a changed line end counts as a changed line.
struct Line
{
    QByteArray text;
    QByteArray eol;
    friend bool operator==(const Line &, const Line &) = default;
};

QString trimmedName(QString s)
{
    while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t'))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t'))
        s.chop(1);
    return s;
}

// The settings code trims only space and tab around names; QByteArray::trimmed would also strip \v, \f, \r
// and \n and so see a key where the code sees none.
QByteArray blankTrimmed(QByteArray b)
{
    while (!b.isEmpty() && (b.front() == ' ' || b.front() == '\t'))
        b.remove(0, 1);
    while (!b.isEmpty() && (b.back() == ' ' || b.back() == '\t'))
        b.chop(1);
    return b;
}

// Names match without regard to case or to spaces and tabs around them.
bool sameName(const QString &a, const QString &b)
{
    return trimmedName(a).toCaseFolded() == trimmedName(b).toCaseFolded();
}

bool hasLineBreak(const QString &s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

// Names the format can hold: one line, and a key that reads back as a key.
bool holdable(const Edit &e)
{
    if (hasLineBreak(e.section))
        return false;
    // Removal uses no key, so the key is not judged.
    if (e.op == 'r')
        return true;
    // Trimmed before the tests, so " ;k" is refused like ";k". The value is not judged at all,
    // because line breaks in it are expected to become spaces.
    const QString key = trimmedName(e.key);
    return !hasLineBreak(key) && !key.isEmpty() && !key.contains(u'=') && !key.startsWith(u';') && !key.startsWith(u'#')
        && !key.startsWith(u'[');
}

// Lines with their line ends, split independently of the code under test.
QList<Line> splitLines(QByteArray bytes, IniFile::Encoding encoding)
{
    // The byte order mark is three bytes long and belongs to no line.
    if (encoding == IniFile::Encoding::Utf8WithBom)
        bytes.remove(0, 3);
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        // "\r\n" is one line end, and the index steps over its second byte. "a\r\nb" gives "a"
        // with "\r\n" and "b" with no end.
        const bool crlf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        lines.append({bytes.mid(start, i - start), crlf ? "\r\n"_ba : bytes.mid(i, 1)});
        i += crlf ? 1 : 0;
        start = i + 1;
    }
    // Nothing after the last line end means no further line: "a\n" is one line, not two.
    if (start < bytes.size())
        lines.append({bytes.mid(start), {}});
    return lines;
}

// The changed middle of two line lists; `at` is its index from 0 in both.
struct Diff
{
    QList<Line> removed;
    QList<Line> added;
    qsizetype at = 0;
};

Diff diff(const QList<Line> &before, const QList<Line> &after)
{
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may only use lines the prefix left over; otherwise repeated lines would be
    // counted twice. Going from A B B C to A B C, the prefix is 2 and the suffix 1, so the second
    // B shows as removed, at index 2.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {before.mid(prefix, before.size() - prefix - suffix), after.mid(prefix, after.size() - prefix - suffix),
            prefix};
}

QString show(const QString &s)
{
    QString out;
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            out += u"\\u%1"_s.arg(qulonglong(c.unicode()), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return u'"' + out + u'"';
}

QString describe(const Edit &e)
{
    return u"%1(%2, %3, %4)"_s.arg(QChar::fromLatin1(e.op), show(e.section), show(e.key), show(e.value));
}

// The file read in memory and after a reload must agree on every section.
std::optional<QString> sameReading(const IniFile &a, const IniFile &b, const QString &what)
{
    // The lists are compared in order, so a moved section fails too.
    if (a.sectionNames() != b.sectionNames())
        return what + u": section names differ: "_s + a.sectionNames().join(u'|') + u" / "_s
            + b.sectionNames().join(u'|');
    for (const QString &name : a.sectionNames()) {
        if (a.sectionLines(name) != b.sectionLines(name))
            return what + u": section "_s + show(name) + u" reads differently"_s;
    }
    return std::nullopt;
}

// A model of a single write, to compare the real one with. The first line with this key gets the
// new value but keeps its own spelling of the key: "K=1" written with " k" and "2" gives "K=2".
// Without such a line the trimmed key goes at the end. Each line passed in must contain "=".
QStringList withKey(QStringList lines, const QString &key, const QString &value)
{
    const QString wanted = trimmedName(key);
    for (QString &line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (line.first(eq).compare(wanted, Qt::CaseInsensitive) == 0) {
            line = line.first(eq) + u'=' + value;
            return lines;
        }
    }
    lines.append(wanted + u'=' + value);
    return lines;
}

// Each break character becomes its own space, so "a\r\nb" reads back as "a", two spaces and "b".
QString readBack(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

// Checks one edit of `ini` against its state before, `before` (a reload of the bytes it had then).
std::optional<QString> checkEdit(const IniFile &before, const QByteArray &beforeBytes, IniFile &ini, const Edit &e)
{
    // Asked of `before`, since the edit below changes `ini`.
    const bool existed = before.contains(e.section);
    QStringList names = before.sectionNames();
    QList<std::pair<QString, QString>> values;
    switch (e.op) {
    case 's':
        ini.setValue(e.section, e.key, e.value);
        values = {{e.key, e.value}};
        break;
    case 'a':
        // The fixed second key makes the new section hold more than one line. If the edit's own
        // key is "url" as well, the second value replaces the first, and withKey expects the same.
        values = {{e.key, e.value}, {u"url"_s, e.value + u'/'}};
        ini.appendSection(e.section, values);
        break;
    default:
        if (ini.removeSection(e.section) != existed)
            return u"removeSection answered wrongly whether the section existed"_s;
        break;
    }

    const QByteArray bytes = ini.toBytes();
    const IniFile reload = IniFile::fromBytes(bytes);
    if (auto failed = sameReading(ini, reload, u"in memory and after a reload"_s))
        return failed;
    // Reading and writing must settle after one pass, or a file would change on each save.
    if (reload.toBytes() != bytes)
        return u"the written file does not read and write back to the same bytes"_s;

    // The edited section, as it must read now.
    if (e.op == 'r') {
        if (existed) {
            // A repeated name's next section now counts; any other section reads as before.
            const IniFile rest = reload;
            names.removeIf([&](const QString &n) { return sameName(n, e.section); });
            QStringList now = rest.sectionNames();
            now.removeIf([&](const QString &n) { return sameName(n, e.section); });
            if (now != names)
                return u"removing a section changed the other section names"_s;
        }
    } else {
        if (e.op == 's' && ini.value(e.section, e.key) != readBack(e.value))
            return u"value does not read back in memory"_s;
        // Built from the state before the edit, so lines of the section that the edit did not name
        // must survive in their order.
        QStringList expected = existed ? before.sectionLines(e.section) : QStringList();
        for (const auto &[key, value] : values)
            expected = withKey(expected, key, readBack(value));
        if (reload.sectionLines(e.section) != expected)
            return u"the edited section reads "_s + reload.sectionLines(e.section).join(u'|') + u" instead of "_s
                + expected.join(u'|');
        if (!existed)
            names.append(trimmedName(e.section));
        // A new section must come last, under its trimmed name.
        if (reload.sectionNames() != names)
            return u"section names changed beyond the edited one"_s;
    }
    for (const QString &name : before.sectionNames()) {
        if (!sameName(name, e.section) && reload.sectionLines(name) != before.sectionLines(name))
            return u"section "_s + show(name) + u" changed"_s;
    }

    // Byte for byte, where the encoding stayed.
    if (before.encoding() != reload.encoding() && !(before.encoding() == IniFile::Encoding::Windows1251))
        return u"encoding changed from a UTF-8 file"_s;
    // After a change of encoding the same text may have different bytes, so the line comparison
    // would fail for untouched lines. The checks on what is read, above, have already run.
    if (before.encoding() != reload.encoding())
        return std::nullopt;
    const QList<Line> beforeLines = splitLines(beforeBytes, before.encoding());
    const QList<Line> afterLines = splitLines(bytes, reload.encoding());
    const Diff d = diff(beforeLines, afterLines);
    QList<Line> removed = d.removed;
    QList<Line> added = d.added;
    // The last line may gain the line end that a new line after it needs.
    if (!removed.isEmpty() && removed.front().eol.isEmpty() && !added.isEmpty()
        && added.front().text == removed.front().text) {
        // Example: a file ending in "k=1" without a line end gets "y=2" after it. The diff shows
        // "k=1" removed and two lines added; without this pair only "y=2" remains as added.
        removed.removeFirst();
        added.removeFirst();
    }
    // Empty for a line without "=", so a header that was replaced cannot pass for a rewritten key.
    const auto keyBytes = [](const Line &line) {
        const qsizetype eq = line.text.indexOf('=');
        return eq < 0 ? QByteArray() : blankTrimmed(line.text.first(eq));
    };
    switch (e.op) {
    case 's':
        // Either one line is replaced by one with the same key bytes, or nothing is removed and up
        // to two lines are added, enough for a section header and its key.
        if (removed.size() > 1 || added.size() > 2
            || (!removed.isEmpty()
                && (added.size() != 1 || keyBytes(removed.front()).isEmpty()
                    || keyBytes(removed.front()) != keyBytes(added.front()))))
            return u"lines beyond the written key changed"_s;
        break;
    case 'a':
        // Into an existing section the keys go as single writes do, checked above by what they read.
        if (!existed && (!removed.isEmpty() || added.size() > 4))
            return u"appending a section changed other lines"_s;
        break;
    default: {
        // Nothing may be added, and lines must be gone exactly when the section existed: an
        // existing section with no line removed fails, as does a missing one with some removed.
        if (!added.isEmpty() || existed == removed.isEmpty())
            return u"removing a section changed other lines (%1 removed, %2 added at line %3)"_s.arg(removed.size())
                .arg(added.size())
                .arg(d.at);
        // Where the lines around repeat, the removed block may show shifted; some placement of it must
        // start at a header.
        bool atHeader = !existed;
        // Slides the block towards the start. Removing the first section from "[A]", "k=1", "[A]",
        // "j=2" shows as "k=1", "[A]" removed at index 1, which is no header; at index 0 the block
        // starts at a header and leaves the same lines, so the check passes.
        for (qsizetype start = d.at; start >= 0 && !atHeader; --start) {
            atHeader = blankTrimmed(beforeLines[start].text).startsWith('[')
                && beforeLines.first(start) + beforeLines.sliced(start + removed.size()) == afterLines;
        }
        if (!atHeader)
            return u"removing a section removed more than a section"_s;
        break;
    }
    }
    return std::nullopt;
}

// Each edit takes four fields parted by zero bytes: operation, section, key, value. An incomplete
// last group is dropped, so seven fields give one edit.
QList<Edit> parseEdits(const QByteArray &part)
{
    const QList<QByteArray> fields = part.split('\0');
    QList<Edit> edits;
    for (qsizetype i = 0; i + 3 < fields.size() && edits.size() < MaxEdits; i += 4) {
        Edit e;
        const char op = fields[i].isEmpty() ? 's' : fields[i].front();
        // Any other byte is mapped to an operation, so changed input still yields an edit: 'b' is
        // 98, 98 % 3 is 2, which picks 'r'. The cast keeps the index from going negative for bytes
        // above 127.
        e.op = (op == 's' || op == 'a' || op == 'r') ? op : "sar"[uchar(op) % 3];
        e.section = QString::fromUtf8(fields[i + 1]);
        e.key = QString::fromUtf8(fields[i + 2]);
        e.value = QString::fromUtf8(fields[i + 3]);
        edits.append(e);
    }
    return edits;
}

// The edits for an input that is only a file. Names are read once, before any edit runs; a file
// without sections falls back to "BLOG", and a section without lines to the key "url".
QList<Edit> defaultEdits(const IniFile &ini)
{
    const QStringList names = ini.sectionNames();
    const QString first = names.value(0, u"BLOG"_s);
    const QStringList lines = ini.sectionLines(first);
    const QString firstKey = lines.isEmpty() ? u"url"_s : lines.front().section(u'=', 0, 0);
    // The order matters: the second edit overwrites the key the first one wrote, and the removal
    // comes late. With a single section, the last edit then writes into the one just removed. The
    // values include quotes, outer spaces, a line break and characters Windows-1251 does not have.
    return {
        {'s', first, u"k"_s, u"Р°"_s},
        {'s', first, u"k"_s, u"\uFEFFx"_s},
        {'s', first, firstKey, u" padded \"q\" "_s},
        {'s', u"NEW"_s, u"k"_s, u"v"_s},
        {'s', first, u"y"_s, u"日本"_s},
        {'s', names.value(1, first), u"\uFEFFk"_s, u"\"quoted\""_s},
        {'a', u"SITE999"_s, u"key_delimiter"_s, u", "_s},
        {'r', first, {}, {}},
        {'s', names.value(1, first), u"z"_s, u"a\nb"_s},
    };
}

} // namespace

std::optional<QString> check(const QByteArray &input)
{
    static const QByteArray marker("\0ops\0", 5);
    // The length is given because the marker begins with a zero byte, where a plain string would
    // end. The first occurrence splits the input, and the marker belongs to neither part.
    const qsizetype at = input.indexOf(marker);
    const QByteArray fileBytes = at < 0 ? input : input.first(at);

    IniFile ini = IniFile::fromBytes(fileBytes);
    // Tested before any edit, so a later failure can be put down to the edit and not to reading
    // the file.
    if (ini.toBytes() != fileBytes)
        return u"an unchanged file does not write back the same bytes"_s;
    const QList<Edit> edits = at < 0 ? defaultEdits(ini) : parseEdits(input.sliced(at + marker.size()));

    for (const Edit &e : edits) {
        if (!holdable(e)) {
            // Names the file cannot hold: only nothing may crash.
            IniFile scratch = ini;
            // The edit goes to the copy, so `ini` reaches the next edit without it. What came out
            // is written and read once more, and no result is compared.
            if (e.op == 's')
                scratch.setValue(e.section, e.key, e.value);
            else if (e.op == 'a')
                scratch.appendSection(e.section, {{e.key, e.value}});
            else
                scratch.removeSection(e.section);
            (void)IniFile::fromBytes(scratch.toBytes()).sectionNames();
            continue;
        }
        // Taken before checkEdit, which changes `ini`; these bytes and their reload are what the
        // edit is measured against.
        const QByteArray beforeBytes = ini.toBytes();
        const IniFile before = IniFile::fromBytes(beforeBytes);
        if (auto failed = checkEdit(before, beforeBytes, ini, e))
            return describe(e) + u": "_s + *failed;
    }
    return std::nullopt;
}

} // namespace IniFileProperties
