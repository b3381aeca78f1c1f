/*
 * Builds the header widgets that print windows share and loads their on-show values. The static
 * makers hand back a named widget without storing it, so a window assigns the ones it wants to the
 * struct's pointers. fill() then works through those pointers and skips a null one. It writes the
 * school year, exam date and school name; the other controls keep the state they had.
 */
#include "prints/windows/HeaderControls.h"

#include "prints/SchoolYear.h"
#include "store/SchoolName.h"
#include "ui/Services.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace korvel::prints {

QComboBox *HeaderControls::makeSchoolYear(QWidget *parent)
{
    // Starts with no items; fill() supplies them from today's date.
    return ui::editableList(headerControlsNames::schoolYear, {}, parent);
}

QLineEdit *HeaderControls::makeSchoolName(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(headerControlsNames::schoolName);
    return box;
}

QComboBox *HeaderControls::makeTerm(QWidget *parent)
{
    return ui::fixedList(headerControlsNames::term, termItems(), parent);
}

QComboBox *HeaderControls::makeExam(QWidget *parent)
{
    return ui::fixedList(headerControlsNames::exam, examItems(), parent);
}

QComboBox *HeaderControls::makeExamNumber(QWidget *parent)
{
    return ui::fixedList(headerControlsNames::examNumber, examNumberItems(), parent);
}

QDateEdit *HeaderControls::makeExamDate(QWidget *parent)
{
    auto *date = new QDateEdit(parent);
    date->setObjectName(headerControlsNames::examDate);
    date->setCalendarPopup(true);
    return date;
}

QCheckBox *HeaderControls::makeShowExamDate(QWidget *parent)
{
    auto *box = new QCheckBox(u"Sınav Tarihi"_s, parent);
    box->setObjectName(headerControlsNames::showExamDate);
    return box;
}

QCheckBox *HeaderControls::makeShowTitle(QWidget *parent)
{
    auto *box = new QCheckBox(u"Başlık"_s, parent);
    box->setObjectName(headerControlsNames::showTitle);
    // Ticked from the start, unlike the exam date box, which keeps Qt's unticked default.
    box->setChecked(true);
    return box;
}

void HeaderControls::fill(ui::Services &services, bool withStartingYear) const
{
    // Read once, so the year labels and the exam date agree even around midnight.
    const QDate today = services.today();
    if (schoolYear) {
        // Without this, another showing of the window would append the same years again.
        schoolYear->clear();
        schoolYear->addItem(schoolYearLabel(today));
        // From the 30th of July the year starting this summer is today's year: listed once.
        if (withStartingYear && yearStartingIn(today) != schoolYearLabel(today))
            schoolYear->addItem(yearStartingIn(today));
        // Index 0 is the school year of today, whether or not a second year was added.
        schoolYear->setCurrentIndex(0);
    }
    if (examDate)
        examDate->setDate(today);
    if (schoolName)
        schoolName->setText(store::schoolName(services.store));
}

} // namespace korvel::prints
