/*
 * Builds a four-tab window for class records and carries out its add, delete and rename actions.
 * Each action reads the controls, shows a message and stops when something is refused, and
 * otherwise calls a registry function on the store. It then calls refreshClassLists, so that the
 * class lists on the other three tabs follow the change. Deletion also asks for confirmation and
 * runs inside a backup step.
 */
#include "registry/windows/ClassRecordsWindow.h"

#include "registry/ClassNames.h"
#include "registry/ClassRecords.h"
#include "registry/windows/RecordControls.h"
#include "store/Backups.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QString chooseClass = u"Sınıf Seç"_s;

// One class list with its button, as the delete, rename and lists tabs hold them.
QWidget *classPage(QComboBox *list, QPushButton *button, QLineEdit *nameBox = nullptr)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(chooseClass, list);
    if (nameBox)
        form->addRow(u"Sınıf Adı"_s, nameBox);
    // The empty caption adds no label but still puts the button in the field column, in line with
    // the list above it.
    form->addRow(QString(), button);
    return page;
}

} // namespace

// The controls are made in the initialiser list because the page builders called below place them.
// Being put in a layout there also gives them the parent that deletes them.
ClassRecordsWindow::ClassRecordsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınıf İşlemleri"_s, parent)
    , m_level(ui::editableList(classRecordsNames::level, levelItems()))
    , m_branch(ui::editableList(classRecordsNames::branch, branchItems()))
    , m_studentNumber(ui::numberBox(classRecordsNames::studentNumber))
    , m_studentName(ui::textBox(classRecordsNames::studentName))
    , m_studentSurname(ui::textBox(classRecordsNames::studentSurname))
    , m_studentGender(ui::fixedList(classRecordsNames::studentGender, {u"Erkek"_s, u"Kız"_s}))
    , m_saveButton(ui::button(classRecordsNames::saveButton, u"Kaydet"_s))
    , m_deleteClassList(ui::fixedList(classRecordsNames::deleteClassList, {}))
    , m_deleteButton(ui::button(classRecordsNames::deleteButton, u"Sil"_s))
    , m_renameClassList(ui::fixedList(classRecordsNames::renameClassList, {}))
    , m_newClassName(ui::textBox(classRecordsNames::newClassName))
    , m_renameButton(ui::button(classRecordsNames::renameButton, u"Güncelle"_s))
    , m_listsClassList(ui::fixedList(classRecordsNames::listsClassList, {}))
    , m_listButton(ui::button(u"Button4"_s, u"Listele"_s))
{
    // CustomizeWindowHint switches off the default title bar buttons, so only those named here
    // appear: a title and a close box, with no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(addPage(), u"Ekle"_s);
    pages->addTab(deletePage(), u"Sil"_s);
    pages->addTab(renamePage(), u"Güncelle"_s);
    pages->addTab(listsPage(), u"Listeler"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());
    // The size is fixed only after every page is in place, and the centring below needs that final
    // size. In a free area of 1920 by 1040 at the origin, a window of 400 by 300 has centres (959,
    // 519) and (199, 149), so it moves to (760, 370).
    setFixedSize(sizeHint());
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());

    onClick(m_saveButton, &ClassRecordsWindow::saveNewClass);
    onClick(m_deleteButton, &ClassRecordsWindow::deleteChosenClass);
    onClick(m_renameButton, &ClassRecordsWindow::renameChosenClass);
    for (QComboBox *list : {m_renameClassList, m_listsClassList})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { showChosenClassName(); }); });
}

// A class name is entered as two parts with a slash between them. The first student's boxes share
// the page because saveNewClass passes both to addClass in one call.
QWidget *ClassRecordsWindow::addPage()
{
    auto *slash = new QLabel(u"/"_s);
    QFont big = slash->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    // font() gave a copy, so the larger bold type reaches the label only through this call.
    slash->setFont(big);

    auto *name = new QGridLayout;
    name->addWidget(ui::labelFor(u"Seviye"_s, m_level), 0, 1);
    name->addWidget(ui::labelFor(u"Şube"_s, m_branch), 0, 3);
    name->addWidget(ui::labelFor(u"Sınıf Adı"_s, m_level), 1, 0);
    name->addWidget(m_level, 1, 1);
    name->addWidget(slash, 1, 2);
    name->addWidget(m_branch, 1, 3);
    // Only the two list columns stretch. The slash keeps its own width and the lists share the
    // rest equally.
    name->setColumnStretch(1, 1);
    name->setColumnStretch(3, 1);

    auto *group = new QGroupBox(u"Öğrenci Bilgileri"_s);
    auto *student = new QFormLayout(group);
    student->addRow(u"Öğrenci No"_s, m_studentNumber);
    student->addRow(u"Adı"_s, m_studentName);
    student->addRow(u"Soyadı"_s, m_studentSurname);
    student->addRow(u"Cinsiyeti"_s, m_studentGender);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(name);
    layout->addWidget(group);
    layout->addWidget(m_saveButton);
    layout->addWidget(new QLabel(u"Not:  Yeni Sınıfa Bir Öğrenci Kayıt edilmesi Gerekli"_s));
    layout->addStretch();
    return page;
}

QWidget *ClassRecordsWindow::deletePage()
{
    return classPage(m_deleteClassList, m_deleteButton);
}

QWidget *ClassRecordsWindow::renamePage()
{
    return classPage(m_renameClassList, m_renameButton, m_newClassName);
}

QWidget *ClassRecordsWindow::listsPage()
{
    return classPage(m_listsClassList, m_listButton);
}

void ClassRecordsWindow::refreshOnShow()
{
    refreshClassLists();
}

void ClassRecordsWindow::refreshClassLists()
{
    // One reading of the names fills all three lists, so the tabs cannot show different sets of
    // classes.
    refillLists({m_deleteClassList, m_renameClassList, m_listsClassList}, allClassNames(store()));
    // Chooses the first class, or nothing (-1) when there are no classes. deleteChosenClass tests
    // for that negative index.
    m_deleteClassList->setCurrentIndex(m_deleteClassList->count() > 0 ? 0 : -1);
}

// A refused class name sends the focus to the level list, the first half of the name. A refusal
// that concerns neither the number nor the class name leaves the focus where it is.
void ClassRecordsWindow::refuse(const Refusal &refusal)
{
    message(refusal.text);
    if (refusal.box == Refusal::Box::Number)
        m_studentNumber->setFocus();
    else if (refusal.box == Refusal::Box::ClassName)
        m_level->setFocus();
}

void ClassRecordsWindow::saveNewClass()
{
    // The first member stays empty because level and branch go to addClass as separate arguments.
    const StudentEntry entry = trimmed(
        {{}, m_studentNumber->text(), m_studentName->text(), m_studentSurname->text(), m_studentGender->currentText()});
    // The trimmed texts go back into the boxes before the save is tried, so after a refusal the
    // user sees exactly what was checked.
    m_studentNumber->setText(entry.number);
    m_studentName->setText(entry.name);
    m_studentSurname->setText(entry.surname);
    // A refusal ends the method before the boxes are cleared, so the user corrects the entry
    // instead of typing it again.
    if (const auto refusal = addClass(store(), m_level->currentText(), m_branch->currentText(), entry)) {
        refuse(*refusal);
        return;
    }
    message(u"Sınıf Kayıt Edildi"_s);
    // Prepares the tab for another class. The gender list is not reset and keeps its last choice.
    m_level->setCurrentIndex(0);
    m_branch->setCurrentIndex(0);
    m_studentNumber->clear();
    m_studentName->clear();
    m_studentSurname->clear();
    refreshClassLists();
}

void ClassRecordsWindow::deleteChosenClass()
{
    // With no class chosen there is nothing to delete; saying "deleted" would be untrue.
    if (m_deleteClassList->currentIndex() < 0) {
        message(u"Lütfen Silinecek Sınıfı Seçiniz"_s);
        return;
    }
    if (!ask(ui::Title(u"Sınıf Silme"_s),
            u"Bu İşlem Sonunda Sınıfa Kayıtlı Öğrencilerde silinecektir. İşleme Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi"_s);
        return;
    }
    // The backup step has to open before the class is deleted. If deleteClass throws, the commit
    // below is not reached and no success message appears.
    const auto deletion = services().backups.before(u"Sınıf silme"_s);
    deleteClass(store(), m_deleteClassList->currentText());
    deletion->commit();
    message(u"Sınıf ve Sınıfa Kayıtlı Öğrenciler Silindi"_s);
    refreshClassLists();
}

void ClassRecordsWindow::showChosenClassName()
{
    // Overwrites whatever the box held with the name chosen on the rename tab, so the user starts
    // from the old name.
    m_newClassName->setText(m_renameClassList->currentText());
}

void ClassRecordsWindow::renameChosenClass()
{
    if (m_renameClassList->currentIndex() < 0) {
        message(u"Lütfen Adı Değiştirilecek Sınıfı Seçiniz"_s);
        return;
    }
    // The old name comes from the list and the new one from the box. refuse() does not fit here,
    // since it would move the focus to a control on the add tab.
    if (const auto refusal = renameClass(store(), m_renameClassList->currentText(), m_newClassName->text())) {
        message(refusal->text);
        m_newClassName->setFocus();
        return;
    }
    message(u"Sınıf İsmi Güncellendi"_s);
    // The lists still hold the old name until they are read again.
    refreshClassLists();
}

} // namespace korvel::registry
