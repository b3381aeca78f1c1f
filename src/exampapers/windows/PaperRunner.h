#pragma once

#include "exampapers/OffThread.h"
#include "exampapers/PaperRun.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace korvel::report {
class Report;
}
namespace korvel::ui {
class ProgressDisplay;
struct Services;
} // namespace korvel::ui

namespace korvel::exampapers {

// Disables a window while work runs off its thread, so a second click cannot
// start the work again, and enables it again whatever happens. Boxes are
// shown only outside it: a box over a disabled window cannot be answered.
class DisabledWhileRunning
{
public:
    explicit DisabledWhileRunning(QWidget *window);
    ~DisabledWhileRunning();
    DisabledWhileRunning(const DisabledWhileRunning &) = delete;
    DisabledWhileRunning &operator=(const DisabledWhileRunning &) = delete;

private:
    QPointer<QWidget> m_window;
};

// An exam-paper print from a window: the documents are converted and the
// papers checked off the window's thread; when something is wrong the user
// sees one list and chooses "Devam Et" or "İptal"; then hall by hall each job
// is built and sent, the status window showing the hall and the count, and
// the run ends with what went to which printer.
class PaperRunner
{
public:
    PaperRunner(ui::Services &services, report::Report &work, QWidget *window, QString title);

    void setProgressDisplay(ui::ProgressDisplay *display) { m_progress = display; }

    // The check and the question; false when the user chose "İptal".
    bool checked(const QList<ExamPaper> &papers, const QStringList &batchNotices);
    // checked(), then the jobs; each hall sent goes into the print log.
    void run(const QList<HallJob> &jobs, const QString &distribution);

private:
    void onWindowThread(const std::function<void()> &call);

    ui::Services &m_services;
    report::Report &m_work;
    QWidget *m_window;
    QString m_title;
    ui::ProgressDisplay *m_progress = nullptr;
    QStringList m_told;
};

} // namespace korvel::exampapers
