/*
 * Turns scanned control lists into attendance the user can correct and save, and prints absentees
 * or distributes a make-up exam from the stored attendance. A scan goes from readFrom through
 * prepareNextHall, driven by a timer, to startReader, and its pages come back to pagesRead. That
 * path and showStoredAttendance both fill m_reading; m_fromStore tells which one did, and so how a
 * confirmation is recorded and what save asks for. The buttons in the table hold indexes into
 * m_reading, so the table has to be rebuilt whenever m_reading is replaced.
 */
#include "attendance/windows/AttendanceWindow.h"

#include "attendance/AbsenteeList.h"
#include "attendance/AttendanceStore.h"
#include "attendance/AttendanceSummary.h"
#include "attendance/MakeUpExam.h"
#include "attendance/ScanError.h"
#include "attendance/ScanPages.h"
#include "distribution/DistributionRows.h"
#include "distribution/RankDraw.h"
#include "prints/SchoolYear.h"
#include "prints/windows/PrintControls.h"
#include "store/DatabaseLock.h"
#include "store/SchoolName.h"
#include "ui/Dialogs.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

const QString title = u"Yoklama Oku"_s;

QString stateText(const StudentMark &student)
{
    const QString text = student.state == CellState::Present ? u"Girdi"_s
        : student.state == CellState::Absent                 ? u"Girmedi"_s
                                                             : u"Belirsiz"_s;
    return student.confirmed ? text + u" (onaylandı)"_s : text;
}

// How wide the sheets' headers are shown beside the cells.
constexpr int headerShownWidth = 300;

} // namespace

AttendanceWindow::AttendanceWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_distribution(ui::fixedList(attendanceNames::distribution, {}))
    , m_scanButton(ui::button(attendanceNames::scanButton, u"Tarama Dosyası Seç (PDF)"_s))
    , m_folderButton(ui::button(attendanceNames::folderButton, u"Fotoğraf Klasörü Seç"_s))
    , m_progress(ui::label(attendanceNames::progress, {}))
    , m_cancelButton(ui::button(attendanceNames::cancelButton, u"İptal"_s))
    , m_summary(ui::label(attendanceNames::summary, {}))
    , m_hall(ui::fixedList(attendanceNames::hall, {}))
    , m_sheetHeaders(ui::label(attendanceNames::sheetHeaders, {}))
    , m_students(new QTableWidget(0, 8))
    , m_saveButton(ui::button(attendanceNames::saveButton, u"Yoklamayı Kaydet"_s))
    , m_byClassButton(ui::button(attendanceNames::byClassButton, u"Sınava Girmeyenler Listesi (Sınıflara Göre)"_s))
    , m_byHallButton(ui::button(u"girmeyenler_salon"_s, u"Sınava Girmeyenler Listesi (Salonlara Göre)"_s))
    , m_makeUpName(ui::textBox(attendanceNames::makeUpName))
    , m_makeUpHalls(new QListWidget)
    , m_genderGrouped(new QCheckBox(u"Kız-Kız / Erkek - Erkek"_s))
    , m_newMethod(new QCheckBox(u"Yeni Yönteme Göre Dağıt"_s))
    , m_nearestSeat(new QCheckBox(u"Yakın Olan En İyi Yer"_s))
    , m_makeUpButton(ui::button(attendanceNames::makeUpButton, u"Mazeret Sınavı Dağıtımı"_s))
    , m_preparing(new QTimer(this))
{
    m_makeUpHalls->setObjectName(attendanceNames::makeUpHalls);
    m_makeUpHalls->setMaximumHeight(90);
    m_genderGrouped->setObjectName(u"tek_cinsiyet"_s);
    m_newMethod->setObjectName(u"yeni_yontem"_s);
    m_nearestSeat->setObjectName(u"en_yakin_yer"_s);
    // With nothing selected chosenDistribution is empty, and readFrom asks for a distribution
    // before it does anything else.
    m_distribution->setCurrentIndex(-1);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cancelButton->hide();
    m_sheetHeaders->setAccessibleName(u"Taranan sayfa başlıkları"_s);
    m_sheetHeaders->hide();
    m_students->setObjectName(attendanceNames::students);
    m_students->setAccessibleName(u"Öğrenciler"_s);
    m_students->setHorizontalHeaderLabels(
        {u"İmza"_s, u"Sıra"_s, u"Sınıf"_s, u"O.N."_s, u"Adı Soyadı"_s, u"Durum"_s, u"Girdi"_s, u"Girmedi"_s});
    m_students->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_students->verticalHeader()->hide();
    m_students->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_students->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    // Fits the row height of 52 and the picture column width of 130 that showChosenHall sets;
    // change them together.
    m_students->setIconSize(QSize(120, 48));

    auto *form = new QFormLayout;
    form->addRow(u"Dağıtım Adı"_s, m_distribution);
    auto *choosers = new QHBoxLayout;
    choosers->addWidget(m_scanButton);
    choosers->addWidget(m_folderButton);
    choosers->addWidget(m_progress);
    choosers->addWidget(m_cancelButton);
    choosers->addStretch();
    form->addRow(ui::labelFor(u"Tarama"_s, m_scanButton), choosers);
    form->addRow(u"Salon"_s, m_hall);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_byClassButton);
    buttons->addWidget(m_byHallButton);
    buttons->addStretch();
    buttons->addWidget(m_saveButton);

    auto *makeUp = new QGroupBox(u"Mazeret Sınavı Dağıtımı"_s);
    auto *makeUpForm = new QFormLayout(makeUp);
    makeUpForm->addRow(u"Dağıtım Adı"_s, m_makeUpName);
    makeUpForm->addRow(u"Salonlar"_s, m_makeUpHalls);
    auto *options = new QHBoxLayout;
    options->addWidget(m_genderGrouped);
    options->addWidget(m_newMethod);
    options->addWidget(m_nearestSeat);
    options->addStretch();
    options->addWidget(m_makeUpButton);
    makeUpForm->addRow(options);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    auto *review = new QHBoxLayout;
    review->addWidget(m_students, 1);
    review->addWidget(m_sheetHeaders, 0, Qt::AlignTop);
    layout->addLayout(review, 1);
    layout->addLayout(buttons);
    layout->addWidget(makeUp);
    resize(1000, 660);

    onClick(m_scanButton, &AttendanceWindow::readScanFile);
    onClick(m_folderButton, &AttendanceWindow::readPhotoFolder);
    onClick(m_cancelButton, &AttendanceWindow::cancelReading);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // refills a list does not set off a load. Such code has to call showStoredAttendance or
    // showChosenHall itself.
    connect(m_distribution, &QComboBox::activated, this, [this] { guarded([this] { showStoredAttendance(); }); });
    onClick(m_saveButton, &AttendanceWindow::save);
    onClick(m_byClassButton, &AttendanceWindow::printByClass);
    onClick(m_byHallButton, &AttendanceWindow::printByHall);
    onClick(m_makeUpButton, &AttendanceWindow::distributeMakeUpExam);
    connect(m_hall, &QComboBox::activated, this, [this] { guarded([this] { showChosenHall(); }); });
}

// Reads the distributions and halls afresh, and runs again after a make-up exam has been
// distributed. The chosen distribution is found again by name; if it is gone, findText gives -1
// and none is chosen.
void AttendanceWindow::refreshOnShow()
{
    const QString chosen = chosenDistribution();
    m_distribution->clear();
    m_distribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::Ascending));
    m_distribution->setCurrentIndex(m_distribution->findText(chosen));
    // A scan read and not saved stays; the stored attendance is read afresh.
    if (!chosenDistribution().isEmpty() && (m_fromStore || m_reading.halls.isEmpty()))
        showStoredAttendance();
    // Row i of m_makeUpHalls stands for m_halls[i], and distributeMakeUpExam relies on it, so both
    // are refilled together and in the same order. Earlier ticks are lost.
    m_halls = rooms::allHalls(store());
    m_makeUpHalls->clear();
    for (const rooms::Hall &hall : m_halls) {
        auto *item = new QListWidgetItem(u"%1 (%2 kişilik)"_s.arg(hall.place).arg(hall.capacity), m_makeUpHalls);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QString AttendanceWindow::chosenDistribution() const
{
    return m_distribution->currentIndex() < 0 ? QString() : m_distribution->currentText();
}

void AttendanceWindow::readScanFile()
{
    readFrom(dialogs().openFile(this, u"Taranmış Kontrol Listeleri"_s,
        u"PDF ya da resim dosyaları (*.pdf *.PDF *.jpg *.jpeg *.JPG *.JPEG *.png *.PNG)"_s));
}

void AttendanceWindow::readPhotoFolder()
{
    readFrom(dialogs().chooseFolder(this, u"Kontrol Listelerinin Fotoğrafları"_s));
}

// A reading has two phases: the layouts are prepared while m_preparation exists, then the reader
// runs. prepareNextHall passes from one to the other within a single call, so no click can come in
// between.
bool AttendanceWindow::isReading() const
{
    return m_preparation || m_run.isRunning();
}

void AttendanceWindow::setReading(bool reading)
{
    // The hall box is left out, so the halls already shown can still be looked through during a
    // reading. What is disabled here would change the distribution, save, print or start other
    // work.
    for (QWidget *control : std::initializer_list<QWidget *>{m_scanButton, m_folderButton, m_distribution, m_saveButton,
             m_byClassButton, m_byHallButton, m_makeUpButton})
        control->setEnabled(!reading);
    m_cancelButton->setVisible(reading);
    if (reading) {
        m_progress->setText(u"Tarama açılıyor…"_s);
        // A disabled control loses the keyboard focus, so it is handed to the button that can be
        // used now.
        m_cancelButton->setFocus();
    }
}

// Starts a reading and returns at once; the rest happens in timer ticks and callbacks. An empty
// path, or a reading already under way, ends it without a message.
void AttendanceWindow::readFrom(const QString &path)
{
    if (path.isEmpty() || isReading())
        return;
    if (chosenDistribution().isEmpty()) {
        message(ui::Title(title), u"Önce listeleri taranan dağıtımı seçin."_s);
        return;
    }
    try {
        // A path that is no scan is refused before any list is prepared.
        requireScanPath(path);
    } catch (const ScanError &error) {
        message(ui::Title(title), QString::fromUtf8(error.what()));
        return;
    }
    m_preparation = std::make_unique<LayoutPreparation>(store(), services().programFolder, chosenDistribution());
    // Drops the connection left by an earlier scan. Without this each tick would also call
    // prepareNextHall with the old path.
    m_preparing->disconnect();
    connect(m_preparing, &QTimer::timeout, this, [this, path] { guarded([this, path] { prepareNextHall(path); }); });
    // An interval of 0 fires each time the event loop comes round, so the window can repaint and
    // take a click on cancel between two steps of the preparation.
    m_preparing->start(0);
    setReading(true);
}

// One timer tick: either a further step of the preparation or, once that is done, the start of the
// reader. If each step prepares one of 3 halls, the fourth tick finds done() true and starts it.
void AttendanceWindow::prepareNextHall(const QString &path)
{
    if (!m_preparation->done()) {
        try {
            m_preparation->prepareNextHall();
        } catch (...) {
            // Stopped for good: the error is shown once, the window free again.
            m_preparing->stop();
            m_preparation.reset();
            setReading(false);
            m_progress->clear();
            throw;
        }
        m_progress->setText(
            u"Listeler hazırlanıyor: %1 / %2 salon"_s.arg(m_preparation->prepared()).arg(m_preparation->halls()));
        return;
    }
    // The timer repeats, so it has to stop before the preparation is dropped; another tick would
    // use an empty m_preparation.
    m_preparing->stop();
    // Kept in a member because pagesRead needs the same layouts again to combine the pages, long
    // after the preparation is gone.
    m_layouts = m_preparation->layouts();
    m_preparation.reset();
    startReader(path);
}

void AttendanceWindow::startReader(const QString &path)
{
    try {
        // Thrown to the catch below, so that this case and a ScanError from m_run.start free the
        // window and show their message in the same way.
        if (m_layouts.isEmpty())
            throw ScanError(u"Kontrol listesi şablonlarında QR kodu ve köşe işaretleri yok; bu dağıtımın listeleri "
                            u"taramadan okunamaz."_s);
        m_run.start(path, m_layouts,
            {[this](int done, int total) { m_progress->setText(u"%1 / %2 sayfa"_s.arg(done).arg(total)); },
                [this, path](const QList<PageReading> &pages) {
                    // Comes before pagesRead, which may itself start a new reading through
                    // readFrom; done afterwards, it would enable the controls and hide the cancel
                    // button in the middle of that reading.
                    setReading(false);
                    guarded([this, path, pages] { pagesRead(path, pages); });
                },
                [this](const QString &why) {
                    setReading(false);
                    m_progress->clear();
                    message(ui::Title(title), why);
                }});
    } catch (const ScanError &error) {
        setReading(false);
        m_progress->clear();
        message(ui::Title(title), QString::fromUtf8(error.what()));
    }
}

// Serves both phases: the first two lines end a preparation, the third a running reader. m_reading
// is not touched, so the attendance on show before the scan stays.
void AttendanceWindow::cancelReading()
{
    m_preparing->stop();
    m_preparation.reset();
    m_run.cancel();
    setReading(false);
    m_progress->setText(u"Okuma durduruldu; hiçbir şey kaydedilmedi."_s);
}

void AttendanceWindow::pagesRead(const QString &path, const QList<PageReading> &pages)
{
    m_progress->setText(u"%1 sayfa okundu."_s.arg(pages.size()));
    ScanReading reading;
    try {
        reading = combinePages(store(), chosenDistribution(), m_layouts, pages);
    } catch (const ScanError &error) {
        message(ui::Title(title), QString::fromUtf8(error.what()));
        // Leaves before m_reading is replaced, so an earlier reading survives a scan that cannot
        // be combined.
        return;
    }
    // No hall of the chosen distribution was found. If otherDistributionText offers another one
    // that is in the list, the user is asked whether to switch; otherwise the text is just shown.
    if (reading.halls.isEmpty()) {
        QString offer;
        const QString text = otherDistributionText(reading, offer);
        if (offer.isEmpty() || m_distribution->findText(offer) < 0) {
            message(ui::Title(title), text);
        } else if (ask(ui::Title(title), text)) {
            m_distribution->setCurrentIndex(m_distribution->findText(offer));
            showStoredAttendance();
            // The whole scan is read again, since m_layouts was prepared for the distribution
            // chosen before.
            readFrom(path);
        }
        return;
    }
    m_reading = reading;
    m_fromStore = false;
    showReading(scanSummary(m_reading));
}

// Replaces m_reading, and with it a scan not yet saved. It does nothing while a reading runs.
void AttendanceWindow::showStoredAttendance()
{
    if (isReading())
        return;
    m_progress->clear();
    m_reading = loadAttendance(store(), chosenDistribution());
    m_fromStore = true;
    showReading(storedSummary(m_reading));
}

void AttendanceWindow::showReading(const QString &summary)
{
    m_summary->setText(summary);
    const QString hall = m_hall->currentText();
    m_hall->clear();
    for (const HallReading &h : m_reading.halls)
        m_hall->addItem(h.hall);
    // Keeps the hall that was shown if the new reading has it too. Otherwise findText gives -1 and
    // max turns that into 0, the first hall.
    m_hall->setCurrentIndex(std::max(0, m_hall->findText(hall)));
    showChosenHall();
}

// Draws the hall's header pictures one below the other into a single image for the label, skipping
// those that are null; without a picture the label is hidden.
void AttendanceWindow::showSheetHeaders(const HallReading &hall)
{
    QList<QImage> pictures;
    int height = 0;
    for (const SheetHeader &header : hall.headers) {
        if (header.picture.isNull())
            continue;
        pictures.append(header.picture.scaledToWidth(headerShownWidth, Qt::SmoothTransformation));
        // Each picture brings a gap of 6. Two headers of 600 by 200 shrink to 300 by 100, which
        // makes a height of 212, with the second drawn at 106. The loop that draws them has to use
        // the same gap.
        height += pictures.back().height() + 6;
    }
    m_sheetHeaders->setVisible(!pictures.isEmpty());
    if (pictures.isEmpty()) {
        m_sheetHeaders->clear();
        return;
    }
    QImage sheet(headerShownWidth, height, QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels; white keeps the gaps between the pictures blank.
    sheet.fill(255);
    QPainter painter(&sheet);
    int top = 0;
    for (const QImage &picture : pictures) {
        painter.drawImage(0, top, picture);
        top += picture.height() + 6;
    }
    // The painter has to be finished with the image before it is turned into a pixmap.
    painter.end();
    m_sheetHeaders->setPixmap(QPixmap::fromImage(sheet));
    QStringList pages;
    for (const SheetHeader &header : hall.headers)
        pages.append(u"listenin %1. sayfası taramanın %2. sayfasında"_s.arg(header.sheet).arg(header.scanPage));
    m_sheetHeaders->setToolTip(u"Taranan sayfaların başlıkları: "_s + pages.join(u", "_s));
}

void AttendanceWindow::showChosenHall()
{
    // The box is filled in the order of m_reading.halls, so its index is the hall's index there;
    // it is -1 when the reading has no halls.
    const int h = m_hall->currentIndex();
    m_students->setRowCount(0);
    if (h < 0 || h >= m_reading.halls.size())
        return;
    showSheetHeaders(m_reading.halls[h]);
    const QList<StudentMark> &students = m_reading.halls[h].students;
    QList<int> order(students.size());
    std::iota(order.begin(), order.end(), 0);
    // The unsure ones first, each group in seat order.
    std::stable_sort(order.begin(), order.end(), [&students](int a, int b) {
        // A confirmed mark counts as settled even if its state is unsure. With only seats 2 and 4
        // of four unsure and unconfirmed, the rows run 2, 4, 1, 3.
        const bool ua = students[a].state == CellState::Unsure && !students[a].confirmed;
        const bool ub = students[b].state == CellState::Unsure && !students[b].confirmed;
        return ua && !ub;
    });
    m_students->setRowCount(int(order.size()));
    for (int row = 0; row < order.size(); ++row) {
        const int s = order[row];
        const StudentMark &student = students[s];
        auto *picture = new QTableWidgetItem;
        picture->setIcon(QPixmap::fromImage(
            student.picture.scaled(student.picture.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // A sheet number of 0 or less means there is no sheet to name, so the tooltip gives just
        // the page of the scan.
        picture->setToolTip(student.sheet > 0
                ? u"Listenin %1. sayfası (%2 sayfadan), taramanın %3. sayfası"_s.arg(student.sheet)
                      .arg(student.sheets)
                      .arg(student.scanPage)
                : u"Taramanın %1. sayfası"_s.arg(student.scanPage));
        m_students->setItem(row, 0, picture);
        auto *seat = new QTableWidgetItem(QString::number(student.seat));
        // Rows are not in the order of students, so the seat item carries the student's index;
        // confirmStudent finds the row by it.
        seat->setData(Qt::UserRole, s);
        m_students->setItem(row, 1, seat);
        m_students->setItem(row, 2, new QTableWidgetItem(student.className));
        m_students->setItem(row, 3, new QTableWidgetItem(QString::number(student.number)));
        m_students->setItem(row, 4, new QTableWidgetItem(student.name));
        m_students->setItem(row, 5, new QTableWidgetItem(stateText(student)));
        for (const bool present : {true, false}) {
            auto *confirmButton
                = ui::button(present ? u"onayla_girdi"_s : u"onayla_girmedi"_s, present ? u"Girdi"_s : u"Girmedi"_s);
            confirmButton->setAccessibleName((present ? u"Girdi: "_s : u"Girmedi: "_s) + student.name);
            // The buttons remember the hall and student indexes, not the row. They hold as long as
            // m_reading keeps its halls and students, which is why a new reading must rebuild the
            // table.
            connect(confirmButton, &QPushButton::clicked, this,
                [this, h, s, present] { guarded([this, h, s, present] { confirmStudent(h, s, present); }); });
            m_students->setCellWidget(row, present ? 6 : 7, confirmButton);
        }
        m_students->setRowHeight(row, 52);
    }
    m_students->setColumnWidth(0, 130);
}

void AttendanceWindow::confirmStudent(int hall, int student, bool present)
{
    StudentMark &mark = m_reading.halls[hall].students[student];
    // A change to stored attendance is recorded with the user and the time, and save later lists
    // it by name. A mark from a fresh scan is simply confirmed.
    if (m_fromStore)
        changeByHand(mark, present, store::DatabaseLock::thisCopy().user, QDateTime::currentDateTime());
    else
        confirm(mark, present);
    m_summary->setText(m_fromStore ? storedSummary(m_reading) : scanSummary(m_reading));
    // The row changes in place: the button clicked stays (deleting it inside
    // its own click would crash), and no row moves under the pointer.
    for (int row = 0; row < m_students->rowCount(); ++row) {
        if (m_students->item(row, 1)->data(Qt::UserRole).toInt() == student)
            m_students->item(row, 5)->setText(stateText(mark));
    }
}

// A fresh scan can be saved as it is, while stored attendance needs at least one changed student.
// If saving throws a ScanError, m_reading is kept and the user can try again.
void AttendanceWindow::save()
{
    if (m_reading.halls.isEmpty()) {
        message(ui::Title(title), u"Önce bir tarama okuyun."_s);
        return;
    }
    if (m_fromStore && changedStudents(m_reading).isEmpty()) {
        message(ui::Title(title), u"Kayıtlı yoklamada değiştirilen öğrenci yok; kaydedilecek bir şey yok."_s);
        return;
    }
    // The names are gathered before saving because showStoredAttendance below replaces m_reading,
    // which they are taken from. The counts in the message are worked out before it for the same
    // reason.
    QStringList changed;
    for (const StudentMark *s : changedStudents(m_reading))
        changed.append(u"%1 (%2): %3"_s.arg(s->name).arg(s->number).arg(s->changedBy));
    try {
        saveAttendance(store(), m_reading);
    } catch (const ScanError &error) {
        message(ui::Title(title), QString::fromUtf8(error.what()));
        return;
    }
    const QString saved
        = u"Yoklama kaydedildi: %1 salon, %2 öğrenci; %3 öğrenci sınava girmedi."_s.arg(m_reading.halls.size())
              .arg(studentCount(m_reading))
              .arg(absentCount(m_reading));
    if (m_fromStore)
        showStoredAttendance();
    message(ui::Title(title),
        changed.isEmpty() ? saved : saved + u"\nElle değiştirilen öğrenciler:\n"_s + changed.join(u'\n'));
}

void AttendanceWindow::printByClass()
{
    printAbsentees(AbsenteeOrder::ByClass);
}

void AttendanceWindow::printByHall()
{
    printAbsentees(AbsenteeOrder::ByHall);
}

// Works from the store and not from m_reading, so changes on screen that are not saved do not
// reach the list. A count of 0 gives a message instead of an empty preview.
void AttendanceWindow::printAbsentees(AbsenteeOrder order)
{
    const AbsenteeListHeader header{
        prints::yearLine(prints::schoolYearLabel(services().today())), store::schoolName(store())};
    if (buildAbsenteeList(m_report, store(), chosenDistribution(), order, header) == 0) {
        message(ui::Title(title), u"Bu dağıtım için kaydedilmiş, sınava girmeyen öğrenci yok."_s);
        return;
    }
    prints::deliver(m_report, services(), prints::Output::Preview,
        {prints::PrintKind::AbsenteeList, chosenDistribution(), {}, {},
            absenteeListTitle + u" - "_s + chosenDistribution(), {}});
}

// Takes its students from the saved attendance of the chosen distribution, as the absentee lists
// do. Missing absentees are reported before missing halls, since choosing a hall would not help
// then.
void AttendanceWindow::distributeMakeUpExam()
{
    MakeUpChoice choice{
        m_makeUpName->text(), {}, m_genderGrouped->isChecked(), m_newMethod->isChecked(), m_nearestSeat->isChecked()};
    for (int i = 0; i < m_makeUpHalls->count(); ++i) {
        // With rows 0 and 2 ticked this takes m_halls[0] and m_halls[2]; the list and m_halls must
        // not be changed separately.
        if (m_makeUpHalls->item(i)->checkState() == Qt::Checked)
            choice.halls.append(m_halls[i]);
    }
    const distribution::WizardRequest request = makeUpRequest(store(), chosenDistribution(), choice);
    if (request.classes.isEmpty()) {
        message(ui::Title(title), u"Bu dağıtım için kaydedilmiş, sınava girmeyen öğrenci yok."_s);
        return;
    }
    if (request.halls.isEmpty()) {
        message(ui::Title(title), u"Mazeret sınavı için en az bir salon seçin."_s);
        return;
    }
    distribution::WizardHooks hooks;
    hooks.message = [this](const QString &text) { message(ui::Title(title), text); };
    // One draw serves the whole run: the lambda holds it by reference, so each call goes on from
    // the last instead of starting again from the seed.
    distribution::RankDraw ranks(services().seed());
    // When the wizard reports success the lists are read again, so that a distribution it stored
    // can be chosen here.
    if (distribution::runWizard(
            store(), request, [&ranks] { return ranks.next(); }, hooks))
        refreshOnShow();
}

} // namespace korvel::attendance
