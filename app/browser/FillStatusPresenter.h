#pragma once

#include "FillReport.h"

#include <QObject>
#include <QPointer>

class FillCommands;
class FillReportPanel;
class QAction;
class QProgressBar;
class QStatusBar;
class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWidget;
class StatusLineButton;

// Shows the main browser's load and the fill commands' report in the window's status bar: the load's
// progress, a failed load's error, and the report line, which opens the report panel when clicked (or
// with the `actFillReport` shortcut), and "Страница не отвечает" as a temporary message when the page's
// renderer is dropped. It adds its own widgets to the bar and leaves the rest of it to others. It shows
// nothing of a page until it is attached to one.
class FillStatusPresenter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FillStatusPresenter)

public:
    FillStatusPresenter(QStatusBar *bar, QWidget *window);

    // Follows `page`'s loads and the reports of `commands`, which fill it.
    void attach(QWebEnginePage *page, FillCommands *commands);

    QString text() const;
    FillReport report() const { return m_report; }
    void showReport();

private:
    void setText(const QString &text);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void onReport(const FillReport &report);

    QWidget *m_window;
    QStatusBar *m_bar;
    QPointer<QWebEnginePage> m_page;
    StatusLineButton *m_line;
    QProgressBar *m_progress;
    QAction *m_showReport;
    QPointer<FillReportPanel> m_panel;
    FillReport m_report;
    // What the page did that the author should know until its next load (a flood of dialogs).
    QString m_pageNotice;
    bool m_hasReport = false;
};
