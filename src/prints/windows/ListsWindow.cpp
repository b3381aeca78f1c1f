/*
 * Prints the lists and seating sheets of one chosen distribution, prints its neighbour audit, and
 * deletes distributions. A chosen distribution fills the entries drop-down with its halls, and a
 * chosen list kind refills it with halls or classes. The print methods read the controls when
 * clicked, build one of three report members and pass it to deliver(). A single entry goes to the
 * preview, while "Hepsi" sends one job per entry to the printer. Because a report member is
 * refilled for the next entry, each build must be delivered before the next one starts.
 */
#include "prints/windows/ListsWindow.h"

#include "distribution/DistributionDelete.h"
#include "distribution/DistributionRows.h"
#include "prints/ListPrints.h"
#include "prints/Logo.h"
#include "prints/NeighbourSheet.h"
#include "prints/SeatingSheet.h"
#include "store/Backups.h"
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
// Shared by the window caption and the question asked before a delete.
const QString title = u"Listeler"_s;
}

ListsWindow::ListsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_distribution(ui::fixedList(listsNames::distribution, {}))
    , m_deleteButton(ui::button(listsNames::deleteButton, u"Sil"_s))
    , m_entries(ui::fixedList(listsNames::entries, {}))
    , m_logoPath(new QLineEdit)
    , m_chooseLogoButton(ui::button(listsNames::chooseLogoButton, u"..."_s))
    , m_logoAlignment(ui::fixedList(listsNames::logoAlignment, logoAlignmentItems()))
    , m_listKind(ui::fixedList(listsNames::listKind, listKindItems()))
    , m_seatSystem(ui::fixedList(listsNames::seatSystem, seatSystemItems()))
    , m_examName(new QLineEdit)
    , m_printButton(ui::button(listsNames::printButton, u"Yazdır"_s))
    , m_seatingSheetButton(ui::button(listsNames::seatingSheetButton, u"Oturma Planı Yazdır"_s))
    , m_earlierDistribution(ui::fixedList(listsNames::earlierDistribution, {}))
    , m_neighbourAuditButton(ui::button(listsNames::neighbourAuditButton, u"Komşu Denetimi"_s))
{
    setKeyboardTargets(m_printButton, m_distribution);
    m_header.schoolYear = HeaderControls::makeSchoolYear();
    m_header.schoolName = HeaderControls::makeSchoolName();
    m_header.term = HeaderControls::makeTerm();
    // Index -1 means that no distribution is chosen; chosenDistribution() turns it into an empty
    // string.
    m_distribution->setCurrentIndex(-1);
    // There is nothing to pick until a distribution or a list kind is chosen; fillEntries()
    // enables the drop-down.
    m_entries->setEnabled(false);
    // Opened by enableTerm() once the user picks a hall or class. Its text goes into the headers
    // even while it is disabled.
    m_header.term->setEnabled(false);
    m_logoPath->setObjectName(listsNames::logoPath);
    // Printing uses the picture kept in m_logoPicture and not this path, so typing here would
    // change the text but not the logo.
    m_logoPath->setReadOnly(true);
    ui::nameByTip(m_chooseLogoButton, u"Logo resmi seç"_s);
    m_examName->setObjectName(listsNames::examName);

    auto *distributionRow = new QHBoxLayout;
    distributionRow->addWidget(m_distribution, 1);
    distributionRow->addWidget(m_deleteButton);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoPath, 1);
    logoRow->addWidget(m_chooseLogoButton);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Dağıtım Adı"_s, m_distribution), distributionRow);
    form->addRow(u"Liste"_s, m_listKind);
    form->addRow(u"Sınıf"_s, m_entries);
    form->addRow(u"Sene"_s, m_header.schoolYear);
    form->addRow(u"Dönem"_s, m_header.term);
    form->addRow(u"Okul Adı"_s, m_header.schoolName);
    form->addRow(u"Sınav Adı"_s, m_examName);
    form->addRow(ui::labelFor(u"Logo"_s, m_logoPath), logoRow);
    form->addRow(u"Logo Hizalama"_s, m_logoAlignment);
    form->addRow(u"Sınıf Sıra Sistemi"_s, m_seatSystem);
    form->addRow(ui::labelFor(u"Karşılaştırılacak Dağıtım"_s, m_earlierDistribution), m_earlierDistribution);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_neighbourAuditButton);
    buttons->addWidget(m_seatingSheetButton);
    buttons->addWidget(m_printButton);

    // The controls were made without a parent. Adding the rows to the layout installed on the
    // window makes it their owner, so it deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(520, 0);

    // QComboBox::activated fires only on a user's choice. The clear() and setCurrentIndex() calls
    // in this class therefore never refill the entries or enable the term by themselves.
    connect(m_distribution, &QComboBox::activated, this, [this] { guarded([this] { listDistributionHalls(); }); });
    connect(m_listKind, &QComboBox::activated, this, [this] { guarded([this] { listEntriesOfKind(); }); });
    connect(m_entries, &QComboBox::activated, this, [this] { guarded([this] { enableTerm(); }); });
    onClick(m_deleteButton, &ListsWindow::deleteChosenDistribution);
    onClick(m_chooseLogoButton, &ListsWindow::chooseLogo);
    onClick(m_printButton, &ListsWindow::printLists);
    onClick(m_seatingSheetButton, &ListsWindow::printSeatingSheets);
    onClick(m_neighbourAuditButton, &ListsWindow::printNeighbourAudit);
}

void ListsWindow::refreshOnShow()
{
    // This runs on each show, so the list is emptied first; otherwise the names would pile up.
    // Adding to an empty drop-down selects its first item, hence the reset to -1 afterwards.
    m_distribution->clear();
    m_distribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::Ascending));
    m_distribution->setCurrentIndex(-1);
    m_earlierDistribution->clear();
    // As the first item added to an empty list it becomes the current one, so the audit compares
    // with nothing unless the user picks a distribution.
    m_earlierDistribution->addItem(QString()); // no comparison
    m_earlierDistribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::Ascending));
    m_header.fill(services(), true);
}

QString ListsWindow::chosenDistribution() const
{
    return m_distribution->currentIndex() < 0 ? QString() : m_distribution->currentText();
}

// Halls by default; the classes only when the exam-place list asks for them.
void ListsWindow::fillEntries(bool classes)
{
    // Every refill passes through here, so this is the one place that opens the drop-down. The new
    // list has nothing chosen, and an earlier hall or class does not carry over.
    m_entries->setEnabled(true);
    const QString distribution = chosenDistribution();
    fillWithHepsi(m_entries,
        classes ? distribution::classesOf(store(), distribution)
                : distribution::hallsOf(store(), distribution, distribution::ListOrder::Ascending));
}

void ListsWindow::listDistributionHalls()
{
    fillEntries(false);
}

void ListsWindow::listEntriesOfKind()
{
    fillEntries(isExamPlaceList(m_listKind->currentText()));
}

void ListsWindow::enableTerm()
{
    m_header.term->setEnabled(true);
}

ListHeader ListsWindow::listHeader() const
{
    return {m_header.schoolYear->currentText(), m_header.term->currentText(), m_header.schoolName->text(),
        m_examName->text()};
}

// Fills m_listReport for one hall or class but does not send it; printLists() delivers it. The
// list kind decides how `entry` is read: as a class for an exam-place list, otherwise as a hall.
void ListsWindow::buildList(const QString &entry)
{
    const Logo logo{m_logoPicture, m_logoAlignment->currentText()};
    if (isExamPlaceList(m_listKind->currentText())) {
        buildExamPlaceList(m_listReport, services().programFolder,
            distribution::classRows(store(), chosenDistribution(), entry), entry, listHeader(), logo);
        // The seat system, its warning and the invigilators below belong to door lists only.
        return;
    }
    const QString system = m_seatSystem->currentText();
    const store::Rows seats = distribution::hallSeats(store(), chosenDistribution(), entry);
    // Only a notice: the door list is still built after the message. In a "Hepsi" run the check is
    // repeated for each hall.
    if (const QString warning = doorListWarning(system, seats.recordCount()); !warning.isEmpty())
        message(warning);
    buildDoorList(m_listReport, services().programFolder, system, seats, entry, listHeader(), logo);
    if (m_invigilators)
        m_listReport.setVariable(invigilatorsVariable, m_invigilators->namesIn(chosenDistribution(), entry));
}

// A door list is of a hall, an exam-place list of a class.
PrintEntry ListsWindow::listEntry(const QString &kind, const QString &entry) const
{
    // The class appears only in the description here, whereas a door list also records its hall in
    // a field of its own.
    if (isExamPlaceList(kind))
        return {PrintKind::ExamPlaceList, chosenDistribution(), {}, {}, kind + u" - "_s + entry, {}};
    return {PrintKind::DoorList, chosenDistribution(), {entry}, {}, kind + u" - "_s + entry, {}};
}

void ListsWindow::printLists()
{
    const QString kind = m_listKind->currentText();
    if (isHepsi(m_entries)) {
        // Item 0 is "Hepsi" itself, so with three halls i runs over 1, 2 and 3 and sends three
        // jobs. Moving the selection shows which entry is being printed and leaves the last one
        // chosen, which is why isHepsi() is asked once, before the loop.
        for (int i = 1; i < m_entries->count(); ++i) {
            m_entries->setCurrentIndex(i);
            buildList(m_entries->itemText(i));
            deliver(m_listReport, services(), Output::Printer, listEntry(kind, m_entries->itemText(i)));
        }
        return;
    }
    const QString entry = m_entries->currentText();
    buildList(entry);
    // What a school calls the door list, rather than the list kind's caption.
    const QString fileName = isExamPlaceList(kind) ? QString() : u"Kapı Listesi - "_s + entry;
    // For hall "101" the preview suggests "Kapı Listesi - 101". An exam-place list passes an empty
    // name, which makes the preview fall back to the title.
    deliver(m_listReport, services(), Output::Preview, listEntry(kind, entry), fileName);
}

void ListsWindow::printSeatingSheets()
{
    if (m_entries->currentIndex() < 0) {
        message(u"Salon seçmeyi unuttun!"_s);
        return;
    }
    if (!isHepsi(m_entries)) {
        printSeatingSheet(m_entries->currentText(), Output::Preview, ScratchTable::Keep);
        return;
    }
    // Only the last sheet of the run is built with ScratchTable::Keep. With four halls the list
    // has five items, so last is 4: sheets 1 to 3 use Skip and sheet 4 uses Keep. A single
    // previewed sheet is also its own last one and uses Keep.
    const int last = m_entries->count() - 1;
    for (int i = 1; i <= last; ++i) {
        m_entries->setCurrentIndex(i);
        printSeatingSheet(m_entries->itemText(i), Output::Printer, i == last ? ScratchTable::Keep : ScratchTable::Skip);
    }
}

void ListsWindow::printSeatingSheet(const QString &hall, Output output, ScratchTable scratch)
{
    const SeatingHeader header{m_examName->text(), m_header.schoolName->text(), m_header.schoolYear->currentText(),
        m_header.term->currentText()};
    // A non-empty result is the reason the sheet was refused. It is shown and nothing is
    // delivered, but a "Hepsi" run goes on to the next hall.
    if (const QString refused
        = buildSeatingSheet(m_seatingReport, store(), chosenDistribution(), hall, header, scratch);
        !refused.isEmpty()) {
        message(refused);
        return;
    }
    deliver(m_seatingReport, services(), output,
        {PrintKind::SeatingSheet, chosenDistribution(), {hall}, {}, u"Oturma Planı - "_s + hall, {}});
}

// The audit of every hall of the chosen distribution on one page, and how
// its students moved since the distribution chosen to compare with.
void ListsWindow::printNeighbourAudit()
{
    const QString distribution = chosenDistribution();
    if (distribution.isEmpty()) {
        message(u"Dağıtım seçmeyi unuttun!"_s);
        return;
    }
    buildNeighbourSheet(m_neighbourReport, store(), distribution, m_earlierDistribution->currentText(),
        {m_header.schoolName->text(), m_header.schoolYear->currentText(), m_header.term->currentText()});
    deliver(m_neighbourReport, services(), Output::Preview,
        {PrintKind::NeighbourAudit, distribution, {}, {}, u"Komşu Denetimi - "_s + distribution, {}});
}

void ListsWindow::deleteChosenDistribution()
{
    if (!ask(ui::Title(title), u"Dağıtım Listesi Silme İşlemine Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    if (m_distribution->currentIndex() >= 0) {
        // The backup step has to start before the rows go, and commit() is reached only when the
        // delete has returned normally.
        const auto deletion = services().backups.before(u"Dağıtım silme"_s);
        distribution::deleteDistribution(store(), m_distribution->currentText());
        deletion->commit();
        m_distribution->removeItem(m_distribution->currentIndex());
        // Removing the current item makes the drop-down select a neighbour. Without this reset
        // another distribution would look chosen, and a second click would delete it.
        m_distribution->setCurrentIndex(-1);
    }
    // Replaces the halls of the deleted distribution, which would otherwise still be offered for
    // printing.
    fillEntries(false);
}

void ListsWindow::chooseLogo()
{
    pickLogo(dialogs(), this, m_logoPath, m_logoPicture);
}

} // namespace korvel::prints
