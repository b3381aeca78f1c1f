// Makes the pictures of "Kullanım Kılavuzu" and the README: KORVEL on the
// sample school under a real X desktop (scripts/pictures.sh), each window the
// guide shows opened and photographed with its frame, each list printed to
// PDF and its first sheet turned into a picture. Fails naming any window that
// does not open and any print that is not made.
//   korvel_guide_pictures <folder>

#include "XDesktop.h"
#include "app/GuidePages.h"
#include "app/GuideWindow.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/TurkishLanguage.h"
#include "documents/Converter.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/PaperJob.h"
#include "examweek/windows/ExamWeekWindow.h"
#include "prints/windows/ControlListsWindow.h"
#include "prints/windows/ListsWindow.h"
#include "registry/StudentArrangements.h"
#include "registry/windows/StudentRecordsWindow.h"
#include "report/Output.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "report/Report.h"
#include "report/TemplateFolder.h"
#include "sample/SampleDocuments.h"
#include "sample/SampleSchool.h"
#include "store/Backups.h"
#include "store/Store.h"
#include "ui/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace korvel;
using app::WindowId;

namespace {

// Every window the guide shows, and the picture it is shown in.
const QList<std::pair<WindowId, QString>> windowPictures{
    {WindowId::EokulImport, u"e-okul-aktarma.png"_s},
    {WindowId::PlainImport, u"excel-aktarma.png"_s},
    {WindowId::StudentRecords, u"ogrenci-islemleri.png"_s},
    {WindowId::ClassRecords, u"sinif-islemleri.png"_s},
    {WindowId::Halls, u"salonlar.png"_s},
    {WindowId::DistributionWizard, u"dagitim-sihirbazi.png"_s},
    {WindowId::ClassicDistribution, u"ogrenci-dagitimi.png"_s},
    {WindowId::Classrooms, u"oturma-plani-olustur.png"_s},
    {WindowId::DeleteDistribution, u"dagitim-sil.png"_s},
    {WindowId::HallEdit, u"salon-duzenle.png"_s},
    {WindowId::Lists, u"listeleri-goster.png"_s},
    {WindowId::ControlLists, u"kontrol-listeleri.png"_s},
    {WindowId::ResultList, u"sonuc-listeleri.png"_s},
    {WindowId::PictureList, u"resimli-liste.png"_s},
    {WindowId::ExamHeader, u"baslik-yazdir.png"_s},
    {WindowId::QuestionFiling, u"yazili-kagidi-kaydet.png"_s},
    {WindowId::HallExamPapers, u"yazili-kagidi-yazdir.png"_s},
    {WindowId::SelectiveExamPapers, u"secimli-yazdir.png"_s},
    {WindowId::Attendance, u"yoklama-oku.png"_s},
    {WindowId::ExamCalendar, u"sinav-takvimi.png"_s},
    {WindowId::ExamWeek, u"sinav-haftasi.png"_s},
    {WindowId::Teachers, u"ogretmenler.png"_s},
    {WindowId::Invigilation, u"gozetmen-gorevleri.png"_s},
    {WindowId::ArrangedStudents, u"ozel-duzenlemeli-ogrenciler.png"_s},
    {WindowId::SchoolInfo, u"genel-bilgiler.png"_s},
    {WindowId::Guide, u"kilavuz.png"_s},
};

// Drives the program's own windows: a public method brings one up, sets its lists, then
// photographs it through grabFrame or presses a print button through printFrom. The methods return
// nothing; a step that goes wrong is counted by fail and the run goes on with the next picture, so
// one run can name several problems. The program and the preview are held by reference and must
// outlive this object. The preview must be the very one the program's services print to, because
// printFrom recognises a print by that object's count.
class Pictures
{
public:
    Pictures(app::Program &program, report::RecordingPreview &preview, QString folder, QString work)
        : m_program(program)
        , m_preview(preview)
        , m_folder(std::move(folder))
        , m_work(std::move(work))
    {
    }

    // Read once all pictures have been tried; main turns a count above zero into exit code 1.
    int failures() const { return m_failures; }

    void mainWindow()
    {
        app::MainWindow &main = m_program.shell().mainWindow();
        if (!shown(main, u"ana pencere"_s))
            return;
        save(grabFrame(main), u"ana-pencere.png"_s);
        auto *ribbon = main.findChild<QTabWidget *>(app::mainWindowNames::ribbon);
        // File names count from 1: tab 0 is saved as serit-1.png, tab 1 as serit-2.png.
        for (int tab = 0; ribbon && tab < ribbon->count(); ++tab) {
            ribbon->setCurrentIndex(tab);
            // The condition can never hold, so this waits out the full 150 ms and gives the newly
            // chosen tab time to be laid out and painted before it is grabbed.
            testing::waitFor([] { return false; }, 150);
            // Grabs the widget itself, so the picture holds the ribbon alone, without the window's
            // frame or the area around it.
            save(ribbon->grab(), u"serit-%1.png"_s.arg(tab + 1));
        }
        // Leaves the main window on its first tab instead of the last one photographed.
        if (ribbon)
            ribbon->setCurrentIndex(0);
    }

    // A page of the guide with its pictures, as the guide window shows it.
    void guidePage(const QString &page, const QString &picture)
    {
        auto &guide = *qobject_cast<app::GuideWindow *>(&m_program.shell().windows().window(WindowId::Guide));
        m_program.shell().windows().showGuide(page);
        if (shown(guide, guide.windowTitle()))
            save(grabFrame(guide), picture);
        guide.close();
    }

    // Opens a window, photographs it and closes it again, so that it does not stay on the screen
    // over the windows that follow. The same window may be opened again later: the lists, the
    // control lists and the exam week each come back for their prints.
    void window(WindowId id, const QString &picture)
    {
        QWidget &window = m_program.shell().windows().window(id);
        m_program.shell().windows().open(id);
        // A window that lists distributions shows the sample's, as a user would pick it first.
        if (auto *list = window.findChild<QComboBox *>(u"dagitim"_s);
            list && list->findText(sample::distributionName) >= 0)
            choose(window, u"dagitim"_s, sample::distributionName);
        if (shown(window, window.windowTitle()))
            save(grabFrame(window), picture);
        window.close();
    }

    // The lists window's door list and seating sheet, and a control list, of a hall, as the user prints them.
    void lists(const QString &hall, const QString &doorList, const QString &seatingSheet)
    {
        QWidget &lists = m_program.shell().windows().window(WindowId::Lists);
        m_program.shell().windows().open(WindowId::Lists);
        choose(lists, prints::listsNames::distribution, sample::distributionName);
        // choose looks the hall up among the entries present at this moment, so the distribution
        // is set first and the hall after it.
        choose(lists, prints::listsNames::entries, hall);
        // An empty name means no door list is wanted: main asks for both prints of "Derslik 01"
        // but only for the seating sheet of "Konferans Salonu".
        if (!doorList.isEmpty())
            printFrom(lists, prints::listsNames::printButton, doorList);
        printFrom(lists, prints::listsNames::seatingSheetButton, seatingSheet);
        lists.close();
    }

    // The special-arrangement page of "Öğrenci İşlemleri", showing an arranged student of the sample.
    void arrangementPage(const QString &picture)
    {
        namespace names = registry::studentRecordsNames;
        QWidget &records = m_program.shell().windows().window(WindowId::StudentRecords);
        m_program.shell().windows().open(WindowId::StudentRecords);
        auto *classes = records.findChild<QComboBox *>(names::arrangedClass);
        // The tab widget is looked for only when the class list exists, so a null tabs stands for
        // either one missing and a single check below covers both.
        auto *tabs = classes ? records.findChild<QTabWidget *>() : nullptr;
        const QList<registry::ArrangedStudentEntry> arranged = registry::arrangedStudents(m_program.services().store);
        if (!tabs || arranged.isEmpty())
            return fail(u"Öğrenci İşlemleri penceresinde özel düzenleme sayfası ya da düzenlemeli öğrenci yok"_s);
        // The page is found by what it contains, not by its position: the tab whose widget is an
        // ancestor of the class list is brought to the front. Reordering the tabs therefore does
        // not break the picture.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(classes))
                tabs->setCurrentIndex(tab);
        }
        // The list is known not to be empty here, which last() requires.
        const registry::ArrangedStudentEntry &student = arranged.last();
        choose(records, names::arrangedClass, student.className);
        auto *numbers = records.findChild<QComboBox *>(names::arrangedNumber);
        // The entry is matched by containing the number, since it may carry more text than that.
        // choose needs the whole entry, so the text found at this index is handed on to it below.
        // The search comes after the class is chosen, so that it sees the numbers listed for that
        // class.
        const int index = numbers ? numbers->findText(QString::number(student.studentNumber), Qt::MatchContains) : -1;
        if (index < 0)
            return fail(u"Öğrenci İşlemleri penceresinde %1 numaralı öğrenci yok"_s.arg(student.studentNumber));
        choose(records, names::arrangedNumber, numbers->itemText(index));
        if (shown(records, records.windowTitle()))
            save(grabFrame(records), picture);
        records.close();
    }

    // Prints the audit for the sample distribution as a whole; unlike lists() it picks no hall.
    void neighbourAudit(const QString &picture)
    {
        QWidget &lists = m_program.shell().windows().window(WindowId::Lists);
        m_program.shell().windows().open(WindowId::Lists);
        choose(lists, prints::listsNames::distribution, sample::distributionName);
        printFrom(lists, prints::listsNames::neighbourAuditButton, picture);
        lists.close();
    }

    // A class's programme slips and a hall's desk labels of the first sitting.
    void examWeek(const QString &className, const QString &hall, const QString &programme, const QString &labels)
    {
        QWidget &week = m_program.shell().windows().window(WindowId::ExamWeek);
        m_program.shell().windows().open(WindowId::ExamWeek);
        choose(week, examweek::examWeekNames::programmeClass, className);
        printFrom(week, examweek::examWeekNames::programmeButton, programme);
        auto *sittings = week.findChild<QTreeWidget *>(examweek::examWeekNames::sittings);
        if (!sittings || sittings->topLevelItemCount() == 0)
            return fail(u"Sınav Haftası penceresinde oturum yok"_s);
        // The first sitting is made current before the hall is chosen and the labels are printed.
        // An empty tree has already been reported above, so item 0 exists.
        sittings->setCurrentItem(sittings->topLevelItem(0));
        choose(week, examweek::examWeekNames::labelHall, hall);
        printFrom(week, examweek::examWeekNames::labelsButton, labels);
        week.close();
    }

    // Sets the distribution first and the hall second, as lists() does, then presses the print
    // button and turns the sheet it previews into the picture.
    void controlList(const QString &hall, const QString &picture)
    {
        QWidget &control = m_program.shell().windows().window(WindowId::ControlLists);
        m_program.shell().windows().open(WindowId::ControlLists);
        choose(control, prints::controlListsNames::distribution, sample::distributionName);
        choose(control, prints::controlListsNames::hall, hall);
        printFrom(control, prints::controlListsNames::printButton, picture);
        control.close();
    }

    // A hall's exam papers, laid out as the hall print sends them, each with its class's questions.
    void examPaper(store::Store &store, const QString &dataFolder, const QString &templates, const QString &picture)
    {
        // No window is involved here: the choices a user would make are filled in by hand, and the
        // papers are prepared in a report of their own instead of being taken from the preview.
        exampapers::HallPrintChoices choices;
        choices.distribution = sample::distributionName;
        choices.exam = sample::sampleExam();
        choices.lessons = {u"MATEMATİK"_s, u"MATEMATİK"_s, u"MATEMATİK"_s, u"MATEMATİK"_s};
        choices.header.yearLine = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
        choices.header.schoolName = sample::schoolName;
        choices.header.examLine = u"I.  YAZILI SORULARI "_s;
        const exampapers::PaperBatch batch
            = exampapers::hallPapers(store, exampapers::QuestionTree(dataFolder), choices, u"Derslik 01"_s);
        // Converted documents are kept under the temporary work folder, so nothing of them lands
        // beside the finished pictures.
        report::Report work(std::make_shared<documents::Library>(documents::Converter(m_work + u"/onbellek"_s)));
        const exampapers::PaperSheets sheets = exampapers::preparePapers(work, templates, batch.papers);
        // A notice counts as a failure even when pages were made, so papers that were prepared
        // with a complaint do not reach the guide.
        if (sheets.prepared.pageCount() == 0 || !sheets.notices.isEmpty())
            return fail(u"yazılı kağıtları hazırlanamadı: "_s + sheets.notices.join(u' '));
        saveSheet(sheets.prepared, picture);
    }

private:
    // Returns nothing so that a void method can report and leave in one statement, "return
    // fail(...)". It does not stop the run.
    void fail(const QString &what)
    {
        QTextStream(stderr) << "guide pictures: " << what << '\n';
        ++m_failures;
    }

    // Waits until the X server shows the window, and reports it when it does not appear in time.
    // Callers take the photograph only on true, because grabFrame copies whatever is on the screen
    // at that place.
    bool shown(QWidget &window, const QString &name)
    {
        if (!testing::waitFor([&window] { return testing::xdesktop::isViewable(window); })) {
            fail(u"\"%1\" açılmadı (%2)"_s.arg(name, window.objectName()));
            return false;
        }
        // The window manager's frame and the first paint.
        testing::waitFor([] { return false; }, 300);
        return true;
    }

    // Photographs the screen, not the widget: window 0 stands for the whole desktop, and the
    // frame's rectangle is cut out of it. QWidget::grab would leave out the title bar and borders,
    // which the window manager draws. Anything lying over the window would be in the picture too,
    // hence the closing after each one.
    QPixmap grabFrame(QWidget &window)
    {
        const QRect frame = testing::xdesktop::frame(window);
        return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }

    // The format follows from the name's ending. An empty grab and a file that cannot be written
    // are reported alike.
    void save(const QPixmap &picture, const QString &name)
    {
        if (picture.isNull() || !picture.save(QDir(m_folder).filePath(name)))
            fail(u"\"%1\" yazılamadı"_s.arg(name));
    }

    // Picks an entry as a user would. The list goes by its object name, the entry by its exact
    // text; a missing list and a missing entry both give -1 and are reported with both names.
    void choose(QWidget &window, const QString &list, const QString &entry)
    {
        auto *box = window.findChild<QComboBox *>(list);
        const int index = box ? box->findText(entry) : -1;
        if (index < 0)
            return fail(u"%1 penceresinde \"%2\" listesinde \"%3\" yok"_s.arg(window.objectName(), list, entry));
        box->setCurrentIndex(index);
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user.
        // Without this line, a window that listens for that signal would not notice the choice.
        emit box->activated(index);
    }

    // Presses a print button and saves the first sheet of what the preview received. The preview
    // must have been shown by the time click() returns, as nothing is waited for afterwards.
    void printFrom(QWidget &window, const QString &button, const QString &picture)
    {
        const int before = m_preview.shownCount();
        auto *push = window.findChild<QPushButton *>(button);
        if (!push)
            return fail(u"%1 penceresinde %2 düğmesi yok"_s.arg(window.objectName(), button));
        push->click();
        // An unchanged count means the button brought up no preview. Without this check last()
        // could hand back the sheet of an earlier print, and it would be saved under the wrong
        // name.
        if (m_preview.shownCount() == before)
            return fail(u"%1 penceresinin %2 düğmesi önizleme açmadı"_s.arg(window.objectName(), button));
        saveSheet(m_preview.last(), picture);
    }

    // Goes by way of a PDF in the work folder: kapi-listesi.png is first exported as
    // kapi-listesi.png.pdf, then drawn by pdftoppm, which must be installed.
    void saveSheet(const report::PreparedReport &prepared, const QString &picture)
    {
        const QString pdf = QDir(m_work).filePath(picture + u".pdf"_s);
        report::exportPdf(prepared, pdf);
        QProcess render;
        // Draws page 1 only, at 60 dots per inch, so an A4 sheet comes out about 496 pixels wide.
        // With -singlefile no page number is added to the name. pdftoppm appends .png itself, so
        // the four characters of the ending are cut off first.
        render.start(u"pdftoppm"_s,
            {u"-png"_s, u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, pdf,
                QDir(m_folder).filePath(picture.chopped(4))});
        // waitForFinished also gives false when the program could not be started, so a missing
        // pdftoppm is reported here as well as a run of over 60 seconds.
        if (!render.waitForFinished(60000) || render.exitCode() != 0)
            fail(u"\"%1\" PDF'ten resme çevrilemedi: %2"_s.arg(
                picture, QString::fromUtf8(render.readAllStandardError())));
    }

    app::Program &m_program;
    report::RecordingPreview &m_preview;
    QString m_folder;
    QString m_work;
    int m_failures = 0;
};

} // namespace

// Exit codes: 0 when every picture was made, 1 when the desktop, the sample or a picture failed, 2
// for a wrong call.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"KORVEL"_s);
    app::useTurkish(application);
    QApplication::setFont(QFont(u"Tahoma"_s, QApplication::font().pointSize()));
    // Counted after QApplication is built, which takes the options it knows, such as -platform,
    // out of argv.
    if (argc != 2) {
        QTextStream(stderr) << "usage: korvel_guide_pictures <folder>\n";
        return 2;
    }
    if (!testing::xdesktop::available()) {
        QTextStream(stderr) << "guide pictures: " << testing::xdesktop::missingReason() << '\n';
        return 1;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);

    // Declared before the store and everything else that uses the folder, so it is destroyed after
    // them and removes the files only once the store is gone.
    QTemporaryDir work;
    const QString schoolFolder = work.filePath(u"okul"_s);
    QDir().mkpath(schoolFolder);
    const std::unique_ptr<store::Store> school = store::Store::open(schoolFolder + u"/korveldb.mdb"_s);
    store::Backups backups(*school);
    ui::ScriptedDialogs dialogs;
    report::RecordingPrinters printers({{u"Yazıcı 1"_s, true}});
    report::RecordingPreview preview;
    const QString templates = report::templateFolder(QString::fromUtf8(KORVEL_PROGRAM_FOLDER));
    // The date is fixed at 6 January 2027 instead of being read from the clock, so the pictures do
    // not change with the day they are made. It falls in the 2026 - 2027 school year printed on
    // the exam paper.
    ui::Services services{*school, backups, dialogs, printers, preview, [] { return QDate(2027, 1, 6); },
        [] { return 45u; }, templates, schoolFolder};

    app::Program program(services, work.filePath(u"ornek-okul"_s));
    program.openSample();
    QCoreApplication::processEvents();
    // Checked before any window is touched, since the pictures rely on the sample's distribution
    // and halls. The dialogs are scripted, so their collected errors are the only place to learn
    // the reason.
    if (!program.sampleOpen()) {
        QTextStream(stderr) << "guide pictures: the sample school did not open: " << dialogs.errors().join(u' ')
                            << '\n';
        return 1;
    }
    app::MainWindow &main = program.shell().mainWindow();
    // On X, maximising is a request to the window manager; the geometry set first already gives
    // the window the free area of the screen.
    main.setGeometry(main.screen()->availableGeometry());
    main.showMaximized();

    Pictures pictures(program, preview, folder, work.path());
    pictures.mainWindow();
    for (const auto &[id, picture] : windowPictures)
        pictures.window(id, picture);
    pictures.guidePage(u"salonlar.html"_s, u"kilavuz-sayfa.png"_s);
    pictures.arrangementPage(u"ozel-duzenleme.png"_s);
    pictures.lists(u"Derslik 01"_s, u"kapi-listesi.png"_s, u"oturma-plani.png"_s);
    pictures.lists(u"Konferans Salonu"_s, QString(), u"oturma-plani-konferans.png"_s);
    pictures.controlList(u"Derslik 01"_s, u"kontrol-listesi.png"_s);
    pictures.neighbourAudit(u"komsu-denetimi.png"_s);
    pictures.examWeek(u"9/A"_s, u"Derslik 01"_s, u"ogrenci-programi.png"_s, u"sira-etiketleri.png"_s);
    pictures.examPaper(program.services().store, program.services().dataFolder, templates, u"yazili-kagidi.png"_s);
    return pictures.failures() == 0 ? 0 : 1;
}
