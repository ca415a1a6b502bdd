#include "FillInput.h"

#include "PageModel.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

void FillInput(PageModel &page, const QString &fieldName, const QString &value, FillCallback done)
{
    fillRows(page, {FillRow{fieldName, value}}, std::move(done));
}

void fillRows(PageModel &page, const QList<FillRow> &rows, FillCallback done)
{
    QJsonArray jsonRows;
    for (const FillRow &row : rows)
        jsonRows.append(QJsonObject{{u"fieldName"_s, row.fieldName}, {u"value"_s, row.value}});
    page.runScript(u"fillInput"_s, QJsonObject{{u"rows"_s, jsonRows}},
                   [done = std::move(done)](const QVariant &result) {
                       if (done)
                           done(result.toStringList());
                   });
}
