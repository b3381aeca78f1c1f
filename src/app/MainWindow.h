#pragma once

#include <QMainWindow>

class QTabWidget;

namespace korvel::ui {
struct Services;
}

namespace korvel::app {

class WindowSet;

// The main window: ribbon, menu, and the title with the school's name.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(ui::Services &services, WindowSet &windows, QWidget *parent = nullptr);

    // Sets the title to "KORVEL - " + the stored school name.
    void showSchoolNameInTitle();
    // Enables each ribbon button whose window exists.
    void updateRibbon();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildRibbon();

    ui::Services &m_services;
    WindowSet &m_windows;
    QTabWidget *m_ribbon = nullptr;
    QList<QPair<QWidget *, QString>> m_buttons;
    bool m_shownOnce = false;
};

} // namespace korvel::app
