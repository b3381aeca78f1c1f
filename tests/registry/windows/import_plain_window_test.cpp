/*
 * Checks the plain import, in which a sheet has one student per row with class, number, name,
 * surname and gender in that order. The helper saves the rows as a spreadsheet, sets its path and
 * clicks import; the tests then compare the stored students with the one seeded student, 900 in
 * 12/C. A valid sheet replaces the students without a question, a faulty one must leave the seed
 * in place, and a sheet that yields no students needs the user's consent. Dialog answers are
 * queued before the helper is called.
 */
#include "../ExportSheet.h"
#include "../import_fixtures.h"
#include "WindowFixture.h"
#include "registry/windows/PlainImportSampleWindow.h"
#include "registry/windows/PlainImportWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;
namespace plainImportNames = korvel::registry::plainImportNames;
namespace plainImportSampleNames = korvel::registry::plainImportSampleNames;
using korvel::registry::PlainImportSampleWindow;
using korvel::registry::PlainImportWindow;
using namespace korvel::testing;

namespace {

class PlainWindowTest : public WindowFixture
{
protected:
    // Only class and number are given; the helper's defaults fill the rest and appear as "AD" and
    // "Erkek" wherever the seed is expected unchanged.
    PlainWindowTest() { db.addStudent(u"12/C"_s, 900); }

    // Each call uses the same file name, so a second call within a test works on a newly written
    // sheet at the same path.
    void importSheet(const QList<QStringList> &rows)
    {
        const QString path = db.folder() + u"/liste.ods"_s;
        writeSheet(path, rows);
        control<QLineEdit>(&window, plainImportNames::file)->setText(path);
        control<QPushButton>(&window, plainImportNames::importButton)->click();
    }

    // One text per student, in insertion order and without the surname. In SQL a null in one of
    // the four columns would make the whole joined text null.
    QStringList stored()
    {
        return db.store()
            .query(
                u"select sinif || '|' || ogr_no || '|' || ogr_adi || '|' || cinsiyeti from ogrenciler order by rowid"_s)
            .firstColumn();
    }

    PlainImportWindow window{services};
};

} // namespace

TEST_F(PlainWindowTest, ReplacesTheStudentsRowByRow)
{
    // The blank before "9/A" must be gone in the stored class.
    importSheet({{u" 9/A"_s, u"101"_s, u"Ali"_s, u"Kaya"_s, u"Erkek"_s},
        {u"9/B"_s, u"102"_s, u"Ayşe"_s, u"Şahin"_s, u"Kız"_s}});

    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(stored(), (QStringList{u"9/A|101|Ali|Erkek"_s, u"9/B|102|Ayşe|Kız"_s}));
    // The label keeps the last row handled, with its surname, after the import is over.
    EXPECT_EQ(control<QLabel>(&window, plainImportNames::step)->text(), u"9/B 102 Ayşe Şahin Kız"_s);
    const auto *progress = control<QProgressBar>(&window, plainImportNames::progress);
    // The bar counts students: two rows give a maximum of 2, and it stays full at the end.
    EXPECT_EQ(progress->maximum(), 2);
    EXPECT_EQ(progress->value(), 2);
    EXPECT_TRUE(control<QPushButton>(&window, plainImportNames::importButton)->isVisibleTo(&window));
    EXPECT_EQ(backupOperations(), QStringList{u"Excel aktarımı"_s});
}

TEST_F(PlainWindowTest, AHeaderRowStopsTheImportBeforeAnythingIsDeleted)
{
    // The header is treated as a student row, and "No" in its second column is not a number, so
    // the error names row 1, column 2.
    importSheet({{u"Sınıf"_s, u"No"_s, u"Adı"_s, u"Soyadı"_s, u"Cinsiyeti"_s}, {u"9/A"_s, u"101"_s, u"Ali"_s}});

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(u"1. satırda okul numarası (2. sütun) \"No\""_s));
    EXPECT_EQ(stored(), (QStringList{u"12/C|900|AD|Erkek"_s}));
    EXPECT_TRUE(control<QPushButton>(&window, plainImportNames::importButton)->isVisibleTo(&window));
}

TEST_F(PlainWindowTest, ANumberReadTwiceStopsTheImportBeforeAnythingIsDeleted)
{
    // "0215" and "215" are the same number once read, so duplicates have to be looked for by value
    // and not by text.
    importSheet({{u"9/A"_s, u"0215"_s, u"Ali"_s, u"Kaya"_s, u"Erkek"_s},
        {u"9/B"_s, u"215"_s, u"Ayşe"_s, u"Şahin"_s, u"Kız"_s}});

    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(u"Dosyada aynı okul numarası (215) iki satırda var: 1. satır"_s))
        << dialogs.errors()[0].toStdString();
    EXPECT_TRUE(dialogs.questions().isEmpty());
    EXPECT_EQ(stored(), (QStringList{u"12/C|900|AD|Erkek"_s}));
    // The duplicate is found before a backup is taken, not only before the deletion.
    EXPECT_TRUE(backupOperations().isEmpty());
}

TEST_F(PlainWindowTest, SampleButtonShowsTheProgramsSampleWindow)
{
    // The sample window has to exist before the click: the button is expected to show this object,
    // not one of its own.
    PlainImportSampleWindow sample(services);
    control<QPushButton>(&window, plainImportNames::sampleButton)->click();
    EXPECT_TRUE(sample.isVisible());

    control<QPushButton>(&sample, plainImportSampleNames::closeButton)->click();
    EXPECT_FALSE(sample.isVisible());
    EXPECT_FALSE(control<QLabel>(&sample, plainImportSampleNames::picture)->pixmap().isNull());
}

// A blank first row reads as no students: the school is not emptied unasked.
TEST_F(PlainWindowTest, ASheetWithoutStudentsAsksBeforeDeleting)
{
    // The class cell of row 1 is empty, and reading stops there, so the complete student 102 in
    // row 2 does not count.
    const QList<QStringList> blankFirstRow{{QString(), u"101"_s, u"Ali"_s}, {u"9/A"_s, u"102"_s, u"Veli"_s}};
    dialogs.answerQuestion(false);
    importSheet(blankFirstRow);
    EXPECT_EQ(dialogs.questions(), QStringList{u"Dosyada öğrenci bulunamadı. Kayıtlı bütün öğrenciler silinsin mi?"_s});
    EXPECT_EQ(dialogs.lastMessage(), u"İşlem İptal Edildi."_s);
    EXPECT_EQ(stored(), (QStringList{u"12/C|900|AD|Erkek"_s}));
    EXPECT_TRUE(control<QPushButton>(&window, plainImportNames::importButton)->isVisibleTo(&window));

    dialogs.answerQuestion(true);
    importSheet(blankFirstRow);
    // The yes empties the table; student 102 is not stored even now.
    EXPECT_TRUE(stored().isEmpty());
}

// "XML Elektronik Tablo 2003" is read as the sheet it is.
TEST_F(PlainWindowTest, SpreadsheetMlIsReadAsASheet)
{
    const QList<QStringList> rows{
        {u"9/A"_s, u"101"_s, u"Ali"_s, u"Kaya"_s, u"Erkek"_s}, {u"9/B"_s, u"102"_s, u"Ayşe"_s, u"Şahin"_s, u"Kız"_s}};
    ExportSheet sheet;
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 5; ++column) {
            // Sheet cells are numbered from 1, the lists from 0.
            const QString &text = rows[row - 1][column - 1];
            // The school number is saved as a numeric cell, the other columns as text. It must
            // come back as "101" and not with a decimal part.
            column == 2 ? sheet.number(row, column, text.toDouble()) : sheet.text(row, column, text);
        }
    }
    const QString path = db.folder() + u"/liste.xml"_s;
    sheet.save(path, ExportSheet::Format::SpreadsheetMl);
    control<QLineEdit>(&window, plainImportNames::file)->setText(path);
    control<QPushButton>(&window, plainImportNames::importButton)->click();

    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(stored(), (QStringList{u"9/A|101|Ali|Erkek"_s, u"9/B|102|Ayşe|Kız"_s}));
}
