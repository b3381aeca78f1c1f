#pragma once

#include "attendance/ScanReaderRun.h"
#include "attendance/ScanReading.h"
#include "report/Report.h"
#include "rooms/Halls.h"
#include "ui/TaskWindow.h"

#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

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
inline const QString folderButton = QStringLiteral("klasor_sec");
inline const QString progress = QStringLiteral("okuma_durumu");
inline const QString cancelButton = QStringLiteral("okumayi_durdur");
inline const QString hall = QStringLiteral("salon");
inline const QString sheetHeaders = QStringLiteral("sayfa_basliklari");

} // namespace korvel::attendance::attendanceNames

namespace korvel::attendance {

enum class AbsenteeOrder;

// "Yoklama Oku": shows a distribution's stored attendance, where one
// student's state can be changed by hand; reads the scan of its signed
// control lists in the scan reader while the window goes on answering
// (progress shown, "İptal" stops it), shows each hall's students with the
// picture of their signature cell (the unsure ones first, each confirmed with
// one click) beside the headers of the sheets as scanned, stores the
// attendance and prints the absentees; the absentees' make-up exam is then
// distributed through the wizard's run.
class AttendanceWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit AttendanceWindow(ui::Services &services, QWidget *parent = nullptr);

    void readScanFile();
    void readPhotoFolder();
    void cancelReading();
    bool isReading() const;
    void showStoredAttendance();
    void showChosenHall();
    void save();
    void printByClass();
    void printByHall();
    void distributeMakeUpExam();

protected:
    void refreshOnShow() override;

private:
    void readFrom(const QString &path);
    void prepareNextHall(const QString &path);
    void startReader(const QString &path);
    void pagesRead(const QString &path, const QList<PageReading> &pages);
    void setReading(bool reading);
    void showReading(const QString &summary);
    void showSheetHeaders(const HallReading &hall);
    void confirmStudent(int hall, int student, bool present);
    void printAbsentees(AbsenteeOrder order);
    QString chosenDistribution() const;

    QComboBox *m_distribution;
    QPushButton *m_scanButton;
    QPushButton *m_folderButton;
    QLabel *m_progress;
    QPushButton *m_cancelButton;
    QLabel *m_summary;
    QComboBox *m_hall;
    QLabel *m_sheetHeaders;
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
    bool m_fromStore = false; // m_reading is the stored attendance
    QList<SheetLayout> m_layouts;
    // The lists are prepared a hall at a time, the window answering between.
    std::unique_ptr<LayoutPreparation> m_preparation;
    QTimer *m_preparing;
    ScanReaderRun m_run;
    report::Report m_report;
};

} // namespace korvel::attendance
