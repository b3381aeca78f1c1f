/*
 * Lets the user pick a distribution, a hall and the header texts, and prints control lists from
 * them, either from a template or counted. Choosing a distribution fills the hall list, whose
 * first entry stands for all halls; a single hall goes to the preview, all halls go one by one to
 * the printer. Both print buttons follow that same path, each with its own report, and read the
 * controls at the moment of printing.
 */
#include "prints/windows/ControlListsWindow.h"

#include "distribution/DistributionRows.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
const QString title = u"Kontrol Listeleri"_s;
}

ControlListsWindow::ControlListsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_distribution(ui::fixedList(controlListsNames::distribution, {}))
    , m_hall(ui::fixedList(controlListsNames::hall, {}))
    , m_logoPath(new QLineEdit)
    , m_chooseLogoButton(ui::button(u"Button2"_s, u"..."_s))
    , m_paper(ui::fixedList(controlListsNames::paper, paperItems()))
    , m_printButton(ui::button(controlListsNames::printButton, u"Yazdır"_s))
    , m_countedListButton(ui::button(controlListsNames::countedListButton, u"Öğrenci Sayılı Yazdır"_s))
{
    setKeyboardTargets(m_printButton, nullptr);
    m_header.schoolYear = HeaderControls::makeSchoolYear();
    m_header.schoolName = HeaderControls::makeSchoolName();
    m_header.term = HeaderControls::makeTerm();
    m_header.exam = HeaderControls::makeExam();
    // Starts with nothing chosen, which chosenDistribution() reports as an empty name.
    m_distribution->setCurrentIndex(-1);
    m_logoPath->setObjectName(u"logo"_s);
    // Not for typing: the picture that is printed comes from chooseLogo(), and a path typed here
    // would not load one.
    m_logoPath->setReadOnly(true);
    ui::nameByTip(m_chooseLogoButton, u"Logo resmi seç"_s);

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoPath, 1);
    logoRow->addWidget(m_chooseLogoButton);

    auto *form = new QFormLayout;
    form->addRow(u"Sene"_s, m_header.schoolYear);
    form->addRow(u"Okul Adı"_s, m_header.schoolName);
    form->addRow(u"Dönem"_s, m_header.term);
    form->addRow(u"Yazılı No"_s, m_header.exam);
    form->addRow(u"Dağıtım Adı"_s, m_distribution);
    form->addRow(u"Salon"_s, m_hall);
    form->addRow(ui::labelFor(u"Logo"_s, m_logoPath), logoRow);
    form->addRow(u"Kağıt Boyutu"_s, m_paper);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_countedListButton);
    buttons->addWidget(m_printButton);

    // Installing the layout makes this window the parent of the widgets in it, which were created
    // without one and are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(480, 0);

    // activated comes only from the user's own choice, so refilling the list in refreshOnShow()
    // does not query the halls.
    connect(m_distribution, &QComboBox::activated, this, [this] { guarded([this] { listDistributionHalls(); }); });
    onClick(m_printButton, &ControlListsWindow::printControlLists);
    onClick(m_chooseLogoButton, &ControlListsWindow::chooseLogo);
    onClick(m_countedListButton, &ControlListsWindow::printCountedLists);
}

void ControlListsWindow::refreshOnShow()
{
    m_distribution->clear();
    m_distribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::AsStored));
    // Adding items to an empty combo box selects the first one; this undoes it so that no
    // distribution is taken unasked.
    m_distribution->setCurrentIndex(-1);
    m_header.fill(services());
}

QString ControlListsWindow::chosenDistribution() const
{
    return m_distribution->currentIndex() < 0 ? QString() : m_distribution->currentText();
}

QString ControlListsWindow::chosenHall() const
{
    return m_hall->currentIndex() < 0 ? QString() : m_hall->currentText();
}

// With no distribution chosen the halls are asked for under an empty name.
void ControlListsWindow::listDistributionHalls()
{
    fillWithHepsi(m_hall, distribution::hallsOf(store(), chosenDistribution(), distribution::ListOrder::AsStored));
}

// Filled by position, so the order must stay that of ControlHeader's fields: year, school, term,
// exam.
ControlHeader ControlListsWindow::controlHeader() const
{
    return {m_header.schoolYear->currentText(), m_header.schoolName->text(), m_header.term->currentText(),
        m_header.exam->currentText()};
}

void ControlListsWindow::printControlLists()
{
    if (!isHepsi(m_hall)) {
        printControlList(chosenHall(), Output::Preview);
        return;
    }
    // Entry 0 is the one for all halls, so the halls start at 1: with three halls the count is 4
    // and i runs from 1 to 3.
    for (int i = 1; i < m_hall->count(); ++i) {
        // Shows the hall being printed. The hall itself is passed on as text, and the change does
        // not set off activated.
        m_hall->setCurrentIndex(i);
        printControlList(m_hall->itemText(i), Output::Printer);
    }
}

void ControlListsWindow::printCountedLists()
{
    if (!isHepsi(m_hall)) {
        printCountedList(chosenHall(), Output::Preview, ScratchTable::Keep);
        return;
    }
    // Known beforehand because only the last hall gets ScratchTable::Keep; three halls run as
    // Skip, Skip, Keep. A single hall is its own last and keeps it too.
    const int last = m_hall->count() - 1;
    for (int i = 1; i <= last; ++i) {
        m_hall->setCurrentIndex(i);
        printCountedList(m_hall->itemText(i), Output::Printer, i == last ? ScratchTable::Keep : ScratchTable::Skip);
    }
}

void ControlListsWindow::printControlList(const QString &hall, Output output)
{
    // The code counts halls from 1, so the first hall at index 0 becomes 1; a hall that is not in
    // the seating order gives -1 + 1 = 0. Sheet and paper stay at 0 and empty in this hall-wide
    // code.
    const SheetCode hallCode{distributionCode(chosenDistribution()),
        int(seatingOrderHalls(store(), chosenDistribution()).indexOf(hall)) + 1, 0, {}};
    buildControlList(m_controlReport, services().programFolder, m_paper->currentText(),
        distribution::hallRows(store(), chosenDistribution(), hall), hall, controlHeader(), m_logoPicture, hallCode,
        arrangementMarks(store(), hall));
    // Set on the built report before it is delivered; without a source the variable is not
    // touched.
    if (m_invigilators)
        m_controlReport.setVariable(invigilatorsVariable, m_invigilators->namesIn(chosenDistribution(), hall));
    deliver(m_controlReport, services(), output,
        {PrintKind::ControlList, chosenDistribution(), {hall}, {}, u"Kontrol Listesi - "_s + hall, {}});
}

void ControlListsWindow::printCountedList(const QString &hall, Output output, ScratchTable scratch)
{
    buildCountedList(m_countedReport, store(), chosenDistribution(), hall, controlHeader(), scratch);
    deliver(m_countedReport, services(), output,
        {PrintKind::CountedList, chosenDistribution(), {hall}, {}, u"Öğrenci Sayılı Kontrol Listesi - "_s + hall, {}});
}

// The picture is kept in m_logoPicture and used by the next template list; the counted list takes
// no logo.
void ControlListsWindow::chooseLogo()
{
    pickLogo(dialogs(), this, m_logoPath, m_logoPicture);
}

} // namespace korvel::prints
