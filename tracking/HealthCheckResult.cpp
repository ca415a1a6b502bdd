#include "HealthCheckResult.h"

using namespace Qt::StringLiterals;

QString HealthCheckResult::outcomeText(int timeLimitMs) const
{
    switch (outcome) {
    case Outcome::Opens:
        return u"открывается"_s;
    case Outcome::Redirects:
        return u"перенаправляет на %1"_s.arg(finalUrl.toDisplayString());
    case Outcome::HttpError:
        return u"HTTP %1"_s.arg(httpCode);
    case Outcome::NetworkError:
        return errorText.isEmpty() ? u"ошибка сети"_s : errorText;
    case Outcome::TimedOut:
        break;
    }
    return u"нет ответа за %1 с"_s.arg(timeLimitMs / 1000.0, 0, 'g', 3);
}

QStringList HealthCheckResult::fieldProblems() const
{
    QStringList problems;
    for (const FieldFinding &field : fields) {
        switch (field.kind) {
        case FieldFinding::Kind::TextField:
            break;
        case FieldFinding::Kind::OtherKind:
            problems.append(u"%1 (не текстовое поле: %2)"_s.arg(field.name, field.otherKind));
            break;
        case FieldFinding::Kind::Missing:
            problems.append(field.replacement.isEmpty() ? field.name
                                                        : u"%1 → возможно, %2"_s.arg(field.name, field.replacement));
            break;
        }
    }
    return problems;
}
