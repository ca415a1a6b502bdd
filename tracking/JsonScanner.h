#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Reads JSON text front to back without building a document: the reader asks for the values it wants and
// steps over the rest, checked as strictly as QJsonDocument checks them. At 100,000 entries a document
// holds every value of the file, most of which a reader does not need yet.
class JsonScanner final
{
public:
    explicit JsonScanner(QByteArrayView text);

    // Skips white space and takes `c` when it comes next.
    bool take(char c);
    // After white space: nothing left.
    bool atEnd();
    void skipSpace();
    // Where the next character is, counted from the start of the text.
    qsizetype position() const { return m_at - m_begin; }
    QByteArrayView between(qsizetype from, qsizetype to) const { return {m_begin + from, to - from}; }

    // Each reads one value of its kind after white space; nothing when the next value is of another kind
    // or broken, and the scanner is then of no further use.
    std::optional<QString> string();
    // A string's bytes between its quotes as the text has them, escapes and all: for names and words
    // compared as they are, without a QString made for each.
    std::optional<QByteArrayView> rawString();
    std::optional<double> number();
    std::optional<bool> boolean();
    // Steps over one value of any kind.
    bool skipValue();

private:
    // The string's text between its quotes, unescaped; without `into`, only checked.
    bool readString(QString *into);
    bool skipNumber();
    bool skipWord(QByteArrayView word);
    bool skipValue(int depth);

    const char *m_begin;
    const char *m_at;
    const char *m_end;
};
