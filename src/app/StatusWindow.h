#pragma once

#include "ui/ProgressDisplay.h"
#include "ui/TaskWindow.h"

class QLabel;
class QProgressBar;

namespace korvel::app {

// "Durum Göstergesi": done over total while exam papers are built into a PDF,
// the bar moving with the count.
class StatusWindow final : public ui::TaskWindow, public ui::ProgressDisplay
{
    Q_OBJECT

public:
    explicit StatusWindow(ui::Services &services, QWidget *parent = nullptr);

    void setTotal(int total);
    void setDone(int done);

    void start(int total) override;
    void advance(int done) override;

private:
    QProgressBar *m_progress;
    QLabel *m_done;
    QLabel *m_total;
};

} // namespace korvel::app
