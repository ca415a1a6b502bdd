#include "FieldAnnotator.h"

#include "PageModel.h"

#include <QJsonObject>
#include <QUrl>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

FieldAnnotator::FieldAnnotator(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_pageModel(new PageModel(page, this))
{
    connect(page, &QWebEnginePage::loadFinished, this, &FieldAnnotator::onLoadFinished);
    // Frames of another origin label their own fields when the annotation asks them to.
    m_pageModel->installScript(u"annotateFields"_s, {{u"mode"_s, u"agent"_s}}, PageModel::Frames::All);
}

FieldAnnotator::~FieldAnnotator() = default;

void FieldAnnotator::load(const QString &address, const QUrl &page)
{
    if (!m_page)
        return;
    ++m_generation;
    m_address = address;
    if (!page.isValid()) {
        // A load still under way belongs to an older address: it must not be labelled as this one.
        m_state = State::Idle;
        m_page->triggerAction(QWebEnginePage::Stop);
        return;
    }
    m_state = State::Loading;
    m_page->load(page);
}

void FieldAnnotator::setLabelsShown(bool on)
{
    if (on == m_labelsShown)
        return;
    m_labelsShown = on;
    // A load under way reads the setting when it finishes. Otherwise the page shown changes now; scripts
    // run in order, so this one follows an annotation still on its way.
    if (m_page && m_state != State::Loading)
        m_pageModel->runScript(u"annotateFields"_s, scriptArgs(), {});
}

QJsonObject FieldAnnotator::scriptArgs() const
{
    return {{u"mode"_s, m_labelsShown ? u"label"_s : u"unlabel"_s}};
}

void FieldAnnotator::onLoadFinished(bool ok)
{
    // A load started while another is under way continues it: the engine reports one finish, for the
    // newer navigation, and nothing for the one it replaced.
    if (m_state != State::Loading)
        return;
    if (!ok) {
        m_state = State::Idle;
        return;
    }
    m_state = State::Annotating;
    const quint64 generation = m_generation;
    m_pageModel->runScript(u"annotateFields"_s, scriptArgs(), [self = QPointer(this), generation](const QVariant &r) {
        if (self)
            self->onScriptAnswered(generation, r);
    });
}

void FieldAnnotator::onScriptAnswered(quint64 generation, const QVariant &result)
{
    if (generation != m_generation)
        return;
    m_state = State::Idle;
    // The script answers null when the load left no document, and nothing at all when it failed.
    if (result.isValid() && !result.isNull()) {
        // Read from the document: the engine's own title of a page without one is its address.
        m_title = result.toMap().value(u"title"_s).toString().simplified();
        emit annotated(m_address);
    }
}
