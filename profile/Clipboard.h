#pragma once

#include <memory>

class QMimeData;

// Where ClipboardCopy puts its data. The system clipboard (SystemClipboard) can be refused to us by another
// program; tests stand in one that refuses on demand.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setMimeData(std::unique_ptr<QMimeData> data) = 0;
    // What the clipboard holds now; null when it holds nothing or cannot be read.
    virtual const QMimeData *mimeData() const = 0;
};
