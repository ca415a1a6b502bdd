/*
 * Splits a guess into a request and a later answer: run() keeps the names and starts MappingGuess,
 * and onGuessed() writes the result through FieldPickTarget and reports the count with message().
 */
#include "viewer/GuessFieldsCommand.h"

#include "MappingGuess.h"
#include "viewer/FieldPickTarget.h"
#include "widgets/MessageBox.h"

#include <QWidget>

using namespace Qt::StringLiterals;

GuessFieldsCommand::GuessFieldsCommand(QWebEnginePage *page, FieldPickTarget *target, QWidget *dialogParent)
    : QObject(dialogParent)
    , m_guess(new MappingGuess(page, this))
    , m_target(target)
    , m_dialogParent(dialogParent)
{
    connect(m_guess, &MappingGuess::guessed, this, &GuessFieldsCommand::onGuessed);
}

void GuessFieldsCommand::run(const QStringList &current)
{
    m_current = current;
    m_guess->guess(current);
}

QString GuessFieldsCommand::absentQuestion(const QStringList &absentNames)
{
    return tr("Этих полей нет на странице: %1. Подобрать вместо них?").arg(absentNames.join(u", "_s));
}

void GuessFieldsCommand::onGuessed(const QStringList &names, const QList<int> &absent, const QStringList &replacing)
{
    int filled = 0;
    QStringList absentNames;
    // The indexes refer to the list given to run(), hence the copy in m_current.
    for (const int role : absent)
        absentNames.append(m_current.value(role));
    // With absent = {2}, replace() overwrites edit 2 alone, then fillEmpty() serves the empty
    // ones. An edit just replaced is no longer empty, so it is not counted twice.
    if (!absent.isEmpty() && MessageBox::ask(m_dialogParent, absentQuestion(absentNames)))
        filled = m_target->replace(absent, replacing) + m_target->fillEmpty(replacing);
    else
        filled = m_target->fillEmpty(names);
    Q_EMIT message(filled ? tr("Подобрано полей: %1").arg(filled) : tr("Подходящих полей на странице не найдено"));
}
