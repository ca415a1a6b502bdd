#include "MappingGuess.h"

#include "CatalogueKeys.h"
#include "FieldPicker.h"
#include "PageModel.h"

#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

using enum CatalogueRole;

// Where a role's field name stands in the lists the guess takes and gives.
qsizetype place(CatalogueRole role)
{
    static const QList<const CatalogueKey *> keys = CatalogueKeys::pageFields();
    const auto it = std::find_if(keys.begin(), keys.end(), [role](const CatalogueKey *k) { return k->role == role; });
    Q_ASSERT(it != keys.end());
    return it - keys.begin();
}

struct Rule
{
    CatalogueRole role;
    // Any of these in a text makes it speak for the role...
    QStringList words;
    // ...unless the same text holds one of these, which point to another role or to no role at all.
    QStringList unless;
};

// All the guess knows about words, in one place. Words are matched in lower case as parts of a text, so
// "rss" is found in "rss_url" and "site" in "website".
const std::array<Rule, MappingGuess::RoleCount> Rules = {{
    {FeedUrl,
     {u"rss"_s, u"feed"_s, u"atom"_s, u"лента"_s, u"ленты"_s, u"ленту"_s, u"фид"_s},
     {u"title"_s, u"name"_s, u"назван"_s, u"заголов"_s, u"desc"_s, u"описан"_s, u"tag"_s, u"keyword"_s, u"ключев"_s}},
    {BlogUrl,
     {u"url"_s, u"site"_s, u"сайт"_s, u"адрес"_s, u"link"_s, u"ссылк"_s, u"homepage"_s, u"blog"_s, u"блог"_s},
     {u"rss"_s, u"feed"_s, u"atom"_s, u"лент"_s, u"фид"_s, u"mail"_s, u"почт"_s, u"title"_s, u"name"_s, u"назван"_s,
      u"заголов"_s, u"desc"_s, u"описан"_s, u"about"_s, u"tag"_s, u"keyword"_s, u"ключев"_s, u"тег"_s, u"метк"_s}},
    {Title,
     {u"title"_s, u"name"_s, u"название"_s, u"заголовок"_s},
     {u"user"_s, u"login"_s, u"author"_s, u"nick"_s, u"first"_s, u"last"_s, u"full"_s, u"your name"_s, u"company"_s,
      u"mail"_s, u"file"_s}},
    {Description, {u"desc"_s, u"about"_s, u"описание"_s, u"summary"_s, u"о сайте"_s, u"о блоге"_s}, {}},
    {Keywords, {u"tag"_s, u"keyword"_s, u"ключев"_s, u"теги"_s, u"метки"_s}, {}},
    {Email, {u"mail"_s, u"почта"_s, u"почты"_s, u"почту"_s}, {}},
    {Category, {u"категори"_s, u"рубрик"_s, u"раздел"_s, u"category"_s, u"topic"_s}, {}},
}};

// A list of choices serves only the category.
bool isChoice(const FieldDescription &field)
{
    return field.type == u"select"_s || field.type == u"radio"_s;
}

// Fields that are never a catalogue field, whatever else they say.
const QStringList NeverWords = {u"captcha"_s, u"капч"_s, u"search"_s, u"поиск"_s, u"password"_s, u"пароль"_s};

// How much each kind of hint counts. A role needs MinScore; a typed or autocomplete hint alone is enough,
// a url type alone is not (blog and feed both are addresses).
constexpr int TypeWeight = 8;
constexpr int AutocompleteWeight = 8;
constexpr int UrlTypeWeight = 2;
constexpr int NameWeight = 4;
constexpr int LabelWeight = 5;
constexpr int AriaWeight = 5;
constexpr int PlaceholderWeight = 3;
constexpr int PrecedingWeight = 3;
constexpr int MinScore = 3;

bool containsAny(const QString &text, const QStringList &words)
{
    return std::any_of(words.cbegin(), words.cend(), [&text](const QString &w) { return text.contains(w); });
}

bool speaksFor(const QString &text, const Rule &rule)
{
    const QString lower = text.toLower();
    return !lower.isEmpty() && containsAny(lower, rule.words) && !containsAny(lower, rule.unless);
}

// A field whose own texts name another role alongside this one ("site_name", "RSS title") is not this
// role's field, whatever its other texts say.
bool speaksAgainst(const FieldDescription &field, const Rule &rule)
{
    for (const QString *text : {&field.name, &field.id, &field.label, &field.ariaLabel, &field.placeholder}) {
        const QString lower = text->toLower();
        if (containsAny(lower, rule.words) && containsAny(lower, rule.unless))
            return true;
    }
    return false;
}

int score(const FieldDescription &field, const Rule &rule)
{
    if (speaksAgainst(field, rule) || (isChoice(field) && rule.role != Category))
        return 0;
    int total = 0;
    if (rule.role == Email && field.type == u"email"_s)
        total += TypeWeight;
    if ((rule.role == BlogUrl || rule.role == FeedUrl) && field.type == u"url"_s)
        total += UrlTypeWeight;
    const QStringList tokens = field.autocomplete.split(u' ', Qt::SkipEmptyParts);
    if ((rule.role == Email && tokens.contains(u"email"_s)) || (rule.role == BlogUrl && tokens.contains(u"url"_s)))
        total += AutocompleteWeight;
    if (rule.role == Description && field.type == u"textarea"_s)
        total += 1;
    const std::pair<const QString *, int> texts[] = {
        {&field.name, NameWeight},
        {&field.id, NameWeight},
        {&field.label, LabelWeight},
        {&field.ariaLabel, AriaWeight},
        {&field.placeholder, PlaceholderWeight},
        {&field.precedingText, PrecedingWeight},
    };
    for (const auto &[text, weight] : texts) {
        if (speaksFor(*text, rule))
            total += weight;
    }
    return total;
}

bool neverCandidate(const FieldDescription &field)
{
    if (!field.visible || field.readOnly || field.type == u"search"_s)
        return true;
    for (const QString *text : {&field.name, &field.id, &field.placeholder, &field.label, &field.ariaLabel}) {
        if (containsAny(text->toLower(), NeverWords))
            return true;
    }
    return false;
}

// The fill looks fields up with a to z folded, so the guess compares names the same way.
QString foldAscii(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 0x20);
    }
    return folded;
}

} // namespace

MappingGuess::MappingGuess(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_pageModel(new PageModel(page, this))
{
    // Frames of another origin describe their own fields and answer over the frame channel.
    m_pageModel->installScript(u"describeFields"_s, {{u"mode"_s, u"agent"_s}}, PageModel::Frames::All);
}

MappingGuess::~MappingGuess() = default;

void MappingGuess::guess(const QStringList &current)
{
    const quint64 generation = ++m_generation;
    m_pageModel->runScript(
        u"describeFields"_s, QJsonObject{{u"mode"_s, u"ask"_s}},
        [self = QPointer(this), generation, current](const QVariant &result) {
            if (!self || generation != self->m_generation || !result.isValid() || result.isNull())
                return;
            const QVariantMap answer = result.toMap();
            const QList<FieldDescription> fields = fromScriptResult(answer.value(u"fields"_s));
            if (answer.value(u"asked"_s).toInt() == 0) {
                self->finish(fields, current);
                return;
            }
            const QJsonObject collect{{u"mode"_s, u"collect"_s}, {u"request"_s, answer.value(u"request"_s).toString()}};
            QTimer::singleShot(FrameAnswerMs, self, [self, generation, current, fields, collect] {
                if (!self || generation != self->m_generation)
                    return;
                self->m_pageModel->runScript(u"describeFields"_s, collect,
                                             [self, generation, current, fields](const QVariant &framed) {
                                                 if (self && generation == self->m_generation)
                                                     self->finish(fields + fromScriptResult(framed), current);
                                             });
            });
        });
}

void MappingGuess::finish(const QList<FieldDescription> &fields, const QStringList &current)
{
    const QList<int> absent = absentRoles(fields, current);
    QStringList withoutAbsent = current;
    for (const int role : absent)
        withoutAbsent[role].clear();
    emit guessed(assign(fields, current), absent, assign(fields, withoutAbsent));
}

QList<FieldDescription> MappingGuess::fromScriptResult(const QVariant &result)
{
    QList<FieldDescription> fields;
    for (const QVariant &item : result.toList()) {
        const QVariantMap map = item.toMap();
        FieldDescription field;
        field.name = map.value(u"name"_s).toString();
        field.id = map.value(u"id"_s).toString();
        field.type = map.value(u"type"_s).toString();
        field.autocomplete = map.value(u"autocomplete"_s).toString();
        field.label = map.value(u"label"_s).toString();
        field.placeholder = map.value(u"placeholder"_s).toString();
        field.ariaLabel = map.value(u"ariaLabel"_s).toString();
        field.precedingText = map.value(u"precedingText"_s).toString();
        field.visible = map.value(u"visible"_s, true).toBool();
        field.readOnly = map.value(u"readOnly"_s, false).toBool();
        fields.append(field);
    }
    return fields;
}

QList<int> MappingGuess::absentRoles(const QList<FieldDescription> &fields, const QStringList &current)
{
    QSet<QString> onPage;
    for (const FieldDescription &field : fields) {
        if (!field.name.isEmpty())
            onPage.insert(foldAscii(field.name));
        if (!field.id.isEmpty())
            onPage.insert(foldAscii(field.id));
    }
    QList<int> absent;
    for (int role = 0; role < RoleCount && role < current.size(); ++role) {
        if (!current[role].isEmpty() && !onPage.contains(foldAscii(current[role])))
            absent.append(role);
    }
    return absent;
}

QStringList MappingGuess::assign(const QList<FieldDescription> &fields, const QStringList &current)
{
    QStringList result(RoleCount);
    for (int role = 0; role < RoleCount && role < current.size(); ++role)
        result[role] = current[role];

    QStringList given;
    for (const QString &name : result) {
        if (!name.isEmpty())
            given.append(foldAscii(name));
    }

    struct Candidate
    {
        int score;
        qsizetype field;
        qsizetype at; // the role's place in the result
        QString fieldName;
    };
    QList<Candidate> candidates;
    for (qsizetype f = 0; f < fields.size(); ++f) {
        const FieldDescription &field = fields[f];
        const QString fieldName = FieldPicker::choose(field.name, field.id).fieldName;
        if (fieldName.isEmpty() || neverCandidate(field) || given.contains(foldAscii(field.name))
            || given.contains(foldAscii(field.id)))
            continue;
        for (const Rule &rule : Rules) {
            if (!result[place(rule.role)].isEmpty())
                continue;
            const int s = score(field, rule);
            if (s >= MinScore)
                candidates.append({s, f, place(rule.role), fieldName});
        }
    }
    // The strongest hint wins; on a tie the earlier field, as forms put the main fields first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.score != b.score ? a.score > b.score : a.field < b.field;
    });

    QList<qsizetype> usedFields;
    for (const Candidate &c : candidates) {
        if (!result[c.at].isEmpty() || usedFields.contains(c.field))
            continue;
        result[c.at] = c.fieldName;
        usedFields.append(c.field);
    }
    return result;
}
