/*
 * The classrooms window, with one page each for creating a classroom, deleting classrooms and
 * filling in a seating plan. On the first page, capacity, desks per row and group size drive the
 * editor, and saving stores the desk positions the editor holds at that moment. The other two
 * pages are fed by listClassrooms, which runs on show and after each save or deletion. On the plan
 * page, a plan has to be shown before its student numbers can be typed and saved.
 */
#include "rooms/windows/ClassroomsWindow.h"

#include "registry/ClassNames.h"
#include "report/PreviewService.h"
#include "rooms/ClassroomPlanSheet.h"
#include "rooms/Classrooms.h"
#include "rooms/Halls.h"
#include "rooms/windows/ClassroomEditor.h"
#include "rooms/windows/PlaceItems.h"
#include "rooms/windows/PlanBoard.h"
#include "rooms/windows/StepBox.h"
#include "store/Backups.h"
#include "store/StoreError.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

const QString title = u"Sınıflar"_s;
// Both a list entry and the text moveTeacherDesk compares with, so the two cannot drift apart.
const QString onTheLeft = u"SOLDA"_s;

QStringList groupSizeItems()
{
    QStringList items;
    // Sizes run upwards from 1 without gaps, because shape() takes the size from the list index.
    for (int s = 1; s <= 10; ++s)
        items << QString::number(s);
    return items;
}

QGroupBox *deskGroup(QScrollArea *area, QWidget *inside, const QString &objectName)
{
    area->setObjectName(objectName);
    area->setAccessibleName(u"Sıra Düzeni"_s);
    // Lets the content fill the visible part, while its minimum size still brings up scroll bars
    // when it needs more.
    area->setWidgetResizable(true);
    area->setWidget(inside);
    auto *group = new QGroupBox(u"Sıra Düzeni"_s);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(area);
    return group;
}

} // namespace

ClassroomsWindow::ClassroomsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_capacity(new StepBox(classroomsNames::capacity, 1, 72, 30))
    , m_desksPerRow(new StepBox(u"sutun_sayisi"_s, 1, 9, 6))
    , m_groupSize(ui::fixedList(classroomsNames::groupSize, groupSizeItems()))
    , m_deskArea(new QScrollArea)
    , m_editor(new ClassroomEditor)
    , m_teacherSide(ui::fixedList(classroomsNames::teacherSide, {onTheLeft, u"SAĞDA"_s}))
    , m_name(ui::editableList(classroomsNames::name, {}))
    , m_floor(ui::editableList(u"salon_kati"_s, floorItems()))
    , m_building(ui::editableList(u"bina"_s, buildingItems()))
    , m_saveButton(ui::button(classroomsNames::saveButton, u"Kaydet"_s))
    , m_classroomList(new QTreeWidget)
    , m_deleteButton(ui::button(classroomsNames::deleteButton, u"Seçili Olanı Sil"_s))
    , m_planClassroom(ui::fixedList(classroomsNames::planClassroom, {}))
    , m_showPlanButton(ui::button(classroomsNames::showPlanButton, u"GÖSTER"_s))
    , m_printPlanButton(ui::button(classroomsNames::printPlanButton, u"YAZDIR"_s))
    , m_savePlanButton(ui::button(classroomsNames::savePlanButton, u"KAYDET"_s))
    , m_planArea(new QScrollArea)
    , m_planBoard(new PlanBoard)
{
    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    // The page builders set the starting choices, so they run before the connections below;
    // otherwise those choices would already call the handlers.
    pages->addTab(newClassroomPage(), u"Yeni Sınıf Oluştur"_s);
    pages->addTab(deletePage(), u"Sınıf Sil"_s);
    pages->addTab(planPage(), u"Oturma Planı"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    resize(960, 620);

    connect(m_capacity, &QSpinBox::valueChanged, this, [this] { guarded([this] { fitDesksToCapacity(); }); });
    connect(m_desksPerRow, &QSpinBox::valueChanged, this, [this] { guarded([this] { relayDesks(); }); });
    connect(m_groupSize, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { relayDesks(); }); });
    connect(m_teacherSide, &QComboBox::currentIndexChanged, this, [this] { moveTeacherDesk(); });
    // textEdited reports only what the user types, so the setText in upperCaseName does not call
    // the handler again.
    connect(m_name->lineEdit(), &QLineEdit::textEdited, this, &ClassroomsWindow::upperCaseName);
    onClick(m_saveButton, &ClassroomsWindow::saveClassroom);
    onClick(m_deleteButton, &ClassroomsWindow::deleteChosenClassrooms);
    onClick(m_showPlanButton, &ClassroomsWindow::showPlan);
    onClick(m_savePlanButton, &ClassroomsWindow::savePlan);
    onClick(m_printPlanButton, &ClassroomsWindow::printPlan);
}

QWidget *ClassroomsWindow::newClassroomPage()
{
    // Index 1 is a group size of 2.
    m_groupSize->setCurrentIndex(1);
    // Index 1 is the right-hand side, where the editor's constructor has already put the teacher's
    // desk.
    m_teacherSide->setCurrentIndex(1);
    m_name->setCurrentIndex(-1);
    // findText returns -1 when the default is not in the list, which leaves nothing selected.
    m_floor->setCurrentIndex(m_floor->findText(defaultFloor));
    m_building->setCurrentIndex(m_building->findText(defaultBuilding));

    auto *form = new QFormLayout;
    form->addRow(u"Kapasitesi"_s, m_capacity);
    form->addRow(u"İlk sıra sayısı"_s, m_desksPerRow);
    form->addRow(u"Sıra Yapısı"_s, m_groupSize);
    form->addRow(u"Öğretmen Masası"_s, m_teacherSide);
    form->addRow(u"Sınıf Adı"_s, m_name);
    form->addRow(u"Salon Katı"_s, m_floor);
    form->addRow(u"Bina"_s, m_building);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_saveButton);
    left->addStretch();

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(left);
    // The stretch factor gives the desk area all the width the form does not need.
    row->addWidget(deskGroup(m_deskArea, m_editor, u"sira_kutusu"_s), 1);
    return page;
}

QWidget *ClassroomsWindow::deletePage()
{
    m_classroomList->setObjectName(classroomsNames::classroomList);
    m_classroomList->setAccessibleName(u"Sınıflar"_s);
    m_classroomList->setHeaderLabels({u"Sınıf Adı"_s, u"Katı"_s, u"Binası"_s, u"Kapasitesi"_s});
    m_classroomList->setRootIsDecorated(false);
    // Several classrooms can be selected with Ctrl or Shift and deleted together.
    m_classroomList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_classroomList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_classroomList->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteButton);
    buttons->addStretch();

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_classroomList);
    layout->addLayout(buttons);
    return page;
}

QWidget *ClassroomsWindow::planPage()
{
    auto *controls = new QHBoxLayout;
    controls->addWidget(ui::labelFor(u"Sınıf Adı"_s, m_planClassroom));
    controls->addWidget(m_planClassroom, 1);
    controls->addWidget(m_showPlanButton);
    controls->addWidget(m_printPlanButton);
    controls->addWidget(m_savePlanButton);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(controls);
    layout->addWidget(deskGroup(m_planArea, m_planBoard, u"masa_kutusu"_s), 1);
    layout->addWidget(new QLabel(u"Kutuların İçine Öğrenci Numaralarını Yazıp Kaydet Düğmesine Tıklayınız"_s));
    return page;
}

void ClassroomsWindow::refreshOnShow()
{
    // Starts from a fresh grid on every show, so desks moved by hand earlier return to their
    // places.
    m_editor->rebuild(m_capacity->value(), shape());
    m_editor->clearHandEdited();
    listClassrooms();
    // Refilling the list would lose a name already typed, so it is set aside here and put back
    // last. Index -1 comes before it, because adding items to an empty list can select the first
    // one.
    const QString typed = m_name->currentText();
    m_name->clear();
    m_name->addItems(registry::classNamesWithoutEmptyName(store()));
    m_name->setCurrentIndex(-1);
    m_name->setEditText(typed);
}

ClassroomShape ClassroomsWindow::shape() const
{
    // Index 0 stands for size 1, so the list index is one less than the group size.
    return {m_desksPerRow->value(), m_groupSize->currentIndex() + 1};
}

void ClassroomsWindow::relayDesks()
{
    m_editor->relay(shape());
}

// One desk at a time, so the editor always holds exactly as many desks as
// the capacity, whatever the size of the step.
void ClassroomsWindow::fitDesksToCapacity()
{
    const int capacity = m_capacity->value();
    // Going from 30 to 33 adds three desks and leaves the first 30 where they are.
    while (m_editor->deskCount() < capacity)
        m_editor->addDesk(shape());
    // Each removal takes the highest index and lays the remaining desks out again.
    while (m_editor->deskCount() > capacity)
        m_editor->removeLastDesk(shape());
    // A desk dragged by hand may stand on the grid place a new desk was just given, so all of them
    // go back to the grid. The mark is not cleared here, so further capacity changes do the same
    // until the window is next shown.
    if (m_editor->handEdited())
        m_editor->relay(shape());
}

void ClassroomsWindow::moveTeacherDesk()
{
    m_editor->placeTeacherDesk(m_teacherSide->currentText() == onTheLeft);
}

void ClassroomsWindow::upperCaseName(const QString &typed)
{
    QLineEdit *edit = m_name->lineEdit();
    // setText puts the cursor at the end; restoring its position lets the user go on typing in the
    // middle of a name.
    const int cursor = edit->cursorPosition();
    edit->setText(classroomNameText(typed));
    edit->setCursorPosition(cursor);
}

void ClassroomsWindow::listClassrooms()
{
    // Both lists are emptied and refilled in one pass, so they offer the same classrooms in the
    // same order.
    m_classroomList->clear();
    m_planClassroom->clear();
    for (const Classroom &classroom : allClassrooms(store())) {
        m_planClassroom->addItem(classroom.name);
        // Given the tree as its parent, the item adds itself to it and is deleted along with it.
        new QTreeWidgetItem(m_classroomList, {classroom.name, classroom.floor, classroom.building});
    }
}

void ClassroomsWindow::saveClassroom()
{
    // Converted again because a name picked from the list does not raise textEdited and so has not
    // been through upperCaseName.
    const Classroom classroom{
        classroomNameText(m_name->currentText()), m_floor->currentText(), m_building->currentText()};
    // Asked before anything is written, so a missing or already stored name gets its own message
    // rather than a store error.
    if (const QString refusal = refusalToStore(store(), classroom); !refusal.isEmpty()) {
        message(refusal);
        return;
    }
    try {
        // Takes the desks where they stand now, including those moved by hand. The teacher's side
        // is not passed on.
        storeClassroom(store(), classroom, m_editor->deskPositions(), shape().groupSize);
    } catch (const store::StoreError &error) {
        message(u"Bir Sorun Oluştu: "_s + error.text() + u"\nSınıf kaydedilmedi."_s);
        // Leaves the form and the desks as they are, so the user can try again without laying out
        // the room anew.
        return;
    }
    message(u"Sınıf Kayıt Edildi"_s);
    listClassrooms();
}

void ClassroomsWindow::deleteChosenClassrooms()
{
    if (!ask(ui::Title(title), u"SINIF Silme İşlemine Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    // The names are copied out first, because listClassrooms clears the tree and deletes its
    // items.
    QStringList names;
    for (const QTreeWidgetItem *item : m_classroomList->selectedItems())
        names << item->text(0);
    // Nothing chosen deletes nothing: no backup pushes out an older one for it.
    if (!names.isEmpty()) {
        const auto deletion = services().backups.before(u"Sınıf planı silme"_s);
        deleteClassrooms(store(), names);
        // Reached only when the deletion has not thrown.
        deletion->commit();
    }
    // Runs even when nothing was selected, which also brings the lists up to date with the store.
    listClassrooms();
}

void ClassroomsWindow::showPlan()
{
    const QList<ClassroomDesk> desks = classroomDesks(store(), m_planClassroom->currentText());
    // The board is given an empty result as well, before the message appears.
    m_planBoard->showDesks(desks);
    if (desks.isEmpty())
        message(u"Bu Sınıf Adı Kayıt Edilmemiş!"_s);
}

void ClassroomsWindow::savePlan()
{
    // With no desks on the board there are no numbers to store, so the click does nothing.
    if (m_planBoard->isEmpty())
        return;
    saveStudentNumbers(store(), m_planClassroom->currentText(), m_planBoard->typedNumbers());
}

void ClassroomsWindow::printPlan()
{
    const QString name = m_planClassroom->currentText();
    // Works from the store and the classroom name, not from the board, so numbers typed there have
    // to be saved before they can appear on the sheet. A refusal ends here, before any preview
    // opens.
    if (const QString refusal = buildClassroomPlan(m_planReport, store(), name); !refusal.isEmpty()) {
        message(refusal);
        return;
    }
    // The report object is a member used again for each print, so it is prepared afresh after the
    // new plan is built and before its pages go to the preview.
    m_planReport.prepare(report::Preparation::Afresh);
    services().preview.show(m_planReport.prepared(), name + u" Oturma Planı"_s);
}

} // namespace korvel::rooms
