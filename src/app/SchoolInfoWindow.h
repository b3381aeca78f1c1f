#pragma once

#include "ui/TaskWindow.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace korvel::app {

// "Genel Bilgiler": where the school's name is saved.
class SchoolInfoWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit SchoolInfoWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveSchoolName();

signals:
    void schoolNameSaved();

private:
    QLineEdit *m_schoolName;
    QPushButton *m_saveButton;
};

} // namespace korvel::app
