#include "BiffFixture.h"
#include "HostileFiles.h"
#include "WindowFixture.h"
#include "registry/windows/EokulImportWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace eokulImportNames = korvel::registry::eokulImportNames;
using korvel::registry::EokulImportWindow;
using namespace korvel::testing;

namespace {

class EokulHostileFilesTest : public WindowFixture
{
protected:
    EokulHostileFilesTest() { db.addStudent(u"12/C"_s, 900, u"Eski"_s, u"Öğrenci"_s); }

    // The window's message after an import of the two files.
    QString importError(const QString &classFile, const QString &studentFile)
    {
        control<QLineEdit>(&window, eokulImportNames::classFile)->setText(classFile);
        control<QLineEdit>(&window, eokulImportNames::studentFile)->setText(studentFile);
        control<QPushButton>(&window, eokulImportNames::importButton)->click();
        return dialogs.errors().isEmpty() ? QString() : dialogs.errors().constLast();
    }

    QStringList numbers() { return db.store().query(u"select ogr_no from ogrenciler"_s).firstColumn(); }

    EokulImportWindow window{services};
};

} // namespace

// The .ods that repeats a full row a million times, and .xls files that
// make FreeXL allocate until the machine runs out, crash, or read memory it
// never wrote: each is refused with its name, the stored students stay, and
// the window goes on working.
TEST_F(EokulHostileFilesTest, HostileFilesAreRefusedAndTheStudentsStay)
{
    window.show();
    BiffFixture classes;
    classes.text(2, 1, u"-9. Sınıf / A Şubesi"_s);
    classes.number(2, 14, 1);
    const QString classFile = db.folder() + u"/sinif_listesi.xls"_s;
    classes.save(classFile);
    const QString freexlFault = db.folder() + u"/ogrenci_listesi.xls"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_SHEET_FIXTURES_DIR "/freexl-iconv-stack-read.xls"), freexlFault));
    const QString freexlBomb = db.folder() + u"/bomba.xls"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_SHEET_FIXTURES_DIR "/freexl-allocates-without-end.xls"), freexlBomb));
    const QString freexlCrash = db.folder() + u"/cokme.xls"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVEL_SHEET_FIXTURES_DIR "/freexl-segfault.xls"), freexlCrash));
    const QString repeatingOds = writeRepeatingOds(db.folder());

    for (const auto &[classList, studentList, named] :
        {std::tuple(repeatingOds, classFile, repeatingOds), std::tuple(freexlBomb, classFile, freexlBomb),
            std::tuple(freexlCrash, classFile, freexlCrash), std::tuple(classFile, freexlFault, freexlFault)}) {
        const QString error = importError(classList, studentList);
        EXPECT_TRUE(error.startsWith(u"\"%1\" dosyası okunamadı: "_s.arg(QDir::toNativeSeparators(named))))
            << error.toStdString();
        EXPECT_EQ(numbers(), QStringList{u"900"_s});
        EXPECT_TRUE(control<QPushButton>(&window, eokulImportNames::importButton)->isVisibleTo(&window));
    }
    EXPECT_EQ(dialogs.errors().size(), 4);
    EXPECT_TRUE(window.isVisible());
}
