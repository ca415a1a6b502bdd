/*
 * Paints small icons in code. Each glyph function hands painted() a drawing routine in 16-unit
 * coordinates, and painted() runs it once per pixmap size.
 */
#include "widgets/Glyphs.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace Glyphs {

namespace {

// Draws a glyph on a 16-unit grid at the two sizes a toolbar button asks for.
QIcon painted(const std::function<void(QPainter &, qreal unit)> &draw)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // One unit is 1 pixel at size 16 and 2 pixels at size 32.
        draw(painter, size / 16.0);
        // The painter must release the pixmap before the icon copies it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon copy()
{
    return painted([](QPainter &painter, qreal unit) {
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), unit));
        painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
        // Half-unit edges keep the outline sharp: at size 16 a 1-pixel pen centred on 1.5 covers
        // exactly 1 to 2.
        painter.drawRect(QRectF(1.5 * unit, 1.5 * unit, 9 * unit, 10 * unit));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5.5 * unit, 4.5 * unit, 9 * unit, 10 * unit));
    });
}

QIcon feed()
{
    return painted([](QPainter &painter, qreal unit) {
        const QColor ink(0xd3, 0x6b, 0x12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(3.5 * unit, 12.5 * unit), 1.8 * unit, 1.8 * unit);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 2 * unit, Qt::SolidLine, Qt::FlatCap));
        // Quarter circles around the dot, opening to the upper right.
        for (qreal radius : {6.0, 10.5}) {
            const QRectF box((3.5 - radius) * unit, (12.5 - radius) * unit, 2 * radius * unit, 2 * radius * unit);
            // Angles count in sixteenths of a degree, anticlockwise from three o'clock, so this is
            // a quarter turn ending at the top.
            painter.drawArc(box, 0, 90 * 16);
        }
    });
}

} // namespace Glyphs
