#include "checks/FeedCheckWindow.h"

#include "ErrorReporter.h"
#include "PlainText.h"
#include "widgets/Named.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItem>
#include <QStyle>
#include <QTableView>

using namespace Qt::StringLiterals;
using Severity = FeedFinding::Severity;

FeedCheckWindow::FeedCheckWindow(QWidget *parent)
    : CheckWindowOf({u"frmFeedCheck"_s, u"lstFeedCheck"_s, u"pbFeedCheck"_s, u"lblFeedCheck"_s, u"btnCancelFeedCheck"_s,
                     u"btnExportFeedCsv"_s, u"btnCloseFeedCheck"_s},
                    parent)
    , m_again(named(new QPushButton(u"Проверить снова"_s), u"btnCheckFeedAgain"_s))
{
    setWindowTitle(u"Проверка ленты"_s);
    resize(760, 400);
    setColumns(u"Результаты проверки ленты"_s, {{u"Результат"_s}});
    // One finding a line, as a list shows them.
    table()->horizontalHeader()->hide();
    auto *copy = named(new QPushButton(u"Копировать"_s), u"btnCopyFeedCheck"_s);
    copy->setToolTip(u"Копировать результаты в буфер обмена"_s);
    addButton(m_again);
    addButton(copy);

    connect(m_check, &FeedCheck::finished, this, &FeedCheckWindow::showFindings);
    connect(m_again, &QPushButton::clicked, this, [this] { ErrorReporter::guard([this] { start(m_input); }); });
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(lines().join(u'\n') + u'\n'); });
}

void FeedCheckWindow::cancel()
{
    if (!m_check->isRunning())
        return;
    // The check sends no findings once cancelled.
    CheckWindowOf::cancel();
    endRun(u"Проверка отменена."_s);
    m_again->setEnabled(true);
}

void FeedCheckWindow::start(const FeedCheck::Input &input)
{
    m_input = input;
    beginRun();
    m_again->setEnabled(false);
    m_check->start(input);
    showBusy(u"Проверяется…"_s);
}

void FeedCheckWindow::showFindings(const QList<FeedFinding> &findings)
{
    for (const FeedFinding &finding : findings) {
        const QStyle::StandardPixmap icon = finding.severity == Severity::Error ? QStyle::SP_MessageBoxCritical
            : finding.severity == Severity::Warning                             ? QStyle::SP_MessageBoxWarning
                                                                                : QStyle::SP_DialogApplyButton;
        QStandardItem *item = cell(PlainText::elided(finding.line()));
        item->setIcon(style()->standardIcon(icon));
        item->setToolTip(PlainText::toolTip(finding.line()));
        appendRow({item});
    }
    table()->resizeRowsToContents();
    const int errors = FeedFinding::count(findings, Severity::Error);
    const int warnings = FeedFinding::count(findings, Severity::Warning);
    endRun(errors + warnings == 0 ? u"Проверка завершена: всё в порядке."_s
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
