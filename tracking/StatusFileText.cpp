#include "StatusFileText.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Large enough that a write is rare, small enough to stay in the processor's cache.
constexpr qsizetype SpillSize = 1024 * 1024;

QString stateKey(SubmissionStatus::State state)
{
    return state == SubmissionStatus::State::None ? u"none"_s : SubmissionStatus::key(state);
}

// `value` as `width` decimal digits (at most 4), zero-padded.
std::array<char, 4> digits(int value, int width)
{
    std::array<char, 4> text{};
    for (int i = width - 1; i >= 0; --i, value /= 10)
        text[size_t(i)] = char('0' + value % 10);
    return text;
}

void appendNumber(QString &out, int value, int width)
{
    out += QLatin1StringView(digits(value, width).data(), width);
}

// A date as the file has it, "YYYY-MM-DD"; nothing for one outside the years 1 to 9999, which Qt writes.
std::optional<std::array<char, 10>> isoDate(QDate date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999)
        return std::nullopt;
    std::array<char, 10> text{};
    const auto put = [&text](qsizetype at, int value, int width) {
        const std::array<char, 4> d = digits(value, width);
        std::copy_n(d.begin(), width, text.begin() + at);
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    return text;
}

void appendDate(QString &out, QDate date)
{
    if (const std::optional<std::array<char, 10>> text = isoDate(date))
        out += QLatin1StringView(text->data(), text->size());
    else
        out += date.toString(Qt::ISODate);
}

// One change as one line of text: "<when> <state> <hand|auto> <state before> <date before|->[ <answer>]".
// A tenth of the objects older versions wrote, and read without building one value per field.
QString changeText(const SubmissionChange &change)
{
    QString out;
    out.reserve(64 + change.answer.size());
    const QDate day = change.when.date();
    if (change.when.isValid() && change.when.timeSpec() == Qt::LocalTime && day.year() >= 1 && day.year() <= 9999) {
        const QTime time = change.when.time();
        appendDate(out, day);
        out += u'T';
        appendNumber(out, time.hour(), 2);
        out += u':';
        appendNumber(out, time.minute(), 2);
        out += u':';
        appendNumber(out, time.second(), 2);
        out += u'.';
        appendNumber(out, time.msec(), 3);
    } else {
        out += change.when.toString(Qt::ISODateWithMs);
    }
    out += u' ' + stateKey(change.state) + (change.automatic ? u" auto "_s : u" hand "_s)
        + stateKey(change.before.state) + u' ';
    if (change.before.date.isValid())
        appendDate(out, change.before.date);
    else
        out += u'-';
    if (!change.answer.isEmpty())
        out += u' ' + change.answer;
    return out;
}

using Position = SubmissionStatusStore::Statuses::const_iterator;

bool keyBefore(const Position &a, const Position &b)
{
    return a.key() < b.key();
}

// The statuses in order of their urls. Sorting a hundred thousand urls is the larger part of the work
// before the first byte of a save; with the order the file was read in, only the urls given a status since
// are sorted, and merged in.
std::vector<Position> inOrder(const SubmissionStatusStore::Record &record)
{
    const SubmissionStatusStore::Statuses &statuses = record.statuses;
    std::vector<Position> known, added;
    known.reserve(size_t(statuses.size()));
    for (const QString &url : record.sorted) {
        if (const auto it = statuses.constFind(url); it != statuses.cend() && !it->isNone())
            known.push_back(it);
    }
    for (const QString &url : record.added) {
        if (const auto it = statuses.constFind(url); it != statuses.cend() && !it->isNone())
            added.push_back(it);
    }
    std::sort(added.begin(), added.end(), keyBefore);
    std::vector<Position> all;
    all.reserve(known.size() + added.size());
    // A url given a status again after it lost it is in both lists, and a url added twice twice in one.
    std::merge(known.begin(), known.end(), added.begin(), added.end(), std::back_inserter(all), keyBefore);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // The lists must hold every status: where one is missing, the order is made anew.
    const auto none
        = std::count_if(statuses.cbegin(), statuses.cend(), [](const SubmissionStatus &s) { return s.isNone(); });
    if (qsizetype(all.size()) == statuses.size() - none)
        return all;
    all.clear();
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
        if (!it->isNone())
            all.push_back(it);
    }
    std::sort(all.begin(), all.end(), keyBefore);
    return all;
}

} // namespace

StatusFileText::StatusFileText()
{
    m_buffer.reserve(SpillSize + 4096);
}

StatusFileText::StatusFileText(QIODevice *device)
    : StatusFileText()
{
    m_device = device;
}

void StatusFileText::add(QByteArrayView bytes)
{
    m_buffer.append(bytes);
    if (m_device && m_buffer.size() >= SpillSize)
        spill();
}

void StatusFileText::add(char c)
{
    m_buffer.append(c);
}

void StatusFileText::addText(QStringView text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        add(text.toUtf8());
        return;
    }
    const qsizetype at = m_buffer.size();
    m_buffer.resize(at + text.size());
    std::transform(text.begin(), text.end(), m_buffer.begin() + at, [](QChar c) { return char(c.unicode()); });
    if (m_device && m_buffer.size() >= SpillSize)
        spill();
}

void StatusFileText::addString(QStringView text)
{
    add('"');
    const bool plain
        = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c != u'"' && c != u'\\'; });
    if (plain) {
        addText(text);
        add('"');
        return;
    }
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += u"\\\""_s;
            break;
        case u'\\':
            out += u"\\\\"_s;
            break;
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                out += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    addText(out);
    add('"');
}

void StatusFileText::addDate(QDate date)
{
    if (const std::optional<std::array<char, 10>> text = isoDate(date))
        add(QByteArrayView(text->data(), qsizetype(text->size())));
    else
        addText(date.toString(Qt::ISODate));
}

void StatusFileText::addRecord(const SubmissionStatusStore::Record &record, int format, QByteArrayView indent)
{
    // Written by hand: building a QJsonObject inserts each key into a sorted array, which is quadratic
    // in the number of entries and the slowest part of a save by far.
    const SubmissionStatusStore::Statuses &statuses = record.statuses;
    const SubmissionStatusStore::History &history = record.history;
    const SubmissionStatusStore::HistoryText &text = record.historyText;
    const std::vector<SubmissionStatusStore::Statuses::const_iterator> urls = inOrder(record);

    const auto newLine = [&](QByteArrayView then) {
        add('\n');
        add(indent);
        add(then);
    };
    add('{');
    newLine("    \"format\": ");
    add(QByteArray::number(format));
    add(',');
    newLine("    \"statuses\": {");
    bool first = true;
    for (const auto &it : urls) {
        const SubmissionStatus &status = it.value();
        if (!first)
            add(',');
        first = false;
        newLine("        ");
        addString(it.key());
        add(": {\"status\": \"");
        addText(SubmissionStatus::key(status.state));
        add("\", \"date\": \"");
        addDate(status.date);
        add('"');
        if (!status.page.isEmpty()) {
            add(", \"page\": ");
            addString(status.page);
        }
        if (status.checked.isValid()) {
            add(", \"checked\": \"");
            addDate(status.checked);
            add('"');
        }
        if (status.unlisted)
            add(", \"unlisted\": true");
        add('}');
    }
    if (first)
        add('}');
    else
        newLine("    }");

    // Beside the statuses, so that older versions read the file as before. A history not read since the
    // load is written back as it was read. Most urls with a history have a status too: they come in the
    // order just sorted, and only the others need sorting.
    const auto hasHistory = [&](const QString &url) {
        const auto changes = history.constFind(url);
        return (changes != history.cend() && !changes->isEmpty()) || text.contains(url);
    };
    std::vector<const QString *> withStatus, without;
    for (const auto &it : urls) {
        if (hasHistory(it.key()))
            withStatus.push_back(&it.key());
    }
    const auto addWithout = [&](const QString &url) {
        const auto status = statuses.constFind(url);
        if (status == statuses.cend() || status->isNone())
            without.push_back(&url);
    };
    for (auto it = history.cbegin(); it != history.cend(); ++it) {
        if (!it->isEmpty())
            addWithout(it.key());
    }
    for (auto it = text.cbegin(); it != text.cend(); ++it)
        addWithout(it.key());
    const auto before = [](const QString *a, const QString *b) { return *a < *b; };
    std::sort(without.begin(), without.end(), before);
    std::vector<const QString *> changed(withStatus.size() + without.size());
    std::merge(withStatus.begin(), withStatus.end(), without.begin(), without.end(), changed.begin(), before);
    if (changed.empty())
        return;
    add(',');
    newLine("    \"history\": {");
    first = true;
    for (const QString *url : changed) {
        if (!first)
            add(',');
        first = false;
        newLine("        ");
        addString(*url);
        add(": ");
        if (const auto kept = text.constFind(*url); kept != text.cend()) {
            add(*kept);
            continue;
        }
        add('[');
        bool firstChange = true;
        for (const SubmissionChange &change : history.value(*url)) {
            if (!firstChange)
                add(", ");
            firstChange = false;
            addString(changeText(change));
        }
        add(']');
    }
    newLine("    }");
}

void StatusFileText::addFile(const SubmissionStatusStore::Record &first, const QStringList &further,
                             const std::function<const SubmissionStatusStore::Record &(const QString &)> &recordOf)
{
    addRecord(first, further.isEmpty() ? FormatVersion : ProfilesFormatVersion, {});
    if (!further.isEmpty()) {
        // Each further record as a file of one profile would hold it, indented one level deeper.
        add(",\n    \"profiles\": {");
        bool firstProfile = true;
        for (const QString &name : further) {
            add(firstProfile ? "\n        " : ",\n        ");
            firstProfile = false;
            // The key as JSON writes a string: a file may bring any key, and it is written back.
            add(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
            add(": ");
            addRecord(recordOf(name), FormatVersion, "        ");
            add("\n        }");
        }
        add("\n    }");
    }
    add("\n}\n");
}

void StatusFileText::spill()
{
    if (!m_refused && m_device->write(m_buffer) != m_buffer.size())
        m_refused = true;
    // Keeps the buffer's room for the next piece.
    m_buffer.resize(0);
}

bool StatusFileText::finish()
{
    if (m_device)
        spill();
    return !m_refused;
}

QByteArray StatusFileText::takeBytes()
{
    return std::exchange(m_buffer, {});
}
