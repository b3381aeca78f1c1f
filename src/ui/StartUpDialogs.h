#pragma once

#include "ui/Dialogs.h"

#include <QStringList>

namespace korvel::ui {

// The dialogs of the windows while the program starts: every window reads the
// store as it is made and shown, and a store that cannot be read would say the
// same thing once per window. Until endStartUp(), a message or error already
// shown is not shown again; afterwards everything passes as it is.
class StartUpDialogs final : public Dialogs
{
public:
    explicit StartUpDialogs(Dialogs &dialogs);

    void endStartUp();

    using Dialogs::message;
    void message(QWidget *parent, const Title &title, const QString &text) override;
    bool question(QWidget *parent, const Title &title, const QString &text) override;
    bool proceed(QWidget *parent, const Title &title, const QString &text) override;
    int choose(QWidget *parent, const Title &title, const QString &text, const QStringList &buttons) override;
    void error(QWidget *parent, const QString &text) override;
    std::optional<QString> password(QWidget *parent, const Title &title, const QString &text) override;
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFile(
        QWidget *parent, const QString &title, const QString &filter, const QString &suggestedName) override;
    QString openPicture(QWidget *parent, const QString &title) override;
    QString chooseFolder(QWidget *parent, const QString &title) override;

private:
    // True the first time a text is seen while starting.
    bool firstTime(const QString &text);

    Dialogs &m_dialogs;
    bool m_starting = true;
    QStringList m_shown;
};

} // namespace korvel::ui
