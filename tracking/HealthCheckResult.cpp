/*
 * Puts the outcome of one page check into words for the user and decides whether it counts as an
 * error. The methods only read the result's own members: outcomeText describes the page as a
 * whole, fieldProblems the single names. A listed problem is not always an error, as a name put
 * down to a later step appears in the list but does not make hasErrors true.
 */
#include "HealthCheckResult.h"

#include <algorithm>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString HealthCheckResult::outcomeText(int timeLimitMs) const
{
    switch (outcome) {
    case Outcome::Opens:
        return QCoreApplication::translate("HealthCheckResult", "открывается");
    case Outcome::Redirects:
        return QCoreApplication::translate("HealthCheckResult", "перенаправляет на %1").arg(finalUrl.toDisplayString());
    case Outcome::HttpError:
        return u"HTTP %1"_s.arg(httpCode);
    case Outcome::NetworkError:
        return errorText.isEmpty() ? QCoreApplication::translate("HealthCheckResult", "ошибка сети") : errorText;
    case Outcome::TimedOut:
        // Leaves the switch for the text below, which shows the limit in seconds with up to three
        // significant digits: 20000 ms gives 20 and 1500 ms gives 1.5.
        break;
    }
    return QCoreApplication::translate("HealthCheckResult", "нет ответа за %1 с").arg(timeLimitMs / 1000.0, 0, 'g', 3);
}

QStringList HealthCheckResult::fieldProblems() const
{
    QStringList problems;
    for (const FieldFinding &field : fields) {
        switch (field.kind) {
        case FieldFinding::Kind::TextField:
            break;
        case FieldFinding::Kind::OtherKind:
            // Both values go into one arg call, so a field name that itself holds %2 is not taken
            // for a placeholder.
            problems.append(QCoreApplication::translate("HealthCheckResult", "%1 (не текстовое поле: %2)")
                                .arg(field.name, field.otherKind));
            break;
        case FieldFinding::Kind::Missing:
            // Tested first, so the later step wins over a replacement if both are set.
            if (field.laterStep)
                problems.append(QCoreApplication::translate("HealthCheckResult", "%1 (возможно, на следующем шаге)")
                                    .arg(field.name));
            else if (field.replacement.isEmpty())
                problems.append(field.name);
            else
                problems.append(QCoreApplication::translate("HealthCheckResult", "%1 → возможно, %2")
                                    .arg(field.name, field.replacement));
            break;
        }
    }
    return problems;
}

bool HealthCheckResult::hasErrors() const
{
    if (outcome != Outcome::Opens)
        return true;
    return std::any_of(fields.begin(), fields.end(), [](const FieldFinding &field) {
        return field.kind == FieldFinding::Kind::OtherKind
            || (field.kind == FieldFinding::Kind::Missing && !field.laterStep);
    });
}
