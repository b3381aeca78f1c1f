/*
 * Runs ListsWindow from the first fill of its combos to door lists, seating sheets, the neighbour
 * audit, deletion and the print log. Choosing a distribution fills the entries with halls, and the
 * list kind can turn them into classes; the print buttons then act on the chosen entry. A single
 * entry opens a preview, while "Hepsi" sends jobs straight to the printer. Dialogs, previews and
 * jobs are recorded by the fixture, so answers to questions and file choosers have to be queued
 * before the click that asks for them.
 */
#include "FixedInvigilators.h"
#include "ListWindowFixture.h"
#include "prints/PrintLog.h"
#include "prints/windows/ListsWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace headerControlsNames = korvel::prints::headerControlsNames;
namespace listsNames = korvel::prints::listsNames;
using korvel::prints::ListsWindow;

namespace {

class ListsWindowTest : public korvel::testing::ListWindowFixture
{
protected:
    // Gives the first page of the latest preview, so tests call it again after a click to see the
    // new one. A preview with at least one page must exist. The check is an EXPECT because
    // googletest's fatal assertions work only in functions returning void.
    const korvel::report::PreparedPage &previewPage()
    {
        const auto &shown = preview.last();
        EXPECT_GE(shown.pageCount(), 1);
        return shown.pages.first();
    }
};

TEST_F(ListsWindowTest, ShowingFillsDistributionsAndBothSchoolYears)
{
    // 15 January 2027 lies in the school year 2026 - 2027, which comes first and is preselected;
    // the following year is offered after it. Date and school name are set before the window
    // exists, so the first show already finds them.
    today = QDate(2027, 1, 15);
    db.store().exec(u"insert into okul_bilgisi values ('ATATÜRK LİSESİ')"_s);
    ListsWindow window(services);
    window.show();
    window.hide();
    window.show();
    EXPECT_EQ(items(&window, headerControlsNames::schoolYear), QStringList({u"2026 - 2027"_s, u"2027 - 2028"_s}));
    EXPECT_EQ(control<QComboBox>(&window, headerControlsNames::schoolYear)->currentIndex(), 0);
    EXPECT_EQ(items(&window, listsNames::distribution), QStringList({u"Başka Dağıtım"_s, u"Ortak Sınav"_s}));
    EXPECT_EQ(control<QComboBox>(&window, listsNames::distribution)->currentIndex(), -1);
    EXPECT_EQ(control<QLineEdit>(&window, headerControlsNames::schoolName)->text(), u"ATATÜRK LİSESİ"_s);
    // With no distribution chosen there is nothing to list yet. Choosing one opens the entries,
    // and the term is open once an entry is chosen, as the next test shows.
    EXPECT_FALSE(control<QComboBox>(&window, listsNames::entries)->isEnabled());
    EXPECT_FALSE(control<QComboBox>(&window, headerControlsNames::term)->isEnabled());
}

TEST_F(ListsWindowTest, EntriesFollowDistributionAndListKind)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    EXPECT_TRUE(control<QComboBox>(&window, listsNames::entries)->isEnabled());
    EXPECT_EQ(
        items(&window, listsNames::entries), QStringList({u"Hepsi"_s, u"Kimya Lab."_s, u"Salon 1"_s, u"Salon 2"_s}));
    choose(&window, listsNames::listKind, u"Sınav Yerleri Listesi"_s);
    // Classes are ordered by year number, not as text: plain text order would put "10/A" before
    // "9/A".
    EXPECT_EQ(items(&window, listsNames::entries), QStringList({u"Hepsi"_s, u"9/A"_s, u"9/B"_s, u"10/A"_s}));
    // A new distribution refills the entries with halls even though the list kind last chosen
    // asked for classes.
    choose(&window, listsNames::distribution, u"Başka Dağıtım"_s);
    EXPECT_EQ(items(&window, listsNames::entries), QStringList({u"Hepsi"_s, u"Salon 9"_s}))
        << "a distribution brings halls";
    choose(&window, listsNames::entries, u"Salon 9"_s);
    EXPECT_TRUE(control<QComboBox>(&window, headerControlsNames::term)->isEnabled());
}

TEST_F(ListsWindowTest, EachPreviewHoldsOnlyItsOwnList)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Salon 1"_s);
    control<QLineEdit>(&window, listsNames::examName)->setText(u"MATEMATİK"_s);
    click(&window, listsNames::printButton);
    click(&window, listsNames::printButton);
    ASSERT_EQ(preview.shownCount(), 2);
    EXPECT_EQ(preview.last().pageCount(), 1);
    EXPECT_NE(previewPage().findText(u"I. DÖNEM Salon 1 SINIFINDA SINAVA"_s), nullptr);
    EXPECT_NE(previewPage().findText(u"9. Sınıf : 15"_s), nullptr);
    EXPECT_NE(previewPage().findText(u"MATEMATİK"_s), nullptr);
    EXPECT_TRUE(printers.jobs().isEmpty());
    // The name offered for a saved preview begins with "Kapı Listesi", whereas jobs sent directly
    // are titled "Sınıf Dağıtım Listesi"; a change to one text must not be expected to change the
    // other.
    EXPECT_EQ(preview.lastFileName(), u"Kapı Listesi - Salon 1"_s) << "what saving as PDF suggests";
}

TEST_F(ListsWindowTest, TheDoorListShowsTheHallsInvigilatorsWhereTheApplicationGivesThem)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Salon 1"_s);
    click(&window, listsNames::printButton);
    EXPECT_NE(previewPage().findText(u"Gözetmenler: "_s), nullptr) << "without a source, left to be written in";

    korvel::testing::FixedInvigilators invigilators;
    invigilators.names.insert(u"Ortak Sınav|Salon 1"_s, u"Ayşe Kara"_s);
    // The same window has already printed without a source, so the names must be looked up at
    // print time for the distribution and hall chosen.
    window.setHallInvigilators(&invigilators);
    click(&window, listsNames::printButton);
    EXPECT_NE(previewPage().findText(u"Gözetmenler: Ayşe Kara"_s), nullptr);
}

TEST_F(ListsWindowTest, HepsiSendsOneJobPerHallInListOrder)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Hepsi"_s);
    click(&window, listsNames::printButton);
    EXPECT_EQ(jobTitles(),
        QStringList({u"Sınıf Dağıtım Listesi - Kimya Lab."_s, u"Sınıf Dağıtım Listesi - Salon 1"_s,
            u"Sınıf Dağıtım Listesi - Salon 2"_s}));
    EXPECT_EQ(printers.jobs().first().printer, u"Yazıcı 1"_s) << "the default printer";
    for (const auto &job : printers.jobs()) {
        ASSERT_EQ(job.pageCount, 1);
        // Takes all that follows the first " - ": "Sınıf Dağıtım Listesi - Salon 1" gives "Salon
        // 1". Looking for that name in the page text catches a job titled for one hall but holding
        // another's list.
        const QString hall = job.title.section(u" - "_s, 1);
        EXPECT_TRUE(job.pageTexts.first().contains(hall + u" SINIFINDA SINAVA"_s)) << hall.toStdString();
    }
    EXPECT_EQ(preview.shownCount(), 0);
    // The run leaves the combo on the last hall, so "Hepsi" has to be chosen again before the next
    // run.
    EXPECT_EQ(control<QComboBox>(&window, listsNames::entries)->currentText(), u"Salon 2"_s);

    printers = korvel::report::RecordingPrinters({{u"Yazıcı 1"_s, true}});
    choose(&window, listsNames::listKind, u"Sınav Yerleri Listesi"_s);
    choose(&window, listsNames::entries, u"Hepsi"_s);
    click(&window, listsNames::printButton);
    EXPECT_EQ(jobTitles(),
        QStringList(
            {u"Sınav Yerleri Listesi - 9/A"_s, u"Sınav Yerleri Listesi - 9/B"_s, u"Sınav Yerleri Listesi - 10/A"_s}));
}

TEST_F(ListsWindowTest, TwentySixSeatsWarnOnlyWhenTheHallHasMore)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    // 6 x 4 + 2 gives 26 places. Salon 1 has 15 students and passes silently; Salon 2 has 27, one
    // too many, and brings the warning.
    choose(&window, listsNames::seatSystem, u"6x4+2=26"_s);
    choose(&window, listsNames::entries, u"Salon 1"_s);
    click(&window, listsNames::printButton);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    choose(&window, listsNames::entries, u"Salon 2"_s);
    click(&window, listsNames::printButton);
    EXPECT_EQ(dialogs.messages(),
        QStringList(
            {u"Dağıtılan Öğrenci Sayısı 26 öğrenciden fazla: salonun listesi bir sonraki sayfada devam ediyor, 27. ve sonraki öğrenciler oradadır."_s}));
    EXPECT_EQ(preview.shownCount(), 2) << "the list is printed all the same";
    // previewPage looks at page one, which stops after student 26; the 27th is carried over to the
    // next page.
    EXPECT_NE(previewPage().findText(u"Öğrenci 10/A 26"_s), nullptr);
    EXPECT_EQ(previewPage().findText(u"Öğrenci 10/A 27"_s), nullptr);
}

TEST_F(ListsWindowTest, LogoGoesWhereTheAlignmentSays)
{
    QTemporaryDir folder;
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString path = folder.filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(path));
    // The chooser's answer is queued before the button is clicked. It names a real image file,
    // since the picture on the printed page is later checked to be non-null.
    dialogs.answerChooser(path);

    ListsWindow window(services);
    window.show();
    click(&window, listsNames::chooseLogoButton);
    EXPECT_EQ(control<QLineEdit>(&window, listsNames::logoPath)->text(), path);
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Salon 1"_s);
    choose(&window, listsNames::logoAlignment, u"Sağda"_s);
    click(&window, listsNames::printButton);
    // Both picture objects are on the page; "Sağda" puts the logo in Picture1 and leaves Picture2
    // empty.
    EXPECT_FALSE(previewPage().named(u"Picture1"_s).first()->picture.isNull());
    EXPECT_TRUE(previewPage().named(u"Picture2"_s).first()->picture.isNull());
}

TEST_F(ListsWindowTest, DeleteAsksFirst)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    // A refusal has to leave both data and backups alone. The 49 rows are 47 for this distribution
    // (27 + 15 + 5 students in its three halls) and 2 for the other.
    dialogs.answerQuestion(false);
    click(&window, listsNames::deleteButton);
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem İptal Edildi."_s);
    EXPECT_EQ(db.count(u"tablo"_s), 49);
    EXPECT_EQ(backupOperations(), QStringList());

    dialogs.answerQuestion(true);
    click(&window, listsNames::deleteButton);
    EXPECT_EQ(dialogs.shown().last().title, u"Listeler"_s);
    EXPECT_EQ(dialogs.questions().last(), u"Dağıtım Listesi Silme İşlemine Devam Edilsin mi?"_s);
    EXPECT_EQ(db.count(u"tablo"_s), 2) << "the other distribution stays";
    EXPECT_EQ(items(&window, listsNames::distribution), QStringList({u"Başka Dağıtım"_s}));
    EXPECT_EQ(items(&window, listsNames::entries), QStringList({u"Hepsi"_s}));

    // Answered yes again, so that a question, if it came, could not be what holds the deletion
    // back: the missing distribution must do that.
    dialogs.answerQuestion(true);
    click(&window, listsNames::deleteButton);
    EXPECT_EQ(db.count(u"tablo"_s), 2) << "with no distribution chosen nothing goes";
    // The list covers all three clicks, so it also shows that neither the refused deletion nor the
    // one without a distribution made a backup.
    EXPECT_EQ(backupOperations(), QStringList{u"Dağıtım silme"_s}) << "one backup, made before the deletion";
    EXPECT_EQ(items(&window, listsNames::distribution), QStringList({u"Başka Dağıtım"_s}));
}

TEST_F(ListsWindowTest, SeatingSheets)
{
    ListsWindow window(services);
    window.show();
    click(&window, listsNames::seatingSheetButton);
    EXPECT_EQ(dialogs.lastMessage(), u"Salon seçmeyi unuttun!"_s);

    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Salon 2"_s);
    click(&window, listsNames::seatingSheetButton);
    ASSERT_EQ(preview.shownCount(), 1);
    EXPECT_NE(previewPage().findText(u"Öğrenci 10/A 11"_s), nullptr);
    EXPECT_EQ(previewPage().findText(u"Öğrenci 10/A 11"_s)->box.topLeft(), QPointF(250, 150));

    choose(&window, listsNames::entries, u"Kimya Lab."_s);
    click(&window, listsNames::seatingSheetButton);
    EXPECT_TRUE(dialogs.lastMessage().contains(u"\"Kimya Lab.\""_s)) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(preview.shownCount(), 1) << "no sheet for a hall that is not defined";

    choose(&window, listsNames::entries, u"Hepsi"_s);
    // An undefined hall does not stop the run: it is named in a message and skipped, leaving two
    // jobs for the three halls.
    click(&window, listsNames::seatingSheetButton);
    EXPECT_EQ(jobTitles(), QStringList({u"Oturma Planı - Salon 1"_s, u"Oturma Planı - Salon 2"_s}));
    EXPECT_TRUE(dialogs.lastMessage().contains(u"\"Kimya Lab.\""_s));
}

TEST_F(ListsWindowTest, AMissingTemplateIsNamed)
{
    QTemporaryDir empty;
    // The folder is changed before the window is built from services. With no template in it, one
    // error for the whole run is expected, not one for each of the three halls.
    services.programFolder = empty.path();
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Hepsi"_s);
    click(&window, listsNames::printButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"dagitim_listesi.fr3"_s)) << dialogs.errors().first().toStdString();
    EXPECT_TRUE(printers.jobs().isEmpty());
}

TEST_F(ListsWindowTest, ASheetPastItsPaperIsSaidAfterADirectPrint)
{
    QTemporaryDir folder;
    QFile wide(folder.filePath(u"dagitim_listesi.fr3"_s));
    ASSERT_TRUE(wide.open(QIODevice::WriteOnly));
    // A template whose text is 800 wide, more than the paper can print. Picture1 and Picture2 are
    // the names under which the logo test finds its pictures, so this template carries them too.
    wide.write(R"(<report><page><band kind="title">
      <picture name="Picture1" width="9" height="9"/><picture name="Picture2" width="9" height="9"/>
      <text name="genis" width="800" height="20">[okul_adi]</text></band></page></report>)");
    // Closing flushes the buffered text, so the window reads a complete template.
    wide.close();
    services.programFolder = folder.path();
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Hepsi"_s);
    click(&window, listsNames::printButton);
    EXPECT_EQ(printers.jobs().size(), 3) << "printed all the same";
    ASSERT_EQ(dialogs.messages().size(), 3);
    EXPECT_TRUE(dialogs.messages().first().contains(
        u"Sayfa 1: \"genis\" nesnesi kağıdın yazdırılabilir alanının dışına taşıyor."_s))
        << dialogs.messages().first().toStdString();
}

} // namespace

namespace {

TEST_F(ListsWindowTest, NeighbourAuditTablesEveryHallAndComparesWithAnEarlierDistribution)
{
    ListsWindow window(services);
    window.show();
    click(&window, listsNames::neighbourAuditButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Dağıtım seçmeyi unuttun!"_s});
    // The empty first entry stands for no comparison. The list is filled before a distribution is
    // chosen, and so offers both of them.
    EXPECT_EQ(items(&window, listsNames::earlierDistribution),
        QStringList({QString(), u"Başka Dağıtım"_s, u"Ortak Sınav"_s}));

    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    click(&window, listsNames::neighbourAuditButton);
    ASSERT_EQ(preview.shownCount(), 1);
    // The table on the first page; the pairs of one level left follow on the next.
    EXPECT_GT(preview.last().pageCount(), 1);
    EXPECT_NE(previewPage().findText(u"KOMŞU DENETİMİ: Ortak Sınav"_s), nullptr);
    for (const QString &hall : {u"Salon 2"_s, u"Salon 1"_s, u"Kimya Lab."_s, u"Toplam"_s})
        EXPECT_NE(previewPage().findText(hall), nullptr) << hall.toStdString();
    EXPECT_EQ(previewPage().findText(u"Önceki dağıtımla karşılaştırma: Başka Dağıtım"_s), nullptr);

    choose(&window, listsNames::earlierDistribution, u"Başka Dağıtım"_s);
    click(&window, listsNames::neighbourAuditButton);
    EXPECT_GT(preview.last().pageCount(), 1);
    EXPECT_NE(previewPage().findText(u"Önceki dağıtımla karşılaştırma: Başka Dağıtım"_s), nullptr);
    // Zero because no student of this data sits in both distributions; the line is still printed.
    EXPECT_NE(previewPage().findText(u"İki dağıtımda da oturan öğrenci: 0"_s), nullptr);
    EXPECT_TRUE(printers.jobs().isEmpty());
}

} // namespace

// A direct print is logged hall by hall as part of the print click, while a preview enters the log
// when it is delivered.
TEST_F(ListsWindowTest, PrintsAndPreviewSavesGoIntoThePrintLog)
{
    ListsWindow window(services);
    window.show();
    choose(&window, listsNames::distribution, u"Ortak Sınav"_s);
    choose(&window, listsNames::entries, u"Hepsi"_s);
    click(&window, listsNames::printButton);
    EXPECT_EQ(korvel::prints::printedHalls(db.store(), korvel::prints::PrintKind::DoorList, u"Ortak Sınav"_s),
        QStringList({u"Kimya Lab."_s, u"Salon 1"_s, u"Salon 2"_s}));

    choose(&window, listsNames::entries, u"Salon 1"_s);
    click(&window, listsNames::seatingSheetButton);
    EXPECT_TRUE(
        korvel::prints::printedHalls(db.store(), korvel::prints::PrintKind::SeatingSheet, u"Ortak Sınav"_s).isEmpty())
        << "a preview alone is no print";
    // Plays the part of saving the preview to a file: this brings the log entry, with the path as
    // hedef and the document's title as aciklama.
    preview.deliverLast(u"/tmp/Oturma Planı - Salon 1.pdf"_s);
    EXPECT_EQ(korvel::prints::printedHalls(db.store(), korvel::prints::PrintKind::SeatingSheet, u"Ortak Sınav"_s),
        QStringList({u"Salon 1"_s}));
    // The filter on tur keeps the door list records out, so the row read is the seating sheet's.
    const auto rows = db.store().query(u"SELECT hedef, aciklama FROM yazdirma_kaydi WHERE tur = 'oturma_plani'"_s);
    EXPECT_EQ(rows.text(0), u"/tmp/Oturma Planı - Salon 1.pdf"_s);
    EXPECT_EQ(rows.text(1), u"Oturma Planı - Salon 1"_s);
}
