/*
 * Opens the two exam paper windows on a real desktop and checks that the long warning shown before
 * printing fits a 1024x768 screen. SetUp() skips the test without such a desktop, then seats one
 * student from each of many classes so that the warning grows long. Each test shows its window,
 * chooses the distribution and clicks a print button; a timer inspects and answers the boxes
 * meanwhile, because the click does not return until they are closed.
 */
#include "OnScreen.h"
#include "Placements.h"
#include "TempStore.h"
#include "XDesktop.h"
#include "exampapers/windows/HallExamPapersWindow.h"
#include "exampapers/windows/SelectiveExamPapersWindow.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using namespace korvel::testing;

namespace {

const QString question
    = u"Yine de yazdırılsın mı? \"Devam Et\" kağıtları böyle yazdırır, \"İptal\" hiçbir kağıt göndermez."_s;

// Compares the whole text, so a label that merely contains it does not count; gives null when
// there is none.
QLabel *labelSaying(const QWidget *box, const QString &text)
{
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// The check's box on the screen: the question and both buttons whole on it,
// the list scrolling with its last class in it, "İptal" the default.
void checkTheCheck(QWidget *open, const QRect &screen)
{
    EXPECT_TRUE(screen.contains(xdesktop::frame(*open)))
        << "frame " << xdesktop::frame(*open).height() << " high at " << xdesktop::frame(*open).y();
    const QRect inBox(open->mapToGlobal(QPoint(0, 0)), open->size());
    for (const auto &[widget, what] : {std::pair<QWidget *, const char *>{labelSaying(open, question), "question"},
             {buttonNamed(open, u"Devam Et"_s), "Devam Et"}, {buttonNamed(open, u"İptal"_s), "İptal"}}) {
        // A widget may lie within the screen and still be cut off by the edge of its box, so each
        // one is tested against both rectangles.
        expectInside(widget, screen, what);
        expectInside(widget, inBox, what);
    }
    auto *details = open->findChild<QScrollArea *>();
    // A failed ASSERT leaves just this function. The caller goes on to send Enter, so the box is
    // still answered and the test does not hang.
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->verticalScrollBar()->isVisible()) << "the list does not scroll";
    const auto *list = qobject_cast<QLabel *>(details->widget());
    ASSERT_NE(list, nullptr);
    // This looks at the label's text, not at what is scrolled into view.
    EXPECT_TRUE(list->text().contains(u"12/R sınıfı, 1. sayfa"_s)) << "the last class is not listed";
    ASSERT_NE(buttonNamed(open, u"İptal"_s), nullptr);
    EXPECT_TRUE(buttonNamed(open, u"İptal"_s)->isDefault());
}

class PaperCheckScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a desktop the test is skipped, but if KORVEL_WINDOW_MANAGER is set one is
        // expected, so its absence is a failure. Both macros return from SetUp(), and the test
        // body is then not run.
        if (!xdesktop::available()) {
            if (!qEnvironmentVariableIsEmpty("KORVEL_WINDOW_MANAGER"))
                FAIL() << xdesktop::missingReason().toStdString();
            GTEST_SKIP() << xdesktop::missingReason().toStdString();
        }
        if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1024, 768))
            GTEST_SKIP() << "needs a 1024x768 screen (scripts/test.sh runs this test on one)";
        // 70 classes in one hall, none with a filed question page: the check
        // names each of them, and the missing blank document.
        int seat = 0;
        for (int level = 9; level <= 12; ++level) {
            for (const QChar branch : u"ABCDEFGHIJKLMNOPQR"_s) {
                // Leaves the inner loop only, which is enough: three levels of 18 branches give
                // 54, so 70 is reached in level 12, the last one, at 12/P.
                if (seat == 70)
                    break;
                ++seat;
                tablo.seat(
                    u"Salon 1"_s, u"%1/%2"_s.arg(level).arg(branch), 100 + seat, u"ÖĞRENCİ %1"_s.arg(seat), seat);
            }
        }
        // The class that checkTheCheck() looks for at the end of the list; the loop stops before
        // reaching it.
        tablo.seat(u"Salon 1"_s, u"12/R"_s, 900, u"SON ÖĞRENCİ"_s, 71);
    }

    // Clicks `print`, looks at the check's box once it is on the screen and
    // answers it with Enter; every other box is answered with its OK button.
    void printAndLookAtTheCheck(QWidget &window, QAbstractButton *print)
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        bool checkSeen = false;
        QTimer answerer;
        // The timer keeps firing inside the event loop of an open modal box, which is what lets
        // the test act while click() is still waiting.
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QWidget *open = QApplication::activeModalWidget();
            // Nothing to answer yet: no box is open, the modal widget is the tested window itself,
            // or the box is not on the screen so far. The next tick tries again.
            if (!open || open == &window || !xdesktop::isViewable(*open))
                return;
            auto *message = qobject_cast<QMessageBox *>(open);
            if (message && message->button(QMessageBox::Ok)) {
                messages.append(message->text());
                message->button(QMessageBox::Ok)->click();
                return;
            }
            if (checkSeen)
                return;
            // Set before the inspection, so that a later tick does not inspect or answer the box a
            // second time.
            checkSeen = true;
            checkTheCheck(open, screen);
            // Sent to the box and not to a button, so it is the default button that answers.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(open, &enter);
        });
        answerer.start(100);
        print->click();
        EXPECT_TRUE(checkSeen);
        EXPECT_TRUE(printers.jobs().isEmpty()) << "Enter answered \"Devam Et\"";
    }

    TempStore db;
    Placements tablo{db.store()};
    ui::QtDialogs dialogs;
    report::RecordingPrinters printers{{{u"Yazıcı 1"_s, true}}};
    report::RecordingPreview preview;
    store::Backups backups{db.store()};
    // Holds on to the objects declared above, so it has to come after them. Date and number are
    // constants, which keeps the runs alike.
    ui::Services services{db.store(), backups, dialogs, printers, preview, [] { return QDate(2026, 12, 21); },
        [] { return 7u; }, QString::fromUtf8(KORVEL_TEMPLATES_DIR), db.folder()};
    QStringList messages;
};

void chooseDistribution(QWidget &window)
{
    auto *box = window.findChild<QComboBox *>(u"dagitim"_s);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText(u"Ortak Sınav"_s));
    // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so it is
    // emitted by hand.
    emit box->activated(box->currentIndex());
}

} // namespace

// A check of 70 lines on the smallest screen schools have: the list scrolls,
// the question and "Devam Et" / "İptal" stay on the screen, Enter answers "İptal".
TEST_F(PaperCheckScreen, TheHallWindowsCheckKeepsItsQuestionAndButtonsOnTheScreen)
{
    namespace names = exampapers::hallExamPapersNames;
    exampapers::HallExamPapersWindow window(services);
    window.show();
    ASSERT_TRUE(waitFor([&window] { return xdesktop::isViewable(window); }));
    chooseDistribution(window);
    window.findChild<QAbstractButton *>(names::tickAllButton)->click();
    printAndLookAtTheCheck(window, window.findChild<QAbstractButton *>(names::printButton));
}

TEST_F(PaperCheckScreen, TheSelectiveWindowsCheckKeepsItsQuestionAndButtonsOnTheScreen)
{
    namespace names = exampapers::selectiveExamPapersNames;
    // Nothing is ticked in this test: the button prints all halls at once.
    exampapers::SelectiveExamPapersWindow window(services);
    window.show();
    ASSERT_TRUE(waitFor([&window] { return xdesktop::isViewable(window); }));
    chooseDistribution(window);
    printAndLookAtTheCheck(window, window.findChild<QAbstractButton *>(names::printAllHallsButton));
}
