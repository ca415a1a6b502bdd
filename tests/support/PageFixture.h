#pragma once

#include "FillInput.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class PageModel;
class QWebEnginePage;

// A bare page with the program's page model over it, for tests of the page scripts: shows a body, fills
// it the ways the program does, and reads it back in the program's isolated world, where a page that
// fakes what it shows cannot lie to the test.
class PageFixture final
{
    Q_DISABLE_COPY_MOVE(PageFixture)

public:
    PageFixture();
    ~PageFixture();

    QWebEnginePage *page() const { return m_page.get(); }
    PageModel &model() const { return *m_model; }

    // Shows `body` in a document of its own; a failed load fails the test.
    void load(const QString &body);
    QVariant evaluateIsolated(const QString &script);

    FillResult fill(const QList<MappingRow> &mapping, std::optional<LateFieldWatch> watch = std::nullopt);
    QStringList fillRows(const QList<FillRow> &rows);
    QStringList fillInput(const QString &fieldName, const QString &value);

private:
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<PageModel> m_model;
};
