/*
 * Loads small HTML pages into a web engine page and checks which form field is guessed for each
 * role. The table rows give the page, the names already typed and the names expected; guessOn()
 * loads the page, asks for a guess and waits for the signal that carries the answer. The tests
 * that load through m_page replace its content each time, while the cross-origin test makes a page
 * of its own. Answers are compared by position, so the order of the roles matters throughout.
 */
#include "MappingGuess.h"
#include "TestHttpServer.h"
#include "TestUtil.h"

#include <QSignalSpy>
#include <QWebEnginePage>

#include <memory>

using namespace Qt::StringLiterals;

// Roles in the order of the inspector's edits: blog address, feed address, title, description, keywords,
// e-mail, category. Rows that give six names expect no category.
class TestMappingGuess final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void guessesRealisticForms_data();
    void guessesRealisticForms();
    void pageWithoutFieldsGuessesNothing();
    void laterGuessSupersedesEarlier();
    void frameOfAnotherOrigin();

private:
    QStringList guessOn(const QString &html, const QStringList &current);

    std::unique_ptr<QWebEnginePage> m_page;
};

void TestMappingGuess::initTestCase()
{
    // Qt Test calls this once before the other tests, so the page is there for each of them and
    // outlives the MappingGuess objects made on it.
    m_page = std::make_unique<QWebEnginePage>();
}

// A page that fails to load or a guess that never arrives gives a list with one message in it.
// Such a list cannot equal an expected one, which has an item for each role, so the comparison
// fails and shows the cause.
QStringList TestMappingGuess::guessOn(const QString &html, const QStringList &current)
{
    if (!TestUtil::setHtmlSync(m_page.get(), u"<!doctype html><html><body>"_s + html + u"</body></html>"_s))
        return {u"page did not load"_s};
    MappingGuess guess(m_page.get());
    // The spy is connected before the request so that the answer cannot slip past it. wait() looks
    // for a signal that arrives while it runs, so this relies on guess() answering through the
    // event loop and not within the call.
    QSignalSpy guessed(&guess, &MappingGuess::guessed);
    guess.guess(current);
    if (!guessed.wait(20000))
        return {u"no answer"_s};
    return guessed.at(0).at(0).toStringList();
}

void TestMappingGuess::guessesRealisticForms_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("expected");

    // Six empty names stand for edits with nothing typed. The list is one shorter than the answer,
    // so these rows also cover a request that leaves out the category.
    const QStringList none(6);

    QTest::newRow("English, names say it all")
        << uR"html(<form>
            <input name=site_url> <input name=rss_url> <input name=title>
            <textarea name=description></textarea> <input name=tags> <input name=email>
            <input type=submit value=Submit></form>)html"_s
        << none << QStringList{u"site_url"_s, u"rss_url"_s, u"title"_s, u"description"_s, u"tags"_s, u"email"_s};

    QTest::newRow("Russian labels, meaningless names")
        << uR"html(<form>
            <label for=a>Адрес сайта</label><input id=a name=f1>
            <label for=b>Адрес RSS-ленты</label><input id=b name=f2>
            <label for=c>Название сайта</label><input id=c name=f3>
            <label for=d>Описание</label><textarea id=d name=f4></textarea>
            <label for=e>Ключевые слова</label><input id=e name=f5>
            <label for=g>Электронная почта</label><input id=g name=f6></form>)html"_s
        << none << QStringList{u"f1"_s, u"f2"_s, u"f3"_s, u"f4"_s, u"f5"_s, u"f6"_s};

    // None of the captions speaks of a description, so the fourth role stays empty and p4,
    // captioned as tags, lands in the fifth.
    QTest::newRow("table captions before the fields")
        << uR"html(<form><table>
            <tr><td>Ссылка на блог:</td><td><input name=p1></td></tr>
            <tr><td>Фид:</td><td><input name=p2></td></tr>
            <tr><td>Заголовок:</td><td><input name=p3></td></tr>
            <tr><td>Метки:</td><td><input name=p4></td></tr>
            <tr><td>Ваша почта:</td><td><input name=p5></td></tr></table></form>)html"_s
        << none << QStringList{u"p1"_s, u"p2"_s, u"p3"_s, QString(), u"p4"_s, u"p5"_s};

    // u1 and u2 are both of type url; the placeholder naming a feed is what tells u2 apart.
    // Likewise "Blog title" must lead to the title and not to the blog address.
    QTest::newRow("types, autocomplete and placeholders")
        << uR"html(<form>
            <input type=url name=u1 autocomplete=url placeholder="https://">
            <input type=url name=u2 placeholder="Feed (RSS or Atom)">
            <input name=t placeholder="Blog title">
            <input name=k aria-label="Keywords, comma separated">
            <input type=email name=contact></form>)html"_s
        << none << QStringList{u"u1"_s, u"u2"_s, u"t"_s, QString(), u"k"_s, u"contact"_s};

    // These fields have no name attribute, so their ids are expected in the answer instead.
    QTest::newRow("mixed languages, ids only")
        << uR"html(<form>
            <input id=blogUrl placeholder="URL блога"> <input id=feedLink placeholder="RSS">
            <input id=nazvanie aria-label="Название"> <textarea id=about_blog></textarea>
            <input id=keywords_ru placeholder="теги через запятую"> <input id=mail></form>)html"_s
        << none
        << QStringList{u"blogUrl"_s, u"feedLink"_s, u"nazvanie"_s, u"about_blog"_s, u"keywords_ru"_s, u"mail"_s};

    // Only website and site_name may be picked. The hidden url, the search box q, the person's
    // name, the captcha and the password field each carry a tempting word, and rss_title must fill
    // neither the feed role nor the title.
    QTest::newRow("misleading names: search, captcha, user name, hidden and password")
        << uR"html(<form action=/search><input name=q type=search placeholder="Search site"></form>
            <form>
            <input type=hidden name=url value=x>
            <input name=site_name placeholder="Название сайта">
            <label>Your name <input name=name></label>
            <input name=rss_title placeholder="RSS title">
            <input name=captcha placeholder="Enter the code">
            <input type=password name=mail_password>
            <input name=website></form>)html"_s
        << none << QStringList{u"website"_s, QString(), u"site_name"_s, QString(), QString(), QString()};

    QTest::newRow("hidden honeypot field is skipped")
        << uR"html(<form><input name=email style="display:none"><input name=real_mail type=email>
            <input name=feed></form>)html"_s
        << none << QStringList{QString(), u"feed"_s, QString(), QString(), QString(), u"real_mail"_s};

    // A typed name claims its field whatever the letter case. "TITLE" typed as the e-mail takes
    // the field title, so the title role stays empty; "custom" matches no field but is kept, and
    // the field url is not offered in its place. Only rss is newly guessed.
    QTest::newRow("typed edits stay and their fields serve no other role")
        << uR"html(<form><input name=url><input name=rss><input name=title><input name=email></form>)html"_s
        << QStringList{u"custom"_s, QString(), QString(), QString(), QString(), u"TITLE"_s}
        << QStringList{u"custom"_s, u"rss"_s, QString(), QString(), QString(), u"TITLE"_s};

    // The placeholder mentions both an e-mail and a site, but a field may be used once. With
    // type=email on its side the e-mail role gets contact, and the blog address stays empty.
    QTest::newRow("one field, one role: the stronger hint wins")
        << uR"html(<form><input type=email name=contact placeholder="E-mail or site"></form>)html"_s << none
        << QStringList{QString(), QString(), QString(), QString(), QString(), u"contact"_s};

    QTest::newRow("no good candidate leaves the role empty")
        << uR"html(<form><input name=x1><input name=x2><textarea name=x3></textarea></form>)html"_s << none << none;

    // a1 and rss_url live in the frame's document and contact in a shadow tree, so a plain search
    // of the top document would find none of the three.
    QTest::newRow("fields in a frame and in an open shadow root")
        << uR"html(<iframe srcdoc="<label>Адрес сайта <input name=a1></label><input name=rss_url>"></iframe>
            <div id=host></div><script>document.getElementById('host').attachShadow({mode: 'open'})
            .innerHTML = '<input type=email name=contact>';</script>)html"_s
        << none << QStringList{u"a1"_s, u"rss_url"_s, QString(), QString(), QString(), u"contact"_s};

    // Builds an answer in which only the category is filled. It relies on the category being the
    // last role.
    const auto category = [](const QString &name) {
        QStringList roles(MappingGuess::RoleCount);
        roles.last() = name;
        return roles;
    };
    QTest::newRow("category: a select labelled in Russian") << uR"html(<form><label for=c>Рубрика</label>
            <select id=c name=cat><option>Новости</option><option>Путешествия</option></select></form>)html"_s
                                                            << none << category(u"cat"_s);
    // Both buttons share the name sect, which is the answer; the caption comes from the legend.
    // The option label "Блоги" must not draw the group to the blog address.
    QTest::newRow("category: radio buttons under a legend") << uR"html(<form><fieldset><legend>Раздел каталога</legend>
            <label><input type=radio name=sect value=1>Блоги</label>
            <label><input type=radio name=sect value=2>Фото</label></fieldset></form>)html"_s
                                                            << none << category(u"sect"_s);
    QTest::newRow("category: a text field")
        << uR"html(<form><input name=t1 placeholder="Topic"><input name=blog_url></form>)html"_s << none
        << QStringList{u"blog_url"_s, QString(), QString(), QString(), QString(), QString(), u"t1"_s};
    // The first select is named like a blog address and would suit a text input, but that role
    // must stay empty.
    QTest::newRow("category: a select serves no other role")
        << uR"html(<form><select name=site_url><option>a</option></select>
            <label>Category <select name=k><option>b</option></select></label></form>)html"_s
        << none << category(u"k"_s);
}

void TestMappingGuess::guessesRealisticForms()
{
    QFETCH(QString, html);
    QFETCH(QStringList, current);
    QFETCH(QStringList, expected);

    // Pads the rows that list six names with an empty category, since the answer has an item for
    // each role.
    expected.resize(MappingGuess::RoleCount);
    QCOMPARE(guessOn(html, current), expected);
}

// The frame describes its own fields; its page sees the request and answers too, unsigned, in vain.
void TestMappingGuess::frameOfAnotherOrigin()
{
    TestHttpServer server;
    QVERIFY(server.listen());
    // The frame's script answers the request it overhears, echoing the request value so that the
    // reply cannot be turned down merely as belonging to another request. Its made-up field has an
    // RSS placeholder, so accepting it would put forged_feed in the feed role.
    server.setPage(u"/form"_s,
                   "<!doctype html><label>Адрес сайта <input name=site></label><input type=email name=contact>"
                   "<script>window.addEventListener('message', function (e) {"
                   " if (!e.data || typeof e.data.tarveloFrame !== 'string') return;"
                   " var request = JSON.parse(e.data.tarveloFrame).payload.request;"
                   " top.postMessage({ signature: 'x', tarveloFrame: JSON.stringify({ kind: 'described', nonce: '1',"
                   " payload: { request: request, fields: [{ name: 'forged_feed', placeholder: 'RSS' }] } }) }, '*');"
                   " });</script>");
    QUrl frame = server.url(u"/form"_s);
    // The host is part of an origin, so the same server reached under another host name counts as
    // a different one.
    frame.setHost(u"localhost"_s);
    QWebEnginePage page;
    // Here the guess object exists before the page loads, while guessOn() makes it afterwards, so
    // both orders are covered.
    MappingGuess guess(&page);
    QVERIFY(TestUtil::setHtmlSync(
        &page, u"<!doctype html><input name=title><iframe src='%1'></iframe>"_s.arg(frame.toString()),
        server.url(u"/"_s)));
    QSignalSpy guessed(&guess, &MappingGuess::guessed);
    guess.guess(QStringList(MappingGuess::RoleCount));
    QVERIFY(guessed.wait(20000));
    // The title comes from the top document, the site and contact fields from the frame. The empty
    // second item shows that the forged description was ignored.
    QCOMPARE(guessed.at(0).at(0).toStringList(),
             (QStringList{u"site"_s, QString(), u"title"_s, QString(), QString(), u"contact"_s, QString()}));
}

void TestMappingGuess::pageWithoutFieldsGuessesNothing()
{
    QCOMPARE(guessOn(u"<p>Nothing to fill</p>"_s, QStringList(6)), QStringList(MappingGuess::RoleCount));
}

void TestMappingGuess::laterGuessSupersedesEarlier()
{
    QVERIFY(TestUtil::setHtmlSync(m_page.get(), u"<input name=rss>"_s));
    MappingGuess guess(m_page.get());
    QSignalSpy guessed(&guess, &MappingGuess::guessed);
    guess.guess(QStringList(6));
    // Asked before control returns to the event loop, so the first request is still pending. Alone
    // it would yield "rss" for the feed; "mine" can come only from the second request.
    guess.guess({QString(), u"mine"_s, QString(), QString(), QString(), QString()});
    QTRY_COMPARE_WITH_TIMEOUT(guessed.count(), 1, 20000);
    // Keeps the event loop running a little longer, so that a late answer to the first request
    // would raise the count and fail the next check.
    QTest::qWait(200);
    QCOMPARE(guessed.count(), 1);
    QCOMPARE(guessed.at(0).at(0).toStringList().at(1), u"mine"_s);
}

TARVELO_TEST_MAIN(TestMappingGuess)
#include "TestMappingGuess.moc"
