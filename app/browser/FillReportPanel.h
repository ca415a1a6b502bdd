#pragma once

#include "FillReport.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

// A small window beside the main one with one line per row of the last fill's report. It does not
// block the main window and follows the report as late fields are filled.
class FillReportPanel final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FillReportPanel)

public:
    explicit FillReportPanel(QWidget *parent = nullptr);

    void setReport(const FillReport &report);
    // One line per row, as shown.
    QStringList lines() const;

private:
    QLabel *m_summary;
    QTreeWidget *m_rows;
};
