#include "startup/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace CommandLine {

std::optional<int> answer(const QStringList &arguments, QTextStream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Fills RSS directory submission forms with a blog's details. The blog "
                                     "profile and the directory catalogue are kept in Tarvelo.ini, beside the "
                                     "executable or in the user's configuration folder."_s);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Unknown arguments are not errors here: they belong to Qt or to a restart.
    parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(u"help-all"_s)) {
        // Without an application object yet, Qt cannot name the executable in the usage line itself.
        QString text = parser.helpText();
        const QString executable = QFileInfo(arguments.value(0)).fileName();
        text.replace(u"<executable_name>"_s, executable.isEmpty() ? QCoreApplication::applicationName() : executable);
        out << text;
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion() << u'\n';
        out.flush();
        return 0;
    }
    return std::nullopt;
}

std::optional<int> answer(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    return answer(arguments, out);
}

} // namespace CommandLine
