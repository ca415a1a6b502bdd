#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a page held for one field name of a catalogue entry.
struct FieldFinding
{
    enum class Kind {
        TextField, // an input or text area that a fill would type into
        OtherKind, // the name or id matches only an element a fill leaves alone (password, select, ...)
        Missing, // no input or text area has that name or id
    };

    QString catalogueField; // "field_url", ...
    QString name; // the name looked for
    Kind kind = Kind::Missing;
    QString otherKind; // for OtherKind: what the matching element is
    QString replacement; // for Missing: the page's most likely field instead, when one was found
    bool laterStep = false; // for Missing: other fields are in a form that can be sent, so it may come next
};

// The outcome of checking one catalogue entry's page.
struct HealthCheckResult
{
    enum class Outcome {
        Opens,
        Redirects, // the page ended on another host or path, as a login page does
        HttpError,
        NetworkError,
        TimedOut,
    };

    int index = -1; // the entry's position in the catalogue
    QString url;
    QString name; // the directory's name
    Outcome outcome = Outcome::TimedOut;
    int httpCode = 0;
    QString errorText;
    QUrl finalUrl; // for Redirects: where the page ended
    int elapsedMs = 0; // from the start of the page's load to its result
    // Empty unless the page opened; one per non-empty field name, in the fill's order.
    QList<FieldFinding> fields;

    // "открывается", "перенаправляет на <address>", "HTTP 404", the engine's error text, "нет ответа за 20 с".
    QString outcomeText(int timeLimitMs) const;
    // The names that are not text fields on the page, each with its kind, its likely replacement or a word
    // that it may be on the next step.
    QStringList fieldProblems() const;
    // Whether the page did not open, or a name is not a text field there and not on a later step either.
    bool hasErrors() const;
};
