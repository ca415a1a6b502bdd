/*
 * Builds a FillReport from the page script's answers and words it in Russian, one line per row in
 * FillReportRow::text() and one summary in FillReport::statusLine(). The outcome of a row drives
 * everything else: the wording, the counts and the sign-in test. fromScript() sets only the rows
 * and `lookUp`; the HTTP status, the step and the page-wide flags keep their defaults until the
 * caller sets them, which has to happen before statusLine() is asked.
 */
#include "FillReport.h"

#include "CatalogueKeys.h"

#include <QCoreApplication>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An unknown or empty word counts as Missing, so a new word in the script needs a branch here or
// its rows read as absent from the page. Skipped and Failed have no word, because fromScript()
// decides them itself.
FillReportRow::Outcome outcomeOf(const QString &word)
{
    if (word == u"filled")
        return FillReportRow::Outcome::Filled;
    if (word == u"nottext")
        return FillReportRow::Outcome::NotTextField;
    if (word == u"differs")
        return FillReportRow::Outcome::Differs;
    if (word == u"hidden")
        return FillReportRow::Outcome::Hidden;
    if (word == u"nochoice")
        return FillReportRow::Outcome::NoChoice;
    return FillReportRow::Outcome::Missing;
}

// NoFieldName takes the text after the switch, and so does None, which leaves the function with an
// answer for each enumerator.
QString skipText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::NoDelimiter:
        return QCoreApplication::translate("FillReport", "пропущено: у агрегатора не задан разделитель ключевых слов");
    case SkipReason::NoKeywords:
        return QCoreApplication::translate("FillReport", "пропущено: ключевые слова не заданы");
    case SkipReason::NoCategories:
        return QCoreApplication::translate("FillReport", "пропущено: категории не заданы");
    case SkipReason::None:
    case SkipReason::NoFieldName:
        break;
    }
    return QCoreApplication::translate("FillReport", "пропущено: имя поля в каталоге не задано");
}

} // namespace

// A key that the catalogue does not know is shown as it stands, so a row always has a heading.
QString FillReportRow::fieldWord(const QString &catalogueField)
{
    const CatalogueKey *key = CatalogueKeys::find(catalogueField);
    return key ? QCoreApplication::translate("CatalogueKeys", key->word) : catalogueField;
}

// Relies on the element descriptions starting with the upper-case tag name, as in "INPUT#id"; the
// comparison is case-sensitive.
bool FillReportRow::hasInput() const
{
    return std::any_of(elements.cbegin(), elements.cend(), [](const QString &e) { return e.startsWith(u"INPUT"); });
}

bool FillReportRow::hasTextArea() const
{
    return std::any_of(elements.cbegin(), elements.cend(), [](const QString &e) { return e.startsWith(u"TEXTAREA"); });
}

// The line starts with the field's word, the name in «» if there is one, and a colon; the outcome
// adds the rest. A filled input named `blog` ends in "«blog»: заполнено: поле ввода", then the
// frame and the notes, if any.
QString FillReportRow::text(bool lookUp) const
{
    QString line = fieldWord(catalogueField);
    if (!fieldName.isEmpty())
        line += u" «"_s + fieldName + u'»';
    line += u": "_s;
    switch (outcome) {
    case Outcome::Filled: {
        const QString where
            = frame.isEmpty() ? QString() : QCoreApplication::translate("FillReport", " во фрейме «") + frame + u'»';
        // After a fill the category row names the option or text that went in, and leaves the
        // switch before the notes below. A look-up chooses nothing, so there the row is worded
        // like the others.
        if (catalogueField == CatalogueKeys::of(CatalogueRole::Category).key && !lookUp) {
            line += QCoreApplication::translate("FillReport", "категория: «") + chosen + u'»' + where;
            break;
        }
        line += lookUp ? QCoreApplication::translate("FillReport", "найдено: ")
                       : QCoreApplication::translate("FillReport", "заполнено: ");
        // "Поле ввода" is also the fallback when no element is listed.
        line += hasInput() && hasTextArea()
            ? QCoreApplication::translate("FillReport", "поле ввода и текстовая область")
            : hasTextArea() ? QCoreApplication::translate("FillReport", "текстовая область")
                            : QCoreApplication::translate("FillReport", "поле ввода");
        line += where;
        QStringList notes;
        if (warnings.testFlag(ReadOnly))
            notes << QCoreApplication::translate("FillReport", "поле только для чтения");
        if (warnings.testFlag(Disabled))
            notes << QCoreApplication::translate("FillReport", "поле отключено и не будет отправлено");
        if (usedShort)
            notes << QCoreApplication::translate("FillReport", "описание длиннее поля, введено краткое");
        // The value's length comes first, then the limit: 300 characters for a field that takes
        // 250 read "300 из 250".
        if (warnings.testFlag(TooLong))
            notes << QCoreApplication::translate("FillReport", "значение длиннее поля: %1 из %2")
                         .arg(length)
                         .arg(maxLength);
        if (warnings.testFlag(Invalid))
            notes << QCoreApplication::translate("FillReport", "поле не принимает такое значение");
        if (!notes.isEmpty())
            line += QCoreApplication::translate("FillReport", "; внимание: ") + notes.join(u", "_s);
        break;
    }
    case Outcome::Missing:
        line += QCoreApplication::translate("FillReport", "нет на странице");
        break;
    case Outcome::NotTextField:
        line += QCoreApplication::translate("FillReport", "найдено, но не текстовое поле (%1)").arg(kind);
        break;
    case Outcome::Skipped:
        line += skipText(skip);
        break;
    case Outcome::Differs:
        line += QCoreApplication::translate("FillReport", "в поле другое значение, оно не тронуто");
        break;
    case Outcome::Failed:
        line += QCoreApplication::translate("FillReport", "не заполнено: страница прервала заполнение");
        break;
    case Outcome::Hidden:
        line += QCoreApplication::translate("FillReport", "скрытое поле — не заполнено");
        break;
    case Outcome::NoChoice:
        line += QCoreApplication::translate("FillReport", "категория: выберите сами");
        break;
    }
    return line;
}

int FillReport::filledCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const FillReportRow &row) { return row.outcome == FillReportRow::Outcome::Filled; }));
}

// Rows that are missing, hidden or broken off by the page count as tried; only skipped ones do
// not. Six rows with one skipped and one missing give "4 из 5" when the rest are filled.
int FillReport::triedCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const FillReportRow &row) { return row.outcome != FillReportRow::Outcome::Skipped; }));
}

// The check on triedCount() matters because all_of() is true for an empty list and for one with
// nothing but skipped rows, where no field was looked for at all. A single row with another
// outcome, even Hidden or Failed, shows that the page is not merely a sign-in page, or that the
// fill broke, and gives false.
bool FillReport::waitsForSignIn() const
{
    return signIn && !lookUp && triedCount() > 0
        && std::all_of(rows.cbegin(), rows.cend(), [](const FillReportRow &row) {
               return row.outcome == FillReportRow::Outcome::Missing || row.outcome == FillReportRow::Outcome::Skipped;
           });
}

QString FillReport::statusLine() const
{
    QString line;
    // An unknown status is 0 and adds no prefix. The prefix also stays in front of the sign-in
    // text below.
    if (httpStatus >= 400)
        line += u"HTTP %1: "_s.arg(httpStatus);
    // The counts and lists are left out here: with no field found they would only name the whole
    // form as missing.
    if (waitsForSignIn())
        return line + QCoreApplication::translate("FillReport", "Нужен вход: войдите, и форма заполнится сама");
    line += step > 1 ? QCoreApplication::translate("FillReport", "Шаг %1: заполнено полей: ").arg(step)
                     : QCoreApplication::translate("FillReport", "Заполнено полей: ");
    line += QCoreApplication::translate("FillReport", "%1 из %2").arg(filledCount()).arg(triedCount());
    QStringList missing, notText, differs, failed, hidden, problems;
    // Sorts the rows by outcome first, so that each kind of trouble becomes one group in the line,
    // with its fields in mapping order.
    for (const FillReportRow &row : rows) {
        switch (row.outcome) {
        case FillReportRow::Outcome::Missing:
            missing << row.fieldName;
            break;
        case FillReportRow::Outcome::NotTextField:
            // Both strings go into one arg() call, which replaces the two markers in a single
            // pass. Chained calls would also replace a "%2" that happened to stand in the field
            // name.
            notText << u"%1 (%2)"_s.arg(row.fieldName, row.kind);
            break;
        case FillReportRow::Outcome::Differs:
            differs << row.fieldName;
            break;
        case FillReportRow::Outcome::Failed:
            failed << row.fieldName;
            break;
        case FillReportRow::Outcome::Hidden:
            hidden << row.fieldName;
            break;
        case FillReportRow::Outcome::Filled:
            // Of the notes on a filled row only these two reach the summary; read-only, disabled
            // and the short description appear in text() alone. One row can add both.
            if (row.warnings.testFlag(FillReportRow::TooLong))
                problems << QCoreApplication::translate("FillReport", "%1 длиннее поля: %2 из %3")
                                .arg(FillReportRow::fieldWord(row.catalogueField).toLower())
                                .arg(row.length)
                                .arg(row.maxLength);
            if (row.warnings.testFlag(FillReportRow::Invalid))
                problems << QCoreApplication::translate("FillReport", "поле «%1» не принимает значение")
                                .arg(row.invalidLabel);
            break;
        // These rows add no words here, but a NoChoice row still counts as tried and not as
        // filled, so it shows in the numbers.
        case FillReportRow::Outcome::NoChoice:
        case FillReportRow::Outcome::Skipped:
            break;
        }
    }
    if (!missing.isEmpty()) {
        line += QCoreApplication::translate("FillReport", "; нет на странице: ") + missing.join(u", "_s);
        // Closed shadow roots are mentioned only beside missing fields, as a possible reason why
        // they were not found.
        if (closedRoots)
            line += QCoreApplication::translate("FillReport",
                                                " (часть страницы закрыта от Tarvelo: закрытые shadow root)");
    }
    if (!hidden.isEmpty())
        line += QCoreApplication::translate("FillReport", "; скрытое поле — не заполнено: ") + hidden.join(u", "_s);
    if (!notText.isEmpty())
        line += QCoreApplication::translate("FillReport", "; не текстовое поле: ") + notText.join(u", "_s);
    if (!differs.isEmpty())
        line += QCoreApplication::translate("FillReport", "; другое значение: ") + differs.join(u", "_s);
    if (!failed.isEmpty())
        line += QCoreApplication::translate("FillReport", "; ошибка страницы: ") + failed.join(u", "_s);
    for (const QString &problem : std::as_const(problems))
        line += u"; "_s + problem;
    // Comes last, after the troubles, since it tells the author what to do next.
    if (!leftToAuthor.isEmpty())
        line += QCoreApplication::translate("FillReport", "; Осталось вам: ") + leftToAuthor.join(u", "_s);
    return line;
}

// Walks the full mapping but takes an answer only for rows that were sent. With four rows, the
// second skipped, and two answers, rows one and three take them and row four becomes Failed. An
// answer that is no list counts as empty, so all rows that were sent become Failed.
FillReport FillReport::fromScript(const QList<MappingRow> &mapping, const QVariant &rowsAnswer, bool lookUp)
{
    FillReport report;
    report.lookUp = lookUp;
    const QVariantList answers = rowsAnswer.toList();
    qsizetype next = 0;
    for (const MappingRow &source : mapping) {
        FillReportRow row;
        row.catalogueField = source.catalogueField;
        row.fieldName = source.fieldName;
        row.skip = source.skip;
        // Must come before the test on `next`: a skipped row uses up no answer and stays Skipped
        // even when the answers have run out.
        if (source.isSkipped()) {
            row.outcome = FillReportRow::Outcome::Skipped;
        } else if (next >= answers.size()) {
            row.outcome = FillReportRow::Outcome::Failed;
        } else {
            const QVariantMap answer = answers.at(next++).toMap();
            row.outcome = outcomeOf(answer.value(u"outcome"_s).toString());
            row.kind = answer.value(u"kind"_s).toString();
            // Details are read for filled rows alone; other outcomes keep the defaults, whatever
            // the script sent along.
            if (row.outcome == FillReportRow::Outcome::Filled) {
                row.elements = answer.value(u"elements"_s).toStringList();
                row.warnings.setFlag(FillReportRow::ReadOnly, answer.value(u"readOnly"_s).toBool());
                row.warnings.setFlag(FillReportRow::Disabled, answer.value(u"disabled"_s).toBool());
                row.warnings.setFlag(FillReportRow::TooLong, answer.value(u"tooLong"_s).toBool());
                row.length = answer.value(u"length"_s).toInt();
                // -1 stands for no known limit, the same as the member's default, because 0 is a
                // valid maxlength.
                row.maxLength = answer.value(u"maxLength"_s, -1).toInt();
                row.usedShort = answer.value(u"short"_s).toBool();
                row.invalidLabel = answer.value(u"invalid"_s).toString();
                // The flag follows from the label, so Invalid is set exactly when there is a label
                // for statusLine() to show.
                row.warnings.setFlag(FillReportRow::Invalid, !row.invalidLabel.isEmpty());
                row.chosen = answer.value(u"chosen"_s).toString();
                row.frame = answer.value(u"frame"_s).toString();
            }
            // Keeps `kind` empty for other outcomes, so that operator== does not tell rows apart
            // by a detail that has no meaning for them.
            if (row.outcome != FillReportRow::Outcome::NotTextField)
                row.kind.clear();
        }
        report.rows.append(row);
    }
    return report;
}
