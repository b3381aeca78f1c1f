/*
 * Drives a three-step wizard: choose classes, choose halls, then set the options and start the
 * distribution. Rows move between an available list and a chosen list, and the lists themselves
 * are the state: the chosen ones are read back into plain rows for the totals, the level counts
 * and the final request. Code that changes a list must therefore refresh the buttons or totals
 * derived from it afterwards. Closing the window empties the chosen lists, and showing it refills
 * the available ones from the store.
 */
#include "distribution/windows/TForm17.h"

#include "distribution/RankDraw.h"
#include "distribution/WizardCaptions.h"
#include "distribution/WizardCounts.h"
#include "distribution/WizardRun.h"
#include "distribution/windows/TForm19.h"
#include "distribution/windows/WizardListViews.h"
#include "distribution/windows/WizardUpDown.h"
#include "distribution/windows/WizardWidgets.h"
#include "rooms/Halls.h"
#include "store/Store.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// The button property that holds the bare level. Click handlers read it because the visible
// caption is a text made from the level, not the level itself.
const char *const levelProperty = "level";

// Shows one button per level of the list, in order of first appearance,
// each keeping its level beside its caption.
void showLevelButtons(
    const std::array<QPushButton *, 6> &buttons, const QTreeWidget *list, QString (*caption)(const QString &))
{
    QStringList levels;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        levels.append(list->topLevelItem(i)->text(0));
    levels = distinctLevels(levels);
    // Buttons are hidden first and come back as far as there are levels, so none keeps showing a
    // level that has left the list. With levels 9, 10 and 11 the first three show. A seventh level
    // gets no button, but its rows can still be selected in the list.
    for (qsizetype i = 0; i < qsizetype(buttons.size()); ++i) {
        buttons[i]->hide();
        if (i < levels.size()) {
            buttons[i]->setText(caption(levels[i]));
            buttons[i]->setProperty(levelProperty, levels[i]);
            buttons[i]->show();
        }
    }
}

// Repaints at once: the run holds the event loop until it ends.
void showProgress(QProgressBar *bar, int value)
{
    // An unchanged value is skipped to spare the immediate repaint, since the hook sets both bars
    // on each report.
    if (bar->value() == value)
        return;
    bar->setValue(value);
    bar->repaint();
}

} // namespace

// The picker is created without a Qt parent, so the unique_ptr alone owns it. The tabs are built
// before the handlers are connected, because the connections need the controls to exist.
TForm17::TForm17(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"KORVEL"_s, parent)
    , m_picker(std::make_unique<TForm19>(services))
    , m_adimlar(new QTabWidget)
    , m_ileri(ui::button(u"ileri"_s, u"İleri >>>"_s))
    , m_geri(ui::button(u"geri"_s, u"<<< Geri"_s))
    , m_kapat(ui::button(u"kapat"_s, u"KAPAT"_s))
{
    m_adimlar->setObjectName(u"adimlar"_s);
    m_adimlar->addTab(classStep(), u"1. Adım  [ Dağıtılacak Sınıfları Seç ]"_s);
    m_adimlar->addTab(hallStep(), u"2. Adım [ Salonları Seç ]"_s);
    m_adimlar->addTab(settingsStep(), u"3. Adım [ Dağıtım Ayarlarını Seç ]"_s);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_geri);
    bar->addWidget(m_ileri);
    bar->addStretch();
    bar->addWidget(m_kapat);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_adimlar);
    layout->addLayout(bar);
    layout->addWidget(ui::statusBar());
    resize(1040, 640);

    connectHandlers();
    sayfagoster(1);
}

// Defined here, where TForm19 is a complete type, as deleting the picker requires.
TForm17::~TForm17() = default;

void TForm17::connectHandlers()
{
    onClick(m_ileri, &TForm17::ileriClick);
    onClick(m_geri, &TForm17::geriClick);
    onClick(m_kapat, &TForm17::kapatClick);

    onClick(m_ekle, &TForm17::ekleClick);
    onClick(m_hepsiniEkle, &TForm17::hepsini_ekleClick);
    onClick(m_cikart, &TForm17::cikartClick);
    onClick(m_hepsiniCikart, &TForm17::hepsini_cikartClick);
    for (QPushButton *b : m_seviyeEkle) {
        // The level is read at the click, not captured at connection time, because
        // showLevelButtons gives the same button another level whenever the list changes.
        connect(b, &QPushButton::clicked, this,
            [this, b] { guarded([this, b] { seviye_ekle(b->property(levelProperty).toString()); }); });
    }
    for (QPushButton *b : m_seviyeCikart) {
        connect(b, &QPushButton::clicked, this,
            [this, b] { guarded([this, b] { seviye_cikar(b->property(levelProperty).toString()); }); });
    }
    // The double-clicked item is not passed on: the handler moves the whole selection, just as the
    // button does.
    connect(m_sinifListesi, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { ekleClick(); }); });
    connect(m_dagitilacakSinifListesi, &QTreeWidget::itemDoubleClicked, this,
        [this] { guarded([this] { cikartClick(); }); });

    onClick(m_salonEkle, &TForm17::salon_ekleClick);
    onClick(m_salonHepsiniEkle, &TForm17::salon_hepsini_ekleClick);
    onClick(m_salonCikart, &TForm17::salon_cikartClick);
    onClick(m_salonHepsiniCikart, &TForm17::salon_hepsini_cikartClick);
    connect(m_salonlar, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { salon_ekleClick(); }); });
    connect(m_dagitilacakSalonlar, &QTreeWidget::itemDoubleClicked, this,
        [this] { guarded([this] { salon_cikartClick(); }); });
    onClick(m_kapasiteKadar, &TForm17::kapasite_kadarClick);
    onClick(m_kapasiteBenAyar, &TForm17::kapasite_ben_ayarClick);

    onClick(m_dagitimiYap, &TForm17::dagitimi_yapClick);
}

// Starts again at step 1 with full available lists. This relies on closeEvent having emptied the
// chosen lists; otherwise a class or hall could stand on both sides.
void TForm17::refreshOnShow()
{
    sayfagoster(1);
    siniflari_ekle();
    salonlari_ekle();
}

void TForm17::closeEvent(QCloseEvent *event)
{
    m_dagitilacakSinifListesi->clear();
    m_dagitilacakSalonlar->clear();
    // The buttons and counts follow the emptied lists, so a new opening shows none of the old choice.
    durum_kontrol_et_2();
    toplam_ogr_say();
    sayilari_bul();
    TaskWindow::closeEvent(event);
}

void TForm17::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        kapatClick();
    else
        TaskWindow::keyPressEvent(event);
}

void TForm17::siniflari_ekle()
{
    m_sinifListesi->clear();
    // Level and branch get separate columns so that the level buttons can match on column 0;
    // ekleClick joins them again with a slash.
    for (const QString &name : rooms::classNames(store()))
        appendRow(m_sinifListesi, {levelOf(name), branchOf(name)});
    durum_kontrol_et();
}

void TForm17::salonlari_ekle()
{
    m_salonlar->clear();
    for (const rooms::Hall &hall : rooms::allHalls(store()))
        appendRow(m_salonlar, {QString::number(hall.number), hall.place, QString::number(hall.capacity)});
}

// Steps count from 1 and tabs from 0: step 2 shows the tab at index 1. The other tabs are hidden,
// so the user moves between steps with the two buttons rather than by clicking tabs.
void TForm17::sayfagoster(int step)
{
    m_step = step;
    for (int i = 0; i < m_adimlar->count(); ++i)
        m_adimlar->setTabVisible(i, i == step - 1);
    m_adimlar->setCurrentIndex(step - 1);
}

void TForm17::ileriClick()
{
    if (m_step == 1) {
        sayfagoster(2);
    } else if (m_step == 2) {
        sayfagoster(3);
        // Worked out on each entry to step 3, since the user may have gone back and changed the
        // classes. On step 3 itself the button does nothing.
        sinif_seviye_sayilarini_bul();
    }
}

void TForm17::geriClick()
{
    // Going back leaves the chosen lists as they are; step 1 has nothing before it.
    if (m_step > 1)
        sayfagoster(m_step - 1);
}

void TForm17::kapatClick()
{
    close();
}

void TForm17::openPicker(TForm19 &picker)
{
    // Puts the picker's centre on the wizard's. With the wizard at (100, 100) sized 1040 by 640,
    // its centre is (619, 419); a 600 by 400 picker has its own at (299, 199), so it moves to
    // (320, 220).
    picker.move(geometry().center() - picker.rect().center());
    picker.showModal();
}

// Moves the selected classes to the chosen list in a fixed order: settle who takes part, count the
// students, then change the lists. The level and "add all" buttons come through here too, after
// setting the selection.
void TForm17::ekleClick()
{
    const QList<QTreeWidgetItem *> rows = selectedRows(m_sinifListesi);
    if (rows.isEmpty())
        return;
    QStringList classes;
    for (const QTreeWidgetItem *row : rows)
        classes.append(row->text(0) + u'/' + row->text(1));
    if (m_ogrenciSec->isChecked()) {
        m_picker->setClasses(classes);
        // Returns when the picker is closed, so the counting below sees what was settled there.
        openPicker(*m_picker);
    } else {
        // One transaction spans all the selected classes, with a single commit after the last.
        store::Transaction transaction(store());
        for (const QString &className : classes)
            muaf_kaldir(store(), className);
        transaction.commit();
    }
    // Counted after the step above, because the figures come from the store it may have changed.
    // All classes are counted before either list is touched, so an exception here leaves both
    // lists as they were.
    QList<WizardClass> added;
    for (const QTreeWidgetItem *row : rows)
        added.append(countedClass(store(), row->text(0), row->text(1)));
    for (const WizardClass &row : added)
        appendClass(m_dagitilacakSinifListesi, row);
    // Comes after the last use of the row pointers, which the loops above read from.
    deleteRows(rows);
    durum_kontrol_et();
    durum_kontrol_et_2();
    toplam_ogr_say();
}

void TForm17::hepsini_ekleClick()
{
    m_sinifListesi->selectAll();
    ekleClick();
}

void TForm17::cikartClick()
{
    const QList<QTreeWidgetItem *> rows = selectedRows(m_dagitilacakSinifListesi);
    // Level and branch go back without the counts; ekleClick counts afresh if the class is added
    // again.
    for (const QTreeWidgetItem *row : rows)
        appendRow(m_sinifListesi, {row->text(0), row->text(1)});
    deleteRows(rows);
    durum_kontrol_et();
    durum_kontrol_et_2();
    toplam_ogr_say();
}

void TForm17::hepsini_cikartClick()
{
    m_dagitilacakSinifListesi->selectAll();
    cikartClick();
}

void TForm17::seviye_ekle(const QString &level)
{
    selectRows(m_sinifListesi, 0, level);
    ekleClick();
}

void TForm17::seviye_cikar(const QString &level)
{
    selectRows(m_dagitilacakSinifListesi, 0, level);
    cikartClick();
}

void TForm17::salon_ekleClick()
{
    const QList<QTreeWidgetItem *> rows = selectedRows(m_salonlar);
    const bool byCapacity = m_kapasiteKadar->isChecked();
    // Checked before the first row moves, so a missing number leaves both lists unchanged. With
    // nothing selected no message appears.
    if (!rows.isEmpty() && !byCapacity && m_sdos->text().isEmpty()) {
        message(u"Salonda Kullanılacak Yer Sayısını Yazınız"_s);
        return;
    }
    // The fourth column is the number of seats to use. A hall of 30 gets 30 by capacity, or 20
    // when the box says 20. The number is fixed on adding: changing the box later does not alter
    // halls already chosen.
    for (const QTreeWidgetItem *row : rows)
        appendRow(m_dagitilacakSalonlar,
            {row->text(0), row->text(1), row->text(2), byCapacity ? row->text(2) : m_sdos->text()});
    deleteRows(rows);
    sayilari_bul();
}

void TForm17::salon_hepsini_ekleClick()
{
    m_salonlar->selectAll();
    salon_ekleClick();
}

void TForm17::salon_cikartClick()
{
    const QList<QTreeWidgetItem *> rows = selectedRows(m_dagitilacakSalonlar);
    // The fourth column is dropped, so a hall added again takes the setting in force at that time.
    for (const QTreeWidgetItem *row : rows)
        appendRow(m_salonlar, {row->text(0), row->text(1), row->text(2)});
    deleteRows(rows);
    sayilari_bul();
}

void TForm17::salon_hepsini_cikartClick()
{
    m_dagitilacakSalonlar->selectAll();
    salon_cikartClick();
}

void TForm17::kapasite_kadarClick()
{
    // The typed number stays in the disabled box; salon_ekleClick ignores it while the capacity
    // option is checked.
    m_sdos->setEnabled(false);
    m_sdosUpdown->setEnabled(false);
}

void TForm17::kapasite_ben_ayarClick()
{
    m_sdos->setEnabled(true);
    m_sdosUpdown->setEnabled(true);
}

void TForm17::durum_kontrol_et()
{
    showLevelButtons(m_seviyeEkle, m_sinifListesi, &addLevelCaption);
}

void TForm17::durum_kontrol_et_2()
{
    showLevelButtons(m_seviyeCikart, m_dagitilacakSinifListesi, &removeLevelCaption);
}

void TForm17::toplam_ogr_say()
{
    // Summed anew from the rows instead of adjusted by each move, so the figures cannot drift from
    // the list. Each figure goes to two labels, which must be set together.
    const ClassTotals totals = classTotals(classRows(m_dagitilacakSinifListesi));
    for (QLabel *l : {m_toplamOgr, m_toos})
        l->setText(QString::number(totals.students));
    for (QLabel *l : {m_secili, m_gos})
        l->setText(QString::number(totals.seated));
    for (QLabel *l : {m_muaf, m_mos})
        l->setText(QString::number(totals.exempt));
    for (QLabel *l : {m_toplam, m_toss})
        l->setText(QString::number(totals.classes));
}

void TForm17::sayilari_bul()
{
    const HallTotals totals = hallTotals(hallRows(m_dagitilacakSalonlar));
    for (QLabel *l : {m_topSalSay, m_tss})
        l->setText(QString::number(totals.halls));
    for (QLabel *l : {m_topKap, m_tkps})
        l->setText(QString::number(totals.capacity));
    for (QLabel *l : {m_topDagOgrSay, m_tkays})
        l->setText(QString::number(totals.openSeats));
}

void TForm17::sinif_seviye_sayilarini_bul()
{
    // All places are reset first so that levels from an earlier visit do not linger. With two
    // levels, the first two places are filled and the rest keep "..." and 0.
    for (int i = 0; i < levelButtonCount; ++i) {
        m_sev[i]->setText(u"..."_s);
        m_sevSay[i]->setText(u"0"_s);
    }
    const QList<LevelCount> counts = levelCounts(classRows(m_dagitilacakSinifListesi));
    for (qsizetype i = 0; i < counts.size() && i < levelButtonCount; ++i) {
        m_sev[i]->setText(levelCountCaption(counts[i].level));
        m_sevSay[i]->setText(QString::number(counts[i].count));
    }
}

void TForm17::dagitimi_yapClick()
{
    // A snapshot taken from the lists and options before the run, so refilling the class list
    // afterwards does not touch it.
    const WizardRequest request{classRows(m_dagitilacakSinifListesi), hallRows(m_dagitilacakSalonlar),
        m_dagitimAdi->text(), m_tekCinsiyet->isChecked(), m_yeniYontem->isChecked()};
    WizardHooks hooks;
    // The hooks are called while the run occupies this thread, so a status text has to be painted
    // at once to be seen.
    hooks.step = [this](const QString &text) {
        m_durum->setText(text);
        m_durum->repaint();
    };
    hooks.progress = [this](int classes, int students) {
        showProgress(m_genelIlerleme, classes);
        showProgress(m_altIlerleme, students);
    };
    hooks.seated = [this](qint64 runningNo) { m_dagitilanOgrenciSayisi->setText(QString::number(runningNo)); };
    hooks.message = [this](const QString &text) { message(text); };

    // Captured by reference below, so successive calls draw on from one generator instead of
    // starting over. It must live until the run returns.
    RankDraw ranks(services().seed());
    const auto classes = runWizard(
        store(), request, [&ranks] { return ranks.next(); }, hooks);
    // Without a result the chosen list and its totals stay as they were.
    if (!classes)
        return;
    // The rows returned by the run replace the old ones, and the totals are then taken from them.
    m_dagitilacakSinifListesi->clear();
    for (const WizardClass &row : *classes)
        appendClass(m_dagitilacakSinifListesi, row);
    toplam_ogr_say();
}

} // namespace korvel::distribution
