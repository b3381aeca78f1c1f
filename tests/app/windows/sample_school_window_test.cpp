/*
 * Checks the switch between the school's own database and the sample school. The tests trigger the
 * menu action or the return button, let the event loop run, and then read the program's state, the
 * window title and the controls on offer. A hash of the school's files, taken before the switch
 * and compared after it, shows that working in the sample leaves them alone.
 */
#include "WindowFixture.h"
#include "app/DatabaseChoicePage.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "sample/SampleSchool.h"
#include "store/SchoolName.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace mainWindowNames = korvel::app::mainWindowNames;
namespace databaseChoicePageNames = korvel::app::databaseChoicePageNames;

namespace {

// The members are built before the constructor body, so the program exists before the school name
// and the student are saved; the title is read after the window is shown.
class SampleSchoolWindowTest : public korvel::testing::WindowFixture
{
protected:
    SampleSchoolWindowTest()
    {
        korvel::store::saveSchoolName(db.store(), u"GAZİ ANADOLU LİSESİ"_s);
        db.addStudent(u"9/A"_s, 101, u"AYŞE"_s, u"KAYA"_s, u"Kız"_s);
    }

    // The school's database file and what SQLite keeps beside it, as bytes.
    QByteArray schoolFiles() const
    {
        // Names go into the hash along with the contents, in sorted order, so the result also
        // changes when a file appears, vanishes or is renamed. The prefix test takes in SQLite's
        // companions such as korveldb.mdb-wal.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &name : QDir(db.folder()).entryList(QDir::Files, QDir::Name)) {
            if (!name.startsWith(u"korveldb.mdb"_s))
                continue;
            QFile file(QDir(db.folder()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            hash.addData(name.toUtf8());
            hash.addData(file.readAll());
        }
        return hash.result();
    }

    // Asked of the program on each call rather than kept, so that after a switch the tests look at
    // the window in use. Widgets found earlier have to be looked up again for the same reason.
    korvel::app::MainWindow &main() { return program.shell().mainWindow(); }

    // Declared before the program, which takes its path from it and is destroyed first.
    QTemporaryDir sampleParent;
    korvel::app::Program program{services, sampleParent.filePath(u"ornek-okul"_s)};
};

TEST_F(SampleSchoolWindowTest, OpensInItsOwnFileAndOneClickGoesBack)
{
    ASSERT_EQ(db.store().filePath(), QDir(db.folder()).filePath(u"korveldb.mdb"_s));
    main().show();
    // Lets work queued by showing the window finish before the hash is taken, so that it is not
    // mistaken for a change made by the sample.
    QCoreApplication::processEvents();
    const QByteArray before = schoolFiles();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(main().windowTitle(), u"KORVEL - GAZİ ANADOLU LİSESİ"_s);

    auto *open = main().findChild<QAction *>(mainWindowNames::openSampleAction);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), u"Örnek Okulu Aç"_s);
    open->trigger();
    // The test looks at the result after the event loop has run, which leaves room for a switch
    // that happens after the click has returned.
    QCoreApplication::processEvents();
    ASSERT_TRUE(program.sampleOpen()) << dialogs.errors().join(u"\n"_s).toStdString();
    EXPECT_EQ(main().windowTitle(), u"KORVEL - Örnek Okul - "_s + korvel::sample::schoolName);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().findChild<QAction *>(mainWindowNames::openSampleAction), nullptr);
    EXPECT_EQ(schoolFiles(), before) << "the school's file is not touched";
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
    // The sample never reaches this computer's database choice or the school's server.
    for (const QString &name : {databaseChoicePageNames::saveButton, databaseChoicePageNames::copyButton,
             databaseChoicePageNames::copyBackButton}) {
        auto *button = main().findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_FALSE(button->isEnabled()) << name.toStdString();
    }
    EXPECT_NE(main().findChild<QLabel *>(databaseChoicePageNames::sampleNote), nullptr);

    auto *back = main().findChild<QPushButton *>(mainWindowNames::ownSchoolButton);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text(), u"Okulun Veritabanına Dön"_s);
    back->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(program.sampleOpen());
    EXPECT_EQ(main().windowTitle(), u"KORVEL - GAZİ ANADOLU LİSESİ"_s);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().findChild<QPushButton *>(mainWindowNames::ownSchoolButton), nullptr);
    EXPECT_TRUE(main().findChild<QPushButton *>(databaseChoicePageNames::saveButton)->isEnabled());
    EXPECT_EQ(main().findChild<QLabel *>(databaseChoicePageNames::sampleNote), nullptr);
    EXPECT_EQ(schoolFiles(), before);
    // Going back leaves the sample's file on disk.
    EXPECT_TRUE(QFile::exists(sampleParent.filePath(u"ornek-okul/korveldb.mdb"_s)));
}

TEST_F(SampleSchoolWindowTest, ASampleThatCannotBeMadeIsToldAndTheSchoolStays)
{
    // A plain file holding the folder's name makes it impossible to create that folder, whatever
    // rights the user has.
    QFile blocker(sampleParent.filePath(u"ornek-okul"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the sample's folder would go";
    blocker.close();
    main().show();
    main().findChild<QAction *>(mainWindowNames::openSampleAction)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(program.sampleOpen());
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"Örnek Okul açılmadı"_s)) << dialogs.errors().first().toStdString();
    EXPECT_EQ(main().windowTitle(), u"KORVEL - GAZİ ANADOLU LİSESİ"_s);
}

} // namespace
