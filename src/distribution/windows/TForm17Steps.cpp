/*
 * Builds the three pages of the wizard and fills the widget members that the rest of the class
 * works with. Each step function creates its lists, buttons and labels, arranges them in nested
 * layouts and returns a parentless page named adim1, adim2 or adim3. The small helpers at the top
 * produce caption and value rows and titled boxes. No signals are connected here, so the pages do
 * nothing until handlers are attached to the members.
 */
#include "distribution/WizardCaptions.h"
#include "distribution/windows/TForm17.h"
#include "distribution/windows/WizardUpDown.h"
#include "distribution/windows/WizardWidgets.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

const QString red = u"color: #c00000;"_s;

// Both labels of one row. Callers with a fixed caption keep just the value; the level rows in
// settingsStep() keep both.
struct Pair {
    QLabel *caption;
    QLabel *value;
};

// Value makes the number alone bold, Both the caption as well.
enum class Bold { None, Value, Both };

// Changes a copy of the label's current font, so family and size stay as they were.
void makeBold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// Appends a caption and its value label as one row of the grid.
Pair addPair(QGridLayout *grid, const QString &captionName, const QString &caption, const QString &valueName,
    const QString &value, Bold bold = Bold::None)
{
    const Pair pair{ui::label(captionName, caption), ui::label(valueName, value)};
    if (bold != Bold::None)
        makeBold(pair.value);
    if (bold == Bold::Both)
        makeBold(pair.caption);
    // An empty QGridLayout already reports one row, so the first pair lands in row 1, the next in
    // row 2, and so on. Asking the grid for its size spares the callers from counting rows.
    const int row = grid->rowCount();
    grid->addWidget(pair.caption, row, 0);
    grid->addWidget(pair.value, row, 1);
    return pair;
}

// The layout is installed on the box, so adding a widget also makes the box its parent. Radio
// buttons passed in together thereby exclude each other and no others on the page.
QGroupBox *group(const QString &title, const QList<QWidget *> &widgets)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    return box;
}

} // namespace

QWidget *TForm17::levelButtons()
{
    m_butunOgrenciler = ui::radio(u"butun_ogrenciler"_s, u"Sınıftaki Bütün Öğrenciler"_s);
    m_ogrenciSec = ui::radio(u"ogrenci_sec"_s, u"Öğrenci Seçmek istiyorum"_s);
    // One choice has to be checked from the start, as exclusive radio buttons may otherwise all be
    // off until the first click.
    m_butunOgrenciler->setChecked(true);
    m_ekle = ui::button(u"ekle"_s, u"Seçili Olanı Ekle >"_s);
    m_hepsiniEkle = ui::button(u"hepsini_ekle"_s, u"Hepsini Ekle >>>"_s);
    m_cikart = ui::button(u"cikart"_s, u"< Seçili Olanı Çıkart"_s);
    m_hepsiniCikart = ui::button(u"hepsini_cikart"_s, u"<<< Hepsini Çıkart"_s);

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    // The column sits inside the page's own layout; default margins here would add a second border
    // around the buttons.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group(u"Dağıtıma Girecekler"_s, {m_butunOgrenciler, m_ogrenciSec}));
    layout->addWidget(m_ekle);
    layout->addWidget(m_hepsiniEkle);
    // Object names count from 1 while the array counts from 0: i = 0 gives seviye1_ekle. The
    // buttons start without a caption and hidden, and a hidden button takes no room in the column.
    for (int i = 0; i < levelButtonCount; ++i) {
        m_seviyeEkle[i] = ui::button(u"seviye%1_ekle"_s.arg(i + 1), {});
        // An explicit hide outlasts the showing of the parent; without it the button would appear
        // together with the page.
        m_seviyeEkle[i]->hide();
        layout->addWidget(m_seviyeEkle[i]);
    }
    layout->addSpacing(16);
    layout->addWidget(m_cikart);
    layout->addWidget(m_hepsiniCikart);
    for (int i = 0; i < levelButtonCount; ++i) {
        m_seviyeCikart[i] = ui::button(u"seviye%1_cikart"_s.arg(i + 1), {});
        m_seviyeCikart[i]->hide();
        layout->addWidget(m_seviyeCikart[i]);
    }
    layout->addStretch();
    return column;
}

// Lays out available classes on the left, the buttons in the middle, and chosen classes with their
// totals on the right.
QWidget *TForm17::classStep()
{
    m_sinifListesi = listView(u"sinif_listesi"_s, u"Sınıflar"_s, {u"Sınıf"_s, u"Şube"_s});
    QLabel *hint = ui::label(u"Label1"_s, u"CTRL veya Shift İle Çoklu Seçim Yapabilirsiniz"_s);
    hint->setStyleSheet(red);
    hint->setWordWrap(true);
    auto *left = new QVBoxLayout;
    left->addWidget(m_sinifListesi);
    left->addWidget(hint);

    QWidget *middle = levelButtons();

    m_dagitilacakSinifListesi = listView(u"dagitilacak_sinif_listesi"_s, u"Dağıtılacak Sınıflar"_s,
        {u"Sınıf"_s, u"Şube"_s, u"Mevcut"_s, u"Girecek Öğrenci Sayısı"_s});
    auto *counts = new QGridLayout;
    // Only the value label is kept, since the caption never changes here. The dots stand until a
    // count is written.
    m_muaf = addPair(counts, u"sLabel2"_s, u"Muaf Öğrenci Sayısı"_s, u"muaf"_s, u"..."_s).value;
    m_secili = addPair(counts, u"sLabel3"_s, u"Girecek Öğrenci Sayısı"_s, u"secili"_s, u"..."_s).value;
    m_toplam = addPair(counts, u"sLabel1"_s, u"Toplam Sınıf Sayısı"_s, u"toplam"_s, u"..."_s).value;
    m_toplamOgr = addPair(counts, u"sLabel4"_s, u"Toplam Öğrenci Sayısı"_s, u"toplam_ogr"_s, u"..."_s).value;
    counts->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_dagitilacakSinifListesi);
    right->addLayout(counts);

    auto *page = new QWidget;
    page->setObjectName(u"adim1"_s);
    // Widgets in the left and right layouts have no parent until those layouts are added to this
    // row, which hands them to the page.
    auto *row = new QHBoxLayout(page);
    // The middle has no stretch and keeps its natural width; the lists divide the rest 2 to 3, so
    // 500 pixels become about 200 and 300.
    row->addLayout(left, 2);
    row->addWidget(middle);
    row->addLayout(right, 3);
    return page;
}

// Mirrors the class step for halls, with a box in the middle column that sets how many places of a
// hall are used.
QWidget *TForm17::hallStep()
{
    m_salonlar = listView(u"salonlar"_s, u"Salonlar"_s, {u"No"_s, u"Salon Yeri"_s, u"Kapasitesi"_s});
    m_salonEkle = ui::button(u"salon_ekle"_s, u"Seçili Olanı Ekle >"_s);
    m_salonHepsiniEkle = ui::button(u"salon_hepsini_ekle"_s, u"Hepsini Ekle >>>"_s);
    m_salonCikart = ui::button(u"salon_cikart"_s, u"< Seçili Olanı Çıkart"_s);
    m_salonHepsiniCikart = ui::button(u"salon_hepsini_cikart"_s, u"<<< Hepsini Çıkart"_s);

    QLabel *heading = ui::label(u"sLabelFX1"_s, u"Salonda Kullanılacak Yer Sayısı"_s);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    m_kapasiteKadar = ui::radio(u"kapasite_kadar"_s, u"Kapasite kadar"_s);
    m_kapasiteKadar->setChecked(true);
    m_kapasiteBenAyar = ui::radio(u"kapasite_ben_ayar"_s, u"Ben Ayarlayacağım"_s);
    m_sdos = ui::numberBox(u"sdos"_s);
    m_sdos->setText(u"20"_s);
    // The heading is not a buddy of the number box, so the box is given the heading's text for
    // screen readers.
    m_sdos->setAccessibleName(heading->text());
    m_sdos->setMaximumWidth(60);
    // Matches the checked "Kapasite kadar" choice. The box and its up-down are separate widgets,
    // so both must be enabled or disabled together.
    m_sdos->setEnabled(false);
    m_sdosUpdown = new WizardUpDown(u"sdos_updown"_s, m_sdos, 1, 72);
    m_sdosUpdown->setEnabled(false);
    // The box has no title; the heading label in its first row takes that place and, unlike a
    // group box title, can wrap. Being children of this box also makes the two capacity choices
    // exclusive.
    auto *seats = new QGroupBox;
    auto *seatsLayout = new QGridLayout(seats);
    seatsLayout->addWidget(heading, 0, 0, 1, 3);
    seatsLayout->addWidget(m_kapasiteKadar, 1, 0, 1, 3);
    seatsLayout->addWidget(m_kapasiteBenAyar, 2, 0, 1, 3);
    seatsLayout->addWidget(m_sdos, 3, 0);
    seatsLayout->addWidget(m_sdosUpdown, 3, 1);
    // Column 2 holds nothing of its own in the last row and takes the spare width, which keeps the
    // number box and its arrows together at the left.
    seatsLayout->setColumnStretch(2, 1);

    auto *middle = new QVBoxLayout;
    middle->addWidget(m_salonEkle);
    middle->addWidget(m_salonHepsiniEkle);
    middle->addWidget(m_salonCikart);
    middle->addWidget(m_salonHepsiniCikart);
    middle->addWidget(seats);
    middle->addStretch();

    // Repeats the three columns of the hall list and adds a fourth for the number of open places.
    m_dagitilacakSalonlar = listView(u"dagitilacak_salonlar"_s, u"Dağıtılacak Salonlar"_s,
        {u"No"_s, u"Salon Yeri"_s, u"Kapasitesi"_s, u"Açık Yer Sayısı"_s});
    auto *counts = new QGridLayout;
    m_topSalSay = addPair(counts, u"sLabel6"_s, u"Toplam Salon Sayısı"_s, u"top_sal_say"_s, u"0"_s).value;
    m_topKap = addPair(counts, u"sLabel7"_s, u"Toplam Kapasite"_s, u"top_kap"_s, u"0"_s).value;
    m_topDagOgrSay
        = addPair(counts, u"sLabel5"_s, u"Toplam Kullanıma Açık Yer Sayısı"_s, u"top_dag_ogr_say"_s, u"0"_s).value;
    counts->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_dagitilacakSalonlar);
    right->addLayout(counts);

    auto *page = new QWidget;
    page->setObjectName(u"adim2"_s);
    auto *row = new QHBoxLayout(page);
    row->addWidget(m_salonlar, 2);
    row->addLayout(middle);
    row->addLayout(right, 3);
    return page;
}

// Shows the totals and the level counts on the left, and on the right the distribution's name, its
// options, the start button and the progress display.
QWidget *TForm17::settingsStep()
{
    auto *totals = new QGridLayout;
    m_tss = addPair(totals, u"sLabel9"_s, u"Toplam Salon Sayısı"_s, u"tss"_s, u"0"_s).value;
    m_tkps = addPair(totals, u"sLabel10"_s, u"Toplam Kapasite"_s, u"tkps"_s, u"0"_s).value;
    m_tkays
        = addPair(totals, u"sLabel8"_s, u"Toplam Kullanıma Açık Yer Sayısı"_s, u"tkays"_s, u"0"_s, Bold::Value).value;
    m_mos = addPair(totals, u"sLabel15"_s, u"Muaf Öğrenci Sayısı"_s, u"mos"_s, u"0"_s).value;
    m_gos = addPair(totals, u"sLabel16"_s, u"Girecek Öğrenci Sayısı"_s, u"gos"_s, u"0"_s).value;
    m_toss = addPair(totals, u"sLabel14"_s, u"Toplam Sınıf Sayısı"_s, u"toss"_s, u"0"_s).value;
    m_toos = addPair(totals, u"sLabel20"_s, u"Toplam Öğrenci Sayısı"_s, u"toos"_s, u"0"_s, Bold::Both).value;
    totals->setColumnStretch(1, 1);
    auto *totalsBox = new QGroupBox(u"Salonlar ve Öğrenciler"_s);
    // The labels added to the grid so far get their parent here, when the layout is handed to the
    // box.
    totalsBox->setLayout(totals);

    auto *levels = new QGridLayout;
    for (int i = 0; i < levelButtonCount; ++i) {
        // The caption starts as dots and is kept along with the value, so that each row can be
        // given the name of a level. For i = 0 the labels are sev1 and sev1_say.
        const Pair pair = addPair(levels, u"sev%1"_s.arg(i + 1), u"..."_s, u"sev%1_say"_s.arg(i + 1), u"0"_s);
        m_sev[i] = pair.caption;
        m_sevSay[i] = pair.value;
    }
    levels->setColumnStretch(1, 1);
    auto *levelsBox = new QGroupBox(u"Seviyeler"_s);
    levelsBox->setLayout(levels);

    auto *left = new QVBoxLayout;
    left->addWidget(totalsBox);
    left->addWidget(levelsBox);
    left->addStretch();

    QLabel *nameLabel = ui::label(u"Label12"_s, u"Dağıtım İsmi Yazınız"_s);
    m_dagitimAdi = ui::textBox(u"dagitim_adi"_s);
    nameLabel->setBuddy(m_dagitimAdi);
    m_tekCinsiyet = ui::radio(u"tek_cinsiyet"_s, u"Kız-Kız / Erkek - Erkek"_s);
    m_karisik = ui::radio(u"RadioButton3"_s, u"Karışık"_s);
    // Both radio buttons are still parentless here; they become exclusive once group() puts them
    // in one box, with this one already checked.
    m_karisik->setChecked(true);
    m_yeniYontem = new QCheckBox(u"Yeni Yönteme Göre Dağıt"_s);
    m_yeniYontem->setObjectName(u"yeni_yontem"_s);
    m_dagitimiYap = ui::button(u"dagitimi_yap"_s, u"Dağıtım İşlemini Başlat"_s);
    m_dagitimiYap->setStyleSheet(red);
    m_genelIlerleme = ui::progressBar(u"genel_ilerleme"_s);
    // No visible label is placed beside either bar, so the accessible names are what tells them
    // apart: classes above, the students of one class below.
    m_genelIlerleme->setAccessibleName(u"Sınıflar"_s);
    m_altIlerleme = ui::progressBar(u"alt_ilerleme"_s);
    m_altIlerleme->setAccessibleName(u"Sınıfın öğrencileri"_s);
    m_durum = ui::label(u"durum"_s, u"..."_s);
    m_dagitilanOgrenciSayisi = ui::label(u"dagitilan_ogrenci_sayisi"_s, u"..."_s);

    auto *right = new QVBoxLayout;
    right->addWidget(nameLabel);
    right->addWidget(m_dagitimAdi);
    right->addWidget(group(u"Sıralama"_s, {m_tekCinsiyet, m_karisik}));
    right->addWidget(m_yeniYontem);
    right->addWidget(m_dagitimiYap);
    right->addWidget(m_genelIlerleme);
    right->addWidget(m_altIlerleme);
    auto *state = new QHBoxLayout;
    state->addWidget(m_durum);
    // The stretch pushes the status text to the left edge and the student count to the right.
    state->addStretch();
    state->addWidget(m_dagitilanOgrenciSayisi);
    right->addLayout(state);
    right->addStretch();

    auto *page = new QWidget;
    page->setObjectName(u"adim3"_s);
    auto *row = new QHBoxLayout(page);
    row->addLayout(left, 1);
    row->addLayout(right, 1);
    return page;
}

} // namespace korvel::distribution
