/*
 * Paints the status icons on first use and returns references to the same objects from then on. A
 * state other than None is a coloured disc with a white mark over it, and the lost listing icon is
 * the published one with a triangle added. Pixmaps need the GUI application object, so the first
 * call has to come after it is created.
 */
#include "status/StatusIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

// Drawn rather than loaded, so they follow the row height at any scale and need no image files.
QIcon paintState(SubmissionStatus::State state)
{
    constexpr int size = 32;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    // None keeps the transparent pixmap: an icon of the same size with nothing to see.
    if (state != SubmissionStatus::State::None) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Red is what remains when no branch below matches, which among the states painted here is
        // Dead; its cross is likewise the last else.
        QColor fill(0xc6, 0x28, 0x28);
        if (state == SubmissionStatus::State::Submitted)
            fill = QColor(0x2e, 0x9d, 0x3a);
        else if (state == SubmissionStatus::State::Refused)
            fill = QColor(0xd0, 0x8a, 0x10);
        else if (state == SubmissionStatus::State::Published)
            fill = QColor(0x1f, 0x6f, 0xc4);
        else if (state == SubmissionStatus::State::NeedsUpdate)
            fill = QColor(0x7a, 0x4c, 0xc2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(2, 2, size - 4, size - 4));
        QPen mark(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        if (state == SubmissionStatus::State::Submitted) {
            QPainterPath tick;
            tick.moveTo(9, 16.5);
            tick.lineTo(14, 21.5);
            tick.lineTo(23, 11);
            painter.drawPath(tick);
        } else if (state == SubmissionStatus::State::Refused) {
            painter.drawLine(QPointF(10, 16), QPointF(22, 16));
        } else if (state == SubmissionStatus::State::Published) {
            // A star: listed.
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart alternate between radius 10 and 4.5. Since y grows
                // downwards, -90 degrees is up: point 0 is the top tip at (16, 6.5), point 1 the
                // notch near (18.6, 12.9).
                const qreal radius = i % 2 ? 4.5 : 10;
                const qreal angle = qDegreesToRadians(-90 + 36 * i);
                const QPointF point(16 + radius * qCos(angle), 16.5 + radius * qSin(angle));
                i == 0 ? star.moveTo(point) : star.lineTo(point);
            }
            star.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawPath(star);
        } else if (state == SubmissionStatus::State::NeedsUpdate) {
            // A circular arrow: to be done again.
            painter.drawArc(QRectF(9, 9, 14, 14), 90 * 16, 270 * 16);
            // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock: this
            // one starts at the top, (16, 9), and ends at three o'clock. The head sits on its
            // start and points into the open quarter.
            QPainterPath head;
            head.moveTo(16, 5.5);
            head.lineTo(20.5, 9);
            head.lineTo(16, 12.5);
            painter.drawPath(head);
        } else {
            painter.drawLine(QPointF(11, 11), QPointF(21, 21));
            painter.drawLine(QPointF(21, 11), QPointF(11, 21));
        }
    }
    return QIcon(pixmap);
}

QIcon paintLostListing()
{
    QPixmap pixmap = paintState(SubmissionStatus::State::Published).pixmap(32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    // The triangle covers the lower right corner, and its white outline sets it off from the disc.
    triangle.moveTo(23, 13);
    triangle.lineTo(32, 31);
    triangle.lineTo(14, 31);
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0xf2, 0xb7, 0x05));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(23, 19), QPointF(23, 25));
    // The pen's round cap turns this point into the dot of the exclamation mark.
    painter.drawPoint(QPointF(23, 28.5));
    return QIcon(pixmap);
}

} // namespace

const QIcon &StatusIcons::state(SubmissionStatus::State state)
{
    // Indexed by the enum's value, so the order here must follow the declaration of State, and a
    // new state needs its icon at the matching place.
    static const QIcon icons[]
        = {paintState(SubmissionStatus::State::None),      paintState(SubmissionStatus::State::Submitted),
           paintState(SubmissionStatus::State::Refused),   paintState(SubmissionStatus::State::Dead),
           paintState(SubmissionStatus::State::Published), paintState(SubmissionStatus::State::NeedsUpdate)};
    return icons[static_cast<int>(state)];
}

const QIcon &StatusIcons::lostListing()
{
    static const QIcon icon = paintLostListing();
    return icon;
}
