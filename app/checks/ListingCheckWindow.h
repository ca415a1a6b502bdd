#pragma once

#include "ListingCheck.h"
#include "Result.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The listing check's window, of the health check's kind: progress, a cancel button and a table filled as
// results arrive, with CSV export. It never blocks the main window; closing it cancels what still runs.
class ListingCheckWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListingCheckWindow)

public:
    enum Column { NumberColumn, AddressColumn, NameColumn, PageColumn, OutcomeColumn, ColumnCount };

    explicit ListingCheckWindow(QWidget *parent = nullptr);

    ListingCheck *check() const { return m_check; }

    // Shows the window and checks `entries`, replacing the previous run and its table.
    void start(const QList<TRSSAgregator> &entries, const QString &folder, const BlogProfile &profile);

    // The table as shown, header first, as a CSV file.
    Status exportCsv(const QString &path) const;
    // Export writes to `path` instead of asking for a file name; empty asks again.
    static void setAutoExportPath(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addResult(const ListingCheck::Result &result);
    void onFinished(bool cancelled);
    void exportClicked();

    ListingCheck *m_check;
    QStandardItemModel *m_results;
    QTableView *m_table;
    QProgressBar *m_progress;
    QLabel *m_summary;
    QPushButton *m_cancel;
    QPushButton *m_export;
    int m_found = 0;
    int m_notFound = 0;
    int m_failed = 0;
};
