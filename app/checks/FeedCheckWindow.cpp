/*
 * Lists the findings of one feed check, one row each with an icon for the severity. start() keeps
 * the input and launches the check, whose finished signal brings the findings to showFindings();
 * the kept input is what the repeat button starts from. Once the rows are in, offerHub() compares
 * the hubs the check met with the ping servers in the settings file and offers one that is
 * missing, which addHub() then writes there.
 */
#include "checks/FeedCheckWindow.h"

#include "ErrorReporter.h"
#include "IniFile.h"
#include "PingServer.h"
#include "PlainText.h"
#include "SettingsDocument.h"
#include "widgets/ErrorPresenter.h"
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
    , m_again(named(new QPushButton(tr("Проверить снова")), u"btnCheckFeedAgain"_s))
    , m_addHub(named(new QPushButton(tr("Добавить хаб в пинг-серверы")), u"btnAddHub"_s))
{
    setWindowTitle(tr("Проверка ленты"));
    resize(760, 400);
    setColumns(tr("Результаты проверки ленты"), {{tr("Результат")}});
    // One finding a line, as a list shows them.
    table()->horizontalHeader()->hide();
    auto *copy = named(new QPushButton(tr("Копировать")), u"btnCopyFeedCheck"_s);
    copy->setToolTip(tr("Копировать результаты в буфер обмена"));
    addButton(m_again);
    addButton(copy);
    addButton(m_addHub);
    m_addHub->hide();
    connect(m_addHub, &QPushButton::clicked, this, ErrorReporter::guarded(this, &FeedCheckWindow::addHub));

    connect(m_check, &FeedCheck::finished, this, &FeedCheckWindow::showFindings);
    connect(m_again, &QPushButton::clicked, this, [this] { ErrorReporter::guard([this] { start(m_input); }); });
    // Every line ends in a line break, the last one too: findings a and b are copied as a, break,
    // b, break.
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(lines().join(u'\n') + u'\n'); });
}

void FeedCheckWindow::cancel()
{
    // Without a running check there is nothing to end, so the summary of a completed run stays as
    // it is.
    if (!m_check->isRunning())
        return;
    // The check sends no findings once cancelled.
    CheckWindowOf::cancel();
    // showFindings() therefore won't run for this check, and what it does to close a run has to
    // happen here.
    endRun(tr("Проверка отменена."));
    m_again->setEnabled(true);
}

void FeedCheckWindow::start(const FeedCheck::Input &input)
{
    m_input = input;
    beginRun();
    // Stays disabled until showFindings() or cancel() enables it, so the button can't start a
    // second check over a running one.
    m_again->setEnabled(false);
    // The hub on offer came from the previous run and may not belong to this feed.
    m_addHub->hide();
    m_check->start(input);
    showBusy(tr("Проверяется…"));
}

void FeedCheckWindow::showFindings(const QList<FeedFinding> &findings)
{
    for (const FeedFinding &finding : findings) {
        const QStyle::StandardPixmap icon = finding.severity == Severity::Error ? QStyle::SP_MessageBoxCritical
            : finding.severity == Severity::Warning                             ? QStyle::SP_MessageBoxWarning
                                                                                : QStyle::SP_DialogApplyButton;
        // The cell takes an elided text while the tooltip is built from the whole line.
        QStandardItem *item = cell(PlainText::elided(finding.line()));
        item->setIcon(style()->standardIcon(icon));
        item->setToolTip(PlainText::toolTip(finding.line()));
        appendRow({item});
    }
    table()->resizeRowsToContents();
    const int errors = FeedFinding::count(findings, Severity::Error);
    const int warnings = FeedFinding::count(findings, Severity::Warning);
    // Only errors and warnings count here: three findings of another severity still read as all in
    // order, two errors and a warning as 2 and 1.
    endRun(errors + warnings == 0
               ? tr("Проверка завершена: всё в порядке.")
               : tr("Проверка завершена. Ошибок: %1, предупреждений: %2.").arg(errors).arg(warnings));
    m_again->setEnabled(true);
    offerHub();
}

void FeedCheckWindow::offerHub()
{
    // On this early return the button stays hidden, as start() left it.
    if (!m_document || m_check->hubs().isEmpty())
        return;
    const Result<IniFile> ini = m_document->read();
    // Settings that can't be read are treated as an empty list of ping servers.
    const std::optional<QUrl> hub
        = PingServers::unlistedHub(ini ? PingServers::read(ini.value()) : QList<PingServer>(), m_check->hubs());
    m_hub = hub.value_or(QUrl());
    m_addHub->setVisible(hub.has_value());
    m_addHub->setToolTip(PlainText::toolTip(m_hub.toString()));
}

void FeedCheckWindow::addHub()
{
    // m_document isn't tested because the button that leads here is shown only by offerHub(),
    // which returns early without a document.
    const Result<QString> section
        = PingServers::append(m_document->filePath(), {{}, m_hub.toString(), PingServer::Kind::WebSub});
    if (!section)
        return ErrorPresenter::show(this, section.error());
    // Reached only on success; after an error the button remains, so the author can try again.
    m_addHub->hide();
    setSummary(tr("Хаб %1 добавлен в пинг-серверы").arg(m_hub.toString()));
}

QStringList FeedCheckWindow::lines() const
{
    // Taken from the check rather than from the table, whose cells hold elided text.
    QStringList result;
    for (const FeedFinding &finding : m_check->findings())
        result.append(finding.line());
    return result;
}
