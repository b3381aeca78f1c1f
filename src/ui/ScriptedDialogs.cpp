/*
 * Answers dialogs without opening a box: whatever a call was given is appended to one list, and a
 * call that needs a result takes it from the front of a queue. Yes/No answers, passwords and paths
 * have separate queues, but the four choosers share one path queue and use it up in call order. An
 * empty queue raises a shared counter and gives the declining result.
 */
#include "ui/ScriptedDialogs.h"

namespace korvel::ui {

QStringList ScriptedDialogs::texts(Kind kind) const
{
    QStringList out;
    for (const Shown &s : m_shown) {
        if (s.kind == kind)
            out.append(s.text);
    }
    return out;
}

QString ScriptedDialogs::lastMessage() const
{
    const QStringList all = messages();
    return all.isEmpty() ? QString() : all.last();
}

// Scripted answers still waiting in the queues are kept; only the record and the unanswered count
// start afresh.
void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_unanswered = 0;
}

void ScriptedDialogs::message(QWidget *, const Title &title, const QString &text)
{
    m_shown.append({Kind::Message, title.text, text});
}

bool ScriptedDialogs::question(QWidget *, const Title &title, const QString &text)
{
    m_shown.append({Kind::Question, title.text, text});
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return false;
    }
    return m_answers.takeFirst();
}

void ScriptedDialogs::error(QWidget *, const QString &text)
{
    m_shown.append({Kind::Error, {}, text});
}

std::optional<QString> ScriptedDialogs::password(QWidget *, const Title &title, const QString &text)
{
    m_shown.append({Kind::Password, title.text, text});
    if (m_passwords.isEmpty()) {
        ++m_unanswered;
        return std::nullopt;
    }
    return m_passwords.takeFirst();
}

// An empty path means cancelled. Queuing one with answerChooser gives the same result without
// counting as unanswered.
QString ScriptedDialogs::nextPath(const QString &title, const QString &suggestedName)
{
    m_shown.append({Kind::Chooser, title, suggestedName});
    if (m_paths.isEmpty()) {
        ++m_unanswered;
        return {};
    }
    return m_paths.takeFirst();
}

QString ScriptedDialogs::openFile(QWidget *, const QString &title, const QString &)
{
    return nextPath(title);
}

QString ScriptedDialogs::saveFile(QWidget *, const QString &title, const QString &, const QString &suggestedName)
{
    return nextPath(title, suggestedName);
}

QString ScriptedDialogs::openPicture(QWidget *, const QString &title)
{
    return nextPath(title);
}

QString ScriptedDialogs::chooseFolder(QWidget *, const QString &title)
{
    return nextPath(title);
}

} // namespace korvel::ui
