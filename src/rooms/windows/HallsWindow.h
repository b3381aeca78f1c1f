/*
 * Declares the window through which exam halls are defined, listed and deleted, and the object
 * names of its controls. The controls are members because they are the state that the page
 * builders, the public actions and the private helpers share. The public actions take no values
 * apart from turnDesk(), which is told its seat, so a test or a signal can call them directly.
 * refreshOnShow() overrides a hook of ui::TaskWindow.
 */
#pragma once

#include "rooms/DeskLayout.h"
#include "rooms/Halls.h"
#include "ui/TaskWindow.h"

#include <QString>

// The header uses these classes through pointers alone, so naming them is enough here. A source
// file that calls their methods must include the real Qt headers itself.
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTreeWidget;

namespace korvel::rooms::hallsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString capacity = QStringLiteral("salon_kapasitesi");
inline const QString desksPerRow = QStringLiteral("sutun_sayisi");
inline const QString typeA = QStringLiteral("a_tipi");
inline const QString typeB = QStringLiteral("b_tipi");
inline const QString hallNumber = QStringLiteral("salon_no");
inline const QString place = QStringLiteral("salon_yeri");
inline const QString floor = QStringLiteral("salon_kati");
inline const QString building = QStringLiteral("bina");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString saveEveryPlaceButton = QStringLiteral("otomatik_kaydet");
inline const QString deleteChosenButton = QStringLiteral("salon_ekle");
inline const QString deleteAllButton = QStringLiteral("salon_hepsini_ekle");
inline const QString closeButton = QStringLiteral("kapat");
inline const QString outOfUseHall = QStringLiteral("kullanilmayan_salon");
inline const QString deskArea = QStringLiteral("sira_kutusu");
inline const QString hallList = QStringLiteral("salonlar");

} // namespace korvel::rooms::hallsNames

namespace korvel::rooms {

class DeskMarkPicture;
class DeskPreview;
class HallNeedsPage;

// "Sınav Salonları": defines the exam halls with a live preview of their
// desks, and deletes them; records their desks out of use, their door side
// and whether they are kept for arranged students.
class HallsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit HallsWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveHall();
    void saveEveryPlace();
    void deleteChosenHalls();
    void deleteAllHalls();
    void fitDesksToCapacity();
    void showDesksOutOfUse();
    void turnDesk(int seat);
    void showHallNeeds();
    void saveChosenHallNeeds();

protected:
    void refreshOnShow() override;

private:
    QWidget *newHallPage();
    QWidget *deletePage();
    QWidget *outOfUsePage();
    void listOutOfUseHalls();
    void fillPlaces();

    void rebuildPreview();
    void relayDesks();
    void showNextHallNumber();
    void listHalls();
    void removeSelectedHalls();

    // Both return by value, so a caller's copy does not change when the user edits the controls
    // afterwards.
    DeskType chosenType() const;
    Hall hallFromControls() const;

    // These pointers have no initialisers here, so the constructor must set each one before a
    // method reads it. In a member initialiser list they are set in this order, whatever order the
    // list is written in.
    QSpinBox *m_capacity;
    QSpinBox *m_desksPerRow;
    QRadioButton *m_typeA;
    QRadioButton *m_typeB;
    QScrollArea *m_deskArea;
    DeskPreview *m_preview;
    QLineEdit *m_hallNumber;
    QComboBox *m_place;
    QComboBox *m_floor;
    QComboBox *m_building;
    QPushButton *m_saveButton;
    QPushButton *m_saveEveryPlaceButton;
    QTreeWidget *m_hallList;
    QPushButton *m_deleteChosenButton;
    QPushButton *m_deleteAllButton;
    QPushButton *m_closeButton;
    QComboBox *m_outOfUseHall;
    DeskMarkPicture *m_outOfUsePicture;
    HallNeedsPage *m_needsPage;
};

} // namespace korvel::rooms
