#pragma once

#include "CrashReport.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The crash reporter's dialog: the message with OK and "Details" at first; the details add pages with
// general information, the call stack, the loaded modules and the processor.
class CrashReportDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CrashReportDialog)

public:
    enum class Answer { Ok, Restart };

    CrashReportDialog(const CrashReport &report, bool offerRestart, QWidget *parent = nullptr);
    ~CrashReportDialog() override;

    // Shows the dialog modally (or lets the test hook answer it) and returns the user's choice.
    Answer run();

    // Tests answer the dialog here instead of a user; the hook may look at the dialog or tick its box
    // first. An empty function restores the modal dialog.
    using AutoAnswer = std::function<Answer(CrashReportDialog &)>;
    static void setAutoAnswer(AutoAnswer answer);

    void done(int result) override;

private:
    static constexpr int RestartResult = QDialog::Accepted + 1;

    void toggleDetails();

    QString m_reportText;
    QLabel *m_message = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_detailsButton = nullptr;
    QPushButton *m_restartButton = nullptr;
    QCheckBox *m_copyCheckBox = nullptr;
    QTabWidget *m_pages = nullptr;
};
