#include "SubmissionChange.h"

using namespace Qt::StringLiterals;

QString SubmissionChange::text() const
{
    const QString state
        = this->state == SubmissionStatus::State::None ? u"статус снят"_s : SubmissionStatus::text(this->state);
    QString line
        = when.toString(u"dd.MM.yyyy HH:mm"_s) + u' ' + state + (automatic ? u", автоматически"_s : u", вручную"_s);
    if (!answer.isEmpty())
        line += u" (ответ: "_s + answer + u')';
    return line;
}
