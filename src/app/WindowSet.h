#pragma once

#include "ui/Services.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace korvel::app {

// Every task window, created once at start-up in a fixed order and kept for
// the whole run. Opening shows the existing instance and brings it forward.
class WindowSet
{
public:
    explicit WindowSet(ui::Services &services);
    ~WindowSet();

    void createAll();

    // Takes a window into the set under its class name.
    void adopt(const QString &className, std::unique_ptr<QWidget> window);

    // Every window, in start-up order.
    QList<QWidget *> all() const;

    // Null when no window of that class exists.
    QWidget *window(const QString &className) const;
    void open(const QString &className) const;

private:
    template <class Window>
    void add(const QString &className)
    {
        adopt(className, std::make_unique<Window>(m_services));
    }

    ui::Services &m_services;
    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> m_windows;
};

} // namespace korvel::app
