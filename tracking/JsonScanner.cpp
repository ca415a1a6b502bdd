/*
 * Reads JSON piece by piece straight from a byte buffer, without building a document tree. One
 * cursor, m_at, moves towards m_end: string, number, boolean and skipValue pass leading white
 * space, read one piece and leave the cursor just after it, while take steps over the punctuation
 * between pieces. The buffer is not copied, so it has to outlive the scanner and the views that
 * rawString returns. After a failed read the cursor may stand in the middle of the piece.
 */
#include "JsonScanner.h"

#include <QStringDecoder>

#include <cstring>

namespace {

// QJsonDocument refuses deeper nesting too.
constexpr int MaxDepth = 1024;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which readString treats as bad input.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

JsonScanner::JsonScanner(QByteArrayView text)
    : m_begin(text.data())
    , m_at(text.data())
    , m_end(text.data() + text.size())
{
}

void JsonScanner::skipSpace()
{
    while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
        ++m_at;
}

bool JsonScanner::take(char c)
{
    skipSpace();
    if (m_at < m_end && *m_at == c) {
        ++m_at;
        return true;
    }
    return false;
}

bool JsonScanner::atEnd()
{
    skipSpace();
    return m_at == m_end;
}

std::optional<QString> JsonScanner::string()
{
    QString text;
    if (!readString(&text))
        return std::nullopt;
    return text;
}

std::optional<QByteArrayView> JsonScanner::rawString()
{
    skipSpace();
    // White space is skipped first so that m_at stands on the opening quote and start on the byte
    // after it. On success m_at is just past the closing quote, so the view holds what lies
    // between the two, with its escapes still undecoded.
    const char *start = m_at + 1;
    if (!readString(nullptr))
        return std::nullopt;
    return QByteArrayView(start, m_at - 1 - start);
}

// Reads a string with its quotes in two passes: the first finds the closing quote and notes
// whether there are escapes or non-ASCII bytes, the second decodes in the cheapest way that fits.
// With a null into the string is checked in full but not stored.
bool JsonScanner::readString(QString *into)
{
    if (!take('"'))
        return false;
    const char *start = m_at;
    bool escaped = false;
    bool wide = false;
    // Most strings hold no escape: up to the next quote, then checked in one pass the compiler vectorises.
    if (const auto *quote = static_cast<const char *>(std::memchr(m_at, '"', size_t(m_end - m_at)))) {
        bool special = false;
        for (const char *c = m_at; c < quote; ++c) {
            const auto byte = static_cast<unsigned char>(*c);
            special |= (byte < 0x20) | (byte == '\\');
            wide |= byte >= 0x80;
        }
        // An escaped quote has a backslash before it, which sets special, so the jump is made only
        // to the real closing quote. In the other cases the loop below walks the string from its
        // start.
        if (!special)
            m_at = quote;
    }
    for (;; ++m_at) {
        if (m_at == m_end)
            return false;
        const auto c = static_cast<unsigned char>(*m_at);
        if (c == '"')
            break;
        if (c < 0x20)
            return false;
        if (c >= 0x80)
            wide = true;
        if (c == '\\') {
            escaped = true;
            // Steps onto the escaped byte, and the loop's own step then passes it, so an escaped
            // quote does not end the string. It also ensures that each backslash has a byte after
            // it, which the decoding loop relies on when it reads raw[++i].
            if (++m_at == m_end)
                return false;
        }
    }
    const QByteArrayView raw(start, m_at - start);
    ++m_at;
    if (wide) {
        // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
        // call. This runs for a null into as well, so a skipped string must be valid UTF-8 too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(raw);
        if (utf8.hasError())
            return false;
        if (!escaped) {
            if (into)
                *into = decoded;
            return true;
        }
    } else if (!escaped) {
        // All bytes are below 0x80 here, where Latin-1 and UTF-8 agree.
        if (into)
            *into = QString::fromLatin1(raw);
        return true;
    }

    // Escapes are rare in the files this reads: the slow way is good enough for them. Escapes are ASCII, so
    // the runs between them are whole UTF-8 sequences.
    QString text;
    QByteArray run;
    const auto flush = [&] {
        text += QString::fromUtf8(run);
        run.clear();
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            run += c;
            continue;
        }
        flush();
        switch (raw[++i]) {
        case '"':
            text += u'"';
            break;
        case '\\':
            text += u'\\';
            break;
        case '/':
            text += u'/';
            break;
        case 'b':
            text += u'\b';
            break;
        case 'f':
            text += u'\f';
            break;
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u': {
            // i stands on the u, so the last digit is at i + 4 and must still lie inside raw.
            if (i + 4 >= raw.size())
                return false;
            char16_t unit = 0;
            for (int digit = 1; digit <= 4; ++digit) {
                const int value = hexValue(raw[i + digit]);
                if (value < 0)
                    return false;
                // For the digits 0416 the unit goes 0, 4, 0x41, 0x416.
                unit = char16_t(unit * 16 + value);
            }
            i += 4;
            // A character beyond U+FFFF is written as two such escapes; their units are appended
            // one after the other and form the surrogate pair.
            text += QChar(unit);
            break;
        }
        default:
            return false;
        }
    }
    flush();
    if (into)
        *into = text;
    return true;
}

std::optional<double> JsonScanner::number()
{
    skipSpace();
    const char *start = m_at;
    if (!skipNumber())
        return std::nullopt;
    // Not strtod: that reads by the locale, and a Russian one writes "1,5".
    return QByteArrayView(start, m_at - start).toByteArray().toDouble();
}

std::optional<bool> JsonScanner::boolean()
{
    skipSpace();
    if (skipWord("true"))
        return true;
    if (skipWord("false"))
        return false;
    return std::nullopt;
}

bool JsonScanner::skipWord(QByteArrayView word)
{
    // The cursor moves only on a full match, so boolean can try its second word from the same
    // place.
    if (m_end - m_at < word.size() || std::memcmp(m_at, word.data(), size_t(word.size())) != 0)
        return false;
    m_at += word.size();
    return true;
}

bool JsonScanner::skipNumber()
{
    const char *start = m_at;
    if (m_at < m_end && *m_at == '-')
        ++m_at;
    if (m_at == m_end || !isDigit(*m_at))
        return false;
    // A leading zero stands alone: in 012 the number ends after the 0 and the cursor stays on the
    // 1.
    if (*m_at == '0')
        ++m_at;
    else
        while (m_at < m_end && isDigit(*m_at))
            ++m_at;
    if (m_at < m_end && *m_at == '.') {
        if (++m_at == m_end || !isDigit(*m_at))
            return false;
        while (m_at < m_end && isDigit(*m_at))
            ++m_at;
    }
    if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
        ++m_at;
        if (m_at < m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        if (m_at == m_end || !isDigit(*m_at))
            return false;
        while (m_at < m_end && isDigit(*m_at))
            ++m_at;
    }
    return m_at > start;
}

bool JsonScanner::skipValue()
{
    return skipValue(0);
}

bool JsonScanner::skipValue(int depth)
{
    skipSpace();
    // The outermost value has depth 0, so a value at depth 1024 is still read and one at 1025 is
    // refused, which bounds the recursion.
    if (m_at == m_end || depth > MaxDepth)
        return false;
    switch (*m_at) {
    case '"':
        return readString(nullptr);
    case '{':
        ++m_at;
        if (take('}'))
            return true;
        // Another member must follow each comma: in {"a":1,} readString meets the closing brace
        // and fails. That is why the empty object is dealt with before the loop.
        do {
            skipSpace();
            if (!readString(nullptr) || !take(':') || !skipValue(depth + 1))
                return false;
        } while (take(','));
        return take('}');
    case '[':
        ++m_at;
        if (take(']'))
            return true;
        do {
            if (!skipValue(depth + 1))
                return false;
        } while (take(','));
        return take(']');
    case 't':
        return skipWord("true");
    case 'f':
        return skipWord("false");
    case 'n':
        return skipWord("null");
    default:
        // Whatever starts no other kind has to be a number, so a stray character fails here, such
        // as the bracket after the comma in [1,].
        return skipNumber();
    }
}
