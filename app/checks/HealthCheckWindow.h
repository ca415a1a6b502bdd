#pragma once

#include "AgregatorList.h"
#include "HealthCheckResult.h"
#include "Result.h"
#include "TRSSAgregator.h"

#include <QWidget>

#include <optional>

class HealthCheck;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// The catalogue health check's window: progress, a cancel button and a sortable table filled as results
// arrive. It never blocks the main window; closing it cancels what is still running.
class HealthCheckWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HealthCheckWindow)

public:
    enum Column { NumberColumn, AddressColumn, NameColumn, OutcomeColumn, FieldsColumn, ColumnCount };

    explicit HealthCheckWindow(QWidget *parent = nullptr);
    ~HealthCheckWindow() override;

    HealthCheck *check() const { return m_check; }

    // Shows the window and checks `entries`, replacing the previous run and its table.
    void start(const AgregatorList &catalogue);

    // The table as shown (header first, rows in the current sort order) as a CSV file.
    Status exportCsv(const QString &path) const;

    // Export writes to `path` instead of asking for a file name; empty asks again.
    static void setAutoExportPath(const QString &path);

Q_SIGNALS:
    void markDeadRequested(const QStringList &urls);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addResult(const HealthCheckResult &result);
    void onProgress(int completed, int total);
    void onFinished(bool cancelled);
    void markSelectedDead();
    void exportClicked();
    void updateButtons();

    HealthCheck *m_check;
    QStandardItemModel *m_results;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
    QProgressBar *m_progress;
    QLabel *m_summary;
    QPushButton *m_cancel;
    QPushButton *m_markDead;
    QPushButton *m_export;
    int m_opens = 0;
    int m_failed = 0;
};
