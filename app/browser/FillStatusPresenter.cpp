#include "browser/FillStatusPresenter.h"

#include "ErrorReporter.h"
#include "FillCommands.h"
#include "PageWatchdog.h"
#include "PlainText.h"
#include "WebPage.h"
#include "browser/FillReportPanel.h"
#include "status/StatusLineButton.h"
#include "widgets/Named.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// The engine's error texts come from its error page and may carry markup.
QString plainErrorText(const QWebEngineLoadingInfo &info)
{
    static const QRegularExpression tags(u"<[^>]*>"_s);
    QString text = info.errorString();
    text.remove(tags);
    text = text.simplified();
    return text.isEmpty() ? QCoreApplication::translate("FillStatusPresenter", "ошибка %1").arg(info.errorCode())
                          : text;
}

} // namespace

FillStatusPresenter::FillStatusPresenter(QStatusBar *bar, QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_bar(bar)
    , m_line(named(new StatusLineButton, u"btnFillStatus"_s))
    , m_progress(named(new QProgressBar, u"pbPageLoad"_s))
    , m_showReport(named(new QAction(tr("Отчёт о заполнении"), window), u"actFillReport"_s))
{
    m_showReport->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    m_showReport->setShortcutContext(Qt::WindowShortcut);
    window->addAction(m_showReport);
    connect(m_showReport, &QAction::triggered, this, ErrorReporter::guarded(this, &FillStatusPresenter::showReport));

    m_line->setAccessibleName(tr("Состояние страницы и заполнения"));
    m_line->setEnabled(false);
    connect(m_line, &StatusLineButton::clicked, m_showReport, &QAction::trigger);

    m_progress->setRange(0, 100);
    m_progress->setMaximumWidth(120);
    m_progress->setMaximumHeight(m_line->sizeHint().height());
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Загрузка страницы"));
    m_progress->hide();

    bar->addWidget(m_line, 1);
    bar->addWidget(m_progress);
}

void FillStatusPresenter::attach(QWebEnginePage *page, FillCommands *commands)
{
    m_page = page;
    QStatusBar *bar = m_bar;
    if (page) {
        connect(page, &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo &info) { ErrorReporter::guard([&] { onLoadingChanged(info); }); });
        connect(page, &QWebEnginePage::loadProgress, m_progress, &QProgressBar::setValue);
    }
    connect(commands, &FillCommands::reportReady, this,
            [this](const FillReport &report) { ErrorReporter::guard([&] { onReport(report); }); });
    connect(commands, &FillCommands::fillRefused, this, &FillStatusPresenter::setText);
    if (auto *webPage = qobject_cast<WebPage *>(page)) {
        connect(webPage, &WebPage::dialogsSuppressed, this, [this] {
            m_pageNotice = tr("Страница показывает слишком много окон: они отключены до следующей загрузки");
            setText(m_pageNotice);
        });
        // Shown until the next fill's report, which it would otherwise hide.
        connect(new PageWatchdog(webPage, this), &PageWatchdog::rendererDropped, this,
                [bar] { bar->showMessage(tr("Страница не отвечает"), 10000); });
    }
    connect(commands, &FillCommands::reportReady, this, [bar] {
        if (bar->currentMessage() == tr("Страница не отвечает"))
            bar->clearMessage();
    });
}

QString FillStatusPresenter::text() const
{
    return m_line->text();
}

void FillStatusPresenter::setText(const QString &text)
{
    m_line->setText(text);
    // The line names the page's fields: the tooltip shows them literally.
    m_line->setToolTip(PlainText::toolTip(
        m_hasReport ? text + tr("\nПодробнее: ") + m_showReport->shortcut().toString(QKeySequence::NativeText) : text));
    m_line->setAccessibleDescription(text);
    m_line->setEnabled(m_hasReport);
    m_line->update();
}

void FillStatusPresenter::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_hasReport = false;
        m_pageNotice.clear();
        m_progress->setValue(0);
        m_progress->show();
        setText(tr("Загрузка: ") + info.url().toDisplayString());
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_progress->hide();
        if (!m_hasReport)
            setText(m_pageNotice);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A load given up for a newer one is not a failure the author needs to read about.
        if (m_page && m_page->isLoading())
            break;
        m_progress->hide();
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            if (!m_hasReport)
                setText(QString());
            break;
        }
        setText(tr("Страница не открылась: ") + plainErrorText(info));
        break;
    }
}

void FillStatusPresenter::onReport(const FillReport &report)
{
    // The page has put its focus on the first field the author has to fill, or on the submit button when
    // nothing is left; the keyboard goes there too. Reports of the late-field watch carry the same list and
    // leave the focus where the author put it.
    const bool newWork = !report.leftToAuthor.isEmpty() && report.leftToAuthor != m_report.leftToAuthor;
    if (QWebEngineView *view = (newWork || report.submitFocused) && m_page ? QWebEngineView::forPage(m_page) : nullptr)
        view->setFocus(Qt::OtherFocusReason);
    m_report = report;
    m_hasReport = true;
    // A notice about the page itself stays in front until the next load.
    setText(m_pageNotice.isEmpty() ? report.statusLine() : m_pageNotice + u"; "_s + report.statusLine());
    if (m_panel)
        m_panel->setReport(report);
}

void FillStatusPresenter::showReport()
{
    if (!m_hasReport)
        return;
    if (!m_panel)
        m_panel = new FillReportPanel(m_window);
    m_panel->setReport(m_report);
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
}
