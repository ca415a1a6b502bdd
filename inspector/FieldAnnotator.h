#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class PageModel;
class QJsonObject;
class QUrl;
class QVariant;
class QWebEnginePage;

// Opens a page and writes into each of its text fields that field's name and id, so that the user can read
// them off the page: "name = N; id= I", "name = N; ", "id= I", or empty text for a field with neither.
//
// Labels can be switched off, so that the page works as in a browser: the fields of the page shown get back
// the values they held before they were labelled, and pages loaded while labels are off are not labelled;
// switched on again, the labels go into the page shown.
//
// Only the newest load counts: a load started while another is under way supersedes it, and the superseded
// one neither annotates nor reports. A load that fails annotates nothing and reports nothing.
class FieldAnnotator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldAnnotator)

public:
    explicit FieldAnnotator(QWebEnginePage *page, QObject *parent = nullptr);
    ~FieldAnnotator() override;

    // Navigates to `page`, the resolved form of `address` (PageAddress::resolve), and returns at once;
    // `annotated` follows with `address` when the page has loaded and its fields are labelled. An invalid
    // `page` (an empty, malformed or refused address) navigates nowhere and labels nothing; a load still
    // under way stops.
    void load(const QString &address, const QUrl &page);

    // Labels are on from the start.
    void setLabelsShown(bool on);
    bool labelsShown() const { return m_labelsShown; }

    bool isBusy() const { return m_state != State::Idle; }
    // The title of the page last annotated, on one line; empty when the page has none.
    QString pageTitle() const { return m_title; }

signals:
    // The page loaded for `address`, the text passed to load(), is ready; its fields show their labels when
    // labels are on.
    void annotated(const QString &address);

private:
    enum class State { Idle, Loading, Annotating };

    QJsonObject scriptArgs() const;
    void onLoadFinished(bool ok);
    void onScriptAnswered(quint64 generation, const QVariant &result);

    QPointer<QWebEnginePage> m_page;
    PageModel *m_pageModel;
    QString m_address;
    QString m_title;
    State m_state = State::Idle;
    quint64 m_generation = 0;
    bool m_labelsShown = true;
};
