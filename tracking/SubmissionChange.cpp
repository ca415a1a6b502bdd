#include "SubmissionChange.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString SubmissionChange::text() const
{
    const QString state = this->state == SubmissionStatus::State::None
        ? QCoreApplication::translate("SubmissionChange", "статус снят")
        : SubmissionStatus::text(this->state);
    QString line = when.toString(u"dd.MM.yyyy HH:mm"_s) + u' ' + state
        + (automatic ? QCoreApplication::translate("SubmissionChange", ", автоматически")
                     : QCoreApplication::translate("SubmissionChange", ", вручную"));
    if (!answer.isEmpty())
        line += QCoreApplication::translate("SubmissionChange", " (ответ: ") + answer + u')';
    return line;
}
