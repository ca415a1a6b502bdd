#include "ClipboardCopy.h"

#include "RtfWriter.h"
#include "SystemClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QString RtfMime = u"text/rtf"_s;

Error refused(const QString &reason)
{
    return Error(Error::Kind::ClipboardRefused,
                 QCoreApplication::translate("ClipboardCopy", "Не удалось открыть буфер обмена"), reason);
}

} // namespace

namespace ClipboardCopy {

QString editNameForTag(int tag)
{
    static const std::array<QString, 8> Names = {
        u"edtURL"_s,  u"edtTitle"_s, u"edtRSSURL"_s,   u"edtEmail"_s,
        u"edtKeys"_s, u"edtDSC"_s,   u"edtCategory"_s, u"edtDSCShort"_s,
    };
    if (tag < 0 || tag >= int(Names.size()))
        return {};
    return Names[tag];
}

std::unique_ptr<QMimeData> mimeDataFor(const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    const QByteArray rtf = RtfWriter::paragraph(text);
    data->setText(text);
    data->setHtml(RtfWriter::htmlParagraph(text));
    data->setData(RtfMime, rtf);
    data->setData(u"application/rtf"_s, rtf);
#ifdef Q_OS_WIN
    // Qt registers MIME names as clipboard formats of their own; word processors look for the
    // Windows format named "Rich Text Format".
    data->setData(u"application/x-qt-windows-mime;value=\"Rich Text Format\""_s, rtf);
#endif
    return data;
}

Status copy(QClipboard *clipboard, const QString &text)
{
    if (!clipboard)
        return refused(QCoreApplication::translate("ClipboardCopy", "В системе нет буфера обмена"));
    SystemClipboard system(clipboard);
    return copy(system, text);
}

Status copy(Clipboard &clipboard, const QString &text)
{
    clipboard.setMimeData(mimeDataFor(text));
    // setMimeData reports nothing when the system refuses the clipboard; read it back to find out.
    const QMimeData *now = clipboard.mimeData();
    if (!now || !now->hasFormat(RtfMime) || now->text() != text)
        return refused(QCoreApplication::translate(
            "ClipboardCopy", "Буфер обмена не принял текст: возможно, его держит другая программа"));
    return std::nullopt;
}

} // namespace ClipboardCopy
