/*
 * Lets a long-running loop call for a repaint as often as it likes: the time of the last immediate
 * paint is kept as a property on the widget itself, so each widget has its own pace.
 */
#include "ui/ProgressDisplay.h"

#include <QWidget>
#include <chrono>

namespace korvel::ui {

namespace {

constexpr std::chrono::milliseconds paintInterval{33};
constexpr const char *lastPaintProperty = "korvelLastPaceRepaint";

} // namespace

void repaintAtPace(QWidget *widget)
{
    using Clock = std::chrono::steady_clock;
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
    const QVariant last = widget->property(lastPaintProperty);
    // Called 20 ms after the last paint, this only queues an update; at 33 ms it paints.
    if (last.isValid() && now - last.toLongLong() < paintInterval.count()) {
        widget->update();
        return;
    }
    widget->setProperty(lastPaintProperty, now);
    widget->repaint();
}

} // namespace korvel::ui
