/*
 * Runs the classic distribution from a single window: classes move from the available list to the
 * chosen list, and each chosen class also adds an exam room of the same name. The widgets
 * themselves hold the state; currentPlan() reads them into a plan whenever totals are needed or
 * the distribution starts. The chosen list and the room list must stay in step row by row, and the
 * student count lives in its label. Starting checks the plan for a refusal before anything is
 * written, then follows either the classic or the new method.
 */
#include "distribution/windows/TForm2.h"

#include "distribution/ClassList.h"
#include "distribution/ClassicChecks.h"
#include "distribution/ClassicLevels.h"
#include "distribution/ClassicRun.h"
#include "distribution/RankDraw.h"
#include "distribution/StudentRanks.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Students per room in the system's number format; no room, no average.
QString average(int students, int rooms)
{
    if (rooms == 0)
        return u"0"_s;
    // The group separator is dropped and 15 significant digits leave no trailing zeros: 90
    // students in 3 rooms give 30, and 95 in 4 give 23.75 with the system's decimal sign.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(double(students) / rooms, 'g', 15);
}

// Without a selection the first row is meant, so 0 is also the answer for an empty list; callers
// check for that beforehand.
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : list->row(selected.first());
}

int selectedRow(const QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : list->indexOfTopLevelItem(selected.first());
}

} // namespace

TForm2::TForm2(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"KORVEL"_s, parent)
    , m_sinif(new QListWidget)
    , m_tekEkle(ui::button(u"tek_ekle"_s, u">"_s))
    , m_hepEkle(ui::button(u"hep_ekle"_s, u">>>"_s))
    , m_tekSil(ui::button(u"tek_sil"_s, u"<"_s))
    , m_hepSil(ui::button(u"hep_sil"_s, u"<<<"_s))
    , m_sinifListesi(new QTreeWidget)
    , m_kapasite(new QSpinBox)
    , m_sinavYerleri(new QListWidget)
    , m_tumunuSec(ui::button(u"Button1"_s, u"Tümünü Seç"_s))
    , m_ogrSayisi(ui::label(u"ogr_sayisi"_s, u"0"_s))
    , m_topSinSayisi(ui::label(u"top_sin_sayisi"_s, u"0"_s))
    , m_topSinKapasitesi(ui::label(u"top_sin_kapasitesi"_s, u"0"_s))
    , m_ortOgrSayisi(ui::label(u"ort_ogr_sayisi"_s, u"0"_s))
    , m_sinSevSayisi(ui::label(u"sin_sev_sayisi"_s, u"0"_s))
    , m_subeSayisi(ui::label(u"sube_sayisi"_s, u"0"_s))
    , m_yeniYontem(new QCheckBox(u"Yeni Yönteme Göre Dağıt"_s))
    , m_dagitimAdi(ui::textBox(u"dagitim_adi"_s))
    , m_baslat(ui::button(u"Button6"_s, u"Dağıtma İşlemini Başlat"_s))
{
    // Leaves out the minimise and maximise buttons; the layout below fixes the window's size as
    // well.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_sinif->setObjectName(u"sinif"_s);
    m_sinif->setMinimumHeight(300);
    m_sinif->setFixedWidth(120);
    m_tekEkle->setToolTip(u"Seçili sınıfı ekle"_s);
    m_hepEkle->setToolTip(u"Bütün sınıfları ekle"_s);
    m_tekSil->setToolTip(u"Seçili sınıfı çıkar"_s);
    m_hepSil->setToolTip(u"Bütün sınıfları çıkar"_s);
    // Nothing has been chosen yet, so there is nothing to remove.
    setRemovingEnabled(false);

    m_sinifListesi->setObjectName(u"sinif_listesi"_s);
    m_sinifListesi->setColumnCount(3);
    m_sinifListesi->setHeaderLabels({u"Sınıf"_s, u"Mevcut"_s, u"Kapasitesi"_s});
    m_sinifListesi->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_sinifListesi->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    m_sinifListesi->setRootIsDecorated(false);
    m_sinifListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sinifListesi->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sinifListesi->setAllColumnsShowFocus(true);
    m_sinifListesi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By default the last column would take the spare width; turning that off leaves it to the
    // class name, while the two number columns fit their contents.
    m_sinifListesi->header()->setStretchLastSection(false);
    m_sinifListesi->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_sinifListesi->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_sinifListesi->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_sinifListesi->setFixedWidth(300);

    m_kapasite->setObjectName(u"kapasite"_s);
    m_kapasite->setRange(1, 100);
    // The value is copied into a row when its class is added. Changing it later affects the
    // classes added from then on, not those already listed.
    m_kapasite->setValue(30);
    m_kapasite->setAlignment(Qt::AlignCenter);

    m_sinavYerleri->setObjectName(u"sinav_yerleri"_s);
    m_sinavYerleri->setFixedWidth(140);
    m_yeniYontem->setObjectName(u"yeni_yontem"_s);

    auto *moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton *b : {m_tekEkle, m_hepEkle, m_tekSil, m_hepSil})
        moves->addWidget(b);
    const QStringList levelCaptions
        = {u"9. Sınıflar>>"_s, u"10. Sınıflar>>"_s, u"11. Sınıflar>>"_s, u"12. Sınıflar>>"_s};
    for (int i = 0; i < levelCaptions.size(); ++i) {
        // i + 2 yields Button2 to Button5, between the names Button1 and Button6 used by other
        // buttons of this window.
        QPushButton *b = ui::button(u"Button%1"_s.arg(i + 2), levelCaptions[i]);
        b->setEnabled(false);
        moves->addWidget(b);
    }
    moves->addStretch();

    QLabel *sinifLabel = ui::label(u"Label1"_s, u"Sınıflar"_s);
    sinifLabel->setBuddy(m_sinif);
    QLabel *listeLabel = ui::label(u"Label3"_s, u"Dağıtılacak Sınıflar"_s);
    listeLabel->setBuddy(m_sinifListesi);
    QLabel *kapasiteLabel = ui::label(u"Label2"_s, u"Kapasitesi"_s);
    kapasiteLabel->setBuddy(m_kapasite);
    QLabel *yerLabel = ui::label(u"Label4"_s, u"Sınav Yerleri"_s);
    yerLabel->setBuddy(m_sinavYerleri);
    QLabel *adLabel = ui::label(u"Label12"_s, u"Dağıtım İsmi Seçiniz"_s);
    adLabel->setBuddy(m_dagitimAdi);

    auto *capacityRow = new QHBoxLayout;
    capacityRow->addWidget(kapasiteLabel);
    capacityRow->addWidget(m_kapasite);
    capacityRow->addStretch();

    auto *lists = new QGridLayout;
    lists->addWidget(sinifLabel, 0, 0);
    lists->addWidget(m_sinif, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(listeLabel, 0, 2);
    lists->addWidget(m_sinifListesi, 1, 2);
    lists->addLayout(capacityRow, 2, 2);
    lists->addWidget(yerLabel, 0, 3);
    lists->addWidget(m_sinavYerleri, 1, 3);
    lists->addWidget(m_tumunuSec, 2, 3);

    auto *counts = new QGridLayout;
    // Object name, caption and value label of each row; the position in this list is the row in
    // the grid.
    const QList<std::tuple<QString, QString, QLabel *>> pairs = {
        {u"Label5"_s, u"Toplam Öğrenci Sayısı: "_s, m_ogrSayisi},
        {u"Label6"_s, u"Toplam Sınıf Sayısı: "_s, m_topSinSayisi},
        {u"Label7"_s, u"Toplam Sınıf Kapasitesi"_s, m_topSinKapasitesi},
        {u"Label9"_s, u"Ortalama Öğr. Sayısı: "_s, m_ortOgrSayisi},
        {u"Label10"_s, u"Sınıf Seviye Sayısı"_s, m_sinSevSayisi},
        {u"Label8"_s, u"En Fazla Şube Sayısı"_s, m_subeSayisi},
        {u"Label11"_s, u"En Kalabalık Sınıf Sayısı"_s, ui::label(u"en_kal_sin_sayisi"_s, u"0"_s)},
    };
    for (int row = 0; row < pairs.size(); ++row) {
        const auto &[name, text, value] = pairs[row];
        counts->addWidget(ui::label(name, text), row, 0);
        counts->addWidget(value, row, 1);
    }
    counts->setColumnStretch(1, 1);

    auto *start = new QVBoxLayout;
    start->addWidget(m_yeniYontem);
    start->addStretch();
    start->addWidget(adLabel);
    start->addWidget(m_dagitimAdi);
    start->addWidget(m_baslat);

    auto *lower = new QHBoxLayout;
    lower->addLayout(counts, 1);
    lower->addSpacing(24);
    lower->addLayout(start);

    auto *layout = new QVBoxLayout(this);
    // Ties the window to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(lists);
    layout->addSpacing(8);
    layout->addLayout(lower);
    layout->addWidget(ui::statusBar());

    // Has to follow the layouts: setTabOrder() needs both widgets in the same window, and they
    // become children of this one only when the layouts are attached. The loop links each widget
    // to the one before it.
    const QList<QWidget *> tabOrder = {m_sinif, m_tekEkle, m_hepEkle, m_tekSil, m_hepSil, m_sinifListesi, m_kapasite,
        m_sinavYerleri, m_tumunuSec, m_yeniYontem, m_dagitimAdi, m_baslat};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    onClick(m_tekEkle, &TForm2::tek_ekleClick);
    onClick(m_hepEkle, &TForm2::hep_ekleClick);
    onClick(m_tekSil, &TForm2::tek_silClick);
    onClick(m_hepSil, &TForm2::hep_silClick);
    onClick(m_tumunuSec, &TForm2::Button1Click);
    onClick(m_baslat, &TForm2::Button6Click);
    // The double-click has already selected the row, so the handler of ">" finds the right class.
    connect(m_sinif, &QListWidget::itemDoubleClicked, this, [this] { guarded([this] { tek_ekleClick(); }); });
    // A check mark changed by mouse or keyboard: the totals never go stale.
    connect(m_sinavYerleri, &QListWidget::itemChanged, this, [this] { guarded([this] { sinav_yerleriClick(); }); });
}

// Refills only the available classes. closeEvent() has emptied the chosen list; otherwise a class
// could end up in both.
void TForm2::refreshOnShow()
{
    m_sinif->clear();
    m_sinif->addItems(siniflari_bul(store()));
}

void TForm2::closeEvent(QCloseEvent *event)
{
    // Resets the choice before closing, so the next opening starts with no class chosen and the
    // totals at zero.
    guarded([this] { hep_silClick(); });
    TaskWindow::closeEvent(event);
}

void TForm2::tek_ekleClick()
{
    if (m_sinif->count() == 0)
        return;
    // Safe to fall back to row 0 here, as the list is known to have at least one class.
    addClass(selectedRow(m_sinif));
    setRemovingEnabled(true);
    if (m_sinif->count() == 0)
        setAddingEnabled(false);
    toplam_sinif_sayisini_bul();
}

void TForm2::hep_ekleClick()
{
    // addClass() takes the row out of the list, so the next class moves up to row 0 and the loop
    // ends when none is left.
    while (m_sinif->count() > 0)
        addClass(0);
    setRemovingEnabled(true);
    setAddingEnabled(false);
    toplam_sinif_sayisini_bul();
}

void TForm2::tek_silClick()
{
    if (m_sinifListesi->topLevelItemCount() == 0)
        return;
    // One index serves both lists, since addClass() appends to each and removal takes the same row
    // from each. Sorting or filtering just one of them would remove the wrong room.
    const int row = selectedRow(m_sinifListesi);
    const QTreeWidgetItem *item = m_sinifListesi->topLevelItem(row);
    m_sinif->addItem(item->text(0));
    // Must be done while the item still exists, as it is deleted below. With 95 students and a
    // class of 30, 65 remain.
    m_ogrSayisi->setText(QString::number(studentCount() - item->text(1).trimmed().toInt()));
    // takeItem() gives up ownership, so the caller has to delete the item; the same holds for the
    // tree row below.
    delete m_sinavYerleri->takeItem(row);
    delete m_sinifListesi->takeTopLevelItem(row);
    // Qt would select the next row; the next "<" without a choice takes the first.
    m_sinifListesi->clearSelection();
    const bool rowsLeft = m_sinifListesi->topLevelItemCount() > 0;
    setRemovingEnabled(rowsLeft);
    setAddingEnabled(true);
    if (rowsLeft)
        toplam_sinif_sayisini_bul();
    else
        clearTotals();
}

void TForm2::hep_silClick()
{
    // The names are copied back before clear() destroys the rows. They go to the end of the
    // available list, not to their former places.
    for (int row = 0; row < m_sinifListesi->topLevelItemCount(); ++row)
        m_sinif->addItem(m_sinifListesi->topLevelItem(row)->text(0));
    m_sinifListesi->clear();
    m_sinavYerleri->clear();
    setRemovingEnabled(false);
    setAddingEnabled(true);
    clearTotals();
}

void TForm2::Button1Click()
{
    if (m_sinavYerleri->count() == 0)
        return;
    {
        // Each new check mark would otherwise emit itemChanged and recompute the totals for every
        // row. Blocked here, they are computed once afterwards.
        const QSignalBlocker blocker(m_sinavYerleri);
        for (int row = 0; row < m_sinavYerleri->count(); ++row)
            m_sinavYerleri->item(row)->setCheckState(Qt::Checked);
    }
    toplam_sinif_sayisini_bul();
}

void TForm2::sinav_yerleriClick()
{
    toplam_sinif_sayisini_bul();
}

void TForm2::Button6Click()
{
    // A snapshot of the widgets; everything below works on this plan, not on the lists.
    const ClassicPlan plan = currentPlan();
    RankDraw draw(services().seed());
    // Holds draw by reference, so it must not be kept beyond this function. Successive calls
    // continue one sequence.
    const std::function<int()> nextRank = [&draw] { return draw.next(); };
    if (m_yeniYontem->isChecked())
        return yeni_yontem_dagitim(plan, nextRank);

    // Works out the run from the store and the plan; the write happens further down, only if there
    // is no refusal.
    const ClassicRun run(store(), plan, nextRank);
    if (!run.refusal().isEmpty())
        return message(run.refusal());
    sinif_seviye_sayisini_bul(plan);
    message(u"Dağıtma İşine Geçiyorum."_s);
    run.write(store());
    message(u"İşlem Bitti"_s);
}

// Moves one class from the available list to the chosen list and adds its room. The row must
// exist, and the caller updates the buttons and the totals.
void TForm2::addClass(int row)
{
    const QString name = m_sinif->item(row)->text();
    const int mevcut = sinif_mevcut_bul(store(), name);

    auto *item = new QTreeWidgetItem({name, QString::number(mevcut), QString::number(m_kapasite->value())});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setTextAlignment(2, Qt::AlignCenter);
    m_sinifListesi->addTopLevelItem(item);

    auto *room = new QListWidgetItem(name);
    room->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // The room counts as used from the start. It is set before the item joins the list, so no
    // itemChanged is emitted while the student count is still the old one.
    room->setCheckState(Qt::Checked);
    m_sinavYerleri->addItem(room);

    // The caller's totals read this label, so it must include the new class by the time addClass()
    // returns.
    m_ogrSayisi->setText(QString::number(studentCount() + mevcut));
    // The name was copied above, because this destroys the item it came from.
    delete m_sinif->takeItem(row);
    // Qt would select the next class; the next ">" without a choice takes the first.
    m_sinif->clearSelection();
}

void TForm2::setAddingEnabled(bool enabled)
{
    m_tekEkle->setEnabled(enabled);
    m_hepEkle->setEnabled(enabled);
}

void TForm2::setRemovingEnabled(bool enabled)
{
    m_tekSil->setEnabled(enabled);
    m_hepSil->setEnabled(enabled);
}

// Room count and capacity come from a fresh plan, while the average divides all chosen students by
// the ticked rooms only: 90 students with two of three rooms ticked give 45.
void TForm2::toplam_sinif_sayisini_bul()
{
    const ClassicPlan plan = currentPlan();
    m_topSinSayisi->setText(QString::number(plan.rooms.size()));
    m_ortOgrSayisi->setText(average(studentCount(), int(plan.rooms.size())));
    m_topSinKapasitesi->setText(QString::number(plan.capacity()));
}

void TForm2::clearTotals()
{
    // m_ogrSayisi is more than display: zeroing it also resets the running student count. The
    // level and branch counts are left as they are.
    for (QLabel *count : {m_ogrSayisi, m_topSinSayisi, m_topSinKapasitesi, m_ortOgrSayisi})
        count->setText(u"0"_s);
}

// Levels are built from the chosen classes, whether or not their rooms are ticked.
void TForm2::sinif_seviye_sayisini_bul(const ClassicPlan &plan)
{
    const QList<ClassicLevel> levels = buildLevels(plan.classes);
    m_sinSevSayisi->setText(levelsLabel(levels));
    m_subeSayisi->setText(QString::number(mostBranches(levels)));
}

void TForm2::yeni_yontem_dagitim(const ClassicPlan &plan, const std::function<int()> &nextRank)
{
    const QString refusal = classicRefusal(store(), plan);
    if (!refusal.isEmpty())
        return message(refusal);
    // Reached only without a refusal: ranks are drawn for the students and stored, then one
    // message per chosen class shows its level key.
    StudentRanks::draw(store(), nextRank).write(store());
    for (const ChosenClass &chosen : plan.classes)
        message(levelKey(chosen.sinif));
}

// Reads the plan back from the widgets. Every chosen class goes in with name, student count and
// capacity, but a room only if ticked, in the order of the list; the name is taken as typed.
ClassicPlan TForm2::currentPlan() const
{
    ClassicPlan plan;
    for (int row = 0; row < m_sinifListesi->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_sinifListesi->topLevelItem(row);
        plan.classes.append({item->text(0), item->text(1).trimmed().toInt(), item->text(2).toInt()});
    }
    for (int row = 0; row < m_sinavYerleri->count(); ++row) {
        const QListWidgetItem *room = m_sinavYerleri->item(row);
        if (room->checkState() == Qt::Checked)
            plan.rooms.append(room->text());
    }
    plan.name = m_dagitimAdi->text();
    return plan;
}

// The label is the only place the count is kept. It has to be written as plain digits, because
// toInt() returns 0 for text with a group separator such as 1.200.
int TForm2::studentCount() const
{
    return m_ogrSayisi->text().toInt();
}

} // namespace korvel::distribution
