/*
 * Checks how fillInput and fillRows choose form fields by name and type into them, driving small
 * HTML pages loaded into a PageFixture. A test loads its markup, runs a fill, then compares the
 * returned labels of filled elements, the values left in the page, or both. Values are mostly read
 * through evaluateIsolated, which overrides made by page scripts do not reach, while
 * evaluateJavaScriptSync shows what those scripts themselves see. The fixture is rebuilt around
 * each test row, so rows share no page state.
 */
#include "FillInput.h"
#include "PageFixture.h"
#include "TestUtil.h"

#include <memory>

using namespace Qt::StringLiterals;

// Page scripts are a test's fixtures here: each is a minimal page showing one rule of the field search.
class TestFillInput final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a data slot with its test by the _data suffix, so the two must be renamed
    // together or QFETCH finds no columns.
    void fillsFirstMatchingField_data();
    void fillsFirstMatchingField();
    void inputTypes_data();
    void inputTypes();
    void fieldInFrameIsFilled();
    void rowsTypedInOrder();
    void namesAndValuesAreData_data();
    void namesAndValuesAreData();
    void hostilePageCannotBreakFill();
    void pageListeningToInputEventsSeesValues();

private:
    // Covers the top document only, so fields inside a frame need their own script. One empty
    // field gives an empty string and two give "|", which is how the expected values below are
    // written.
    QString values() { return m_page->evaluateIsolated(ValuesScript).toString(); }

    // A NodeList has no map of its own, so the one from Array is borrowed.
    static inline const QString ValuesScript
        = u"Array.prototype.map.call(document.querySelectorAll('input,textarea'), function (e) { return e.value; })"
          u".join('|')"_s;

    // Null outside the span between init and cleanup.
    std::unique_ptr<PageFixture> m_page;
};

void TestFillInput::init()
{
    // Qt Test runs init before each data row as well as each plain test, so a value or global left
    // by one row cannot satisfy the next.
    m_page = std::make_unique<PageFixture>();
}

void TestFillInput::cleanup()
{
    m_page.reset();
}

void TestFillInput::fillsFirstMatchingField_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("expectedValues"); // every input's and text area's value, in document order
    // A label is the tag followed by #id when the element has an id, even if it matched by name.
    // Otherwise it is the zero-based position among elements of that tag, counting those that were
    // skipped.
    QTest::addColumn<QStringList>("expectedFilled");

    QTest::newRow("name, other case") << u"<input name=Title>"_s << u"title"_s << u"v"_s << QStringList{u"INPUT[0]"_s};
    QTest::newRow("id, other case") << u"<input name=other id=Title>"_s << u"TITLE"_s << u"v"_s
                                    << QStringList{u"INPUT#Title"_s};
    // The two ends of the alphabet catch an off-by-one in the range of letters that are
    // case-folded.
    QTest::newRow("a and z, other case") << u"<input name=aZ>"_s << u"Az"_s << u"v"_s << QStringList{u"INPUT[0]"_s};
    QTest::newRow("whole name only") << u"<input name=Titles><input id=Titl><input name=' Title'>"_s << u"Title"_s
                                     << u"||"_s << QStringList();
    // Unicode upper-casing turns ı into I, so a comparison built on toUpperCase would match here.
    // Only ASCII letters may be folded.
    QTest::newRow("dotless i is not I") << u"<input name='tıtle'>"_s << u"TITLE"_s << QString() << QStringList();
    // Upper-casing ß gives SS, which would also make names of different lengths equal.
    QTest::newRow("sharp s is not SS") << u"<input name='straße'>"_s << u"STRASSE"_s << QString() << QStringList();
    QTest::newRow("Cyrillic case counts") << u"<input name='Имя'>"_s << u"имя"_s << QString() << QStringList();
    QTest::newRow("Cyrillic name") << u"<input name='Имя'>"_s << u"Имя"_s << u"v"_s << QStringList{u"INPUT[0]"_s};
    QTest::newRow("password left alone") << u"<input type=password name=f>"_s << u"f"_s << QString() << QStringList();
    // Inputs and text areas are searched separately, so one name can fill one of each, but no more
    // than one.
    QTest::newRow("input and text area both") << u"<input name=f><textarea name=f></textarea>"_s << u"f"_s << u"v|v"_s
                                              << QStringList{u"INPUT[0]"_s, u"TEXTAREA[0]"_s};
    QTest::newRow("only the first of two")
        << u"<input name=f><input name=f>"_s << u"f"_s << u"v|"_s << QStringList{u"INPUT[0]"_s};
    // Name and id rank equally and document order decides: the first input matches by id and wins,
    // leaving the second empty.
    QTest::newRow("earlier id before later name")
        << u"<input id=f name=a><input name=f>"_s << u"f"_s << u"v|"_s << QStringList{u"INPUT#f"_s};
    // A password field neither takes the value nor ends the search. It still counts towards the
    // position, hence INPUT[1].
    QTest::newRow("walk goes past a password")
        << u"<input type=password name=f><input name=f>"_s << u"f"_s << u"|v"_s << QStringList{u"INPUT[1]"_s};
    QTest::newRow("only the first text area") << u"<textarea id=f></textarea><textarea name=f></textarea>"_s << u"F"_s
                                              << u"v|"_s << QStringList{u"TEXTAREA#f"_s};
    QTest::newRow("text area without input")
        << u"<input name=g><textarea name=f></textarea>"_s << u"f"_s << u"|v"_s << QStringList{u"TEXTAREA[0]"_s};
    // Elements without a name or id report empty strings for both, so a plain comparison with an
    // empty field name would match them.
    QTest::newRow("empty name matches nothing")
        << u"<input><textarea></textarea>"_s << QString() << u"|"_s << QStringList();
    QTest::newRow("form controls outside a form")
        << u"<form><input name=a></form><div><input name=f></div>"_s << u"f"_s << u"|v"_s << QStringList{u"INPUT[1]"_s};
}

void TestFillInput::fillsFirstMatchingField()
{
    QFETCH(QString, body);
    QFETCH(QString, fieldName);
    QFETCH(QString, expectedValues);
    QFETCH(QStringList, expectedFilled);

    m_page->load(body);
    // The labels show what the fill claims to have done; the values then prove it and show that no
    // other field changed.
    QCOMPARE(m_page->fillInput(fieldName, u"v"_s), expectedFilled);
    QCOMPARE(values(), expectedValues);
}

void TestFillInput::inputTypes_data()
{
    QTest::addColumn<QString>("typeAttribute");
    QTest::addColumn<bool>("filled");

    QTest::newRow("none") << QString() << true;
    QTest::newRow("text") << u"type=text"_s << true;
    QTest::newRow("TEXT") << u"type=TEXT"_s << true;
    // HTML treats an unrecognised type as text, so the decision has to rest on the resolved type
    // and not on the attribute as written.
    QTest::newRow("unknown word reads text") << u"type=bogus"_s << true;
    QTest::newRow("email") << u"type=email"_s << true;
    QTest::newRow("url") << u"type=url"_s << true;
    QTest::newRow("search") << u"type=search"_s << true;
    QTest::newRow("tel") << u"type=tel"_s << true;
    QTest::newRow("password") << u"type=password"_s << false;
    QTest::newRow("hidden") << u"type=hidden"_s << false;
    QTest::newRow("checkbox") << u"type=checkbox"_s << false;
    QTest::newRow("radio") << u"type=radio"_s << false;
    QTest::newRow("submit") << u"type=submit"_s << false;
    QTest::newRow("file") << u"type=file"_s << false;
    QTest::newRow("number") << u"type=number"_s << false;
    QTest::newRow("date") << u"type=date"_s << false;
}

void TestFillInput::inputTypes()
{
    QFETCH(QString, typeAttribute);
    QFETCH(bool, filled);

    m_page->load(u"<input %1 name=f value=old>"_s.arg(typeAttribute));
    // Read back after loading because the browser may discard "old": a number, date or file input
    // starts out empty, while a hidden one keeps it.
    const QString before = values();
    const QString value = u"me@blog.example"_s;
    QCOMPARE(m_page->fillInput(u"f"_s, value).size(), filled ? 1 : 0);
    QCOMPARE(values(), filled ? value : before);
}

// The page's own fields come first; a frame of the same origin is searched after them.
void TestFillInput::fieldInFrameIsFilled()
{
    m_page->load(u"<iframe srcdoc=\"<input name=f><textarea name=f></textarea>\"></iframe><input name=g>"_s);
    // Makes sure the frame's document has loaded with both fields, so that a failure below points
    // to the fill and not to the fixture.
    QCOMPARE(m_page
                 ->evaluateIsolated(
                     u"document.querySelector('iframe').contentDocument.querySelectorAll('[name=f]').length"_s)
                 .toInt(),
             2);
    // Positions run on across documents: the page's own input g takes INPUT[0], so the frame's
    // input becomes INPUT[1].
    QCOMPARE(m_page->fillInput(u"f"_s, u"v"_s), (QStringList{u"INPUT[1]"_s, u"TEXTAREA[0]"_s}));
    QCOMPARE(m_page
                 ->evaluateIsolated(u"Array.prototype.map.call(document.querySelector('iframe').contentDocument"
                                    u".querySelectorAll('[name=f]'), function (e) { return e.value; }).join('|')"_s)
                 .toString(),
             u"v|v"_s);
}

void TestFillInput::rowsTypedInOrder()
{
    m_page->load(u"<input name=a><input name=b><textarea name=c></textarea>"_s);
    // The missing name adds no label and does not stop later rows. "A" matches field a again and
    // overwrites 1 with 3, so INPUT[0] is listed twice and the values end as 3, 4 and 2.
    const QStringList filled = m_page->fillRows(
        {{u"a"_s, u"1"_s}, {u"missing"_s, u"x"_s}, {u"c"_s, u"2"_s}, {u"A"_s, u"3"_s}, {u"b"_s, u"4"_s}});
    QCOMPARE(filled, (QStringList{u"INPUT[0]"_s, u"TEXTAREA[0]"_s, u"INPUT[0]"_s, u"INPUT[1]"_s}));
    QCOMPARE(values(), u"3|4|2"_s);
}

void TestFillInput::namesAndValuesAreData_data()
{
    QTest::addColumn<QString>("nameAttribute"); // as written in the page, HTML-escaped
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("value");

    // Mixes ways to break out of a quoted script string and out of a script element. Run as script
    // it would set window.pwned; parsed as HTML it would add an image.
    const QString nasty = u"'\"\\</script><img src=x onerror=\"window.pwned=1\">');window.pwned=1;//"_s;
    QTest::newRow("quotes and script end") << u"a&quot;b\\c&lt;/script&gt;'"_s << u"a\"b\\c</script>'"_s << nasty;
    // U+2028 and U+2029 were line terminators inside JavaScript string literals before ES2019, so
    // unescaped they could cut a generated script short.
    QTest::newRow("line separators") << u"x&#x2028;y"_s << u"x\u2028y"_s << u"до\u2028после\u2029конец"_s;
    QTest::newRow("Cyrillic") << u"Описание"_s << u"Описание"_s << u"Блог о путешествиях: «Заметки»"_s;
    // The name is six literal characters. If an escape were decoded on the way it would become "A"
    // and hit the extra input of that name.
    QTest::newRow("backslash escapes stay text") << u"\\u0041"_s << u"\\u0041"_s << u"\\n\\x41\\u0041"_s;
    QTest::newRow("JSON-looking value") << u"f"_s << u"f"_s << u"\"}); window.pwned=1; ({\""_s;
}

void TestFillInput::namesAndValuesAreData()
{
    QFETCH(QString, nameAttribute);
    QFETCH(QString, fieldName);
    QFETCH(QString, value);

    // The one argument replaces both %1 places, giving the input and the text area the same name.
    // The attribute is double-quoted, so a quote in the name must arrive as &quot;.
    m_page->load(u"<input name=\"%1\"><textarea name=\"%1\"></textarea><input name=A>"_s.arg(nameAttribute));
    QCOMPARE(m_page->fillInput(fieldName, value).size(), 2);
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('input').value"_s).toString(), value);
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('textarea').value"_s).toString(), value);
    // The input named A must stay empty, which shows that the name was not unescaped into a
    // different one.
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelectorAll('input')[1].value"_s).toString(), QString());
    // Asked in the page's own world, where an injected handler or script element would have left
    // the variable.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), u"typeof window.pwned"_s).toString(), u"undefined"_s);
    QCOMPARE(m_page->evaluateIsolated(u"document.images.length"_s).toInt(), 0);
}

void TestFillInput::hostilePageCannotBreakFill()
{
    // The page's own scripts sabotage everything a fill script in the page's world would rely on.
    m_page->load(
        u"<input name=f id=i><textarea name=f></textarea><script>"
        u"var boom = function () { throw new Error('sabotage'); };"
        u"[HTMLInputElement, HTMLTextAreaElement].forEach(function (c) {"
        u"  Object.defineProperty(c.prototype, 'value', { get: function () { return 'fake'; }, set: boom }); });"
        u"Document.prototype.getElementsByTagName = function () { return []; };"
        u"document.getElementsByTagName = function () { return []; };"
        u"Document.prototype.querySelectorAll = function () { return []; };"
        u"EventTarget.prototype.dispatchEvent = boom;"
        u"window.Event = boom;"
        u"Object.getOwnPropertyDescriptor = boom;"
        u"String.prototype.charCodeAt = function () { return 0x61; };"
        u"String.fromCharCode = function () { return 'z'; };"
        u"['push', 'slice', 'map', 'forEach', 'join', 'indexOf'].forEach(function (m) { Array.prototype[m] = boom; });"
        u"</script>"_s);
    // Confirms that the overrides took effect, since otherwise the test would pass without proving
    // anything.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), u"document.querySelector('input').value"_s).toString(),
             u"fake"_s);

    // The capital F brings case folding into play while the page's charCodeAt and fromCharCode
    // give wrong answers.
    QCOMPARE(m_page->fillInput(u"F"_s, u"Значение"_s), (QStringList{u"INPUT#i"_s, u"TEXTAREA[0]"_s}));
    // ValuesScript itself uses map, join and querySelectorAll, all replaced by the page, so this
    // reading works only because it runs isolated.
    QCOMPARE(values(), u"Значение|Значение"_s);
}

void TestFillInput::pageListeningToInputEventsSeesValues()
{
    // Like a React form: the page keeps its own copy of each value, updated only from "input" events,
    // and ignores an event when the element's value equals the last one it saw set through `value`.
    m_page->load(u"<input name=title><textarea name=about></textarea><script>"
                 u"window.seen = {}; window.changes = 0;"
                 u"document.querySelectorAll('input,textarea').forEach(function (el) {"
                 u"  var native = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(el), 'value');"
                 u"  var last = native.get.call(el);"
                 u"  Object.defineProperty(el, 'value', { configurable: true,"
                 u"    get: function () { return native.get.call(el); },"
                 u"    set: function (v) { last = String(v); native.set.call(el, v); } });"
                 u"  el.addEventListener('input', function () {"
                 u"    var now = native.get.call(el); if (now !== last) { last = now; window.seen[el.name] = now; } });"
                 u"});"
                 u"document.addEventListener('change', function () { ++window.changes; });"
                 u"</script>"_s);

    // Assigning through the page's own value property would set last to the new text first, and
    // the input event would then look like no change. The value has to reach the native setter
    // directly, with the event sent afterwards.
    m_page->fillRows({{u"title"_s, u"Заметки"_s}, {u"about"_s, u"Про поездки"_s}});
    // The keys appear in the order they were first set, so this also checks that title was filled
    // before about.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), u"JSON.stringify(window.seen)"_s).toString(),
             u"{\"title\":\"Заметки\",\"about\":\"Про поездки\"}"_s);
    // One change event for each filled field. The listener sits on the document, so the events
    // must bubble.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), u"window.changes"_s).toInt(), 2);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// so its meta-object code has to be compiled here.
TARVELO_TEST_MAIN(TestFillInput)
#include "TestFillInput.moc"
