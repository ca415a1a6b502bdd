#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <functional>

class PageModel;
class QWebEnginePage;

// What the page shows of some wanted fields: those on show as text fields, which of them are empty, the
// radio groups and lists on show with no choice made, and the error text shown near the text fields' form.
struct FormAnswer
{
    QStringList shownFields;
    QStringList emptyFields;
    QStringList emptyChoices;
    QString errorText;
    // False when the page did not answer the question (a broken or script-less document).
    bool known = false;
};

// Hears every form that the page or one of its frames sends, from the form's submit event in the
// application's isolated world, so it hears forms that a page script sends itself after cancelling the
// navigation too; and tells what the page shows of a form afterwards. A form counts only once the author
// has clicked or pressed a key in its document. A frame of another origin is heard only when the last fill
// typed into it, by a report signed with a key the page never sees, and each report once.
class SubmitWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubmitWatch)

public:
    // Forms sent faster than this are not heard: a page that submits in a loop must not flood the window.
    static constexpr int MaxReportsPerSecond = 10;

    explicit SubmitWatch(QWebEnginePage *page, QObject *parent = nullptr);
    ~SubmitWatch() override;

    // Looks for the fields named `fieldNames` (by name or id) in the page shown now and in its frames of
    // the same origin. `done` is not called when the page is gone first.
    void inspect(const QStringList &fieldNames, std::function<void(const FormAnswer &)> done);

Q_SIGNALS:
    // A form was sent; `fieldNames` holds the name and the id of each text field it held with a value.
    // `navigates`: the page let the browser send it, and the top document is on its way out.
    void formSent(const QStringList &fieldNames, const QUrl &address, bool navigates);

private:
    class Bridge;
    // `nonce`: the one a frame of another origin signed its report with, empty for the others.
    void onSubmitted(const QVariant &fields, const QString &address, bool navigates, const QString &nonce);

    PageModel *m_pageModel;
    Bridge *m_bridge;
    QElapsedTimer m_window;
    int m_reportsInWindow = 0;
    QSet<QString> m_nonces;
};
