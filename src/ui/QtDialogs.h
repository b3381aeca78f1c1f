#pragma once

#include "ui/Dialogs.h"

namespace korvel::ui {

// The real boxes and choosers. Every chooser opens in the folder last chosen
// in any of them (the user's home folder at first), so the second file of an
// import or the next saved list is found where the first one was.
class QtDialogs final : public Dialogs
{
public:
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
    QString startFolder() const;
    // After a file chooser: the focus goes back to `parent`, and the folder of
    // the chosen file is kept (a cancelled chooser keeps the last one).
    QString closeChooser(QWidget *parent, const QString &path);

    QString m_lastFolder;
};

} // namespace korvel::ui
