#pragma once

#include <QWidget>

class QComboBox;
class SettingsDocument;

// "Блог:" and the list of the settings file's blog profiles, the one in use selected. Choosing another only
// asks for it: the document's switch is what changes the selection for good.
class BlogSwitcher final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BlogSwitcher)

public:
    explicit BlogSwitcher(const SettingsDocument &document, QWidget *parent = nullptr);

    // Shows the document's profiles again, the one in use selected: also what puts back a choice declined.
    void showProfiles();

Q_SIGNALS:
    void profileChosen(const QString &section);

private:
    const SettingsDocument &m_document;
    QComboBox *m_combo;
};
