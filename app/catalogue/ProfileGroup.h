#pragma once

#include "BlogProfile.h"

#include <QGroupBox>
#include <QList>

class BlogSwitcher;
class QLineEdit;
class SettingsDocument;

// The group "Информация об RSS": the profile edits, each with its glyph button that copies the
// field to the clipboard. Each load of the document puts its profile into the edits.
class ProfileGroup final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileGroup)

public:
    explicit ProfileGroup(const SettingsDocument &document, QWidget *parent = nullptr);

    // The profile as the edits hold it now.
    BlogProfile profile() const;
    void setProfile(const BlogProfile &profile);
    // edtURL, edtTitle, edtRSSURL, edtEmail, edtKeys, edtDSC, edtCategory, edtDSCShort.
    QList<QLineEdit *> edits() const;
    BlogSwitcher *switcher() const { return m_switcher; }

Q_SIGNALS:
    // The button beside the feed address was pressed.
    void checkFeedRequested();

private:
    // Copies the edit of the clicked button's tag (SpeedButton1…SpeedButton8) to the clipboard.
    void SpeedButton1Click();

    QLineEdit *edtURL;
    QLineEdit *edtTitle;
    QLineEdit *edtRSSURL;
    QLineEdit *edtEmail;
    QLineEdit *edtKeys;
    QLineEdit *edtDSC;
    QLineEdit *edtCategory;
    QLineEdit *edtDSCShort;
    BlogSwitcher *m_switcher;
};
