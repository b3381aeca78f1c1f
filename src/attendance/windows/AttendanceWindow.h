#pragma once

#include "attendance/ScanReading.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace korvel::attendance {

enum class AbsenteeOrder;

// "Yoklama Oku": reads the scan of a distribution's signed control lists,
// shows each hall's students with the picture of their signature cell (the
// unsure ones first, each confirmed with one click), stores the attendance
// and prints the absentees.
class AttendanceWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit AttendanceWindow(ui::Services &services, QWidget *parent = nullptr);

    void readScanFile();
    void readPhotoFolder();
    void showChosenHall();
    void save();
    void printByClass();
    void printByHall();

protected:
    void refreshOnShow() override;

private:
    void readFrom(const QString &path);
    void confirmStudent(int hall, int student, bool present);
    void printAbsentees(AbsenteeOrder order);
    QString chosenDistribution() const;

    QComboBox *m_distribution;
    QPushButton *m_scanButton;
    QPushButton *m_folderButton;
    QLabel *m_summary;
    QComboBox *m_hall;
    QTableWidget *m_students;
    QPushButton *m_saveButton;
    QPushButton *m_byClassButton;
    QPushButton *m_byHallButton;

    ScanReading m_reading;
    report::Report m_report;
};

} // namespace korvel::attendance
