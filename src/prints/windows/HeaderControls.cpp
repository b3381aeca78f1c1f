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
    return ui::editableList(u"sene"_s, {}, parent);
}

QLineEdit *HeaderControls::makeSchoolName(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(u"okul_adi"_s);
    return box;
}

QComboBox *HeaderControls::makeTerm(QWidget *parent)
{
    return ui::fixedList(u"donem"_s, termItems(), parent);
}

QComboBox *HeaderControls::makeExam(QWidget *parent)
{
    return ui::fixedList(u"yazili_no"_s, examItems(), parent);
}

QComboBox *HeaderControls::makeExamNumber(QWidget *parent)
{
    return ui::fixedList(u"sinav_no"_s, examNumberItems(), parent);
}

QDateEdit *HeaderControls::makeExamDate(QWidget *parent)
{
    auto *date = new QDateEdit(parent);
    date->setObjectName(u"sinav_tarihi"_s);
    date->setCalendarPopup(true);
    return date;
}

QCheckBox *HeaderControls::makeShowExamDate(QWidget *parent)
{
    auto *box = new QCheckBox(u"Sınav Tarihi"_s, parent);
    box->setObjectName(u"s_tarih"_s);
    return box;
}

QCheckBox *HeaderControls::makeShowTitle(QWidget *parent)
{
    auto *box = new QCheckBox(u"Başlık"_s, parent);
    box->setObjectName(u"baslik_cek"_s);
    box->setChecked(true);
    return box;
}

void HeaderControls::fill(ui::Services &services, bool withStartingYear) const
{
    const QDate today = services.today();
    if (schoolYear) {
        schoolYear->clear();
        schoolYear->addItem(schoolYearLabel(today));
        // From the 30th of July the year starting this summer is today's year: listed once.
        if (withStartingYear && yearStartingIn(today) != schoolYearLabel(today))
            schoolYear->addItem(yearStartingIn(today));
        schoolYear->setCurrentIndex(0);
    }
    if (examDate)
        examDate->setDate(today);
    if (schoolName)
        schoolName->setText(store::schoolName(services.store));
}

} // namespace korvel::prints
