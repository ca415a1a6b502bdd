/*
 * Draws the copy icon in code, at 16 and 32 pixels.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPixmap>

namespace Glyphs {

QIcon copy()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Shapes are laid out on a 16-unit grid: at size 32 a unit is 2 pixels, so a sheet 9 units
        // wide takes 18.
        const qreal unit = size / 16.0;
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), unit));
        painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
        painter.drawRect(QRectF(1.5 * unit, 1.5 * unit, 9 * unit, 10 * unit));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(5.5 * unit, 4.5 * unit, 9 * unit, 10 * unit));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Glyphs
