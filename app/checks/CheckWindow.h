#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// The window every check shows its results in: progress with a cancel button, a summary line, a table
// filled as results arrive, export to CSV and a close button (Esc too). It never blocks the main window;
// closing it cancels what still runs. A check gives its columns and drives its engine; the window does the
// rest.
class CheckWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckWindow)

public:
    // The object names of the window and its parts, which tests and accessibility tools find them by.
    struct Names
    {
        QString window;
        QString table;
        QString progress;
        QString summary;
        QString cancel;
        QString exportCsv;
        QString close;
    };
    struct Heading
    {
        QString text;
        // 0 fits the column to its contents; the last column stretches whatever its width.
        int width = 0;
    };

    ~CheckWindow() override;

protected:
    CheckWindow(const Names &names, QWidget *parent);

    // The table's columns, before any row. A sortable table sorts by the rows' UserRole data, first column
    // first. The export suggests the window's title as the file name.
    void setColumns(const QString &description, const QList<Heading> &columns, bool sortable = false);

    virtual bool isRunning() const = 0;
    virtual void cancel() = 0;

    // A button of the check's own, placed before the export button.
    void addButton(QPushButton *button);
    QTableView *table() const { return m_table; }
    // The rows as added, for a check whose rows stand for things and change in place.
    QStandardItemModel *rows() const { return m_rows; }

    // Empties the table and brings the window up for a new run.
    void beginRun();
    // The engine's progress; connect its progress signal here.
    void showProgress(int completed, int total);
    // For an engine that does not count: a busy bar and `text`.
    void showBusy(const QString &text);
    void endRun(const QString &summary);
    void setSummary(const QString &text);
    // "Проверка завершена. <counts>", or "Проверка отменена. <counts>".
    static QString finishedText(bool cancelled, const QString &counts);

    // A cell showing `text` literally, with it as its tooltip; it sorts by `sortKey`, or by its text without one.
    static QStandardItem *cell(const QString &text, const QVariant &sortKey = {});
    void appendRow(const QList<QStandardItem *> &cells);

    void closeEvent(QCloseEvent *event) override;

private:
    void exportClicked();
    void updateButtons();

    QStandardItemModel *m_rows;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
    QProgressBar *m_progress;
    QLabel *m_summary;
    QPushButton *m_cancel;
    QPushButton *m_export;
    QHBoxLayout *m_buttons;
};

// A check's window over its engine `Check`, which the window owns and which runs, cancels and says whether
// it is running.
template <typename Check> class CheckWindowOf : public CheckWindow
{
public:
    Check *check() const { return m_check; }

protected:
    CheckWindowOf(const Names &names, QWidget *parent)
        : CheckWindow(names, parent)
        , m_check(new Check(this))
    {
    }

    bool isRunning() const override { return m_check->isRunning(); }
    void cancel() override { m_check->cancel(); }

    Check *const m_check;
};
