/*
 * Declares the adapter that puts QClipboard behind the Clipboard interface.
 */
#pragma once

#include "Clipboard.h"

class QClipboard;

// The application's QClipboard as a Clipboard.
class SystemClipboard final : public Clipboard
{
public:
    explicit SystemClipboard(QClipboard *clipboard);

    void setMimeData(std::unique_ptr<QMimeData> data) override;
    const QMimeData *mimeData() const override;

private:
    // Not owned, so it must outlive this object.
    QClipboard *m_clipboard;
};
