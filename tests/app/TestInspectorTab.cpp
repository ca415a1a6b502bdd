/*
 * Tests the HTML viewer tab, where a page is loaded, its inputs are labelled with their names and
 * ids, and a catalogue section is generated from the names typed into the edits. Tests load
 * through loadAndWait(), which takes the address appearing in Edit1 as the sign of success, then
 * read the page by script or the section from Memo1. Every test starts with a catalogue that has a
 * profile but no sites. A ModalAnswerer stands by for the window's whole life, and cleanup() fails
 * the test if any dialog came up.
 */
#include "ModalAnswerer.h"
#include "TestHttpServer.h"
#include "TestUtil.h"
#include "viewer/HtmlViewerTab.h"
#include "window/uMain.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Without a SITE section the catalogue starts empty, so an entry found after a refresh can only
// come from the section a test has added.
const QByteArray ProfileOnly = "[BLOG]\r\nURL=http://127.0.0.1/blog\r\n";

// The edits that a new load empties. Edit8 is kept apart because it goes back to a comma instead.
const QStringList FieldEdits = {u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s, u"Edit6"_s, u"Edit7"_s};

} // namespace

class TestInspectorTab final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void generateAfterStartUp();
    void loadAnnotatesPageAndTakesAddress();
    void secondLoadResetsInputs();
    void failedLoadChangesNothing();
    void generatedSectionLoadsAsCatalogueEntry();
    void pickingOffSendsWhatWasTyped();
    void loadWithPickingOffLeavesFieldsUnlabelled();

private:
    QLineEdit *edit(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    QPlainTextEdit *memo() const { return m_window->findChild<QPlainTextEdit *>(u"Memo1"_s); }
    // Goes through HtmlViewerTab, since the window has a second web view for the catalogue's
    // pages.
    QWebEnginePage *page() const { return m_window->findChild<HtmlViewerTab *>()->view()->page(); }
    // click() needs no visible button, so most of these tests never show the window.
    void click(const QString &name) { m_window->findChild<QPushButton *>(name)->click(); }
    // Types `address` and presses "Загрузить"; waits until the tab has taken the address.
    bool loadAndWait(const QString &address);
    void typeFieldNames();

    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<TfrmMain> m_window;
};

void TestInspectorTab::initTestCase()
{
    m_server.setPage(u"/first"_s, "<!doctype html><form><input name=first id=f1></form>");
    // The form names no method, so it is sent by GET and the values end up in the path the server
    // reports. The lang input has a preset value that its label must not replace for good.
    m_server.setPage(u"/login"_s,
                     "<!doctype html><form action=/signin><input name=username id=username>"
                     "<input name=lang value=ru><input type=password name=password><button>Войти</button></form>");
    m_server.setPage(u"/signin"_s, "<!doctype html><p>ok</p>");
    // One control has only an id and the other only a name, so the label for a missing part can be
    // checked.
    m_server.setPage(u"/second"_s, "<!doctype html><form><input id=s1><textarea name=about></textarea></form>");
    QVERIFY(m_server.listen());
}

// The answerer is made before the window and so also covers its start-up.
void TestInspectorTab::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(u"Tarvelo.ini"_s);
    QVERIFY(TestUtil::writeFile(m_path, ProfileOnly));
    m_answerer = std::make_unique<ModalAnswerer>();
    m_window = std::make_unique<TfrmMain>(m_path);
}

// The window is destroyed before the check, so a dialog raised while it closes counts too.
void TestInspectorTab::cleanup()
{
    m_window.reset();
    QVERIFY(m_answerer->shown.isEmpty());
    m_answerer.reset();
    m_dir.reset();
}

// Returns false if the address has not been taken within 30 seconds. It suits only loads that
// should succeed, as a failed one leaves Edit1 alone. Loading the address Edit1 already holds
// would return at once, before the new load is done.
bool TestInspectorTab::loadAndWait(const QString &address)
{
    edit(u"edtURLHTML"_s)->setText(address);
    click(u"btnLoadHTML"_s);
    return QTest::qWaitFor([&] { return edit(u"Edit1"_s)->text() == address; }, 30000);
}

// Moves every input away from its reset state: Edit2 gets edit2 and so on, and the delimiter
// becomes a semicolon. A later check can then tell a reset from inputs nobody touched.
void TestInspectorTab::typeFieldNames()
{
    for (const QString &name : FieldEdits)
        edit(name)->setText(name.toLower());
    edit(u"Edit8"_s)->setText(u";"_s);
    click(u"btnGenerate"_s);
    QVERIFY(!memo()->toPlainText().isEmpty());
}

// With no page loaded the section still has all its keys, empty but for the comma. An empty
// category adds no line, so there are nine lines including the header.
void TestInspectorTab::generateAfterStartUp()
{
    click(u"btnGenerate"_s);

    QCOMPARE(memo()->toPlainText().split(u'\n'),
             (QStringList{u"[SITExx]"_s, u"url="_s, u"field_url="_s, u"field_rss_url="_s, u"field_rss_name="_s,
                          u"field_dsc="_s, u"field_keys="_s, u"field_email="_s, u"key_delimiter=,"_s}));
}

void TestInspectorTab::loadAnnotatesPageAndTakesAddress()
{
    const QString address = m_server.url(u"/first"_s).toString();
    QVERIFY(loadAndWait(address));

    QCOMPARE(TestUtil::evaluateJavaScriptSync(page(), u"document.querySelector('input').value"_s).toString(),
             u"name = first; id= f1"_s);
    QCOMPARE(edit(u"edtURLHTML"_s)->text(), address);
}

// A new page makes the old field names meaningless, so the edits and the section are cleared and
// the delimiter returns to a comma.
void TestInspectorTab::secondLoadResetsInputs()
{
    QVERIFY(loadAndWait(m_server.url(u"/first"_s).toString()));
    typeFieldNames();

    const QString second = m_server.url(u"/second"_s).toString();
    QVERIFY(loadAndWait(second));

    for (const QString &name : FieldEdits)
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(edit(u"Edit8"_s)->text(), u","_s);
    QVERIFY(memo()->toPlainText().isEmpty());
    // The textarea has no id, so its label ends after the name part, trailing space included.
    QCOMPARE(TestUtil::evaluateJavaScriptSync(page(), u"document.querySelector('textarea').value"_s).toString(),
             u"name = about; "_s);
}

// The new address is never taken, so the inputs still belong to the page loaded before and must be
// kept, together with the generated section.
void TestInspectorTab::failedLoadChangesNothing()
{
    const QString first = m_server.url(u"/first"_s).toString();
    QVERIFY(loadAndWait(first));
    typeFieldNames();
    const QString section = memo()->toPlainText();

    QTcpServer closed;
    // Port 0 asks the system for a free port. After close() nothing listens on it and the load is
    // refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    // loadAndWait() cannot be used here, because it waits for Edit1 to change. The page's own
    // signal tells when the load is over, and its argument that it failed.
    QSignalSpy finished(page(), &QWebEnginePage::loadFinished);
    edit(u"edtURLHTML"_s)->setText(u"http://127.0.0.1:%1/"_s.arg(port));
    click(u"btnLoadHTML"_s);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.last().at(0).toBool(), false);

    QCOMPARE(edit(u"Edit1"_s)->text(), first);
    for (const QString &name : FieldEdits)
        QCOMPARE(edit(name)->text(), name.toLower());
    QCOMPARE(edit(u"Edit8"_s)->text(), u";"_s);
    QCOMPARE(memo()->toPlainText(), section);
}

void TestInspectorTab::generatedSectionLoadsAsCatalogueEntry()
{
    // Every value is different, so two fields swapped on the way out or back in would break the
    // final comparison. One name is in Cyrillic to take the encoding along.
    TRSSAgregator expected{m_server.url(u"/first"_s).toString(),
                           u"siteurl"_s,
                           u"rss"_s,
                           u"название"_s,
                           u"dsc"_s,
                           u"tags"_s,
                           u"email"_s,
                           u";"_s};
    expected.field_category = u"rubric"_s;
    QVERIFY(loadAndWait(expected.url));
    // Paired by position with the edits below: field_url goes to Edit2, field_email to Edit7, the
    // delimiter to Edit8 and the category to Edit9. A change in one list needs the same change in
    // the other.
    const QStringList values{expected.field_url,     expected.field_rss_url, expected.field_rss_name,
                             expected.field_dsc,     expected.field_keys,    expected.field_email,
                             expected.key_delimiter, expected.field_category};
    const QStringList edits{u"Edit2"_s, u"Edit3"_s, u"Edit4"_s, u"Edit5"_s,
                            u"Edit6"_s, u"Edit7"_s, u"Edit8"_s, u"Edit9"_s};
    for (qsizetype i = 0; i < edits.size(); ++i)
        edit(edits.at(i))->setText(values.at(i));
    click(u"btnGenerate"_s);

    QString section = memo()->toPlainText();
    QVERIFY(section.startsWith(u"[SITExx]\n"_s));
    // The generated header has no number, so it is given one as a user would do. The lone SITE12
    // also shows that entries need not start from 1.
    section.replace(u"[SITExx]"_s, u"[SITE12]"_s);
    // The section's lines end in a bare newline while the profile's end in CR LF, so the refresh
    // has to read both in one file.
    QVERIFY(TestUtil::writeFile(m_path, ProfileOnly + section.toUtf8() + "\r\n"));
    click(u"btnRefresh"_s);

    QCOMPARE(m_window->agregatorList()->entries(), QList<TRSSAgregator>{expected});
}

// With picking switched off the labels must leave the fields, so the form sends what was typed and
// the values the page had set.
void TestInspectorTab::pickingOffSendsWhatWasTyped()
{
    QVERIFY(loadAndWait(m_server.url(u"/login"_s).toString()));
    QCOMPARE(TestUtil::evaluateJavaScriptSync(page(), u"document.querySelector('input').value"_s).toString(),
             u"name = username; id= username"_s);
    click(u"btnPickFields"_s);

    QString sent;
    connect(&m_server, &TestHttpServer::requested, this, [&sent](const QString &path) {
        if (path.startsWith(u"/signin"_s))
            sent = path;
    });
    auto *view = m_window->findChild<HtmlViewerTab *>()->view();
    // Keys reach the page only through a visible, focused view, so its tab is brought to the front
    // before the window is shown.
    m_window->findChild<QTabWidget *>()->setCurrentWidget(m_window->findChild<QWidget *>(u"tsHTMLViewer"_s));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    view->setFocus();
    const QString focusLogin = u"document.querySelector('[name=username]').focus()"_s;
    const QString login = u"document.querySelector('[name=username]').value"_s;
    // The loop below looks for any change from this value, so it does not matter what the field
    // holds at the start.
    const QString before = TestUtil::evaluateJavaScriptSync(page(), login).toString();
    const auto typed = [&] { return TestUtil::evaluateJavaScriptSync(page(), login).toString() != before; };
    // A key sent before the renderer has put its caret in the field is lost: typed again until one lands.
    for (int attempt = 0; attempt < 10 && !typed(); ++attempt) {
        TestUtil::evaluateJavaScriptSync(page(), focusLogin);
        QTest::keyClick(view->focusProxy(), Qt::Key_A);
        (void)QTest::qWaitFor(typed, 2000);
    }
    // The loop has landed the first letter, and these complete it to anna. Return is sent only
    // when the whole word is in the field, because it submits the form.
    QTest::keyClicks(view->focusProxy(), u"nna"_s);
    QTRY_COMPARE(TestUtil::evaluateJavaScriptSync(page(), login).toString().contains(u"anna"_s), true);
    QTest::keyClick(view->focusProxy(), Qt::Key_Return);

    QTRY_VERIFY_WITH_TIMEOUT(!sent.isEmpty(), 30000);
    // An exact match: lang still has its preset ru and password is empty, so no label was sent in
    // place of a value.
    QCOMPARE(sent, u"/signin?username=anna&lang=ru&password="_s);
}

// Picking is on at start-up, so the first click turns it off before the load. The second turns it
// on again and must label the page already shown, without another load.
void TestInspectorTab::loadWithPickingOffLeavesFieldsUnlabelled()
{
    click(u"btnPickFields"_s);
    const QString address = m_server.url(u"/first"_s).toString();
    QVERIFY(loadAndWait(address));
    const QString value = u"document.querySelector('input').value"_s;
    QCOMPARE(TestUtil::evaluateJavaScriptSync(page(), value).toString(), QString());

    click(u"btnPickFields"_s);
    // The labels are written by the page's renderer, so the value is read again until they appear.
    QTRY_COMPARE(TestUtil::evaluateJavaScriptSync(page(), value).toString(), u"name = first; id= f1"_s);
}

TARVELO_TEST_MAIN(TestInspectorTab)
#include "TestInspectorTab.moc"
