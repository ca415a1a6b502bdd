/*
 * Loads small HTML pages into a web engine page, lets the form filler type a profile into them,
 * and checks what it reports and what it leaves behind. The table cases pass a page body, a
 * catalogue entry and a profile to the fixture, then compare the resulting report as one line of
 * text. Each body is also looked up without typing, and the two reports must agree. Other tests
 * check the Russian status line, pages that alter what was typed, and the tint put on filled
 * fields. Qt Test runs init() and cleanup() around every table row, so no page state passes from
 * one case to another.
 */
#include "BlogProfile.h"
#include "FillInput.h"
#include "FillReport.h"
#include "PageFixture.h"
#include "SampleData.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

// addColumn() and QFETCH carry table cells through Qt's meta-type system, so the structs used as
// columns are declared to it.
Q_DECLARE_METATYPE(TRSSAgregator)
Q_DECLARE_METATYPE(BlogProfile)

namespace {

// Built during static initialisation and shared by the cases. It is const, so a case that needs an
// empty title or no keywords changes a copy.
const BlogProfile Profile = SampleData::profile();

// The default delimiter lets the keywords be typed. A null string passed here makes the keywords
// row come out as skipped, which one case below relies on.
TRSSAgregator entry(const QString &delimiter = u", "_s)
{
    return SampleData::selfNamedEntry(delimiter);
}

// One word per row: the outcome, then the kind or the elements, then the warnings.
QString render(const FillReport &report)
{
    QStringList parts;
    for (const FillReportRow &row : report.rows) {
        QString part;
        // There is no default label, so a compiler that checks switches over enums can point here
        // when an outcome is added. Without its own case, a new outcome would render as empty
        // text.
        switch (row.outcome) {
        case FillReportRow::Outcome::Filled:
            // One row can fill several elements, as when an input and a text area both answer to
            // dsc: INPUT[0]+TEXTAREA#dsc.
            part = row.elements.join(u'+');
            break;
        case FillReportRow::Outcome::Missing:
            part = u"missing"_s;
            break;
        case FillReportRow::Outcome::NotTextField:
            part = u"not text: "_s + row.kind;
            break;
        case FillReportRow::Outcome::Skipped:
            part = u"skipped"_s;
            break;
        case FillReportRow::Outcome::Differs:
            part = u"differs"_s;
            break;
        case FillReportRow::Outcome::Failed:
            part = u"failed"_s;
            break;
        case FillReportRow::Outcome::Hidden:
            part = u"hidden"_s;
            break;
        case FillReportRow::Outcome::NoChoice:
            part = u"choose"_s;
            break;
        }
        // Warnings do not replace the outcome. A read-only field that was filled renders as
        // "INPUT[0] readonly", and several warnings would follow one another in this fixed order.
        if (row.warnings.testFlag(FillReportRow::ReadOnly))
            part += u" readonly"_s;
        if (row.warnings.testFlag(FillReportRow::Disabled))
            part += u" disabled"_s;
        if (row.warnings.testFlag(FillReportRow::TooLong))
            part += u" too long"_s;
        parts << part;
    }
    return parts.join(u" | "_s);
}

} // namespace

class TestFillReport final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outcomes_data();
    void outcomes();
    void statusLine_data();
    void statusLine();
    void lookUpChangesNothing();
    void reportNeverClaimsARewrittenValue();
    void tintLeavesSubmittedDataAlone();

private:
    std::unique_ptr<PageFixture> m_page;
};

void TestFillReport::init()
{
    m_page = std::make_unique<PageFixture>();
}

void TestFillReport::cleanup()
{
    // Frees the engine page as soon as the case ends, so it does not live on until the test object
    // itself is destroyed.
    m_page.reset();
}

void TestFillReport::outcomes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<TRSSAgregator>("entry");
    QTest::addColumn<BlogProfile>("profile");
    QTest::addColumn<QString>("expected"); // the six rows in mapping order

    // The number in brackets counts elements of that tag in document order. The title input is
    // reported by its id but still takes index 2, which is why the e-mail is INPUT[3] and not
    // INPUT[2].
    const QString all = u"<input name=url><input name=rss><input id=title><textarea name=dsc></textarea>"
                        u"<input type=email name=email><input name=keys>"_s;
    QTest::newRow("every row filled") << all << entry() << Profile
                                      << u"INPUT[0] | INPUT[1] | INPUT#title | TEXTAREA[0] | INPUT[3] | INPUT[4]"_s;
    QTest::newRow("input and text area of one row")
        << u"<input name=dsc><textarea id=dsc></textarea>"_s << entry() << Profile
        << u"missing | missing | missing | INPUT[0]+TEXTAREA#dsc | missing | missing"_s;
    // A field that has the right name but cannot take text is told apart from a missing one, and
    // its kind is kept for the message. Hidden inputs and number inputs belong to this group too.
    QTest::newRow("non-text fields by name")
        << u"<input type=password name=url><input type=hidden name=rss><select name=title></select>"
           u"<input type=checkbox name=dsc><input type=number name=email><div contenteditable name=keys></div>"_s
        << entry() << Profile
        << u"not text: password | not text: hidden | not text: select | not text: checkbox | not text: number"
           u" | not text: contenteditable"_s;
    // The id URL in capitals still answers to url, so letter case does not matter there. A plain
    // div with a matching id is no field at all and counts as missing, while an editable paragraph
    // is reported as not text.
    QTest::newRow("non-text fields by id")
        << u"<input type=password id=URL><input type=hidden id=rss><select id=title></select>"
           u"<button id=dsc></button><div id=email>e-mail</div><p contenteditable id=keys></p>"_s
        << entry() << Profile
        << u"not text: password | not text: hidden | not text: select | not text: button | missing"
           u" | not text: contenteditable"_s;
    // The unsuitable element comes first in the page, yet the row must report the usable one and
    // say nothing of the password.
    QTest::newRow("a text field after a password wins")
        << u"<input type=password name=url><input name=url>"_s << entry() << Profile
        << u"INPUT[1] | missing | missing | missing | missing | missing"_s;

    // The page still has inputs for both cleared names. They must be skipped because the catalogue
    // names no field, and the other inputs keep their indexes, so the keywords stay at INPUT[4].
    TRSSAgregator someEmpty = entry();
    someEmpty.field_rss_url.clear();
    someEmpty.field_email.clear();
    QTest::newRow("empty catalogue fields skipped")
        << all << someEmpty << Profile << u"INPUT[0] | skipped | INPUT#title | TEXTAREA[0] | skipped | INPUT[4]"_s;
    QTest::newRow("keywords without delimiter skipped")
        << all << entry(QString()) << Profile
        << u"INPUT[0] | INPUT[1] | INPUT#title | TEXTAREA[0] | INPUT[3] | skipped"_s;
    BlogProfile noKeys = Profile;
    noKeys.keys.clear();
    QTest::newRow("no keywords skipped") << all << entry() << noKeys
                                         << u"INPUT[0] | INPUT[1] | INPUT#title | TEXTAREA[0] | INPUT[3] | skipped"_s;
    // Contrast with the keywords above: an empty title is a value to type, so its row counts as
    // filled, while empty keywords skip theirs.
    BlogProfile noTitle = Profile;
    noTitle.title.clear();
    QTest::newRow("an empty profile field is still typed")
        << all << entry() << noTitle << u"INPUT[0] | INPUT[1] | INPUT#title | TEXTAREA[0] | INPUT[3] | INPUT[4]"_s;

    // The limits are measured against the sample texts. The title "Заметки" has 7 characters and
    // exceeds 3, so it is too long; the description "Описание" has exactly 8 and fits its limit of
    // 8, so it gets no warning. The rss input is disabled only through its fieldset, which must
    // count as well.
    QTest::newRow("warnings")
        << u"<input name=url readonly><fieldset disabled><input name=rss></fieldset><input name=title maxlength=3>"
           u"<textarea name=dsc maxlength=8></textarea><input name=email disabled maxlength=100>"_s
        << entry() << Profile
        << u"INPUT[0] readonly | INPUT[1] disabled | INPUT[2] too long | TEXTAREA[0]"
           u" | INPUT[3] disabled | missing"_s;
}

void TestFillReport::outcomes()
{
    QFETCH(QString, body);
    QFETCH(TRSSAgregator, entry);
    QFETCH(BlogProfile, profile);
    QFETCH(QString, expected);

    m_page->load(body);
    const FillResult result = m_page->fill(profileMapping(entry, profile));
    QCOMPARE(render(result.report), expected);
    QCOMPARE(result.report.rows.size(), 6);
    // The rendered line shows no field names, so checking the first and last row ties its
    // positions to the mapping order.
    QCOMPARE(result.report.rows.at(0).catalogueField, u"field_url"_s);
    QCOMPARE(result.report.rows.at(5).catalogueField, u"field_keys"_s);
    // Holds even for the bodies with missing fields: a fill through the fixture does not go on
    // waiting for them.
    QVERIFY(!result.watching);

    // A look-up finds the same fields without typing (skipped only where the catalogue has no name).
    m_page->load(body);
    FillReport lookUp;
    bool done = false;
    // The answer comes through a callback, so the event loop has to run until the flag is set, for
    // at most 20 seconds.
    lookUpFields(m_page->model(), entry, [&](const FillReport &report) {
        lookUp = report;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    QVERIFY(lookUp.lookUp);
    for (qsizetype i = 0; i < lookUp.rows.size(); ++i) {
        const FillReportRow &found = lookUp.rows.at(i);
        const FillReportRow &typed = result.report.rows.at(i);
        // A look-up is given no profile. With empty keywords the fill skips the last row, but the
        // look-up still finds INPUT[4], so that pair is not compared. Where the catalogue has no
        // name both sides are skipped, and the pair is compared.
        if (typed.outcome == FillReportRow::Outcome::Skipped && found.outcome != FillReportRow::Outcome::Skipped)
            continue;
        // Warnings are left out of the comparison, since a look-up has no value to measure against
        // maxlength.
        QCOMPARE(found.outcome, typed.outcome);
        QCOMPARE(found.elements, typed.elements);
        QCOMPARE(found.kind, typed.kind);
    }
}

// An httpStatus of 0 and a step of 1 are the neutral values: neither adds a prefix to the line.
void TestFillReport::statusLine_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all filled") << u"<input name=url><input name=rss><input name=title><textarea name=dsc></textarea>"
                                   u"<input name=email><input name=keys>"_s
                                << 0 << 1 << u"Заполнено полей: 6 из 6"_s;
    // The numbers add up to the six rows: url and keys are filled, title and dsc are missing, rss
    // and email are not text. Only the last group names the kind of element in brackets.
    QTest::newRow("missing and not text")
        << u"<input name=url><input type=password name=rss><select name=email></select><input name=keys>"_s << 200 << 1
        << u"Заполнено полей: 2 из 6; нет на странице: title, dsc; не текстовое поле: rss (password), email (select)"_s;
    QTest::newRow("HTTP error status") << u"<input name=url>"_s << 404 << 1
                                       << u"HTTP 404: Заполнено полей: 1 из 6; нет на странице: rss, title, dsc,"
                                          u" email, keys"_s;
    // The boundaries: 400 is the first error status, 399 none.
    QTest::newRow("HTTP 400") << u"<input name=url>"_s << 400 << 1
                              << u"HTTP 400: Заполнено полей: 1 из 6; нет на странице: rss, title, dsc, email, keys"_s;
    QTest::newRow("HTTP 399") << u"<input name=url>"_s << 399 << 1
                              << u"Заполнено полей: 1 из 6; нет на странице: rss, title, dsc, email, keys"_s;
    // After the step prefix the sentence goes on in lower case, whereas after the HTTP prefix it
    // keeps its capital letter.
    QTest::newRow("second step") << u"<input name=url>"_s << 0 << 2
                                 << u"Шаг 2: заполнено полей: 1 из 6; нет на странице: rss, title, dsc, email, keys"_s;
}

void TestFillReport::statusLine()
{
    QFETCH(QString, body);
    QFETCH(int, httpStatus);
    QFETCH(int, step);
    QFETCH(QString, expected);

    m_page->load(body);
    FillReport report = m_page->fill(profileMapping(entry(), Profile)).report;
    // Status and step are written straight into the finished report, so an error status can be
    // tested without a server that returns it.
    report.httpStatus = httpStatus;
    report.step = step;
    QCOMPARE(report.statusLine(), expected);
}

void TestFillReport::lookUpChangesNothing()
{
    // Listening in the capture phase on the document counts an input event in either field before
    // the field's own listeners could stop it.
    m_page->load(u"<input name=url value=old><textarea name=dsc></textarea><script>"
                 u"window.events = 0; document.addEventListener('input', function () { ++window.events; }, true);"
                 u"</script>"_s);
    // The markup shows added attributes, such as a tint in style, but not a value set by script.
    // That is why the input's value is compared separately below.
    const QString before = m_page->evaluateIsolated(u"document.body.innerHTML"_s).toString();
    bool done = false;
    FillReport report;
    lookUpFields(m_page->model(), entry(), [&](const FillReport &answer) {
        report = answer;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    QCOMPARE(render(report), u"INPUT[0] | missing | missing | TEXTAREA[0] | missing | missing"_s);
    QCOMPARE(m_page->evaluateIsolated(u"document.body.innerHTML"_s).toString(), before);
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('input').value"_s).toString(), u"old"_s);
    // The counter is a global of the page's own scripts. An isolated world shares the document but
    // not such variables, so this one is read through the page itself.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), u"window.events"_s).toInt(), 0);
}

void TestFillReport::reportNeverClaimsARewrittenValue()
{
    // The page's listeners rewrite one field and throw away another as soon as they are typed into.
    m_page->load(u"<input name=url><div id=box><input name=title></div><script>"
                 u"document.querySelector('[name=url]').addEventListener('input', function (e) {"
                 u"  e.target.value = e.target.value.toUpperCase(); });"
                 u"document.querySelector('[name=title]').addEventListener('change', function () {"
                 u"  document.getElementById('box').innerHTML = '<input name=title>'; });"
                 u"</script>"_s);
    const FillResult result = m_page->fill(profileMapping(entry(), Profile));
    // Both fields were typed into, so the result lists two, yet the report calls neither filled.
    // The address was turned into capitals and differs. The title's input left the page with its
    // box, and the empty one put in its place does not count.
    QCOMPARE(result.filled.size(), 2);
    QCOMPARE(render(result.report), u"differs | missing | missing | missing | missing | missing"_s);
}

void TestFillReport::tintLeavesSubmittedDataAlone()
{
    m_page->load(u"<form><input name=url style='color: red'><textarea name=dsc></textarea><input name=other></form>"_s);
    // Encodes the form's data as a submission would, so anything the fill added to the form would
    // show up in this string.
    const QString script = u"new URLSearchParams(new FormData(document.querySelector('form'))).toString()"_s;
    m_page->fill(profileMapping(entry(), Profile));
    const QString submitted = m_page->evaluateIsolated(script).toString();
    QCOMPARE(submitted,
             u"url=http%3A%2F%2Fblog.example%2F&dsc=%D0%9E%D0%BF%D0%B8%D1%81%D0%B0%D0%BD%D0%B8%D0%B5&other="_s);
    QCOMPARE(m_page->evaluateIsolated(u"getComputedStyle(document.querySelector('[name=dsc]')).backgroundColor"_s)
                 .toString(),
             u"rgb(232, 240, 254)"_s);
    // The untouched field shows that the colour marks filled fields and is not a style of the
    // whole form.
    QCOMPARE(m_page->evaluateIsolated(u"getComputedStyle(document.querySelector('[name=other]')).backgroundColor"_s)
                     .toString()
                 == u"rgb(232, 240, 254)"_s,
             false);

    // The author's own typing takes the tint away and leaves the page's own style as it was.
    QWebEngineView view;
    // Key events need a shown window with focus. setPage() leaves ownership with the fixture, and
    // the local view is gone before cleanup() frees the page.
    view.setPage(m_page->page());
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    m_page->evaluateIsolated(u"document.querySelector('[name=url]').focus()"_s);
    QTRY_VERIFY_WITH_TIMEOUT(view.focusProxy() && view.focusProxy()->hasFocus(), 20000);
    // A key sent before the renderer has put its caret in the field is lost, so type until one lands.
    const auto typedValue
        = [this] { return m_page->evaluateIsolated(u"document.querySelector('[name=url]').value"_s).toString(); };
    // Compares the start and not the whole value, because a key that lands late can leave more
    // than one x after the address.
    for (int attempt = 0; attempt < 10 && !typedValue().startsWith(u"http://blog.example/x"_s); ++attempt) {
        m_page->evaluateIsolated(u"document.querySelector('[name=url]').focus()"_s);
        QTest::keyClick(view.focusProxy(), Qt::Key_X);
        // Typing may be lost before the page takes the focus: the loop tries again.
        (void)QTest::qWaitFor([&] { return typedValue() != u"http://blog.example/"_s; }, 2000);
    }
    QVERIFY(typedValue().startsWith(u"http://blog.example/x"_s));
    // The page wrote the style without a semicolon. The browser adds it when it writes the
    // attribute out again after a script has changed the style, so only the page's own colour is
    // left.
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('[name=url]').getAttribute('style')"_s).toString(),
             u"color: red;"_s);
    // Typing in one field clears the tint of that field alone; the description keeps its own.
    QCOMPARE(m_page->evaluateIsolated(u"getComputedStyle(document.querySelector('[name=dsc]')).backgroundColor"_s)
                 .toString(),
             u"rgb(232, 240, 254)"_s);
}

TARVELO_TEST_MAIN(TestFillReport)
#include "TestFillReport.moc"
