/*
 * Shows one error report and returns the user's choice. The report text is stored at construction;
 * run() then either enters the modal loop or asks the test hook. Both ways end in done(), which
 * copies the text if the box is ticked, and run() translates the numeric dialog result into an
 * Answer. The details pages are built at once but stay hidden until their button is switched on.
 */
#include "CrashReportDialog.h"

#include "PlainText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Shared by all dialogs of the process and created on first use. It holds an empty function until
// setAutoAnswer() sets one, and run() takes empty to mean the modal dialog.
CrashReportDialog::AutoAnswer &autoAnswer()
{
    static CrashReportDialog::AutoAnswer answer;
    return answer;
}

// The widget is returned without a parent; adding it to the tab widget passes ownership on.
QPlainTextEdit *page(const QString &name, const QString &text)
{
    auto *edit = new QPlainTextEdit(text);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return edit;
}

} // namespace

CrashReportDialog::CrashReportDialog(const CrashReport &report, bool offerRestart, QWidget *parent)
    : QDialog(parent)
    , m_reportText(report.toText())
{
    setObjectName(u"CrashReportDialog"_s);
    setWindowTitle(tr("Tarvelo: error"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    // The label takes the elided message, while the General page and the stored text use the
    // message as the report holds it.
    m_message = new QLabel(PlainText::elided(report.message));
    m_message->setObjectName(u"message"_s);
    // Left to itself, QLabel guesses the format, and a message containing tags such as <b> would
    // be rendered instead of shown literally.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setMinimumWidth(320);

    m_pages = new QTabWidget;
    m_pages->setObjectName(u"detailsPages"_s);
    m_pages->addTab(page(u"generalPage"_s, report.generalText()), tr("General"));
    m_pages->addTab(page(u"callStackPage"_s, report.callStackText()), tr("Call stack"));
    m_pages->addTab(page(u"modulesPage"_s, report.modulesText()), tr("Modules"));
    m_pages->addTab(page(u"processorPage"_s, report.processorText()), tr("Processor"));
    m_pages->setMinimumSize(560, 300);
    // Matches the unchecked state of the details button; toggleDetails() keeps the two in step
    // from here on.
    m_pages->hide();

    m_copyCheckBox = new QCheckBox(tr("Copy to clipboard"));
    m_copyCheckBox->setObjectName(u"copyCheckBox"_s);

    m_okButton = new QPushButton(tr("OK"));
    m_okButton->setObjectName(u"okButton"_s);
    m_okButton->setDefault(true);
    m_detailsButton = new QPushButton(tr("Details"));
    m_detailsButton->setObjectName(u"detailsButton"_s);
    m_detailsButton->setCheckable(true);
    m_restartButton = new QPushButton(tr("Restart"));
    m_restartButton->setObjectName(u"restartButton"_s);
    m_restartButton->setVisible(offerRestart);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // toggled, not clicked: the accessibility toggle action and setChecked() emit only toggled.
    connect(m_detailsButton, &QPushButton::toggled, this, &CrashReportDialog::toggleDetails);
    // RestartResult is QDialog::Accepted + 1, that is 2, so it cannot be mistaken for Rejected (0)
    // or Accepted (1).
    connect(m_restartButton, &QPushButton::clicked, this, [this] { done(RestartResult); });

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(m_message, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_copyCheckBox);
    buttons->addStretch();
    buttons->addWidget(m_restartButton);
    buttons->addWidget(m_detailsButton);
    buttons->addWidget(m_okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    // Ties the dialog to its size hint: it grows when the pages appear and shrinks back when they
    // are hidden. The user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CrashReportDialog::~CrashReportDialog() = default;

void CrashReportDialog::setAutoAnswer(AutoAnswer answer)
{
    autoAnswer() = std::move(answer);
}

CrashReportDialog::Answer CrashReportDialog::run()
{
    int result = 0;
    if (const AutoAnswer &answer = autoAnswer()) {
        // The hook replaces the event loop, so nothing has closed the dialog yet. Calling done()
        // here runs the same copying step as a real click.
        result = answer(*this) == Answer::Restart ? RestartResult : int(QDialog::Accepted);
        done(result);
    } else {
        result = exec();
    }
    // Whatever is not a restart counts as Ok, including the Rejected result from Escape or closing
    // the window.
    return result == RestartResult ? Answer::Restart : Answer::Ok;
}

// accept(), reject() and the restart button all lead here, so a ticked box copies the report
// however the dialog is closed.
void CrashReportDialog::done(int result)
{
    if (m_copyCheckBox->isChecked())
        QGuiApplication::clipboard()->setText(m_reportText);
    QDialog::done(result);
}

void CrashReportDialog::toggleDetails()
{
    m_pages->setHidden(!m_detailsButton->isChecked());
}
