/*
 * Edits the teachers in a form beside a list of them. Choosing a row copies that teacher from
 * `m_teachers` into the form and puts the id into `m_editing`; saving builds a `Teacher` from the
 * form, has it checked and stores it under that id, 0 meaning a new one. After a change to the
 * store the list is loaded again with its signals blocked, so a reload does not overwrite the
 * form. The ticked sittings travel as date and hour in the item data, not as the text shown.
 */
#include "invigilation/windows/TeachersWindow.h"

#include "examweek/ExamCalendar.h"
#include "examweek/Sittings.h"
#include "invigilation/StaffList.h"
#include "invigilation/TeacherRecords.h"
#include "sheets/Workbook.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

namespace {

// These roles belong to the items of `m_unavailable`; the teacher list uses `Qt::UserRole` for the
// id, which does not clash because the widgets are separate.
constexpr int dateRole = Qt::UserRole;
constexpr int hourRole = Qt::UserRole + 1;

// An empty hour means the whole day. Both branches are turned into `QString` so that the
// conditional has one type even where `+` yields a string builder.
QString unavailableText(const Unavailable &u)
{
    return u.hour.isEmpty() ? QString(u.date + u" (bütün gün)"_s) : QString(u.date + u' ' + u.hour);
}

QString unavailableSummary(const Teacher &teacher)
{
    QStringList texts;
    for (const Unavailable &u : teacher.unavailable)
        texts << unavailableText(u);
    return texts.join(u", "_s);
}

} // namespace

TeachersWindow::TeachersWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Öğretmenler"_s, parent)
    , m_list(new QTreeWidget)
    , m_name(ui::textBox(teachersNames::name))
    , m_branch(ui::editableList(teachersNames::branch, examweek::subjectItems()))
    , m_limit(ui::numberBox(teachersNames::dutyLimit))
    , m_exempt(new QCheckBox(u"Görevden muaf"_s))
    , m_unavailable(new QListWidget)
    , m_newButton(ui::button(teachersNames::newButton, u"Yeni Öğretmen"_s))
    , m_saveButton(ui::button(teachersNames::saveButton, u"Kaydet"_s))
    , m_deleteButton(ui::button(teachersNames::deleteButton, u"Seçili Öğretmeni Sil"_s))
    , m_importButton(ui::button(teachersNames::importButton, u"Öğretmen Listesinden Aktar"_s))
{
    // The save button and the name box are handed to the base class as the window's keyboard
    // targets.
    setKeyboardTargets(m_saveButton, m_name);
    m_branch->setCurrentText(QString());
    // A blank limit is read back as 0, which the list also shows as "sınırsız".
    m_limit->setPlaceholderText(u"sınırsız"_s);
    m_exempt->setObjectName(teachersNames::exempt);
    m_exempt->setAccessibleName(m_exempt->text());
    m_unavailable->setObjectName(teachersNames::unavailable);

    m_list->setObjectName(teachersNames::teacherList);
    m_list->setAccessibleName(u"Öğretmenler"_s);
    m_list->setHeaderLabels(
        {u"Adı Soyadı"_s, u"Branşı"_s, u"Görev Sınırı"_s, u"Görevden Muaf"_s, u"Giremediği Oturumlar"_s});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Adı Soyadı"_s, m_name), m_name);
    form->addRow(ui::labelFor(u"Branşı"_s, m_branch), m_branch);
    form->addRow(ui::labelFor(u"Görev Sınırı"_s, m_limit), m_limit);
    form->addRow(QString(), m_exempt);
    form->addRow(ui::labelFor(u"Giremediği Oturumlar"_s, m_unavailable), m_unavailable);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_newButton, m_saveButton, m_deleteButton})
        buttons->addWidget(b);
    auto *inputs = new QVBoxLayout;
    inputs->addLayout(form, 1);
    inputs->addLayout(buttons);
    inputs->addWidget(m_importButton);

    // Installing this layout on the window and adding the nested ones to it makes the window the
    // parent of the widgets created above without one, so it also deletes them.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(inputs, 2);
    layout->addWidget(m_list, 3);
    resize(960, 520);

    // Fires for selections made in code too, which is why `refreshTeachers` blocks the list's
    // signals.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { guarded([this] { showTeacher(); }); });
    onClick(m_newButton, &TeachersWindow::startNew);
    onClick(m_saveButton, &TeachersWindow::saveChosen);
    onClick(m_deleteButton, &TeachersWindow::deleteChosen);
    onClick(m_importButton, &TeachersWindow::importStaffList);
}

// With a stored teacher in the form, only the list is reloaded and the form stays as it was. For a
// new teacher the sittings are built again from the calendar, with none ticked.
void TeachersWindow::refreshOnShow()
{
    refreshTeachers(m_editing);
    if (m_editing == 0)
        fillUnavailable({});
}

void TeachersWindow::refreshTeachers(int chooseId)
{
    m_teachers = loadTeachers(store());
    // Without the blocker, clearing the list and selecting a row would run `showTeacher` and
    // replace what the form holds. It ends with the method.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const Teacher &t : m_teachers) {
        auto *item = new QTreeWidgetItem(m_list,
            {t.name, t.branch, t.dutyLimit > 0 ? QString::number(t.dutyLimit) : u"sınırsız"_s,
                t.exempt ? u"Evet"_s : QString(), unavailableSummary(t)});
        // The id ties the row to its entry in `m_teachers`; `showTeacher` reads it from the same
        // column and role.
        item->setData(0, Qt::UserRole, t.id);
        if (t.id == chooseId)
            item->setSelected(true);
    }
}

// The calendar's days and sittings, and whatever the teacher has stored besides.
void TeachersWindow::fillUnavailable(const QList<Unavailable> &ticked)
{
    QList<Unavailable> choices;
    for (const examweek::Sitting &s : examweek::loadSittings(store())) {
        // Each day gets a whole-day choice ahead of its first sitting. Sittings at 09:00 and 11:00
        // on one day and 09:00 on the next give five choices: day, 09:00, 11:00, day, 09:00.
        if (!choices.contains(Unavailable{s.date, {}}))
            choices.append({s.date, {}});
        choices.append({s.date, s.hour});
    }
    // Stored entries that the calendar does not have must be listed as well: `teacherFromControls`
    // reads only these items, so a missing one would be lost at the next save.
    for (const Unavailable &u : ticked) {
        if (!choices.contains(u))
            choices.append(u);
    }
    m_unavailable->clear();
    for (const Unavailable &u : choices) {
        auto *item = new QListWidgetItem(unavailableText(u), m_unavailable);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked.contains(u) ? Qt::Checked : Qt::Unchecked);
        item->setData(dateRole, u.date);
        item->setData(hourRole, u.hour);
    }
}

void TeachersWindow::showTeacher()
{
    const QList<QTreeWidgetItem *> chosen = m_list->selectedItems();
    // Clearing the selection leaves the form and `m_editing` alone, so a teacher can still be in
    // the form with no row selected.
    if (chosen.isEmpty())
        return;
    const int id = chosen.first()->data(0, Qt::UserRole).toInt();
    for (const Teacher &t : m_teachers) {
        if (t.id != id)
            continue;
        m_editing = id;
        m_name->setText(t.name);
        m_branch->setCurrentText(t.branch);
        // A limit of 0 is shown as a blank box, which lets the placeholder appear and reads back
        // as 0.
        m_limit->setText(t.dutyLimit > 0 ? QString::number(t.dutyLimit) : QString());
        m_exempt->setChecked(t.exempt);
        fillUnavailable(t.unavailable);
    }
}

void TeachersWindow::startNew()
{
    // Id 0 makes the next save add a teacher instead of changing the one shown before.
    m_editing = 0;
    m_list->clearSelection();
    m_name->clear();
    m_branch->setCurrentText(QString());
    m_limit->clear();
    m_exempt->setChecked(false);
    fillUnavailable({});
    m_name->setFocus();
}

Teacher TeachersWindow::teacherFromControls() const
{
    // `simplified` trims the ends and joins inner runs of spaces, so "  Ali   Can " becomes "Ali
    // Can". `toInt` gives 0 for a blank limit.
    Teacher teacher{m_editing, m_name->text().simplified(), m_branch->currentText().simplified(),
        m_limit->text().toInt(), m_exempt->isChecked(), {}};
    for (int i = 0; i < m_unavailable->count(); ++i) {
        const QListWidgetItem *item = m_unavailable->item(i);
        if (item->checkState() == Qt::Checked)
            teacher.unavailable.append({item->data(dateRole).toString(), item->data(hourRole).toString()});
    }
    return teacher;
}

void TeachersWindow::saveChosen()
{
    const Teacher teacher = teacherFromControls();
    // An empty refusal means the teacher may be saved; otherwise nothing is stored and the form
    // keeps its contents for correction.
    if (const QString refusal = teacherRefusal(teacher, m_teachers); !refusal.isEmpty()) {
        message(refusal);
        m_name->setFocus();
        return;
    }
    // Keeping the returned id means that a second save of a new teacher updates the same record
    // instead of passing 0 again.
    m_editing = saveTeacher(store(), teacher);
    refreshTeachers(m_editing);
}

void TeachersWindow::deleteChosen()
{
    // Both are checked because the form can hold a teacher whose row is no longer selected.
    if (m_editing == 0 || m_list->selectedItems().isEmpty()) {
        message(u"Silinecek öğretmeni listeden seçiniz."_s);
        return;
    }
    // Taken from the list, as the name box may hold an unsaved edit.
    const QString name = m_list->selectedItems().first()->text(0);
    if (!ask(ui::Title(u"Öğretmenler"_s), u"%1 ve gözetmen görevleri silinsin mi?"_s.arg(name))) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    deleteTeachers(store(), {m_editing});
    // Resets `m_editing`, so that a later save cannot carry the deleted id.
    startNew();
    refreshTeachers();
}

void TeachersWindow::importStaffList()
{
    const QString path = dialogs().openFile(this, u"Öğretmen Listesi"_s, {});
    // An empty path means that no file was chosen.
    if (path.isEmpty())
        return;
    // The whole list is read before the store is touched, so a failure while reading imports
    // nothing.
    const QList<StaffMember> staff = readStaffList(sheets::Workbook::open(path));
    const StaffImportCounts counts = importStaff(store(), staff);
    refreshTeachers(m_editing);
    message(u"Öğretmen listesinden %1 öğretmen okundu: %2 öğretmen eklendi, %3 öğretmenin branşı güncellendi."_s
                .arg(staff.size())
                .arg(counts.added)
                .arg(counts.updated));
}

} // namespace korvel::invigilation
