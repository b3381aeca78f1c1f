/*
 * Builds a small school as E-Okul would export it, imports it through the readers and
 * ImportWriter, and compares the store with the school itself. The global school is the one
 * source: classList() and studentList() turn it into two sheets, and expectedStore() into the rows
 * that must come out. The fixture's import() saves nothing to the store until both files have been
 * read, which the refusal tests depend on. The tests cover three column layouts in five file
 * formats, spoiled lists, page breaks inside a class and the wording of the summary.
 */
#include "ExportSheet.h"
#include "QStringPrinter.h"
#include "TempStore.h"
#include "registry/EokulImport.h"
#include "registry/EokulSummary.h"
#include "registry/ImportWriter.h"
#include "sheets/Workbook.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace korvel::registry;
using korvel::sheets::Workbook;
using namespace korvel::testing;
using Format = ExportSheet::Format;

namespace {

// Gender keeps the spelling of the file, "KIZ" as well as "Kız", and expectedStore() wants it back
// unchanged.
struct Pupil
{
    qint64 number;
    QString name;
    QString surname;
    QString gender;
};

// className is written out by hand, not worked out from the caption, so the test does not repeat
// the import's own reading of it. The two 11th level captions show why this matters: both end in
// "A Şubesi", yet one must be stored as 11/A and the other as 11/A1.
struct ExportClass
{
    // As the class list writes it, and as the import must store it.
    QString caption;
    QString className;
    // May be empty, as for 12/D.
    QList<Pupil> pupils;
};

// A school in the order E-Okul's class list gives it, with the caption
// variants of its exports.
const QList<ExportClass> school{
    {u"AL - 9. Sınıf / A Şubesi (ALANI YOK)"_s, u"9/A"_s,
        {{215, u"Ali"_s, u"Kaya"_s, u"Erkek"_s}, {216, u"Ayşe Nur"_s, u"Demir"_s, u"Kız"_s},
            {217, u"Can"_s, u"Öztürk"_s, u"Erkek"_s}}},
    {u"AL -  9. Sınıf / B Şubesi"_s, u"9/B"_s,
        {{301, u"Deniz"_s, u"Şahin"_s, u"KIZ"_s}, {302, u"Ege"_s, u"Yıldız"_s, u"ERKEK"_s}}},
    {u"AL - 10. Sınıf / A Şubesi"_s, u"10/A"_s,
        {{1001, u"Fatma"_s, u"Çelik"_s, u"Kız"_s}, {1002, u"Gökhan"_s, u"Arslan"_s, u"Erkek"_s}}},
    {u"AL - 10. Sınıf / I Şubesi"_s, u"10/I"_s, {{1101, u"Hakan"_s, u"Koç"_s, u"Erkek"_s}}},
    {u"AL - 10. Sınıf / İ Şubesi"_s, u"10/İ"_s, {{1201, u"İrem"_s, u"Aydın"_s, u"Kız"_s}}},
    {u"AL - 11. Sınıf / A Şubesi"_s, u"11/A"_s, {{1301, u"Kemal"_s, u"Uçar"_s, u"Erkek"_s}}},
    {u"AL - 11. Sınıf-Otistik Hafif / A Şubesi"_s, u"11/A1"_s, {{1401, u"Leyla"_s, u"Güneş"_s, u"Kız"_s}}},
    {u"AL - Hazırlık Sınıfı / C Şubesi"_s, u"HAZIRLIK/C"_s, {{15, u"Mert"_s, u"Polat"_s, u"Erkek"_s}}},
    {u"AL - 12. Sınıf / D Şubesi"_s, u"12/D"_s, {}},
};

// The classes in the order of their blocks in a student list without headings.
QList<const ExportClass *> sortedSchool()
{
    // The pointers lead into the global school and stay good for the whole run.
    QList<const ExportClass *> sorted;
    // Text order, with 10 before 9. A class added to school must be added here too, or the lists
    // without headings leave it out.
    for (const QString &name :
        {u"10/A"_s, u"10/I"_s, u"10/İ"_s, u"11/A"_s, u"11/A1"_s, u"12/D"_s, u"9/A"_s, u"9/B"_s, u"HAZIRLIK/C"_s}) {
        for (const ExportClass &c : school) {
            if (c.className == name)
                sorted.append(&c);
        }
    }
    return sorted;
}

int boysOf(const ExportClass &c)
{
    // Callers get the girls by subtraction. Counting them directly would be harder: Qt's
    // comparison without case folds "I" to "i" and not to "ı", so "KIZ" would not equal "Kız".
    // "ERKEK" has no such letter.
    return int(std::count_if(c.pupils.cbegin(), c.pupils.cend(),
        [](const Pupil &p) { return p.gender.compare(u"Erkek"_s, Qt::CaseInsensitive) == 0; }));
}

// A title with a year range, the column captions, the classes, both total
// rows, the report code and the date.
ExportSheet classList()
{
    ExportSheet sheet;
    sheet.text(1, 1, u"2025-2026 Eğitim Öğretim Yılı Şube Listesi"_s);
    sheet.text(2, 1, u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s);
    sheet.text(3, 1, u"Sınıf / Şube"_s);
    sheet.text(3, 11, u"Erkek"_s);
    sheet.text(3, 13, u"Kız"_s);
    sheet.text(3, 14, u"Toplam"_s);
    // The 9 classes take rows 4 to 12 and the totals rows 13 and 14, with 7 boys and 5 girls. Row
    // 15 stays empty, the report code is on 16 and the date on 17.
    int row = 4;
    int boys = 0;
    int all = 0;
    for (const ExportClass &c : school) {
        sheet.text(row, 1, c.caption);
        sheet.number(row, 11, boysOf(c));
        sheet.number(row, 13, int(c.pupils.size()) - boysOf(c));
        sheet.number(row, 14, int(c.pupils.size()));
        boys += boysOf(c);
        all += int(c.pupils.size());
        ++row;
    }
    for (const QString &total : {u"SINIF GENELİNDE TOPLAM:"_s, u"TOPLAMLAR :"_s}) {
        sheet.text(row, 1, total);
        sheet.number(row, 11, boys);
        sheet.number(row, 13, all - boys);
        sheet.number(row++, 14, all);
    }
    sheet.text(++row, 1, u"OOK08002R010"_s);
    // Spreadsheet dates count days from 30.12.1899, which makes this one 46377; the formats other
    // than BIFF write the shown text.
    sheet.date(++row, 1, double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 21))), u"21.12.2026"_s);
    return sheet;
}

// Where a student-list layout keeps each field, and how it marks its blocks.
struct ListLayout
{
    // Becomes part of a test's name, so it may hold just letters, digits and underscores.
    const char *name;
    // This and the next four are columns counted from 1, so 2, 4, 8 and 12 are B, D, H and L.
    int running;
    int number;
    int name_;
    int surname;
    int gender;
    QString runningCaption;
    QString numberCaption;
    // A heading row names each block's class; the blocks then follow the class list's order.
    bool headings;
    // The class without students still gets its (empty) block and footer.
    bool emptyBlocks;
};

// Tests pick layouts by index: 0 for the spoiled lists, 2 for the page breaks and the summary, and
// 0 to 2 in the parameter range. A new or moved entry means changing those as well.
const ListLayout layouts[] = {
    {"BDHL", 1, 2, 4, 8, 12, u"S.No"_s, u"Öğrenci No"_s, false, false},
    {"BEJN", 1, 2, 5, 10, 14, u"Sıra No"_s, u"Öğr. No"_s, false, true},
    {"RunningNumberInB", 2, 3, 4, 5, 6, u"S.No"_s, u"Öğrenci No"_s, true, false},
};

void header(ExportSheet &sheet, int row, const ListLayout &layout)
{
    sheet.text(row, layout.running, layout.runningCaption);
    sheet.text(row, layout.number, layout.numberCaption);
    sheet.text(row, layout.name_, u"Adı"_s);
    sheet.text(row, layout.surname, u"Soyadı"_s);
    sheet.text(row, layout.gender, u"Cinsiyeti"_s);
}

// What a page break inside a class's block repeats before the block goes on.
enum class PageBreak { None, BlankAndHeader, TitlesAndHeader, HeaderAlone, BlankHeaderAndHeading };

// Cuts at the first hyphen, so "AL - 11. Sınıf-Otistik Hafif / A Şubesi" keeps its second one and
// gives "11. Sınıf-Otistik Hafif / A Şubesi". A caption without a hyphen would stay whole, as
// indexOf() then gives -1 and mid() starts at 0.
QString headingOf(const ExportClass &c)
{
    // The heading leaves out the class list's "AL - " and "(ALANI YOK)".
    return c.caption.mid(c.caption.indexOf(u'-') + 1).section(u'(', 0, 0).trimmed();
}

// Takes row as the next free row and leaves it on the row for the next student. TitlesAndHeader
// moves it by 6, HeaderAlone by 1. Callers must not pass None, which would still write a header.
void breakPage(ExportSheet &sheet, int &row, const ListLayout &layout, const ExportClass &c, PageBreak kind)
{
    if (kind == PageBreak::BlankAndHeader || kind == PageBreak::BlankHeaderAndHeading)
        ++row;
    if (kind == PageBreak::TitlesAndHeader) {
        for (const QString &title : {u"T.C."_s, u"MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜ"_s,
                 u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s, u"Sınıf Listesi"_s,
                 u"2025-2026 Eğitim Öğretim Yılı"_s})
            sheet.text(row++, 1, title);
    }
    // The heading goes before the header, the same order in which studentList() opens a block.
    if (kind == PageBreak::BlankHeaderAndHeading)
        sheet.text(row++, 1, headingOf(c));
    header(sheet, row++, layout);
}

// School numbers alternate between number cells and texts with a leading
// zero ("0215"). A page break, where asked, follows the first student of
// every class with more than one.
ExportSheet studentList(const ListLayout &layout, PageBreak pageBreak = PageBreak::None)
{
    ExportSheet sheet;
    sheet.text(1, 1, u"ŞEHİT JANDARMA ER MUSTAFA YILDIRIM MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s);
    sheet.text(2, 1, u"Sınıf Listesi"_s);
    int row = 3;
    // Without headings there is one header, on row 3, and the first student is on row 4. With
    // headings each block brings its own header, so the first is on row 4.
    if (!layout.headings)
        header(sheet, row++, layout);
    QList<const ExportClass *> blocks;
    for (const ExportClass &c : school)
        blocks.append(&c);
    // No row names the class in such a list, so the order of the blocks is what ties them to the
    // sorted classes.
    if (!layout.headings)
        blocks = sortedSchool();
    // Runs on through all the classes, while order starts again in each.
    int written = 0;
    for (const ExportClass *c : blocks) {
        if (c->pupils.isEmpty() && !layout.emptyBlocks)
            continue;
        if (layout.headings) {
            sheet.text(row++, 1, headingOf(*c));
            header(sheet, row++, layout);
        }
        int order = 0;
        for (const Pupil &p : c->pupils) {
            // order is still 1 when the second student comes up, so a class of one student gets no
            // break.
            if (order == 1 && pageBreak != PageBreak::None)
                breakPage(sheet, row, layout, *c, pageBreak);
            sheet.number(row, layout.running, ++order);
            // Odd ones become text padded to four digits, even ones numbers. In the lists without
            // headings 1001 is the first and stays "1001", 1002 is a number cell, and 215, the
            // seventh, becomes "0215".
            if (++written % 2)
                sheet.text(row, layout.number, u"%1"_s.arg(p.number, 4, 10, QChar(u'0')));
            else
                sheet.number(row, layout.number, double(p.number));
            sheet.text(row, layout.name_, p.name);
            sheet.text(row, layout.surname, p.surname);
            sheet.text(row, layout.gender, p.gender);
            ++row;
        }
        // The footer leaves column B empty.
        sheet.text(row++, 1,
            u"Erkek: %1  Kız: %2  Toplam: %3"_s.arg(boysOf(*c))
                .arg(c->pupils.size() - boysOf(*c))
                .arg(c->pupils.size()));
        // Leaves an empty row before the next heading.
        if (layout.headings)
            ++row;
    }
    // The report's code and date close the list; the date stands in the number column.
    sheet.text(row + 1, 1, u"OOG01001R020"_s);
    // A text in the number column below the last student, which the import must not read as a
    // school number.
    sheet.text(row + 2, layout.number, u"21.12.2026"_s);
    return sheet;
}

QStringList expectedStore()
{
    QStringList rows;
    for (const ExportClass &c : school) {
        // The number goes in without leading zeros, so a cell "0215" must be stored as 215.
        for (const Pupil &p : c.pupils)
            rows.append(u"%1|%2|%3|%4|%5"_s.arg(c.className).arg(p.number).arg(p.name, p.surname, p.gender));
    }
    // stored() sorts its rows the same way, because its query asks for no order.
    rows.sort();
    return rows;
}

// The parameter is a format and an index into layouts. TEST_F tests use this fixture too; they
// have no parameter and must not call GetParam().
class EokulExportsTest : public ::testing::TestWithParam<std::tuple<Format, int>>
{
protected:
    // Both files read and checked, then the students replaced, as the window does.
    EokulStudents import(const QString &classFile, const QString &studentFile)
    {
        QList<EokulClass> classes = readEokulClasses(Workbook::open(classFile), [](int) {});
        // Must come before the students are read, since a list without headings is matched to the
        // classes by position.
        sortEokulClasses(classes);
        EokulStudents read = readEokulStudents(Workbook::open(studentFile), classes, [](int, int) {});
        // An empty question means that each class's count agrees with its block.
        EXPECT_EQ(blockMismatchQuestion(classes, read.blockSizes), QString());
        m_classes = classes;
        // Reached after both files were read without an exception, so a refused list leaves the
        // stored students alone.
        ImportWriter writer(db.store());
        for (const ImportStudent &student : read.students)
            writer.add(student);
        writer.commit();
        return read;
    }

    QStringList stored()
    {
        // Puts the fields in the same order and with the same "|" between them as expectedStore(),
        // so the two lists can be compared directly.
        QStringList rows = db.store()
                               .query(u"select sinif || '|' || ogr_no || '|' || ogr_adi || '|' || ogr_soyadi || '|' "
                                      "|| cinsiyeti from ogrenciler"_s)
                               .firstColumn();
        rows.sort();
        return rows;
    }

    QString save(const ExportSheet &sheet, const QString &name, Format format)
    {
        // The same name and format give the same path, so a later save in one test takes the place
        // of the earlier file.
        const QString path = dir.filePath(name + exportSuffix(format));
        sheet.save(path, format);
        return path;
    }

    QTemporaryDir dir;
    TempStore db;
    QList<EokulClass> m_classes;
};

} // namespace

// Every layout in every format gives the same store: the right students in the right classes.
TEST_P(EokulExportsTest, EveryLayoutAndFormatGivesTheSameStore)
{
    const auto [format, layoutIndex] = GetParam();
    const ListLayout &layout = layouts[layoutIndex];
    const EokulStudents read = import(
        save(classList(), u"sinif_listesi"_s, format), save(studentList(layout), u"ogrenci_listesi"_s, format));
    EXPECT_EQ(stored(), expectedStore());
    // The columns must have been found from the header's captions, as they differ from layout to
    // layout.
    EXPECT_EQ(read.columns.number, layout.number);
    EXPECT_EQ(read.columns.name, layout.name_);
    EXPECT_EQ(read.columns.surname, layout.surname);
    EXPECT_EQ(read.columns.gender, layout.gender);
    // After the import a caption is the short class name, in the sorted order and no longer that
    // of the file. 12/D is there although it has no students.
    QStringList captions;
    for (const EokulClass &c : m_classes)
        captions.append(c.caption);
    EXPECT_EQ(captions,
        (QStringList{
            u"10/A"_s, u"10/I"_s, u"10/İ"_s, u"11/A"_s, u"11/A1"_s, u"12/D"_s, u"9/A"_s, u"9/B"_s, u"HAZIRLIK/C"_s}));
}

std::string exportCaseName(const ::testing::TestParamInfo<std::tuple<Format, int>> &info)
{
    // Indexed by the enum's value, so the names must keep the order of ExportSheet::Format. Ods
    // with layout 1 gives "Ods_BEJN".
    static const char *formats[] = {"Xls", "Xlsx", "Ods", "Html", "SpreadsheetMl"};
    return std::string(formats[int(std::get<0>(info.param))]) + "_" + layouts[std::get<1>(info.param)].name;
}

// 5 formats with 3 layouts make 15 tests. Range leaves out its upper end, so 3 must equal the
// number of layouts.
INSTANTIATE_TEST_SUITE_P(Exports, EokulExportsTest,
    ::testing::Combine(::testing::Values(Format::Biff, Format::Xlsx, Format::Ods, Format::Html, Format::SpreadsheetMl),
        ::testing::Range(0, 3)),
    exportCaseName);

namespace {

class EokulRefusalTest : public EokulExportsTest
{
protected:
    QString importError(const ExportSheet &students)
    {
        // A list that is accepted gives an empty text, which then fails the checks for the
        // expected error.
        try {
            import(save(classList(), u"sinif_listesi"_s, Format::Biff),
                save(students, u"ogrenci_listesi"_s, Format::Biff));
        } catch (const std::runtime_error &error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }
};

} // namespace

// Each stops the import with the row and the text, before anything is deleted.
TEST_F(EokulRefusalTest, RowsThatCannotBeRightStopTheImport)
{
    // The one row that must still be stored after each case. Its class is not in the class list,
    // so it cannot come from the files.
    db.addStudent(u"12/C"_s, 900, u"Eski"_s, u"Öğrenci"_s);
    const ListLayout &plain = layouts[0];
    // The rows follow from the school in layout 0: header on 3, 10/A on 4 and 5 with its footer on
    // 6, 9/A on 15 to 17, 9/B from 19 and HAZIRLIK/C on 22. A change to the school or its order
    // moves them.
    const struct
    {
        const char *why;
        // Writes over cells of a finished list; put() drops what stood there. The heading on row
        // 6, for one, replaces the footer of 10/A.
        std::function<void(ExportSheet &)> spoil;
        QString error;
    } cases[] = {
        {"a gender E-Okul never writes", [&](ExportSheet &s) { s.text(4, plain.gender, u"E"_s); },
            u"4. satırında cinsiyet (L sütunu) \"E\""_s},
        {"a school number with a letter", [&](ExportSheet &s) { s.text(5, plain.number, u"1O02"_s); },
            u"5. satırında okul numarası \"1O02\""_s},
        {"a heading naming a class the class list lacks",
            [&](ExportSheet &s) { s.text(6, 1, u"10. Sınıf / Z Şubesi"_s); },
            u"6. satırındaki 10/Z sınıfı sınıf listesi dosyasında yok"_s},
        {"a header without a gender column", [&](ExportSheet &s) { s.text(3, plain.gender, u"Veli"_s); },
            u"3. satırındaki başlıkta cinsiyet sütunu yok"_s},
        {"a header with the name and the surname in one column",
            [&](ExportSheet &s) {
                // Both captions have to change: with "Soyadı" left in its column there would still
                // be a surname column.
                s.text(3, plain.name_, u"Adı Soyadı"_s);
                s.text(3, plain.surname, u"Baba Adı"_s);
            },
            u"3. satırındaki başlıkta ad ve soyad bir sütunda"_s},
        {"a school number twice in one class", [&](ExportSheet &s) { s.number(17, plain.number, 216); },
            u"Öğrenci listesi dosyasında aynı okul numarası (216) iki satırda var: 16. satır (9/A, \"216\", Ayşe Nur "
            "Demir) ve 17. satır (9/A, \"216\", Can Öztürk)."_s},
        {"a school number in two classes", [&](ExportSheet &s) { s.number(19, plain.number, 1002); },
            u"aynı okul numarası (1002) iki satırda var: 5. satır (10/A, \"1002\", Gökhan Arslan) ve 19. satır (9/B, "
            "\"1002\", Deniz Şahin)."_s},
        {"a number cell against a text with a leading zero", [&](ExportSheet &s) { s.number(22, plain.number, 215); },
            u"aynı okul numarası (215) iki satırda var: 15. satır (9/A, \"0215\", Ali Kaya) ve 22. satır "
            "(HAZIRLIK/C, \"215\", Mert Polat)."_s},
    };
    for (const auto &c : cases) {
        // Built anew for each case, so that one case's spoiled cells do not reach the next.
        ExportSheet students = studentList(plain);
        c.spoil(students);
        const QString error = importError(students);
        EXPECT_TRUE(error.contains(c.error)) << c.why << ": " << error.toStdString();
        EXPECT_TRUE(error.endsWith(u"Kayıtlı öğrenciler değiştirilmedi."_s)) << c.why;
        EXPECT_EQ(stored(), QStringList{u"12/C|900|Eski|Öğrenci|Erkek"_s}) << c.why;
    }
}

// A list printed over several pages repeats rows inside a class's block:
// under a heading every student stays in the heading's class.
TEST_F(EokulExportsTest, PageBreaksInsideABlockKeepEveryStudentInItsClass)
{
    // Traced for 9/A with the last shape: heading on row 3, header on 4, Ali on 5, row 6 empty,
    // heading again on 7, header on 8, then Ayşe Nur on 9 and Can on 10. All three must be stored
    // in 9/A.
    const struct
    {
        const char *shape;
        PageBreak pageBreak;
    } cases[] = {
        {"blank row and header", PageBreak::BlankAndHeader},
        {"title rows and header", PageBreak::TitlesAndHeader},
        {"header alone", PageBreak::HeaderAlone},
        {"blank row, header and the heading again", PageBreak::BlankHeaderAndHeading},
    };
    const QString classFile = save(classList(), u"sinif_listesi"_s, Format::Biff);
    for (const auto &c : cases) {
        // Both formats end in .xls, so each round writes over the same student file; the class
        // list has another name and is saved once.
        for (const Format format : {Format::Biff, Format::Html}) {
            import(classFile, save(studentList(layouts[2], c.pageBreak), u"ogrenci_listesi"_s, format));
            EXPECT_EQ(stored(), expectedStore()) << c.shape;
        }
    }
}

TEST_F(EokulExportsTest, TheSummaryNamesWhatWillBeStored)
{
    const EokulStudents read = import(save(classList(), u"sinif_listesi"_s, Format::Biff),
        save(studentList(layouts[2]), u"ogrenci_listesi"_s, Format::Biff));
    // The last argument holds the rows read as Windows-1254, first those of the class list, here
    // none, then those of the student list.
    const QString summary = eokulImportSummary(m_classes, read, {{}, {7, 12}});
    EXPECT_TRUE(summary.startsWith(u"Dosyalardan 9 sınıfta 12 öğrenci okundu."_s)) << summary.toStdString();
    // The summary puts 9 before 10 and HAZIRLIK last, unlike m_classes, and names the empty 12/D
    // as well. The counts add up to the 12 students.
    EXPECT_TRUE(
        summary.contains(u"9/A: 3, 9/B: 2, 10/A: 2, 10/I: 1, 10/İ: 1, 11/A: 1, 11/A1: 1, 12/D: 0, HAZIRLIK/C: 1"_s))
        << summary.toStdString();
    // Layout 2 has its first heading on row 3 and its header on row 4; columns 3 to 6 are C to F.
    EXPECT_TRUE(summary.contains(u"4. satırındaki başlığa göre okunan sütunlar: okul numarası C, adı D, soyadı E, "
                                 "cinsiyeti F."_s))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(u"Windows-1254 (Türkçe) kodlamasıyla okunan satırlar: öğrenci listesinde 7, 12."_s))
        << summary.toStdString();
    EXPECT_FALSE(summary.contains(u"uyuşmuyor"_s));
    EXPECT_TRUE(summary.endsWith(u"Öğrenciler aktarılsın mı?"_s));

    EokulStudents withoutHeader = read;
    // Default columns stand for a list in which no header was found, so the summary must name the
    // old layout's columns.
    withoutHeader.columns = {};
    // Index 0 is 10/A in the sorted order. Its count is 2, so 3 makes the one mismatch and turns
    // the closing question into the "yine de" form.
    withoutHeader.blockSizes[0] = 3;
    const QString oldLayout = eokulImportSummary(m_classes, withoutHeader, {});
    EXPECT_TRUE(oldLayout.contains(u"başlık satırı bulunamadı; E-Okul'un eski düzenindeki sütunlar okundu: okul "
                                   "numarası B, adı D, soyadı I, cinsiyeti N."_s))
        << oldLayout.toStdString();
    EXPECT_FALSE(oldLayout.contains(u"Windows-1254"_s));
    EXPECT_TRUE(oldLayout.contains(u"10/A: mevcut 2, öğrenci listesinde 3"_s)) << oldLayout.toStdString();
    EXPECT_TRUE(oldLayout.endsWith(u"Öğrenciler yine de aktarılsın mı?"_s));
}
