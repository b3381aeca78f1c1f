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
