/*
 * Clicks the copy buttons of a real main window and reads the clipboard back as plain text and as
 * RTF, then opens the About box from its menu action. One window serves all the tests, so each
 * data row refills the edits and the clipboard and does not rely on what the row before it left.
 */
#include "RtfWriter.h"
#include "TestUtil.h"
#include "window/uAbout.h"
#include "window/uMain.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The copy buttons and the About menu item of the real main window.
class TestCopyButtons final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonCopiesItsEdit_data();
    void buttonCopiesItsEdit();
    void aboutMenuItemShowsTheBoxOverTheWindow();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TfrmMain> m_window;
};

void TestCopyButtons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString settings = m_dir.filePath(u"Tarvelo.ini"_s);
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[BLOG]\r\n");
    m_window = std::make_unique<TfrmMain>(settings);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCopyButtons::cleanupTestCase()
{
    m_window.reset();
}

void TestCopyButtons::buttonCopiesItsEdit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");

    // The button numbers do not follow the order of the edits: SpeedButton6 belongs to edtRSSURL
    // and SpeedButton3 to edtEmail. That is why each pair is written out.
    QTest::newRow("SpeedButton1") << u"SpeedButton1"_s << u"edtURL"_s;
    QTest::newRow("SpeedButton2") << u"SpeedButton2"_s << u"edtTitle"_s;
    QTest::newRow("SpeedButton6") << u"SpeedButton6"_s << u"edtRSSURL"_s;
    QTest::newRow("SpeedButton3") << u"SpeedButton3"_s << u"edtEmail"_s;
    QTest::newRow("SpeedButton4") << u"SpeedButton4"_s << u"edtKeys"_s;
    QTest::newRow("SpeedButton5") << u"SpeedButton5"_s << u"edtDSC"_s;
    QTest::newRow("SpeedButton7") << u"SpeedButton7"_s << u"edtCategory"_s;
    QTest::newRow("SpeedButton8") << u"SpeedButton8"_s << u"edtDSCShort"_s;
}

void TestCopyButtons::buttonCopiesItsEdit()
{
    QFETCH(QString, button);
    QFETCH(QString, edit);

    // Every edit holds a different text, so a wrong mapping shows.
    const QStringList edits = {u"edtURL"_s,  u"edtTitle"_s, u"edtRSSURL"_s,   u"edtEmail"_s,
                               u"edtKeys"_s, u"edtDSC"_s,   u"edtCategory"_s, u"edtDSCShort"_s};
    // Gives texts such as "Поле {edtURL}": Cyrillic letters and braces, which RTF uses for its own
    // groups and which therefore need escaping.
    for (const QString &name : edits)
        m_window->findChild<QLineEdit *>(name)->setText(u"Поле {"_s + name + u"}"_s);
    // A marker: if the click copied nothing, this text would still be there and the comparison
    // would fail.
    QGuiApplication::clipboard()->setText(u"left over"_s);

    auto *toolButton = m_window->findChild<QToolButton *>(button);
    QVERIFY(toolButton);
    QTest::mouseClick(toolButton, Qt::LeftButton);

    const QString expected = u"Поле {"_s + edit + u"}"_s;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), expected);
    // The expected RTF comes from the same writer, so equality shows only that the button uses it;
    // the next check looks for the character set in the bytes themselves.
    QCOMPARE(data->data(u"text/rtf"_s), RtfWriter::paragraph(expected));
    QVERIFY(data->data(u"text/rtf"_s).contains("\\fcharset204"));
}

void TestCopyButtons::aboutMenuItemShowsTheBoxOverTheWindow()
{
    auto *about = m_window->findChild<QAction *>(u"N1"_s);
    QVERIFY(about);
    QCOMPARE(about->text(), u"О программе"_s);
    bool shown = false;
    QPoint boxCentre;
    // Armed before the trigger, which returns only after the modal box has closed; the timer fires
    // inside the box's own event loop. For the same reason the lambda may hold references to the
    // locals.
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<TAboutBox *>(modal);
        // Some other modal window is closed, so that the test fails on `shown` and does not hang.
        if (!box) {
            if (modal)
                modal->close();
            return;
        }
        shown = true;
        // Read before accept(), while the box is still on the screen.
        boxCentre = box->geometry().center();
        box->accept();
    });
    about->trigger();
    QVERIFY(shown);
    // Horizontal and vertical distance are added: 10 and 20 pixels off make 30 and pass, 25 and 20
    // make 45 and fail.
    QVERIFY((boxCentre - m_window->geometry().center()).manhattanLength() < 40);
}

TARVELO_TEST_MAIN(TestCopyButtons)
#include "TestCopyButtons.moc"
