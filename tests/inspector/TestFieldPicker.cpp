/*
 * Drives FieldPicker with real mouse events on a visible web view. Before each test init() loads
 * the Page fixture, clicks until the page notices and then clears the page's event counter. A
 * typical test clicks a fixed point through clickAt(), waits for the picked or refused signal and
 * compares the name it carries; the page's counters show whether a click also got through to the
 * page. Other tests swap in pages of their own, make events by script or call the web channel
 * directly, and choose() is checked as a plain function.
 */
#include "FieldPicker.h"
#include "SubmitWatch.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fields at fixed places, so that a click at a known point lands on a known field. The page counts every
// event its own handlers see and navigates or submits on a click, as hostile or busy pages do.
const QString Page = uR"(<!doctype html>
<html><body style="margin:0">
<form id=f action="/submitted" onsubmit="window.submits++">
<input name=siteurl id=site_url style="position:absolute;left:10px;top:10px;width:200px;height:24px">
<input id=only_id style="position:absolute;left:10px;top:50px;width:200px;height:24px">
<textarea name=about style="position:absolute;left:10px;top:90px;width:200px;height:40px"></textarea>
<input name='say "hi" = [x]' id=odd style="position:absolute;left:10px;top:150px;width:200px;height:24px">
<input type=checkbox name=agree style="position:absolute;left:10px;top:190px">
<input name="a&#10;b" id=broken_name style="position:absolute;left:10px;top:220px;width:200px;height:24px">
<input name="a&#10;b" style="position:absolute;left:10px;top:260px;width:200px;height:24px">
<input name=navigates style="position:absolute;left:10px;top:300px;width:200px;height:24px"
       onclick="location.href='/away'">
<select name=rubric style="position:absolute;left:300px;top:10px;width:150px;height:24px"><option>a</option></select>
<input type=radio name=topic id=topic_1 style="position:absolute;left:300px;top:60px;width:16px;height:16px;margin:0">
</form>
<iframe srcdoc="<body style='margin:0'><input name=framed style='width:150px;height:24px;margin:0'></body>"
        style="position:absolute;left:300px;top:100px;width:200px;height:40px;border:0"></iframe>
<script>
window.submits = 0; window.seen = 0;
for (const type of ['pointerdown', 'mousedown', 'mouseup', 'click'])
    document.addEventListener(type, () => window.seen++, true);
document.getElementById('f').addEventListener('click', (event) => {
    if (event.isTrusted && event.target.type !== 'checkbox')
        document.getElementById('f').submit();
});
</script>
</body></html>)"_s;

} // namespace

class TestFieldPicker final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choose_data();
    void choose();
    void clickPicksField_data();
    void clickPicksField();
    void clickOnOtherElementsPicksNothing();
    void clickReachesNoPageHandler();
    void pickWorksOnAnnotatedFields();
    void scriptMadeClicksPickNothing();
    void pageWorldCannotReachChannel();
    void floodAndOversizedMessagesAreBounded();
    void pickingOffLetsPageWork();
    void pickInFrameOfAnotherOrigin();
    void pickAndSubmitWatchShareThePage_data();
    void pickAndSubmitWatchShareThePage();

private:
    void clickAt(QPoint point);
    // Runs in the page's own script world, so it sees variables such as window.seen. The isolated
    // world with the web channel has to be named explicitly, as the flood test does.
    QVariant pageValue(const QString &script) { return TestUtil::evaluateJavaScriptSync(m_view->page(), script); }

    std::unique_ptr<QWebEngineView> m_view;
    // Built on the page of m_view and declared after it, so it would be destroyed first in member
    // order too.
    std::unique_ptr<FieldPicker> m_picker;
};

void TestFieldPicker::init()
{
    m_view = std::make_unique<QWebEngineView>();
    m_view->resize(600, 400);
    m_picker = std::make_unique<FieldPicker>(m_view->page());
    m_view->show();
    // Mouse events need a window that is really on screen, so the test stops here when it is not
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QVERIFY(TestUtil::setHtmlSync(m_view->page(), Page));
    // Mouse events that arrive before the page's first frame is drawn miss it: click the background until
    // the page sees a click.
    QTRY_VERIFY_WITH_TIMEOUT(m_view->focusProxy() != nullptr, 20000);
    QVERIFY(QTest::qWaitFor(
        [this] {
            // The point lies right of and below every field in Page, whose lowest one ends at 300
            // + 24 = 324. Clicks on the background pass through to the page even while picking is
            // on, which is why the counter can serve as a probe.
            clickAt(QPoint(400, 380));
            return pageValue(u"window.seen"_s).toInt() > 0;
        },
        20000));
    // One click can raise the counter by up to four: pointerdown, mousedown, mouseup and click.
    // The pause lets the last probe's events arrive before the reset, or they would be counted in
    // the test.
    QTest::qWait(200);
    pageValue(u"window.seen = 0"_s);
}

void TestFieldPicker::cleanup()
{
    // The picker goes before the view, because the view's page is what it was built on.
    m_picker.reset();
    m_view.reset();
}

void TestFieldPicker::pickingOffLetsPageWork()
{
    // The cursor that the page computes for a field shows from outside whether picking is active
    // in that page.
    const QString cursorOfSite = u"getComputedStyle(document.querySelector('[name=siteurl]')).cursor"_s;
    QCOMPARE(pageValue(cursorOfSite).toString(), u"crosshair"_s);
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    QSignalSpy changed(m_picker.get(), &FieldPicker::enabledChanged);
    m_picker->setEnabled(false);
    QVERIFY(!m_picker->isEnabled());
    QCOMPARE(changed.count(), 1);
    // The signal above comes at once, but the page follows later, so its cursor is polled.
    QTRY_VERIFY_WITH_TIMEOUT(pageValue(cursorOfSite).toString() != u"crosshair"_s, 20000);

    // A page loaded while picking is off: a login form that works as in a browser.
    QVERIFY(TestUtil::setHtmlSync(m_view->page(), uR"(<!doctype html><html><body style="margin:0">
<form onsubmit="event.preventDefault(); window.submits++">
<input name=user style="position:absolute;left:10px;top:10px;width:200px;height:24px">
<input type=submit value=Go style="position:absolute;left:10px;top:60px;width:100px;height:30px">
</form>
<script>window.submits = 0; window.seen = 0; document.addEventListener('click', () => window.seen++, true);</script>
</body></html>)"_s));
    // A newly loaded page can miss early clicks just as in init(), so it is probed again before
    // any click that counts.
    QVERIFY(QTest::qWaitFor(
        [this] {
            clickAt(QPoint(400, 380));
            return pageValue(u"window.seen"_s).toInt() > 0;
        },
        20000));
    const QString cursorOfUser = u"getComputedStyle(document.querySelector('[name=user]')).cursor"_s;
    QVERIFY(pageValue(cursorOfUser).toString() != u"crosshair"_s);
    // The field covers x 10 to 210 and y 10 to 34, so this click lands in it and, with picking
    // off, must give it the focus.
    clickAt(QPoint(100, 22));
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"document.activeElement.name"_s).toString(), u"user"_s, 20000);
    QTest::keyClicks(m_view->focusProxy(), u"me"_s);
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"document.querySelector('[name=user]').value"_s).toString(), u"me"_s, 20000);
    // Inside the submit button, which covers x 10 to 110 and y 60 to 90.
    clickAt(QPoint(50, 75));
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(u"window.submits"_s).toInt(), 1, 20000);
    // The spy has been listening since before picking went off, so this covers all the clicks on
    // both pages up to here.
    QCOMPARE(picked.count(), 0);

    // On again, on the page shown now: the crosshair, and a click picks without reaching the page.
    m_picker->setEnabled(true);
    QCOMPARE(changed.count(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(pageValue(cursorOfUser).toString(), u"crosshair"_s, 20000);
    // The counter already holds the earlier clicks, so the test compares it with this value and
    // not with zero.
    const int seen = pageValue(u"window.seen"_s).toInt();
    clickAt(QPoint(100, 22));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), u"user"_s);
    QCOMPARE(pageValue(u"window.seen"_s).toInt(), seen);
    QCOMPARE(pageValue(u"window.submits"_s).toInt(), 1);
}

// A frame of another origin reaches the main frame only by messages, which its page and the main
// page can post as well: only the pick script's own, signed ones count.
void TestFieldPicker::pickInFrameOfAnotherOrigin()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    // The frame's page posts a message in the shape of a pick, named "forged" and with a made-up
    // signature. It has to be dropped, or the last loop of this test would find that name.
    server.setPage(u"/frame"_s,
                   "<!doctype html><body style='margin:0'><input name=foreign style='width:150px;height:24px;margin:0'>"
                   "<script>top.postMessage({ tarveloFrame: JSON.stringify({ kind: 'pick', nonce: '1',"
                   " payload: { name: 'forged', id: '' } }), signature: 'x' }, '*');</script></body>");
    QUrl frame = server.url(u"/frame"_s);
    // The same server under another host name counts as another origin.
    frame.setHost(u"localhost"_s);
    // The page sends each frame message on to itself once. The e.source test keeps it from
    // answering its own copies, which would go round without end.
    const QString page = u"<!doctype html><body style='margin:0'><iframe src='%1' style='position:absolute;"
                         u"left:10px;top:10px;width:200px;height:40px;border:0'></iframe><script>window.seen = 0;"
                         u"document.addEventListener('click', function () { window.seen++; }, true);"
                         u"window.addEventListener('message', function (e) {"
                         u" if (e.source !== window && e.data && e.data.tarveloFrame) top.postMessage({ tarveloFrame: "
                         u"e.data.tarveloFrame,"
                         u" signature: e.data.signature }, '*'); });</script></body>"_s.arg(frame.toString());
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    QVERIFY(TestUtil::setHtmlSync(m_view->page(), page, server.url(u"/"_s)));
    QVERIFY(QTest::qWaitFor(
        [this] {
            clickAt(QPoint(400, 300));
            return pageValue(u"window.seen"_s).toInt() > 0;
        },
        20000));
    // The frame's field, under a click that lands once the frame has drawn; slowly, as a hand clicks.
    for (int attempt = 0; attempt < 100 && picked.isEmpty(); ++attempt) {
        // The frame starts at 10,10, so this point is 50,12 inside it, within the field of 150 by
        // 24.
        clickAt(QPoint(60, 22));
        QTest::qWait(200);
    }
    QVERIFY(!picked.isEmpty());
    // One more click, one more pick: the page echoes each signed pick once more, and that copy is not
    // taken again; the forged one never is.
    QTest::qWait(300);
    // The loop may have clicked more than once before the first pick came in, so the count is
    // taken only after a pause and used as the base.
    const qsizetype before = picked.count();
    clickAt(QPoint(60, 22));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), before + 1, 20000);
    QTest::qWait(300);
    // Compared again after a pause, since the echoed copy would come in later than the pick
    // itself.
    QCOMPARE(picked.count(), before + 1);
    for (const QList<QVariant> &pick : std::as_const(picked))
        QCOMPARE(pick.at(0).toString(), u"foreign"_s);
}

void TestFieldPicker::pickAndSubmitWatchShareThePage_data()
{
    QTest::addColumn<bool>("watchFirst");

    QTest::newRow("submission watch made after the pick") << false;
    QTest::newRow("submission watch made before the pick") << true;
}

// Both serve the isolated world of one page: neither may take the other's web channel.
void TestFieldPicker::pickAndSubmitWatchShareThePage()
{
    QFETCH(bool, watchFirst);

    // init() has already made a picker, so it must go before the watch can be the first to use the
    // page.
    if (watchFirst)
        m_picker.reset();
    SubmitWatch watch(m_view->page());
    if (watchFirst)
        m_picker = std::make_unique<FieldPicker>(m_view->page());
    // The spy comes after the block above, because in one row the picker is a new object by now.
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    QSignalSpy sent(&watch, &SubmitWatch::formSent);
    QVERIFY(TestUtil::setHtmlSync(
        m_view->page(),
        u"<!doctype html><body style='margin:0'><form onsubmit='return false'>"
        u"<input name=siteurl value=blog style='position:absolute;left:10px;top:10px;width:200px;height:24px'>"
        u"<input type=submit style='position:absolute;left:10px;top:60px;width:100px;height:30px'></form>"_s));
    // The page is new and may not have drawn yet, so the click is repeated until a pick comes, up
    // to 100 times with 200 ms between.
    for (int attempt = 0; attempt < 100 && picked.isEmpty(); ++attempt) {
        clickAt(QPoint(100, 22));
        QTest::qWait(200);
    }
    QVERIFY(!picked.isEmpty());
    QCOMPARE(picked.at(0).at(0).toString(), u"siteurl"_s);

    // The submit button is not a field to pick, so the click goes through. The form's handler
    // returns false and nothing is navigated, yet the watch must report the form, with the one
    // named field in it.
    clickAt(QPoint(50, 75));
    QTRY_COMPARE_WITH_TIMEOUT(sent.count(), 1, 20000);
    QCOMPARE(sent.at(0).at(0).toStringList(), QStringList{u"siteurl"_s});
}

void TestFieldPicker::clickAt(QPoint point)
{
    // The web view hands its input to an inner widget, its focus proxy, and events sent to the
    // view itself would miss the page. The proxy can still be null right after creation, so init()
    // waits for it before the first click.
    QWidget *target = m_view->focusProxy();
    // The pointer moves there first, so the page has it over the target before the button goes
    // down.
    QTest::mouseMove(target, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

void TestFieldPicker::choose_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");

    // The name wins when it is usable, else the id is tried. A line break makes a text unusable:
    // "a\nb" with id "ok" gives "ok", while line breaks in both refuse the pick. Quotes, signs and
    // outer blanks are kept as they are, with no trimming.
    QTest::newRow("name before id") << u"siteurl"_s << u"site_url"_s << u"siteurl"_s << false;
    QTest::newRow("id without name") << QString() << u"site_url"_s << u"site_url"_s << false;
    QTest::newRow("quotes, = and [ kept") << u"a \"b\"=[c]"_s << QString() << u"a \"b\"=[c]"_s << false;
    QTest::newRow("outer blanks kept") << u" rss "_s << QString() << u" rss "_s << false;
    QTest::newRow("line break in name, id taken") << u"a\nb"_s << u"ok"_s << u"ok"_s << false;
    QTest::newRow("line break and no id") << u"a\r\nb"_s << QString() << QString() << true;
    QTest::newRow("line breaks in both") << u"a\nb"_s << u"c\rd"_s << QString() << true;
    QTest::newRow("control character") << u"a\u0001b"_s << QString() << QString() << true;
    QTest::newRow("longest accepted") << QString(FieldPicker::MaxNameLength, u'n') << QString()
                                      << QString(FieldPicker::MaxNameLength, u'n') << false;
    // One character over the limit is refused, while the row before sits exactly on it and passes,
    // so the limit itself is allowed.
    QTest::newRow("too long") << QString(FieldPicker::MaxNameLength + 1, u'n') << QString() << QString() << true;
    QTest::newRow("neither") << QString() << QString() << QString() << true;
}

void TestFieldPicker::choose()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    const FieldPicker::Choice choice = FieldPicker::choose(name, id);
    QCOMPARE(choice.fieldName, expected);
    // A choice is refused when it carries an error text. The refused rows also expect an empty
    // name, so a caller gets either a name or an error, not both.
    QCOMPARE(!choice.error.isEmpty(), refused);
}

void TestFieldPicker::clickPicksField_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");

    // The points are tied to the positions in Page and sit halfway down each field: the first one
    // starts at 10 and is 24 high, so y is 10 + 12 = 22. Moving a field there means changing its
    // row here.
    QTest::newRow("input by name") << QPoint(100, 22) << u"siteurl"_s;
    QTest::newRow("input by id") << QPoint(100, 62) << u"only_id"_s;
    QTest::newRow("text area") << QPoint(100, 110) << u"about"_s;
    QTest::newRow("name with quotes, = and [") << QPoint(100, 162) << u"say \"hi\" = [x]"_s;
    // The name in Page holds a line break, written as a character reference, so the pick falls
    // back to the id as choose() does.
    QTest::newRow("name with a line break gives the id") << QPoint(100, 232) << u"broken_name"_s;
    QTest::newRow("select") << QPoint(370, 22) << u"rubric"_s;
    QTest::newRow("radio button gives its group's name") << QPoint(308, 68) << u"topic"_s;
    // The frame starts at 300,100 without border or margin, so this point is 50,12 inside it,
    // within the framed field.
    QTest::newRow("inside a frame") << QPoint(350, 112) << u"framed"_s;
}

void TestFieldPicker::clickPicksField()
{
    QFETCH(QPoint, point);
    QFETCH(QString, expected);

    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    clickAt(point);
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), expected);
}

void TestFieldPicker::clickOnOtherElementsPicksNothing()
{
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    QSignalSpy refused(m_picker.get(), &FieldPicker::refused);
    clickAt(QPoint(16, 196)); // the checkbox
    clickAt(QPoint(400, 350)); // the page's background
    clickAt(QPoint(100, 272)); // a name with a line break and no id: refused with a message
    QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 20000);
    // A click on a good field closes the series: a stray pick from one of the clicks before would
    // come first and fail the name check below.
    clickAt(QPoint(100, 22));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), u"siteurl"_s);
}

void TestFieldPicker::clickReachesNoPageHandler()
{
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    const QUrl before = m_view->page()->url();
    // This is the field whose onclick sends the page to another address.
    clickAt(QPoint(100, 312));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), u"navigates"_s);
    // A navigation or submission would need a moment to show, so the checks wait for it instead of
    // passing too early.
    QTest::qWait(300);
    // The address is compared as well as the counters because form.submit(), which the form's
    // click listener calls, fires no submit event and so would not raise window.submits.
    QCOMPARE(m_view->page()->url(), before);
    QCOMPARE(pageValue(u"window.seen"_s).toInt(), 0);
    QCOMPARE(pageValue(u"window.submits"_s).toInt(), 0);
}

void TestFieldPicker::pickWorksOnAnnotatedFields()
{
    // Puts a label of the kind FieldAnnotator writes into the field. The pick must take the name
    // attribute and not the text shown.
    pageValue(u"document.querySelector('[name=siteurl]').value = 'name = siteurl; id= site_url'"_s);
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    clickAt(QPoint(100, 22));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), u"siteurl"_s);
}

void TestFieldPicker::scriptMadeClicksPickNothing()
{
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    // Events made by script have isTrusted set to false, which tells them from a user's. The page
    // itself sees five here: one from click(), three from the loop and the pointerdown. The form's
    // listener also asks for isTrusted, so none of them submits the form.
    pageValue(uR"(
        const field = document.querySelector('[name=siteurl]');
        field.click();
        for (const type of ['mousedown', 'mouseup', 'click'])
            field.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, button: 0 }));
        field.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
        true)"_s);
    // A real click after them is the first and only pick.
    clickAt(QPoint(100, 62));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), u"only_id"_s);
    // The page's own handlers did see its own clicks: the pick leaves them alone.
    QVERIFY(pageValue(u"window.seen"_s).toInt() >= 4);
}

void TestFieldPicker::pageWorldCannotReachChannel()
{
    // Passes when there is no qt object at all or when it has no transport. The typeof test comes
    // first, so that a missing qt does not raise an error.
    QCOMPARE(pageValue(u"typeof qt === 'undefined' || !qt.webChannelTransport"_s).toBool(), true);
}

void TestFieldPicker::floodAndOversizedMessagesAreBounded()
{
    QSignalSpy picked(m_picker.get(), &FieldPicker::picked);
    QSignalSpy refused(m_picker.get(), &FieldPicker::refused);
    // What a script that got into the isolated world could send: a burst of picks, oversized strings,
    // wrong types and calls the channel does not offer.
    bool done = false;
    QElapsedTimer clock;
    clock.start();
    // Runs in the isolated world that has the channel, unlike pageValue(). The script returns true
    // at once, while the function given to QWebChannel runs later, when the channel is ready.
    m_view->page()->runJavaScript(uR"(
        new QWebChannel(qt.webChannelTransport, function (channel) {
            const picker = channel.objects.fieldPicker;
            picker.pick('x'.repeat(100000), '');
            for (let i = 0; i < 5000; ++i)
                picker.pick('n' + i, '');
            picker.pick({ evil: true }, [1, 2]);
            if (picker.deleteLater)
                picker.deleteLater();
        });
        true)"_s,
                                  QWebEngineScript::ApplicationWorld, [&done](const QVariant &) { done = true; });
    // The callback writes to a local variable by reference, so the test must not go on before it
    // has run.
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    // The flag only says that the script was started, so the calls it makes get time to arrive
    // here.
    QTest::qWait(1500);
    // Each second of the burst lets a hand's worth of picks through, no more.
    const qint64 seconds = clock.elapsed() / 1000 + 1;
    // The elapsed time is rounded up to whole seconds: 1600 ms gives 1 + 1 = 2, so two seconds'
    // worth of picks are allowed.
    QVERIFY2(picked.count() <= FieldPicker::MaxPicksPerSecond * seconds, qPrintable(QString::number(picked.count())));
    // A limit that let nothing through would also pass the check above, so at least one pick has
    // to come in.
    QVERIFY(picked.count() >= 1);
    // Among the calls is one with a name of 100000 characters, and the flood must not go by
    // without a refusal being reported.
    QVERIFY(refused.count() >= 1);
    for (const QList<QVariant> &args : picked)
        QVERIFY(args.at(0).toString().size() <= FieldPicker::MaxNameLength);

    // The channel still works for the user afterwards.
    picked.clear();
    // Waits out more than a full second, so that picks counted from the burst do not use up the
    // allowance for the user's click.
    QTest::qWait(1100);
    clickAt(QPoint(100, 22));
    QTRY_COMPARE_WITH_TIMEOUT(picked.count(), 1, 20000);
    QCOMPARE(picked.at(0).at(0).toString(), u"siteurl"_s);
}

TARVELO_TEST_MAIN(TestFieldPicker)
#include "TestFieldPicker.moc"
