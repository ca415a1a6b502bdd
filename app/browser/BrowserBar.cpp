#include "browser/BrowserBar.h"

#include "PlainText.h"
#include "widgets/Named.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

namespace {

// Fragments move within one document, so a jump to an anchor is still the same page.
bool samePage(const QUrl &a, const QUrl &b)
{
    // On one host "/add/#form" and "/add" are the same page, but "/add?id=1" and "/add?id=2" are
    // not, as the query is kept.
    return a.adjusted(QUrl::RemoveFragment | QUrl::StripTrailingSlash)
        == b.adjusted(QUrl::RemoveFragment | QUrl::StripTrailingSlash);
}

QAction *withIcon(QAction *action, QStyle::StandardPixmap glyph)
{
    // Qt WebEngine takes the actions' icons from the desktop theme, which may have none.
    if (action->icon().isNull())
        action->setIcon(QApplication::style()->standardIcon(glyph));
    return action;
}

// Shown, disabled, until the bar follows a page, which brings the button's action.
QToolButton *placeholderButton(const QString &name, QStyle::StandardPixmap glyph)
{
    auto *button = named(new QToolButton, name);
    button->setIcon(QApplication::style()->standardIcon(glyph));
    button->setEnabled(false);
    button->setAutoRaise(true);
    return button;
}

} // namespace

BrowserBar::BrowserBar(QWidget *parent)
    : QWidget(parent)
    , m_back(placeholderButton(u"btnBack"_s, QStyle::SP_ArrowBack))
    , m_forward(placeholderButton(u"btnForward"_s, QStyle::SP_ArrowForward))
    , m_reloadStop(placeholderButton(u"btnReloadStop"_s, QStyle::SP_BrowserReload))
    , m_address(named(new QLineEdit, u"edtAddress"_s))
    , m_otherPage(named(new QLabel(tr("Открыта другая страница")), u"lblOtherPage"_s))
{
    setObjectName(u"BrowserBar"_s);
    m_address->setReadOnly(true);
    m_address->setAccessibleName(tr("Адрес страницы на экране"));

    m_otherPage->setStyleSheet(u"QLabel { font-weight: bold; }"_s);
    m_otherPage->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_back);
    layout->addWidget(m_forward);
    layout->addWidget(m_reloadStop);
    layout->addWidget(m_address, 1);
    layout->addWidget(m_otherPage);
}

void BrowserBar::attach(QWebEngineView *view)
{
    m_view = view;
    QWebEnginePage *page = view->page();
    m_back->setDefaultAction(withIcon(page->action(QWebEnginePage::Back), QStyle::SP_ArrowBack));
    m_forward->setDefaultAction(withIcon(page->action(QWebEnginePage::Forward), QStyle::SP_ArrowForward));
    withIcon(page->action(QWebEnginePage::Stop), QStyle::SP_BrowserStop);
    m_reloadStop->setDefaultAction(withIcon(page->action(QWebEnginePage::Reload), QStyle::SP_BrowserReload));

    connect(page, &QWebEnginePage::loadStarted, this,
            [this, page] { m_reloadStop->setDefaultAction(page->action(QWebEnginePage::Stop)); });
    connect(page, &QWebEnginePage::loadFinished, this,
            [this, page] { m_reloadStop->setDefaultAction(page->action(QWebEnginePage::Reload)); });
    connect(page, &QWebEnginePage::loadingChanged, this, &BrowserBar::onLoadingChanged);
    connect(page, &QWebEnginePage::urlChanged, this, [this] {
        updateAddress();
        updateOtherPageNotice();
    });
    updateAddress();
}

void BrowserBar::entryOpened(const QUrl &address)
{
    m_requested = address;
    m_entryPage = address;
    // An earlier entry's load may still be running; dropping the flag keeps its end from clearing
    // the new request.
    m_followingEntryLoad = false;
    updateOtherPageNotice();
}

bool BrowserBar::showsOtherPage() const
{
    // While the entry's own load is on its way the old page is still on screen; that is no news.
    return m_view && !m_entryPage.isEmpty() && m_requested.isEmpty() && !samePage(m_view->url(), m_entryPage);
}

void BrowserBar::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        // The start is matched by the address asked for, before any redirect. From then on the
        // flag, not the address, identifies the load.
        if (!m_requested.isEmpty() && samePage(info.url(), m_requested)) {
            m_followingEntryLoad = true;
        } else if (m_followingEntryLoad) {
            // Another load took the entry's place before it ended.
            m_followingEntryLoad = false;
            // m_entryPage keeps the address that was asked for, so the page that replaced it can
            // be reported as another one.
            m_requested.clear();
        }
    } else if (m_followingEntryLoad) {
        // Any end counts here, also a stopped or failed load. If "/add" was asked for and the load
        // ended on "/login", then "/login" becomes the entry's page and no notice appears there.
        // With an empty view address the requested one stays.
        m_followingEntryLoad = false;
        if (!m_view->url().isEmpty())
            m_entryPage = m_view->url();
        m_requested.clear();
    }
    updateOtherPageNotice();
}

void BrowserBar::updateAddress()
{
    m_address->setText(m_view->url().toDisplayString());
    // setText() leaves the cursor at the end; moving it to the start keeps the host visible when
    // the address is too long for the field.
    m_address->setCursorPosition(0);
}

void BrowserBar::updateOtherPageNotice()
{
    const bool other = showsOtherPage();
    // The address comes from the catalogue: shown literally.
    const QString notice = tr("Страница на экране — уже не страница агрегатора, открытого из списка (%1).")
                               .arg(m_entryPage.toDisplayString());
    if (other)
        m_otherPage->setToolTip(PlainText::toolTip(notice));
    m_otherPage->setVisible(other);
    // The notice takes no focus; a screen reader hears it with the address, which does.
    m_address->setAccessibleDescription(other ? notice : QString());
}
