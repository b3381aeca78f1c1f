/*
 * Checks that help opens on the right page and that the help pages hang together. The window tests
 * share the fixture's pattern of one Shell per test: they open a window by its WindowId, send it
 * F1 or click the ribbon button, then ask the shell's guide window which page it shows. The rest
 * work on files: one follows the links inside the HTML pages, one builds small folder trees to see
 * what guideFolder finds from a program folder, and one gives a guide window an empty folder and
 * reads its message.
 */
#include "WindowFixture.h"
#include "app/GuidePages.h"
#include "app/GuideWindow.h"
#include "app/Ribbon.h"
#include "app/RibbonButton.h"
#include "app/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

using namespace Qt::StringLiterals;
using korvel::app::WindowId;
namespace guideNames = korvel::app::guideNames;

namespace {

class GuideTest : public korvel::testing::WindowFixture
{
protected:
    // The key goes to the widget that has focus, as a real press would, and to the window itself
    // when nothing in it has focus. Qt passes a key press that a widget ignores on to its parent,
    // so F1 may have to climb from an inner field to the window. sendEvent delivers at once and
    // takes no ownership, so the event can live on the stack.
    static void pressF1(QWidget *window)
    {
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // The shell's own guide window, the same one F1 and the ribbon button bring up. The window
    // registered under WindowId::Guide has to be a GuideWindow, as the result of the cast is used
    // directly.
    korvel::app::GuideWindow &guide()
    {
        return *qobject_cast<korvel::app::GuideWindow *>(&shell.windows().window(WindowId::Guide));
    }

    // A file that cannot be opened gives an empty string, which then fails the heading check of
    // the page instead of passing unnoticed.
    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    korvel::app::Shell shell{services};
    // Empty when no guide is found, so the tests that build paths from it assert on that first.
    const QString folder = korvel::app::guideFolder(services.programFolder);
};

TEST_F(GuideTest, F1InEveryWindowOpensItsPage)
{
    // Written out rather than taken from guidePage, so that a window pointed at the wrong page fails.
    const QList<std::pair<WindowId, QString>> pages{
        {WindowId::ClassicDistribution, u"sinif-dagitimi.html"_s},
        {WindowId::Lists, u"listeler.html"_s},
        {WindowId::ExamHeader, u"yazili-kagitlari.html"_s},
        {WindowId::ControlLists, u"listeler.html"_s},
        {WindowId::ResultList, u"listeler.html"_s},
        {WindowId::DeleteDistribution, u"dagitim.html"_s},
        {WindowId::HallExamPapers, u"yazili-kagitlari.html"_s},
        {WindowId::QuestionFiling, u"yazili-kagitlari.html"_s},
        {WindowId::StudentRecords, u"ogrenciler.html"_s},
        {WindowId::ClassRecords, u"ogrenciler.html"_s},
        {WindowId::SelectiveExamPapers, u"yazili-kagitlari.html"_s},
        {WindowId::SchoolInfo, u"genel-bilgiler.html"_s},
        {WindowId::Halls, u"salonlar.html"_s},
        {WindowId::DistributionWizard, u"dagitim.html"_s},
        {WindowId::EokulImport, u"aktarma.html"_s},
        {WindowId::PictureList, u"listeler.html"_s},
        {WindowId::Status, u"yazili-kagitlari.html"_s},
        {WindowId::Classrooms, u"sinif-dagitimi.html"_s},
        {WindowId::ExamCalendar, u"sinav-haftasi.html"_s},
        {WindowId::PlainImport, u"aktarma.html"_s},
        {WindowId::PlainImportSample, u"aktarma.html"_s},
        {WindowId::HallEdit, u"elle-degisiklik.html"_s},
        {WindowId::Attendance, u"yoklama.html"_s},
        {WindowId::ExamWeek, u"sinav-haftasi.html"_s},
        {WindowId::Teachers, u"gozetmenler.html"_s},
        {WindowId::Invigilation, u"gozetmenler.html"_s},
        {WindowId::ArrangedStudents, u"ozel-duzenlemeler.html"_s},
        {WindowId::Guide, u"index.html"_s},
    };
    // Compares counts, so each id belongs in the table once: a new window raises allWindowIds()
    // and fails here until it gets a row.
    ASSERT_EQ(pages.size(), qsizetype(korvel::app::allWindowIds().size()))
        << "a window missing from this table is not checked";
    ASSERT_FALSE(folder.isEmpty());
    shell.mainWindow().show();
    for (const auto &[id, page] : pages) {
        const std::string named = korvel::app::idName(id).toStdString();
        EXPECT_EQ(korvel::app::guidePage(id), page) << named;
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(page))) << page.toStdString();
        shell.windows().open(id);
        QWidget *window = &shell.windows().window(id);
        // Moves the guide off the page of the previous row. StudentRecords and ClassRecords share
        // ogrenciler.html, for example, so without this an F1 that did nothing in the second would
        // still find the expected page showing.
        guide().showPage(korvel::app::guidePages::mainWindow);
        pressF1(window);
        EXPECT_TRUE(guide().isVisible()) << named;
        EXPECT_EQ(guide().currentPage(), page) << named;
        // Closes the guide too, so that its visibility in the next round comes from that round.
        for (QWidget *shown : shell.windows().all())
            shown->close();
    }
    pressF1(&shell.mainWindow());
    EXPECT_EQ(guide().currentPage(), korvel::app::guidePages::mainWindow);
}

TEST_F(GuideTest, TheRibbonsYardimButtonOpensTheContents)
{
    shell.mainWindow().show();
    auto *button = control<korvel::app::RibbonButton>(&shell.mainWindow(), korvel::app::ribbonNames::guideButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"Yardım"_s);
    button->click();
    EXPECT_TRUE(guide().isVisible());
    EXPECT_EQ(guide().currentPage(), korvel::app::guidePages::contents);
    EXPECT_EQ(guide().objectName(), u"TForm45"_s);
}

TEST_F(GuideTest, EveryLinkAndPictureOfTheGuideIsThere)
{
    ASSERT_FALSE(folder.isEmpty());
    const QStringList pages = QDir(folder).entryList({u"*.html"_s}, QDir::Files);
    // With an empty folder the loop below would check nothing and pass; the lower bound rules that
    // out.
    ASSERT_GE(pages.size(), 12);
    // Captures the path without its fragment: href="listeler.html#kapi" gives listeler.html, while
    // href="#kapi" gives an empty string, which is skipped because it stays on the same page.
    // Attributes have to be in double quotes to be seen.
    const QRegularExpression reference(uR"((?:href|src)="([^"#]*)(?:#[^"]*)?")"_s);
    for (const QString &page : pages) {
        const QString html = read(QDir(folder).filePath(page));
        EXPECT_TRUE(html.contains(u"<h1>"_s)) << page.toStdString();
        EXPECT_TRUE(html.contains(u"lang=\"tr\""_s)) << page.toStdString();
        for (const QRegularExpressionMatch &m : reference.globalMatch(html)) {
            const QString target = m.captured(1);
            if (target.isEmpty())
                continue;
            EXPECT_FALSE(target.contains(u"://"_s))
                << page.toStdString() << " reaches the network: " << target.toStdString();
            // Targets are resolved against the guide folder, which is also the folder of the page,
            // since entryList does not descend into subfolders.
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(target)))
                << page.toStdString() << " links " << target.toStdString();
        }
    }
}

TEST(GuideFolder, IsFoundBesideTheTemplatesOfABuildAndInTheInstalledDocFolder)
{
    QTemporaryDir dir;
    const auto makePage = [&dir](const QString &folder) {
        QDir().mkpath(dir.filePath(folder));
        QFile page(dir.filePath(folder + u"/index.html"_s));
        return page.open(QIODevice::WriteOnly);
    };
    // Installed: <prefix>/share/korvel/templates and <prefix>/share/doc/korvel/kilavuz.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(u"usr/share/korvel/templates"_s)));
    // Has to come before makePage: the templates folder exists but no guide does yet, and the
    // answer is an empty string rather than a path that leads nowhere.
    EXPECT_EQ(korvel::app::guideFolder(dir.filePath(u"usr/share/korvel/templates"_s)), QString());
    ASSERT_TRUE(makePage(u"usr/share/doc/korvel/kilavuz"_s));
    // From share/korvel/templates the guide lies two levels up and then down through
    // doc/korvel/kilavuz.
    EXPECT_EQ(korvel::app::guideFolder(dir.filePath(u"usr/share/korvel/templates"_s)),
        dir.filePath(u"usr/share/doc/korvel/kilavuz"_s));
    // A build: the program folder holds the templates and kilavuz/.
    ASSERT_TRUE(makePage(u"build/korvel/kilavuz"_s));
    EXPECT_EQ(korvel::app::guideFolder(dir.filePath(u"build/korvel"_s)), dir.filePath(u"build/korvel/kilavuz"_s));
}

TEST_F(GuideTest, AMissingGuideSaysWhereItWasLookedFor)
{
    // Built apart from the shell, whose guide window has a folder. The empty string is what
    // guideFolder returns when it finds nothing.
    korvel::app::GuideWindow missing(services, QString());
    const auto *text = missing.findChild<QTextBrowser *>(guideNames::text);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(u"Kullanım kılavuzu bulunamadı"_s)) << text->toPlainText().toStdString();
    EXPECT_TRUE(text->toPlainText().contains(u"index.html"_s));
}

} // namespace
