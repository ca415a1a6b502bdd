#include "FieldPicker.h"

#include "IniValue.h"
#include "PageModel.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QWebEnginePage>

using namespace Qt::StringLiterals;

// The one object the page-side script sees. Its only public slot is the one message the channel takes.
class FieldPicker::Bridge final : public QObject
{
    Q_OBJECT

public:
    explicit Bridge(FieldPicker *picker)
        : QObject(picker)
        , m_picker(picker)
    {
    }

public slots:
    void pick(const QString &name, const QString &id) { m_picker->onPick(name, id); }

private:
    FieldPicker *m_picker;
};

namespace {

QString problemWith(const QString &fieldName)
{
    if (fieldName.size() > FieldPicker::MaxNameLength) {
        const int limit = FieldPicker::MaxNameLength;
        return QCoreApplication::translate("FieldPicker", "Имя поля длиннее %n знаков, оно не будет записано", nullptr,
                                           limit);
    }
    if (!IniValue::fitsOneLine(fieldName))
        return QCoreApplication::translate(
            "FieldPicker", "Имя поля содержит перевод строки или управляющий символ и не может быть записано в INI");
    return {};
}

} // namespace

FieldPicker::FieldPicker(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_pageModel(new PageModel(page, this))
    , m_bridge(new Bridge(this))
{
    m_pageModel->registerObject(u"fieldPicker"_s, m_bridge);
    // Fields inside frames, of the page's origin or another, are picked by the frame's own copy of the
    // script, which hands the pick to the main frame's.
    installPickScript();
    m_window.start();
}

void FieldPicker::installPickScript()
{
    m_pageModel->installScript(u"fieldPick"_s, {{u"maxLength"_s, MaxNameLength}, {u"enabled"_s, m_enabled}},
                               PageModel::Frames::All);
}

void FieldPicker::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    installPickScript();
    m_pageModel->runScript(u"fieldPickMode"_s, {{u"enabled"_s, on}}, {});
    emit enabledChanged(on);
}

FieldPicker::~FieldPicker() = default;

FieldPicker::Choice FieldPicker::choose(const QString &name, const QString &id)
{
    if (name.isEmpty() && id.isEmpty())
        return {{}, QCoreApplication::translate("FieldPicker", "У поля нет ни имени, ни id")};
    const QString first = name.isEmpty() ? id : name;
    const QString problem = problemWith(first);
    if (problem.isEmpty())
        return {first, {}};
    if (!name.isEmpty() && !id.isEmpty() && problemWith(id).isEmpty())
        return {id, {}};
    return {{}, problem};
}

void FieldPicker::onPick(const QString &name, const QString &id)
{
    // A click on its way while picking was switched off.
    if (!m_enabled)
        return;
    if (m_window.elapsed() >= 1000) {
        m_window.restart();
        m_picksInWindow = 0;
    }
    if (++m_picksInWindow > MaxPicksPerSecond)
        return;

    const Choice choice = choose(name, id);
    if (choice.fieldName.isEmpty())
        emit refused(choice.error);
    else
        emit picked(choice.fieldName);
}

#include "FieldPicker.moc"
