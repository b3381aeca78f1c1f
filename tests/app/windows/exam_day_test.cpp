/*
 * Plays an exam day from beginning to end through the program's own windows: import the school,
 * store the halls, distribute the pupils, print the lists. One table of twelve pupils is both the
 * source of the generated spreadsheet files and the yardstick for every later result. Each step
 * works on what the one before left in the database, so their order cannot be changed. The seating
 * is read back from the database once, and the printed pages are then compared with it.
 */
#include "BiffFixture.h"
#include "QStringPrinter.h"
#include "WindowFixture.h"
#include "app/Shell.h"
#include "distribution/windows/DistributionWizard.h"
#include "prints/windows/ControlListsWindow.h"
#include "prints/windows/ListsWindow.h"
#include "registry/windows/EokulImportWindow.h"
#include "rooms/windows/HallsWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <algorithm>

using namespace Qt::StringLiterals;
namespace hallsNames = korvel::rooms::hallsNames;
namespace eokulImportNames = korvel::registry::eokulImportNames;
namespace listsNames = korvel::prints::listsNames;
namespace controlListsNames = korvel::prints::controlListsNames;
namespace distributionWizardNames = korvel::distribution::distributionWizardNames;
using korvel::app::Shell;
using korvel::app::WindowId;

namespace {

struct Pupil
{
    // Level and section in one, as in "10/A": the part before the slash is the level that the
    // seating keeps apart.
    QString sinif;
    int number;
    QString name;
    QString surname;
    QString gender;

    QString fullName() const { return name + u' ' + surname; }
};

// The school as E-Okul exports it: the student list holds the classes in their sorted order.
const QList<Pupil> school = {
    {u"10/A"_s, 201, u"Ayşe"_s, u"Yılmaz"_s, u"Kız"_s},
    {u"10/A"_s, 202, u"Mehmet Ali"_s, u"Öztürk"_s, u"Erkek"_s},
    {u"10/A"_s, 203, u"Çağla"_s, u"Şahin"_s, u"Kız"_s},
    {u"10/A"_s, 204, u"İbrahim"_s, u"Güneş"_s, u"Erkek"_s},
    {u"10/A"_s, 205, u"Zeynep"_s, u"Doğan"_s, u"Kız"_s},
    {u"9/A"_s, 101, u"Emre"_s, u"Kaya"_s, u"Erkek"_s},
    {u"9/A"_s, 102, u"Elif"_s, u"Çelik"_s, u"Kız"_s},
    {u"9/A"_s, 103, u"Burak"_s, u"Aydın"_s, u"Erkek"_s},
    {u"9/A"_s, 104, u"Gülşen"_s, u"Arslan"_s, u"Kız"_s},
    {u"9/B"_s, 111, u"Oğuz"_s, u"Koç"_s, u"Erkek"_s},
    {u"9/B"_s, 112, u"Şule"_s, u"Kurt"_s, u"Kız"_s},
    {u"9/B"_s, 113, u"Ümit"_s, u"Özdemir"_s, u"Erkek"_s},
};

// Typed into the wizard, then used again to query the seats and to pick the distribution in both
// list windows, so it must be the same text everywhere.
const QString distribution = u"Dönem Sonu Ortak Sınavı"_s;

// One row of the finished distribution, joined with the pupil from the table above.
struct Seat
{
    QString hall;
    int seat;
    QString level;
    Pupil pupil;
};

class ExamDayTest : public korvel::testing::WindowFixture
{
protected:
    // Opens the window through the shell, as the program does, and returns it so that its controls
    // can be looked up by name.
    QWidget *open(WindowId id)
    {
        shell.windows().open(id);
        return &shell.windows().window(id);
    }

    void click(QWidget *window, const QString &name) { control<QAbstractButton>(window, name)->click(); }

    // The class list names the classes in school order, each with its head counts.
    void writeClassList(const QString &path)
    {
        korvel::testing::BiffFixture sheet;
        sheet.text(1, 1, u"Sınıf Listesi"_s);
        int row = 2;
        // This order differs from the student list, where 10/A comes first, so the two files
        // cannot be matched by position.
        for (const QString &sinif : {u"9/A"_s, u"9/B"_s, u"10/A"_s}) {
            // Counted from the table so that both files agree: 9/A gives 2 boys and 2 girls, 10/A
            // gives 2 and 3. Differing counts would bring a warning into the import summary.
            int boys = 0, girls = 0;
            for (const Pupil &p : school) {
                if (p.sinif == sinif)
                    ++(p.gender == u"Erkek"_s ? boys : girls);
            }
            // "9/A" is split at the slash and written as "-9. Sınıf / A Şubesi".
            sheet.text(row, 1, u"-%1. Sınıf / %2 Şubesi"_s.arg(sinif.section(u'/', 0, 0), sinif.section(u'/', 1)));
            sheet.number(row, 11, boys);
            sheet.number(row, 13, girls);
            sheet.number(row, 14, boys + girls);
            ++row;
        }
        sheet.save(path);
    }

    // A header row, then each class's students closed by one row without a school number.
    void writeStudentList(const QString &path)
    {
        korvel::testing::BiffFixture sheet;
        sheet.text(1, 1, u"Sıra"_s);
        sheet.text(1, 2, u"Öğrenci No"_s);
        int row = 2;
        // The running number in the first column goes on across classes and does not start again
        // at 1.
        for (int i = 0; i < school.size(); ++i) {
            const Pupil &p = school[i];
            sheet.number(row, 1, i + 1);
            sheet.number(row, 2, p.number);
            sheet.text(row, 4, p.name);
            sheet.text(row, 9, p.surname);
            sheet.text(row, 14, p.gender);
            ++row;
            // A class ends at the last pupil or where the next one has another class. The size is
            // tested first, so the element after the last is never read. The five pupils of 10/A
            // fill rows 2 to 6, their closing row is 7, and 9/A begins at row 8.
            if (i + 1 == school.size() || school[i + 1].sinif != p.sinif)
                sheet.text(row++, 1, u"Toplam"_s);
        }
        sheet.save(path);
    }

    // Writes both files, imports them through the form and agrees to the summary. The answer is
    // queued before the click because the question comes up during the import.
    void importSchool()
    {
        const QString classFile = db.folder() + u"/sinif_listesi.xls"_s;
        const QString studentFile = db.folder() + u"/ogrenci_listesi.xls"_s;
        writeClassList(classFile);
        writeStudentList(studentFile);
        QWidget *form = open(WindowId::EokulImport);
        control<QLineEdit>(form, eokulImportNames::classFile)->setText(classFile);
        control<QLineEdit>(form, eokulImportNames::studentFile)->setText(studentFile);
        dialogs.answerQuestion(true);
        click(form, eokulImportNames::importButton);
        form->close();
    }

    // Saves one hall. The form stays open, so it can be called again for the next one.
    void storeHall(QWidget *form, const QString &place, int capacity)
    {
        control<QComboBox>(form, hallsNames::place)->setCurrentText(place);
        control<QSpinBox>(form, hallsNames::capacity)->setValue(capacity);
        click(form, hallsNames::saveButton);
    }

    // Walks through the wizard's pages in their order: all classes, all halls, then the name and
    // the start. The forward button is the same control on each page.
    void distribute()
    {
        QWidget *wizard = open(WindowId::DistributionWizard);
        click(wizard, distributionWizardNames::addAllButton);
        click(wizard, distributionWizardNames::forwardButton);
        click(wizard, distributionWizardNames::addAllHallsButton);
        click(wizard, distributionWizardNames::forwardButton);
        control<QLineEdit>(wizard, distributionWizardNames::distributionName)->setText(distribution);
        click(wizard, distributionWizardNames::startButton);
        wizard->close();
    }

    // The distribution in seating order, each seat with the imported pupil it holds.
    QList<Seat> seats()
    {
        // Relies on the school numbers being unique; a second pupil with the same number would
        // replace the first.
        QMap<qint64, Pupil> byNumber;
        for (const Pupil &p : school)
            byNumber.insert(p.number, p);
        // Sorted by dagitim_no, not by seat number, since seat numbers begin again in each hall.
        const auto rows = db.store().query(
            u"select salon, yer_no, sinif, ogr_no, ogr_adi from tablo where dagitim_adi = ? order by dagitim_no"_s,
            {distribution});
        QList<Seat> out;
        for (int r = 0; r < rows.recordCount(); ++r) {
            // An unknown number gives an empty Pupil, so the comparisons below fail with a message
            // and nothing crashes.
            const Pupil pupil = byNumber.value(rows.numberAt(r, u"ogr_no"_s));
            EXPECT_EQ(rows.textAt(r, 2), pupil.sinif) << pupil.number;
            EXPECT_EQ(rows.textAt(r, 4), pupil.fullName()) << pupil.number;
            // The level is cut from the class: "10/A" gives "10".
            out.append({rows.textAt(r, 0), int(rows.numberAt(r, u"yer_no"_s)), pupil.sinif.section(u'/', 0, 0), pupil});
        }
        return out;
    }

    // The first cell of the list row in which this text stands: the seat number.
    static QString rowStart(const korvel::report::PreparedPage &page, const korvel::report::Primitive &cell)
    {
        // Starts from the given cell, so a text with nothing to its left returns itself.
        const korvel::report::Primitive *first = &cell;
        for (const auto &p : page.primitives) {
            // Texts belong to the same row when their boxes have exactly the same top edge; the
            // leftmost of them wins.
            if (p.kind == korvel::report::PrimitiveKind::Text && p.box.top() == cell.box.top()
                && p.box.left() < first->box.left())
                first = &p;
        }
        return first->text;
    }

    // Built from the base fixture's services, which exist by then because base classes are
    // constructed first.
    Shell shell{services};
};

} // namespace

TEST_F(ExamDayTest, ImportSeatAndPrintTheListsOfEveryHall)
{
    importSchool();
    ASSERT_EQ(dialogs.shown().size(), 1) << "well-formed exports import after the summary alone";
    // value(0) gives an empty string if no question was asked, where first() would not be allowed.
    EXPECT_FALSE(dialogs.questions().value(0).contains(u"uyuşmuyor"_s)) << dialogs.questions().value(0).toStdString();
    // Sorted by rowid, so the rows must have been stored in the order of the student list to match
    // the table one by one.
    const auto stored
        = db.store().query(u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti from ogrenciler order by rowid"_s);
    ASSERT_EQ(stored.recordCount(), school.size());
    for (int r = 0; r < stored.recordCount(); ++r) {
        const Pupil &p = school[r];
        EXPECT_EQ((QStringList{stored.textAt(r, 0), stored.textAt(r, 1), stored.textAt(r, 2), stored.textAt(r, 3),
                      stored.textAt(r, 4)}),
            (QStringList{p.sinif, QString::number(p.number), p.name, p.surname, p.gender}));
    }

    QWidget *halls = open(WindowId::Halls);
    // 8 and 6 places make 14 for 12 pupils, so the second hall stays partly empty.
    storeHall(halls, u"Salon 1"_s, 8);
    storeHall(halls, u"Salon 2"_s, 6);
    halls->close();
    // Joins place and capacity into one text, so a single column checks both.
    ASSERT_EQ(db.store().query(u"select salon_yeri || ' ' || kapasitesi from salon order by salon_no"_s).firstColumn(),
        (QStringList{u"Salon 1 8"_s, u"Salon 2 6"_s}));

    distribute();
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    // The levels cycle along the seat numbers; the closing message counts the neighbours they leave alike.
    EXPECT_EQ(dialogs.lastMessage(),
        u"Dağıtım İşlemi Bitti\nAynı seviyeden yan yana oturan: 1 çift\nAynı seviyeden önlü arkalı oturan: 2 çift"_s);

    // Every pupil once; the first hall full, the second holding the rest, seats counted from 1 in each.
    const QList<Seat> seated = seats();
    // An ASSERT because the checks below rely on a complete seating.
    ASSERT_EQ(seated.size(), school.size());
    QMap<QString, QList<Seat>> byHall;
    for (const Seat &s : seated)
        byHall[s.hall].append(s);
    // QMap keeps its keys sorted, so the halls come out in this order however the rows arrived.
    ASSERT_EQ(byHall.keys(), (QStringList{u"Salon 1"_s, u"Salon 2"_s}));
    EXPECT_EQ(byHall[u"Salon 1"_s].size(), 8);
    for (const auto &hall : byHall) {
        for (int i = 0; i < hall.size(); ++i)
            EXPECT_EQ(hall[i].seat, i + 1) << hall[i].hall.toStdString();
    }
    QList<int> numbers;
    for (const Seat &s : seated)
        numbers.append(s.pupil.number);
    // Which pupil sits where is left open; sorting checks just that nobody is missing or seated
    // twice.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{101, 102, 103, 104, 111, 112, 113, 201, 202, 203, 204, 205}));

    // Two neighbours share a level only when the other level has nobody left to seat.
    for (int i = 1; i < seated.size(); ++i) {
        // The last seat of one hall and the first of the next are not neighbours.
        if (seated[i].hall != seated[i - 1].hall || seated[i].level != seated[i - 1].level)
            continue;
        // Looks from this seat to the end, across halls. Level 9 has seven pupils and level 10
        // five, so alternating must run out of level 10 first, and a pair from level 9 at the end
        // is allowed.
        const bool otherLevelWaits = std::any_of(
            seated.begin() + i, seated.end(), [&](const Seat &later) { return later.level != seated[i].level; });
        EXPECT_FALSE(otherLevelWaits) << seated[i].hall.toStdString() << " seat " << seated[i].seat;
    }

    QWidget *lists = open(WindowId::Lists);
    choose(lists, listsNames::distribution, distribution);
    choose(lists, listsNames::entries, u"Salon 1"_s);
    click(lists, listsNames::printButton);
    // This list goes to the preview, while the control lists further down go to the printers, so
    // each is checked at its own recorder.
    ASSERT_EQ(preview.shownCount(), 1);
    ASSERT_EQ(preview.last().pageCount(), 1);
    const auto &page = preview.last().pages.first();
    for (const Seat &s : byHall[u"Salon 1"_s]) {
        const auto *name = page.findText(s.pupil.fullName());
        // Must stop here on a missing name, because the pointer is dereferenced next.
        ASSERT_NE(name, nullptr) << s.pupil.fullName().toStdString();
        EXPECT_EQ(rowStart(page, *name), QString::number(s.seat)) << s.pupil.fullName().toStdString();
    }
    // The other hall's pupils must not appear, which shows that the choice of hall limits the
    // list.
    for (const Seat &s : byHall[u"Salon 2"_s])
        EXPECT_EQ(page.findText(s.pupil.fullName()), nullptr) << s.pupil.fullName().toStdString();
    lists->close();

    QWidget *controls = open(WindowId::ControlLists);
    choose(controls, controlListsNames::distribution, distribution);
    // "Hepsi" stands for all halls and gives one print job for each, hence two jobs.
    choose(controls, controlListsNames::hall, u"Hepsi"_s);
    click(controls, controlListsNames::printButton);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'\n').toStdString();
    ASSERT_EQ(printers.jobs().size(), 2);
    for (const auto &job : printers.jobs()) {
        // Takes all that follows the first " - " in the job's title, which has to be the name of a
        // hall.
        const QString hall = job.title.section(u" - "_s, 1);
        ASSERT_TRUE(byHall.contains(hall)) << job.title.toStdString();
        const QString text = job.pageTexts.join(u'\n');
        for (const Seat &s : byHall[hall])
            EXPECT_TRUE(text.contains(s.pupil.fullName()))
                << hall.toStdString() << ": " << s.pupil.fullName().toStdString();
    }
    // Each title was found to name a known hall; being different, the two cover both halls and not
    // one of them twice.
    EXPECT_NE(printers.jobs()[0].title, printers.jobs()[1].title);
}
