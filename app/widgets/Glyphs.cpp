#include "widgets/Glyphs.h"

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

QIcon feed()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal unit = size / 16.0;
        const QColor ink(0xd3, 0x6b, 0x12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(3.5 * unit, 12.5 * unit), 1.8 * unit, 1.8 * unit);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 2 * unit, Qt::SolidLine, Qt::FlatCap));
        // Quarter circles around the dot, opening to the upper right.
        for (qreal radius : {6.0, 10.5}) {
            const QRectF box((3.5 - radius) * unit, (12.5 - radius) * unit, 2 * radius * unit, 2 * radius * unit);
            painter.drawArc(box, 0, 90 * 16);
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Glyphs
