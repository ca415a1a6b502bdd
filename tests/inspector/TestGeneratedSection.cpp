/*
 * Checks, row by row, which of two sources a catalogue write takes its text from. Each row first
 * tells a GeneratedSection what was put in the code box and from which edits, then asks about the
 * present box text and the present edits. The answer depends on what changed in between, so
 * wrote() has to come before sourceFor().
 */
#include "GeneratedSection.h"
#include "SectionGenerator.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(GeneratedSection::Source)

// Which text "Добавить в каталог" writes: the edits, the code box, or the author's choice.
class TestGeneratedSection final : public QObject
{
    Q_OBJECT

private slots:
    void sourceFor_data();
    void sourceFor();
};

namespace {

TRSSAgregator fields(const QString &email)
{
    return {u"http://new.example/add"_s, u"site"_s, {}, {}, {}, {}, email, u","_s};
}

enum class Code { Empty, AsGenerated, ByHand, BlankByHand };

} // namespace

void TestGeneratedSection::sourceFor_data()
{
    QTest::addColumn<bool>("generated");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("editsChanged");
    QTest::addColumn<GeneratedSection::Source>("source");
    using S = GeneratedSection::Source;

    QTest::newRow("empty box") << true << int(Code::Empty) << false << S::Fields;
    QTest::newRow("empty box, edits changed") << true << int(Code::Empty) << true << S::Fields;
    // Blank text counts as an empty box: it differs from the generated code and the edits changed
    // too, yet the answer is Fields, not Ask.
    QTest::newRow("blanks only") << true << int(Code::BlankByHand) << true << S::Fields;
    QTest::newRow("as generated") << true << int(Code::AsGenerated) << false << S::Fields;
    QTest::newRow("as generated, edits changed") << true << int(Code::AsGenerated) << true << S::Fields;
    QTest::newRow("code by hand") << true << int(Code::ByHand) << false << S::Code;
    QTest::newRow("both changed") << true << int(Code::ByHand) << true << S::Ask;
    // Code pasted into a box the program emptied along with the edits.
    QTest::newRow("pasted, edits as emptied") << false << int(Code::ByHand) << false << S::Code;
    QTest::newRow("pasted, edits typed too") << false << int(Code::ByHand) << true << S::Ask;
}

void TestGeneratedSection::sourceFor()
{
    QFETCH(bool, generated);
    QFETCH(int, code);
    QFETCH(bool, editsChanged);
    QFETCH(GeneratedSection::Source, source);

    GeneratedSection section;
    const TRSSAgregator before = fields(u"contact_email"_s);
    const QString text = SectionGenerator::text(before);
    // With generated false the recorded box is empty, so the text set below counts as put there by
    // hand.
    section.wrote(generated ? text : QString(), before);

    QString now;
    switch (Code(code)) {
    case Code::Empty:
        break;
    case Code::AsGenerated:
        now = text;
        break;
    case Code::ByHand:
        // The replacement takes effect only while the generator writes the e-mail line in exactly
        // this form. Otherwise the box stays as generated, and the rows "code by hand" and "both
        // changed" fail.
        now = QString(text).replace(u"field_email=contact_email"_s, u"field_email=by_hand"_s);
        break;
    case Code::BlankByHand:
        now = u" \n "_s;
        break;
    }
    QCOMPARE(section.sourceFor(now, editsChanged ? fields(u"mail_new"_s) : before), source);
}

QTEST_APPLESS_MAIN(TestGeneratedSection)
#include "TestGeneratedSection.moc"
