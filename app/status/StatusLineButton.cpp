/*
 * Paints a button as a line of status bar text, underlined while hovered or pressed, that gives
 * way when the bar is narrow.
 */
#include "status/StatusLineButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

StatusLineButton::StatusLineButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // Reached by Tab only, so a click does not take the focus from where the user is working.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Ignored lets the layout disregard the text's width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize StatusLineButton::sizeHint() const
{
    // The 8 extra pixels are the 4 that paintEvent() leaves free on each side; with less, a text
    // that fits would be elided.
    return {fontMetrics().horizontalAdvance(text()) + 8, fontMetrics().height() + 4};
}

QSize StatusLineButton::minimumSizeHint() const
{
    return {0, fontMetrics().height() + 4};
}

void StatusLineButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const QRect area = rect().adjusted(4, 0, -4, 0);
    QFont font = painter.font();
    font.setUnderline(underMouse() || isDown());
    painter.setFont(font);
    // Disabled only means there is no report to open; the text stays as legible as the rest of the bar.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, area.width()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}
