#include "ClipboardCopy.h"
#include "RtfWriter.h"
#include "TestUtil.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

class TestClipboardCopy final : public QObject
{
    Q_OBJECT

private slots:
    void editForTag_data();
    void editForTag();
    void replacesEverythingOnTheClipboard_data();
    void replacesEverythingOnTheClipboard();
};

void TestClipboardCopy::editForTag_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("edit");

    QTest::newRow("SpeedButton1") << 0 << u"edtURL"_s;
    QTest::newRow("SpeedButton2") << 1 << u"edtTitle"_s;
    QTest::newRow("SpeedButton6") << 2 << u"edtRSSURL"_s;
    QTest::newRow("SpeedButton3") << 3 << u"edtEmail"_s;
    QTest::newRow("SpeedButton4") << 4 << u"edtKeys"_s;
    QTest::newRow("SpeedButton5") << 5 << u"edtDSC"_s;
    QTest::newRow("below") << -1 << QString();
    QTest::newRow("above") << 6 << QString();
}

void TestClipboardCopy::editForTag()
{
    QFETCH(int, tag);
    QFETCH(QString, edit);
    QCOMPARE(ClipboardCopy::editNameForTag(tag), edit);
}

void TestClipboardCopy::replacesEverythingOnTheClipboard_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("cyrillic title") << u"Записки программиста"_s;
    QTest::newRow("markup characters") << u"<b>{x}</b> & \\"_s;
    QTest::newRow("empty") << QString();
}

void TestClipboardCopy::replacesEverythingOnTheClipboard()
{
    QFETCH(QString, text);

    auto *before = new QMimeData;
    before->setImageData(QImage(4, 4, QImage::Format_RGB32));
    before->setData(u"application/x-left-over"_s, "stale");
    before->setText(u"stale"_s);
    QGuiApplication::clipboard()->setMimeData(before);

    ClipboardCopy::copy(QGuiApplication::clipboard(), text);

    const QMimeData *now = QGuiApplication::clipboard()->mimeData();
    QVERIFY(now);
    QVERIFY(!now->hasImage());
    QVERIFY(!now->hasFormat(u"application/x-left-over"_s));
    QCOMPARE(now->text(), text);
    QCOMPARE(now->data(u"text/rtf"_s), RtfWriter::paragraph(text));
    QCOMPARE(now->data(u"application/rtf"_s), RtfWriter::paragraph(text));
    QCOMPARE(now->html(), RtfWriter::htmlParagraph(text));
}

TARVELO_TEST_MAIN(TestClipboardCopy)
#include "TestClipboardCopy.moc"
