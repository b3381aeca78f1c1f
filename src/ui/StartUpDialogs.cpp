/*
 * Forwards dialogs to the wrapped Dialogs and holds back only repeated messages and errors while
 * the program starts. Both pass through one filter with one list of texts; questions, passwords
 * and choosers bypass it because their callers need an answer each time. The wrapped object is
 * held by reference and must outlive this one.
 */
#include "ui/StartUpDialogs.h"

namespace korvel::ui {

StartUpDialogs::StartUpDialogs(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

// There is no way back: nothing sets m_starting again, so the recorded texts are no longer needed.
void StartUpDialogs::endStartUp()
{
    m_starting = false;
    m_shown.clear();
}

// Compares the text alone, so neither another title nor an error after a message lets the same
// words through again. The text is recorded before the box opens, which also holds back a repeat
// that arrives while it is open.
bool StartUpDialogs::firstTime(const QString &text)
{
    if (!m_starting)
        return true;
    if (m_shown.contains(text))
        return false;
    m_shown.append(text);
    return true;
}

void StartUpDialogs::message(QWidget *parent, const Title &title, const QString &text)
{
    if (firstTime(text))
        m_dialogs.message(parent, title, text);
}

bool StartUpDialogs::question(QWidget *parent, const Title &title, const QString &text)
{
    return m_dialogs.question(parent, title, text);
}

bool StartUpDialogs::proceed(QWidget *parent, const Title &title, const QString &text)
{
    return m_dialogs.proceed(parent, title, text);
}

int StartUpDialogs::choose(QWidget *parent, const Title &title, const QString &text, const QStringList &buttons)
{
    return m_dialogs.choose(parent, title, text, buttons);
}

void StartUpDialogs::error(QWidget *parent, const QString &text)
{
    if (firstTime(text))
        m_dialogs.error(parent, text);
}

QString StartUpDialogs::openFile(QWidget *parent, const QString &title, const QString &filter)
{
    return m_dialogs.openFile(parent, title, filter);
}

QString StartUpDialogs::saveFile(
    QWidget *parent, const QString &title, const QString &filter, const QString &suggestedName)
{
    return m_dialogs.saveFile(parent, title, filter, suggestedName);
}

QString StartUpDialogs::openPicture(QWidget *parent, const QString &title)
{
    return m_dialogs.openPicture(parent, title);
}

std::optional<QString> StartUpDialogs::password(QWidget *parent, const Title &title, const QString &text)
{
    return m_dialogs.password(parent, title, text);
}

QString StartUpDialogs::chooseFolder(QWidget *parent, const QString &title)
{
    return m_dialogs.chooseFolder(parent, title);
}

} // namespace korvel::ui
