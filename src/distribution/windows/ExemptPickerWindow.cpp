/*
 * Lists the students of the chosen classes with a tick beside each name and stores who takes part
 * and who is exempt. The caller sets the classes first; showModal then waits in an event loop of
 * its own until closeEvent emits closed. The tick buttons change the rows alone: the store hears
 * of them when saveTicks hands over the whole list. The figures below the list therefore move on
 * filling and on saving, not with a single tick.
 */
#include "distribution/windows/ExemptPickerWindow.h"

#include "distribution/ExemptPicker.h"
#include "distribution/windows/WizardWidgets.h"
#include "store/Rows.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

void tickAll(QTreeWidget *list, Qt::CheckState state)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, state);
}

} // namespace

ExemptPickerWindow::ExemptPickerWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Öğrenci Seç"_s, parent)
    , m_students(listView(exemptPickerNames::students, u"Öğrenciler"_s, {u"Sınıf"_s, u"O.N."_s, u"Adı Soyadı"_s}))
    , m_studentCount(ui::label(exemptPickerNames::studentCount, u"..."_s))
    , m_takingPartCount(ui::label(exemptPickerNames::takingPartCount, u"..."_s))
    , m_exemptCount(ui::label(exemptPickerNames::exemptCount, u"..."_s))
    , m_untickAllButton(ui::button(exemptPickerNames::untickAllButton, u"Hepsini Temizle"_s))
    , m_tickAllButton(ui::button(u"hepsini_seç"_s, u"Hepsini Seç"_s))
    , m_closeButton(ui::button(exemptPickerNames::closeButton, u"Kapat"_s))
    , m_saveButton(ui::button(exemptPickerNames::saveButton, u"Kaydet"_s))
{
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(m_untickAllButton);
    ticks->addWidget(m_tickAllButton);
    ticks->addStretch();

    auto *counts = new QFormLayout;
    counts->addRow(u"Toplam Öğrenci Sayısı"_s, m_studentCount);
    counts->addRow(u"Seçili Öğrenci Sayısı"_s, m_takingPartCount);
    counts->addRow(u"Muaf Öğrenci Sayısı"_s, m_exemptCount);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_closeButton);
    closeRow->addWidget(m_saveButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_students);
    layout->addLayout(ticks);
    layout->addLayout(counts);
    layout->addLayout(closeRow);
    resize(560, 620);

    onClick(m_tickAllButton, &ExemptPickerWindow::tickAllStudents);
    onClick(m_untickAllButton, &ExemptPickerWindow::untickAllStudents);
    onClick(m_saveButton, &ExemptPickerWindow::saveTicks);
    onClick(m_closeButton, &ExemptPickerWindow::closeWindow);
}

void ExemptPickerWindow::showModal()
{
    QEventLoop loop;
    connect(this, &ExemptPickerWindow::closed, &loop, &QEventLoop::quit);
    // Qt applies a new modality when a window is shown, so this has to come before show().
    setWindowModality(Qt::ApplicationModal);
    show();
    // quit() does nothing to a loop that is not running yet. If the window is already gone when
    // show() returns, closed has nobody left to wake, and exec() would wait for ever.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
}

void ExemptPickerWindow::refreshOnShow()
{
    m_students->clear();
    const QList<PickerStudent> students = pickerStudents(store(), m_classes);
    for (const PickerStudent &s : students) {
        auto *item = new QTreeWidgetItem(m_students, {s.className, store::variantText(s.studentNumber), s.name});
        // The number stays in the item as the value it came with, so saveTicks need not parse it
        // back from the column's text.
        item->setData(1, Qt::UserRole, s.studentNumber);
        item->setCheckState(0, Qt::Checked);
    }
    // All rows have just been ticked, so 30 students read 30 in total, 30 taking part and 0
    // exempt.
    m_studentCount->setText(QString::number(students.size()));
    m_takingPartCount->setText(QString::number(students.size()));
    m_exemptCount->setText(u"0"_s);
}

void ExemptPickerWindow::tickAllStudents()
{
    tickAll(m_students, Qt::Checked);
}

void ExemptPickerWindow::untickAllStudents()
{
    tickAll(m_students, Qt::Unchecked);
}

void ExemptPickerWindow::saveTicks()
{
    // If saving throws, the labels stay at 0 and do not pass off earlier figures as the result.
    m_exemptCount->setText(u"0"_s);
    m_takingPartCount->setText(u"0"_s);
    QList<PickerStudent> students;
    for (int i = 0; i < m_students->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_students->topLevelItem(i);
        // Unticked rows are sent as well, with false as their last value: that is how an exemption
        // reaches the store.
        students.append(
            {item->text(0), item->data(1, Qt::UserRole), item->text(2), item->checkState(0) == Qt::Checked});
    }
    const PickerCounts counts = saveExemptions(store(), students);
    m_takingPartCount->setText(QString::number(counts.takingPart));
    m_exemptCount->setText(QString::number(counts.exempt));
}

void ExemptPickerWindow::closeWindow()
{
    close();
}

void ExemptPickerWindow::closeEvent(QCloseEvent *event)
{
    // Ticks not saved by now are lost, and code resuming after showModal finds an empty list.
    // closed goes out last because it ends that wait.
    m_students->clear();
    TaskWindow::closeEvent(event);
    emit closed();
}

} // namespace korvel::distribution
