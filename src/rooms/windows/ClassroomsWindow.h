/*
 * Declares the task window for classrooms and the objectNames under which its controls can be
 * found. The window is built from three pages, one for a new classroom, one for deletion and one
 * for the seating plan, and the public methods are the actions behind them. The controls are kept
 * as pointer members for the page builders and the actions to share, while the plan's report is a
 * member by value and so lasts as long as the window.
 */
#pragma once

#include "report/Report.h"
#include "rooms/ClassroomGrid.h"
#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTreeWidget;

namespace korvel::rooms::classroomsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString capacity = QStringLiteral("salon_kapasitesi");
inline const QString groupSize = QStringLiteral("sira_tipi");
inline const QString teacherSide = QStringLiteral("masa_yeri");
inline const QString name = QStringLiteral("sinif_adi");
// The halls window uses this same string, as it does those of the capacity, the delete button and
// the list, so a lookup by objectName has to start from the right window.
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString deleteButton = QStringLiteral("salon_ekle");
inline const QString planClassroom = QStringLiteral("sinifadi");
inline const QString showPlanButton = QStringLiteral("Button2");
inline const QString printPlanButton = QStringLiteral("Button3");
inline const QString savePlanButton = QStringLiteral("Button1");
inline const QString classroomList = QStringLiteral("salonlar");

} // namespace korvel::rooms::classroomsNames

namespace korvel::rooms {

class ClassroomEditor;
class PlanBoard;

// "Sınıflar": lays out the desks of a classroom and stores them, deletes
// classrooms, and fills in, saves and prints who sits at which desk.
class ClassroomsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ClassroomsWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveClassroom();
    void deleteChosenClassrooms();
    void showPlan();
    void savePlan();
    void printPlan();

protected:
    void refreshOnShow() override;

private:
    QWidget *newClassroomPage();
    QWidget *deletePage();
    QWidget *planPage();

    ClassroomShape shape() const;
    void relayDesks();
    void fitDesksToCapacity();
    void moveTeacherDesk();
    void upperCaseName(const QString &typed);
    void listClassrooms();

    QSpinBox *m_capacity;
    QSpinBox *m_desksPerRow;
    QComboBox *m_groupSize;
    QScrollArea *m_deskArea;
    ClassroomEditor *m_editor;
    QComboBox *m_teacherSide;
    QComboBox *m_name;
    QComboBox *m_floor;
    QComboBox *m_building;
    QPushButton *m_saveButton;
    QTreeWidget *m_classroomList;
    QPushButton *m_deleteButton;
    QComboBox *m_planClassroom;
    QPushButton *m_showPlanButton;
    QPushButton *m_printPlanButton;
    QPushButton *m_savePlanButton;
    QScrollArea *m_planArea;
    PlanBoard *m_planBoard;
    // Held by value, so Report must be a complete type here; the widgets above need only forward
    // declarations.
    report::Report m_planReport;
};

} // namespace korvel::rooms
