/*
 * Creates the header and paper controls of the exam-paper windows and reads them back as values
 * for printing. A window makes its header with makeExamPaperHeader, passes it to addRows so that
 * the ticks land beside the paper options, and calls paperHeaderFrom when it prints. The chosen
 * logo is kept as a picture in PaperOptionControls, and the window hands it over with the header.
 */
#include "exampapers/windows/ExamPaperControls.h"

#include "prints/SchoolYear.h"
#include "prints/windows/PrintControls.h"
#include "registry/ExamDate.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

prints::HeaderControls makeExamPaperHeader(bool withExamNumber)
{
    prints::HeaderControls header;
    header.schoolYear = prints::HeaderControls::makeSchoolYear();
    header.schoolName = prints::HeaderControls::makeSchoolName();
    header.term = prints::HeaderControls::makeTerm();
    header.exam = prints::HeaderControls::makeExam();
    // Windows that pass false get no such control here and must not read header.examNumber.
    if (withExamNumber)
        header.examNumber = prints::HeaderControls::makeExamNumber();
    header.examDate = prints::HeaderControls::makeExamDate();
    header.showExamDate = prints::HeaderControls::makeShowExamDate();
    header.showTitle = prints::HeaderControls::makeShowTitle();
    return header;
}

// Reads the controls without testing the pointers, so the header must have been fully made. The
// lesson line and the duration are not set here; they are left to the caller.
PaperHeader paperHeaderFrom(const prints::HeaderControls &controls, const QImage &logo)
{
    PaperHeader header;
    header.setTitles = controls.showTitle->isChecked();
    header.showDate = controls.showExamDate->isChecked();
    header.yearLine = prints::yearLine(controls.schoolYear->currentText());
    header.schoolName = controls.schoolName->text();
    header.examLine = examLine(controls.exam->currentText());
    // The date is filled in even when its tick is off; showDate carries that choice separately.
    header.date = registry::examDate(controls.examDate->date());
    header.logo = logo;
    return header;
}

PaperOptionControls::PaperOptionControls(const QStringList &alignments, const QString &alignment, bool fixedPaper)
    : logoPath(ui::textBox(paperOptionNames::logoPath))
    , chooseLogoButton(ui::button(paperOptionNames::chooseLogoButton, u"..."_s))
    , logoHolder(ui::label(paperOptionNames::logoHolder, {}))
    , logoAlignment(ui::fixedList(paperOptionNames::logoAlignment, alignments))
    , orientation(ui::fixedList(paperOptionNames::orientation, orientationItems()))
    , headerSide(ui::fixedList(paperOptionNames::headerSide, headerSideItems()))
{
    ui::nameByTip(chooseLogoButton, u"Logo resmi seç"_s);
    // Hidden explicitly, so it stays out of sight when the window is shown, although addRows gives
    // it a row.
    logoHolder->hide();
    // For a list that cannot be typed in, a text that is not among the alignments changes nothing,
    // so the caller has to pass one of its own items.
    logoAlignment->setCurrentText(alignment);
    for (QComboBox *list : {logoAlignment, orientation, headerSide})
        list->setEnabled(!fixedPaper);
}

void PaperOptionControls::addRows(QFormLayout *form, const prints::HeaderControls &header) const
{
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(logoPath, 1);
    logoRow->addWidget(chooseLogoButton);
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(header.showTitle);
    ticks->addWidget(header.showExamDate);
    ticks->addStretch();

    form->addRow(ui::labelFor(u"Logo"_s, logoPath), logoRow);
    form->addRow(u"Logo Hizalama"_s, logoAlignment);
    form->addRow(u"Kağıt Yönü"_s, orientation);
    form->addRow(u"Başlık Yönü"_s, headerSide);
    // Added without a label, so the two ticks span the full width of the form.
    form->addRow(ticks);
    form->addRow(logoHolder);
}

void PaperOptionControls::chooseLogo(ui::Dialogs &dialogs, QWidget *parent)
{
    prints::pickLogo(dialogs, parent, logoPath, logoPicture);
    // Has to follow pickLogo, which is given logoPicture to work on. An empty picture gives an
    // empty pixmap, and the label then shows nothing.
    logoHolder->setPixmap(QPixmap::fromImage(logoPicture));
}

QString PaperOptionControls::firstSheetTemplate() const
{
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    return exampapers::firstSheetTemplate(orientation->currentText(), headerSide->currentText());
}

} // namespace korvel::exampapers
