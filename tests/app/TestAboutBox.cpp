/*
 * Checks the about box as a user meets it: its texts and fixed size, the picture, the link's look
 * under the mouse, and opening the link or closing the box. Widgets are found by object name, so
 * renaming one in the box breaks these tests. Tests that open the link replace the static URL
 * opener with one that collects addresses in a local list, so no browser starts. Each test builds
 * its own box, and the opener is the state that has to be reset between them.
 */
#include "TestUtil.h"
#include "widgets/FocusFrameStyle.h"
#include "window/uAbout.h"

#include <QEnterEvent>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAboutBox final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, whether it passed or failed.
    void cleanup();
    void layoutAndTexts();
    void pictureIsTheShippedGif();
    void linkFollowsTheMouse();
    void clickOpensTheAddressAndKeepsTheBoxOpen();
    void okCloses();
    void linkIsReachedAndOpenedByKeyboard();
};

void TestAboutBox::cleanup()
{
    // The opener is static and would outlive the test, while the lambdas set below refer to a
    // local list that is gone by then.
    TAboutBox::setUrlOpener({});
}

void TestAboutBox::layoutAndTexts()
{
    TAboutBox box;
    QCOMPARE(box.windowTitle(), u"О программе"_s);
    QCOMPARE(box.size(), QSize(298, 213));
    // Equal limits mean that the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.findChild<QLabel *>(u"ProductName"_s)->text(), u"Tarvelo"_s);
    QCOMPARE(box.findChild<QLabel *>(u"Version"_s)->text(), u"Version 0.0.0.2 beta"_s);
    auto *comments = box.findChild<QLabel *>(u"Comments"_s);
    QCOMPARE(comments->text(), u"Напиши свой парсер! :)"_s);
    QVERIFY(comments->wordWrap());
    auto *ok = box.findChild<QPushButton *>(u"OKButton"_s);
    QCOMPARE(ok->text(), u"OK"_s);
    QVERIFY(ok->isDefault());
    auto *link = box.findChild<QLabel *>(u"Copyright"_s);
    QCOMPARE(link->text(), TAboutBox::homepageAddress());
    QVERIFY(link->font().underline());
}

void TestAboutBox::pictureIsTheShippedGif()
{
    // Read from the resource directly, to check the file's own format and size apart from the
    // label.
    QImageReader reader(u":/app/about.gif"_s);
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.size(), QSize(100, 75));

    TAboutBox box;
    auto *icon = box.findChild<QLabel *>(u"ProgramIcon"_s);
    QCOMPARE(icon->size(), QSize(73, 57));
    QVERIFY(icon->hasScaledContents());
    // The pixmap keeps its full 100 by 75 pixels; the label scales it to 73 by 57 only when
    // painting.
    QCOMPARE(icon->pixmap().size(), QSize(100, 75));
}

void TestAboutBox::linkFollowsTheMouse()
{
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *link = box.findChild<QLabel *>(u"Copyright"_s);
    // A fresh label gives the default text colour, so the check does not depend on the desktop's
    // theme.
    const QColor windowText = QLabel().palette().color(QPalette::WindowText);
    QCOMPARE(link->palette().color(QPalette::WindowText), windowText);

    const QPointF inside(5, 5);
    // The event carries the same point in label, window and screen coordinates.
    QEnterEvent enter(inside, link->mapTo(&box, inside), link->mapToGlobal(inside));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    // After the mouse has left, plain black is expected, not the palette colour the label started
    // with.
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
    // The shape alone would also match an arrow set explicitly; this makes sure the label has no
    // cursor of its own left.
    QVERIFY(!link->testAttribute(Qt::WA_SetCursor));

    // Here the enter event is not built by hand but has to follow from a simulated mouse move.
    QTest::mouseMove(link, QPoint(3, 3));
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

void TestAboutBox::clickOpensTheAddressAndKeepsTheBoxOpen()
{
    QList<QUrl> opened;
    TAboutBox::setUrlOpener([&](const QUrl &url) { opened.append(url); });
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *link = box.findChild<QLabel *>(u"Copyright"_s);

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(opened, QList<QUrl>{QUrl(TAboutBox::homepageAddress())});
    QVERIFY(box.isVisible());

    // The count must stay at 1: only the left button opens the link.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(opened.size(), 1);
}

void TestAboutBox::okCloses()
{
    TAboutBox box;
    box.show();
    // The spy has to be in place before the click, or it would miss the signal.
    QSignalSpy finished(&box, &QDialog::finished);
    QTest::mouseClick(box.findChild<QPushButton *>(u"OKButton"_s), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
}

void TestAboutBox::linkIsReachedAndOpenedByKeyboard()
{
    FocusFrameStyle::install();
    QList<QUrl> opened;
    TAboutBox::setUrlOpener([&](const QUrl &url) { opened.append(url); });
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *link = box.findChild<QLabel *>(u"Copyright"_s);
    auto *ok = box.findChild<QPushButton *>(u"OKButton"_s);
    // Starting from the OK button fixes the tab order under test: one Tab from there must reach
    // the link.
    ok->setFocus();
    QTRY_VERIFY(ok->hasFocus());
    // The picture without focus is the baseline; the link has to look different once it has the
    // focus.
    const QImage unfocused = link->grab().toImage();

    QTest::keyClick(&box, Qt::Key_Tab);
    QTRY_VERIFY(link->hasFocus());
    // The keyboard user sees where the focus went.
    QTRY_VERIFY(link->grab().toImage() != unfocused);

    // Return must open the link and not trigger the default OK button, which would close the box;
    // the last check covers that.
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(opened, QList<QUrl>{QUrl(TAboutBox::homepageAddress())});
    QVERIFY(box.isVisible());
}

TARVELO_TEST_MAIN(TestAboutBox)
#include "TestAboutBox.moc"
