/*
 * Builds the program's modal message boxes, titled from the executable's file name. Each one
 * blocks its caller in exec() until it is closed. Texts passed in are shortened and shown as plain
 * text, so markup in them appears literally.
 */
#include "MessageBox.h"

#include "PlainText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace MessageBox {

QString applicationTitleFor(const QString &executableFileName)
{
    // The cut is at the first dot: "MY.app.exe" gives "MY" and then "My", while ".exe" gives an
    // empty title.
    const QString base = executableFileName.section(u'.', 0, 0);
    if (base.isEmpty())
        return base;
    return base.left(1) + base.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void showMissingSettingsFile()
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), u"Без файла Tarvelo.ini ничего не будет работать"_s);
    box.setObjectName(u"MissingSettingsMessage"_s);
    QPushButton *ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The box has no parent to be modal on, so it blocks the whole application.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool ask(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), PlainText::elided(text), QMessageBox::NoButton, parent);
    box.setObjectName(u"QuestionMessage"_s);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(u"Да"_s, QMessageBox::YesRole);
    QPushButton *no = box.addButton(u"Нет"_s, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Esc and closing the box count as the escape button, so both give false.
    return box.clickedButton() == yes;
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
