#pragma once

#include "ui/ProgressDisplay.h"
#include "ui/TaskWindow.h"

#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvel::app::statusNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString doneCount = QStringLiteral("yapilan_islem_no");
inline const QString totalCount = QStringLiteral("toplam_islem_no");
inline const QString progress = QStringLiteral("ProgressBar1");

} // namespace korvel::app::statusNames

namespace korvel::app {

// "Durum Göstergesi": done over total while exam papers are built into a PDF
// or sent hall by hall, the bar moving with the count, the step beside it,
// and "İptal" to stop a print run before its next hall.
class StatusWindow final : public ui::TaskWindow, public ui::ProgressDisplay
{
    Q_OBJECT

public:
    explicit StatusWindow(ui::Services &services, QWidget *parent = nullptr);

    void setTotal(int total);
    void setDone(int done);

    void start(int total) override;
    void advance(int done) override;
    void setStep(const QString &text) override;
    bool cancelRequested() const override { return m_cancelRequested; }
    void setCancellable(bool cancellable) override;

private:
    QProgressBar *m_progress;
    QLabel *m_done;
    QLabel *m_total;
    QLabel *m_step;
    QPushButton *m_cancelButton;
    bool m_cancelRequested = false;
};

} // namespace korvel::app
