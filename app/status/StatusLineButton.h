#pragma once

#include <QAbstractButton>

// A flat button for the status bar that shows its text on one line, left-aligned and elided to the
// width it gets, so a long text never widens the window. The full text is its tooltip.
class StatusLineButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusLineButton)

public:
    explicit StatusLineButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
