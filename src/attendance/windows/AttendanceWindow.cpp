#include "attendance/windows/AttendanceWindow.h"

#include "attendance/AbsenteeList.h"
#include "attendance/AttendanceStore.h"
#include "attendance/MakeUpExam.h"
#include "attendance/ScanError.h"
#include "distribution/DistributionRows.h"
#include "distribution/RankDraw.h"
#include "prints/windows/PrintControls.h"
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
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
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

QString numbers(const QList<int> &pages)
{
    QStringList texts;
    for (int p : pages)
        texts.append(QString::number(p));
    return texts.join(u", "_s);
}

// What the scan held besides the sheets read, each named.
QString summaryOf(const ScanReading &reading)
{
    int students = 0;
    for (const HallReading &hall : reading.halls)
        students += int(hall.students.size());
    QStringList lines{u"%1 salonun %2 öğrencisi okundu; %3 imza hücresi belirsiz."_s.arg(reading.halls.size())
                          .arg(students)
                          .arg(unconfirmedCount(reading))};
    for (const HallReading &hall : reading.halls) {
        if (!hall.missingSheets.isEmpty())
            lines.append(u"%1 salonunun taramada olmayan sayfaları: %2 (%3 sayfadan)."_s
                             .arg(hall.hall, numbers(hall.missingSheets))
                             .arg(hall.sheets));
    }
    if (!reading.hallsNotScanned.isEmpty())
        lines.append(u"Hiç sayfası taranmamış salonlar: %1."_s.arg(reading.hallsNotScanned.join(u", "_s)));
    if (!reading.repeatedPages.isEmpty())
        lines.append(u"İki kez taranmış, bir kez sayılan sayfalar: %1."_s.arg(numbers(reading.repeatedPages)));
    if (!reading.otherDistributionPages.isEmpty())
        lines.append(u"Başka bir dağıtımın listesi olduğu için atlanan sayfalar: %1."_s.arg(
            numbers(reading.otherDistributionPages)));
    if (!reading.unreadablePages.isEmpty())
        lines.append(u"QR kodu ya da köşe işaretleri okunamayan sayfalar: %1."_s.arg(numbers(reading.unreadablePages)));
    return lines.join(u'\n');
}

} // namespace

AttendanceWindow::AttendanceWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_distribution(ui::fixedList(attendanceNames::distribution, {}))
    , m_scanButton(ui::button(attendanceNames::scanButton, u"Tarama Dosyası Seç (PDF)"_s))
    , m_folderButton(ui::button(u"klasor_sec"_s, u"Fotoğraf Klasörü Seç"_s))
    , m_summary(ui::label(attendanceNames::summary, {}))
    , m_hall(ui::fixedList(u"salon"_s, {}))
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
{
    m_makeUpHalls->setObjectName(attendanceNames::makeUpHalls);
    m_makeUpHalls->setMaximumHeight(90);
    m_genderGrouped->setObjectName(u"tek_cinsiyet"_s);
    m_newMethod->setObjectName(u"yeni_yontem"_s);
    m_nearestSeat->setObjectName(u"en_yakin_yer"_s);
    m_distribution->setCurrentIndex(-1);
    m_summary->setWordWrap(true);
    m_students->setObjectName(attendanceNames::students);
    m_students->setAccessibleName(u"Öğrenciler"_s);
    m_students->setHorizontalHeaderLabels(
        {u"İmza"_s, u"Sıra"_s, u"Sınıf"_s, u"O.N."_s, u"Adı Soyadı"_s, u"Durum"_s, u"Girdi"_s, u"Girmedi"_s});
    m_students->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_students->verticalHeader()->hide();
    m_students->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    m_students->setIconSize(QSize(120, 48));

    auto *form = new QFormLayout;
    form->addRow(u"Dağıtım Adı"_s, m_distribution);
    auto *choosers = new QHBoxLayout;
    choosers->addWidget(m_scanButton);
    choosers->addWidget(m_folderButton);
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
    layout->addWidget(m_students, 1);
    layout->addLayout(buttons);
    layout->addWidget(makeUp);
    resize(900, 620);

    onClick(m_scanButton, &AttendanceWindow::readScanFile);
    onClick(m_folderButton, &AttendanceWindow::readPhotoFolder);
    onClick(m_saveButton, &AttendanceWindow::save);
    onClick(m_byClassButton, &AttendanceWindow::printByClass);
    onClick(m_byHallButton, &AttendanceWindow::printByHall);
    onClick(m_makeUpButton, &AttendanceWindow::distributeMakeUpExam);
    connect(m_hall, &QComboBox::activated, this, [this] { guarded([this] { showChosenHall(); }); });
}

void AttendanceWindow::refreshOnShow()
{
    const QString chosen = chosenDistribution();
    m_distribution->clear();
    m_distribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::Ascending));
    m_distribution->setCurrentIndex(m_distribution->findText(chosen));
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
    readFrom(dialogs().openFile(this, u"Taranmış Kontrol Listeleri"_s, u"PDF dosyaları (*.pdf *.PDF)"_s));
}

void AttendanceWindow::readPhotoFolder()
{
    readFrom(dialogs().chooseFolder(this, u"Kontrol Listelerinin Fotoğrafları"_s));
}

void AttendanceWindow::readFrom(const QString &path)
{
    if (path.isEmpty())
        return;
    if (chosenDistribution().isEmpty()) {
        message(ui::Title(title), u"Önce listeleri taranan dağıtımı seçin."_s);
        return;
    }
    try {
        m_reading = readScan(store(), services().programFolder, chosenDistribution(), path);
    } catch (const ScanError &error) {
        m_reading = {};
        m_summary->clear();
        m_hall->clear();
        m_students->setRowCount(0);
        message(ui::Title(title), QString::fromUtf8(error.what()));
        return;
    }
    m_summary->setText(summaryOf(m_reading));
    m_hall->clear();
    for (const HallReading &hall : m_reading.halls)
        m_hall->addItem(hall.hall);
    m_hall->setCurrentIndex(0);
    showChosenHall();
}

void AttendanceWindow::showChosenHall()
{
    const int h = m_hall->currentIndex();
    m_students->setRowCount(0);
    if (h < 0 || h >= m_reading.halls.size())
        return;
    const QList<StudentMark> &students = m_reading.halls[h].students;
    QList<int> order(students.size());
    std::iota(order.begin(), order.end(), 0);
    // The unsure ones first, each group in seat order.
    std::stable_sort(order.begin(), order.end(), [&students](int a, int b) {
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
        picture->setToolTip(u"Taramanın %1. sayfası"_s.arg(student.scanPage));
        m_students->setItem(row, 0, picture);
        m_students->setItem(row, 1, new QTableWidgetItem(QString::number(student.seat)));
        m_students->setItem(row, 2, new QTableWidgetItem(student.className));
        m_students->setItem(row, 3, new QTableWidgetItem(QString::number(student.number)));
        m_students->setItem(row, 4, new QTableWidgetItem(student.name));
        m_students->setItem(row, 5, new QTableWidgetItem(stateText(student)));
        for (const bool present : {true, false}) {
            auto *confirmButton
                = ui::button(present ? u"onayla_girdi"_s : u"onayla_girmedi"_s, present ? u"Girdi"_s : u"Girmedi"_s);
            confirmButton->setAccessibleName((present ? u"Girdi: "_s : u"Girmedi: "_s) + student.name);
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
    confirm(m_reading.halls[hall].students[student], present);
    m_summary->setText(summaryOf(m_reading));
    showChosenHall();
}

void AttendanceWindow::save()
{
    if (m_reading.halls.isEmpty()) {
        message(ui::Title(title), u"Önce bir tarama okuyun."_s);
        return;
    }
    try {
        saveAttendance(store(), m_reading);
    } catch (const ScanError &error) {
        message(ui::Title(title), QString::fromUtf8(error.what()));
        return;
    }
    int students = 0;
    int absent = 0;
    for (const HallReading &hall : m_reading.halls) {
        students += int(hall.students.size());
        for (const StudentMark &s : hall.students)
            absent += s.state == CellState::Absent;
    }
    message(ui::Title(title),
        u"Yoklama kaydedildi: %1 salon, %2 öğrenci; %3 öğrenci sınava girmedi."_s.arg(m_reading.halls.size())
            .arg(students)
            .arg(absent));
}

void AttendanceWindow::printByClass()
{
    printAbsentees(AbsenteeOrder::ByClass);
}

void AttendanceWindow::printByHall()
{
    printAbsentees(AbsenteeOrder::ByHall);
}

void AttendanceWindow::printAbsentees(AbsenteeOrder order)
{
    if (buildAbsenteeList(m_report, store(), chosenDistribution(), order) == 0) {
        message(ui::Title(title), u"Bu dağıtım için kaydedilmiş, sınava girmeyen öğrenci yok."_s);
        return;
    }
    prints::deliver(m_report, services(), prints::Output::Preview,
        {prints::PrintKind::AbsenteeList, chosenDistribution(), {}, {},
            absenteeListTitle + u" - "_s + chosenDistribution(), {}});
}

void AttendanceWindow::distributeMakeUpExam()
{
    MakeUpChoice choice{
        m_makeUpName->text(), {}, m_genderGrouped->isChecked(), m_newMethod->isChecked(), m_nearestSeat->isChecked()};
    for (int i = 0; i < m_makeUpHalls->count(); ++i) {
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
    distribution::RankDraw ranks(services().seed());
    if (distribution::runWizard(
            store(), request, [&ranks] { return ranks.next(); }, hooks))
        refreshOnShow();
}

} // namespace korvel::attendance
