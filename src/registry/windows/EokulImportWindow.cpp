/*
 * Imports students from two E-Okul workbooks, one of classes and one of students, and replaces
 * those in the store. importStudents runs the stages in order: read and show the classes, read and
 * show the students against them, ask with a summary, then hand over to writeStudents. Up to the
 * question the store is not changed. The work holds the event loop, so m_busy, set through
 * setBusy, keeps the window open meanwhile, and steps and bars are repainted explicitly. The
 * overall bar advances by a third of the class bar and then by a third of the student bar, which
 * fills twice: for reading and for writing.
 */
#include "registry/windows/EokulImportWindow.h"

#include "registry/EokulSummary.h"
#include "registry/ImportWriter.h"
#include "sheets/Workbook.h"
#include "store/Backups.h"
#include "ui/Dialogs.h"
#include "ui/ProgressDisplay.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

QTreeWidget *listView(const QString &name, const QString &accessibleName, const QStringList &columns)
{
    auto *list = new QTreeWidget;
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    return list;
}

// The import holds the event loop until it ends.
void setProgress(QProgressBar *bar, double value)
{
    // The value is clamped to the bar's own range and its fraction cut off, so callers may pass a
    // row number or a sum that runs past the end.
    ui::setProgressAtPace(bar, int(std::clamp(value, double(bar->minimum()), double(bar->maximum()))));
}

// The box has no label of its own, so the caption of the group also serves as its accessible name.
QGroupBox *fileGroup(const QString &caption, QLineEdit *path, QPushButton *browse)
{
    auto *group = new QGroupBox(caption);
    path->setAccessibleName(caption);
    auto *row = new QHBoxLayout(group);
    row->addWidget(path, 1);
    row->addWidget(browse);
    return group;
}

} // namespace

// The widgets are made without a parent and get one when the layouts take them in. The two browse
// buttons are not kept as members, since nothing refers to them after their clicks are connected.
EokulImportWindow::EokulImportWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Excel Dosyasından Veritabanına Öğrenci Aktar"_s, parent)
    , m_studentFile(ui::textBox(eokulImportNames::studentFile))
    , m_classFile(ui::textBox(eokulImportNames::classFile))
    , m_step(ui::label(eokulImportNames::step, u"..."_s))
    , m_overallBar(ui::progressBar(eokulImportNames::overallBar))
    , m_closeButton(ui::button(eokulImportNames::closeButton, u"Kapat"_s))
    , m_importButton(ui::button(eokulImportNames::importButton, u"Aktar"_s))
    , m_classList(
          listView(eokulImportNames::classList, u"Sınıf listesi"_s, {u"Sınıf"_s, u"Mevcut"_s, u"Erkek"_s, u"Kız"_s}))
    , m_classBar(ui::progressBar(eokulImportNames::classBar))
    , m_studentList(listView(eokulImportNames::studentList, u"Öğrenci listesi"_s,
          {u"Sınıf"_s, u"O.N"_s, u"Adı"_s, u"Soyadı"_s, u"Cinsiyeti"_s}))
    , m_studentBar(ui::progressBar(eokulImportNames::studentBar))
{
    setKeyboardTargets(m_importButton, m_studentFile);
    auto *studentBrowse = ui::button(eokulImportNames::studentBrowseButton, u"Gözat"_s);
    auto *classBrowse = ui::button(eokulImportNames::classBrowseButton, u"Gözat"_s);
    // Shown by setBusy while an import runs, in the row where the two buttons stand otherwise.
    m_overallBar->hide();
    // The bars stand under their lists, with no words of their own.
    m_overallBar->setAccessibleName(u"Aktarım"_s);
    m_classBar->setAccessibleName(u"Sınıf listesinin aktarımı"_s);
    m_studentBar->setAccessibleName(u"Öğrenci listesinin aktarımı"_s);
    // Columns 1 to 3 hold the counts; showClasses centres the same columns in its rows.
    for (int column = 1; column < 4; ++column)
        m_classList->headerItem()->setTextAlignment(column, Qt::AlignCenter);

    auto *steps = new QGroupBox(u"Yapılan İşlem Adımları"_s);
    (new QVBoxLayout(steps))->addWidget(m_step);
    auto *actions = new QGroupBox;
    auto *actionRow = new QHBoxLayout(actions);
    actionRow->addWidget(m_overallBar, 1);
    // Keeps the buttons at the right while the bar is hidden.
    actionRow->addStretch();
    actionRow->addWidget(m_closeButton);
    actionRow->addWidget(m_importButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup(u"Öğrenci Listesinin Olduğu Excel Dosyası"_s, m_studentFile, studentBrowse));
    layout->addWidget(fileGroup(u"Sınıf Listesinin Olduğu Excel Dosyası"_s, m_classFile, classBrowse));
    layout->addWidget(steps);
    layout->addWidget(actions);
    layout->addWidget(m_classList, 1);
    layout->addWidget(m_classBar);
    layout->addWidget(m_studentList, 2);
    layout->addWidget(m_studentBar);
    layout->addWidget(ui::statusBar());
    resize(640, 720);

    onClick(studentBrowse, &EokulImportWindow::browseStudentFile);
    onClick(classBrowse, &EokulImportWindow::browseClassFile);
    onClick(m_closeButton, &EokulImportWindow::closeWindow);
    onClick(m_importButton, &EokulImportWindow::importStudents);
}

// The close box and closeWindow both arrive here. While m_busy is set the event is refused, so the
// window cannot close between the reading and the commit, nor while the question is open.
void EokulImportWindow::closeEvent(QCloseEvent *event)
{
    if (m_busy)
        event->ignore();
    else
        TaskWindow::closeEvent(event);
}

void EokulImportWindow::browseStudentFile()
{
    const QString path = dialogs().openFile(this, u"Öğrenci Listesinin Olduğu Excel Dosyası"_s, QString());
    // An empty path means that no file was chosen; the path already in the box then stays.
    if (!path.isEmpty())
        m_studentFile->setText(path);
}

void EokulImportWindow::browseClassFile()
{
    const QString path = dialogs().openFile(this, u"Sınıf Listesinin Olduğu Excel Dosyası"_s, QString());
    if (!path.isEmpty())
        m_classFile->setText(path);
}

void EokulImportWindow::closeWindow()
{
    close();
}

// Both files are read and every row is checked before anything is deleted;
// the user confirms what will be stored, then the students are replaced in
// one transaction.
void EokulImportWindow::importStudents()
{
    setBusy(true);
    // Declared before the guard, which holds a reference to it and reads it on leaving. It turns
    // true as the last step, so a declined question and a thrown error both count as unfinished.
    bool finished = false;
    const auto restore = qScopeGuard([this, &finished] {
        setBusy(false);
        // A refused import leaves no step or bar that looks like work still going
        // on; what was read stays listed, to show where it stopped.
        if (!finished) {
            showStep(u"..."_s);
            m_classBar->setValue(0);
            m_studentBar->setValue(0);
        }
    });
    // The lists are emptied at the start of an import and not in the guard, so the rows of a
    // refused one can stay in sight until the next attempt.
    clearLists();

    showStep(u"Sınıf Listesindeki Sınıf Bilgilerini Alıyorum"_s);
    const sheets::Workbook classBook = sheets::Workbook::open(m_classFile->text());
    // The row number itself is the bar's value, as no last row is given here; rows past the end of
    // the bar leave it full.
    QList<EokulClass> classes = readEokulClasses(classBook, [this](int row) {
        setProgress(m_classBar, row);
        setProgress(m_overallBar, m_classBar->value() / 3.0);
    });
    sortEokulClasses(classes);
    // Shown before the student file is opened, so a refusal there leaves the classes listed.
    showClasses(classes);

    const sheets::Workbook studentBook = sheets::Workbook::open(m_studentFile->text());
    showStep(u"Öğrenci Listesindeki Öğrenci Bilgilerini Listeye Alıyorum"_s);
    // Where the class stage left the overall bar; the student stage adds its third to this. From
    // 33, a student bar at 50 gives 33 + 50 / 3.0 = 49.67, passed on as 49.
    const int overallBefore = m_overallBar->value();
    const EokulStudents read = readEokulStudents(studentBook, classes, [&](int row, int lastRow) {
        setProgress(m_studentBar, row * 100.0 / lastRow);
        setProgress(m_overallBar, overallBefore + m_studentBar->value() / 3.0);
    });
    showStudents(read.students);

    const LegacyEncodedRows legacyRows{classBook.legacyEncodedRows(), studentBook.legacyEncodedRows()};
    // The last point at which the import can be dropped without touching the store. After a no,
    // the guard resets the step and the bars.
    if (!ask(ui::Title(u"Öğrenci Aktar"_s), eokulImportSummary(classes, read, legacyRows))) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    writeStudents(read.students);
    // What was stored stays in sight, both bars full.
    for (QProgressBar *bar : {m_classBar, m_studentBar})
        bar->setValue(bar->maximum());
    finished = true;
}

void EokulImportWindow::writeStudents(const QList<ImportStudent> &students)
{
    // Must come before the ImportWriter, whose construction already deletes the old students. Its
    // commit stands after the writer's, so it is reached once the new students are stored.
    const auto import = services().backups.before(u"E-Okul aktarımı"_s);
    showStep(u"Veritabanındaki Kayıtları Siliyorum"_s);
    // The deletion is part of the writer's transaction: if a later add() or the commit throws, the
    // writer goes without a commit and the old students remain.
    ImportWriter writer(store());
    showStep(u"Veritabanındaki Kayıtlar Silindi."_s);
    showStep(u"Veritabanına Yeni Kayıtları Ekliyorum"_s);
    const int overallBefore = m_overallBar->value();
    const auto count = double(students.size());
    for (qsizetype i = 0; i < students.size(); ++i) {
        writer.add(students[i]);
        // Counts the students handed over before this one: with four of them the bar gets 0, 25,
        // 50 and 75, and importStudents fills it at the end. With no students the loop does not
        // run, so nothing is divided by zero.
        setProgress(m_studentBar, double(i) * 100.0 / count);
        setProgress(m_overallBar, overallBefore + m_studentBar->value() / 3.0);
    }
    // Rows are written many to a statement and the last of them here, so a store error can still
    // surface after the loop.
    writer.commit();
    import->commit();
    showStep(u"Kayıtlar Eklendi"_s);
}

// The buttons and the overall bar change places. Hiding the import button also keeps a second
// import from being started by a click during the first.
void EokulImportWindow::setBusy(bool busy)
{
    m_busy = busy;
    m_overallBar->setVisible(busy);
    m_closeButton->setVisible(!busy);
    m_importButton->setVisible(!busy);
    // The close box stays: closeEvent refuses while busy. Changing the window
    // flags instead would unmap and map the window again, and a window
    // manager that sees the error box open before the new map lost the window.
}

void EokulImportWindow::showStep(const QString &text)
{
    m_step->setText(text);
    // The event loop does not run during the import, so a new text alone would not be painted
    // until the end.
    ui::repaintAtPace(m_step);
}

void EokulImportWindow::showClasses(const QList<EokulClass> &classes)
{
    QList<QTreeWidgetItem *> items;
    for (const EokulClass &c : classes) {
        auto *item = new QTreeWidgetItem({c.caption, c.countText, c.boysText, c.girlsText});
        for (int column = 1; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignCenter);
        items.append(item);
    }
    // The items are added in one call, so the view is told of one insertion and not of one per
    // row; from here on the list owns them.
    m_classList->addTopLevelItems(items);
}

// Shows the cells as read: a number written "0215" appears so, not as 215, which makes the row
// easy to find in the file.
void EokulImportWindow::showStudents(const QList<ImportStudent> &students)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(students.size());
    for (const ImportStudent &s : students)
        items.append(new QTreeWidgetItem({s.className, s.numberText, s.name, s.surname, s.gender}));
    m_studentList->addTopLevelItems(items);
}

void EokulImportWindow::clearLists()
{
    m_classList->clear();
    m_classBar->setValue(0);
    m_studentList->clear();
    m_studentBar->setValue(0);
}

} // namespace korvel::registry
