/*
 * Runs the halls window: one page stores new halls beside a desk preview, one deletes halls, one
 * marks desks out of use and one records special arrangements. The handlers read the controls,
 * call the room functions on the store and then refresh what is shown. listHalls is the common
 * refresh: it refills the delete list and the hall boxes of the last two pages, then redraws what
 * those pages show for the chosen hall. The preview follows capacity, desks per row and type from
 * the controls alone, and nothing of it is stored until a save.
 */
#include "rooms/windows/HallsWindow.h"

#include "registry/ClassNames.h"
#include "rooms/HallLayout.h"
#include "rooms/UsableSeats.h"
#include "rooms/windows/DeskMarkPicture.h"
#include "rooms/windows/DeskPreview.h"
#include "rooms/windows/HallNeedsPage.h"
#include "rooms/windows/PlaceItems.h"
#include "rooms/windows/StepBox.h"
#include "rooms/windows/TypePicture.h"
#include "store/Backups.h"
#include "store/Values.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

// Places offered ahead of the class names that fillPlaces appends. saveEveryPlace goes through the
// whole list, so it stores halls for these as well.
const QStringList fixedPlaces = {u"Kütüphane"_s, u"Fizik Lab."_s, u"Kimya Lab."_s, u"Biyoloji Lab."_s,
    u"Bilgisayar Lab."_s, u"Çalışma Odası"_s, u"Matematik Odası"_s};

QRadioButton *typeButton(const QString &objectName, const QString &caption, const QPixmap &picture)
{
    QRadioButton *b = ui::radio(objectName, caption);
    b->setIcon(picture);
    // Without this the style's default icon size would scale a larger picture down.
    b->setIconSize(picture.size());
    return b;
}

} // namespace

HallsWindow::HallsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Salonları"_s, parent)
    , m_capacity(new StepBox(hallsNames::capacity, 1, 90, 30))
    , m_desksPerRow(new StepBox(hallsNames::desksPerRow, 1, 9, 6))
    , m_typeA(typeButton(hallsNames::typeA, u"A Tipi"_s, typePicture(2, 2)))
    , m_typeB(typeButton(hallsNames::typeB, u"B Tipi"_s, typePicture(4, 2)))
    , m_deskArea(new QScrollArea)
    , m_preview(new DeskPreview)
    , m_hallNumber(ui::textBox(hallsNames::hallNumber))
    , m_place(ui::editableList(hallsNames::place, fixedPlaces))
    , m_floor(ui::editableList(hallsNames::floor, floorItems()))
    , m_building(ui::editableList(hallsNames::building, buildingItems()))
    , m_saveButton(ui::button(hallsNames::saveButton, u"Kaydet"_s))
    , m_saveEveryPlaceButton(ui::button(hallsNames::saveEveryPlaceButton, u"Salon Yerlerini Otomatik Kaydet"_s))
    , m_hallList(new QTreeWidget)
    , m_deleteChosenButton(ui::button(hallsNames::deleteChosenButton, u"Seçili Olanı Sil"_s))
    , m_deleteAllButton(ui::button(hallsNames::deleteAllButton, u"Hepsini Sil"_s))
    , m_closeButton(ui::button(hallsNames::closeButton, u"Kapat"_s))
    , m_outOfUseHall(ui::fixedList(hallsNames::outOfUseHall, {}))
    , m_outOfUsePicture(new DeskMarkPicture)
    , m_needsPage(new HallNeedsPage)
{
    // The page builders only arrange controls that the initializer list has already made. Those
    // made without a parent, such as m_preview and m_hallList, get their owner when a layout or
    // scroll area takes them in, so one left off every page would have none.
    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(newHallPage(), u"Yeni Salon Oluştur"_s);
    pages->addTab(deletePage(), u"Salon Sil"_s);
    pages->addTab(outOfUsePage(), u"Kullanılmayan Sıralar"_s);
    pages->addTab(m_needsPage, u"Özel Düzenleme"_s);

    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(closeRow);
    resize(920, 600);

    onClick(m_saveButton, &HallsWindow::saveHall);
    onClick(m_saveEveryPlaceButton, &HallsWindow::saveEveryPlace);
    onClick(m_deleteChosenButton, &HallsWindow::deleteChosenHalls);
    onClick(m_deleteAllButton, &HallsWindow::deleteAllHalls);
    onClick(m_typeA, &HallsWindow::relayDesks);
    onClick(m_typeB, &HallsWindow::relayDesks);
    connect(m_capacity, &QSpinBox::valueChanged, this, [this] { guarded([this] { fitDesksToCapacity(); }); });
    connect(m_desksPerRow, &QSpinBox::valueChanged, this, [this] { guarded([this] { relayDesks(); }); });
    connect(
        m_outOfUseHall, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { showDesksOutOfUse(); }); });
    connect(m_outOfUsePicture, &DeskMarkPicture::deskClicked, this,
        [this](int seat) { guarded([this, seat] { turnDesk(seat); }); });
    onClick(m_needsPage->saveButton(), &HallsWindow::saveChosenHallNeeds);
    connect(
        m_needsPage->hall(), &QComboBox::currentIndexChanged, this, [this] { guarded([this] { showHallNeeds(); }); });
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    guarded([this] { fillPlaces(); });
}

QWidget *HallsWindow::newHallPage()
{
    // Not for typing: showNextHallNumber fills it and hallFromControls reads it back at a save.
    m_hallNumber->setEnabled(false);
    // chosenType() takes anything but a checked A as type B, so A must be checked here for the
    // window to start with it.
    m_typeA->setChecked(true);

    auto *types = new QHBoxLayout;
    types->addWidget(m_typeA);
    types->addWidget(m_typeB);
    types->addStretch();

    auto *form = new QFormLayout;
    form->addRow(u"Salon No"_s, m_hallNumber);
    form->addRow(u"Salon Yeri"_s, m_place);
    form->addRow(u"Salon Katı"_s, m_floor);
    form->addRow(u"Bina"_s, m_building);
    form->addRow(u"Kapasitesi"_s, m_capacity);
    form->addRow(u"İlk sıra sayısı"_s, m_desksPerRow);
    form->addRow(types);
    // by index: on an editable list setCurrentText changes only the edit text
    m_floor->setCurrentIndex(m_floor->findText(defaultFloor));
    m_building->setCurrentIndex(m_building->findText(defaultBuilding));

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_saveButton);
    left->addWidget(m_saveEveryPlaceButton);
    left->addStretch();

    m_deskArea->setObjectName(hallsNames::deskArea);
    m_deskArea->setAccessibleName(u"Sıra Düzeni"_s);
    m_deskArea->setWidgetResizable(true);
    m_deskArea->setWidget(m_preview);
    auto *group = new QGroupBox(u"Sıra Düzeni"_s);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_deskArea);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(left);
    row->addWidget(group, 1);
    return page;
}

QWidget *HallsWindow::deletePage()
{
    m_hallList->setObjectName(hallsNames::hallList);
    m_hallList->setAccessibleName(u"Salonlar"_s);
    m_hallList->setHeaderLabels({u"No"_s, u"Salon Yeri"_s, u"Kapasitesi"_s, u"Salon Katı"_s});
    m_hallList->setRootIsDecorated(false);
    // Lets several halls be deleted at once. deleteAllHalls depends on it too, since selectAll on
    // a tree does nothing in single selection mode.
    m_hallList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_hallList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_hallList->header()->setSectionResizeMode(1, QHeaderView::Stretch);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteChosenButton);
    buttons->addWidget(m_deleteAllButton);
    buttons->addStretch();

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_hallList);
    layout->addLayout(buttons);
    return page;
}

QWidget *HallsWindow::outOfUsePage()
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(m_outOfUsePicture);
    auto *hallRow = new QHBoxLayout;
    hallRow->addWidget(ui::labelFor(u"Salon"_s, m_outOfUseHall));
    hallRow->addWidget(m_outOfUseHall, 1);
    auto *hint = new QLabel(u"Bir sıraya tıklayınca sıra \"Kullanılmıyor\" olarak işaretlenir (gri, çarpılı); "
                            "yeniden tıklayınca kullanılır. Dağıtımlar kullanılmayan sıralara öğrenci oturtmaz."_s);
    hint->setWordWrap(true);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(hallRow);
    layout->addWidget(hint);
    layout->addWidget(area, 1);
    return page;
}

void HallsWindow::listOutOfUseHalls()
{
    const QString chosen = m_outOfUseHall->currentText();
    // Keeps the refill from redrawing the picture for passing choices; listHalls calls
    // showDesksOutOfUse once afterwards.
    const QSignalBlocker quiet(m_outOfUseHall);
    m_outOfUseHall->clear();
    for (const Hall &hall : allHalls(store()))
        m_outOfUseHall->addItem(hall.place);
    // A chosen hall that is gone gives -1, which becomes the first hall; with no halls the box
    // stays empty and its text is empty.
    m_outOfUseHall->setCurrentIndex(qMax(0, m_outOfUseHall->findText(chosen)));
}

void HallsWindow::showDesksOutOfUse()
{
    const QString place = m_outOfUseHall->currentText();
    // With nothing chosen the lookup is skipped. That case and a hall no longer stored both hand
    // the picture an empty layout.
    const std::optional<Hall> hall = place.isEmpty() ? std::nullopt : findHall(store(), place);
    m_outOfUsePicture->showHall(hall ? hallLayout(*hall) : std::nullopt, desksOutOfUse(store(), place));
}

void HallsWindow::turnDesk(int seat)
{
    const QString place = m_outOfUseHall->currentText();
    // The box was filled at the last refresh, so its hall may be gone by now; marking a desk then
    // would leave a row for a place without a hall.
    if (!findHall(store(), place)) {
        message(u"\"%1\" salonu artık kayıtlı değil."_s.arg(place));
        return listHalls();
    }
    // Turns what is stored now, not what the picture shows: if seat 7 is in the stored list it
    // goes back in use, otherwise it is taken out.
    setDeskOutOfUse(store(), place, seat, !desksOutOfUse(store(), place).contains(seat));
    showDesksOutOfUse();
}

void HallsWindow::fillPlaces()
{
    // Appends behind the fixed places, so a second run would list every class twice, and index 0
    // below is the first fixed place.
    m_place->addItems(registry::classNamesWithoutEmptyName(store()));
    m_place->setCurrentIndex(0);
}

void HallsWindow::refreshOnShow()
{
    // Laying out from the current controls also returns dragged desks to their places. The class
    // names are not read again here; they stay as fillPlaces found them.
    rebuildPreview();
    showNextHallNumber();
    listHalls();
}

DeskType HallsWindow::chosenType() const
{
    return m_typeA->isChecked() ? DeskType::A : DeskType::B;
}

void HallsWindow::rebuildPreview()
{
    m_preview->rebuild(m_capacity->value(), m_desksPerRow->value(), chosenType());
}

void HallsWindow::relayDesks()
{
    // Neither the type nor the row length changes the number of desks, so they are moved rather
    // than created again.
    m_preview->relay(m_desksPerRow->value(), chosenType());
}

// Growing or shrinking one step at a time, so the preview always holds
// exactly as many desks as the capacity, whatever the size of the step.
void HallsWindow::fitDesksToCapacity()
{
    const int capacity = m_capacity->value();
    // At most one of the two loops does anything: going from 30 to 33 adds three desks, going from
    // 30 to 28 removes two.
    while (m_preview->deskCount() < capacity)
        m_preview->addDesk(m_desksPerRow->value(), chosenType());
    while (m_preview->deskCount() > capacity)
        m_preview->removeDesk(m_desksPerRow->value(), chosenType());
}

void HallsWindow::showNextHallNumber()
{
    // hallFromControls takes the number from this text, so it must be renewed after every insert
    // or delete, or the next save would use an outdated one.
    m_hallNumber->setText(QString::number(nextHallNumber(store())));
}

void HallsWindow::listHalls()
{
    m_hallList->clear();
    for (const Hall &hall : allHalls(store())) {
        // The parent argument puts the item in the list, which then owns it; clear() above deletes
        // the old ones. Column 1 must stay the place, since removeSelectedHalls reads it from
        // there.
        new QTreeWidgetItem(
            m_hallList, {QString::number(hall.number), hall.place, QString::number(hall.capacity), hall.floor});
    }
    // Both hall boxes refill with their signals blocked, so the page behind each is redrawn by an
    // explicit call after its refill.
    listOutOfUseHalls();
    showDesksOutOfUse();
    QStringList places;
    for (const Hall &hall : allHalls(store()))
        places << hall.place;
    m_needsPage->listHalls(places);
    showHallNeeds();
}

void HallsWindow::showHallNeeds()
{
    // Overwrites the controls with what is stored, so unsaved edits on that page are dropped
    // whenever this runs, including from listHalls.
    m_needsPage->showNeeds(hallNeedsOf(store(), m_needsPage->hall()->currentText()));
}

void HallsWindow::saveChosenHallNeeds()
{
    const QString place = m_needsPage->hall()->currentText();
    // Checked again at the save for the same reason as in turnDesk: the listed hall may have been
    // deleted since the last refresh.
    if (place.isEmpty() || !findHall(store(), place)) {
        message(u"Önce kayıtlı bir salon seçin."_s);
        return listHalls();
    }
    // Throws on a refused door side, so the message below appears only once the save has returned.
    saveHallNeeds(store(), place, m_needsPage->needs());
    message(u"Salonun Özel Düzenleme Bilgileri Kaydedildi"_s);
}

Hall HallsWindow::hallFromControls() const
{
    // Positional, in the order of Hall's fields. The place is taken exactly as it stands in the
    // box, and lookups compare it exactly.
    return {store::wholeNumber(m_hallNumber->text()), m_place->currentText(), m_floor->currentText(),
        m_building->currentText(), m_capacity->value(), deskTypeText(chosenType()), m_desksPerRow->value()};
}

void HallsWindow::saveHall()
{
    const Hall hall = hallFromControls();
    // Must come before insertHall, which writes whatever it is given.
    if (const QString refusal = refusalToStore(store(), hall); !refusal.isEmpty()) {
        message(refusal);
        return;
    }
    insertHall(store(), hall);
    // The insert raised the maximum: after storing hall 4 as the largest, the field shows 5.
    showNextHallNumber();
    message(u"Salon Kayıt Edildi"_s);
    listHalls();
}

void HallsWindow::saveEveryPlace()
{
    QStringList places;
    // Goes by the entries of the list, so text typed into the box without being an entry is not
    // among the places.
    for (int i = 0; i < m_place->count(); ++i)
        places << m_place->itemText(i);
    // Only the floor, building, capacity, type and desks per row count here; the number and place
    // from the controls are replaced for each hall.
    storeEveryPlace(store(), places, hallFromControls());
    m_place->setCurrentIndex(m_place->count() - 1);
    showNextHallNumber();
    message(u"Bütün Salon Yerleri Kayıt Edildi"_s);
    listHalls();
}

void HallsWindow::deleteChosenHalls()
{
    if (!ask(ui::Title(title), u"Salon Silme İşlemine Devam Edilsin mi?"_s)) {
        message(cancelled);
        return;
    }
    removeSelectedHalls();
}

void HallsWindow::deleteAllHalls()
{
    if (!ask(ui::Title(title), u"Bütün Salonları Silmek İstediğinize Emin misiniz?"_s)) {
        message(cancelled);
        return;
    }
    // Selecting every row lets both buttons share one removal path with its backup. It covers what
    // was listed at the last refresh, not whatever the table holds now.
    m_hallList->selectAll();
    removeSelectedHalls();
}

void HallsWindow::removeSelectedHalls()
{
    QStringList places;
    // Deletion goes by place name, so selecting one of two halls with the same name removes both.
    for (const QTreeWidgetItem *item : m_hallList->selectedItems())
        places << item->text(1);
    // Nothing chosen deletes nothing: no backup pushes out an older one for it.
    if (!places.isEmpty()) {
        // Taken before the first row is deleted. commit() is reached only when deleteHalls
        // returns, so a deletion that throws is never marked as done.
        const auto deletion = services().backups.before(u"Salon silme"_s);
        deleteHalls(store(), places);
        deletion->commit();
    }
    // Deleting the largest number lowers the next one: of 1, 2 and 3, removing 3 offers 3 again.
    showNextHallNumber();
    listHalls();
}

} // namespace korvel::rooms
