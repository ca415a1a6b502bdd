/*
 * Lays out a summary line above a one-column list and fills both from a fill report. The
 * constructor builds the widgets once; setReport then replaces the whole content on each call, and
 * the report itself is not kept. For that reason lines() reads the texts back from the list's
 * items.
 */
#include "browser/FillReportPanel.h"

#include "PlainText.h"
#include "widgets/Named.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FillReportPanel::FillReportPanel(QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_summary(named(new QLabel, u"lblFillSummary"_s))
    , m_rows(named(new QTreeWidget, u"twFillReport"_s))
{
    setObjectName(u"FillReportPanel"_s);
    setWindowTitle(tr("Отчёт о заполнении"));
    setModal(false);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_rows->setHeaderHidden(true);
    m_rows->setRootIsDecorated(false);
    m_rows->setColumnCount(1);
    m_rows->setAccessibleName(tr("Строки отчёта"));
    m_summary->setBuddy(m_rows);

    // The Close button has the reject role, so a click on it arrives as rejected. Closing only
    // hides the dialog, and a later show() brings the same one back.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_rows, 1);
    layout->addWidget(buttons);
    resize(520, 220);
}

void FillReportPanel::setReport(const FillReport &report)
{
    m_summary->setText(PlainText::elided(report.statusLine()));
    m_rows->clear();
    for (const FillReportRow &row : report.rows)
        m_rows->addTopLevelItem(new QTreeWidgetItem(QStringList{row.text(report.lookUp)}));
}

QStringList FillReportPanel::lines() const
{
    QStringList lines;
    for (int i = 0; i < m_rows->topLevelItemCount(); ++i)
        lines << m_rows->topLevelItem(i)->text(0);
    return lines;
}
