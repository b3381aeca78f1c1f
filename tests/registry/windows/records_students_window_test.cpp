/*
 * Checks how the records window adds one student, adds a run of placeholders, and changes or
 * deletes a chosen student. A typical test puts rows straight into the store, shows the window,
 * works its boxes and buttons by name, then compares the stored students and the recorded dialogs
 * with what is expected. Rows go in before show(), because showing is what fills the class lists.
 * Choosing a class then fills the numbers, and choosing a number fills the boxes of the change
 * tab.
 */
#include "WindowFixture.h"
#include "registry/windows/StudentRecordsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace Qt::StringLiterals;
namespace studentRecordsNames = korvel::registry::studentRecordsNames;
using korvel::registry::StudentRecordsWindow;

namespace {

const QString numberInUse = u"Bu Öğrenci Numarası Sistemde Kayıtlı Lütfen Farklı Bir Öğrenci Numarası Yazınız"_s;

class StudentsWindow : public korvel::testing::WindowFixture
{
protected:
    // hasFocus() holds only for a widget in the active window, so the window is activated by hand
    // for the tests that check where the cursor went.
    void show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QComboBox *list(const QString &name) { return control<QComboBox>(&window, name); }
    QLineEdit *box(const QString &name) { return control<QLineEdit>(&window, name); }
    void click(const QString &name) { control<QPushButton>(&window, name)->click(); }
    // setText() replaces the whole content and, unlike real key presses, does not emit textEdited.
    void type(const QString &name, const QString &text) { box(name)->setText(text); }

    static QStringList items(const QComboBox *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    // Every stored student as "class number name surname gender", in insertion order.
    QStringList stored()
    {
        // A row keeps its rowid through an update, so a renumbered or moved student stays at the
        // same place in the result, and a test can tell which of several equal numbers was
        // changed.
        const auto rows = db.store().query(
            u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti from ogrenciler order by rowid"_s);
        QStringList students;
        for (int row = 0; row < rows.recordCount(); ++row) {
            QStringList fields;
            for (int column = 0; column < 5; ++column)
                fields << rows.textAt(row, column);
            students << fields.join(u' ');
        }
        return students;
    }

    // The change tab's boxes, as "class number name surname gender".
    QString shown()
    {
        // Reads what is on display, which can differ from the store: a stored gender of ERKEK
        // appears here as Kız.
        return QStringList{list(studentRecordsNames::changedClass)->currentText(),
            box(studentRecordsNames::changedNumber)->text(), box(studentRecordsNames::changedName)->text(),
            box(studentRecordsNames::changedSurname)->text(), list(studentRecordsNames::changedGender)->currentText()}
            .join(u' ');
    }

    // The check keeps a missing text from turning into index -1, which would quietly clear the
    // choice. ASSERT_GE leaves only this helper, so the test is marked as failed but runs on.
    void choose(const QString &listName, const QString &text)
    {
        QComboBox *chosen = list(listName);
        const int index = chosen->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        chosen->setCurrentIndex(index);
    }

    // Built before the test body stores its students, so the lists know nothing of them until
    // show() runs.
    StudentRecordsWindow window{services};
};

TEST_F(StudentsWindow, ShowingFillsTheFourClassListsWithOnlyTheAddTabsOneChosen)
{
    // Stored out of order on purpose: the window has to sort them, and by grade as a number, since
    // plain text order would put 10/A before 9/A.
    db.addStudent(u"10/A"_s, 3);
    db.addStudent(u"9/B"_s, 2);
    db.addStudent(u"9/A"_s, 1);
    show();
    for (const QString &name : {studentRecordsNames::newStudentClass, studentRecordsNames::placeholderClass,
             studentRecordsNames::chosenClass, studentRecordsNames::changedClass})
        EXPECT_EQ(items(list(name)), (QStringList{u"9/A"_s, u"9/B"_s, u"10/A"_s})) << name.toStdString();
    // The add tab starts on the first class. The other three lists start at -1, so a class must be
    // picked before those tabs act on one.
    EXPECT_EQ(list(studentRecordsNames::newStudentClass)->currentText(), u"9/A"_s);
    EXPECT_EQ(list(studentRecordsNames::placeholderClass)->currentIndex(), -1);
    EXPECT_EQ(list(studentRecordsNames::chosenClass)->currentIndex(), -1);
    EXPECT_EQ(list(studentRecordsNames::changedClass)->currentIndex(), -1);
    EXPECT_EQ(list(studentRecordsNames::studentGender)->currentText(), u"Erkek"_s);
}

TEST_F(StudentsWindow, AddsOneStudentTrimmedAndKeepsClassAndGenderForTheNext)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"9/B"_s, 2);
    show();
    // Neither 9/B nor Kız is what the boxes start with, so finding both after the save shows they
    // were kept and not reset to 9/A and Erkek.
    choose(studentRecordsNames::newStudentClass, u"9/B"_s);
    list(studentRecordsNames::studentGender)->setCurrentText(u"Kız"_s);
    // Only the ends are trimmed: the space inside "Ayşe Nur" stays, and the apostrophe of the
    // surname must reach the store as ordinary text.
    type(studentRecordsNames::studentNumber, u" 734 "_s);
    type(studentRecordsNames::studentName, u"  Ayşe Nur "_s);
    type(studentRecordsNames::studentSurname, u"O'Brien "_s);
    click(studentRecordsNames::saveButton);

    EXPECT_EQ(stored().last(), u"9/B 734 Ayşe Nur O'Brien Kız"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Öğrenci Kayıt Edildi"_s});
    for (const QString &name :
        {studentRecordsNames::studentNumber, studentRecordsNames::studentName, studentRecordsNames::studentSurname})
        EXPECT_TRUE(box(name)->text().isEmpty()) << name.toStdString();
    EXPECT_EQ(list(studentRecordsNames::newStudentClass)->currentText(), u"9/B"_s);
    EXPECT_EQ(list(studentRecordsNames::studentGender)->currentText(), u"Kız"_s);
}

// One refused add: what is typed, the message it must give, and whether the cursor lands in the
// number box. With withClass set, student 500 is stored in 9/A, which supplies both a class to
// choose and a number already taken.
struct AddRefusal
{
    const char *why;
    bool withClass;
    QString number;
    QString name;
    QString surname;
    QString message;
    bool numberFocused;
};

// GoogleTest finds this overload through the type's namespace and prints a case by its text
// instead of its raw bytes.
void PrintTo(const AddRefusal &c, std::ostream *os)
{
    *os << c.why;
}

class StudentAddRefusal : public StudentsWindow, public ::testing::WithParamInterface<AddRefusal>
{
};

TEST_P(StudentAddRefusal, WritesNothing)
{
    const AddRefusal &c = GetParam();
    if (c.withClass)
        db.addStudent(u"9/A"_s, 500, u"Ali"_s, u"Kaya"_s);
    const QStringList before = stored();
    // Showing picks the first class on the add tab, so no class is chosen by hand; in the case
    // without a stored student that list stays empty.
    show();
    type(studentRecordsNames::studentNumber, c.number);
    type(studentRecordsNames::studentName, c.name);
    type(studentRecordsNames::studentSurname, c.surname);
    click(studentRecordsNames::saveButton);

    EXPECT_EQ(stored(), before);
    EXPECT_EQ(dialogs.messages(), QStringList{c.message});
    EXPECT_EQ(box(studentRecordsNames::studentNumber)->hasFocus(), c.numberFocused);
    // Trimming happens even when the add is refused: " Veli" is typed and "Veli" is left in the
    // box.
    EXPECT_EQ(box(studentRecordsNames::studentName)->text(), c.name.trimmed()) << "the trimmed text is written back";
}

const QString allFields = u"Bütün Alanların Doldurulması Gerekli"_s;

// Only the taken number sends the cursor back to the number box. A surname of three spaces counts
// as empty once trimmed. The last case fills the three boxes properly, so the missing class alone
// causes the refusal.
INSTANTIATE_TEST_SUITE_P(Cases, StudentAddRefusal,
    ::testing::Values(AddRefusal{"number in use", true, u"500"_s, u"Veli"_s, u"Can"_s, numberInUse, true},
        AddRefusal{"blank surname", true, u"501"_s, u"Veli"_s, u"   "_s, allFields, false},
        AddRefusal{"empty number", true, u""_s, u" Veli"_s, u"Can"_s, allFields, false},
        AddRefusal{"no class exists yet", false, u"501"_s, u"Veli"_s, u"Can"_s,
            u"Öğrencinin Sınıfını Seçiniz. Yeni Sınıflar \"Sınıf İşlemleri\" Penceresinde Oluşturulur."_s, false}));

// A count of 3 from 500 writes 500, 501 and 502 and moves the box on to 503, ready for the next
// run. Unlike adding a single student, success shows no dialog. Placeholders are stored with the
// gender ERKEK in capitals, not the Erkek of the add tab.
TEST_F(StudentsWindow, BulkAddOfThreeFrom500WritesPlaceholdersAndLeaves503)
{
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"10/C"_s, 501, u"Ali"_s, u"Kaya"_s);
    show();
    choose(studentRecordsNames::placeholderClass, u"10/C"_s);
    type(studentRecordsNames::placeholderCount, u"3"_s);
    type(studentRecordsNames::firstPlaceholderNumber, u"500"_s);
    click(studentRecordsNames::placeholderSaveButton);

    // 501 is in use already: placeholders are written without the check.
    EXPECT_EQ(stored(),
        (QStringList{u"9/A 1 AD SOYAD Erkek"_s, u"10/C 501 Ali Kaya Erkek"_s, u"10/C 500 BOŞ BOŞ ERKEK"_s,
            u"10/C 501 BOŞ BOŞ ERKEK"_s, u"10/C 502 BOŞ BOŞ ERKEK"_s}));
    EXPECT_EQ(box(studentRecordsNames::firstPlaceholderNumber)->text(), u"503"_s);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// One refused run of placeholders. Both values are kept as text so that a case can hold an empty
// box or a word.
struct BulkRefusal
{
    const char *why;
    bool chooseClass;
    QString count;
    QString first;
};

void PrintTo(const BulkRefusal &c, std::ostream *os)
{
    *os << c.why;
}

class StudentBulkRefusal : public StudentsWindow, public ::testing::WithParamInterface<BulkRefusal>
{
};

TEST_P(StudentBulkRefusal, ShowsTheErrorAndWritesNothing)
{
    const BulkRefusal &c = GetParam();
    // This student makes 9/A available in the list and is the one row that must still be there
    // afterwards.
    db.addStudent(u"9/A"_s, 1);
    show();
    if (c.chooseClass)
        choose(studentRecordsNames::placeholderClass, u"9/A"_s);
    type(studentRecordsNames::placeholderCount, c.count);
    type(studentRecordsNames::firstPlaceholderNumber, c.first);
    click(studentRecordsNames::placeholderSaveButton);

    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    // The size is asserted first because first() needs an entry. Only the presence of an error
    // text is checked, not its wording.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_FALSE(dialogs.errors().first().isEmpty());
    // The box moves on only after a successful run, so here it still holds what was typed.
    EXPECT_EQ(box(studentRecordsNames::firstPlaceholderNumber)->text(), c.first);
}

// Each case has exactly one fault, so the refusal cannot come from another input.
INSTANTIATE_TEST_SUITE_P(Cases, StudentBulkRefusal,
    ::testing::Values(BulkRefusal{"empty count", true, u""_s, u"500"_s},
        BulkRefusal{"count not a number", true, u"üç"_s, u"500"_s},
        BulkRefusal{"empty first number", true, u"3"_s, u""_s},
        // the list starts with nothing chosen: the rows would belong to no class
        BulkRefusal{"no class chosen", false, u"3"_s, u"500"_s}));

TEST_F(StudentsWindow, ChoosingAClassListsItsNumbersAndShowsTheFirstStudent)
{
    // Stored as 12, 5, 30 and expected as 5, 12, 30: the numbers are sorted by value, as text
    // order would put 12 before 5. Student 4 belongs to 9/A and must not be listed.
    db.addStudent(u"9/B"_s, 12, u"Zeynep"_s, u"Ak"_s, u"Kız"_s);
    db.addStudent(u"9/A"_s, 4);
    db.addStudent(u"9/B"_s, 5, u"Mert"_s, u"Öz"_s, u"Erkek"_s);
    db.addStudent(u"9/B"_s, 30, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
    show();
    choose(studentRecordsNames::chosenClass, u"9/B"_s);

    EXPECT_EQ(items(list(studentRecordsNames::chosenNumber)), (QStringList{u"5"_s, u"12"_s, u"30"_s}));
    // Choosing the class also chooses its first number, and that fills the boxes without a further
    // click.
    EXPECT_EQ(list(studentRecordsNames::chosenNumber)->currentText(), u"5"_s);
    EXPECT_EQ(shown(), u"9/B 5 Mert Öz Erkek"_s);

    choose(studentRecordsNames::chosenNumber, u"12"_s);
    EXPECT_EQ(shown(), u"9/B 12 Zeynep Ak Kız"_s);
    // Only the exact text "Erkek" shows as "Erkek".
    choose(studentRecordsNames::chosenNumber, u"30"_s);
    EXPECT_EQ(shown(), u"9/B 30 BOŞ BOŞ Kız"_s);
}

TEST_F(StudentsWindow, UpdateRenumbersAndMovesTheStudentWithoutReloadingTheNumbers)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    db.addStudent(u"9/B"_s, 8);
    show();
    // chosenClass picks the student to change, while changedClass is the class the student moves
    // to. The surname is not typed: it comes from the boxes that the choice filled, and is written
    // back as Öz.
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    choose(studentRecordsNames::changedClass, u"9/B"_s);
    type(studentRecordsNames::changedNumber, u"6"_s);
    type(studentRecordsNames::changedName, u"Mert Ali"_s);
    list(studentRecordsNames::changedGender)->setCurrentText(u"Kız"_s);
    click(studentRecordsNames::updateButton);

    EXPECT_EQ(stored(), (QStringList{u"9/B 6 Mert Ali Öz Kız"_s, u"9/B 8 AD SOYAD Erkek"_s}));
    EXPECT_EQ(dialogs.messages(), QStringList{u"Öğrenci Bilgileri Güncellendi."_s});
    // The list still offers 5, although that student is now number 6 in 9/B. A delete, by
    // contrast, reads the numbers again.
    EXPECT_EQ(items(list(studentRecordsNames::chosenNumber)), QStringList{u"5"_s});
}

TEST_F(StudentsWindow, UpdateKeepingTheOwnNumberSkipsTheDuplicateCheck)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    show();
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    // Number 5 stays in its box and is already stored, on this very row. If that counted as a
    // duplicate, no surname could be corrected without also changing the number.
    type(studentRecordsNames::changedSurname, u"Özdemir"_s);
    click(studentRecordsNames::updateButton);

    EXPECT_EQ(stored(), QStringList{u"9/A 5 Mert Özdemir Erkek"_s});
    EXPECT_EQ(dialogs.messages(), QStringList{u"Öğrenci Bilgileri Güncellendi."_s});
}

TEST_F(StudentsWindow, UpdateRefusesANumberThatAnotherStudentCarries)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    // The other student sits in a different class, so the check for a new number reaches across
    // classes. The refusal covers the whole update: the typed name must not be written either.
    db.addStudent(u"9/B"_s, 8);
    const QStringList before = stored();
    show();
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    type(studentRecordsNames::changedNumber, u"8"_s);
    type(studentRecordsNames::changedName, u"Başka"_s);
    click(studentRecordsNames::updateButton);

    EXPECT_EQ(stored(), before);
    EXPECT_EQ(dialogs.messages(), QStringList{numberInUse});
    EXPECT_TRUE(box(studentRecordsNames::changedNumber)->hasFocus());
}

// An older store may hold one number twice, in one class or in two: the list
// tells the rows apart and every change reaches the chosen row alone.
TEST_F(StudentsWindow, StudentsSharingANumberAreListedApartAndChangedOneByOne)
{
    // Each case gives the list entry to choose, the action to run on it, and the whole table and
    // message expected afterwards. The lambdas capture by reference, which works because they are
    // called within this test.
    const struct
    {
        const char *change;
        QString entry;
        std::function<void()> act;
        QStringList stored;
        QString message;
    } cases[] = {
        {"Güncelle", u"7 (9/A, Veli Can)"_s,
            [&] {
                // Only Veli's row may change. An update by number alone would reach three rows,
                // and one by class and number would still reach two.
                type(studentRecordsNames::changedSurname, u"Candan"_s);
                click(studentRecordsNames::updateButton);
            },
            {u"9/A 7 Ali Kaya Erkek"_s, u"9/A 7 Veli Candan Kız"_s, u"9/B 7 Ece Su Kız"_s, u"9/A 9 AD SOYAD Erkek"_s},
            u"Öğrenci Bilgileri Güncellendi."_s},
        {"Taşı", u"7 (9/A, Ali Kaya)"_s,
            [&] {
                // 70 is free, so both changes go through. Ali's row keeps its first place in the
                // store and becomes 9/B 70.
                choose(studentRecordsNames::changedClass, u"9/B"_s);
                type(studentRecordsNames::changedNumber, u"70"_s);
                click(studentRecordsNames::updateButton);
            },
            {u"9/B 70 Ali Kaya Erkek"_s, u"9/A 7 Veli Can Kız"_s, u"9/B 7 Ece Su Kız"_s, u"9/A 9 AD SOYAD Erkek"_s},
            u"Öğrenci Bilgileri Güncellendi."_s},
        // 9/B holds a 7 already: the move would put one number twice into one class.
        {"Taşı onto the same number", u"7 (9/A, Ali Kaya)"_s,
            [&] {
                choose(studentRecordsNames::changedClass, u"9/B"_s);
                click(studentRecordsNames::updateButton);
            },
            {u"9/A 7 Ali Kaya Erkek"_s, u"9/A 7 Veli Can Kız"_s, u"9/B 7 Ece Su Kız"_s, u"9/A 9 AD SOYAD Erkek"_s},
            u"9/B sınıfında 7 numaralı bir öğrenci zaten var; öğrenci bu sınıfa taşınmadı."_s},
        {"Sil", u"7 (9/A, Veli Can)"_s, [&] { click(studentRecordsNames::deleteButton); },
            {u"9/A 7 Ali Kaya Erkek"_s, u"9/B 7 Ece Su Kız"_s, u"9/A 9 AD SOYAD Erkek"_s}, u"Öğrenci Kaydı Silindi"_s},
    };
    for (const auto &c : cases) {
        // The cases share one window and one store, so each starts by refilling the table and
        // forgetting earlier dialogs. Hiding and showing the window makes it read its lists again.
        db.store().exec(u"delete from ogrenciler"_s);
        db.addStudent(u"9/A"_s, 7, u"Ali"_s, u"Kaya"_s);
        db.addStudent(u"9/A"_s, 7, u"Veli"_s, u"Can"_s, u"Kız"_s);
        db.addStudent(u"9/B"_s, 7, u"Ece"_s, u"Su"_s, u"Kız"_s);
        db.addStudent(u"9/A"_s, 9);
        dialogs.clear();
        window.hide();
        show();
        choose(studentRecordsNames::chosenClass, u"9/A"_s);
        // Only a number that is shared gets the class and full name added; 9 belongs to one
        // student and stays bare.
        EXPECT_EQ(items(list(studentRecordsNames::chosenNumber)),
            (QStringList{u"7 (9/A, Ali Kaya)"_s, u"7 (9/A, Veli Can)"_s, u"9"_s}));
        choose(studentRecordsNames::chosenNumber, c.entry);
        EXPECT_EQ(box(studentRecordsNames::changedNumber)->text(), u"7"_s) << c.change;
        // Split at spaces, "7 (9/A, Veli Can)" gives "7", "(9/A," and "Veli", so field 2, counted
        // from 0, is the first name.
        EXPECT_EQ(box(studentRecordsNames::changedName)->text(), c.entry.section(u' ', 2, 2)) << c.change;
        c.act();
        EXPECT_EQ(stored(), c.stored) << c.change;
        EXPECT_EQ(dialogs.messages(), QStringList{c.message}) << c.change;
    }
}

// A list shown before an import names rows the import has replaced: the
// key of a row now holding another student changes nothing.
TEST_F(StudentsWindow, ARowReplacedSinceItWasListedIsNotChanged)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    show();
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    // The new row can take over the key that the deleted one had. The key alone would then lead to
    // Ece, so the listed number 5 has to match as well before anything is written. The message
    // names 5, the number that was listed.
    db.store().exec(u"delete from ogrenciler"_s);
    db.addStudent(u"9/A"_s, 6, u"Ece"_s, u"Su"_s, u"Kız"_s);
    type(studentRecordsNames::changedName, u"Başka"_s);
    click(studentRecordsNames::updateButton);

    EXPECT_EQ(stored(), QStringList{u"9/A 6 Ece Su Kız"_s});
    EXPECT_EQ(dialogs.messages(), QStringList{u"5 Numaralı Öğrenci Bulunamadı"_s});
}

TEST_F(StudentsWindow, UpdateWithAnEmptyNumberShowsTheErrorAndWritesNothing)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    show();
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    // The student stays chosen and only the number is blank, so the name typed next must not be
    // saved on its own.
    type(studentRecordsNames::changedNumber, QString());
    type(studentRecordsNames::changedName, u"Başka"_s);
    click(studentRecordsNames::updateButton);

    EXPECT_EQ(stored(), QStringList{u"9/A 5 Mert Öz Erkek"_s});
    EXPECT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(StudentsWindow, UpdateWithNoStudentChosenSaysSoInsteadOfReportingSuccess)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    show();
    // The boxes are filled by hand with the student's own class and number, but nobody was picked
    // in the chosen lists. Typing a number that exists does not choose its student.
    choose(studentRecordsNames::changedClass, u"9/A"_s);
    type(studentRecordsNames::changedNumber, u"5"_s);
    type(studentRecordsNames::changedName, u"Başka"_s);
    click(studentRecordsNames::updateButton);

    EXPECT_EQ(stored(), QStringList{u"9/A 5 Mert Öz Erkek"_s});
    EXPECT_EQ(dialogs.messages(), QStringList{u"Lütfen Önce Bir Öğrenci Seçiniz"_s});
}

TEST_F(StudentsWindow, DeleteRemovesTheStudentAndShowsTheNextOfTheClass)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    db.addStudent(u"9/A"_s, 6, u"Ece"_s, u"Su"_s, u"Kız"_s);
    db.addStudent(u"9/B"_s, 7);
    show();
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    click(studentRecordsNames::deleteButton);

    EXPECT_EQ(stored(), (QStringList{u"9/A 6 Ece Su Kız"_s, u"9/B 7 AD SOYAD Erkek"_s}));
    EXPECT_EQ(dialogs.messages(), QStringList{u"Öğrenci Kaydı Silindi"_s});
    // The numbers are read again after a delete: 6 moves up as the chosen one, and its details
    // replace those of 5 in the boxes.
    EXPECT_EQ(items(list(studentRecordsNames::chosenNumber)), QStringList{u"6"_s});
    EXPECT_EQ(shown(), u"9/A 6 Ece Su Kız"_s);
}

TEST_F(StudentsWindow, DeleteOfANumberNoOneHasSaysSoAndDeletesNothingUnshown)
{
    db.addStudent(u"9/A"_s, 5, u"Mert"_s, u"Öz"_s);
    // Ece carries the same number in 9/B. A delete by number alone would remove her, a student the
    // window is not showing.
    db.addStudent(u"9/B"_s, 5, u"Ece"_s, u"Su"_s, u"Kız"_s);
    show();
    choose(studentRecordsNames::chosenClass, u"9/A"_s);
    // Another window removes the shown student meanwhile.
    db.store().exec(u"delete from ogrenciler where sinif = ?"_s, {u"9/A"_s});
    click(studentRecordsNames::deleteButton);

    EXPECT_EQ(dialogs.messages(), QStringList{u"5 Numaralı Öğrenci Bulunamadı"_s});
    EXPECT_EQ(stored(), QStringList{u"9/B 5 Ece Su Kız"_s});
    // The list is refreshed even though nothing was deleted, so the student who is gone drops out
    // of it.
    EXPECT_TRUE(items(list(studentRecordsNames::chosenNumber)).isEmpty());
}

TEST_F(StudentsWindow, DeleteWithNoStudentChosenDoesNothing)
{
    db.addStudent(u"9/A"_s, 5);
    show();
    // A delete with nothing chosen stays silent, whereas an update in the same state asks for a
    // student first.
    click(studentRecordsNames::deleteButton);
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
