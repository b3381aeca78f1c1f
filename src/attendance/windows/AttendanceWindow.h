#pragma once

#include "attendance/ScanReading.h"
#include "report/Report.h"
#include "rooms/Halls.h"
#include "ui/TaskWindow.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace korvel::attendance::attendanceNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString distribution = QStringLiteral("dagitim");
inline const QString scanButton = QStringLiteral("tarama_sec");
inline const QString summary = QStringLiteral("tarama_ozeti");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString byClassButton = QStringLiteral("girmeyenler_sinif");
inline const QString makeUpName = QStringLiteral("mazeret_adi");
inline const QString makeUpButton = QStringLiteral("mazeret_dagit");
inline const QString makeUpHalls = QStringLiteral("mazeret_salonlari");
inline const QString students = QStringLiteral("yoklama_listesi");

} // namespace korvel::attendance::attendanceNames

namespace korvel::attendance {

enum class AbsenteeOrder;

// "Yoklama Oku": reads the scan of a distribution's signed control lists,
// shows each hall's students with the picture of their signature cell (the
// unsure ones first, each confirmed with one click), stores the attendance
// and prints the absentees; the absentees' make-up exam is then distributed
// through the wizard's run.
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
    void distributeMakeUpExam();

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
    QLineEdit *m_makeUpName;
    QListWidget *m_makeUpHalls;
    QCheckBox *m_genderGrouped;
    QCheckBox *m_newMethod;
    QCheckBox *m_nearestSeat;
    QPushButton *m_makeUpButton;

    QList<rooms::Hall> m_halls;
    ScanReading m_reading;
    report::Report m_report;
};

} // namespace korvel::attendance
