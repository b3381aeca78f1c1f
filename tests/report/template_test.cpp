/*
 * Loads XML report templates from a folder and checks both the report they give and the errors
 * faulty ones raise. The good path uses a sample template stored with the tests, then sets
 * variables and data, prepares and inspects the primitives. The faulty ones are written to a
 * temporary folder and loaded from there. Error texts are caught and returned as strings, so an
 * empty string means that loading went through.
 */
#include "report/Report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::FrameLine;

namespace {

QString testFolder()
{
    return QStringLiteral(KORVEL_REPORT_TESTS_DIR);
}

QString errorOf(const std::function<void()> &action)
{
    // Only runtime errors are caught; any other exception leaves here and fails the test.
    try {
        action();
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString writeTemplate(const QTemporaryDir &dir, const QByteArray &xml)
{
    // The fixed name is the one the faulty-file test loads. The file is closed when it goes out of
    // scope, so its bytes are written out before the caller loads it.
    QFile file(dir.filePath(u"bozuk.fr3"_s));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    return file.fileName();
}

} // namespace

TEST(Template, LoadedTemplatePreparesItsObjectsWithTheirSettings)
{
    report::Report r;
    r.loadTemplate(testFolder(), u"ornek_sablon.fr3"_s);
    // Set after loading, because loading replaces the variables as well as the design.
    r.setVariable(u"sinav_adi"_s, u"ORTAK SINAV"_s);
    r.setDataSet(u"frxDBDataset1"_s, store::Rows({u"ogr_adi"_s}, {{u"Ayşe Işık"_s}, {u"Çağrı Öz"_s}}));
    r.prepare();

    ASSERT_EQ(r.prepared().pageCount(), 1);
    const report::PreparedPage &sheet = r.prepared().pages[0];
    EXPECT_EQ(sheet.setup.orientation, report::Orientation::Landscape);
    EXPECT_EQ(sheet.setup.marginsMm, QMarginsF(5, 10, 5, 10));

    // value(0) gives null for an empty list, which the next check turns into a plain failure.
    const report::Primitive *title = sheet.named(u"baslik"_s).value(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, u"ÖRNEK BAŞLIK"_s); // the template's own value when nothing is set
    EXPECT_EQ(title->box, QRectF(0, 0, 725, 30));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(title->frame, (report::Frame{FrameLine::Left | FrameLine::Right | FrameLine::Top, 1.5, Qt::blue}));
    EXPECT_EQ(title->fill, QColor(0xc0, 0xc0, 0xc0));
    EXPECT_EQ(title->style.fontSize, 14);
    EXPECT_TRUE(title->style.bold);
    EXPECT_EQ(title->style.hAlign, report::HAlign::Center);
    EXPECT_EQ(title->style.vAlign, report::VAlign::Center);
    EXPECT_EQ(title->style.lineSpacing, 4);

    const report::Primitive *exam = sheet.named(u"sinav"_s).value(0);
    ASSERT_NE(exam, nullptr);
    EXPECT_EQ(exam->text, u"Sınav: ORTAK SINAV"_s);
    EXPECT_EQ(exam->style.hAlign, report::HAlign::Right);
    EXPECT_EQ(exam->style.vAlign, report::VAlign::Bottom);

    EXPECT_EQ(sheet.named(u"Picture1"_s).value(0)->fit, report::PictureFit::Center);
    EXPECT_EQ(sheet.named(u"kutu"_s).value(0)->frame.lines, report::FrameLines(FrameLine::All));
    EXPECT_EQ(sheet.named(u"nesne"_s).value(0)->kind, report::PrimitiveKind::DocumentView);

    const QList<const report::Primitive *> rows = sheet.named(u"ad"_s);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->text, u"Ayşe Işık"_s);
    EXPECT_EQ(rows[1]->text, u"Çağrı Öz"_s);
    EXPECT_EQ(rows[1]->box, QRectF(0, 80, 300, 20));
}

TEST(Template, LoadingReplacesTheDesignAndItsVariables)
{
    report::Report r;
    r.addPage({}).addTitleBand().addText({0, 0, 10, 10}, u"eski"_s).name = u"eski"_s;
    r.setVariable(u"baslik"_s, u"eski değer"_s);
    r.loadTemplate(testFolder(), u"ornek_sablon.fr3"_s);
    EXPECT_EQ(r.objectNamed(u"eski"_s), nullptr);
    EXPECT_EQ(r.variable(u"baslik"_s), u"ÖRNEK BAŞLIK"_s);
}

TEST(Template, MissingFileGivesATurkishErrorNamingIt)
{
    report::Report r;
    const QString error = errorOf([&] { r.loadTemplate(testFolder(), u"dagitim_listesi.fr3"_s); });
    EXPECT_TRUE(error.startsWith(u"\"dagitim_listesi.fr3\" rapor şablonu bulunamadı"_s)) << error.toStdString();
}

TEST(Template, NameWithAFolderIsNotLoaded)
{
    report::Report r;
    // The path steps out of the folder and back in; a name that carries a folder gets the same
    // not-found answer as a missing file.
    const QString error = errorOf([&] { r.loadTemplate(testFolder(), u"../report/ornek_sablon.fr3"_s); });
    EXPECT_TRUE(error.contains(u"bulunamadı"_s)) << error.toStdString();
}

TEST(Template, FaultyFileGivesItsNameLineAndReason)
{
    struct Case
    {
        QByteArray xml;
        QString expected;
    };
    const Case cases[] = {
        {"<report>\n<page>\n<band kind=\"yan\"/>", u"(satır 3): \"kind\" özelliği geçersiz: yan"_s},
        {"<report>\n<page>\n<band>\n<text left=\"on\"/>", u"(satır 4): \"left\" özelliği sayı değil: on"_s},
        {"<report>\n<tablo/>", u"(satır 2): bilinmeyen öğe <tablo>"_s},
        {"<rapor/>", u"kök öğe <report> olmalı"_s},
        {"<report>\n<page>\n<band kind=\"data\"/>", u"veri bandının \"dataset\" özelliği yok"_s},
        {"<report>\n<page>\n<band>\n<picture file=\"../../etc/passwd\"/>", u"şablon klasörünün dışında"_s},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        writeTemplate(dir, c.xml);
        report::Report r;
        const QString error = errorOf([&] { r.loadTemplate(dir.path(), u"bozuk.fr3"_s); });
        EXPECT_TRUE(error.startsWith(u"\"bozuk.fr3\" rapor şablonu okunamadı"_s)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString() << " / " << c.expected.toStdString();
    }
}
