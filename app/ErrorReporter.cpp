#include "ErrorReporter.h"

#include "TarveloError.h"

#include <QApplication>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace ErrorReporter {

namespace {

void show(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok);
    box.exec();
}

} // namespace

void report(const std::exception &error)
{
    const auto *own = dynamic_cast<const TarveloError *>(&error);
    show(own ? own->message() : QString::fromLocal8Bit(error.what()));
}

void reportUnknown()
{
    show(u"Unknown error"_s);
}

} // namespace ErrorReporter
