/*
 * Drives the teachers window and the invigilation window through their controls, as a user would,
 * and checks the messages, the store and the print preview. The fixture stores one exam seated in
 * two halls of 30, so a complete run needs two invigilators. A test opens a window on that store,
 * clicks, and reads the outcome straight after. A file chooser gets its answer through dialogs
 * before the click that opens it.
 */
#include "Placements.h"
#include "QStringPrinter.h"
#include "WindowFixture.h"
#include "examweek/ExamTakers.h"
#include "invigilation/DutyRecords.h"
#include "invigilation/TeacherRecords.h"
#include "invigilation/windows/InvigilationWindow.h"
#include "invigilation/windows/TeachersWindow.h"
#include "registry/ExamDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace korvel::invigilation;

namespace {

const QDate monday(2027, 1, 11);

class InvigilationWindows : public korvel::testing::WindowFixture
{
protected:
    InvigilationWindows()
    {
        db.addStudent(u"9/A"_s, 1);
        const korvel::examweek::Exam exam{
            u"Matematik"_s, korvel::registry::examDate(monday), u"1. Ders"_s, u"1. Dönem"_s, u"1. Yazılı"_s};
        korvel::examweek::addExamWithTakers(db.store(), exam, {{u"9"_s}, {}});
        // Date, a space and the hour: the form in which duties, messages and the list of barred
        // sittings name a sitting.
        sitting = korvel::registry::examDate(monday) + u" 1. Ders"_s;
        // The store holds a single exam, so first() is the sitting just added. Its seats must
        // carry its distribution name for the halls to count as used.
        korvel::testing::Placements seats{
            db.store(), korvel::examweek::loadSittings(db.store()).first().distributionName()};
        seats.fill(u"A101"_s, u"9/A"_s, 30);
        seats.fill(u"A102"_s, u"9/A"_s, 30);
    }

    void click(QWidget *window, const QString &name) { control<QPushButton>(window, name)->click(); }

    QString sitting;
};

TEST_F(InvigilationWindows, ATeacherIsTypedWithTheSittingsTheyCannotTake)
{
    TeachersWindow window(services);
    window.show();
    // The empty form is saved first to get the refusal; the same window then stays open to be
    // filled in properly.
    click(&window, teachersNames::saveButton);
    EXPECT_EQ(dialogs.lastMessage(), u"Öğretmenin adını yazınız."_s);

    control<QLineEdit>(&window, teachersNames::name)->setText(u"Ayşe Kara"_s);
    control<QComboBox>(&window, teachersNames::branch)->setCurrentText(u"Fizik"_s);
    control<QLineEdit>(&window, teachersNames::dutyLimit)->setText(u"3"_s);
    auto *unavailable = control<QListWidget>(&window, teachersNames::unavailable);
    ASSERT_EQ(unavailable->count(), 2) << "the day whole, and its one sitting";
    EXPECT_EQ(unavailable->item(1)->text(), sitting);
    // Item 1 stands for the one sitting, so the saved entry must hold the hour as well as the
    // date. Item 0 would bar the whole day.
    unavailable->item(1)->setCheckState(Qt::Checked);
    click(&window, teachersNames::saveButton);

    const QList<Teacher> teachers = loadTeachers(db.store());
    ASSERT_EQ(teachers.size(), 1);
    EXPECT_EQ(teachers[0].branch, u"Fizik"_s);
    EXPECT_EQ(teachers[0].dutyLimit, 3);
    EXPECT_EQ(teachers[0].unavailable, (QList<Unavailable>{{korvel::registry::examDate(monday), u"1. Ders"_s}}));
    EXPECT_EQ(control<QTreeWidget>(&window, teachersNames::teacherList)->topLevelItemCount(), 1);
}

TEST_F(InvigilationWindows, AStaffListWithABadRowChangesNothingAndSaysWhy)
{
    saveTeacher(db.store(), {0, u"Kayıtlı Öğretmen"_s, u"Tarih"_s, 0, false, {}});
    const QString path = db.folder() + u"/personel.csv"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(u"Adı Soyadı;Branşı\nAyşe Kara;Fizik\n;Kimya\n"_s.toUtf8());
    // Closed by hand because file lives until the test ends, and the import below must find the
    // text already written.
    file.close();
    TeachersWindow window(services);
    window.show();
    dialogs.answerChooser(path);
    click(&window, teachersNames::importButton);

    EXPECT_EQ(dialogs.errors(),
        QStringList{u"Öğretmen listesinin 3. satırında branş (\"Kimya\") var ama ad yok. "
                    "Kayıtlı öğretmenler değiştirilmedi."_s});
    // The row above the bad one is valid, but the list is refused as a whole, so only the teacher
    // saved at the start is there.
    EXPECT_EQ(loadTeachers(db.store()).size(), 1);
}

TEST_F(InvigilationWindows, AssignSwapRefusedAndPrints)
{
    // Two teachers for two halls of one sitting: both get a duty and nobody is left over, which is
    // why the replacement box below is empty.
    saveTeacher(db.store(), {0, u"Ayşe Kara"_s, u"Fizik"_s, 0, false, {}});
    saveTeacher(db.store(), {0, u"Veli Ak"_s, u"Tarih"_s, 0, false, {}});
    InvigilationWindow window(services);
    window.show();
    click(&window, invigilationNames::assignButton);
    EXPECT_EQ(dialogs.lastMessage(),
        u"Gözetmenler atandı: 0 görev korundu, 2 yeni görev verildi, 0 görev kaldırıldı. Her salonda gereken sayıda "
        "gözetmen var; hiçbir öğretmen bir oturumda iki salonda, giremeyeceği bir oturumda ya da görev sınırının "
        "üstünde değil."_s);
    auto *duties = control<QTreeWidget>(&window, invigilationNames::dutyList);
    ASSERT_EQ(duties->topLevelItemCount(), 2);

    duties->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(control<QComboBox>(&window, invigilationNames::replacement)->count(), 0)
        << "the only other teacher is in the other hall";
    // With no candidate to choose, the click ends in a message and no duty changes.
    click(&window, invigilationNames::replaceButton);
    EXPECT_EQ(dialogs.lastMessage(), u"Bir görev ve yerine atanacak öğretmeni seçiniz."_s);

    // A swap takes two duties. These two belong to the same sitting, so the teachers only trade
    // halls and the list still has two rows.
    duties->topLevelItem(1)->setSelected(true);
    click(&window, invigilationNames::swapButton);
    EXPECT_EQ(duties->topLevelItemCount(), 2);

    // A third hall needs a third teacher: the run says so and keeps the two duties.
    InvigilationSettings settings = loadSettings(db.store());
    // A101 now needs two and A102 still needs one, three in all for two teachers, so the next run
    // is one short. The open window picks up the saved settings when it runs again.
    settings.perHall.insert(u"A101"_s, 2);
    saveSettings(db.store(), settings);
    click(&window, invigilationNames::assignButton);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(
        u"Gözetmenler atanamadı; hiçbir görev değiştirilmedi. Eksik kalan salonlar:\n%1 - A101: 1 gözetmen eksik"_s.arg(
            sitting)))
        << dialogs.lastMessage().toStdString();
    EXPECT_EQ(loadDuties(db.store()).size(), 2);

    click(&window, invigilationNames::chartButton);
    ASSERT_EQ(preview.shownCount(), 1);
    const auto &chart = preview.last().pages.first();
    EXPECT_NE(chart.findText(u"GÖZETMEN GÖREV ÇİZELGESİ"_s), nullptr);
    EXPECT_NE(chart.findText(u"Ayşe Kara"_s), nullptr);
    EXPECT_TRUE(chart.findText(u"A101"_s) || chart.findText(u"A102"_s));

    // No teacher is picked here, and the result has one page for each of the two teachers on duty.
    click(&window, invigilationNames::noticeButton);
    ASSERT_EQ(preview.last().pageCount(), 2) << "a notice per teacher with a duty";
    EXPECT_NE(preview.last().pages[0].findText(u"Tebliğ Eden"_s), nullptr);
    EXPECT_NE(preview.last().pages[0].findText(u"Tebellüğ Eden"_s), nullptr);

    click(&window, invigilationNames::hallListButton);
    EXPECT_NE(preview.last().pages.first().findText(u"SALON GÖZETMEN LİSTESİ"_s), nullptr);

    // The raised number for A101 is still in force while the hall has one invigilator, so the
    // audit finds that rule broken in exactly one place.
    click(&window, invigilationNames::auditButton);
    EXPECT_TRUE(dialogs.lastMessage().contains(u"✗ Her salonda gereken sayıda gözetmen var: 1 yerde bozuluyor"_s))
        << dialogs.lastMessage().toStdString();
}

} // namespace
