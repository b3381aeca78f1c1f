/*
 * Tests the class records window, where classes are created with a first student, deleted and
 * renamed. In these tests a class is the text in the sinif column of the students, so creating one
 * means storing a student, and renaming one rewrites that column. Each test seeds its students,
 * shows the window, fills the form and clicks, then compares the stored students, the messages and
 * the reloaded class lists. Seeding comes before show(), so that the lists have the classes when a
 * test picks one. The parameterised suites run one body over several inputs.
 */
#include "WindowFixture.h"
#include "registry/windows/ClassRecordsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace classRecordsNames = korvel::registry::classRecordsNames;
using korvel::registry::ClassRecordsWindow;

namespace {

class ClassesWindow : public korvel::testing::WindowFixture
{
protected:
    // Focus is part of what is tested, and QApplication::focusWidget() reports a widget only while
    // its window is the active one, so the window is activated by hand.
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QComboBox *list(const QString &name) { return control<QComboBox>(&window, name); }
    QLineEdit *box(const QString &name) { return control<QLineEdit>(&window, name); }
    void click(const QString &name) { control<QPushButton>(&window, name)->click(); }

    static QStringList items(const QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    // Picks an item that must be in the list. ASSERT_GE leaves only this helper, not the calling
    // test, so after a failure the test runs on with the former choice.
    void choose(const QString &listName, const QString &text)
    {
        QComboBox *chosen = list(listName);
        // findText gives -1 for a text that is not listed and by default compares exactly, case
        // included.
        const int index = chosen->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        chosen->setCurrentIndex(index);
    }

    // The texts go in untrimmed, so a test can pass blanks and see what the window makes of them.
    // setText does not move the focus.
    void typeFirstStudent(const QString &number, const QString &name, const QString &surname)
    {
        box(classRecordsNames::studentNumber)->setText(number);
        box(classRecordsNames::studentName)->setText(name);
        box(classRecordsNames::studentSurname)->setText(surname);
    }

    // The stored students as "class number", in insertion order.
    QStringList stored()
    {
        // A student without a class appears as " 2", with nothing before the blank.
        const auto rows = db.store().query(u"select sinif, ogr_no from ogrenciler order by rowid"_s);
        QStringList students;
        for (int row = 0; row < rows.recordCount(); ++row)
            students << rows.textAt(row, 0) + u' ' + rows.textAt(row, 1);
        return students;
    }

    ClassRecordsWindow window{services};
};

TEST_F(ClassesWindow, OffersTheLevelsAndBranchesAndListsTheClassesWithOnlyTheDeleteListChosen)
{
    // 10/A is stored first and would also come first by text, yet the lists must start with 9/A:
    // classes are ordered by the number of their level.
    db.addStudent(u"10/A"_s, 1);
    db.addStudent(u"9/A"_s, 2);
    show();
    QComboBox *levels = list(classRecordsNames::level);
    QComboBox *branches = list(classRecordsNames::branch);
    EXPECT_EQ(levels->count(), 21);
    // "20" at index 20 leaves room for one item in front of the numbers, the preparatory level.
    EXPECT_EQ(levels->itemText(20), u"20"_s);
    EXPECT_EQ(levels->currentText(), u"HAZIRLIK"_s);
    EXPECT_EQ(branches->count(), 40);
    EXPECT_EQ(branches->itemText(9), u"İ"_s);
    EXPECT_EQ(branches->currentText(), u"A"_s);
    EXPECT_TRUE(levels->isEditable() && branches->isEditable());

    for (const QString &name :
        {classRecordsNames::deleteClassList, classRecordsNames::renameClassList, classRecordsNames::listsClassList})
        EXPECT_EQ(items(list(name)), (QStringList{u"9/A"_s, u"10/A"_s})) << name.toStdString();
    // Deletion starts with the first class chosen, while the other two lists start with no choice,
    // so a rename cannot hit a class the user did not pick.
    EXPECT_EQ(list(classRecordsNames::deleteClassList)->currentText(), u"9/A"_s);
    EXPECT_EQ(list(classRecordsNames::renameClassList)->currentIndex(), -1);
    EXPECT_EQ(list(classRecordsNames::listsClassList)->currentIndex(), -1);
}

// One class to create: level and branch as the user types them, and the name that must be stored.
struct NewClass
{
    const char *why;
    QString level;
    QString branch;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const NewClass &c, std::ostream *os)
{
    *os << c.why;
}

class ClassAdd : public ClassesWindow, public ::testing::WithParamInterface<NewClass>
{
};

TEST_P(ClassAdd, StoresTheFirstStudentUnderTheTrimmedNameAndStartsAfresh)
{
    const NewClass &c = GetParam();
    // The first case creates 9/a next to this 9/A, so the check for an existing class has to tell
    // upper from lower case.
    db.addStudent(u"9/A"_s, 1);
    show();
    list(classRecordsNames::level)->setCurrentText(c.level);
    list(classRecordsNames::branch)->setCurrentText(c.branch);
    list(classRecordsNames::studentGender)->setCurrentText(u"Kız"_s);
    // Each text has a blank to lose. The number must be stored so that the query for 120 finds it.
    typeFirstStudent(u" 120 "_s, u" Elif"_s, u"Şahin "_s);
    click(classRecordsNames::saveButton);

    const auto rows = db.store().query(u"select * from ogrenciler where ogr_no = 120"_s);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.text(u"sinif"_s), c.expected);
    EXPECT_EQ(rows.text(classRecordsNames::studentName), u"Elif"_s);
    EXPECT_EQ(rows.text(classRecordsNames::studentSurname), u"Şahin"_s);
    EXPECT_EQ(rows.text(classRecordsNames::studentGender), u"Kız"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Sınıf Kayıt Edildi"_s});
    // Starting afresh resets level and branch and empties the three boxes, but the gender just
    // chosen stays for the next entry.
    EXPECT_EQ(list(classRecordsNames::level)->currentText(), u"HAZIRLIK"_s);
    EXPECT_EQ(list(classRecordsNames::branch)->currentText(), u"A"_s);
    EXPECT_EQ(list(classRecordsNames::studentGender)->currentText(), u"Kız"_s);
    EXPECT_TRUE(box(classRecordsNames::studentNumber)->text().isEmpty()
        && box(classRecordsNames::studentName)->text().isEmpty()
        && box(classRecordsNames::studentSurname)->text().isEmpty());
    EXPECT_TRUE(items(list(classRecordsNames::renameClassList)).contains(c.expected)) << "the lists are reloaded";
}

// Level and branch are trimmed one by one before they are joined: "9" and " a " give "9/a", not
// "9/ a ". Blanks inside a part stay, as in "Anadolu 9/Fen".
INSTANTIATE_TEST_SUITE_P(Cases, ClassAdd,
    ::testing::Values(NewClass{"blanks around a lower-case branch", u"9"_s, u" a "_s, u"9/a"_s},
        NewClass{"preparatory level from the list", u"HAZIRLIK"_s, u"B"_s, u"HAZIRLIK/B"_s},
        NewClass{"typed level and branch not in the lists", u" Anadolu 9 "_s, u"Fen"_s, u"Anadolu 9/Fen"_s}));

TEST_F(ClassesWindow, ABranchTypedInLowerCaseIsKeptWhenTheFocusLeavesTheList)
{
    show();
    for (const auto &[name, text] :
        {std::pair{classRecordsNames::level, u"9"_s}, std::pair{classRecordsNames::branch, u"a"_s}}) {
        QComboBox *typed = list(name);
        // Types by way of the focus and the line edit because setCurrentText would leave out the
        // step under test, what the list does when it loses the focus.
        typed->setFocus();
        // With the whole text selected, insert() replaces it; otherwise "9" would be added to the
        // preset "HAZIRLIK".
        typed->lineEdit()->selectAll();
        typed->lineEdit()->insert(text);
    }
    // "a" matches the item "A" but for its case; leaving the list keeps what was typed.
    typeFirstStudent(u"120"_s, u"Elif"_s, u"Şahin"_s);
    // This takes the focus away from the branch list. Filling the boxes before did not, and
    // neither does click().
    box(classRecordsNames::studentNumber)->setFocus();
    click(classRecordsNames::saveButton);

    EXPECT_EQ(stored(), QStringList{u"9/a 120"_s});
}

// One refused creation: the input, the message that must appear, and where the focus must go.
struct ClassRefusal
{
    const char *why;
    QString level;
    QString branch;
    QString number;
    QString message;
    const char *focused; // the box that gets the focus, or none
};

void PrintTo(const ClassRefusal &c, std::ostream *os)
{
    *os << c.why;
}

class ClassAddRefusal : public ClassesWindow, public ::testing::WithParamInterface<ClassRefusal>
{
};

TEST_P(ClassAddRefusal, CreatesNoClass)
{
    const ClassRefusal &c = GetParam();
    // Holds both a taken class, 9/A, and a taken number, 500, for the cases to run into.
    db.addStudent(u"9/A"_s, 500);
    show();
    list(classRecordsNames::level)->setCurrentText(c.level);
    list(classRecordsNames::branch)->setCurrentText(c.branch);
    typeFirstStudent(c.number, u"Elif"_s, u"Şahin"_s);
    // Taken after the form is filled. A click() made by code does not move the focus to the
    // button, so a change after this point is the window's own doing.
    const QWidget *before = QApplication::focusWidget();
    click(classRecordsNames::saveButton);

    EXPECT_EQ(stored(), QStringList{u"9/A 500"_s});
    EXPECT_EQ(dialogs.messages(), QStringList{c.message});
    const QWidget *focus = QApplication::focusWidget();
    // Without a focused widget the comparison is made with an empty text and fails cleanly. One
    // side being a std::string makes this a comparison of characters, not of pointers.
    if (c.focused)
        EXPECT_EQ(focus ? focus->objectName().toStdString() : std::string(), c.focused);
    else
        EXPECT_EQ(focus, before) << "the focus stays where it was";
}

const QString allFields = u"Bütün Alanların Doldurulması Gerekli"_s;

// Each case has one fault only: the existing class comes with the free number 501, the taken
// number 500 with the new class 9/B. The latter also shows that a number is unique across classes.
// Blanks alone count as an empty field, and these cases leave the focus where it is.
INSTANTIATE_TEST_SUITE_P(Cases, ClassAddRefusal,
    ::testing::Values(ClassRefusal{"class exists", u"9"_s, u"A"_s, u"501"_s,
                          u"Bu Sınıf Sistemde Kayıtlı Lütfen Farklı Bir Sınıf İsmi Yazınız"_s, "seviye"},
        ClassRefusal{"first student's number in use", u"9"_s, u"B"_s, u"500"_s,
            u"Bu Öğrenci Numarası Sistemde Kayıtlı Lütfen Farklı Bir Öğrenci Numarası Yazınız"_s, "ogr_no"},
        ClassRefusal{"empty number", u"9"_s, u"B"_s, u"  "_s, allFields, nullptr},
        ClassRefusal{"blank branch", u"9"_s, u"  "_s, u"501"_s, allFields, nullptr},
        ClassRefusal{"empty level", u""_s, u"B"_s, u"501"_s, allFields, nullptr}));

TEST_F(ClassesWindow, DeleteAnsweredYesRemovesTheClassWithItsStudentsOnly)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    db.addStudent(u"9/A"_s, 3);
    // This row belongs to a student of the class about to be deleted.
    db.store().exec(u"insert into tablo (sinif, dagitim_adi, ogr_no) values ('9/A', 'Ekim', 1)"_s);
    show();
    dialogs.answerQuestion(true);
    // No class is picked first, because the delete list already stands on 9/A. Students 1 and 3
    // go, student 2 in 9/B stays.
    click(classRecordsNames::deleteButton);

    EXPECT_EQ(stored(), QStringList{u"9/B 2"_s});
    EXPECT_EQ(dialogs.questions(),
        QStringList{u"Bu İşlem Sonunda Sınıfa Kayıtlı Öğrencilerde silinecektir. İşleme Devam Edilsin mi?"_s});
    EXPECT_EQ(dialogs.shown().first().title, u"Sınıf Silme"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Sınıf ve Sınıfa Kayıtlı Öğrenciler Silindi"_s});
    EXPECT_EQ(items(list(classRecordsNames::deleteClassList)), QStringList{u"9/B"_s});
    EXPECT_EQ(db.count(u"tablo"_s), 1) << "distributions keep their rows";
    EXPECT_EQ(backupOperations(), QStringList{u"Sınıf silme"_s});
}

TEST_F(ClassesWindow, ABackupThatCannotBeMadeStopsTheDeletion)
{
    db.addStudent(u"9/A"_s, 1);
    // An ordinary file at the path of the backup folder keeps a folder from being used there, so
    // the backup must fail.
    QFile blocker(backups.folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    show();
    // The user agrees, so the failed backup alone is what stops the deletion.
    dialogs.answerQuestion(true);
    click(classRecordsNames::deleteButton);

    EXPECT_EQ(stored(), QStringList{u"9/A 1"_s});
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().startsWith(u"Önce yedek alınamadığı için işlem yapılmadı"_s));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ClassesWindow, DeleteAnsweredNoChangesNothing)
{
    db.addStudent(u"9/A"_s, 1);
    show();
    dialogs.answerQuestion(false);
    click(classRecordsNames::deleteButton);
    EXPECT_EQ(stored(), QStringList{u"9/A 1"_s});
    EXPECT_EQ(dialogs.messages(), QStringList{u"İşlem İptal Edildi"_s});
}

TEST_F(ClassesWindow, DeleteWithNoClassSaysSoAndAsksNothing)
{
    show();
    // With no students there are no classes, and the delete list has nothing to stand on. No
    // answer is queued, as no question may come.
    click(classRecordsNames::deleteButton);
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{u"Lütfen Silinecek Sınıfı Seçiniz"_s});
}

TEST_F(ClassesWindow, ChoosingAClassToRenameCopiesItsName)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    show();
    // The choice alone must fill the name box; no button is clicked.
    choose(classRecordsNames::renameClassList, u"9/B"_s);
    EXPECT_EQ(box(classRecordsNames::newClassName)->text(), u"9/B"_s);
}

TEST_F(ClassesWindow, RenamingOntoAnExistingClassMergesThemAndLeavesDistributionsAlone)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    db.addStudent(u"9/A"_s, 3);
    db.store().exec(u"insert into tablo (sinif, dagitim_adi, ogr_no) values ('9/A', 'Ekim', 1)"_s);
    show();
    // Choosing the class fills the name box with "9/A", so the new name has to be set after it.
    choose(classRecordsNames::renameClassList, u"9/A"_s);
    box(classRecordsNames::newClassName)->setText(u"9/B"_s);
    click(classRecordsNames::renameButton);

    // Students 1 and 3 change class in place: the order by rowid is still 1, 2, 3, which deleting
    // and inserting them anew would not keep.
    EXPECT_EQ(stored(), (QStringList{u"9/B 1"_s, u"9/B 2"_s, u"9/B 3"_s}));
    EXPECT_EQ(dialogs.messages(), QStringList{u"Sınıf İsmi Güncellendi"_s});
    EXPECT_EQ(items(list(classRecordsNames::renameClassList)), QStringList{u"9/B"_s});
    // After the reload the rename list is again without a choice, although only one class is left.
    EXPECT_EQ(list(classRecordsNames::renameClassList)->currentIndex(), -1);
    EXPECT_EQ(db.store().query(u"select sinif from tablo"_s).text(0), u"9/A"_s);
}

// One refused rename. With chooseClass false the rename list stays at index -1.
struct RenameRefusal
{
    const char *why;
    bool chooseClass;
    QString newName;
    QString message;
};

void PrintTo(const RenameRefusal &c, std::ostream *os)
{
    *os << c.why;
}

class ClassRenameRefusal : public ClassesWindow, public ::testing::WithParamInterface<RenameRefusal>
{
};

TEST_P(ClassRenameRefusal, ChangesNothing)
{
    const RenameRefusal &c = GetParam();
    db.addStudent(u"9/A"_s, 1);
    // This student has no class name. A list without a choice also gives an empty text, so a
    // rename that went by that text alone would change this row.
    db.addStudent(QString(), 2);
    show();
    if (c.chooseClass)
        choose(classRecordsNames::renameClassList, u"9/A"_s);
    box(classRecordsNames::newClassName)->setText(c.newName);
    click(classRecordsNames::renameButton);

    // Both students must be as before, the one without a class included.
    EXPECT_EQ(stored(), (QStringList{u"9/A 1"_s, u" 2"_s}));
    EXPECT_EQ(dialogs.messages(), QStringList{c.message});
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassRenameRefusal,
    ::testing::Values(
        // after a reload nothing is chosen; renaming the unnamed class would be no choice of the user
        RenameRefusal{"no class chosen", false, u"10/A"_s, u"Lütfen Adı Değiştirilecek Sınıfı Seçiniz"_s},
        RenameRefusal{"blank new name", true, u"  "_s, u"Sınıfın Yeni Adını Yazınız"_s}));

} // namespace
