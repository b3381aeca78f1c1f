/*
 * Drives the exam calendar window through its named controls and checks the outcome in the rows it
 * lists, in the sinav_takvimi table and in the dialogs it showed. Rows put in through addExam() go
 * straight to the store, so the window can list them only after reading the table again. click()
 * returns once the handler has run, so a delete case sets the answer to the question before it
 * clicks.
 */
#include "WindowFixture.h"
#include "examweek/ExamCalendar.h"
#include "examweek/ExamTakers.h"
#include "examweek/windows/ExamCalendarWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace examCalendarNames = korvel::examweek::examCalendarNames;
using korvel::examweek::ExamCalendarWindow;

namespace {

class CalendarWindow : public korvel::testing::WindowFixture
{
protected:
    QComboBox *list(const QString &name) { return control<QComboBox>(&window, name); }
    QTreeWidget *exams() { return control<QTreeWidget>(&window, examCalendarNames::examList); }
    void click(const QString &name) { control<QPushButton>(&window, name)->click(); }

    void addExam(const QString &subject, const QString &date, const QString &term, const QString &number)
    {
        // The hour is fixed at "3. Ders", so the cases tell their exams apart by the other four
        // values.
        korvel::examweek::addExam(db.store(), {subject, date, u"3. Ders"_s, term, number});
    }

    // The listed rows, their columns joined by "|".
    QStringList listed()
    {
        // A row has six cells: the five values of the exam, then who sits it. The last one is
        // empty for an exam saved without levels or classes, which is why many expected strings
        // end in "|".
        QStringList rows;
        for (int row = 0; row < exams()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = exams()->topLevelItem(row);
            QStringList cells;
            for (int column = 0; column < item->columnCount(); ++column)
                cells << item->text(column);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Earlier selections have to stay, because the delete test selects rows 4 and 5 with two calls
    // and expects both to count.
    void select(int row) { exams()->topLevelItem(row)->setSelected(true); }

    // Built before a test body runs. Rows a test adds before show() therefore appear only if the
    // window loads them at show() or later, not in its constructor.
    ExamCalendarWindow window{services};
};

TEST_F(CalendarWindow, StartsOnTheFirstItemsAndStoresTheExamWithTheShortDate)
{
    window.show();
    EXPECT_EQ(control<QDateEdit>(&window, examCalendarNames::date)->date(), today) << "the calendar opens at today";
    EXPECT_EQ(list(examCalendarNames::subject)->currentText(), u"Matematik"_s);
    EXPECT_EQ(list(examCalendarNames::hour)->count(), 12);
    EXPECT_EQ(list(examCalendarNames::examNumber)->itemText(9), u"10. Yazılı"_s);

    // The trailing apostrophe is deliberate input: it would end a quoted SQL value too early if
    // the text were pasted into the statement, so the name has to come back from the table
    // unchanged.
    list(examCalendarNames::subject)->setCurrentText(u"Din Kültürü ve Ahlak Bilgisi'"_s);
    control<QDateEdit>(&window, examCalendarNames::date)->setDate(QDate(2027, 1, 8));
    list(examCalendarNames::hour)->setCurrentText(u"12. Ders"_s);
    list(examCalendarNames::term)->setCurrentText(u"2. Dönem"_s);
    click(examCalendarNames::saveButton);

    // Worked out with the default locale instead of written as a literal, so the expectation
    // follows the machine's short date format.
    const QString date = QLocale().toString(QDate(2027, 1, 8), QLocale::ShortFormat);
    const auto rows = db.store().query(u"select * from sinav_takvimi"_s);
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.text(examCalendarNames::subject), u"Din Kültürü ve Ahlak Bilgisi'"_s);
    EXPECT_EQ(rows.text(examCalendarNames::date), date);
    EXPECT_EQ(rows.text(examCalendarNames::hour), u"12. Ders"_s);
    EXPECT_EQ(rows.text(examCalendarNames::term), u"2. Dönem"_s);
    // The test never touches the number list, so the first item is what gets saved.
    EXPECT_EQ(rows.text(examCalendarNames::examNumber), u"1. Yazılı"_s);
    EXPECT_EQ(listed(), QStringList{u"Din Kültürü ve Ahlak Bilgisi'|"_s + date + u"|12. Ders|2. Dönem|1. Yazılı|"_s});
    EXPECT_TRUE(dialogs.shown().isEmpty());

    click(examCalendarNames::saveButton);
    EXPECT_EQ(listed().size(), 2) << "the same exam saved twice is listed twice";
}

TEST_F(CalendarWindow, DeletingOneExamDeletesEveryExamOfTheSameSubjectTermAndNumber)
{
    addExam(u"Matematik"_s, u"10.01.2027"_s, u"1. Dönem"_s, u"1. Yazılı"_s);
    addExam(u"Fizik"_s, u"11.01.2027"_s, u"1. Dönem"_s, u"1. Yazılı"_s);
    addExam(u"Matematik"_s, u"12.01.2027"_s, u"1. Dönem"_s, u"2. Yazılı"_s);
    addExam(u"Matematik"_s, u"13.01.2027"_s, u"2. Dönem"_s, u"1. Yazılı"_s);
    addExam(u"Matematik"_s, u"20.03.2027"_s, u"1. Dönem"_s, u"1. Yazılı"_s);
    addExam(u"Tarih'"_s, u"21.03.2027"_s, u"1. Dönem"_s, u"1. Yazılı"_s);
    window.show();
    // Row 4 is the Matematik exam of 20.03 and row 5 is Tarih'. Row 0, Matematik of 10.01, has the
    // same subject, term and number as row 4 and goes with it although its date differs: 6 rows
    // less 3 leaves 3.
    select(4);
    select(5);
    dialogs.answerQuestion(true);
    click(examCalendarNames::deleteChosenButton);

    EXPECT_EQ(dialogs.shown().first().title, u"Sınavlar"_s);
    EXPECT_EQ(dialogs.questions(), QStringList{u"SINAV Silme İşlemine Devam Edilsin mi?"_s});
    // Each of the two remaining Matematik rows differs from the deleted one in a single value, the
    // number in one and the term in the other, so a match on fewer columns would fail here.
    EXPECT_EQ(listed(),
        (QStringList{u"Fizik|11.01.2027|3. Ders|1. Dönem|1. Yazılı|"_s,
            u"Matematik|12.01.2027|3. Ders|1. Dönem|2. Yazılı|"_s,
            u"Matematik|13.01.2027|3. Ders|2. Dönem|1. Yazılı|"_s}));
    EXPECT_EQ(db.count(u"sinav_takvimi"_s), 3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(CalendarWindow, DeleteAnsweredNoKeepsEveryExam)
{
    addExam(u"Fizik"_s, u"11.01.2027"_s, u"1. Dönem"_s, u"1. Yazılı"_s);
    window.show();
    select(0);
    dialogs.answerQuestion(false);
    click(examCalendarNames::deleteChosenButton);
    EXPECT_EQ(db.count(u"sinav_takvimi"_s), 1);
    EXPECT_EQ(dialogs.messages(), QStringList{u"İşlem İptal Edildi."_s});
}

TEST_F(CalendarWindow, DeleteWithNothingSelectedDeletesNothingAndReloads)
{
    // Shown while the table is still empty. The exam added afterwards can reach the list only
    // through the reload that the delete button causes, which is what the last check counts on.
    window.show();
    addExam(u"Fizik"_s, u"11.01.2027"_s, u"1. Dönem"_s, u"1. Yazılı"_s);
    dialogs.answerQuestion(true);
    click(examCalendarNames::deleteChosenButton);
    EXPECT_EQ(db.count(u"sinav_takvimi"_s), 1);
    EXPECT_EQ(listed().size(), 1);
}

TEST_F(CalendarWindow, StoresTheTickedLevelsOrElseTheTickedClassesWithTheExam)
{
    // Four classes give two levels, 9 and HAZIRLIK, but only three entries in the class list, as
    // 9/YOK is left out.
    for (const QString &name : {u"9/A"_s, u"9/B"_s, u"9/YOK"_s, u"HAZIRLIK/A"_s})
        db.addStudent(name, 1);
    window.show();
    auto *levels = control<QListWidget>(&window, examCalendarNames::levels);
    auto *classes = control<QListWidget>(&window, examCalendarNames::classes);
    ASSERT_EQ(levels->count(), 2) << "9 and HAZIRLIK";
    EXPECT_EQ(classes->count(), 3) << "the placeholder class sits no exam";
    // Level 9 and class HAZIRLIK/A are ticked together for the first save. The level wins, and the
    // class is not stored with that exam.
    levels->item(0)->setCheckState(Qt::Checked);
    classes->item(2)->setCheckState(Qt::Checked);
    click(examCalendarNames::saveButton);
    // The class tick is still set, so with no level ticked the second save falls back to
    // HAZIRLIK/A. That gives the two different takers expected below, in the order of the exams.
    levels->item(0)->setCheckState(Qt::Unchecked);
    list(examCalendarNames::subject)->setCurrentText(u"Fizik"_s);
    click(examCalendarNames::saveButton);

    const auto exams = korvel::examweek::allExams(db.store());
    EXPECT_EQ(korvel::examweek::takersOf(db.store(), exams),
        (QList<korvel::examweek::Takers>{{{u"9"_s}, {}}, {{}, {u"HAZIRLIK/A"_s}}}));
    EXPECT_TRUE(listed().last().endsWith(u"|HAZIRLIK/A"_s)) << listed().last().toStdString();
}

} // namespace
