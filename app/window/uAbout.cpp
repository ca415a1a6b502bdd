#include "window/uAbout.h"

#include "startup/AppIcon.h"
#include "widgets/Named.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TAboutBox::UrlOpener &urlOpener()
{
    // Shared by all boxes and empty until setUrlOpener() fills it.
    static TAboutBox::UrlOpener opener;
    return opener;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"AboutBox"_s);
    setWindowTitle(tr("О программе"));
    setWindowIcon(AppIcon::icon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont boxFont = font();
    // Families are tried in order, with the dialog's own font as the last resort.
    boxFont.setFamilies({u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, boxFont.family()});
    setFont(boxFont);
    // Nothing here uses a layout, so the size must not change. The children below are placed to
    // fit it: the button's 111 + 75 + 111 comes to 297 of the 298 pixels.
    setFixedSize(298, 213);

    Panel1 = named(new QFrame(this), u"Panel1"_s);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 281, 161);

    // Children of Panel1 are placed relative to the panel, not to the dialog.
    ProgramIcon = named(new QLabel(Panel1), u"ProgramIcon"_s);
    ProgramIcon->setGeometry(8, 8, 73, 57);
    // Stretches the picture to the label's 73 by 57 pixels, whatever its own size.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap(u":/app/about.gif"_s, "GIF"));

    ProductName = named(new QLabel(u"Tarvelo"_s, Panel1), u"ProductName"_s);
    ProductName->setGeometry(88, 16, 185, 16);

    Version = named(new QLabel(u"Version 0.0.0.2 beta"_s, Panel1), u"Version"_s);
    Version->setGeometry(88, 40, 185, 16);

    Copyright = named(new QLabel(homepageAddress(), Panel1), u"Copyright"_s);
    Copyright->setGeometry(8, 80, 265, 16);
    QFont linkFont = Copyright->font();
    linkFont.setUnderline(true);
    Copyright->setFont(linkFont);
    // Reports pointer moves with no button held down, which the link's highlight needs.
    Copyright->setMouseTracking(true);
    // Reachable from the keyboard too: Tab to it, Enter or Space opens it.
    Copyright->setFocusPolicy(Qt::TabFocus);
    Copyright->setAccessibleName(homepageAddress());
    Copyright->setAccessibleDescription(tr("Ссылка на сайт программы"));
    // A plain QLabel has no click signal, so its events are caught in eventFilter().
    Copyright->installEventFilter(this);

    Comments = named(new QLabel(tr("Напиши свой парсер! :)"), Panel1), u"Comments"_s);
    Comments->setGeometry(8, 104, 265, 39);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKButton = named(new QPushButton(u"OK"_s, this), u"OKButton"_s);
    OKButton->setGeometry(111, 178, 75, 25);
    // Enter presses this button unless the focused link takes the key first.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

QString TAboutBox::homepageAddress()
{
    // The macro must be a narrow string literal in UTF-8.
    return QString::fromUtf8(TARVELO_HOMEPAGE_URL);
}

void TAboutBox::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Copyright) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            CopyrightMouseMove();
            break;
        case QEvent::Leave:
            CopyrightMouseLeave();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                CopyrightClick();
                // Consumes the key; otherwise Enter would travel on to the dialog and press the
                // default button, closing the box.
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A press that is dragged off the label before the release opens nothing.
            if (mouse->button() == Qt::LeftButton && Copyright->rect().contains(mouse->position().toPoint()))
                CopyrightClick();
            break;
        }
        default:
            break;
        }
    }
    // Every event but the keys handled above goes on, so the label still gets its normal handling.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::CopyrightMouseMove()
{
    QPalette palette = Copyright->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    Copyright->setPalette(palette);
    Copyright->setCursor(Qt::PointingHandCursor);
}

void TAboutBox::CopyrightMouseLeave()
{
    QPalette palette = Copyright->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    Copyright->setPalette(palette);
    // Removes the label's own cursor, so it shows its parent's again.
    Copyright->unsetCursor();
}

void TAboutBox::CopyrightClick()
{
    // Strict parsing rejects a malformed address instead of repairing it. QUrl lower-cases the
    // scheme, so the comparison below needs no case handling.
    const QUrl url(homepageAddress(), QUrl::StrictMode);
    // The address comes from the build; still, never hand anything but a web address to the shell.
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s))
        return;
    // An empty function tests false and falls through to the desktop's handler.
    if (const UrlOpener &opener = urlOpener())
        opener(url);
    else
        QDesktopServices::openUrl(url);
}
