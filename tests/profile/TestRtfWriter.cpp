/*
 * Checks the text that RtfWriter builds: RTF paragraphs with their header and escapes, the
 * Windows-1251 byte chosen for one UTF-16 unit, and an HTML paragraph. The table-driven tests take
 * their rows from the slot of the same name plus _data, which Qt Test runs first. Expected output
 * is spelled out literally, so a change to an escape or to the paragraph ending shows up here.
 */
#include "RtfWriter.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestRtfWriter final : public QObject
{
    Q_OBJECT

private slots:
    void paragraph_data();
    void paragraph();
    void declaresCyrillicFont();
    void fallbackBytes_data();
    void fallbackBytes();
    void html();
};

void TestRtfWriter::paragraph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << u"http://blog.example/"_s << QByteArray("http://blog.example/");
    QTest::newRow("cyrillic") << u"Мой блог"_s
                              << QByteArray("\\u1052\\'cc\\u1086\\'ee\\u1081\\'e9 \\u1073\\'e1\\u1083\\'eb"
                                            "\\u1086\\'ee\\u1075\\'e3");
    QTest::newRow("yo and number sign") << u"Ёё№"_s << QByteArray("\\u1025\\'a8\\u1105\\'b8\\u8470\\'b9");
    QTest::newRow("braces") << u"{a}"_s << QByteArray("\\{a\\}");
    QTest::newRow("backslashes") << u"C:\\dir\\"_s << QByteArray("C:\\\\dir\\\\");
    QTest::newRow("control word lookalike") << u"\\par{"_s << QByteArray("\\\\par\\{");
    QTest::newRow("not in 1251") << u"a日b"_s << QByteArray("a\\u26085?b");
    QTest::newRow("above 32767") << u"\uFFFD"_s << QByteArray("\\u-3?");
    // Each half is written as a unit of its own: 0xD83D is 55357, which wraps to -10179.
    QTest::newRow("surrogate pair") << u"😀"_s << QByteArray("\\u-10179?\\u-8704?");
    // The space ends the control word and is not part of the text.
    QTest::newRow("tab") << u"a\tb"_s << QByteArray("a\\tab b");
}

void TestRtfWriter::paragraph()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, body);

    const QByteArray rtf = RtfWriter::paragraph(text);
    const QByteArray start = "\\fs16 ";
    const QByteArray end = "\\par\r\n}";
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
    QVERIFY2(rtf.endsWith(end), rtf.constData());
    // Cuts out what lies between the first \fs16 and the ending, so the rows need not repeat the
    // header.
    const qsizetype from = rtf.indexOf(start) + start.size();
    QCOMPARE(rtf.mid(from, rtf.size() - end.size() - from), body);
    // Every byte of RTF is 7-bit.
    for (const char c : rtf)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
}

void TestRtfWriter::declaresCyrillicFont()
{
    const QByteArray rtf = RtfWriter::paragraph(u"Привет"_s);
    QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset204 "));
    QVERIFY(rtf.contains("\\ansicpg1251"));
    // One fallback byte per \u, so readers skip exactly the \'xx that follows.
    QVERIFY(rtf.indexOf("\\uc1") < rtf.indexOf("\\u1055"));
}

void TestRtfWriter::fallbackBytes_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("byte");

    QTest::newRow("A") << 0x41 << 0x41;
    QTest::newRow("А cyrillic") << 0x0410 << 0xC0;
    QTest::newRow("я") << 0x044F << 0xFF;
    QTest::newRow("Ђ") << 0x0402 << 0x80;
    QTest::newRow("euro") << 0x20AC << 0x88;
    QTest::newRow("ї") << 0x0457 << 0xBF;
    QTest::newRow("no-break space") << 0x00A0 << 0xA0;
    QTest::newRow("é lacks a byte") << 0x00E9 << int('?');
    QTest::newRow("0x98 is unassigned") << 0x0000 + 0x98 << int('?');
}

void TestRtfWriter::fallbackBytes()
{
    QFETCH(int, unit);
    QFETCH(int, byte);
    // Where char is signed, 0xC0 would arrive as -64 and not equal the 192 in the table.
    QCOMPARE(static_cast<unsigned char>(RtfWriter::toWindows1251(char16_t(unit))), byte);
}

void TestRtfWriter::html()
{
    QCOMPARE(RtfWriter::htmlParagraph(u"<a href=\"x\">Я & ты</a>"_s),
             u"<html><head><meta charset=\"utf-8\"></head><body><p>&lt;a href=&quot;x&quot;&gt;Я &amp; ты&lt;/a&gt;"
             u"</p></body></html>"_s);
}

QTEST_APPLESS_MAIN(TestRtfWriter)
#include "TestRtfWriter.moc"
