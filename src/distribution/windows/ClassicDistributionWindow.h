/*
 * Declares the classic distribution window and the object names of its controls. The public
 * actions are what the buttons call; they change the lists and then have the private helpers
 * refresh buttons and totals. No plan is stored as a member: currentPlan builds one from the
 * controls, so they are the only record of the user's choice.
 */
#pragma once

#include "distribution/ClassicPlan.h"
#include "ui/TaskWindow.h"

#include <QString>
#include <functional>

// The members are pointers, so these declarations are enough and users of the header need not
// include the widget headers.
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace korvel::distribution::classicDistributionNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString addButton = QStringLiteral("tek_ekle");
inline const QString addAllButton = QStringLiteral("hep_ekle");
inline const QString removeButton = QStringLiteral("tek_sil");
inline const QString removeAllButton = QStringLiteral("hep_sil");
inline const QString checkAllButton = QStringLiteral("Button1");
inline const QString totalStudents = QStringLiteral("ogr_sayisi");
inline const QString roomCount = QStringLiteral("top_sin_sayisi");
inline const QString totalCapacity = QStringLiteral("top_sin_kapasitesi");
inline const QString averageStudents = QStringLiteral("ort_ogr_sayisi");
inline const QString levelCount = QStringLiteral("sin_sev_sayisi");
inline const QString mostBranches = QStringLiteral("sube_sayisi");
inline const QString distributionName = QStringLiteral("dagitim_adi");
// Together with Button1 above this leaves Button2 to Button5 to the four level buttons, which the
// constructor names by number.
inline const QString startButton = QStringLiteral("Button6");
inline const QString classList = QStringLiteral("sinif");
inline const QString chosenClasses = QStringLiteral("sinif_listesi");
inline const QString capacity = QStringLiteral("kapasite");
inline const QString rooms = QStringLiteral("sinav_yerleri");
inline const QString newMethod = QStringLiteral("yeni_yontem");
inline const QString nearestSeat = QStringLiteral("en_yakin_yer");
inline const QString crowdedClassCount = QStringLiteral("en_kal_sin_sayisi");

} // namespace korvel::distribution::classicDistributionNames

namespace korvel::distribution {

// The classic distribution: the students of the chosen classes are seated in
// the classrooms of those classes, level by level in turn.
class ClassicDistributionWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ClassicDistributionWindow(ui::Services &services, QWidget *parent = nullptr);

    void addChosenClass();
    void addAllClasses();
    void removeChosenClass();
    void removeAllClasses();
    void checkAllRooms();
    void recountCheckedRooms();
    void startDistribution();

protected:
    void refreshOnShow() override;
    void closeEvent(QCloseEvent *event) override;

private:
    // `row` must be a valid row of m_classList: the item is used without a null check.
    void addClass(int row);
    void setAddingEnabled(bool enabled);
    void setRemovingEnabled(bool enabled);
    // Needs the store for the desks out of use, so loops call it once at their end.
    void showRoomTotals();
    void clearTotals();
    void showLevelCounts(const ClassicPlan &plan);
    void runNewMethod(ClassicPlan plan, const std::function<int()> &nextRank);
    ClassicPlan currentPlan() const;
    int studentCount() const;

    QListWidget *m_classList;
    QPushButton *m_addButton;
    QPushButton *m_addAllButton;
    QPushButton *m_removeButton;
    QPushButton *m_removeAllButton;
    // Columns are class, Mevcut and Kapasitesi. Row n belongs to the same class as row n of
    // m_rooms, so neither list may be sorted or changed alone.
    QTreeWidget *m_chosenClasses;
    // Applies to the next class added, not to rows already in the table.
    QSpinBox *m_capacity;
    QListWidget *m_rooms;
    QPushButton *m_checkAllButton;
    // Also the running sum itself, read back by studentCount; write nothing but a plain number to
    // it.
    QLabel *m_totalStudents;
    QLabel *m_roomCount;
    QLabel *m_totalCapacity;
    QLabel *m_averageStudents;
    QLabel *m_levelCount;
    QLabel *m_mostBranches;
    QCheckBox *m_newMethod;
    QCheckBox *m_everyOtherSeat;
    QCheckBox *m_nearestSeat;
    QLineEdit *m_distributionName;
    QPushButton *m_startButton;
};

} // namespace korvel::distribution
