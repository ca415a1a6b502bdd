/*
 * Feeds one hostile or very long name into each place of the program listed in `Place` and checks
 * what the author would read there. shownAt() builds the widget, model or dialog of the place,
 * passes the name in by the route the program uses, and returns the text as rendered. Both tests
 * run over the same table of places: one wants markup to appear letter for letter, the other wants
 * a long name cut short.
 */
#include "CrashReportDialog.h"
#include "FillCommands.h"
#include "HealthCheck.h"
#include "ModalAnswerer.h"
#include "SubmissionStatusStore.h"
#include "TestUtil.h"
#include "browser/FillReportPanel.h"
#include "browser/FillStatusPresenter.h"
#include "catalogue/AgregatorListModel.h"
#include "checks/HealthCheckWindow.h"
#include "status/StatusLineButton.h"
#include "status/SubmissionStatusModel.h"
#include "widgets/MessageBox.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A new place needs a value here, a branch in shownAt() and a row in places(); without the row it
// is never tested.
enum class Place {
    StatusLineToolTip,
    ReportSummary,
    HealthCheckAddressToolTip,
    HealthCheckFieldsToolTip,
    ListToolTip,
    ListWithStatusToolTip,
    CrashDialog,
    QuestionBox,
    WarningBox,
};

// The smallest report that makes the program print a page's field name: one catalogue field whose
// counterpart on the page is missing.
FillReport reportMissing(const QString &name)
{
    FillReport report;
    FillReportRow row;
    row.catalogueField = u"field_url"_s;
    row.fieldName = name;
    row.outcome = FillReportRow::Outcome::Missing;
    report.rows << row;
    return report;
}

// Runs `show`, which blocks in a modal box, and returns the box's text as displayed. The answerer
// has to exist before the call, as it is what presses Escape and lets the call return. With no
// box, or more than one, the result is empty and the caller's check fails.
QString shownInMessageBox(const std::function<void()> &show)
{
    ModalAnswerer answerer(Qt::Key_Escape);
    show();
    if (answerer.shown.size() != 1)
        return {};
    // The box's text format goes along, because the same string reads differently as plain text
    // and as rich text.
    return TestUtil::shownText(answerer.shown.first().text, answerer.shown.first().textFormat);
}

// What the author sees at `place` when a page or a file names a field (or an entry) `name`.
QString shownAt(Place place, const QString &name)
{
    switch (place) {
    // The presenter is attached to a bare FillCommands and the report signal is emitted by hand,
    // so neither a page nor a real fill is needed.
    case Place::StatusLineToolTip: {
        QMainWindow window;
        FillCommands commands(nullptr);
        FillStatusPresenter presenter(window.statusBar(), &window);
        presenter.attach(nullptr, &commands);
        Q_EMIT commands.reportReady(reportMissing(name));
        return TestUtil::shownText(window.findChild<StatusLineButton *>(u"btnFillStatus"_s)->toolTip());
    }
    case Place::ReportSummary: {
        FillReportPanel panel;
        panel.setReport(reportMissing(name));
        const auto *label = panel.findChild<QLabel *>(u"lblFillSummary"_s);
        return TestUtil::shownText(label->text(), label->textFormat());
    }
    // Both columns are filled by a single result that carries the name twice, as the address and
    // as the missing field; only the column read differs.
    case Place::HealthCheckAddressToolTip:
    case Place::HealthCheckFieldsToolTip: {
        HealthCheckWindow window;
        HealthCheckResult result;
        result.index = 0;
        result.url = name;
        result.outcome = HealthCheckResult::Outcome::Opens;
        result.fields << FieldFinding{u"field_url"_s, name, FieldFinding::Kind::Missing, {}, {}};
        // The window's own check object emits the result, so it travels the same connection as one
        // from a real run.
        Q_EMIT window.check()->resultReady(result);
        const QAbstractItemModel *model = window.findChild<QTableView *>(u"tblHealthCheck"_s)->model();
        const int column = place == Place::HealthCheckAddressToolTip ? HealthCheckWindow::AddressColumn
                                                                     : HealthCheckWindow::FieldsColumn;
        return TestUtil::shownText(model->index(0, column).data(Qt::ToolTipRole).toString());
    }
    case Place::ListToolTip: {
        AgregatorListModel model;
        model.setUrls({name});
        return TestUtil::shownText(model.index(0).data(Qt::ToolTipRole).toString());
    }
    // Here the status model builds its tooltip on top of the source model's, so the name passes
    // through two layers.
    case Place::ListWithStatusToolTip: {
        // The list as the window shows it: each row's status over the catalogue's addresses.
        QTemporaryDir dir;
        AgregatorListModel source;
        source.setUrls({name});
        SubmissionStatusStore store(dir.filePath(u"Tarvelo.status.json"_s));
        SubmissionStatusModel model(&store);
        model.setSourceModel(&source);
        return TestUtil::shownText(model.index(0, 0).data(Qt::ToolTipRole).toString());
    }
    case Place::CrashDialog: {
        CrashReport report;
        report.message = name;
        CrashReportDialog dialog(report, false);
        const auto *label = dialog.findChild<QLabel *>(u"message"_s);
        return TestUtil::shownText(label->text(), label->textFormat());
    }
    case Place::QuestionBox:
        return shownInMessageBox([&] { MessageBox::ask(nullptr, name); });
    case Place::WarningBox:
        return shownInMessageBox([&] { MessageBox::showWarning(nullptr, name); });
    }
    // Reached only by a value outside the enum; the empty text then fails both tests.
    return {};
}

} // namespace

class TestPlainTextPlaces final : public QObject
{
    Q_OBJECT

private slots:
    void markupFromPagesShowsLiterally_data();
    void markupFromPagesShowsLiterally();
    void longNamesAreElided_data();
    void longNamesAreElided();

private:
    // Not a slot, so Qt Test doesn't run it as a test of its own.
    void places();
};

// Fills the table for both tests, so that a place added here is checked for markup and for length
// alike.
void TestPlainTextPlaces::places()
{
    QTest::addColumn<Place>("place");
    QTest::newRow("status line tooltip") << Place::StatusLineToolTip;
    QTest::newRow("report summary") << Place::ReportSummary;
    QTest::newRow("health check address tooltip") << Place::HealthCheckAddressToolTip;
    QTest::newRow("health check fields tooltip") << Place::HealthCheckFieldsToolTip;
    QTest::newRow("list tooltip") << Place::ListToolTip;
    QTest::newRow("list tooltip with the status") << Place::ListWithStatusToolTip;
    QTest::newRow("crash dialog") << Place::CrashDialog;
    QTest::newRow("question box") << Place::QuestionBox;
    QTest::newRow("warning box") << Place::WarningBox;
}

void TestPlainTextPlaces::markupFromPagesShowsLiterally_data()
{
    places();
}

void TestPlainTextPlaces::markupFromPagesShowsLiterally()
{
    QFETCH(Place, place);
    // Shown as markup, the name would lose its tags and the image would be fetched; the file is not there,
    // so even a wrong rendering reads nothing.
    const QString name = u"<b>spoofed</b><img src=\"file:///nonexistent/tarvelo-test.png\">"_s;
    const QString shown = shownAt(place, name);
    // The whole string has to be there, tags included. Rendered as markup it would read just
    // "spoofed".
    QVERIFY2(shown.contains(name), qPrintable(shown));
}

void TestPlainTextPlaces::longNamesAreElided_data()
{
    places();
}

// The name is 20,006 characters long. Its beginning must stay readable, an ellipsis must mark the
// cut, and the whole text, the words around the name included, must stay under 1000 characters.
void TestPlainTextPlaces::longNamesAreElided()
{
    QFETCH(Place, place);
    const QString name = u"field_"_s + QString(20000, u'x');
    const QString shown = shownAt(place, name);
    // Only the first 300 characters go to the log, so that a failure doesn't print the whole name.
    QVERIFY2(shown.contains(u"field_xxx"_s), qPrintable(shown.left(300)));
    QVERIFY(shown.contains(u"…"_s));
    QVERIFY2(shown.size() < 1000, qPrintable(QString::number(shown.size())));
}

TARVELO_TEST_MAIN(TestPlainTextPlaces)
#include "TestPlainTextPlaces.moc"
