#include "IniFile.h"

#include "AtomicFile.h"
#include "ChunkedWork.h"
#include "FileBackup.h"
#include "IniValue.h"
#include "LargePages.h"
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr char Bom[] = "\xEF\xBB\xBF";
constexpr qsizetype BomSize = 3;

enum class Eol : quint8 { None, Lf, CrLf, Cr };

QByteArrayView eolBytes(Eol eol)
{
    switch (eol) {
    case Eol::Lf:
        return "\n";
    case Eol::CrLf:
        return "\r\n";
    case Eol::Cr:
        return "\r";
    case Eol::None:
        break;
    }
    return {};
}

// Windows-1251, bytes 0x80..0xFF. The one byte the code page leaves unassigned, 0x98, maps to U+0098 as the
// system's converter does, so every byte survives a round trip.
constexpr std::array<char16_t, 128> Cp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

QString decodeCp1251(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<uchar>(c);
        *out++ = QChar(b < 0x80 ? char16_t(b) : Cp1251High[b - 0x80]);
    }
    return text;
}

std::optional<QByteArray> encodeCp1251(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            bytes.append(char(u));
            continue;
        }
        const auto *it = std::find(Cp1251High.begin(), Cp1251High.end(), u);
        if (it == Cp1251High.end())
            return std::nullopt;
        bytes.append(char(0x80 + (it - Cp1251High.begin())));
    }
    return bytes;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    while (p < end) {
        while (end - p >= 8) {
            quint64 chunk;
            std::memcpy(&chunk, p, 8);
            if (chunk & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int extra;
        uchar lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        if (p[1] < lo || p[1] > hi)
            return false;
        for (int i = 2; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += extra + 1;
    }
    return true;
}

// Only space and tab are blanks around names and values, in bytes and in text alike, so that a name is
// found under the same spelling it is listed with.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QStringView trimmedName(QStringView v)
{
    while (!v.isEmpty() && (v.front() == u' ' || v.front() == u'\t'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == u' ' || v.back() == u'\t'))
        v.chop(1);
    return v;
}

// QString::fromUtf8 drops a leading byte-order mark; inside a line it is text and must stay.
QString decodeUtf8(QByteArrayView v)
{
    if (v.startsWith(Bom)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(v);
    }
    return QString::fromUtf8(v);
}

bool isAscii(QByteArrayView v)
{
    return std::none_of(v.begin(), v.end(), [](char c) { return uchar(c) >= 0x80; });
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

QByteArrayView unquoted(QByteArrayView v)
{
    v = trimmed(v);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.sliced(1, v.size() - 2);
    return v;
}

enum class Kind : quint8 { Blank, Comment, Header, Key, Other };

// What a line is. A line that opens with "[" but has no "]" is not a section header; like a comment it is
// kept and otherwise ignored, so it neither starts a section nor adds a key.
Kind classify(QByteArrayView line)
{
    const QByteArrayView t = trimmed(line);
    if (t.isEmpty())
        return Kind::Blank;
    switch (t.front()) {
    case ';':
    case '#':
        return Kind::Comment;
    case '[':
        return t.lastIndexOf(']') > 0 ? Kind::Header : Kind::Other;
    default:
        break;
    }
    const qsizetype eq = t.indexOf('=');
    if (eq < 0 || trimmed(t.first(eq)).isEmpty())
        return Kind::Other;
    return Kind::Key;
}

QByteArrayView headerName(QByteArrayView line)
{
    const QByteArrayView t = trimmed(line);
    return trimmed(t.sliced(1, t.lastIndexOf(']') - 1));
}

struct KeyLine
{
    QByteArrayView key;
    QByteArrayView value;
};

KeyLine splitKeyLine(QByteArrayView line)
{
    const qsizetype eq = line.indexOf('=');
    return {trimmed(line.first(eq)), unquoted(line.sliced(eq + 1))};
}

// A line break would end the line and could start a section of its own, so it becomes a blank.
QString valueForWriting(const QString &value)
{
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    return IniValue::written(v);
}

} // namespace

struct IniFile::Data
{
    // 16 bytes: a large catalogue has a million lines, and their memory is most of the cost of reading it.
    struct Line
    {
        qsizetype begin = 0;
        quint32 length = 0;
        Eol eol = Eol::None;
        Kind kind = Kind::Blank;
        bool added : 1 = false; // bytes live in `added` rather than `source`
        bool pristine : 1 = true; // bytes and line break stand in `source` exactly so, at `begin`
        bool notUtf8 : 1 = false; // in a Windows-1251 file: the line's bytes are no valid UTF-8
    };
    static_assert(sizeof(Line) == 16);
    struct Section
    {
        qsizetype header = 0; // index of the header line
        qsizetype end = 0; // index one past the section's last line
        bool first = true; // first section of its name
        quint32 hash = 0; // of the case-folded name
    };

    QByteArray source;
    QByteArray added;
    std::vector<Line> lines;
    std::vector<Section> sections;
    // Open addressing over the first section of each name, by case-folded name: index into sections + 1,
    // 0 for a free slot. Names are compared in place, so indexing decodes and allocates nothing for ASCII.
    std::vector<quint64> nameIndex; // the name's hash in the high half, so most probes stay in the table
    Encoding encoding = Encoding::Utf8;
    bool bomPresent = false;
    Eol newLineEol = Eol::Lf;
    qsizetype notUtf8Lines = 0; // what keeps a Windows-1251 file from reading as UTF-8

    QByteArrayView bytes(const Line &line) const
    {
        const QByteArray &buffer = line.added ? added : source;
        return QByteArrayView(buffer).sliced(line.begin, line.length);
    }
    QByteArrayView bytes(qsizetype index) const { return bytes(lines[size_t(index)]); }

    QString decode(QByteArrayView v) const
    {
        return encoding == Encoding::Windows1251 ? decodeCp1251(v) : decodeUtf8(v);
    }
    std::optional<QByteArray> encode(QStringView text) const
    {
        if (encoding == Encoding::Windows1251)
            return encodeCp1251(text);
        return text.toUtf8();
    }

    void parse(QByteArray read);
    QString foldedName(QByteArrayView raw) const;
    QByteArrayView sectionName(const Section &s) const { return headerName(bytes(s.header)); }
    quint32 nameHash(QByteArrayView raw) const;
    bool sameName(QByteArrayView a, QByteArrayView b) const;
    // `hash` is nameHash of the section's name.
    bool addToIndex(qsizetype section, quint32 hash);
    void addSection(qsizetype header, quint32 hash);
    // Reads the lines that begin in [from, to) of `source`, each given to `visit` with its place, length and
    // line break; `from` begins a line, and `to` does or is the end.
    template <typename Visit> void scanLines(qsizetype from, qsizetype to, Visit &&visit) const;
    // Finds the sections among the lines, and indexes them.
    void index();
    // Sets each section's end and indexes its name, for sections that hold their header and name's hash.
    void indexSections();
    std::optional<qsizetype> findSection(const QString &name) const;
    std::optional<qsizetype> findKey(const Section &section, const QString &key) const;
    void convertToUtf8(bool withBom);
    void keepEncodingEvident();
    void setLine(qsizetype index, const QByteArray &bytes);
    void insertLine(qsizetype before, const QByteArray &bytes, bool extendsSectionEndingThere);
    void noteEvidence(Line &line, int sign);
    // Removes the lines marked, one flag a line.
    void dropLines(const std::vector<bool> &dropped);
    void writeKey(const QString &sectionName, const QString &keyName, const QString &written);
};

namespace {

// Files smaller than this a thread are read on the calling thread alone.
constexpr qsizetype BytesPerChunk = 2 * 1024 * 1024;

// The places where pieces of `data` from `start` begin: each right after a line feed, which always ends a
// line, so each piece is read as it would be in one pass. The last place is the end.
std::vector<qsizetype> pieceBounds(QByteArrayView data, qsizetype start, int pieces)
{
    std::vector<qsizetype> bounds{start};
    for (int piece = 1; piece < pieces; ++piece) {
        const qsizetype from = std::max(start + (data.size() - start) * piece / pieces, bounds.back());
        const qsizetype lf = from < data.size() ? data.indexOf('\n', from) : -1;
        bounds.push_back(lf < 0 ? data.size() : lf + 1);
    }
    bounds.push_back(data.size());
    return bounds;
}

} // namespace

template <typename Visit> void IniFile::Data::scanLines(qsizetype from, qsizetype to, Visit &&visit) const
{
    const char *const data = source.constData();
    const qsizetype size = source.size();
    qsizetype pos = from;
    qsizetype lf = -1; // next LF at or after pos, searched again only once passed, so CR-only files stay linear
    while (pos < to) {
        if (lf < pos) {
            const void *hit = std::memchr(data + pos, '\n', size_t(size - pos));
            lf = hit ? static_cast<const char *>(hit) - data : size;
        }
        // A lone CR ends a line too.
        const void *crHit = std::memchr(data + pos, '\r', size_t(lf - pos));
        const qsizetype cr = crHit ? static_cast<const char *>(crHit) - data : -1;
        Line line;
        line.begin = pos;
        qsizetype length;
        if (cr >= 0 && !(cr == lf - 1 && lf < size)) {
            length = cr - pos;
            line.eol = Eol::Cr;
        } else if (lf < size) {
            length = lf - pos - (cr >= 0 ? 1 : 0);
            line.eol = cr >= 0 ? Eol::CrLf : Eol::Lf;
        } else {
            length = size - pos;
        }
        // Only a file beyond 4 GiB holds a longer line; cut into pieces it still writes back the same bytes.
        if (length > qsizetype(std::numeric_limits<quint32>::max())) {
            length = std::numeric_limits<quint32>::max();
            line.eol = Eol::None;
        }
        line.length = quint32(length);
        pos += length + eolBytes(line.eol).size();
        visit(line);
    }
}

void IniFile::Data::parse(QByteArray read)
{
    source = std::move(read);
    added.clear();
    lines.clear();
    notUtf8Lines = 0;
    sections.clear();

    const qsizetype size = source.size();
    const int pieces = ChunkedWork::chunksFor(size, BytesPerChunk);
    const bool bom = source.startsWith(Bom);
    // A line feed is never part of a longer UTF-8 sequence, so the pieces are checked each on its own.
    const std::vector<qsizetype> bounds = pieceBounds(source, bom ? BomSize : 0, pieces);
    std::vector<char> valid(static_cast<size_t>(pieces), true);
    ChunkedWork::run(pieces, pieces, [&](int piece, qsizetype, qsizetype) {
        const qsizetype from = bounds[size_t(piece)];
        valid[size_t(piece)] = isValidUtf8(QByteArrayView(source).sliced(from, bounds[size_t(piece) + 1] - from));
    });
    const bool utf8 = std::all_of(valid.begin(), valid.end(), [](char v) { return v; });
    encoding = utf8 ? (bom ? Encoding::Utf8WithBom : Encoding::Utf8) : Encoding::Windows1251;
    bomPresent = encoding == Encoding::Utf8WithBom;
    // Before anything but UTF-8 a BOM's bytes are the start of the first line.
    const std::vector<qsizetype> lineBounds = bom && !bomPresent ? pieceBounds(source, 0, pieces) : bounds;

    struct Piece
    {
        qsizetype lines = 0, headers = 0, notUtf8 = 0;
        qsizetype counts[4] = {};
    };
    // Each line's kind, and its evidence against UTF-8 in a Windows-1251 file, as the line is read; its
    // section when it is a header, the line being at `place`.
    const auto record = [this](Piece &p, Line &line, qsizetype place) {
        ++p.counts[int(line.eol)];
        const QByteArrayView text = bytes(line);
        line.kind = classify(text);
        if (encoding == Encoding::Windows1251) {
            line.notUtf8 = !isValidUtf8(text);
            p.notUtf8 += line.notUtf8;
        }
        return line.kind == Kind::Header ? std::optional<Section>({place, 0, true, nameHash(headerName(text))})
                                         : std::nullopt;
    };
    std::vector<Piece> found(static_cast<size_t>(pieces));
    if (pieces == 1) {
        // Settings lines are rarely shorter than this on average; counting the line ends first would cost a
        // pass over the file, and reserved pages that are never touched cost nothing.
        lines.reserve(size_t(size / 12 + 16));
        LargePages::advise(lines.data(), qint64(lines.capacity() * sizeof(Line)));
        scanLines(lineBounds[0], size, [&](Line &line) {
            if (const std::optional<Section> section = record(found[0], line, qsizetype(lines.size())))
                sections.push_back(*section);
            lines.push_back(line);
        });
    } else {
        // Counted first, so that each piece writes its lines and sections straight into their places: fresh
        // memory is dear, and a copy of every line would touch twice as much.
        // Each piece counts on its own and stores its counts once: the pieces' counts share cache lines, which
        // writes from several threads would pass to and fro.
        ChunkedWork::run(pieces, pieces, [&](int piece, qsizetype, qsizetype) {
            Piece p;
            scanLines(lineBounds[size_t(piece)], lineBounds[size_t(piece) + 1], [&p, this](const Line &line) {
                ++p.lines;
                p.headers += classify(bytes(line)) == Kind::Header;
            });
            found[size_t(piece)] = p;
        });
        // Where each piece's lines and sections begin.
        std::vector<qsizetype> linesBefore{0}, headersBefore{0};
        for (const Piece &p : found) {
            linesBefore.push_back(linesBefore.back() + p.lines);
            headersBefore.push_back(headersBefore.back() + p.headers);
        }
        const qsizetype lineCount = linesBefore.back(), headerCount = headersBefore.back();
        lines.reserve(size_t(lineCount));
        LargePages::advise(lines.data(), qint64(lines.capacity() * sizeof(Line)));
        lines.resize(size_t(lineCount));
        sections.resize(size_t(headerCount));
        ChunkedWork::run(pieces, pieces, [&](int piece, qsizetype, qsizetype) {
            Piece p;
            qsizetype line = linesBefore[size_t(piece)], header = headersBefore[size_t(piece)];
            scanLines(lineBounds[size_t(piece)], lineBounds[size_t(piece) + 1], [&](Line &next) {
                if (const std::optional<Section> section = record(p, next, line))
                    sections[size_t(header++)] = *section;
                lines[size_t(line++)] = next;
            });
            found[size_t(piece)] = p;
        });
    }

    indexSections();
    qsizetype counts[4] = {};
    for (const Piece &p : found) {
        for (int eol = 0; eol < 4; ++eol)
            counts[eol] += p.counts[eol];
        notUtf8Lines += p.notUtf8;
    }

    const qsizetype crlfCount = counts[int(Eol::CrLf)];
    const qsizetype lfCount = counts[int(Eol::Lf)];
    const qsizetype crCount = counts[int(Eol::Cr)];
    if (crlfCount > lfCount && crlfCount > crCount)
        newLineEol = Eol::CrLf;
    else if (crCount > lfCount && crCount > crlfCount)
        newLineEol = Eol::Cr;
    else if (lfCount > 0 || crlfCount > 0 || crCount > 0)
        newLineEol = Eol::Lf;
    else
#ifdef Q_OS_WIN
        newLineEol = Eol::CrLf;
#else
        newLineEol = Eol::Lf;
#endif
}

// The case-folded text of a name; for plain ASCII, the common case, without a decoding step.
QString IniFile::Data::foldedName(QByteArrayView raw) const
{
    if (!isAscii(raw))
        return decode(raw).toCaseFolded();
    QString folded(raw.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    for (const char c : raw)
        *out++ = char16_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return folded;
}

namespace {

constexpr quint32 FnvBasis = 2166136261u;
constexpr quint32 FnvPrime = 16777619u;

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// FNV-1a's low bits, which pick the slot, vary too little between names like "SITE1" and "SITE2".
quint32 finish(quint32 h)
{
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    return h ^ (h >> 16);
}

quint32 textHash(QStringView folded)
{
    quint32 h = FnvBasis;
    for (const QChar c : folded)
        h = (h ^ c.unicode()) * FnvPrime;
    return finish(h);
}

} // namespace

// Equal to textHash() of the folded name, which it computes in place for ASCII.
quint32 IniFile::Data::nameHash(QByteArrayView raw) const
{
    if (!isAscii(raw))
        return textHash(foldedName(raw));
    quint32 h = FnvBasis;
    for (const char c : raw)
        h = (h ^ quint32(uchar(asciiLower(c)))) * FnvPrime;
    return finish(h);
}

bool IniFile::Data::sameName(QByteArrayView a, QByteArrayView b) const
{
    if (isAscii(a) && isAscii(b))
        return a.size() == b.size()
            && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
    return foldedName(a) == foldedName(b);
}

// Adds the section to the name index unless an earlier section has its name; answers whether it was added.
bool IniFile::Data::addToIndex(qsizetype section, quint32 hash)
{
    Section &s = sections[size_t(section)];
    const QByteArrayView name = sectionName(s);
    s.hash = hash;
    const size_t mask = nameIndex.size() - 1;
    for (size_t i = s.hash & mask;; i = (i + 1) & mask) {
        const quint64 slot = nameIndex[i];
        if (slot == 0) {
            nameIndex[i] = quint64(s.hash) << 32 | quint64(section + 1);
            return true;
        }
        if (quint32(slot >> 32) == s.hash && sameName(sectionName(sections[size_t(slot & 0xFFFFFFFF) - 1]), name))
            return false;
    }
}

// Appends the section whose header is line `header`, running to the end of the file for now, and indexes
// its name. The index stays at most half full, so probe runs stay short.
void IniFile::Data::addSection(qsizetype header, quint32 hash)
{
    if (!sections.empty())
        sections.back().end = header;
    Section s;
    s.header = header;
    s.end = qsizetype(lines.size());
    sections.push_back(s);
    if (sections.size() * 2 > nameIndex.size()) {
        std::vector<quint64> old(std::max<size_t>(nameIndex.size() * 2, 16), 0);
        old.swap(nameIndex);
        const size_t mask = nameIndex.size() - 1;
        for (const quint64 slot : old) {
            if (slot == 0)
                continue;
            size_t i = size_t(slot >> 32) & mask;
            while (nameIndex[i] != 0)
                i = (i + 1) & mask;
            nameIndex[i] = slot;
        }
    }
    sections.back().first = addToIndex(qsizetype(sections.size()) - 1, hash);
}

void IniFile::Data::index()
{
    sections.clear();
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        if (lines[size_t(i)].kind == Kind::Header)
            sections.push_back({i, 0, true, nameHash(headerName(bytes(i)))});
    }
    indexSections();
}

void IniFile::Data::indexSections()
{
    // In file order: the first section of each name is the one read.
    nameIndex.assign(std::bit_ceil(std::max<size_t>(16, sections.size() * 2)), 0);
    for (size_t i = 0; i < sections.size(); ++i) {
        sections[i].end = i + 1 < sections.size() ? sections[i + 1].header : qsizetype(lines.size());
        sections[i].first = addToIndex(qsizetype(i), sections[i].hash);
    }
}

std::optional<qsizetype> IniFile::Data::findSection(const QString &name) const
{
    const QString folded = trimmedName(name).toString().toCaseFolded();
    const quint32 hash = textHash(folded);
    const size_t mask = nameIndex.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint64 slot = nameIndex[i];
        if (slot == 0)
            return std::nullopt;
        const qsizetype section = qsizetype(slot & 0xFFFFFFFF) - 1;
        if (quint32(slot >> 32) == hash && foldedName(sectionName(sections[size_t(section)])) == folded)
            return section;
    }
}

std::optional<qsizetype> IniFile::Data::findKey(const Section &section, const QString &key) const
{
    const QStringView wanted = trimmedName(key);
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        if (lines[size_t(i)].kind != Kind::Key)
            continue;
        if (QString::compare(decode(splitKeyLine(bytes(i)).key), wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

void IniFile::Data::noteEvidence(Line &line, int sign)
{
    if (sign > 0)
        line.notUtf8 = !isValidUtf8(bytes(line));
    if (line.notUtf8)
        notUtf8Lines += sign;
}

void IniFile::Data::convertToUtf8(bool withBom)
{
    QByteArray converted;
    converted.reserve(source.size() + added.size());
    for (Line &line : lines) {
        const QByteArray utf8 = decode(bytes(line)).toUtf8();
        line.begin = converted.size();
        line.length = utf8.size();
        line.added = false;
        line.pristine = true;
        converted.append(utf8);
        converted.append(eolBytes(line.eol));
    }
    source = std::move(converted);
    added.clear();
    encoding = withBom ? Encoding::Utf8WithBom : Encoding::Utf8;
    bomPresent = withBom;
    notUtf8Lines = 0;
    for (Line &line : lines)
        line.notUtf8 = false;
}

// A Windows-1251 file is told from UTF-8 only by bytes that UTF-8 does not allow. When a write removed the
// last of them, a reload would read the file as UTF-8: other high bytes would then change their meaning,
// so the file becomes UTF-8 with a BOM; a file left with plain ASCII simply is UTF-8.
void IniFile::Data::keepEncodingEvident()
{
    if (encoding != Encoding::Windows1251 || notUtf8Lines > 0)
        return;
    if (std::all_of(lines.cbegin(), lines.cend(), [this](const Line &l) { return isAscii(bytes(l)); }))
        encoding = Encoding::Utf8;
    else
        convertToUtf8(true);
}

void IniFile::Data::setLine(qsizetype index, const QByteArray &lineBytes)
{
    Line &line = lines[size_t(index)];
    if (encoding == Encoding::Windows1251)
        noteEvidence(line, -1);
    line.begin = added.size();
    line.length = lineBytes.size();
    line.added = true;
    line.pristine = false;
    line.kind = classify(lineBytes);
    added.append(lineBytes);
    if (encoding == Encoding::Windows1251)
        noteEvidence(line, +1);
}

// Inserts a line before line `before`. The new line takes over the missing final line break if it becomes
// the last line, so a file that ended without one still does. A section that ends just before the new
// line takes it in only when asked to: a new section's header belongs to no section before it.
void IniFile::Data::insertLine(qsizetype before, const QByteArray &lineBytes, bool extendsSectionEndingThere)
{
    Line line;
    line.begin = added.size();
    line.length = lineBytes.size();
    line.added = true;
    line.pristine = false;
    line.kind = classify(lineBytes);
    // A lone CR directly followed by the LF of an empty line would read back as one CRLF, swallowing a line.
    const bool afterCr = before > 0 && lines[size_t(before - 1)].eol == Eol::Cr;
    const bool beforeEmptyLf
        = before < qsizetype(lines.size()) && lines[size_t(before)].length == 0 && lines[size_t(before)].eol == Eol::Lf;
    line.eol = newLineEol;
    if (lineBytes.isEmpty() && line.eol == Eol::Lf && afterCr)
        line.eol = beforeEmptyLf ? Eol::CrLf : Eol::Cr;
    else if (line.eol == Eol::Cr && beforeEmptyLf)
        line.eol = lineBytes.isEmpty() && afterCr ? Eol::CrLf : Eol::Lf;
    added.append(lineBytes);
    if (encoding == Encoding::Windows1251)
        noteEvidence(line, +1);
    if (before == qsizetype(lines.size()) && before > 0 && lines.back().eol == Eol::None) {
        lines.back().eol = newLineEol;
        lines.back().pristine = false;
        line.eol = Eol::None;
    }
    lines.insert(lines.begin() + before, line);
    for (Section &s : sections) {
        if (s.header >= before)
            ++s.header;
        if (s.end > before || (s.end == before && extendsSectionEndingThere))
            ++s.end;
    }
}

IniFile::IniFile()
    : d(std::make_unique<Data>())
{
    d->parse({});
}

IniFile::~IniFile() = default;

IniFile::IniFile(const IniFile &other)
    : d(std::make_unique<Data>(*other.d))
{
}

IniFile &IniFile::operator=(const IniFile &other)
{
    if (this != &other)
        d = std::make_unique<Data>(*other.d);
    return *this;
}

IniFile::IniFile(IniFile &&other) noexcept = default;
IniFile &IniFile::operator=(IniFile &&other) noexcept = default;

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    ini.d->parse(bytes);
    return ini;
}

Result<IniFile> IniFile::load(const QString &path)
{
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString message = QCoreApplication::translate("IniFile", "Не удалось прочитать %1").arg(shownPath);
    switch (const RegularFile::Kind kind = RegularFile::kindOf(path)) {
    case RegularFile::Kind::Missing:
        return Error(Error::Kind::MissingFile, message);
    case RegularFile::Kind::Regular:
        break;
    default:
        return Error(Error::Kind::NotRegularFile,
                     QCoreApplication::translate("IniFile", "Не удалось прочитать %1: это не обычный файл, а %2")
                         .arg(shownPath, RegularFile::kindName(kind)));
    }
    Result<QByteArray> bytes = RegularFile::readAll(path, RegularFile::Memory::LargePages);
    if (!bytes)
        return Error(bytes.error().kind(), message, bytes.error().message());
    return fromBytes(bytes.value());
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    names.reserve(qsizetype(d->sections.size()));
    for (const Data::Section &s : d->sections) {
        if (s.first)
            names.append(d->decode(headerName(d->bytes(s.header))));
    }
    return names;
}

QStringList IniFile::sectionNamesStartingWith(QLatin1StringView prefix) const
{
    QStringList names;
    for (const Data::Section &s : d->sections) {
        if (!s.first)
            continue;
        // ASCII bytes stand for themselves in either encoding, and no other byte sequence holds them.
        const QByteArrayView name = headerName(d->bytes(s.header));
        if (name.size() >= prefix.size()
            && QLatin1StringView(name.first(prefix.size())).compare(prefix, Qt::CaseInsensitive) == 0)
            names.append(d->decode(name));
    }
    return names;
}

QStringList IniFile::sectionLines(const QString &section) const
{
    QStringList result;
    const auto found = d->findSection(section);
    if (!found)
        return result;
    const Data::Section &s = d->sections[size_t(*found)];
    for (qsizetype i = s.header + 1; i < s.end; ++i) {
        if (d->lines[size_t(i)].kind != Kind::Key)
            continue;
        const KeyLine kv = splitKeyLine(d->bytes(i));
        // Mostly the line reads "key=value" already, and one conversion does.
        if (kv.key.end() + 1 == kv.value.begin())
            result.append(d->decode(QByteArrayView(kv.key.begin(), kv.value.end())));
        else
            result.append(d->decode(kv.key) % u'=' % d->decode(kv.value));
    }
    return result;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const auto found = d->findSection(section);
    if (!found)
        return {};
    const auto line = d->findKey(d->sections[size_t(*found)], key);
    if (!line)
        return {};
    return d->decode(splitKeyLine(d->bytes(*line)).value);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString written = valueForWriting(value);
    const QString sectionName = trimmedName(section).toString();
    const QString keyName = trimmedName(key).toString();

    if (d->encoding == Encoding::Windows1251
        && (!encodeCp1251(written) || !encodeCp1251(keyName) || !encodeCp1251(sectionName)))
        d->convertToUtf8(false);

    d->writeKey(sectionName, keyName, written);
    d->keepEncodingEvident();
}

void IniFile::Data::writeKey(const QString &sectionName, const QString &keyName, const QString &written)
{
    const auto found = findSection(sectionName);
    if (!found) {
        insertLine(qsizetype(lines.size()), *encode(QString(u'[' + sectionName + u']')), false);
        addSection(qsizetype(lines.size()) - 1, nameHash(headerName(bytes(qsizetype(lines.size()) - 1))));
        insertLine(qsizetype(lines.size()), *encode(QString(keyName % u'=' % written)), true);
        return;
    }

    const Data::Section &s = sections[size_t(*found)];
    if (const auto line = findKey(s, keyName)) {
        // The key keeps its spelling from the file.
        const QByteArray spelledKey = splitKeyLine(bytes(*line)).key.toByteArray();
        setLine(*line, spelledKey + '=' + *encode(written));
        return;
    }

    // After the section's last line of content, so that blank lines and comments that lead into the next
    // section stay in front of it.
    qsizetype after = s.header;
    for (qsizetype i = s.end - 1; i > s.header; --i) {
        const Kind kind = lines[size_t(i)].kind;
        if (kind == Kind::Key || kind == Kind::Other) {
            after = i;
            break;
        }
    }
    insertLine(after + 1, *encode(QString(keyName % u'=' % written)), true);
}

void IniFile::forEachSection(
    const std::function<void(QByteArrayView name, const std::vector<KeyBytes> &keys)> &visit) const
{
    forEachSection(0, sectionCount(),
                   [&visit](qsizetype, QByteArrayView name, const std::vector<KeyBytes> &keys) { visit(name, keys); });
}

void IniFile::forEachSection(
    qsizetype from, qsizetype to,
    const std::function<void(qsizetype index, QByteArrayView name, const std::vector<KeyBytes> &keys)> &visit) const
{
    std::vector<KeyBytes> keys;
    for (qsizetype index = std::max<qsizetype>(from, 0); index < std::min(to, sectionCount()); ++index) {
        const Data::Section &s = d->sections[size_t(index)];
        if (!s.first)
            continue;
        keys.clear();
        for (qsizetype i = s.header + 1; i < s.end; ++i) {
            if (d->lines[size_t(i)].kind == Kind::Key) {
                const KeyLine kv = splitKeyLine(d->bytes(i));
                keys.push_back({kv.key, kv.value});
            }
        }
        visit(index, headerName(d->bytes(s.header)), keys);
    }
}

IniFile::SectionHead IniFile::sectionHead(qsizetype index) const
{
    const Data::Section &s = d->sections[size_t(index)];
    SectionHead head{headerName(d->bytes(s.header)), s.first, false};
    for (qsizetype i = s.header + 1; i < s.end && !head.hasKeys; ++i)
        head.hasKeys = d->lines[size_t(i)].kind == Kind::Key;
    return head;
}

QString IniFile::decode(QByteArrayView bytes) const
{
    return d->decode(bytes);
}

qsizetype IniFile::sectionCount() const
{
    return qsizetype(d->sections.size());
}

bool IniFile::contains(const QString &section) const
{
    return d->findSection(section).has_value();
}

void IniFile::appendSection(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    if (!contains(section) && !d->sections.empty() && !d->lines.empty()) {
        const Data::Section &last = d->sections.back();
        const bool setOff = last.header > 0 && d->lines[size_t(last.header - 1)].kind == Kind::Blank;
        // The blank line belongs to the last section, as it does when the file is read again.
        if (setOff && d->lines.back().kind != Kind::Blank)
            d->insertLine(qsizetype(d->lines.size()), {}, true);
    }
    // The header comes with the first key; a section without keys would not be a catalogue entry.
    for (const auto &[key, value] : values)
        setValue(section, key, value);
}

bool IniFile::removeSection(const QString &section)
{
    const auto found = d->findSection(section);
    if (!found)
        return false;
    const Data::Section s = d->sections[size_t(*found)];
    if (d->encoding == Encoding::Windows1251) {
        for (qsizetype i = s.header; i < s.end; ++i)
            d->noteEvidence(d->lines[size_t(i)], -1);
    }
    d->lines.erase(d->lines.begin() + s.header, d->lines.begin() + s.end);
    d->index();
    d->keepEncodingEvident();
    return true;
}

bool IniFile::removeSections(const QStringList &sections)
{
    // The first section of a name is the one read; removing it lets the next of that name be read.
    QHash<QString, qsizetype> wanted;
    for (const QString &name : sections)
        ++wanted[trimmedName(name).toString().toCaseFolded()];
    std::vector<bool> dropped(d->lines.size(), false);
    for (const Data::Section &s : d->sections) {
        const auto it = wanted.find(d->foldedName(d->sectionName(s)));
        if (it == wanted.end() || *it == 0)
            continue;
        --*it;
        std::fill(dropped.begin() + s.header, dropped.begin() + s.end, true);
    }
    if (std::any_of(wanted.cbegin(), wanted.cend(), [](qsizetype left) { return left > 0; }))
        return false;
    d->dropLines(dropped);
    return true;
}

bool IniFile::removeSectionsAt(const QList<qsizetype> &places)
{
    std::vector<bool> dropped(d->lines.size(), false);
    qsizetype place = -1;
    auto wanted = places.cbegin();
    for (const Data::Section &s : d->sections) {
        if (!s.first)
            continue;
        if (wanted == places.cend())
            break;
        if (++place != *wanted)
            continue;
        ++wanted;
        std::fill(dropped.begin() + s.header, dropped.begin() + s.end, true);
    }
    if (wanted != places.cend())
        return false;
    d->dropLines(dropped);
    return true;
}

void IniFile::Data::dropLines(const std::vector<bool> &dropped)
{
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!dropped[i])
            lines[kept++] = lines[i];
        else if (encoding == Encoding::Windows1251)
            noteEvidence(lines[i], -1);
    }
    lines.resize(kept);
    index();
    keepEncodingEvident();
}

bool IniFile::repeatsSectionNames() const
{
    return std::any_of(d->sections.cbegin(), d->sections.cend(), [](const Data::Section &s) { return !s.first; });
}

const QByteArray &IniFile::source() const
{
    return d->source;
}

IniFile::Encoding IniFile::encoding() const
{
    return d->encoding;
}

QByteArray IniFile::toBytes() const
{
    qsizetype size = d->bomPresent ? BomSize : 0;
    for (const Data::Line &line : d->lines)
        size += line.length + 2;
    QByteArray out;
    out.reserve(size);
    if (d->bomPresent)
        out.append(Bom, BomSize);
    // Untouched lines that follow each other in the source are copied as one run.
    qsizetype runBegin = -1;
    qsizetype runEnd = -1;
    const auto flushRun = [&] {
        if (runBegin >= 0)
            out.append(QByteArrayView(d->source).sliced(runBegin, runEnd - runBegin));
        runBegin = runEnd = -1;
    };
    for (const Data::Line &line : d->lines) {
        const qsizetype next = line.begin + line.length + eolBytes(line.eol).size();
        if (line.pristine && line.begin == runEnd) {
            runEnd = next;
            continue;
        }
        flushRun();
        if (line.pristine) {
            runBegin = line.begin;
            runEnd = next;
        } else {
            out.append(d->bytes(line));
            out.append(eolBytes(line.eol));
        }
    }
    flushRun();
    return out;
}

Status IniFile::writeValues(const QString &path, const QString &section,
                            const QList<std::pair<QString, QString>> &values)
{
    return modify(path, [&](IniFile &ini) -> Status {
        for (const auto &[key, value] : values)
            ini.setValue(section, key, value);
        return std::nullopt;
    });
}

Status IniFile::modify(const QString &path, const std::function<Status(IniFile &)> &change)
{
    return modify(path, change, nullptr);
}

Status IniFile::modify(const QString &path, const std::function<Status(IniFile &)> &change, Rewrite *rewrite,
                       Backup backup)
{
    // Loading fails for a missing file or a directory, so the settings file is never created here.
    Result<IniFile> ini = load(path);
    if (!ini) {
        const Error refused = Error::writeRefused(path, 0);
        const bool missing = ini.error().kind() == Error::Kind::MissingFile;
        return Error(missing ? Error::Kind::MissingFile : refused.kind(), refused.message(), ini.error().reason());
    }
    // Shared with the parsed file, not copied.
    const QByteArray before = ini->d->source;
    if (Status refused = change(ini.value()))
        return refused;
    const QByteArray after = ini->toBytes();
    if (backup == Backup::Generation) {
        if (Status refused = FileBackup::writeKeepingGeneration(path, before, after))
            return refused;
    } else {
        if (Status refused = FileBackup::keepPrevious(path))
            return FileBackup::asRefusedWrite(path, *refused);
        if (Status refused = AtomicFile::write(path, after))
            return refused;
    }
    if (rewrite)
        *rewrite = {before, after};
    return std::nullopt;
}

Status IniFile::keepGeneration(const QString &path)
{
    if (Status backup = FileBackup::keepGeneration(path))
        return FileBackup::asRefusedWrite(path, *backup);
    return std::nullopt;
}
