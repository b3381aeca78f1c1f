/*
 * Runs an import of 60 classes that all miss their counts, in a real window on a 1024x768 screen,
 * and checks that the question stays usable there. The import button's click does not return while
 * a dialog is open, so a timer started beforehand does the looking and answering from inside the
 * dialog's own event loop. It hands the question to checkSummaryBox, sends Enter, and closes the
 * message that follows. The recorded messages and the student count then show that Enter cancelled
 * the import.
 */
#include "OnScreen.h"
#include "TempStore.h"
#include "XDesktop.h"
#include "import_fixtures.h"
#include "registry/windows/EokulImportWindow.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Backups.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace eokulImportNames = korvel::registry::eokulImportNames;
using namespace korvel;
using namespace korvel::testing;

namespace {

// The question and both buttons whole on the screen and inside the box, the
// list scrolling, "Hayır" the default.
void checkSummaryBox(QWidget *open, const QRect &screen)
{
    EXPECT_TRUE(screen.contains(xdesktop::frame(*open)))
        << "frame " << xdesktop::frame(*open).height() << " high at " << xdesktop::frame(*open).y();
    QLabel *question = nullptr;
    for (QLabel *label : open->findChildren<QLabel *>()) {
        if (label->text() == u"Öğrenciler başka sınıflara yazılmış olabilir. Öğrenciler yine de aktarılsın mı?"_s)
            question = label;
    }
    // Global coordinates, like the screen's: the top left corner of the box mapped to the screen,
    // with the size of the box without its frame.
    const QRect inBox(open->mapToGlobal(QPoint(0, 0)), open->size());
    for (const auto &[widget, what] : {std::pair<QWidget *, const char *>{question, "question"},
             {buttonNamed(open, u"Evet"_s), "Evet"}, {buttonNamed(open, u"Hayır"_s), "Hayır"}}) {
        expectInside(widget, screen, what);
        expectInside(widget, inBox, what);
    }
    auto *details = open->findChild<QScrollArea *>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->verticalScrollBar()->isVisible()) << "the list does not scroll";
    // The list is one label inside the scroll area, so its text holds the lines scrolled out of
    // sight as well.
    const auto *list = qobject_cast<QLabel *>(details->widget());
    ASSERT_NE(list, nullptr);
    // The school's order: 12/O last.
    EXPECT_TRUE(list->text().endsWith(u"\n12/O: mevcut 2, öğrenci listesinde 1"_s)) << "the last class is not listed";
    ASSERT_NE(buttonNamed(open, u"Hayır"_s), nullptr);
    EXPECT_TRUE(buttonNamed(open, u"Hayır"_s)->isDefault());
}

} // namespace

// A school whose 60 classes all differ from their counts, on the smallest
// screen schools have: the question and both buttons stay on the screen, the
// list scrolls, and Enter answers "Hayır".
TEST(EokulSummaryScreen, ALongSummaryKeepsItsQuestionAndButtonsOnTheScreen)
{
    if (!xdesktop::available()) {
        // With KORVEL_WINDOW_MANAGER set, a missing desktop is a failure, so such a run cannot
        // pass by skipping.
        if (!qEnvironmentVariableIsEmpty("KORVEL_WINDOW_MANAGER"))
            FAIL() << xdesktop::missingReason().toStdString();
        GTEST_SKIP() << xdesktop::missingReason().toStdString();
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.size() != QSize(1024, 768))
        GTEST_SKIP() << "needs a 1024x768 screen (scripts/test.sh runs this test on one)";

    TempStore db;
    db.addStudent(u"12/C"_s, 900, u"Eski"_s, u"Öğrenci"_s);
    QList<QStringList> classRows{cells({{1, u"Sınıf Listesi"_s}})};
    for (int level = 9; level <= 12; ++level) {
        // Four levels of 15 branches make 60 classes of 2 students each, with 12/O the last.
        for (const QChar branch : u"ABCDEFGHIJKLMNO"_s)
            classRows.append(eokulClass(u"-%1. Sınıf / %2 Şubesi"_s.arg(level).arg(branch), 2));
    }
    const QString classFile = db.folder() + u"/sinif_listesi.xls"_s;
    const QString studentFile = db.folder() + u"/ogrenci_listesi.xls"_s;
    writeSheet(classFile, classRows);
    // One student per block against a count of 2 gives each of the 60 classes a line in the list.
    // The numbers run from 101 to 160, clear of the stored 900.
    writeSheet(studentFile, eokulStudentList(QList<int>(60, 1), 101));

    ui::QtDialogs dialogs;
    report::RecordingPrinters printers;
    report::RecordingPreview preview;
    store::Backups backups{db.store()};
    ui::Services services{db.store(), backups, dialogs, printers, preview, [] { return QDate(2026, 12, 21); },
        [] { return 7u; }, QString::fromUtf8(KORVEL_TEMPLATES_DIR), db.folder()};
    registry::EokulImportWindow window(services);
    window.show();
    ASSERT_TRUE(waitFor([&window] { return xdesktop::isViewable(window); }));
    window.findChild<QLineEdit *>(eokulImportNames::classFile)->setText(classFile);
    window.findChild<QLineEdit *>(eokulImportNames::studentFile)->setText(studentFile);

    bool summarySeen = false;
    QStringList messages;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget *open = QApplication::activeModalWidget();
        // A box that is not on the screen yet cannot be measured; the next tick, 100 ms later,
        // tries again.
        if (!open || !xdesktop::isViewable(*open))
            return;
        auto *message = qobject_cast<QMessageBox *>(open);
        // A box with an Ok button is a message to note and close; whatever else is open is taken
        // for the question.
        if (message && message->button(QMessageBox::Ok)) {
            messages.append(message->text());
            message->button(QMessageBox::Ok)->click();
            return;
        }
        if (summarySeen)
            return;
        // Set first, so the question is checked and answered once even if another tick finds it
        // still open.
        summarySeen = true;
        // A failed ASSERT in the helper returns from the helper only, so Enter is still sent and
        // the click below can come back.
        checkSummaryBox(open, screen);
        // The key goes to the box and not to a button, so the default button decides the answer.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(open, &enter);
    });
    answerer.start(100);
    window.findChild<QPushButton *>(eokulImportNames::importButton)->click();

    EXPECT_TRUE(summarySeen);
    EXPECT_EQ(messages, QStringList{u"İşlem İptal Edildi."_s});
    // The one stored student is still there; an import carried out would have left 60.
    EXPECT_EQ(db.count(u"ogrenciler"_s), 1);
}
