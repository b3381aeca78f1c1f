/*
 * Reads the header controls that exam-paper windows share into a PaperHeader, taking their values
 * as they stand at the call.
 */
#include "prints/windows/ExamPaperControls.h"

#include "prints/SchoolYear.h"
#include "prints/windows/HeaderControls.h"
#include "registry/ExamCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace korvel::prints {

// The seven controls read here must have been created, as none is checked for null; lessonLine is
// left for the caller to fill.
PaperHeader paperHeaderFrom(const HeaderControls &controls, const QImage &logo)
{
    PaperHeader header;
    header.setTitles = controls.showTitle->isChecked();
    header.showDate = controls.showExamDate->isChecked();
    header.yearLine = yearLine(controls.schoolYear->currentText());
    header.schoolName = controls.schoolName->text();
    header.examLine = examLine(controls.exam->currentText());
    header.date = registry::examDate(controls.examDate->date());
    header.logo = logo;
    return header;
}

} // namespace korvel::prints
