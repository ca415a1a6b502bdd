#include "widgets/FocusFrameStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {

void drawFrame(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(palette.color(QPalette::Active, QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace

FocusFrameStyle::FocusFrameStyle(const QString &baseStyle)
    : QProxyStyle(baseStyle)
{
}

void FocusFrameStyle::install()
{
    if (!qobject_cast<FocusFrameStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    // Many styles draw this faintly, or only after a Tab key press; the frame is the keyboard user's cursor.
    if (element == PE_FrameFocusRect) {
        drawFrame(painter, option->rect, option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // A list marks its current row with the selection colour, where a focus rectangle does not show;
    // the frame around the whole list does. A label that takes focus (a link) draws no focus mark of
    // its own. Buttons and tabs get theirs even where the base style waits for a first Tab key press.
    const bool framed = (element == CE_ShapedFrame
                         && (qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QLabel *>(widget))
                         && widget->hasFocus())
        || ((element == CE_PushButton || element == CE_TabBarTab) && option->state.testFlag(State_HasFocus));
    if (framed)
        drawFrame(painter, option->rect, option->palette);
}
