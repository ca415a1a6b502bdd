/*
 * Turns one recorded change into a line for display: local short date and time, state, who made
 * the change, then the page that answered, if there is one.
 */
#include "SubmissionChange.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

QString SubmissionChange::text() const
{
    // SubmissionStatus::text() is empty for None, so a removed status gets words here.
    const QString state = this->state == SubmissionStatus::State::None
        ? QCoreApplication::translate("SubmissionChange", "статус снят")
        : SubmissionStatus::text(this->state);
    QString line = QLocale().toString(when, QLocale::ShortFormat) + u' ' + state
        + (automatic ? QCoreApplication::translate("SubmissionChange", ", автоматически")
                     : QCoreApplication::translate("SubmissionChange", ", вручную"));
    if (!answer.isEmpty())
        line += QCoreApplication::translate("SubmissionChange", " (ответ: ") + answer + u')';
    return line;
}
