#pragma once

#include <QString>

class QProgressBar;
class QWidget;

namespace korvel::ui {

// Where a long run shows how far it is: the status window, or nothing.
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;
    // Shows the display at 0 of total.
    virtual void start(int total) = 0;
    virtual void advance(int done) = 0;
    // What is being done now, shown beside the count ("Salon 3: 30 kağıt").
    virtual void setStep(const QString &text) { static_cast<void>(text); }
    // True once the user asked to stop since start().
    virtual bool cancelRequested() const { return false; }
    // Shows whether the run can be stopped now.
    virtual void setCancellable(bool cancellable) { static_cast<void>(cancellable); }
};

// For a run that holds the event loop: paints the widget's new state at once,
// but at most about 30 times a second and never more than a twentieth of the
// run's time, so that showing progress never costs more than the work it shows. A change skipped here is painted with
// the next paced one, or when the run gives the event loop back.
void repaintAtPace(QWidget *widget);
// The same for a progress bar's value, held inside its range: the value is
// always stored, painted at that pace.
void setProgressAtPace(QProgressBar *bar, int value);

} // namespace korvel::ui
