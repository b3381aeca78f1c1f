#pragma once

#include "ui/Dialogs.h"

namespace korvel::ui {

class QtDialogs final : public Dialogs
{
public:
    void message(QWidget *parent, const QString &text, const QString &title = {}) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &title, const QString &filter,
                     const QString &suggestedName) override;
    QString openPicture(QWidget *parent, const QString &title) override;
    QString chooseFolder(QWidget *parent, const QString &title) override;
};

} // namespace korvel::ui
