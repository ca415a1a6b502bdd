#pragma once

#include <QObject>

class QAction;
class QMainWindow;

// "Вид → Язык": the program's language for the next start, kept in the layout file. The running window
// keeps its texts: they are made once, in the language chosen at the start.
class LanguageMenu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageMenu)

public:
    // The menu goes into `window`'s menu bar before `before`.
    LanguageMenu(QMainWindow *window, QAction *before);

private:
    void choose(const QString &language);

    QMainWindow *m_window;
};
