/*
 * Lists the students of the given classes with a tick each and saves who is exempt. The caller
 * sets the classes and then calls showModal(), which blocks in a local event loop until
 * closeEvent() emits closed(). Ticks live only in the list until the save button passes them to
 * the store; saving leaves the window open, and closing it discards unsaved ticks.
 */
#include "distribution/windows/TForm19.h"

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

TForm19::TForm19(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Öğrenci Seç"_s, parent)
    , m_sinifListesi(listView(u"sinif_listesi"_s, u"Öğrenciler"_s, {u"Sınıf"_s, u"O.N."_s, u"Adı Soyadı"_s}))
    , m_toplam(ui::label(u"toplam"_s, u"..."_s))
    , m_secili(ui::label(u"secili"_s, u"..."_s))
    , m_muaf(ui::label(u"muaf"_s, u"..."_s))
    , m_ileri(ui::button(u"ileri"_s, u"Hepsini Temizle"_s))
    , m_hepsiniSec(ui::button(u"hepsini_seç"_s, u"Hepsini Seç"_s))
    , m_button1(ui::button(u"Button1"_s, u"Kapat"_s))
    , m_button2(ui::button(u"Button2"_s, u"Kaydet"_s))
{
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(m_ileri);
    ticks->addWidget(m_hepsiniSec);
    ticks->addStretch();

    auto *counts = new QFormLayout;
    counts->addRow(u"Toplam Öğrenci Sayısı"_s, m_toplam);
    counts->addRow(u"Seçili Öğrenci Sayısı"_s, m_secili);
    counts->addRow(u"Muaf Öğrenci Sayısı"_s, m_muaf);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_button1);
    closeRow->addWidget(m_button2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_sinifListesi);
    layout->addLayout(ticks);
    layout->addLayout(counts);
    layout->addLayout(closeRow);
    resize(560, 620);

    onClick(m_hepsiniSec, &TForm19::hepsini_seçClick);
    onClick(m_ileri, &TForm19::ileriClick);
    // The numbered names do not follow the captions: m_button2 saves, m_button1 closes, and
    // m_ileri clears all ticks.
    onClick(m_button2, &TForm19::Button2Click);
    onClick(m_button1, &TForm19::Button1Click);
}

void TForm19::showModal()
{
    QEventLoop loop;
    // Connected before show(), so that no closing of the window can be missed.
    connect(this, &TForm19::closed, &loop, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    // If the window is already gone again, closed() has been emitted and quit() had no running
    // loop to end; entering the loop now would wait forever.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
}

// Starts afresh with every student ticked, so the totals can be set without counting: for 30
// students, 30 selected and 0 exempt.
void TForm19::refreshOnShow()
{
    m_sinifListesi->clear();
    const QList<PickerStudent> students = pickerStudents(store(), m_classes);
    for (const PickerStudent &s : students) {
        auto *item = new QTreeWidgetItem(m_sinifListesi, {s.className, store::variantText(s.ogrNo), s.name});
        // Keeps the number as the original variant, because the column holds only its text;
        // Button2Click() reads it back from here.
        item->setData(1, Qt::UserRole, s.ogrNo);
        item->setCheckState(0, Qt::Checked);
    }
    m_toplam->setText(QString::number(students.size()));
    m_secili->setText(QString::number(students.size()));
    m_muaf->setText(u"0"_s);
}

void TForm19::hepsini_seçClick()
{
    tickAll(m_sinifListesi, Qt::Checked);
}

void TForm19::ileriClick()
{
    tickAll(m_sinifListesi, Qt::Unchecked);
}

// Rebuilds the student rows from the list and saves them all, ticked or not. The counts shown come
// from the save, so changing a tick alone does not alter them.
void TForm19::Button2Click()
{
    // Zeroed first, so the counts of an earlier save do not remain if this one throws.
    m_muaf->setText(u"0"_s);
    m_secili->setText(u"0"_s);
    QList<PickerStudent> students;
    for (int i = 0; i < m_sinifListesi->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_sinifListesi->topLevelItem(i);
        students.append(
            {item->text(0), item->data(1, Qt::UserRole), item->text(2), item->checkState(0) == Qt::Checked});
    }
    const PickerCounts counts = saveExemptions(store(), students);
    m_secili->setText(QString::number(counts.takingPart));
    m_muaf->setText(QString::number(counts.exempt));
}

void TForm19::Button1Click()
{
    close();
}

void TForm19::closeEvent(QCloseEvent *event)
{
    m_sinifListesi->clear();
    TaskWindow::closeEvent(event);
    // Comes last, because it ends the loop in showModal() and lets its caller go on.
    emit closed();
}

} // namespace korvel::distribution
