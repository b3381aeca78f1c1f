/*
 * Declares the window for the school's exam calendar and the object names of its controls.
 * saveExam and deleteChosenExams are public, so they can be called directly as well as by their
 * buttons, and both end by filling the table again.
 */
#pragma once

#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace korvel::examweek::examCalendarNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString subject = QStringLiteral("dersin_adi");
inline const QString date = QStringLiteral("sinav_tarihi");
inline const QString hour = QStringLiteral("sinav_saati");
inline const QString term = QStringLiteral("donem");
inline const QString examNumber = QStringLiteral("sinav_no");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString deleteChosenButton = QStringLiteral("secimi_sil");
inline const QString examList = QStringLiteral("sinavlar");
inline const QString levels = QStringLiteral("giren_duzeyler");
inline const QString classes = QStringLiteral("giren_siniflar");

} // namespace korvel::examweek::examCalendarNames

namespace korvel::examweek {

// "Sınav Takvimi Oluştur": the school's list of written exams.
class ExamCalendarWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ExamCalendarWindow(ui::Services &services, QWidget *parent = nullptr);

    // Reads the values from the controls, so a caller sets those first.
    void saveExam();
    // Asks the user for confirmation before deleting.
    void deleteChosenExams();

protected:
    // Renews the tick lists and the table, since the stored classes and exams may have changed.
    void refreshOnShow() override;

private:
    void refreshExamList();

    // Plain pointers, set once in the constructor; the window deletes the widgets as their Qt
    // parent.
    QComboBox *m_subject;
    QDateEdit *m_date;
    QComboBox *m_hour;
    QComboBox *m_term;
    QComboBox *m_examNumber;
    QPushButton *m_saveButton;
    // Ticks here take precedence over those in m_classes when an exam is saved.
    QListWidget *m_levels;
    QListWidget *m_classes;
    QTreeWidget *m_examList;
    QPushButton *m_deleteChosenButton;
    QPushButton *m_deleteAllButton;
};

} // namespace korvel::examweek
