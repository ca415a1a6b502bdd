/*
 * Asks for a new ping server in a modal form and returns it, or nothing when the user cancels. An
 * answer set beforehand with setNextAnswer() is returned instead, once, and no dialog appears.
 */
#include "checks/PingServerDialog.h"

#include "widgets/Named.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace PingServerDialog {

namespace {

// Two levels, because a prepared cancel is also an answer: the outer optional tells whether an
// answer is waiting, the inner one holds the server or, when empty, the cancel.
std::optional<std::optional<PingServer>> nextAnswer;

} // namespace

void setNextAnswer(std::optional<PingServer> server)
{
    nextAnswer = std::move(server);
}

std::optional<PingServer> ask(QWidget *parent)
{
    if (nextAnswer) {
        // Copied out before the reset, which would destroy it; the reset makes the following call
        // show the dialog again.
        const std::optional<PingServer> answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("PingServerDialog", "Новый пинг-сервер"));
    auto *url = named(new QLineEdit, u"edtPingUrl"_s);
    url->setPlaceholderText(u"https://"_s);
    auto *kind = named(new QComboBox, u"cbPingKind"_s);
    // The order of these two items is relied on below, where index 1 is read back as WebSub.
    kind->addItem(PingServer::kindText(PingServer::Kind::XmlRpc));
    kind->addItem(PingServer::kindText(PingServer::Kind::WebSub));
    auto *name = named(new QLineEdit, u"edtPingName"_s);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto *form = new QFormLayout(&dialog);
    form->addRow(QCoreApplication::translate("PingServerDialog", "Адрес:"), url);
    form->addRow(QCoreApplication::translate("PingServerDialog", "Тип:"), kind);
    form->addRow(QCoreApplication::translate("PingServerDialog", "Название:"), name);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK needs an address that isn't blank; the name may stay empty.
    const auto updateOk = [&] { buttons->button(QDialogButtonBox::Ok)->setEnabled(!url->text().trimmed().isEmpty()); };
    QObject::connect(url, &QLineEdit::textChanged, &dialog, updateOk);
    // No change signal has come for the initially empty field, so the button's first state is set
    // by hand.
    updateOk();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return PingServer{{},
                      url->text().trimmed(),
                      kind->currentIndex() == 1 ? PingServer::Kind::WebSub : PingServer::Kind::XmlRpc,
                      PingServer::Method::ExtendedPing,
                      name->text().trimmed()};
}

} // namespace PingServerDialog
