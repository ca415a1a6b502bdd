/*
 * Builds the profile form and moves text between its edits and a BlogProfile. The constructor lays
 * out the widgets and subscribes to the document, so each load runs setProfile(), while profile()
 * reads the edits back on request. The copy buttons share one slot, which goes from the clicked
 * button's tag to an object name and from that name to the edit. Tags and object names therefore
 * have to stay in step.
 */
#include "catalogue/ProfileGroup.h"

#include "ClipboardCopy.h"
#include "ErrorReporter.h"
#include "SettingsDocument.h"
#include "catalogue/BlogSwitcher.h"
#include "widgets/ErrorPresenter.h"
#include "widgets/FormWidgets.h"
#include "widgets/Glyphs.h"
#include "widgets/Named.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using FormWidgets::buddyLabel;

namespace {

// A one-line edit whose initial text is its own name, as the window's designer left it.
QLineEdit *profileEdit(const QString &name)
{
    // The name is also the key by which SpeedButton1Click() finds the edit, so renaming an edit
    // breaks its copy button.
    return named(new QLineEdit(name), name);
}

} // namespace

// The edits and the switcher start without a parent; adding them to the layouts below makes them
// children of the group, which then owns them. findChild() in SpeedButton1Click() relies on this
// too.
ProfileGroup::ProfileGroup(const SettingsDocument &document, QWidget *parent)
    : QGroupBox(tr("Информация об RSS"), parent)
    , edtURL(profileEdit(u"edtURL"_s))
    , edtTitle(profileEdit(u"edtTitle"_s))
    , edtRSSURL(profileEdit(u"edtRSSURL"_s))
    , edtEmail(profileEdit(u"edtEmail"_s))
    , edtKeys(profileEdit(u"edtKeys"_s))
    , edtDSC(profileEdit(u"edtDSC"_s))
    , edtCategory(profileEdit(u"edtCategory"_s))
    , edtDSCShort(profileEdit(u"edtDSCShort"_s))
    , m_switcher(new BlogSwitcher(document))
{
    setObjectName(u"GroupBox1"_s);
    setFixedHeight(217);
    edtEmail->setFixedWidth(200);

    const auto copyButton = [this](const QString &name, int tag, const QString &field) {
        auto *button = named(new QToolButton, name);
        button->setIcon(Glyphs::copy());
        button->setAutoRaise(true);
        // The slot reads this property back with toInt(), which gives 0 when it is absent, so a
        // button without a tag would pass for the blog address button.
        button->setProperty("tag", tag);
        const QString tip = tr("Копировать в буфер обмена: ") + field;
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        // `this` has to be the receiver, because the slot learns which button was clicked from
        // sender().
        connect(button, &QToolButton::clicked, this, ErrorReporter::guarded(this, &ProfileGroup::SpeedButton1Click));
        return button;
    };
    QToolButton *SpeedButton1 = copyButton(u"SpeedButton1"_s, 0, tr("адрес блога"));
    QToolButton *SpeedButton2 = copyButton(u"SpeedButton2"_s, 1, tr("название блога"));
    // The tag, not the number in the button's name, stands for the field: SpeedButton6 has tag 2,
    // between SpeedButton2 with 1 and SpeedButton3 with 3.
    QToolButton *SpeedButton6 = copyButton(u"SpeedButton6"_s, 2, tr("адрес RSS-фида"));
    QToolButton *SpeedButton3 = copyButton(u"SpeedButton3"_s, 3, u"e-mail"_s);
    QToolButton *SpeedButton4 = copyButton(u"SpeedButton4"_s, 4, tr("ключевые слова"));
    QToolButton *SpeedButton5 = copyButton(u"SpeedButton5"_s, 5, tr("описание"));
    QToolButton *SpeedButton7 = copyButton(u"SpeedButton7"_s, 6, tr("категории"));
    QToolButton *SpeedButton8 = copyButton(u"SpeedButton8"_s, 7, tr("краткое описание"));

    // Columns: label, edit, feed-row copy button, e-mail label, e-mail edit, copy button at the right edge.
    auto *grid = new QGridLayout;
    auto *rows = new QVBoxLayout(this);
    rows->setSpacing(2);
    rows->addWidget(m_switcher);
    rows->addLayout(grid);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    // The edit spans columns 1 to 4, which the feed row divides up, so the copy button lands in
    // column 5 in every row.
    const auto addRow = [grid](int row, const QString &label, QLineEdit *edit, QToolButton *button) {
        grid->addWidget(buddyLabel(label, edit), row, 0);
        grid->addWidget(edit, row, 1, 1, 4);
        grid->addWidget(button, row, 5);
    };
    addRow(0, tr("Адрес блога:"), edtURL, SpeedButton1);
    addRow(1, tr("Название блога:"), edtTitle, SpeedButton2);
    // Row 2 holds two fields and so can't use addRow(). The feed edit and its check button share
    // column 1 through a nested layout, leaving columns 2 to 5 for the feed's copy button and the
    // e-mail parts.
    grid->addWidget(buddyLabel(tr("Адрес RSS-фида:"), edtRSSURL), 2, 0);
    auto *btnCheckFeed = named(new QToolButton, u"btnCheckFeed"_s);
    btnCheckFeed->setIcon(Glyphs::feed());
    btnCheckFeed->setAutoRaise(true);
    btnCheckFeed->setToolTip(tr("Проверить ленту"));
    btnCheckFeed->setAccessibleName(tr("Проверить ленту"));
    connect(btnCheckFeed, &QToolButton::clicked, this, &ProfileGroup::checkFeedRequested);
    auto *feedRow = new QHBoxLayout;
    feedRow->setSpacing(0);
    feedRow->addWidget(edtRSSURL, 1);
    feedRow->addWidget(btnCheckFeed);
    grid->addLayout(feedRow, 2, 1);
    grid->addWidget(SpeedButton6, 2, 2);
    grid->addWidget(buddyLabel(u"E-mail:"_s, edtEmail), 2, 3, Qt::AlignRight);
    grid->addWidget(edtEmail, 2, 4);
    grid->addWidget(SpeedButton3, 2, 5);
    addRow(3, tr("Ключевые слова (через запятую):"), edtKeys, SpeedButton4);
    addRow(4, tr("Описание:"), edtDSC, SpeedButton5);
    // The short description stands above the categories on screen, though its tag (7) and its
    // place in edits() come after theirs (6).
    addRow(5, tr("Краткое описание:"), edtDSCShort, SpeedButton8);
    addRow(6, tr("Категории (через ;):"), edtCategory, SpeedButton7);

    // With `this` as context the connection ends with the group. A load replaces whatever was
    // typed into the edits.
    connect(&document, &SettingsDocument::loaded, this, [this, &document] { setProfile(document.profile()); });
}

BlogProfile ProfileGroup::profile() const
{
    // The values are matched by position and are all strings, so two swapped entries would still
    // compile and put text into the wrong field. The text is taken as typed, without trimming.
    return {edtURL->text(),  edtTitle->text(), edtRSSURL->text(),   edtEmail->text(),
            edtKeys->text(), edtDSC->text(),   edtCategory->text(), edtDSCShort->text()};
}

// setText() emits textChanged for an edit whose text differs, but not textEdited, so a listener
// can tell this from typing. It also clears the edit's own undo history.
void ProfileGroup::setProfile(const BlogProfile &profile)
{
    edtURL->setText(profile.url);
    edtTitle->setText(profile.title);
    edtRSSURL->setText(profile.rssUrl);
    edtEmail->setText(profile.email);
    edtKeys->setText(profile.keys);
    edtDSC->setText(profile.dsc);
    edtCategory->setText(profile.category);
    edtDSCShort->setText(profile.dscShort);
}

QList<QLineEdit *> ProfileGroup::edits() const
{
    return {edtURL, edtTitle, edtRSSURL, edtEmail, edtKeys, edtDSC, edtCategory, edtDSCShort};
}

void ProfileGroup::SpeedButton1Click()
{
    const auto *button = qobject_cast<const QToolButton *>(sender());
    if (!button)
        return;
    const QString editName = ClipboardCopy::editNameForTag(button->property("tag").toInt());
    // findChild() takes a null name to mean any name, so without the check for an empty one a tag
    // that has no edit could copy an unrelated field.
    const auto *edit = editName.isEmpty() ? nullptr : findChild<QLineEdit *>(editName);
    if (!edit)
        return;
    if (const Status error = ClipboardCopy::copy(QGuiApplication::clipboard(), edit->text()))
        ErrorPresenter::show(this, *error);
}
