#pragma once

#include "ui/TaskWindow.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace korvel::app {

// "Genel Bilgiler": where the school's name is saved.
class TForm14 final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit TForm14(ui::Services &services, QWidget *parent = nullptr);

    void kaydetClick();

signals:
    void schoolNameSaved();

private:
    QLineEdit *m_okulAdi;
    QPushButton *m_kaydet;
};

} // namespace korvel::app
