#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QWidget;

namespace korvel::ui {
struct Services;
}

namespace korvel::prints::headerControlsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString schoolYear = QStringLiteral("sene");
inline const QString schoolName = QStringLiteral("okul_adi");
inline const QString term = QStringLiteral("donem");
inline const QString exam = QStringLiteral("yazili_no");
inline const QString examNumber = QStringLiteral("sinav_no");
inline const QString examDate = QStringLiteral("sinav_tarihi");
inline const QString showExamDate = QStringLiteral("s_tarih");
inline const QString showTitle = QStringLiteral("baslik_cek");

} // namespace korvel::prints::headerControlsNames

namespace korvel::prints {

// The header fields that every exam print window shares, with their fixed
// items and defaults. A window creates the ones it has and calls fill() from
// its on-show step.
struct HeaderControls
{
    QComboBox *schoolYear = nullptr;
    QLineEdit *schoolName = nullptr;
    QComboBox *term = nullptr;
    QComboBox *exam = nullptr;
    QComboBox *examNumber = nullptr;
    QDateEdit *examDate = nullptr;
    QCheckBox *showExamDate = nullptr;
    QCheckBox *showTitle = nullptr;

    static QComboBox *makeSchoolYear(QWidget *parent = nullptr);
    static QLineEdit *makeSchoolName(QWidget *parent = nullptr);
    static QComboBox *makeTerm(QWidget *parent = nullptr);
    static QComboBox *makeExam(QWidget *parent = nullptr);
    static QComboBox *makeExamNumber(QWidget *parent = nullptr);
    static QDateEdit *makeExamDate(QWidget *parent = nullptr);
    static QCheckBox *makeShowExamDate(QWidget *parent = nullptr);
    static QCheckBox *makeShowTitle(QWidget *parent = nullptr);

    // The on-show fill: the school-year list (with the year starting this
    // calendar year as a second item when asked), today's date, and the
    // stored school name over whatever was typed before.
    void fill(ui::Services &services, bool withStartingYear = false) const;
};

} // namespace korvel::prints
