#include "checks/FeedCheckWindow.h"

#include "ErrorReporter.h"
#include "PlainText.h"
#include "widgets/Named.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Severity = FeedFinding::Severity;

FeedCheckWindow::FeedCheckWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_check(new FeedCheck(this))
    , m_summary(named(new QLabel, u"lblFeedCheck"_s))
    , m_findings(named(new QListWidget, u"lstFeedCheck"_s))
    , m_again(named(new QPushButton(u"Проверить снова"_s), u"btnCheckFeedAgain"_s))
{
    setObjectName(u"frmFeedCheck"_s);
    setWindowTitle(u"Проверка ленты"_s);
    resize(760, 400);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_findings->setAccessibleName(u"Результаты проверки ленты"_s);
    m_findings->setWordWrap(true);
    m_findings->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *copy = named(new QPushButton(u"Копировать"_s), u"btnCopyFeedCheck"_s);
    copy->setToolTip(u"Копировать результаты в буфер обмена"_s);
    auto *close = named(new QPushButton(u"Закрыть"_s), u"btnCloseFeedCheck"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_again);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_findings, 1);
    layout->addLayout(buttons);

    connect(m_check, &FeedCheck::finished, this, &FeedCheckWindow::show);
    connect(m_again, &QPushButton::clicked, this, [this] { ErrorReporter::guard([this] { start(m_input); }); });
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(lines().join(u'\n') + u'\n'); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void FeedCheckWindow::start(const FeedCheck::Input &input)
{
    m_input = input;
    m_findings->clear();
    m_summary->setText(u"Проверяется…"_s);
    m_again->setEnabled(false);
    QWidget::show();
    raise();
    activateWindow();
    m_check->start(input);
}

void FeedCheckWindow::show(const QList<FeedFinding> &findings)
{
    m_findings->clear();
    for (const FeedFinding &finding : findings) {
        const QStyle::StandardPixmap icon = finding.severity == Severity::Error ? QStyle::SP_MessageBoxCritical
            : finding.severity == Severity::Warning                             ? QStyle::SP_MessageBoxWarning
                                                                                : QStyle::SP_DialogApplyButton;
        // Items show their text literally; the tooltip is rich text and is escaped.
        auto *item = new QListWidgetItem(style()->standardIcon(icon), PlainText::elided(finding.line()));
        item->setToolTip(PlainText::toolTip(finding.line()));
        m_findings->addItem(item);
    }
    const int errors = FeedFinding::count(findings, Severity::Error);
    const int warnings = FeedFinding::count(findings, Severity::Warning);
    m_summary->setText(errors + warnings == 0
                           ? u"Проверка завершена: всё в порядке."_s
                           : u"Проверка завершена. Ошибок: %1, предупреждений: %2."_s.arg(errors).arg(warnings));
    m_again->setEnabled(true);
}

QStringList FeedCheckWindow::lines() const
{
    QStringList result;
    for (const FeedFinding &finding : m_check->findings())
        result.append(finding.line());
    return result;
}

void FeedCheckWindow::closeEvent(QCloseEvent *event)
{
    m_check->cancel();
    QWidget::closeEvent(event);
}
