/*
 * Takes the backup page through restoring, refusing and making backups on a temporary database,
 * with dialogs that record messages and give prepared answers. A test makes its backups first,
 * then shows the window and presses its buttons. Answers must be set before the click, because the
 * question is asked while the click is running. Success is judged by the database and the list of
 * backups as well as by the messages.
 */
#include "../../registry/import_fixtures.h"
#include "QStringPrinter.h"
#include "WindowFixture.h"
#include "app/SchoolInfoWindow.h"
#include "registry/windows/PlainImportWindow.h"
#include "store/SchoolName.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
namespace plainImportNames = korvel::registry::plainImportNames;
namespace schoolInfoNames = korvel::app::schoolInfoNames;
using korvel::app::SchoolInfoWindow;
using namespace korvel::testing;

namespace {

class BackupsPageTest : public WindowFixture
{
protected:
    // The window member is built before this body runs, so it exists before these rows do. The
    // tests show it after their changes and expect the list to be up to date then.
    BackupsPageTest()
    {
        db.addStudent(u"9/A"_s, 1, u"Ayşe"_s, u"O'Brien"_s, u"Kız"_s);
        db.addStudent(u"9/A"_s, 2, u"Ali"_s, u"Yılmaz"_s);
        db.addStudent(u"10/YOK"_s, 0, u"BOŞ"_s, u"BOŞ"_s, u"ERKEK"_s);
        // Values unlike those of a newly imported student, so a restore that loses these columns
        // is noticed. The apostrophe in O'Brien does the same for quoting.
        db.store().exec(u"update ogrenciler set muaf = true, derecesi = 4711 where ogr_no = 2"_s);
        korvel::store::saveSchoolName(db.store(), u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MTAL"_s);
    }

    QStringList students()
    {
        // One string for each student lets two states be compared with ==. Joining with || gives
        // null if a part is null, and ordering by rowid makes the order of the rows count as well.
        return db.store()
            .query(u"select sinif || '|' || ogr_no || '|' || ogr_adi || '|' || ogr_soyadi || '|' || cinsiyeti || '|' "
                   "|| cast(muaf as integer) || '|' || cast(islem as integer) || '|' || derecesi from ogrenciler "
                   "order by rowid"_s)
            .firstColumn();
    }

    void importPlainSheet()
    {
        korvel::registry::PlainImportWindow import(services);
        const QString path = db.folder() + u"/liste.ods"_s;
        writeSheet(path, {{u"11/B"_s, u"501"_s, u"Yeni"_s, u"Öğrenci"_s, u"Erkek"_s}});
        control<QLineEdit>(&import, plainImportNames::file)->setText(path);
        control<QPushButton>(&import, plainImportNames::importButton)->click();
    }

    QTreeWidget *list() { return control<QTreeWidget>(&window, schoolInfoNames::backupList); }
    void click(const QString &name) { control<QPushButton>(&window, name)->click(); }
    void chooseRow(int row) { list()->setCurrentItem(list()->topLevelItem(row)); }

    SchoolInfoWindow window{services};
};

} // namespace

TEST_F(BackupsPageTest, RestoringTheImportsBackupGivesBackTheStudentsExactly)
{
    const QStringList before = students();
    importPlainSheet();
    // The import has replaced the three students with the one from the sheet, whose last three
    // values are 0.
    ASSERT_EQ(students(), QStringList{u"11/B|501|Yeni|Öğrenci|Erkek|0|0|0"_s});
    // Changed after the import made its backup, so the restore has to bring back the school name
    // too and not just the students.
    korvel::store::saveSchoolName(db.store(), u"Yanlış Ad"_s);

    window.show();
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(1), u"Excel aktarımı"_s);
    bool titleFollows = false;
    QObject::connect(&window, &SchoolInfoWindow::backupRestored, [&] { titleFollows = true; });
    chooseRow(0);
    // Prepared ahead, since the click does not return until the question has been answered.
    dialogs.answerQuestion(true);
    click(schoolInfoNames::restoreButton);

    EXPECT_EQ(students(), before);
    EXPECT_EQ(korvel::store::schoolName(db.store()), u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MTAL"_s);
    EXPECT_TRUE(titleFollows);
    ASSERT_EQ(dialogs.questions().size(), 1);
    EXPECT_TRUE(dialogs.questions().first().contains(u"\"Excel aktarımı\" yedeği geri yüklensin mi?"_s))
        << dialogs.questions().first().toStdString();
    EXPECT_EQ(dialogs.shown().first().title, u"Yedekler"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Yedek geri yüklendi."_s});
    // Restoring first backs up the present state. The newest comes first, so that backup is now
    // row 0 and the import's has moved to row 1.
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(list()->topLevelItem(0)->text(1), u"Geri yükleme öncesi"_s);
}

TEST_F(BackupsPageTest, RestoreAsksFirstAndNeedsAChosenBackup)
{
    backups.create(u"Sınıf silme"_s);
    // Added after the backup, so a restore would remove this student; finding the list unchanged
    // proves that none took place.
    db.addStudent(u"12/A"_s, 99);
    const QStringList now = students();
    window.show();

    // No row is chosen yet, so the click ends in a hint.
    click(schoolInfoNames::restoreButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"Geri yüklenecek yedeği listeden seçin."_s});

    // Cleared so that the next check sees the messages of the second click alone.
    dialogs.clear();
    chooseRow(0);
    dialogs.answerQuestion(false);
    click(schoolInfoNames::restoreButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"İşlem İptal Edildi."_s});
    EXPECT_EQ(students(), now);
    // A declined restore must not leave a backup of the present state behind either.
    EXPECT_EQ(backupOperations(), QStringList{u"Sınıf silme"_s});
}

TEST_F(BackupsPageTest, BackUpNowAddsTheNewestBackupToTheList)
{
    backups.create(u"Salon silme"_s);
    window.show();
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    click(schoolInfoNames::backUpNowButton);

    EXPECT_EQ(dialogs.messages(), QStringList{u"Yedek alındı."_s});
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(list()->topLevelItem(0)->text(1), u"Elle alınan yedek"_s);
    EXPECT_EQ(list()->topLevelItem(1)->text(1), u"Salon silme"_s);
    // The first column is compared with the newest backup in the store, formatted to the second.
    EXPECT_EQ(list()->topLevelItem(0)->text(0), backups.latest()->madeAt.toString(u"dd.MM.yyyy HH:mm:ss"_s));
}
