#pragma once

#include "ui/TaskWindow.h"

class QLabel;
class QProgressBar;

namespace korvel::app {

// "Durum Göstergesi": done over total while exam papers are built into a PDF.
class StatusWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit StatusWindow(ui::Services &services, QWidget *parent = nullptr);

    void setTotal(int total);
    void setDone(int done);

private:
    QProgressBar *m_progress;
    QLabel *m_done;
    QLabel *m_total;
};

} // namespace korvel::app
