#include "ui/ProgressDisplay.h"

#include <QProgressBar>
#include <algorithm>
#include <chrono>

namespace korvel::ui {

namespace {

constexpr qint64 paintIntervalNs = 33'000'000;
// A paint may take at most a twentieth of the run: on a real display a
// progress bar's paint costs milliseconds (the raster engine wakes its
// thread pool), far more than a step of the work it shows.
constexpr qint64 workPerPaint = 19;
constexpr const char *nextPaintProperty = "korvelNextPaceRepaint";

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the painting change when the pace allows it, else the quiet one.
template <class Paint, class Quiet> void atPace(QWidget *widget, Paint paint, Quiet quiet)
{
    const qint64 start = nowNs();
    const QVariant next = widget->property(nextPaintProperty);
    if (next.isValid() && start < next.toLongLong()) {
        quiet();
        return;
    }
    paint();
    const qint64 end = nowNs();
    widget->setProperty(nextPaintProperty, end + std::max(paintIntervalNs, workPerPaint * (end - start)));
}

} // namespace

void repaintAtPace(QWidget *widget)
{
    atPace(
        widget, [widget] { widget->repaint(); }, [widget] { widget->update(); });
}

void setProgressAtPace(QProgressBar *bar, int value)
{
    const int held = std::clamp(value, bar->minimum(), bar->maximum());
    if (bar->value() == held)
        return;
    // QProgressBar::setValue repaints at once by itself; with updates off it
    // only stores the value, and turning them on asks for a later paint.
    atPace(
        bar, [bar, held] { bar->setValue(held); },
        [bar, held] {
            bar->setUpdatesEnabled(false);
            bar->setValue(held);
            bar->setUpdatesEnabled(true);
        });
}

} // namespace korvel::ui
