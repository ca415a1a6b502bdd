/*
 * Checks that copying a text replaces the clipboard's content with plain text, RTF and HTML forms
 * of it, and that a clipboard which does not take them yields an error. The success test goes
 * through the application's real QClipboard, while the failure tests hand in a fake clipboard or a
 * null pointer and compare the error's kind and message. A Status is empty on success, so success
 * is tested with a negation. A separate table pins which edit field name belongs to which button
 * tag.
 */
#include "Clipboard.h"
#include "ClipboardCopy.h"
#include "RtfWriter.h"
#include "TestUtil.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A clipboard that another program holds open: what is put there does not arrive, or only in part.
class RefusingClipboard final : public Clipboard
{
public:
    // OldContent drops the new data, Nothing makes mimeData() return null, and TextOnly takes the
    // plain text but loses the RTF and HTML.
    enum class Keeps { OldContent, Nothing, TextOnly };

    RefusingClipboard(Keeps keeps, const QString &oldText)
        : m_keeps(keeps)
    {
        // With Nothing, m_now stays null and oldText is ignored.
        if (keeps != Keeps::Nothing) {
            m_now = std::make_unique<QMimeData>();
            m_now->setText(oldText);
        }
    }

    void setMimeData(std::unique_ptr<QMimeData> data) override
    {
        // m_now is not null here, since only Nothing leaves it so. The parameter owns the new
        // data, which is freed on return in all three modes.
        if (m_keeps == Keeps::TextOnly)
            m_now->setText(data->text());
    }
    const QMimeData *mimeData() const override { return m_now.get(); }

private:
    Keeps m_keeps;
    std::unique_ptr<QMimeData> m_now;
};

} // namespace

// Lets QVariant carry the enum through addColumn and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(RefusingClipboard::Keeps)

class TestClipboardCopy final : public QObject
{
    Q_OBJECT

private slots:
    void editForTag_data();
    void editForTag();
    void replacesEverythingOnTheClipboard_data();
    void replacesEverythingOnTheClipboard();
    void refusedClipboardIsReported_data();
    void refusedClipboardIsReported();
    void missingClipboardIsReported();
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
    QTest::newRow("SpeedButton7") << 6 << u"edtCategory"_s;
    QTest::newRow("SpeedButton8") << 7 << u"edtDSCShort"_s;
    // Tags outside 0 to 7 give an empty name.
    QTest::newRow("below") << -1 << QString();
    QTest::newRow("above") << 8 << QString();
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
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(before);

    QVERIFY(!ClipboardCopy::copy(QGuiApplication::clipboard(), text));

    const QMimeData *now = QGuiApplication::clipboard()->mimeData();
    QVERIFY(now);
    QVERIFY(!now->hasImage());
    QVERIFY(!now->hasFormat(u"application/x-left-over"_s));
    QCOMPARE(now->text(), text);
    QCOMPARE(now->data(u"text/rtf"_s), RtfWriter::paragraph(text));
    QCOMPARE(now->data(u"application/rtf"_s), RtfWriter::paragraph(text));
    QCOMPARE(now->html(), RtfWriter::htmlParagraph(text));
}

void TestClipboardCopy::refusedClipboardIsReported_data()
{
    QTest::addColumn<RefusingClipboard::Keeps>("keeps");
    QTest::addColumn<QString>("oldText");

    QTest::newRow("keeps what it held") << RefusingClipboard::Keeps::OldContent << u"stale"_s;
    // The text alone would look like success, as old and new are equal. Only the missing RTF shows
    // that nothing arrived.
    QTest::newRow("already held the same text") << RefusingClipboard::Keeps::OldContent << u"Записки"_s;
    QTest::newRow("cannot be read back") << RefusingClipboard::Keeps::Nothing << QString();
    QTest::newRow("takes the text but no RTF") << RefusingClipboard::Keeps::TextOnly << u"stale"_s;
}

void TestClipboardCopy::refusedClipboardIsReported()
{
    QFETCH(RefusingClipboard::Keeps, keeps);
    QFETCH(QString, oldText);
    RefusingClipboard clipboard(keeps, oldText);

    const Status error = ClipboardCopy::copy(clipboard, u"Записки"_s);
    QVERIFY(error);
    QCOMPARE(error->kind(), Error::Kind::ClipboardRefused);
    QCOMPARE(error->message(), u"Не удалось открыть буфер обмена"_s);
}

void TestClipboardCopy::missingClipboardIsReported()
{
    // The typed null selects the overload that takes a QClipboard pointer, which must report an
    // error and not dereference it.
    const Status error = ClipboardCopy::copy(static_cast<QClipboard *>(nullptr), u"x"_s);
    QVERIFY(error);
    QCOMPARE(error->kind(), Error::Kind::ClipboardRefused);
    QCOMPARE(error->message(), u"Не удалось открыть буфер обмена"_s);
}

TARVELO_TEST_MAIN(TestClipboardCopy)
#include "TestClipboardCopy.moc"
