/*
 * Builds the form for one hall's door side, arranged-students flag and note, and converts between
 * those controls and a HallNeeds value. showNeeds fills the controls and needs() reads them back.
 * The owner connects to the hall list and the save button, and does the loading and saving.
 */
#include "rooms/windows/HallNeedsPage.h"

#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

// First entry of the door side list, shown for a hall without a recorded side; needs() turns it
// back into empty text.
const QString noDoorSide = u"Kaydedilmedi"_s;

} // namespace

HallNeedsPage::HallNeedsPage(QWidget *parent)
    : QWidget(parent)
    , m_hall(ui::fixedList(hallNeedsNames::hall, {}))
    , m_doorSide(ui::fixedList(hallNeedsNames::doorSide, QStringList{noDoorSide} + doorSides()))
    , m_forArranged(new QCheckBox(u"Özel düzenlemeli öğrencilere ayrılmış"_s))
    , m_note(ui::textBox(hallNeedsNames::note))
    , m_save(ui::button(hallNeedsNames::saveButton, u"Kaydet"_s))
{
    m_forArranged->setObjectName(hallNeedsNames::forArranged);
    m_note->setPlaceholderText(u"ör. ek süre"_s);
    m_note->setToolTip(u"Salonun oturma planında ve kontrol listelerinde yazılır"_s);
    auto *form = new QFormLayout;
    form->addRow(u"Salon"_s, m_hall);
    form->addRow(u"Kapı Tarafı"_s, m_doorSide);
    form->addRow(QString(), m_forArranged);
    form->addRow(u"Salon Notu"_s, m_note);
    form->addRow(QString(), m_save);
    auto *hint = new QLabel(u"\"Kapıya yakın\" düzenlemesi yalnız kapı tarafı kaydedilmiş salonlarda karşılanır. "
                            "Özel düzenlemeli öğrencilere ayrılmış bir salona dağıtımlar başka öğrenci oturtmaz."_s);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addStretch();
}

void HallNeedsPage::listHalls(const QStringList &places)
{
    const QString chosen = m_hall->currentText();
    // Clearing and refilling would otherwise report passing choices. No change is signalled at
    // all, so the caller must call showNeeds afterwards.
    const QSignalBlocker quiet(m_hall);
    m_hall->clear();
    m_hall->addItems(places);
    // findText gives -1 for a hall no longer listed, which becomes the first entry.
    m_hall->setCurrentIndex(qMax(0, m_hall->findText(chosen)));
}

void HallNeedsPage::showNeeds(const HallNeeds &needs)
{
    // An empty side is not in the list, so -1 becomes 0, the entry for a side not recorded.
    m_doorSide->setCurrentIndex(qMax(0, m_doorSide->findText(needs.doorSide)));
    m_forArranged->setChecked(needs.forArranged);
    m_note->setText(needs.note);
}

HallNeeds HallNeedsPage::needs() const
{
    const QString side = m_doorSide->currentText();
    return {side == noDoorSide ? QString() : side, m_forArranged->isChecked(), m_note->text().trimmed()};
}

} // namespace korvel::rooms
