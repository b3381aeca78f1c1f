/*
 * Drives the student records window and the list of arranged students over one store, to show that
 * special seating needs typed in the first are saved, read back and listed in the second. The
 * fixture stores three students and one hall. The test saves through the records window, opens the
 * list only after that, and removes one arrangement there. The last check reads the store itself,
 * so the result does not rest on what a window displays.
 */
#include "WindowFixture.h"
#include "registry/StudentArrangements.h"
#include "registry/windows/ArrangedStudentsWindow.h"
#include "registry/windows/StudentRecordsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace studentRecordsNames = korvel::registry::studentRecordsNames;
namespace arrangedStudentsNames = korvel::registry::arrangedStudentsNames;

namespace {

class ArrangementsWindow : public korvel::testing::WindowFixture
{
protected:
    ArrangementsWindow()
    {
        db.addStudent(u"9/A"_s, 101, u"Ali"_s, u"Kaya"_s);
        db.addStudent(u"9/A"_s, 102, u"Ayşe"_s, u"Demir"_s);
        db.addStudent(u"10/B"_s, 201, u"Can"_s, u"Şahin"_s);
        db.store().exec(u"insert into salon (salon_no, salon_yeri, salon_kati, bina, kapasitesi, tipi, "
                        "ilk_sira_sayisi) values (1, 'Kütüphane', 'Zemin Kat', '', 20, 'A', 4)"_s);
    }

    // The class is set first because the number box depends on it; numberIndex counts within that
    // class, so 0 in 9/A is student 101.
    void choose(korvel::registry::StudentRecordsWindow &window, const QString &className, int numberIndex)
    {
        auto *classes = control<QComboBox>(&window, studentRecordsNames::arrangedClass);
        classes->setCurrentIndex(classes->findText(className));
        control<QComboBox>(&window, studentRecordsNames::arrangedNumber)->setCurrentIndex(numberIndex);
    }
};

} // namespace

TEST_F(ArrangementsWindow, AStudentsNeedsAreSavedShownAgainAndListedWithEveryArrangedStudent)
{
    korvel::registry::StudentRecordsWindow records(services);
    records.show();
    choose(records, u"9/A"_s, 0);
    auto *hall = control<QComboBox>(&records, studentRecordsNames::arrangedHall);
    hall->setCurrentIndex(hall->findText(u"Kütüphane"_s));
    control<QCheckBox>(&records, studentRecordsNames::frontRow)->setChecked(true);
    auto *apart = control<QLineEdit>(&records, studentRecordsNames::apartFrom);

    // The first two saves are refused and the third goes through: "onbir" is no number, 999 has no
    // student, 201 exists in 10/B. The messages are compared once after the three clicks, so their
    // order counts too.
    apart->setText(u"201, onbir"_s);
    control<QPushButton>(&records, studentRecordsNames::saveArrangementButton)->click();
    apart->setText(u"999"_s);
    control<QPushButton>(&records, studentRecordsNames::saveArrangementButton)->click();
    apart->setText(u"201"_s);
    control<QPushButton>(&records, studentRecordsNames::saveArrangementButton)->click();
    EXPECT_EQ(dialogs.messages(),
        (QStringList{u"\"Yanında Oturmasın\" kutusuna okul numaraları yazılmalı: onbir"_s,
            u"999 Numaralı Öğrenci Bulunamadı"_s, u"Özel Düzenleme Kaydedildi"_s}));

    // Another student and back: the boxes show what is stored.
    choose(records, u"9/A"_s, 1);
    EXPECT_FALSE(control<QCheckBox>(&records, studentRecordsNames::frontRow)->isChecked());
    EXPECT_EQ(apart->text(), QString());
    choose(records, u"9/A"_s, 0);
    EXPECT_TRUE(control<QCheckBox>(&records, studentRecordsNames::frontRow)->isChecked());
    EXPECT_EQ(hall->currentText(), u"Kütüphane"_s);
    EXPECT_EQ(apart->text(), u"201"_s);

    korvel::registry::ArrangedStudentsWindow list(services);
    list.show();
    auto *rows = control<QTreeWidget>(&list, arrangedStudentsNames::studentList);
    // Two rows, though only 101 was edited: keeping 101 apart from 201 binds 201 as well. The
    // ASSERT stops the test before texts() could use a missing row.
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    auto texts = [rows](int row) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << rows->topLevelItem(row)->text(c);
        return cells;
    };
    EXPECT_EQ(texts(0),
        (QStringList{u"9/A"_s, u"101"_s, u"Ali Kaya"_s, u"Salon: Kütüphane, ön sıra, yanında oturmasın: 201"_s}));
    EXPECT_EQ(texts(1), (QStringList{u"10/B"_s, u"201"_s, u"Can Şahin"_s, u"yanında oturmasın: 101"_s}));

    // Removing the second student's takes the pair away from both.
    rows->setCurrentItem(rows->topLevelItem(1));
    // The answer is set before the click because click() runs its handler before it returns.
    dialogs.answerQuestion(true);
    control<QPushButton>(&list, arrangedStudentsNames::removeButton)->click();
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    EXPECT_EQ(texts(0).last(), u"Salon: Kütüphane, ön sıra"_s);
    EXPECT_TRUE(korvel::registry::loadArrangements(db.store())[101].apartFrom.isEmpty());
}
