#include "FillReport.h"

#include "CatalogueKeys.h"

#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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

QString skipText(SkipReason reason)
{
    switch (reason) {
    case SkipReason::NoDelimiter:
        return u"пропущено: у агрегатора не задан разделитель ключевых слов"_s;
    case SkipReason::NoKeywords:
        return u"пропущено: ключевые слова не заданы"_s;
    case SkipReason::NoCategories:
        return u"пропущено: категории не заданы"_s;
    case SkipReason::None:
    case SkipReason::NoFieldName:
        break;
    }
    return u"пропущено: имя поля в каталоге не задано"_s;
}

} // namespace

QString FillReportRow::fieldWord(const QString &catalogueField)
{
    const CatalogueKey *key = CatalogueKeys::find(catalogueField);
    return key ? key->word.toString() : catalogueField;
}

bool FillReportRow::hasInput() const
{
    return std::any_of(elements.cbegin(), elements.cend(), [](const QString &e) { return e.startsWith(u"INPUT"); });
}

bool FillReportRow::hasTextArea() const
{
    return std::any_of(elements.cbegin(), elements.cend(), [](const QString &e) { return e.startsWith(u"TEXTAREA"); });
}

QString FillReportRow::text(bool lookUp) const
{
    QString line = fieldWord(catalogueField);
    if (!fieldName.isEmpty())
        line += u" «"_s + fieldName + u'»';
    line += u": "_s;
    switch (outcome) {
    case Outcome::Filled: {
        const QString where = frame.isEmpty() ? QString() : u" во фрейме «"_s + frame + u'»';
        if (catalogueField == CatalogueKeys::of(CatalogueRole::Category).key && !lookUp) {
            line += u"категория: «"_s + chosen + u'»' + where;
            break;
        }
        line += lookUp ? u"найдено: "_s : u"заполнено: "_s;
        line += hasInput() && hasTextArea() ? u"поле ввода и текстовая область"_s
            : hasTextArea()                 ? u"текстовая область"_s
                                            : u"поле ввода"_s;
        line += where;
        QStringList notes;
        if (warnings.testFlag(ReadOnly))
            notes << u"поле только для чтения"_s;
        if (warnings.testFlag(Disabled))
            notes << u"поле отключено и не будет отправлено"_s;
        if (usedShort)
            notes << u"описание длиннее поля, введено краткое"_s;
        if (warnings.testFlag(TooLong))
            notes << u"значение длиннее поля: %1 из %2"_s.arg(length).arg(maxLength);
        if (warnings.testFlag(Invalid))
            notes << u"поле не принимает такое значение"_s;
        if (!notes.isEmpty())
            line += u"; внимание: "_s + notes.join(u", "_s);
        break;
    }
    case Outcome::Missing:
        line += u"нет на странице"_s;
        break;
    case Outcome::NotTextField:
        line += u"найдено, но не текстовое поле (%1)"_s.arg(kind);
        break;
    case Outcome::Skipped:
        line += skipText(skip);
        break;
    case Outcome::Differs:
        line += u"в поле другое значение, оно не тронуто"_s;
        break;
    case Outcome::Failed:
        line += u"не заполнено: страница прервала заполнение"_s;
        break;
    case Outcome::Hidden:
        line += u"скрытое поле — не заполнено"_s;
        break;
    case Outcome::NoChoice:
        line += u"категория: выберите сами"_s;
        break;
    }
    return line;
}

int FillReport::filledCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const FillReportRow &row) { return row.outcome == FillReportRow::Outcome::Filled; }));
}

int FillReport::triedCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
                             [](const FillReportRow &row) { return row.outcome != FillReportRow::Outcome::Skipped; }));
}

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
    if (httpStatus >= 400)
        line += u"HTTP %1: "_s.arg(httpStatus);
    if (waitsForSignIn())
        return line + u"Нужен вход: войдите, и форма заполнится сама"_s;
    line += step > 1 ? u"Шаг %1: заполнено полей: "_s.arg(step) : u"Заполнено полей: "_s;
    line += u"%1 из %2"_s.arg(filledCount()).arg(triedCount());
    QStringList missing, notText, differs, failed, hidden, problems;
    for (const FillReportRow &row : rows) {
        switch (row.outcome) {
        case FillReportRow::Outcome::Missing:
            missing << row.fieldName;
            break;
        case FillReportRow::Outcome::NotTextField:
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
            if (row.warnings.testFlag(FillReportRow::TooLong))
                problems << u"%1 длиннее поля: %2 из %3"_s.arg(FillReportRow::fieldWord(row.catalogueField).toLower())
                                .arg(row.length)
                                .arg(row.maxLength);
            if (row.warnings.testFlag(FillReportRow::Invalid))
                problems << u"поле «%1» не принимает значение"_s.arg(row.invalidLabel);
            break;
        case FillReportRow::Outcome::NoChoice:
        case FillReportRow::Outcome::Skipped:
            break;
        }
    }
    if (!missing.isEmpty()) {
        line += u"; нет на странице: "_s + missing.join(u", "_s);
        if (closedRoots)
            line += u" (часть страницы закрыта от Tarvelo: закрытые shadow root)"_s;
    }
    if (!hidden.isEmpty())
        line += u"; скрытое поле — не заполнено: "_s + hidden.join(u", "_s);
    if (!notText.isEmpty())
        line += u"; не текстовое поле: "_s + notText.join(u", "_s);
    if (!differs.isEmpty())
        line += u"; другое значение: "_s + differs.join(u", "_s);
    if (!failed.isEmpty())
        line += u"; ошибка страницы: "_s + failed.join(u", "_s);
    for (const QString &problem : std::as_const(problems))
        line += u"; "_s + problem;
    if (!leftToAuthor.isEmpty())
        line += u"; Осталось вам: "_s + leftToAuthor.join(u", "_s);
    return line;
}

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
        if (source.isSkipped()) {
            row.outcome = FillReportRow::Outcome::Skipped;
        } else if (next >= answers.size()) {
            row.outcome = FillReportRow::Outcome::Failed;
        } else {
            const QVariantMap answer = answers.at(next++).toMap();
            row.outcome = outcomeOf(answer.value(u"outcome"_s).toString());
            row.kind = answer.value(u"kind"_s).toString();
            if (row.outcome == FillReportRow::Outcome::Filled) {
                row.elements = answer.value(u"elements"_s).toStringList();
                row.warnings.setFlag(FillReportRow::ReadOnly, answer.value(u"readOnly"_s).toBool());
                row.warnings.setFlag(FillReportRow::Disabled, answer.value(u"disabled"_s).toBool());
                row.warnings.setFlag(FillReportRow::TooLong, answer.value(u"tooLong"_s).toBool());
                row.length = answer.value(u"length"_s).toInt();
                row.maxLength = answer.value(u"maxLength"_s, -1).toInt();
                row.usedShort = answer.value(u"short"_s).toBool();
                row.invalidLabel = answer.value(u"invalid"_s).toString();
                row.warnings.setFlag(FillReportRow::Invalid, !row.invalidLabel.isEmpty());
                row.chosen = answer.value(u"chosen"_s).toString();
                row.frame = answer.value(u"frame"_s).toString();
            }
            if (row.outcome != FillReportRow::Outcome::NotTextField)
                row.kind.clear();
        }
        report.rows.append(row);
    }
    return report;
}
