#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QStringList>

namespace korvel::ui {

// Dialogs for tests: answers come from queues the test fills, and everything
// shown is recorded in order. A question or chooser with no scripted answer
// is recorded as "unanswered" and answered No / cancelled.
class ScriptedDialogs final : public Dialogs
{
public:
    enum class Kind { Message, Question, Error, Chooser, Password };
    // A save chooser's text is the file name it suggested.
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
    };

    void answerQuestion(bool yes) { m_answers.append(yes); }
    void answerChooser(const QString &path) { m_paths.append(path); }
    // nullopt: the password box is cancelled.
    void answerPassword(std::optional<QString> password) { m_passwords.append(std::move(password)); }

    const QList<Shown> &shown() const { return m_shown; }
    QStringList texts(Kind kind) const;
    QStringList messages() const { return texts(Kind::Message); }
    QStringList errors() const { return texts(Kind::Error); }
    QStringList questions() const { return texts(Kind::Question); }
    QStringList passwordQuestions() const { return texts(Kind::Password); }
    QString lastMessage() const;
    int unanswered() const { return m_unanswered; }
    void clear();

    using Dialogs::message;
    void message(QWidget *parent, const Title &title, const QString &text) override;
    bool question(QWidget *parent, const Title &title, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    std::optional<QString> password(QWidget *parent, const Title &title, const QString &text) override;
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFile(
        QWidget *parent, const QString &title, const QString &filter, const QString &suggestedName) override;
    QString openPicture(QWidget *parent, const QString &title) override;
    QString chooseFolder(QWidget *parent, const QString &title) override;

private:
    QString nextPath(const QString &title, const QString &suggestedName = {});

    QList<Shown> m_shown;
    QList<bool> m_answers;
    QStringList m_paths;
    QList<std::optional<QString>> m_passwords;
    int m_unanswered = 0;
};

} // namespace korvel::ui
