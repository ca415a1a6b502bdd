/*
 * Keeps a combo box in step with the document's blog profiles and turns the user's choice into a
 * request. The document's signals rebuild the list, while a choice only emits profileChosen and
 * changes nothing in the document. Whoever handles that signal does the switch, or calls
 * showProfiles to undo a choice that was declined.
 */
#include "catalogue/BlogSwitcher.h"

#include "SettingsDocument.h"
#include "widgets/FormWidgets.h"
#include "widgets/Named.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

BlogSwitcher::BlogSwitcher(const SettingsDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_combo(named(new QComboBox, u"cmbBlog"_s))
{
    setObjectName(u"BlogSwitcher"_s);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_combo->setMinimumContentsLength(20);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FormWidgets::buddyLabel(tr("Блог:"), m_combo));
    layout->addWidget(m_combo);
    layout->addStretch();

    // QComboBox emits activated for the user's choice only, even when the same item is chosen
    // again, so the profile already in use is filtered out here.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        const QString section = m_combo->itemData(index).toString();
        if (section != m_document.profileSection())
            Q_EMIT profileChosen(section);
    });
    connect(&document, &SettingsDocument::loaded, this, &BlogSwitcher::showProfiles);
    connect(&document, &SettingsDocument::profileChanged, this, &BlogSwitcher::showProfiles);
    connect(&document, &SettingsDocument::profilesChanged, this, &BlogSwitcher::showProfiles);
}

void BlogSwitcher::showProfiles()
{
    // Clearing and refilling moves the current index through other rows, and the blocker keeps the
    // combo from announcing these passing states.
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    // A combo box shows item texts as plain text, whatever markup a name holds.
    for (const BlogProfileSection &profile : m_document.profiles()) {
        m_combo->addItem(profile.name, profile.section);
        if (profile.section == m_document.profileSection())
            m_combo->setCurrentIndex(m_combo->count() - 1);
    }
}
