/*
 * Prints headed answer sheets for the students of one class as seated in one distribution. The
 * choices run in order: the class fills the distribution list, and both together select the
 * student rows. printHeaderSheets() stops with a message when there are none; otherwise it joins
 * the header controls, lesson line and logo into one header, builds the sheets on the template for
 * the chosen paper and opens the preview.
 */
#include "prints/windows/ExamHeaderWindow.h"

#include "prints/DistributionRows.h"
#include "prints/HeaderSheets.h"
#include "prints/windows/ExamPaperControls.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassNames.h"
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
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
const QString title = u"Yazılı Kağıdı Başlığı Yazdır"_s;

// Gives empty text when nothing is selected, so a cleared list never passes on an old choice.
QString chosen(const QComboBox *list)
{
    return list->currentIndex() < 0 ? QString() : list->currentText();
}
} // namespace

ExamHeaderWindow::ExamHeaderWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_lesson(ui::editableList(u"ders"_s, headerLessonItems()))
    , m_class(ui::fixedList(u"sinif"_s, {}))
    , m_distribution(ui::fixedList(u"dagitim"_s, {}))
    , m_logoPath(new QLineEdit)
    , m_chooseLogoButton(ui::button(u"Button2"_s, u"..."_s))
    , m_logoHolder(ui::label(u"Image1"_s, {}))
    , m_logoAlignment(ui::fixedList(u"logo_hizalama"_s, {u"Solda"_s}))
    , m_orientation(ui::fixedList(u"kagit_yonu"_s, orientationItems()))
    , m_headerSide(ui::fixedList(u"baslik_yonu"_s, headerSideItems()))
    , m_printButton(ui::button(u"Button1"_s, u"Yazdır"_s))
{
    // These controls must exist before the form below takes them in.
    m_header.schoolYear = HeaderControls::makeSchoolYear();
    m_header.schoolName = HeaderControls::makeSchoolName();
    m_header.term = HeaderControls::makeTerm();
    m_header.exam = HeaderControls::makeExam();
    m_header.examDate = HeaderControls::makeExamDate();
    m_header.showExamDate = HeaderControls::makeShowExamDate();
    m_header.showTitle = HeaderControls::makeShowTitle();
    m_logoPath->setObjectName(u"logo"_s);
    m_chooseLogoButton->setToolTip(u"Logo resmi seç"_s);
    // Hidden explicitly, so it stays out of sight when the window is shown, although chooseLogo()
    // still gives it the picture.
    m_logoHolder->hide();

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoPath, 1);
    logoRow->addWidget(m_chooseLogoButton);
    auto *checks = new QHBoxLayout;
    checks->addWidget(m_header.showTitle);
    checks->addWidget(m_header.showExamDate);
    checks->addStretch();

    auto *form = new QFormLayout;
    form->addRow(u"Sene"_s, m_header.schoolYear);
    form->addRow(u"Okul Adı"_s, m_header.schoolName);
    form->addRow(u"Ders"_s, m_lesson);
    form->addRow(u"Dönem"_s, m_header.term);
    form->addRow(u"Yazılı No"_s, m_header.exam);
    form->addRow(u"Sınıf"_s, m_class);
    form->addRow(u"Dağıtım Adı"_s, m_distribution);
    form->addRow(u"Sınav Tarihi"_s, m_header.examDate);
    form->addRow(ui::labelFor(u"Logo"_s, m_logoPath), logoRow);
    form->addRow(u"Logo Hizalama"_s, m_logoAlignment);
    form->addRow(u"Kağıt Yönü"_s, m_orientation);
    form->addRow(u"Başlık Yönü"_s, m_headerSide);
    form->addRow(checks);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_printButton);

    // The window becomes the parent of the widgets laid out here and deletes them with itself.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_logoHolder);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(520, 0);

    // Only the user's own choice of a class triggers this; the clearing and refilling in
    // refreshOnShow() does not.
    connect(m_class, &QComboBox::activated, this, [this] { guarded([this] { listClassDistributions(); }); });
    onClick(m_chooseLogoButton, &ExamHeaderWindow::chooseLogo);
    onClick(m_printButton, &ExamHeaderWindow::printHeaderSheets);
}

void ExamHeaderWindow::refreshOnShow()
{
    m_class->clear();
    m_class->addItems(registry::classNames(store()));
    // Filling an empty list selects its first entry; the reset makes the user choose the class,
    // which is also what loads the distributions.
    m_class->setCurrentIndex(-1);
    m_header.fill(services());
}

// Replaces the list for the newly chosen class and leaves it unselected, so a distribution picked
// for the earlier class cannot carry over.
void ExamHeaderWindow::listClassDistributions()
{
    m_distribution->clear();
    m_distribution->addItems(distributionsOfClass(store(), chosen(m_class)));
    m_distribution->setCurrentIndex(-1);
}

void ExamHeaderWindow::chooseLogo()
{
    pickLogo(dialogs(), this, m_logoPath, m_logoPicture);
    // Must follow pickLogo(), which is handed the picture to set; before it, the holder would get
    // the previous one.
    m_logoHolder->setPixmap(QPixmap::fromImage(m_logoPicture));
}

void ExamHeaderWindow::printHeaderSheets()
{
    const store::Rows rows = classRows(store(), chosen(m_distribution), chosen(m_class));
    // Also the way out when the class or the distribution was not chosen and the lookup under an
    // empty name finds nobody. Nothing is built or shown then, and m_report keeps its content.
    if (rows.isEmpty()) {
        message(u"Seçilen sınıfın seçilen dağıtımda öğrencisi yok; yazdırılacak kağıt yok."_s, title);
        return;
    }
    PaperHeader header = paperHeaderFrom(m_header, m_logoPicture);
    // paperHeaderFrom() leaves the lesson line blank. One line serves the whole run, since every
    // sheet is for the same class.
    header.lessonLine = lessonLine(m_lesson->currentText(), m_header.term->currentText());
    // Orientation and header side together select the template; the rows supply the students.
    buildHeaderSheets(m_report, services().programFolder,
                      firstSheetTemplate(m_orientation->currentText(), m_headerSide->currentText()), rows, header);
    deliver(m_report, services(), Output::Preview, title);
}

} // namespace korvel::prints
