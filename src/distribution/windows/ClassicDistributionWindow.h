#pragma once

#include "distribution/ClassicPlan.h"
#include "ui/TaskWindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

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
    void addClass(int row);
    void setAddingEnabled(bool enabled);
    void setRemovingEnabled(bool enabled);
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
    QTreeWidget *m_chosenClasses;
    QSpinBox *m_capacity;
    QListWidget *m_rooms;
    QPushButton *m_checkAllButton;
    QLabel *m_totalStudents;
    QLabel *m_roomCount;
    QLabel *m_totalCapacity;
    QLabel *m_averageStudents;
    QLabel *m_levelCount;
    QLabel *m_mostBranches;
    QCheckBox *m_newMethod;
    QCheckBox *m_everyOtherSeat;
    QLineEdit *m_distributionName;
    QPushButton *m_startButton;
};

} // namespace korvel::distribution
