/*
 * Lays the store's statuses over a list model: rows and texts come from the source, while icon,
 * tooltip, accessible description and state are worked out per row when asked for. Each lookup
 * goes from the row to its url and from there to the store, and nothing is cached per row, so a
 * store signal only has to announce which rows to ask again. Changes of rows and of data both end
 * in countsChanged(), since the counts are taken by walking the rows.
 */
#include "SubmissionStatusModel.h"

#include "AgregatorListModel.h"
#include "PlainText.h"
#include "SubmissionStatusStore.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Drawn rather than loaded, so they follow the row height at any scale and need no image files.
QIcon stateIcon(SubmissionStatus::State state)
{
    // The coordinates below are fixed points in this 32-pixel square, so another size would need
    // the marks redrawn.
    constexpr int size = 32;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    // For None the pixmap stays transparent but keeps its size, so a row without a status still
    // has an icon of the usual dimensions.
    if (state != SubmissionStatus::State::None) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Red is the colour of Dead, the one drawn state not named in the chain; the last branch
        // below draws its cross.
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
            // Ten corners 36 degrees apart, alternately on the outer and the inner radius. With i
            // = 0 the angle is -90, which is up because y grows downwards, giving (16, 6.5); i = 1
            // gives an inner corner at about (18.6, 12.9).
            for (int i = 0; i < 10; ++i) {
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
            // The arc starts at its top, (16, 9), and runs anticlockwise for 270 degrees, counted
            // in sixteenths. The head sits on that starting end with its tip to the right, so the
            // arrow reads as clockwise.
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

// The published star with a warning triangle over its corner: listed once, not found at the last check.
QIcon lostListingIcon()
{
    QPixmap pixmap = stateIcon(SubmissionStatus::State::Published).pixmap(32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(23, 13);
    triangle.lineTo(32, 31);
    triangle.lineTo(14, 31);
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0xf2, 0xb7, 0x05));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(23, 19), QPointF(23, 25));
    painter.drawPoint(QPointF(23, 28.5));
    return QIcon(pixmap);
}

// The array must list the icons in the order of the State enum, because the state's number is the
// index. A state added to the enum needs its icon at the same place here, or the lookup runs past
// the end or shows the wrong one.
const QIcon &cachedIcon(SubmissionStatus::State state)
{
    static const QIcon icons[]
        = {stateIcon(SubmissionStatus::State::None),      stateIcon(SubmissionStatus::State::Submitted),
           stateIcon(SubmissionStatus::State::Refused),   stateIcon(SubmissionStatus::State::Dead),
           stateIcon(SubmissionStatus::State::Published), stateIcon(SubmissionStatus::State::NeedsUpdate)};
    return icons[static_cast<int>(state)];
}

} // namespace

SubmissionStatusModel::SubmissionStatusModel(SubmissionStatusStore *store, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_store(store)
{
    // Without a store the model still works as a plain proxy, and status() answers none for its
    // rows.
    if (store) {
        connect(store, &SubmissionStatusStore::statusChanged, this, &SubmissionStatusModel::onStatusChanged);
        connect(store, &SubmissionStatusStore::statusesReset, this, [this] {
            // An empty list has no last row to name in dataChanged, yet the counts still have to
            // be announced, hence the separate signal after it.
            if (rowCount() > 0)
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole, Qt::ToolTipRole});
            Q_EMIT countsChanged();
        });
    }
    connect(this, &QAbstractItemModel::modelReset, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::rowsInserted, this, &SubmissionStatusModel::countsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &SubmissionStatusModel::countsChanged);
    // This also covers a single changed status: onStatusChanged() emits dataChanged for the row,
    // and the counts follow from that.
    connect(this, &QAbstractItemModel::dataChanged, this, &SubmissionStatusModel::countsChanged);
}

QString SubmissionStatusModel::url(int row) const
{
    // A row may show a name: the url, which statuses are keyed by, has a role of its own where the list
    // has one.
    const QModelIndex at = index(row, 0);
    const QVariant url = at.data(AgregatorListModel::UrlRole);
    return url.isValid() ? url.toString() : at.data(Qt::DisplayRole).toString();
}

SubmissionStatus SubmissionStatusModel::status(int row) const
{
    // A row out of range or a missing store gives the default status, so callers need no check of
    // their own.
    if (!m_store || row < 0 || row >= rowCount())
        return {};
    return m_store->status(url(row));
}

int SubmissionStatusModel::submittedCount() const
{
    // A published entry was submitted first.
    return countOf(SubmissionStatus::State::Submitted) + countOf(SubmissionStatus::State::Published);
}

// Walks the rows and looks each one up in the store, so the cost grows with the list;
// submittedCount() does it twice.
int SubmissionStatusModel::countOf(SubmissionStatus::State state) const
{
    int count = 0;
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (status(row).state == state)
            ++count;
    }
    return count;
}

QString SubmissionStatusModel::toolTip(const SubmissionStatus &status)
{
    if (status.isNone())
        return u"Статус не задан"_s;
    const QString text = u"%1 %2"_s.arg(SubmissionStatus::text(status.state), status.date.toString(u"dd.MM.yyyy"_s));
    if (status.listingLost())
        return text
            + u"; при проверке %1 на странице каталога не найдено"_s.arg(status.checked.toString(u"dd.MM.yyyy"_s));
    return text;
}

QVariant SubmissionStatusModel::data(const QModelIndex &index, int role) const
{
    // The roles handled here never reach the source model. The others do, including the display
    // and url roles that url() reads through this same model, so that lookup doesn't come back to
    // these cases.
    switch (role) {
    case Qt::DecorationRole: {
        const SubmissionStatus rowStatus = status(index.row());
        // Built on the first request for an icon and shared by the rows from then on.
        static const QIcon lost = lostListingIcon();
        return rowStatus.listingLost() ? lost : cachedIcon(rowStatus.state);
    }
    case Qt::ToolTipRole: {
        // The row's url, with the status below it when there is one; the url comes from the catalogue and
        // is shown literally.
        QString tip = url(index.row());
        const SubmissionStatus rowStatus = status(index.row());
        if (!rowStatus.isNone())
            tip += u"\n"_s + toolTip(rowStatus);
        // The last three changes, newest first.
        const QList<SubmissionChange> changes
            = m_store ? m_store->history(url(index.row())) : QList<SubmissionChange>();
        // Five changes give indexes 4, 3 and 2; two changes give 1 and 0, where the check for i >=
        // 0 ends the loop.
        for (qsizetype i = changes.size() - 1; i >= 0 && i >= changes.size() - 3; --i)
            tip += u"\n"_s + changes.at(i).text();
        return PlainText::toolTip(tip);
    }
    case Qt::AccessibleDescriptionRole:
        return toolTip(status(index.row()));
    case StateRole:
        return static_cast<int>(status(index.row()).state);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

void SubmissionStatusModel::onStatusChanged(const QString &changed)
{
    // The loop goes on after a match, because the same url may stand in more than one row.
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (url(row) == changed)
            Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole, Qt::ToolTipRole});
    }
}
