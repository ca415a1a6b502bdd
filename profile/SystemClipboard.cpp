/*
 * Forwards clipboard reads and writes to the wrapped QClipboard.
 */
#include "SystemClipboard.h"

#include <QClipboard>
#include <QMimeData>

SystemClipboard::SystemClipboard(QClipboard *clipboard)
    : m_clipboard(clipboard)
{
}

void SystemClipboard::setMimeData(std::unique_ptr<QMimeData> data)
{
    // QClipboard takes ownership.
    m_clipboard->setMimeData(data.release());
}

const QMimeData *SystemClipboard::mimeData() const
{
    // The clipboard still owns this data; do not delete it or keep the pointer.
    return m_clipboard->mimeData();
}
