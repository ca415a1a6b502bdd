#include "PageFixture.h"

#include "PageModel.h"
#include "TestUtil.h"

#include <QWebEnginePage>
#include <QWebEngineScript>

using namespace Qt::StringLiterals;

namespace {

// Starts `start` with a callback and waits for its answer; a default value when none comes. The answer
// is kept in shared state, so a late one after a time-out writes nowhere it should not.
template <typename T, typename Start> T answerOf(const char *what, Start start)
{
    auto answer = std::make_shared<std::optional<T>>();
    start([answer](const T &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 20000))
        qWarning("%s did not answer", what);
    return answer->value_or(T());
}

} // namespace

PageFixture::PageFixture()
    : m_page(std::make_unique<QWebEnginePage>())
    , m_model(std::make_unique<PageModel>(m_page.get()))
{
}

PageFixture::~PageFixture() = default;

void PageFixture::load(const QString &body)
{
    QVERIFY(TestUtil::setHtmlSync(m_page.get(), u"<!doctype html><html><body>"_s + body + u"</body></html>"_s));
}

QVariant PageFixture::evaluateIsolated(const QString &script)
{
    return answerOf<QVariant>(
        "page script", [&](auto done) { m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, done); });
}

FillResult PageFixture::fill(const QList<MappingRow> &mapping, std::optional<LateFieldWatch> watch)
{
    return answerOf<FillResult>("fill script", [&](auto done) { fillMapping(*m_model, mapping, watch, done); });
}

QStringList PageFixture::fillRows(const QList<FillRow> &rows)
{
    return answerOf<QStringList>("fill script", [&](auto done) { ::fillRows(*m_model, rows, done); });
}

QStringList PageFixture::fillInput(const QString &fieldName, const QString &value)
{
    return answerOf<QStringList>("fill script", [&](auto done) { FillInput(*m_model, fieldName, value, done); });
}
