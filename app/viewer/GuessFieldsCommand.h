#pragma once

#include <QObject>
#include <QStringList>

class FieldPickTarget;
class MappingGuess;
class QWebEnginePage;
class QWidget;

// "Подобрать поля": fills the empty field edits with the page's most likely fields. When the edits name
// fields the page does not have (the form's fields were renamed), it first asks whether to pick others
// in their place, and "Да" replaces just those.
class GuessFieldsCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GuessFieldsCommand)

public:
    GuessFieldsCommand(QWebEnginePage *page, FieldPickTarget *target, QWidget *dialogParent);

    // `current`: the names in the edits now, one per role. The answer comes once the page has been read.
    void run(const QStringList &current);

    static QString absentQuestion(const QStringList &absentNames);

Q_SIGNALS:
    // How many edits the guess filled, for the status line.
    void message(const QString &text);

private:
    void onGuessed(const QStringList &names, const QList<int> &absent, const QStringList &replacing);

    MappingGuess *m_guess;
    FieldPickTarget *m_target;
    QWidget *m_dialogParent;
    QStringList m_current;
};
