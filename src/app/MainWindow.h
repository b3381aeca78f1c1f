#pragma once

#include "app/WindowId.h"

#include <QMainWindow>

class QTabWidget;

namespace korvel::ui {
struct Services;
}

namespace korvel::app::mainWindowNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString ribbon = QStringLiteral("dxRibbon1");
inline const QString databasePlace = QStringLiteral("veritabani_yeri");

} // namespace korvel::app::mainWindowNames

namespace korvel::app {

class HomePage;

// The main window: ribbon, menu, the title with the school's name, and the
// home page below the ribbon.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ui::Services &services, QWidget *parent = nullptr);

    // Sets the title to "KORVEL - " + the stored school name.
    void showSchoolNameInTitle();
    // Reads the school's name and counts again.
    void refreshHomePage();
    // The same, once the events of now are handled: a burst of writes reads once.
    void refreshHomePageSoon();

    // The area below the ribbon, in screen coordinates: task windows open over it.
    QRect workArea() const;

signals:
    // A ribbon button or a home-page step asks for its task window.
    void windowRequested(WindowId window);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildRibbon();

    ui::Services &m_services;
    QTabWidget *m_ribbon = nullptr;
    HomePage *m_home = nullptr;
    bool m_shownOnce = false;
    bool m_refreshPending = false;
};

} // namespace korvel::app
