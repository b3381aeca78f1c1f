/*
 * Runs the window for adding, changing, moving and deleting students, and hosts the arrangement
 * page as its third tab. Showing the window refills the class lists from the store; choosing a
 * class then lists its students, and choosing a number fills the edit boxes. m_listed runs
 * parallel to the number list, so the list's index finds the student, and m_shownStudent keeps the
 * record the boxes were filled from for updateStudent. Checks on entries come back from the
 * registry functions as a Refusal, which is shown while the typed text stays in the boxes.
 */
#include "registry/windows/StudentRecordsWindow.h"

#include "registry/ClassNames.h"
#include "registry/Placeholders.h"
#include "registry/windows/RecordControls.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

// Both gender lists offer these texts. showing a stored student selects one by its text, so what
// shownGender returns has to match an entry here.
const QStringList genders = {u"Erkek"_s, u"Kız"_s};

// Class lists start empty, and refreshClassLists fills them when the window is shown.
QComboBox *classList(const QString &objectName)
{
    return ui::fixedList(objectName, {});
}

QCheckBox *checkBox(const QString &objectName, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(objectName);
    return box;
}

} // namespace

// The controls are made in the initializer list because the page builders called below just place
// them. They have no parent at first and get one when their page's layout takes them in.
StudentRecordsWindow::StudentRecordsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Öğrenci İşlemleri"_s, parent)
    , m_newStudentClass(classList(studentRecordsNames::newStudentClass))
    , m_studentNumber(ui::numberBox(studentRecordsNames::studentNumber))
    , m_studentName(ui::textBox(studentRecordsNames::studentName))
    , m_studentSurname(ui::textBox(studentRecordsNames::studentSurname))
    , m_studentGender(ui::fixedList(studentRecordsNames::studentGender, genders))
    , m_saveButton(ui::button(studentRecordsNames::saveButton, u"Kaydet"_s))
    , m_placeholderClass(classList(studentRecordsNames::placeholderClass))
    , m_placeholderCount(ui::numberBox(studentRecordsNames::placeholderCount))
    , m_firstPlaceholderNumber(ui::numberBox(studentRecordsNames::firstPlaceholderNumber))
    , m_placeholderSaveButton(ui::button(studentRecordsNames::placeholderSaveButton, u"Kaydet"_s))
    , m_chosenClass(classList(studentRecordsNames::chosenClass))
    , m_chosenNumber(ui::fixedList(studentRecordsNames::chosenNumber, {}))
    , m_changedClass(classList(studentRecordsNames::changedClass))
    , m_changedNumber(ui::numberBox(studentRecordsNames::changedNumber))
    , m_changedName(ui::textBox(studentRecordsNames::changedName))
    , m_changedSurname(ui::textBox(studentRecordsNames::changedSurname))
    , m_changedGender(ui::fixedList(studentRecordsNames::changedGender, genders))
    , m_updateButton(ui::button(studentRecordsNames::updateButton, u"Güncelle"_s))
    , m_deleteButton(ui::button(studentRecordsNames::deleteButton, u"Sil"_s))
    , m_arrangedClass(classList(studentRecordsNames::arrangedClass))
    , m_arrangedNumber(ui::fixedList(studentRecordsNames::arrangedNumber, {}))
    , m_arrangedHall(ui::fixedList(studentRecordsNames::arrangedHall, {}))
    , m_groundFloor(checkBox(studentRecordsNames::groundFloor, u"Zemin kat"_s))
    , m_frontRow(checkBox(studentRecordsNames::frontRow, u"Ön sıra"_s))
    , m_nearDoor(checkBox(studentRecordsNames::nearDoor, u"Kapıya yakın"_s))
    , m_ownHall(checkBox(studentRecordsNames::ownHall, u"Ayrı salon"_s))
    , m_apartFrom(ui::textBox(studentRecordsNames::apartFrom))
    , m_saveArrangementButton(ui::button(studentRecordsNames::saveArrangementButton, u"Düzenlemeyi Kaydet"_s))
    , m_arrangedListButton(ui::button(studentRecordsNames::arrangedListButton, u"Özel Düzenlemeli Öğrenciler"_s))
{
    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(addPage(), u"Ekle"_s);
    pages->addTab(changePage(), u"Güncelle/Taşı/Sil"_s);
    pages->addTab(arrangementPage(), u"Özel Düzenleme"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());

    onClick(m_saveButton, &StudentRecordsWindow::saveNewStudent);
    onClick(m_placeholderSaveButton, &StudentRecordsWindow::savePlaceholders);
    onClick(m_updateButton, &StudentRecordsWindow::updateChosenStudent);
    onClick(m_deleteButton, &StudentRecordsWindow::deleteChosenStudent);
    // These handlers take no index from the signal; they read the list's current index themselves.
    // That lets other methods call them directly after filling a list with its signals blocked.
    connect(m_chosenClass, &QComboBox::currentIndexChanged, this,
        [this] { guarded([this] { listChosenClassNumbers(); }); });
    connect(
        m_chosenNumber, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { showChosenStudent(); }); });
    onClick(m_saveArrangementButton, &StudentRecordsWindow::saveChosenArrangement);
    connect(m_arrangedListButton, &QPushButton::clicked, this, &StudentRecordsWindow::arrangedStudentsAsked);
    connect(m_arrangedClass, &QComboBox::currentIndexChanged, this,
        [this] { guarded([this] { listArrangedClassNumbers(); }); });
    connect(
        m_arrangedNumber, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { showArrangement(); }); });
}

// Puts the form for a single student on the left and the group for adding several placeholders at
// once on the right. Each half has its own class list, number box and save button.
QWidget *StudentRecordsWindow::addPage()
{
    auto *single = new QFormLayout;
    single->addRow(u"Sınıfı:"_s, m_newStudentClass);
    single->addRow(u"Okul NO:"_s, m_studentNumber);
    single->addRow(u"Adı:"_s, m_studentName);
    single->addRow(u"Soyadı:"_s, m_studentSurname);
    single->addRow(u"Cinsiyet:"_s, m_studentGender);
    single->addRow(QString(), m_saveButton);

    auto *group = new QGroupBox(u"Çoklu Boş Öğrenci Ekleme"_s);
    auto *bulk = new QFormLayout(group);
    bulk->addRow(u"Sınıfı:"_s, m_placeholderClass);
    bulk->addRow(u"Adet"_s, m_placeholderCount);
    bulk->addRow(u"Okul NO:"_s, m_firstPlaceholderNumber);
    bulk->addRow(QString(), m_placeholderSaveButton);
    m_firstPlaceholderNumber->setToolTip(u"Eklenecek ilk öğrencinin okul numarası"_s);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(single, 1);
    row->addSpacing(12);
    // Aligned to the top, the group keeps its natural height instead of stretching to that of the
    // form beside it.
    row->addWidget(group, 1, Qt::AlignTop);
    return page;
}

// The left form chooses a student by class and number, the right one holds the values to change.
// The class appears in both because picking another class on the right is how a student is moved.
QWidget *StudentRecordsWindow::changePage()
{
    auto *choice = new QFormLayout;
    choice->addRow(u"Sınıf Seç:"_s, m_chosenClass);
    choice->addRow(u"Okul NO:"_s, m_chosenNumber);

    auto *fields = new QFormLayout;
    fields->addRow(u"Sınıfı:"_s, m_changedClass);
    fields->addRow(u"Okul NO:"_s, m_changedNumber);
    fields->addRow(u"Adı:"_s, m_changedName);
    fields->addRow(u"Soyadı:"_s, m_changedSurname);
    fields->addRow(u"Cinsiyet:"_s, m_changedGender);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_updateButton);
    buttons->addWidget(m_deleteButton);
    fields->addRow(QString(), buttons);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(choice, 1);
    row->addSpacing(12);
    row->addLayout(fields, 1);
    return page;
}

void StudentRecordsWindow::refreshOnShow()
{
    refreshClassLists();
}

void StudentRecordsWindow::refreshClassLists()
{
    // The lists get the same items in the same order, which listChosenClassNumbers relies on when
    // it copies an index from one to another. Nothing is selected afterwards and no change handler
    // runs.
    refillLists({m_chosenClass, m_newStudentClass, m_changedClass, m_placeholderClass, m_arrangedClass},
        allClassNames(store()));
    // The list for new students starts on the first class, or on none (-1) when there are no
    // classes. It has no change handler, so this selection loads nothing.
    m_newStudentClass->setCurrentIndex(m_newStudentClass->count() > 0 ? 0 : -1);
    // The blank entry comes first because showArrangement falls back on index 0 for "no hall
    // chosen".
    refillLists({m_arrangedHall}, QStringList{QString()} + hallPlaces(store()));
}

// Moves the focus just for a refused number. A caller that can be refused over another box sets
// that focus itself, as updateChosenStudent does for the class.
void StudentRecordsWindow::refuse(const Refusal &refusal, QLineEdit *numberBox)
{
    message(refusal.text);
    if (refusal.box == Refusal::Box::Number)
        numberBox->setFocus();
}

void StudentRecordsWindow::saveNewStudent()
{
    // The values go in by position: class, number, name, surname, gender. They are all strings, so
    // a swapped pair would still compile.
    const StudentEntry entry = trimmed({m_newStudentClass->currentText(), m_studentNumber->text(),
        m_studentName->text(), m_studentSurname->text(), m_studentGender->currentText()});
    // The trimmed texts go back into the boxes before the check, so after a refusal the user sees
    // exactly what was refused.
    m_studentNumber->setText(entry.number);
    m_studentName->setText(entry.name);
    m_studentSurname->setText(entry.surname);
    if (const auto refusal = addStudent(store(), entry)) {
        refuse(*refusal, m_studentNumber);
        return;
    }
    message(u"Öğrenci Kayıt Edildi"_s);
    // The class and the gender stay as they are, which saves choosing the class again for the next
    // student.
    m_studentNumber->clear();
    m_studentName->clear();
    m_studentSurname->clear();
}

void StudentRecordsWindow::savePlaceholders()
{
    // The texts are passed on as typed. The number that comes back goes into the first-number box,
    // so another press of the button continues from there.
    const qint64 next = addPlaceholders(
        store(), m_placeholderClass->currentText(), m_placeholderCount->text(), m_firstPlaceholderNumber->text());
    m_firstPlaceholderNumber->setText(QString::number(next));
}

void StudentRecordsWindow::listChosenClassNumbers()
{
    const int chosen = m_chosenClass->currentIndex();
    {
        // Clearing and refilling would otherwise run showChosenStudent in the middle of the
        // rebuild, when m_listed and the number list do not match yet. The block ends with this
        // scope, and the boxes are then filled once by hand.
        const QSignalBlocker quiet(m_chosenNumber);
        m_chosenNumber->clear();
        m_listed.clear();
        if (chosen >= 0)
            m_listed = classStudents(store(), m_chosenClass->currentText());
        for (const ListedStudent &listed : std::as_const(m_listed))
            m_chosenNumber->addItem(listed.text);
        m_chosenNumber->setCurrentIndex(m_chosenNumber->count() > 0 ? 0 : -1);
    }
    // Both class lists hold the same items in the same order, so index 3 names the same class in
    // each, and -1 clears both. Without this line an update could move the student to whatever
    // class was left in the box.
    m_changedClass->setCurrentIndex(chosen);
    fillChosenStudentBoxes();
}

// Turns the number list's index into an entry of m_listed. With three students listed, 0 to 2 give
// a student, and -1, the index of an empty list, gives nullopt.
std::optional<ListedStudent> StudentRecordsWindow::chosenStudent() const
{
    const int chosen = m_chosenNumber->currentIndex();
    if (chosen < 0 || chosen >= m_listed.size())
        return std::nullopt;
    return m_listed[chosen];
}

void StudentRecordsWindow::showChosenStudent()
{
    fillChosenStudentBoxes();
}

// Reads the record from the store instead of relying on the listed entry. With no student chosen
// it returns before changing anything. The class box is not set here, as listChosenClassNumbers
// does that.
void StudentRecordsWindow::fillChosenStudentBoxes()
{
    const std::optional<ListedStudent> listed = chosenStudent();
    if (!listed)
        return;
    const std::optional<Student> student = findStudent(store(), *listed);
    // Stored before the check, so a student missing from the store also empties m_shownStudent and
    // no earlier student's record is kept there.
    m_shownStudent = student;
    if (!student)
        return;
    m_changedNumber->setText(QString::number(student->number));
    m_changedName->setText(student->name);
    m_changedSurname->setText(student->surname);
    m_changedGender->setCurrentText(shownGender(student->gender));
}

void StudentRecordsWindow::updateChosenStudent()
{
    const StudentEntry changed{m_changedClass->currentText(), m_changedNumber->text(), m_changedName->text(),
        m_changedSurname->text(), m_changedGender->currentText()};
    // chosenStudent tells which record is meant, changed holds the new values, and m_shownStudent
    // is what the boxes were filled from. The number itself may be among the changes, so the typed
    // number cannot stand in for the chosen student.
    if (const auto refusal = updateStudent(store(), chosenStudent(), changed, m_shownStudent)) {
        refuse(*refusal, m_changedNumber);
        if (refusal->box == Refusal::Box::ClassName)
            m_changedClass->setFocus();
        return;
    }
    // The boxes now show the saved values, so these become the shown student. A second press of
    // the button then passes them on rather than the record from before this update. A number
    // typed as "120 " becomes 120.
    m_shownStudent = Student{
        changed.className, changed.number.trimmed().toLongLong(), changed.name, changed.surname, changed.gender};
    message(u"Öğrenci Bilgileri Güncellendi."_s);
}

// "Öğrenci Kaydı Silindi" only when a student was deleted: the number list may
// be older than the store (another window changed it since).
void StudentRecordsWindow::deleteChosenStudent()
{
    const std::optional<ListedStudent> listed = chosenStudent();
    if (!listed)
        return;
    if (deleteStudent(store(), *listed))
        message(u"Öğrenci Kaydı Silindi"_s);
    else
        message(studentGoneRefusal(listed->number).text);
    // The list is read again in both cases: after a deletion the student has to leave it, and
    // after a failed one the list was out of date. The first remaining student of the class
    // becomes the chosen one.
    listChosenClassNumbers();
}

} // namespace korvel::registry
