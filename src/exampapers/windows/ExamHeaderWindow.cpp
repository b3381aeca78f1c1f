/*
 * Collects the header fields, a class and a distribution, and turns them into answer sheets shown
 * in the preview. Picking a class loads its distributions; picking a sitting fills in the header,
 * lesson and distribution, and a later change of class applies that sitting again. Printing reads
 * the controls as they stand at that moment, so values a sitting filled in can still be edited
 * first.
 */
#include "exampapers/windows/ExamHeaderWindow.h"

#include "distribution/DistributionRows.h"
#include "exampapers/HeaderSheets.h"
#include "exampapers/SittingLessons.h"
#include "exampapers/windows/SittingChooser.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassNames.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {
const QString title = u"Yazılı Kağıdı Başlığı Yazdır"_s;

QString chosen(const QComboBox *list)
{
    // A list without a choice gives empty text, which the queries then receive as the name.
    return list->currentIndex() < 0 ? QString() : list->currentText();
}
} // namespace

ExamHeaderWindow::ExamHeaderWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_header(makeExamPaperHeader(false))
    , m_lesson(ui::editableList(examHeaderNames::lesson, headerLessonItems()))
    , m_class(ui::fixedList(examHeaderNames::classList, {}))
    , m_distribution(ui::fixedList(examHeaderNames::distribution, {}))
    , m_paper({u"Solda"_s}, u"Solda"_s, false)
    , m_printButton(ui::button(examHeaderNames::printButton, u"Yazdır"_s))
    , m_sitting(new SittingChooser(this))
{
    setKeyboardTargets(m_printButton, nullptr);
    auto *form = new QFormLayout;
    form->addRow(m_sitting->label(), m_sitting->list());
    form->addRow(u"Sene"_s, m_header.schoolYear);
    form->addRow(u"Okul Adı"_s, m_header.schoolName);
    form->addRow(u"Ders"_s, m_lesson);
    form->addRow(u"Dönem"_s, m_header.term);
    form->addRow(u"Yazılı No"_s, m_header.exam);
    form->addRow(u"Sınıf"_s, m_class);
    form->addRow(u"Dağıtım Adı"_s, m_distribution);
    form->addRow(u"Sınav Tarihi"_s, m_header.examDate);
    // Also places the title and date ticks of m_header, which is why they have no row above.
    m_paper.addRows(form, m_header);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_printButton);

    // The controls were created without a parent; installing the layout on the window makes it
    // their parent, and so their owner.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(520, 0);

    // activated is sent for the user's own choice and not for changes made in code, so refilling
    // the list in refreshOnShow does not start this.
    connect(m_class, &QComboBox::activated, this, [this] {
        guarded([this] {
            // Must come before useSitting: it empties the distribution list and its choice, and
            // useSitting then selects the sitting's distribution among the new items.
            listClassDistributions();
            if (m_sitting->chosen())
                useSitting();
        });
    });
    connect(m_sitting, &SittingChooser::sittingChosen, this, [this] { guarded([this] { useSitting(); }); });
    onClick(m_paper.chooseLogoButton, &ExamHeaderWindow::chooseLogo);
    onClick(m_printButton, &ExamHeaderWindow::printHeaderSheets);
}

void ExamHeaderWindow::refreshOnShow()
{
    m_class->clear();
    m_class->addItems(registry::allClassNames(store()));
    // Adding items to an empty list selects the first one; this undoes it, so that the user has to
    // choose a class.
    m_class->setCurrentIndex(-1);
    m_header.fill(services());
    m_sitting->fill(store());
}

void ExamHeaderWindow::listClassDistributions()
{
    m_distribution->clear();
    m_distribution->addItems(distributionsOfClass(store(), chosen(m_class)));
    // Leaves the choice open here too, even when the class has a single distribution.
    m_distribution->setCurrentIndex(-1);
}

void ExamHeaderWindow::chooseLogo()
{
    m_paper.chooseLogo(dialogs(), this);
}

void ExamHeaderWindow::printHeaderSheets()
{
    const store::Rows rows = distribution::classRows(store(), chosen(m_distribution), chosen(m_class));
    // Returns before the report is touched, so a class without students leaves m_report as it was.
    if (rows.isEmpty()) {
        message(ui::Title(title), u"Seçilen sınıfın seçilen dağıtımda öğrencisi yok; yazdırılacak kağıt yok."_s);
        return;
    }
    PaperHeader header = paperHeaderFrom(m_header, m_paper.logoPicture);
    // paperHeaderFrom has no lesson control to read, so the lesson line is added here.
    header.lessonLine = lessonLine(m_lesson->currentText(), m_header.term->currentText());
    // The report is a member and so outlives this call, which a local one would not.
    buildHeaderSheets(m_report, services().programFolder, m_paper.firstSheetTemplate(), rows, header);
    prints::deliver(m_report, services(), prints::Output::Preview,
        {prints::PrintKind::HeaderPrint, chosen(m_distribution), {}, {}, title, {}});
}

void ExamHeaderWindow::useSitting()
{
    // Needs a chosen sitting, as the pointer is followed unchecked; the class list's handler tests
    // for one before calling.
    const examweek::Sitting &sitting = *m_sitting->chosen();
    const QString problems = m_sitting->fillHeader(m_header);
    // When the class sits no exam there, the lesson already entered stays.
    if (const examweek::SittingExam *exam = examOfClass(sitting, chosen(m_class)))
        m_lesson->setCurrentText(paperLesson(exam->exam));
    // findText gives -1 for a distribution the class is not in, which leaves the list without a
    // choice.
    m_distribution->setCurrentIndex(m_distribution->findText(sitting.distributionName()));
    // Shown last, so the fields that could be filled already are when the message appears.
    if (!problems.isEmpty())
        message(ui::Title(title), problems);
}

} // namespace korvel::exampapers
