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
inline const QString openSampleAction = QStringLiteral("ornek_okulu_ac");
inline const QString sampleBanner = QStringLiteral("ornek_okul_bandi");
inline const QString ownSchoolButton = QStringLiteral("okula_don");
inline const QString databasePlace = QStringLiteral("veritabani_yeri");

} // namespace korvel::app::mainWindowNames

namespace korvel::app {

class HomePage;

// Whose data the main window shows: the school's own database, or the sample school.
enum class SchoolKind { Own, Sample };

// The main window: ribbon, menu, the title with the school's name, and the
// home page below the ribbon.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(ui::Services &services, SchoolKind kind = SchoolKind::Own, QWidget *parent = nullptr);

    // Sets the title to "KORVEL - " + the stored school name ("KORVEL - Örnek
    // Okul - " + it while the sample school is open).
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
    // "Örnek Okulu Aç", and the one click back ("Okulun Veritabanına Dön").
    void sampleSchoolRequested();
    void ownSchoolRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildRibbon();
    QWidget *buildSampleBanner();

    ui::Services &m_services;
    SchoolKind m_kind;
    QTabWidget *m_ribbon = nullptr;
    HomePage *m_home = nullptr;
    bool m_shownOnce = false;
    bool m_refreshPending = false;
};

} // namespace korvel::app
