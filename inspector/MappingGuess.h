#pragma once

#include "CatalogueKeys.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class PageModel;
class QVariant;
class QWebEnginePage;

// What a page says about one of its text fields.
struct FieldDescription
{
    QString name;
    QString id;
    QString type; // the input's type, or "textarea", or "select"
    QString autocomplete;
    QString label;
    QString placeholder;
    QString ariaLabel;
    QString precedingText;
    bool visible = true;
    bool readOnly = false;
};

// Guesses which field of a submission form serves each catalogue role, from the fields' types,
// autocomplete tokens, names, ids, labels, placeholders, accessible names and the text before them, in
// English and Russian. Lists of field names hold one per role, in the order of CatalogueKeys::pageFields()
// (blog address, feed address, title, description, keywords, e-mail, category). Only the category may be
// a select or a group of radio buttons.
class MappingGuess final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MappingGuess)

public:
    static constexpr int RoleCount = int(CatalogueKeys::PageFieldCount);
    // How long frames of another origin have to describe their fields.
    static constexpr int FrameAnswerMs = 500;

    explicit MappingGuess(QWebEnginePage *page, QObject *parent = nullptr);
    ~MappingGuess() override;

    // Reads the fields of the loaded page and answers with `guessed`. `current` holds the field names the
    // user has already given, one per role (empty where none).
    void guess(const QStringList &current);

    // One field name per role: `current` where it is not empty, else the best candidate, else empty. No
    // field serves two roles, and a field the user already gave serves no other.
    static QStringList assign(const QList<FieldDescription> &fields, const QStringList &current);
    // The roles whose name in `current` no field has as its name or id (a to z folded, as the fill looks
    // them up), in role order.
    static QList<int> absentRoles(const QList<FieldDescription> &fields, const QStringList &current);
    static QList<FieldDescription> fromScriptResult(const QVariant &result);

signals:
    // The completed list of field names, one per role; not sent when the page has no document. `absent`
    // holds the roles whose given name the page does not have (a renamed field), and `replacing` the list
    // completed as if those had not been given.
    void guessed(const QStringList &fieldNames, const QList<int> &absent, const QStringList &replacing);

private:
    void finish(const QList<FieldDescription> &fields, const QStringList &current);

    PageModel *m_pageModel;
    quint64 m_generation = 0;
};
