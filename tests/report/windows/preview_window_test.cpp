/*
 * Drives the preview window and the printer output with four prepared pages, using scripted
 * dialogs in place of real ones. Controls are found by name or type, clicked or changed, and the
 * effect is read from the widgets, the dialog record or the PDF that was written. Printing also
 * goes to a PDF file, so no printer is needed. A file chooser without a scripted answer counts as
 * cancelled, which two tests rely on.
 */
#include "report/Report.h"
#include "report/windows/PagesView.h"
#include "report/windows/PreviewWindow.h"
#include "report/windows/PrinterOutput.h"
#include "report/windows/WindowPreview.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;
namespace previewNames = korvel::report::previewNames;
using namespace korvel;

namespace {

report::PreparedReport threeSheets()
{
    report::Report r;
    for (int i = 1; i <= 3; ++i)
        r.addPage({}).addTitleBand().addText({0, 0, 300, 30}, u"Sayfa %1 ÇĞİÖŞÜ"_s.arg(i));
    // The loop gives three A4 pages; this adds a fourth of another size, so page counts here are 4
    // and per-sheet paper handling can be checked.
    r.addPage({report::Paper::A5, report::Orientation::Landscape})
        .addTitleBand()
        .addText({0, 0, 300, 30}, u"Küçük kağıt"_s);
    r.prepare();
    return r.prepared();
}

int pdfPages(const QString &path)
{
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
    // -1 can equal no real page count, so an unreadable file fails the comparison.
    return pdf ? pdf->numPages() : -1;
}

class Preview : public ::testing::Test
{
protected:
    Preview()
        : window(threeSheets(), u"Listeler"_s, u"Kapı Listesi - 9/A"_s, dialogs)
    {
        window.resize(700, 600);
        window.show();
        // Lets the layout settle, so the scroll range and page sizes are valid before a test reads
        // them.
        QApplication::processEvents();
    }

    template <class T> T *control(const QString &name)
    {
        T *found = window.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Must be declared before the window, which is constructed with it and is destroyed first.
    ui::ScriptedDialogs dialogs;
    report::PreviewWindow window;
    QTemporaryDir dir;
};

} // namespace

TEST_F(Preview, ShowsTheTitleAndThePageCount)
{
    EXPECT_EQ(window.windowTitle(), u"Listeler - Önizleme"_s);
    EXPECT_EQ(control<QLabel>(previewNames::pageLabel)->text(), u"Sayfa 1 / 4"_s);
    EXPECT_EQ(control<QPushButton>(previewNames::printButton)->text(), u"Yazdır"_s);
    EXPECT_EQ(control<QPushButton>(previewNames::savePdfButton)->text(), u"PDF olarak kaydet"_s);
}

TEST_F(Preview, ScrollingToTheEndShowsTheLastPageNumber)
{
    QScrollBar *bar = window.findChild<QScrollArea *>()->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_EQ(control<QLabel>(previewNames::pageLabel)->text(), u"Sayfa 4 / 4"_s);
}

TEST_F(Preview, ZoomChangesTheSizeOfThePages)
{
    auto *pages = window.findChild<report::PagesView *>();
    QComboBox *zoom = control<QComboBox>(previewNames::zoom);
    zoom->setCurrentIndex(zoom->findText(u"%100"_s));
    const int atFull = pages->width();
    zoom->setCurrentIndex(zoom->findText(u"%50"_s));
    // With gaps of 12 on both sides the width is p + 24 at full size and p / 2 + 24 at half, which
    // equals (p + 24) / 2 + 12.
    EXPECT_NEAR(pages->width(), atFull / 2.0 + 12, 2); // the gaps around the pages keep their size
    // An A4 page is 1122.5 units high: 561 at half size plus one gap of 12 puts the next top 573
    // lower.
    EXPECT_EQ(pages->pageTop(1) - pages->pageTop(0), qRound(1122.5 * 0.5) + 12);
}

TEST_F(Preview, SavesEveryPageAsPdfUnderTheChosenNameAndSaysWhere)
{
    // The answer has no extension; .pdf is added before saving.
    dialogs.answerChooser(dir.filePath(u"kontrol_listesi"_s));
    control<QPushButton>(previewNames::savePdfButton)->click();
    EXPECT_EQ(pdfPages(dir.filePath(u"kontrol_listesi.pdf"_s)), 4);
    EXPECT_TRUE(dialogs.errors().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, u"Kapı Listesi - 9-A.pdf"_s) << "the suggested name";
    EXPECT_EQ(control<QStatusBar>(previewNames::status)->currentMessage(),
        u"Kaydedildi: "_s + QDir::toNativeSeparators(dir.filePath(u"kontrol_listesi.pdf"_s)));
}

TEST(PreviewDelivery, ASavedPdfIsReportedWithItsPathAndEscapeCloses)
{
    ui::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    QStringList delivered;
    report::PreviewWindow window(threeSheets(), u"Listeler"_s, {}, dialogs, nullptr,
        [&delivered](const QString &target) { delivered.append(target); });
    window.show();
    dialogs.answerChooser(dir.filePath(u"liste.pdf"_s));
    window.findChild<QPushButton *>(previewNames::savePdfButton)->click();
    // The single scripted answer was used up by the first click, so this save is cancelled.
    window.findChild<QPushButton *>(previewNames::savePdfButton)->click();
    EXPECT_EQ(delivered, QStringList({dir.filePath(u"liste.pdf"_s)})) << "a cancelled save is no delivery";

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Preview, CancelledSaveWritesNothing)
{
    control<QPushButton>(previewNames::savePdfButton)->click();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST(PrinterOutput, PrintsTheChosenRangeEachSheetOnItsOwnPaper)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"yazici.pdf"_s));
    printer.setPrintRange(QPrinter::PageRange);
    // Pages count from 1 and both ends are included, so sheets 3 and 4 become pages 0 and 1 of the
    // file.
    printer.setFromTo(3, 4);
    report::printOn(printer, threeSheets());

    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(dir.filePath(u"yazici.pdf"_s));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), 2);
    EXPECT_TRUE(pdf->page(0)->text(QRectF()).contains(u"Sayfa 3 ÇĞİÖŞÜ"_s));
    EXPECT_NEAR(pdf->page(1)->pageSizeF().width(), 595.3, 1); // A5 landscape
    EXPECT_NEAR(pdf->page(1)->pageSizeF().height(), 419.5, 1);
}

TEST(WindowPreviewService, OpensAWindowOfItsOwnWithoutWaiting)
{
    ui::ScriptedDialogs dialogs;
    report::WindowPreview service(dialogs);
    service.show(threeSheets(), u"Kontrol Listeleri"_s);

    report::PreviewWindow *opened = nullptr;
    // The test gets no handle to the window, so it is searched for among the top-level ones; the
    // visibility check skips windows that are already closed.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<report::PreviewWindow *>(widget); preview && preview->isVisible())
            opened = preview;
    }
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), u"Kontrol Listeleri - Önizleme"_s);
    EXPECT_TRUE(opened->testAttribute(Qt::WA_DeleteOnClose));
    // Closing also frees the window, since it is set to delete itself on close.
    opened->close();
}
