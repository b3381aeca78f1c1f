/*
 * Drives the E-Okul import window as a user would, with scripted dialogs and a temporary store,
 * and checks what ends up in the database and on the screen. A test writes the files, sets their
 * paths and the answer to the question, and then clicks import, which has run to its end when the
 * click returns. A refused file, a bad row or a "no" must leave the two old students as they were
 * and give the window its buttons back. FifoUnblocker keeps a test from hanging should the import
 * open a named pipe.
 */
#include "../import_fixtures.h"
#include "WindowFixture.h"
#include "registry/windows/EokulImportWindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace eokulImportNames = korvel::registry::eokulImportNames;
using korvel::registry::EokulImportWindow;
using namespace korvel::testing;

namespace {

// Opens the FIFO for a moment once `after` has passed (unless the test ended
// first), so that whoever is blocked opening it goes on.
class FifoUnblocker
{
public:
    // The path is encoded in the calling thread and the lambda owns the result, so the thread does
    // not depend on the caller's QString.
    FifoUnblocker(const QString &fifo, std::chrono::milliseconds after)
        : m_thread([this, path = QFile::encodeName(fifo), after] {
            std::unique_lock lock(m_mutex);
            // The predicate covers a test that ends before the wait begins, and wake-ups without a
            // notify. It is true when the test ended within the time, and the FIFO is then left
            // alone.
            if (m_ended.wait_for(lock, after, [this] { return m_done; }))
                return;
            // On Linux a FIFO opened for both reading and writing does not wait for another end,
            // and it counts as the writer a blocked reader is waiting for.
            const int fd = ::open(path.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }

    ~FifoUnblocker()
    {
        {
            // Set under the mutex, so the thread cannot miss the change between testing the flag
            // and falling asleep. The lock is released before the notify, so the woken thread can
            // take it at once.
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        // The thread uses the members, so it must have ended before they are destroyed.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    // Declared last: members are initialised in the order of declaration, and the thread uses the
    // three above as soon as it starts.
    std::thread m_thread;
};

class EokulWindowTest : public WindowFixture
{
protected:
    // The two old students are the mark of an untouched database: numbers() gives 900 and 0 until
    // an import succeeds. The row in tablo places student 900 and has to outlive the import.
    EokulWindowTest()
    {
        db.addStudent(u"12/C"_s, 900, u"Eski"_s, u"Öğrenci"_s);
        db.addStudent(u"12/YOK"_s, 0, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
        db.store().exec(
            u"insert into tablo (sinif, dagitim_adi, ogr_no) values (?, ?, ?)"_s, {u"12/C"_s, u"Eski Dağıtım"_s, 900});
    }

    // Class list with 9/A (3 students) before 10/A (2): the student list holds 10/A first.
    void writeFiles(const QList<QStringList> &students)
    {
        writeSheet(classFile,
            {cells({{1, u"Sınıf Listesi"_s}}), eokulClass(u"-9. Sınıf / A Şubesi"_s, 1, 2, u"3"_s),
                eokulClass(u"-10. Sınıf / A Şubesi"_s, 1, 1, u"2"_s)});
        writeSheet(studentFile, students);
        control<QLineEdit>(&window, eokulImportNames::classFile)->setText(classFile);
        control<QLineEdit>(&window, eokulImportNames::studentFile)->setText(studentFile);
    }

    QString step() { return control<QLabel>(&window, eokulImportNames::step)->text(); }
    // Sorted by rowid, so the expectations also cover the order in which the rows were stored.
    QStringList numbers() { return db.store().query(u"select ogr_no from ogrenciler order by rowid"_s).firstColumn(); }

    // isVisibleTo asks whether a control would show if the window did, so this holds in tests that
    // never show the window as well. The window flag must be off again too once an import is over,
    // however it ended.
    void expectIdle()
    {
        EXPECT_TRUE(control<QPushButton>(&window, eokulImportNames::closeButton)->isVisibleTo(&window));
        EXPECT_TRUE(control<QPushButton>(&window, eokulImportNames::importButton)->isVisibleTo(&window));
        EXPECT_FALSE(control<QProgressBar>(&window, eokulImportNames::overallBar)->isVisibleTo(&window));
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::CustomizeWindowHint));
    }

    void import() { control<QPushButton>(&window, eokulImportNames::importButton)->click(); }

    EokulImportWindow window{services};
    // Paths only: no file is behind them until a test writes one, through writeFiles or by hand.
    QString classFile = db.folder() + u"/sinif_listesi.xls"_s;
    QString studentFile = db.folder() + u"/ogrenci_listesi.xls"_s;
};

} // namespace

TEST_F(EokulWindowTest, ReplacesTheStudentsAndKeepsThePlacements)
{
    window.show();
    // Blocks of 2 and 3 fit the counts in sorted order: 101 and 102 go to 10/A, and 103 to 105 go
    // to 9/A, though the class list names 9/A first.
    writeFiles(eokulStudentList({2, 3}, 101));
    dialogs.answerQuestion(true);
    import();

    // The one question is the summary of what will be stored.
    ASSERT_EQ(dialogs.shown().size(), 1);
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions()[0].contains(u"2 sınıfta 5 öğrenci"_s)) << dialogs.questions()[0].toStdString();
    // The summary uses the school's order, 9 before 10, while the rows checked below are stored in
    // the student list's order, 10/A first.
    EXPECT_TRUE(dialogs.questions()[0].contains(u"9/A: 3, 10/A: 2"_s)) << dialogs.questions()[0].toStdString();
    const auto rows
        = db.store().query(u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti from ogrenciler order by rowid"_s);
    ASSERT_EQ(rows.recordCount(), 5);
    EXPECT_EQ(rows.textAt(0, 0), u"10/A"_s);
    EXPECT_EQ(rows.textAt(1, 1), u"102"_s);
    EXPECT_EQ(rows.textAt(2, 0), u"9/A"_s);
    EXPECT_EQ(rows.textAt(2, 1), u"103"_s);
    EXPECT_EQ(rows.textAt(2, 2), u"Ad103"_s);
    EXPECT_EQ(rows.textAt(2, 3), u"Soyad103"_s);
    EXPECT_EQ(rows.textAt(2, 4), u"Erkek"_s);
    // The placement of student 900 stays although the student is no longer stored.
    EXPECT_EQ(db.count(u"tablo"_s), 1);
    EXPECT_EQ(backupOperations(), QStringList{u"E-Okul aktarımı"_s});

    // What was stored stays in sight: both lists filled, both bars full.
    EXPECT_EQ(step(), u"Kayıtlar Eklendi"_s);
    EXPECT_EQ(control<QTreeWidget>(&window, eokulImportNames::classList)->topLevelItemCount(), 2);
    EXPECT_EQ(control<QTreeWidget>(&window, eokulImportNames::studentList)->topLevelItemCount(), 5);
    EXPECT_EQ(control<QProgressBar>(&window, eokulImportNames::classBar)->value(), 100);
    EXPECT_EQ(control<QProgressBar>(&window, eokulImportNames::studentBar)->value(), 100);
    EXPECT_EQ(control<QLineEdit>(&window, eokulImportNames::classFile)->text(), classFile);
    expectIdle();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(EokulWindowTest, ABadSchoolNumberLeavesTheOldStudentsInPlace)
{
    auto students = eokulStudentList({2, 3}, 101);
    // Index 5 is sheet row 6, student 104, whose number becomes "1O5" with a letter O. Three good
    // students come before it, so this also shows that none is stored before the whole list has
    // been read.
    students[5][1] = u"1O5"_s;
    writeFiles(students);
    import();

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(u"6. satırında okul numarası \"1O5\""_s))
        << dialogs.errors()[0].toStdString();
    EXPECT_EQ(numbers(), (QStringList{u"900"_s, u"0"_s}));
    // What was read stays on screen, sorted, so the user can see where it stopped.
    const auto *classes = control<QTreeWidget>(&window, eokulImportNames::classList);
    ASSERT_EQ(classes->topLevelItemCount(), 2);
    // Text order puts 10/A first. The columns after the name hold the count, the boys and the
    // girls, for 9/A 3, 1 and 2.
    EXPECT_EQ(classes->topLevelItem(0)->text(0), u"10/A"_s);
    EXPECT_EQ(classes->topLevelItem(1)->text(1), u"3"_s);
    EXPECT_EQ(classes->topLevelItem(1)->text(2), u"1"_s);
    EXPECT_EQ(classes->topLevelItem(1)->text(3), u"2"_s);
    expectIdle();
}

TEST_F(EokulWindowTest, AMissingFileIsReportedAndTheWindowComesBack)
{
    // The class list is read to its end before the student list is found missing.
    writeFiles(eokulStudentList({2, 3}, 101));
    control<QLineEdit>(&window, eokulImportNames::studentFile)->setText(db.folder() + u"/yok.xls"_s);
    import();

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(u"yok.xls\" dosyası bulunamadı."_s));
    EXPECT_EQ(numbers(), (QStringList{u"900"_s, u"0"_s}));
    expectIdle();
    // The class list was read in full, yet the bar is back at 0 and the step shows just the dots.
    EXPECT_EQ(step(), u"..."_s);
    EXPECT_EQ(control<QProgressBar>(&window, eokulImportNames::classBar)->value(), 0);
}

TEST_F(EokulWindowTest, BlocksThatDoNotFitTheirCountsAskFirst)
{
    // The export's 10/A has three students and its 9/A two, against counts of 2 and 3.
    writeFiles(eokulStudentList({3, 2}, 101));

    // Both sides add up to 5, so the mismatch shows only per block. A "no" here must cancel with
    // nothing stored.
    dialogs.answerQuestion(false);
    import();
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions()[0].contains(u"10/A: mevcut 2, öğrenci listesinde 3"_s));
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem İptal Edildi."_s);
    EXPECT_EQ(numbers(), (QStringList{u"900"_s, u"0"_s}));
    expectIdle();

    dialogs.answerQuestion(true);
    import();
    // After a "yes" the same files go in, and the old 900 and 0 are replaced as a whole.
    EXPECT_EQ(numbers(), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s}));
    EXPECT_EQ(step(), u"Kayıtlar Eklendi"_s);
}

TEST_F(EokulWindowTest, BrowseFillsThePathUnlessCancelled)
{
    dialogs.answerChooser(u"/okul/ogrenciler.xls"_s);
    control<QPushButton>(&window, eokulImportNames::studentBrowseButton)->click();
    // An empty path stands for a cancelled chooser; the path from the first click has to survive
    // it.
    dialogs.answerChooser(QString());
    control<QPushButton>(&window, eokulImportNames::studentBrowseButton)->click();
    dialogs.answerChooser(u"/okul/siniflar.xls"_s);
    control<QPushButton>(&window, eokulImportNames::classBrowseButton)->click();

    EXPECT_EQ(control<QLineEdit>(&window, eokulImportNames::studentFile)->text(), u"/okul/ogrenciler.xls"_s);
    EXPECT_EQ(control<QLineEdit>(&window, eokulImportNames::classFile)->text(), u"/okul/siniflar.xls"_s);
}

// E-Okul's own shapes: a title with a year range, captions with one and two
// blanks, a header row naming the columns, a line saved as Windows-1254.
TEST_F(EokulWindowTest, TheSummaryComesBeforeAnythingIsDeleted)
{
    // The title has a dash in "2025-2026" and the totals row has a number in the count column, but
    // neither holds a caption, so two classes are read.
    writeSheet(classFile,
        {cells({{1, u"2025-2026 Eğitim Öğretim Yılı Şube Listesi"_s}}),
            eokulClass(u"AL -  9. Sınıf / B Şubesi"_s, 1, 0, u"1"_s),
            eokulClass(u"AL - 10. Sınıf / A Şubesi"_s, 0, 1, u"1"_s), cells({{1, u"TOPLAMLAR :"_s}, {14, u"2"_s}})});
    // The number, name, surname and gender are in columns 2 to 5 here, not in 2, 4, 9 and 14 as
    // eokulStudent places them, so the reader has to find them by the header row.
    QByteArray students = u"S.No;Öğrenci No;Adı;Soyadı;Cinsiyeti\r\n1;0215;Ayşe;Kaya;Kız\r\nToplam\r\n"_s.toUtf8();
    // 0xDE is Ş in Windows-1254 and, followed by "a", not valid UTF-8, while the lines before it
    // are UTF-8: one encoding for the whole file would spoil one part or the other. The literal is
    // split because a hex escape runs on over hex digits and would take in the "a" of "ahin".
    students += "2;301;Ali;\xDE"
                "ahin;Erkek\r\n";
    QFile file(studentFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(students);
    file.close();
    control<QLineEdit>(&window, eokulImportNames::classFile)->setText(classFile);
    control<QLineEdit>(&window, eokulImportNames::studentFile)->setText(studentFile);

    dialogs.answerQuestion(false);
    import();
    ASSERT_EQ(dialogs.questions().size(), 1);
    const QString summary = dialogs.questions()[0];
    // Both orders meet in this test: the summary lists 9/B first, but the first block of the
    // student list belongs to 10/A, as the stored rows show further down.
    EXPECT_TRUE(summary.contains(u"9/B: 1, 10/A: 1"_s)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"okul numarası B, adı C, soyadı D, cinsiyeti E"_s)) << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"öğrenci listesinde 4."_s)) << summary.toStdString();
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem İptal Edildi."_s);
    EXPECT_EQ(numbers(), (QStringList{u"900"_s, u"0"_s}));
    expectIdle();

    dialogs.answerQuestion(true);
    import();
    // 0215 is stored as 215, without its leading zero, and the surname comes out as Şahin, so the
    // Windows-1254 line was decoded as such.
    EXPECT_EQ(db.store()
                  .query(u"select sinif || '|' || ogr_no || '|' || ogr_soyadi from ogrenciler order by rowid"_s)
                  .firstColumn(),
        (QStringList{u"10/A|215|Kaya"_s, u"9/B|301|Şahin"_s}));
    EXPECT_EQ(step(), u"Kayıtlar Eklendi"_s);
}

// The class list counts 5 students; a student list whose numbers are in no
// column the header names holds none of them.
TEST_F(EokulWindowTest, AStudentListWithoutStudentsIsRefusedUnasked)
{
    writeFiles({cells({{1, u"Sıra"_s}, {2, u"Öğrenci No"_s}}), cells({{1, u"Toplam"_s}})});
    import();

    EXPECT_TRUE(dialogs.questions().isEmpty());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(u"Öğrenci listesinde öğrenci bulunamadı: sınıf listesi 5 öğrenci "
                                               "bildiriyor"_s))
        << dialogs.errors()[0].toStdString();
    EXPECT_EQ(numbers(), (QStringList{u"900"_s, u"0"_s}));
    // The refusal comes before the backup that an accepted import makes, so no entry is left for
    // an import that never began to store.
    EXPECT_TRUE(backupOperations().isEmpty());
    expectIdle();
}

// A FIFO blocks whoever opens it until a writer comes. Should the import open
// it, the writer that comes after a second unblocks it, and the import then
// reports something other than the refusal.
TEST_F(EokulWindowTest, AFifoIsRefusedBeforeItIsOpened)
{
    writeFiles(eokulStudentList({2, 3}, 101));
    const QString fifo = db.folder() + u"/boru.xls"_s;
    // The mode lets the owner read and write, so a refusal cannot be put down to missing
    // permissions.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    control<QLineEdit>(&window, eokulImportNames::classFile)->setText(fifo);
    // It has to exist before the import starts: an import blocked on the FIFO would hold up this
    // thread, and nothing after it would run. When the test ends in time, the destructor wakes the
    // waiting thread instead of sitting out the second.
    const FifoUnblocker unblocker(fifo, std::chrono::seconds(1));
    window.show();
    import();

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.errors()[0],
        u"\"%1\" bir dosya değil, adlandırılmış bir boru (FIFO); okunmadı. Diskte kayıtlı "
        "bir hesap tablosu dosyası seçin."_s.arg(fifo));
    EXPECT_EQ(numbers(), (QStringList{u"900"_s, u"0"_s}));
    expectIdle();
    // The window answers: the next import with real files goes through.
    control<QLineEdit>(&window, eokulImportNames::classFile)->setText(classFile);
    // The student path is still the one writeFiles set, so with the class path restored both files
    // are real again and the import can replace the old students.
    dialogs.answerQuestion(true);
    import();
    EXPECT_EQ(numbers(), (QStringList{u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s}));
}
