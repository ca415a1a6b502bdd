/*
 * Shows the program's modal messages and turns the button pressed into a plain result. Each
 * function builds its box on the stack, names it, sets the default and escape buttons, and blocks
 * in exec() until the user answers. The titles all come from the name of the running executable.
 */
#include "widgets/MessageBox.h"

#include "PlainText.h"
#include "widgets/Named.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace MessageBox {

QString applicationTitleFor(const QString &executableFileName)
{
    // "TARVELO.EXE" gives "TARVELO" here and "Tarvelo" below; the first letter keeps its case. A
    // name that starts with a dot gives an empty title.
    const QString base = executableFileName.section(u'.', 0, 0);
    if (base.isEmpty())
        return base;
    return base.left(1) + base.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

bool showMissingSettingsFile(bool offerCreate)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(),
                    QCoreApplication::translate("MessageBox", "Без файла Tarvelo.ini ничего не будет работать"));
    box.setObjectName(u"MissingSettingsMessage"_s);
    QPushButton *ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    // Stays null when the button is not offered, which the return line checks before it compares.
    QPushButton *create = offerCreate
        ? named(box.addButton(QCoreApplication::translate("MessageBox", "Создать из примера"), QMessageBox::ActionRole),
                u"btnCreateFromSample"_s)
        : nullptr;
    box.setDefaultButton(ok);
    // With two buttons Qt can't be left to guess which one Esc means; closing the box counts as
    // "OK" and creates nothing.
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return create && box.clickedButton() == create;
}

bool ask(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), PlainText::elided(text), QMessageBox::NoButton, parent);
    box.setObjectName(u"QuestionMessage"_s);
    // Questions name fields and addresses from pages and files.
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(QCoreApplication::translate("MessageBox", "Да"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QCoreApplication::translate("MessageBox", "Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Esc and closing the box count as "Нет", so only an explicit "Да" returns true.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int choose(QWidget *parent, const QString &text, const QStringList &buttons)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::NoButton, parent);
    box.setObjectName(u"ChoiceMessage"_s);
    box.setTextFormat(Qt::PlainText);
    QList<QPushButton *> pushButtons;
    for (const QString &label : buttons)
        pushButtons.append(box.addButton(label, QMessageBox::ActionRole));
    // first() and last() need a non-empty list.
    if (!pushButtons.isEmpty()) {
        box.setDefaultButton(pushButtons.first());
        box.setEscapeButton(pushButtons.last());
    }
    box.exec();
    const qsizetype pressed = pushButtons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    // A button outside the list counts as the last one, the escape choice. With an empty `buttons`
    // the result is -1, so callers must not use it as an index unchecked.
    return int(pressed >= 0 ? pressed : pushButtons.size() - 1);
}

void showWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), PlainText::elided(text), QMessageBox::NoButton, parent);
    box.setObjectName(u"WarningMessage"_s);
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace MessageBox
