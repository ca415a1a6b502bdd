#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

class PageModel;
class QWebEnginePage;

// Lets the user pick a form field by clicking it on the page. Every page the browser loads gets a script
// in the application's isolated world that outlines the text field under the mouse, shows its full name
// and id beside it, and on a real (trusted) click reports the field over a web channel instead of letting
// the click reach the page.
//
// The page's own scripts cannot reach the channel, which lives in the isolated world. Even so, what
// arrives over it is treated as untrusted: the channel offers one message, strings longer than
// MaxNameLength are refused, and a burst of more picks than a hand can click is dropped.
class FieldPicker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldPicker)

public:
    static constexpr qsizetype MaxNameLength = 1024;
    static constexpr int MaxPicksPerSecond = 20;

    explicit FieldPicker(QWebEnginePage *page, QObject *parent = nullptr);
    ~FieldPicker() override;

    // Picking is on from the start. Off, fields are not outlined and clicks reach the page, so the author
    // can log in or go on to a form's next step; on again, picking works on the page shown then.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // What a pick of a field with `name` and `id` gives: the name, or the id when the field has no name
    // or a name that cannot stand in the settings file. Empty `fieldName` means the pick is refused and
    // `error` says why.
    struct Choice
    {
        QString fieldName;
        QString error;
    };
    static Choice choose(const QString &name, const QString &id);

signals:
    void picked(const QString &fieldName);
    void enabledChanged(bool on);
    void refused(const QString &message);

private:
    class Bridge;
    void onPick(const QString &name, const QString &id);
    void installPickScript();

    QPointer<QWebEnginePage> m_page;
    PageModel *m_pageModel;
    Bridge *m_bridge;
    QElapsedTimer m_window;
    int m_picksInWindow = 0;
    bool m_enabled = true;
};
