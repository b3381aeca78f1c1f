/*
 * Lets the user define exam halls on one tab and delete them on the other. The controls are the
 * working copy of a hall: hallFromControls gathers them, and the store functions check, insert or
 * delete. Changes to capacity, column count or type go straight to the desk preview without
 * touching the store. After an insert or a deletion the window reads the next hall number and the
 * hall list back, so both follow what is stored.
 */
#include "rooms/windows/TForm16.h"

#include "rooms/windows/DeskPreview.h"
#include "rooms/windows/StepBox.h"
#include "rooms/windows/TypePicture.h"
#include "store/Values.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

const QString title = u"Salonlar"_s;
const QString cancelled = u"İşlem İptal Edildi."_s;

const QStringList fixedPlaces = {u"Kütüphane"_s, u"Fizik Lab."_s, u"Kimya Lab."_s, u"Biyoloji Lab."_s,
    u"Bilgisayar Lab."_s, u"Çalışma Odası"_s, u"Matematik Odası"_s};
const QStringList floors = {u"-2. Kat"_s, u"-1. Kat"_s, u"Bodrum Kat"_s, u"Zemin Kat"_s, u"1. Kat"_s, u"2. Kat"_s,
    u"3. Kat"_s, u"4. Kat"_s, u"5. Kat"_s, u"6. Kat"_s, u"7. Kat"_s};
const QStringList buildings = {u"A Blok"_s, u"B Blok"_s, u"C Blok"_s, u"D Blok"_s, u"Ana Bina"_s};

QRadioButton *typeButton(const QString &objectName, const QString &caption, const QPixmap &picture)
{
    QRadioButton *b = ui::radio(objectName, caption);
    b->setIcon(picture);
    b->setIconSize(picture.size());
    return b;
}

} // namespace

// The controls are created without a parent and get one when the layouts and the scroll area take
// them in. Signals are connected after the start values are set, so those values trigger none of
// the preview handlers.
TForm16::TForm16(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Salonları"_s, parent)
    , m_salonKapasitesi(new StepBox(u"salon_kapasitesi"_s, 1, 90, 30))
    , m_sutunSayisi(new StepBox(u"sutun_sayisi"_s, 1, 9, 6))
    , m_aTipi(typeButton(u"a_tipi"_s, u"A Tipi"_s, typePicture(2, 2)))
    , m_bTipi(typeButton(u"b_tipi"_s, u"B Tipi"_s, typePicture(4, 2)))
    , m_siraKutusu(new QScrollArea)
    , m_preview(new DeskPreview)
    , m_salonNo(ui::textBox(u"salon_no"_s))
    , m_salonYeri(ui::editableList(u"salon_yeri"_s, fixedPlaces))
    , m_salonKati(ui::editableList(u"salon_kati"_s, floors))
    , m_bina(ui::editableList(u"bina"_s, buildings))
    , m_kaydet(ui::button(u"kaydet"_s, u"Kaydet"_s))
    , m_otomatikKaydet(ui::button(u"otomatik_kaydet"_s, u"Salon Yerlerini Otomatik Kaydet"_s))
    , m_salonlar(new QTreeWidget)
    , m_salonEkle(ui::button(u"salon_ekle"_s, u"Seçili Olanı Sil"_s))
    , m_salonHepsiniEkle(ui::button(u"salon_hepsini_ekle"_s, u"Hepsini Sil"_s))
    , m_kapat(ui::button(u"kapat"_s, u"Kapat"_s))
{
    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(newHallPage(), u"Yeni Salon Oluştur"_s);
    pages->addTab(deletePage(), u"Salon Sil"_s);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_kapat);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(closeRow);
    resize(920, 600);

    onClick(m_kaydet, &TForm16::kaydetClick);
    onClick(m_otomatikKaydet, &TForm16::otomatik_kaydetClick);
    onClick(m_salonEkle, &TForm16::salon_ekleClick);
    onClick(m_salonHepsiniEkle, &TForm16::salon_hepsini_ekleClick);
    onClick(m_aTipi, &TForm16::yeniden_yerlestir);
    onClick(m_bTipi, &TForm16::yeniden_yerlestir);
    // The handlers read the new value from the box itself, so the signal's argument is dropped.
    connect(m_salonKapasitesi, &QSpinBox::valueChanged, this, [this] { guarded([this] { UpDown1Click(); }); });
    connect(m_sutunSayisi, &QSpinBox::valueChanged, this, [this] { guarded([this] { UpDown2Click(); }); });
    connect(m_kapat, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    guarded([this] { FormCreate(); });
}

QWidget *TForm16::newHallPage()
{
    // The number comes from salon_no_bul and is not typed, yet hallFromControls reads it back from
    // this box.
    m_salonNo->setEnabled(false);
    // One type must be checked from the start, because chosenType reads any other state as B.
    m_aTipi->setChecked(true);

    auto *types = new QHBoxLayout;
    types->addWidget(m_aTipi);
    types->addWidget(m_bTipi);
    types->addStretch();

    auto *form = new QFormLayout;
    form->addRow(u"Salon No"_s, m_salonNo);
    form->addRow(u"Salon Yeri"_s, m_salonYeri);
    form->addRow(u"Salon Katı"_s, m_salonKati);
    form->addRow(u"Bina"_s, m_bina);
    form->addRow(u"Kapasitesi"_s, m_salonKapasitesi);
    form->addRow(u"İlk sıra sayısı"_s, m_sutunSayisi);
    form->addRow(types);
    // by index: on an editable list setCurrentText changes only the edit text
    m_salonKati->setCurrentIndex(floors.indexOf(u"Zemin Kat"_s));
    m_bina->setCurrentIndex(buildings.indexOf(u"Ana Bina"_s));

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_kaydet);
    left->addWidget(m_otomatikKaydet);
    left->addStretch();

    m_siraKutusu->setObjectName(u"sira_kutusu"_s);
    m_siraKutusu->setAccessibleName(u"Sıra Düzeni"_s);
    m_siraKutusu->setWidgetResizable(true);
    m_siraKutusu->setWidget(m_preview);
    auto *group = new QGroupBox(u"Sıra Düzeni"_s);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_siraKutusu);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(left);
    row->addWidget(group, 1);
    return page;
}

// Builds the page with the hall list. Column 1 must stay the hall's place: deleteSelectedHalls
// reads it there, and salonlari_ekle fills the columns in this order.
QWidget *TForm16::deletePage()
{
    m_salonlar->setObjectName(u"salonlar"_s);
    m_salonlar->setAccessibleName(u"Salonlar"_s);
    m_salonlar->setHeaderLabels({u"No"_s, u"Salon Yeri"_s, u"Kapasitesi"_s, u"Salon Katı"_s});
    m_salonlar->setRootIsDecorated(false);
    m_salonlar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_salonlar->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_salonlar->header()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_salonEkle);
    buttons->addWidget(m_salonHepsiniEkle);
    buttons->addStretch();

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_salonlar);
    layout->addLayout(buttons);
    return page;
}

void TForm16::FormCreate()
{
    // addItems appends, so a second run would list the class names twice; this belongs in the
    // constructor, not in refreshOnShow.
    m_salonYeri->addItems(classNames(store()));
    m_salonYeri->setCurrentIndex(0);
}

// Renews the desks, the number and the list, and leaves the other inputs as the user set them.
void TForm16::refreshOnShow()
{
    sira_olustur();
    salon_no_bul();
    salonlari_ekle();
}

// The two radio buttons share a parent and so exclude each other; testing A is enough.
DeskType TForm16::chosenType() const
{
    return m_aTipi->isChecked() ? DeskType::A : DeskType::B;
}

void TForm16::sira_olustur()
{
    m_preview->rebuild(m_salonKapasitesi->value(), m_sutunSayisi->value(), chosenType());
}

void TForm16::yeniden_yerlestir()
{
    // No capacity is handed over, since column count and type do not change how many desks there
    // are.
    m_preview->relay(m_sutunSayisi->value(), chosenType());
}

// Growing or shrinking one step at a time, so the preview always holds
// exactly as many desks as the capacity, whatever the size of the step.
void TForm16::UpDown1Click()
{
    // From 30 to 33 the first loop runs three times and the second not at all; from 33 to 28 the
    // second runs five times. The loops end only because addDesk and removeDesk move deskCount
    // towards the capacity.
    const int capacity = m_salonKapasitesi->value();
    while (m_preview->deskCount() < capacity)
        m_preview->addDesk(m_sutunSayisi->value(), chosenType());
    while (m_preview->deskCount() > capacity)
        m_preview->removeDesk(m_sutunSayisi->value(), chosenType());
}

void TForm16::UpDown2Click()
{
    yeniden_yerlestir();
}

void TForm16::salon_no_bul()
{
    m_salonNo->setText(QString::number(nextHallNumber(store())));
}

void TForm16::salonlari_ekle()
{
    // Clearing deletes the old items and with them the selection; each new item belongs to the
    // tree through its constructor. The building has no column here.
    m_salonlar->clear();
    for (const Hall &hall : allHalls(store())) {
        new QTreeWidgetItem(
            m_salonlar, {QString::number(hall.number), hall.place, QString::number(hall.capacity), hall.floor});
    }
}

Hall TForm16::hallFromControls() const
{
    // The values must follow the order of Hall's fields. currentText also takes a place, floor or
    // building typed by hand that is in no list.
    return {store::wholeNumber(m_salonNo->text()), m_salonYeri->currentText(), m_salonKati->currentText(),
        m_bina->currentText(), m_salonKapasitesi->value(), deskTypeText(chosenType()), m_sutunSayisi->value()};
}

void TForm16::kaydetClick()
{
    const Hall hall = hallFromControls();
    // A refused hall returns before insertHall, so the number and the list stay and the inputs can
    // be corrected.
    if (const QString refusal = refusalToStore(store(), hall); !refusal.isEmpty()) {
        message(refusal);
        return;
    }
    insertHall(store(), hall);
    salon_no_bul();
    message(u"Salon Kayıt Edildi"_s);
    salonlari_ekle();
}

void TForm16::otomatik_kaydetClick()
{
    // Takes the items of the list, so a place merely typed in the edit line is not among them.
    QStringList places;
    for (int i = 0; i < m_salonYeri->count(); ++i)
        places << m_salonYeri->itemText(i);
    storeEveryPlace(store(), places, hallFromControls());
    m_salonYeri->setCurrentIndex(m_salonYeri->count() - 1);
    salon_no_bul();
    message(u"Bütün Salon Yerleri Kayıt Edildi"_s);
    salonlari_ekle();
}

void TForm16::salon_ekleClick()
{
    if (!ask(title, u"Salon Silme İşlemine Devam Edilsin mi?"_s)) {
        message(cancelled);
        return;
    }
    deleteSelectedHalls();
}

void TForm16::salon_hepsini_ekleClick()
{
    if (!ask(title, u"Bütün Salonları Silmek İstediğinize Emin misiniz?"_s)) {
        message(cancelled);
        return;
    }
    // Selecting every row lets both buttons share one deletion path. This comes after the
    // question, so cancelling keeps the user's selection.
    m_salonlar->selectAll();
    deleteSelectedHalls();
}

void TForm16::deleteSelectedHalls()
{
    // The places are copied out first, as salonlari_ekle later clears the items they come from.
    // Halls are handed on by place, not by number; with nothing selected the list is empty and
    // deleteHalls is still called.
    QStringList places;
    for (const QTreeWidgetItem *item : m_salonlar->selectedItems())
        places << item->text(1);
    deleteHalls(store(), places);
    salon_no_bul();
    salonlari_ekle();
}

} // namespace korvel::rooms
