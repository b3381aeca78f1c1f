#pragma once

#include "prints/OffThread.h"
#include "prints/PaperRun.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace korvel::report {
class Report;
}
namespace korvel::ui {
class ProgressDisplay;
struct Services;
}

namespace korvel::prints {

// An exam-paper print from a window: the documents are converted and the
// papers checked off the window's thread; when something is wrong the user
// sees one list and chooses "Devam Et" or "İptal"; then hall by hall each job
// is built and sent, the status window showing the hall and the count, and
// the run ends with what went to which printer. The window is disabled
// meanwhile, so a second click cannot start a second run.
class PaperRunner
{
public:
    PaperRunner(ui::Services &services, report::Report &work, QWidget *window, QString title);

    void setProgressDisplay(ui::ProgressDisplay *display) { m_progress = display; }

    // The check and the question; false when the user chose "İptal".
    bool checked(const QList<ExamPaper> &papers, const QStringList &batchNotices);
    // checked(), then the jobs.
    void run(const QList<HallJob> &jobs);

private:
    void onWindowThread(const std::function<void()> &call);

    ui::Services &m_services;
    report::Report &m_work;
    QWidget *m_window;
    QString m_title;
    ui::ProgressDisplay *m_progress = nullptr;
    QStringList m_told;
};

} // namespace korvel::prints
