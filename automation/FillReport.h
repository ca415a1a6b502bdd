#pragma once

#include "FillRow.h"

#include <QFlags>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

class PageModel;
class QVariant;

// What became of one row of the mapping on the page.
struct FillReportRow
{
    enum class Outcome {
        Filled, // a text input and/or a text area holds the value (in a look-up: would get it)
        Missing, // no input or text area has that name or id
        NotTextField, // only fields that are never typed into match; `kind` says which
        Skipped, // not typed at all; `skip` says why
        Differs, // a matching text field holds another value: the page or the author changed it
        Failed, // the page broke the fill before this row
        Hidden, // the only matching fields are hidden from a person (a trap for robots): not filled
        NoChoice, // category: no option answers the author's categories; the author chooses
    };
    enum Warning {
        NoWarning = 0,
        ReadOnly = 0x1,
        Disabled = 0x2, // a disabled field is not sent with the form
        TooLong = 0x4, // the field's maxlength is shorter than the value
        Invalid = 0x8, // the field's pattern or type (url, email) rejects the value
    };
    Q_DECLARE_FLAGS(Warnings, Warning)

    QString catalogueField; // the key of the entry that names the field (CatalogueKeys)
    QString fieldName; // the name or id looked for
    Outcome outcome = Outcome::Missing;
    SkipReason skip = SkipReason::None;
    QStringList elements; // the elements that hold the value, as "INPUT#id" or "TEXTAREA[position]"
    QString kind; // for NotTextField: the input's type, "select", "button" or "contenteditable"
    Warnings warnings;
    int length = 0; // with TooLong: the value's length and the field's maxlength
    int maxLength = -1;
    bool usedShort = false; // the short description went in, as the description is longer than the field
    QString invalidLabel; // with Invalid: the page's label of the field
    QString chosen; // category: the option chosen, or the category typed into a text field
    QString frame; // the frame that holds the filled field, empty for the page itself

    // What the row is about, in words: the key's word in CatalogueKeys, "Описание" for field_dsc.
    static QString fieldWord(const QString &catalogueField);
    bool hasInput() const;
    bool hasTextArea() const;
    // One line for the report panel.
    QString text(bool lookUp = false) const;

    friend bool operator==(const FillReportRow &, const FillReportRow &) = default;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(FillReportRow::Warnings)

// The outcome of one fill (or look-up) for every row of the mapping, in the mapping's order.
struct FillReport
{
    QList<FillReportRow> rows;
    int httpStatus = 0; // the status the page was served with, when known
    bool lookUp = false;
    int step = 1; // the step of a form of several pages that the fill typed into
    // Labels of the fields of the filled form that only the author can fill, first the one with the focus.
    QStringList leftToAuthor;
    // The page seems to keep parts of itself in closed shadow roots, which no fill can reach.
    bool closedRoots = false;
    // In a look-up: a field that was found is in a form with a control that sends it.
    bool sendableForm = false;
    // The page shows a password field and the fill typed nothing.
    bool signIn = false;
    // Nothing was left to the author, and the form's submit button has the page's focus.
    bool submitFocused = false;

    int filledCount() const;
    int triedCount() const;
    // A sign-in page on the way to the form: it asks for a password and holds none of the entry's fields.
    bool waitsForSignIn() const;
    // "Заполнено полей: 4 из 5; нет на странице: email", prefixed "HTTP 404: " for an error status and
    // "Шаг 2: " for a later step, followed by what the author has to know or do: values the fields do not
    // take, "Осталось вам: " and labels. A sign-in page gets "Нужен вход: …" instead.
    QString statusLine() const;

    // Builds the report from the page script's answer for the rows of `mapping` that are not skipped.
    // Rows the answer does not cover count as broken by the page.
    static FillReport fromScript(const QList<MappingRow> &mapping, const QVariant &rowsAnswer, bool lookUp = false);

    friend bool operator==(const FillReport &, const FillReport &) = default;
};
Q_DECLARE_METATYPE(FillReport)

using FillReportCallback = std::function<void(const FillReport &report)>;

// Finds the entry's six fields on the page by the same rules as a fill, typing nothing and touching
// nothing. Where installFrameAgent() was called, the fields not found are asked of the frames of another
// origin, by name only, and their answers are waited for a moment. `done` is not called when the page is
// gone before it answers.
void lookUpFields(PageModel &page, const TRSSAgregator &entry, FillReportCallback done);
