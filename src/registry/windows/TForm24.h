#pragma once

#include "ui/TaskWindow.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace korvel::registry {

class TForm26;

// "Excelden Öğrenci Aktar": replaces every student by the rows of one plain
// sheet (class, number, name, surname, gender).
class TForm24 final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit TForm24(ui::Services &services, QWidget *parent = nullptr);

private:
    void ogrenci_listesi_gozatClick();
    void Button1Click();
    void aktarClick();
    void kapatClick();

    // The program's one sample window; made here only when there is none.
    TForm26 *sampleWindow();

    QLineEdit *m_file;
    QPushButton *m_import;
    QProgressBar *m_progress;
    QLabel *m_step;
    TForm26 *m_ownSample = nullptr;
};

} // namespace korvel::registry
