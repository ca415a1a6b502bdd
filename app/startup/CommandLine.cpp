#include "startup/CommandLine.h"

#include "startup/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace CommandLine {

std::optional<int> answer(const QStringList &arguments, QTextStream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Заполняет формы RSS-каталогов данными блога. Профиль блога и каталог "
                                    "агрегаторов хранятся в Tarvelo.ini рядом с программой или в папке "
                                    "настроек пользователя."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        u"lang"_s,
        QCoreApplication::translate("CommandLine",
                                    "Язык программы: ru или en. Без него — язык, выбранный в меню «Вид → Язык», "
                                    "или язык системы."),
        u"ru|en"_s));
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
    const QStringList asked{u"-h"_s, u"--help"_s, u"-?"_s, u"--help-all"_s, u"-v"_s, u"--version"_s};
    if (std::none_of(asked.begin(), asked.end(), [&](const QString &option) { return arguments.contains(option); }))
        return std::nullopt;
    // Translators need an application object, and the window's needs a display: the answer gets a plain one
    // of its own. It is given only the executable's name, which the usage line shows.
    QByteArray name = QFileInfo(arguments.value(0)).fileName().toLocal8Bit();
    char *nameOnly[] = {name.data(), nullptr};
    int count = 1;
    QCoreApplication application(count, nameOnly);
    Translations::install(Translations::choose(arguments));
    return answer(arguments, out);
}

} // namespace CommandLine
