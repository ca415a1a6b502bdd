/*
 * Fills small HTML forms through PageFixture and checks both what ends up in the fields and what
 * the FillReport tells the author. The helpers build the input: profile() supplies the blog's
 * data, entry() says which field name takes which value, and fill() joins the two with
 * profileMapping() and runs them on the loaded page. Tests load a page first, then fill, then read
 * the values back by script. Most are table-driven, with a _data() function giving the markup and
 * the expected report text. A fresh page fixture is made for each test and each row.
 */
#include "BlogProfile.h"
#include "FillInput.h"
#include "FillReport.h"
#include "PageFixture.h"
#include "SampleData.h"
#include "TRSSAgregator.h"
#include "TestUtil.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 255 characters, chosen against the maxlength values in the rows below: too long for 150, an
// exact fit for 255.
const QString LongDescription = QString(255, u'д');

// Categories are separated by semicolons and listed in order of preference; the default puts
// "Путешествия" first.
BlogProfile profile(const QString &categories = u"Путешествия;Фотография;Блоги"_s)
{
    BlogProfile p = SampleData::profile();
    p.category = categories;
    p.dscShort = u"Коротко о блоге"_s;
    return p;
}

// Fields named after themselves: "url", "rss", "title", "summary", "email", "keys", "cat".
TRSSAgregator entry()
{
    TRSSAgregator e{
        u"http://agg.example/"_s, u"url"_s, u"rss"_s, u"title"_s, u"summary"_s, u"keys"_s, u"email"_s, u","_s};
    // The catalogue field is called field_category, while "cat" is the name attribute it points to
    // on the page. rowText() looks rows up by the former, leftToAuthor holds the page's side.
    e.field_category = u"cat"_s;
    return e;
}

// The row's line for the report panel, found by its catalogue field.
QString rowText(const FillReport &report, const QString &catalogueField)
{
    // Returns the first matching row. A missing row gives "no row" instead of an empty string, so
    // a failed comparison shows plainly that the field was never reported.
    for (const FillReportRow &row : report.rows) {
        if (row.catalogueField == catalogueField)
            return row.text();
    }
    return u"no row"_s;
}

} // namespace

// A fill that covers the whole form: the category, what only the author can fill, hidden traps, lengths
// and patterns.
class TestWholeFormFill final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void category_data();
    void category();
    void authorFields_data();
    void authorFields();
    void authorFieldsAreNeverTouched();
    void hiddenFieldNotFilled_data();
    void hiddenFieldNotFilled();
    void hiddenFieldFilledOnceShown();
    void lengthsAndPatterns_data();
    void lengthsAndPatterns();
    void rowsNameFieldsInWords();
    void shadowRootsAndFrames_data();
    void shadowRootsAndFrames();

private:
    FillResult fill(const BlogProfile &p = profile(), bool watch = false);

    std::unique_ptr<PageFixture> m_page;
};

void TestWholeFormFill::init()
{
    m_page = std::make_unique<PageFixture>();
}

void TestWholeFormFill::cleanup()
{
    m_page.reset();
}

FillResult TestWholeFormFill::fill(const BlogProfile &p, bool watch)
{
    // Without watch the fill is a single pass over the page. The explicit std::optional gives both
    // branches of the conditional a common type; a bare LateFieldWatch and std::nullopt have none.
    return m_page->fill(profileMapping(entry(), p), watch ? std::optional(LateFieldWatch{1, 15000}) : std::nullopt);
}

void TestWholeFormFill::category_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("categories");
    QTest::addColumn<QString>("expectedRow");
    QTest::addColumn<QString>("expectedValue"); // the chosen option's value, the checked button's, or the text

    // The placeholder option has an empty value and comes first, so it stays selected when nothing
    // is chosen and the select then reads as an empty string.
    const QString select = u"<select name=cat><option value=''>— выберите —</option>%1</select>"_s;
    // Option 1 comes first and contains the category, but option 2 equals it, so the value must be
    // 2: page order does not decide when an exact match exists.
    QTest::newRow("select: exact match beats containing")
        << select.arg(u"<option value=1>Путешествия и туризм</option><option value=2>Путешествия</option>"_s)
        << u"Путешествия;Фото"_s << u"Категория «cat»: категория: «Путешествия»"_s << u"2"_s;
    QTest::newRow("select: contained") << select.arg(
        u"<option value=1>Новости</option><option value=2>Путешествия и туризм</option>"_s)
                                       << u"Путешествия"_s << u"Категория «cat»: категория: «Путешествия и туризм»"_s
                                       << u"2"_s;
    // Option 1 has two of the category's three words ("по", "России"), option 2 has all three, so
    // the later option wins.
    QTest::newRow("select: most words shared")
        << select.arg(
               u"<option value=1>Фото по России</option><option value=2>Туризм: путешествия по России</option>"_s)
        << u"Путешествия по России"_s << u"Категория «cat»: категория: «Туризм: путешествия по России»"_s << u"2"_s;
    // "елки палки" must match "ЁЛКИ-ПАЛКИ!": letter case, ё against е, the hyphen and the
    // exclamation mark all have to drop out. The report still quotes the option as the page writes
    // it.
    QTest::newRow("select: case, ё and punctuation ignored")
        << select.arg(u"<option value=1>Новости</option><option value=2>ЁЛКИ-ПАЛКИ!</option>"_s) << u"елки палки"_s
        << u"Категория «cat»: категория: «ЁЛКИ-ПАЛКИ!»"_s << u"2"_s;
    // The same folding the other way round: here the profile has the ё and the page has the е.
    QTest::newRow("select: ё is е") << select.arg(u"<option value=1>Новости</option><option value=2>Учеба</option>"_s)
                                    << u"Учёба"_s << u"Категория «cat»: категория: «Учеба»"_s << u"2"_s;
    // "Фото" is an exact match and the first real option, yet "Кулинария" is preferred and is
    // contained in option 2. The author's order of categories outranks the quality of the match.
    QTest::newRow("select: the first preferred category that matches")
        << select.arg(u"<option value=1>Фото</option><option value=2>Кулинария и рецепты</option>"_s)
        << u"Кулинария;Фото"_s << u"Категория «cat»: категория: «Кулинария и рецепты»"_s << u"2"_s;
    // Nothing is guessed when no option fits: the row asks the author to choose, and the empty
    // expected value makes category() expect the field among those left to the author.
    QTest::newRow("select: no match") << select.arg(u"<option value=1>Авто</option><option value=2>Спорт</option>"_s)
                                      << u"Путешествия"_s << u"Категория «cat»: категория: выберите сами"_s
                                      << QString();
    // Radio buttons are matched by their label text, not by their value attribute, which is only
    // "a" or "b" here.
    QTest::newRow("radio buttons") << u"<label><input type=radio name=cat value=a>Блоги</label>"
                                      u"<label><input type=radio name=cat value=b>Путешествия и туризм</label>"_s
                                   << u"Путешествия"_s << u"Категория «cat»: категория: «Путешествия и туризм»"_s
                                   << u"b"_s;
    // A free text field has nothing to match against, so it takes the first category with the
    // spaces around it trimmed: " Путешествия " becomes "Путешествия".
    QTest::newRow("text field gets the first category")
        << u"<input name=cat>"_s << u" Путешествия ;Фото"_s << u"Категория «cat»: категория: «Путешествия»"_s
        << u"Путешествия"_s;
}

void TestWholeFormFill::category()
{
    QFETCH(QString, body);
    QFETCH(QString, categories);
    QFETCH(QString, expectedRow);
    QFETCH(QString, expectedValue);

    m_page->load(u"<form><input name=url>"_s + body + u"</form>"_s);
    const FillResult result = fill(profile(categories));
    QCOMPARE(rowText(result.report, u"field_category"_s), expectedRow);
    // One script serves all three kinds of control. A checked radio button is found by the first
    // query; a select or text input never matches :checked itself, so the second query reads its
    // value.
    const QString value
        = m_page
              ->evaluateIsolated(u"(function () { var r = document.querySelector('[name=cat]:checked');"
                                 u" if (r) return r.value; return document.querySelector('[name=cat]').value; })()"_s)
              .toString();
    QCOMPARE(value, expectedValue);
    // No match: the author chooses, and is told so.
    const bool chosen = !expectedValue.isEmpty();
    QCOMPARE(result.report.leftToAuthor.contains(u"cat"_s), !chosen);
    // The url field is filled in each row, so the count is 2 with a category chosen and 1 without.
    QCOMPARE(result.report.filledCount(), chosen ? 2 : 1);
}

void TestWholeFormFill::authorFields_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("expected");

    // Three ways to mark a field as required, and three sources for its name: a wrapping label, a
    // placeholder and a label tied by id. The asterisk counts as a mark and is dropped, so "Имя *"
    // is reported as "Имя".
    QTest::newRow("required, aria-required, asterisk") << u"<label>Город <input name=city required></label>"
                                                          u"<input name=phone aria-required=true placeholder='Телефон'>"
                                                          u"<label for=n>Имя *</label><input id=n name=n>"_s
                                                       << QStringList{u"Город"_s, u"Телефон"_s, u"Имя"_s};
    // None of these is marked required; what gives them away is a picture or canvas just before
    // the field, the name "antispam_answer", or the label text. The first has neither label nor
    // placeholder, so it is reported by its name, "c1".
    QTest::newRow("captcha by picture, by name, by label")
        << u"<img src='data:image/gif;base64,R0lGODlhAQABAAAAACw='><input name=c1>"
           u"<canvas width=20 height=10></canvas><input name=c2 placeholder='Символы'>"
           u"<input name=antispam_answer placeholder='Ответ'>"
           u"<label>Проверочный код <input name=c4></label>"_s
        << QStringList{u"c1"_s, u"Символы"_s, u"Ответ"_s, u"Проверочный код"_s};
    QTest::newRow("consent box") << u"<label><input type=checkbox name=rules required> Я принимаю правила</label>"_s
                                 << QStringList{u"Я принимаю правила"_s};
    // The group is reported once, under its legend, not once per button, even though only the
    // first button carries the required attribute.
    QTest::newRow("required radio group under a legend")
        << u"<fieldset><legend>Тип ресурса</legend><label><input type=radio name=kind value=1 required>Блог</label>"
           u"<label><input type=radio name=kind value=2>Сайт</label></fieldset>"_s
        << QStringList{u"Тип ресурса"_s};
    // Each control misses one condition: not required, already has a value, not displayed, of type
    // hidden, an optional box, a submit button, or disabled. An empty list means that not one of
    // them is mentioned.
    QTest::newRow("what is not the author's: optional, filled, hidden, unticked optional box")
        << u"<input name=optional placeholder='Необязательно'><input name=given required value='есть'>"
           u"<input name=trap required style='display:none'><input type=hidden name=token required>"
           u"<label><input type=checkbox name=news> Подписка</label><input type=submit required>"
           u"<label>Ваш город <input name=city2 required disabled></label>"_s
        << QStringList();
    // The leading closing tag ends the form that authorFields() opens, so the search field lands
    // in a second form, away from the url field that was filled.
    QTest::newRow("another form on the page is not looked at")
        << u"</form><form><input name=search required placeholder='Поиск'>"_s << QStringList();
}

void TestWholeFormFill::authorFields()
{
    QFETCH(QString, body);
    QFETCH(QStringList, expected);

    // The summary is required too, but the fill supplies it, so it must not appear among the
    // author's fields. Together with url it makes the filled count 2 in each row.
    m_page->load(u"<form><input name=url><textarea name=summary required></textarea>"_s + body + u"</form>"_s);
    const FillResult result = fill();
    QCOMPARE(result.report.leftToAuthor, expected);
    QCOMPARE(result.report.filledCount(), 2);
    const QString line = result.report.statusLine();
    // The author's fields close the status line, in the same order as in the list; with none, the
    // phrase must be absent altogether.
    if (expected.isEmpty())
        QVERIFY2(!line.contains(u"Осталось вам"_s), qPrintable(line));
    else
        QVERIFY2(line.endsWith(u"; Осталось вам: "_s + expected.join(u", "_s)), qPrintable(line));
    // Each is outlined, the filled fields are not.
    const int outlined
        = m_page
              ->evaluateIsolated(u"Array.prototype.filter.call(document.querySelectorAll('input, textarea, select'),"
                                 u" function (e) { return e.style.outline.indexOf('dashed') >= 0; }).length"_s)
              .toInt();
    QCOMPARE(outlined == 0, expected.isEmpty());
    QVERIFY(!m_page->evaluateIsolated(u"document.querySelector('[name=url]').style.outline"_s)
                 .toString()
                 .contains(u"dashed"_s));
}

void TestWholeFormFill::authorFieldsAreNeverTouched()
{
    // The page counts input events on everything except url. Listening in the capture phase on the
    // document catches them before any handler on the field could stop them.
    m_page->load(u"<form><input name=url><label>Код с картинки <input name=code></label>"
                 u"<label><input type=checkbox name=rules required> Согласен с правилами</label>"
                 u"<label>Город <input name=city required></label></form>"
                 u"<script>window.events = 0; document.addEventListener('input', function (e) {"
                 u" if (e.target.name !== 'url') ++window.events; }, true);</script>"_s);
    const FillResult result = fill();
    QCOMPARE(result.report.leftToAuthor, (QStringList{u"Код с картинки"_s, u"Согласен с правилами"_s, u"Город"_s}));
    // Both text fields empty and the box unticked give "||false".
    QCOMPARE(m_page
                 ->evaluateIsolated(
                     u"document.querySelector('[name=code]').value + '|' + document.querySelector('[name=city]').value"
                     u" + '|' + document.querySelector('[name=rules]').checked"_s)
                 .toString(),
             u"||false"_s);
    // Catches what the values cannot: a field that was typed into and then cleared would look
    // untouched. The counter belongs to the page's own script world, so it is read there and not
    // through evaluateIsolated().
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), u"window.events"_s).toInt(), 0);
    // The first one has the keyboard focus.
    QCOMPARE(m_page->evaluateIsolated(u"document.activeElement.name"_s).toString(), u"code"_s);

    // The outline goes once the author has filled the field, and only then.
    const QString outline = u"document.querySelector('[name=city]').style.outline"_s;
    QVERIFY(m_page->evaluateIsolated(outline).toString().contains(u"dashed"_s));
    // Assigning value from script fires no input event, so the event is dispatched separately in
    // the next step.
    TestUtil::evaluateJavaScriptSync(m_page->page(), u"document.querySelector('[name=city]').value = 'Тверь'"_s);
    // Script-made events are the page's, not the author's: the outline stays until a real edit.
    TestUtil::evaluateJavaScriptSync(m_page->page(),
                                     u"document.querySelector('[name=city]').dispatchEvent(new Event('input'))"_s);
    QVERIFY(m_page->evaluateIsolated(outline).toString().contains(u"dashed"_s));
}

void TestWholeFormFill::hiddenFieldNotFilled_data()
{
    QTest::addColumn<QString>("style");

    QTest::newRow("display none") << u"style='display:none'"_s;
    // Not an attribute for the input but a marker: hiddenFieldNotFilled() turns it into a hidden
    // div around a normal input.
    QTest::newRow("inside a hidden parent") << u"hidden"_s;
    QTest::newRow("visibility hidden") << u"style='visibility:hidden'"_s;
    QTest::newRow("zero size") << u"style='width:0;height:0;padding:0;border:0'"_s;
    // One zero dimension is enough to count as hidden. Padding and border are zeroed as well,
    // because they would otherwise still give the input a visible box.
    QTest::newRow("zero width") << u"style='width:0;padding:0;border:0'"_s;
    QTest::newRow("zero height") << u"style='height:0;padding:0;border:0'"_s;
    QTest::newRow("outside the page") << u"style='position:absolute;left:-5000px;top:10px'"_s;
    // The only row where the field is still drawn on screen; the attribute alone must keep it from
    // being filled.
    QTest::newRow("aria-hidden") << u"aria-hidden=true"_s;
}

void TestWholeFormFill::hiddenFieldNotFilled()
{
    QFETCH(QString, style);

    const QString trap = style == u"hidden"_s ? u"<div style='display:none'><input name=email></div>"_s
                                              : u"<input name=email %1>"_s.arg(style);
    m_page->load(u"<form><input name=url>"_s + trap + u"<input name=mail_real></form>"_s);
    const FillResult result = fill();
    // The field is reported, not silently skipped, so the author can see why the address is
    // missing.
    QCOMPARE(rowText(result.report, u"field_email"_s), u"E-mail «email»: скрытое поле — не заполнено"_s);
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('[name=email]').value"_s).toString(), QString());
    // Shows that the fill did run; without this, an empty email field could just mean that nothing
    // happened.
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('[name=url]').value"_s).toString(),
             u"http://blog.example/"_s);
    QVERIFY(result.report.statusLine().contains(u"скрытое поле — не заполнено: email"_s));
    // Counted as tried, not as filled.
    QCOMPARE(result.report.filledCount(), 1);
}

void TestWholeFormFill::hiddenFieldFilledOnceShown()
{
    m_page->load(u"<form><input name=url><input name=email style='display:none'></form>"_s);
    const FillResult result = fill(profile(), true);
    // The fill returns while still watching: the email field is hidden, so its value is kept back
    // until the field appears.
    QVERIFY(result.watching);
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('[name=email]').value"_s).toString(), QString());
    // The page reveals the field by itself, with no second call to fill(); the value must then
    // arrive through the watch alone.
    TestUtil::evaluateJavaScriptSync(m_page->page(),
                                     u"document.querySelector('[name=email]').style.display = 'inline'"_s);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->evaluateIsolated(u"document.querySelector('[name=email]').value"_s).toString(),
                              u"me@blog.example"_s, 10000);
}

void TestWholeFormFill::lengthsAndPatterns_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("shortDescription");
    QTest::addColumn<QString>("expectedValue"); // what the description field holds
    QTest::addColumn<QString>("expectedInLine"); // a part of the status line, or empty
    QTest::addColumn<QString>("expectedRow");
    QTest::addColumn<bool>("warned"); // the field has the warning outline

    // The full description has 255 characters against a limit of 150, so the 15-character short
    // one is typed instead. The row notes the swap, but the status line stays quiet and no outline
    // is drawn, since the field accepts the value.
    QTest::newRow("short description fits") << u"<textarea name=summary maxlength=150></textarea>"_s
                                            << u"Коротко о блоге"_s << u"Коротко о блоге"_s << QString()
                                            << u"Описание «summary»: заполнено: текстовая область; внимание: "
                                               u"описание длиннее поля, введено краткое"_s
                                            << false;
    // The short description, at 200 characters, breaks the limit of 150 too, so the full one is
    // put in uncut and flagged. The author can then shorten it; cutting it silently would lose
    // text.
    QTest::newRow("neither fits: typed whole")
        << u"<textarea name=summary maxlength=150></textarea>"_s << QString(200, u'к') << LongDescription
        << u"описание длиннее поля: 255 из 150"_s
        << u"Описание «summary»: заполнено: текстовая область; внимание: значение длиннее поля: 255 из 150"_s << true;
    // The boundary case: 255 characters in a field of 255 fit, so the short description is not
    // used and no warning is given.
    QTest::newRow("long enough for the whole")
        << u"<textarea name=summary maxlength=255></textarea>"_s << u"Коротко"_s << LongDescription << QString()
        << u"Описание «summary»: заполнено: текстовая область"_s << false;
    // The pattern allows only Latin lower-case letters and spaces and applies to the whole value,
    // so Cyrillic text breaks it. The status line names the field by its label, without the
    // pattern.
    QTest::newRow("pattern broken")
        << u"<label>Описание сайта <input name=summary pattern='[a-z ]*'></label>"_s << QString() << LongDescription
        << u"поле «Описание сайта» не принимает значение"_s
        << u"Описание «summary»: заполнено: поле ввода; внимание: поле не принимает такое значение"_s << true;
    // No pattern here: the email type itself refuses the text. With no label, the placeholder
    // names the field.
    QTest::newRow("type rejects the value")
        << u"<input type=email name=summary placeholder='Почта для связи'>"_s << QString() << LongDescription
        << u"поле «Почта для связи» не принимает значение"_s
        << u"Описание «summary»: заполнено: поле ввода; внимание: поле не принимает такое значение"_s << true;
}

void TestWholeFormFill::lengthsAndPatterns()
{
    QFETCH(QString, body);
    QFETCH(QString, shortDescription);
    QFETCH(QString, expectedValue);
    QFETCH(QString, expectedInLine);
    QFETCH(QString, expectedRow);
    QFETCH(bool, warned);

    m_page->load(u"<form><input name=url>"_s + body + u"</form>"_s);
    // Both descriptions are replaced, so each row controls exactly which of them can fit.
    BlogProfile p = profile();
    p.dsc = LongDescription;
    p.dscShort = shortDescription;
    const FillResult result = fill(p);
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('[name=summary]').value"_s).toString(), expectedValue);
    // A value the field does not take as it is still counts as filled; the line says what is wrong.
    const QString line = result.report.statusLine();
    QCOMPARE(result.report.filledCount(), 2);
    if (expectedInLine.isEmpty())
        QVERIFY2(!line.contains(u"длиннее"_s) && !line.contains(u"не принимает"_s), qPrintable(line));
    else
        QVERIFY2(line.contains(expectedInLine), qPrintable(line));
    QCOMPARE(rowText(result.report, u"field_dsc"_s), expectedRow);
    // A solid outline marks a filled field with a doubtful value; the dashed one in the tests
    // above marks a field left to the author.
    QCOMPARE(m_page->evaluateIsolated(u"document.querySelector('[name=summary]').style.outline"_s)
                 .toString()
                 .contains(u"solid"_s),
             warned);
}

void TestWholeFormFill::rowsNameFieldsInWords()
{
    // There is no form element here, so the fields must be found without one.
    m_page->load(u"<input name=url><input name=rss><input name=title><textarea name=summary></textarea>"
                 u"<input name=email><input name=keys><input name=cat>"_s);
    const FillResult result = fill();
    QStringList lines;
    for (const FillReportRow &row : result.report.rows)
        lines << row.text();
    // The whole list is compared, so an extra, missing or reordered row fails. E-mail is expected
    // before the keywords, as on this page, although entry() names them the other way round.
    QCOMPARE(lines,
             (QStringList{
                 u"Адрес блога «url»: заполнено: поле ввода"_s,
                 u"Адрес RSS-фида «rss»: заполнено: поле ввода"_s,
                 u"Название блога «title»: заполнено: поле ввода"_s,
                 u"Описание «summary»: заполнено: текстовая область"_s,
                 u"E-mail «email»: заполнено: поле ввода"_s,
                 u"Ключевые слова «keys»: заполнено: поле ввода"_s,
                 u"Категория «cat»: категория: «Путешествия»"_s,
             }));
}

void TestWholeFormFill::shadowRootsAndFrames_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("valueScript"); // reads the url field's value in the page's world
    QTest::addColumn<QString>("expectedRow");
    QTest::addColumn<bool>("closedNoted");

    // %1 is the shadow root's mode, %2 is room for further script. The input exists only inside
    // the root, where a plain document.querySelector() does not reach.
    const QString shadow = u"<div id=host></div><script>document.getElementById('host').attachShadow({mode: '%1'})"
                           u".innerHTML = '<input name=url>'; %2</script>"_s;
    QTest::newRow("open shadow root") << shadow.arg(u"open"_s, QString())
                                      << u"document.getElementById('host').shadowRoot.querySelector('input').value"_s
                                      << u"Адрес блога «url»: заполнено: поле ввода"_s << false;
    // Reaching the input takes two steps, through the host's root and then the span's, so a search
    // that goes only one level down would miss it.
    QTest::newRow("shadow root inside a shadow root")
        << u"<div id=host></div><script>var outer = document.getElementById('host').attachShadow({mode: 'open'});"
           u"outer.innerHTML = '<span></span>';"
           u"outer.querySelector('span').attachShadow({mode: 'open'}).innerHTML = '<input name=url>';</script>"_s
        << u"document.getElementById('host').shadowRoot.querySelector('span').shadowRoot.querySelector('input').value"_s
        << u"Адрес блога «url»: заполнено: поле ввода"_s << false;
    // For a closed root host.shadowRoot is null, so the page keeps its own reference in
    // window.closedRoot. Only through that can the test confirm that the input stayed empty.
    QTest::newRow("closed shadow root: out of reach, and said so")
        << u"<x-form id=host></x-form><script>var root = document.getElementById('host').attachShadow("
           u"{mode: 'closed'}); root.innerHTML = '<input name=url>'; window.closedRoot = root;</script>"_s
        << u"window.closedRoot.querySelector('input').value"_s << u"Адрес блога «url»: нет на странице"_s << true;
    // A srcdoc frame has its parent's origin, so its document can be reached. The row adds the
    // frame's name to tell the author where the field is.
    QTest::newRow("frame of the same origin, named in the report")
        << u"<iframe name=addform srcdoc=\"<form><input name=url></form>\"></iframe>"_s
        << u"document.querySelector('iframe').contentDocument.querySelector('input').value"_s
        << u"Адрес блога «url»: заполнено: поле ввода во фрейме «addform»"_s << false;
}

void TestWholeFormFill::shadowRootsAndFrames()
{
    QFETCH(QString, body);
    QFETCH(QString, valueScript);
    QFETCH(QString, expectedRow);
    QFETCH(bool, closedNoted);

    m_page->load(body);
    const FillResult result = fill();
    QCOMPARE(rowText(result.report, u"field_url"_s), expectedRow);
    // Run in the page's world because the closed case reads window.closedRoot, a variable set by
    // the page's script.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(m_page->page(), valueScript).toString(),
             closedNoted ? QString() : u"http://blog.example/"_s);
    // The note about closed roots must appear only when one is there; the open and nested roots
    // and the frame must not raise it.
    QCOMPARE(result.report.statusLine().contains(u"закрытые shadow root"_s), closedNoted);
}

TARVELO_TEST_MAIN(TestWholeFormFill)
#include "TestWholeFormFill.moc"
