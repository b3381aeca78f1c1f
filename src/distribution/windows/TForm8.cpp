/*
 * A small window that deletes one distribution, chosen by name, from the store. refreshOnShow
 * fills the box with the names the store holds at that moment. Button1Click then deletes by the
 * box's text and takes the same name out of the box itself, without reading the store again.
 */
#include "distribution/windows/TForm8.h"

#include "distribution/DistributionDelete.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

TForm8::TForm8(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Dağıtım Listesi Sil"_s, parent)
    , m_dagitim(ui::editableList(u"dagitim"_s, {}))
{
    // This replaces the whole set of window flags, so the title bar offers close but neither
    // minimize nor maximize.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_dagitim->setMinimumWidth(240);

    QLabel *caption = ui::label(u"Label1"_s, u"Dağıtım Seç"_s);
    caption->setBuddy(m_dagitim);
    QPushButton *sil = ui::button(u"Button1"_s, u"Sil"_s);

    auto *layout = new QHBoxLayout(this);
    // The window keeps the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(caption);
    layout->addWidget(m_dagitim);
    layout->addWidget(sil);

    onClick(sil, &TForm8::Button1Click);
}

void TForm8::refreshOnShow()
{
    m_dagitim->clear();
    m_dagitim->addItems(dagitim_adlari(store()));
    // Filling an empty combo box selects its first entry, so the choice is cleared to make the
    // user name one.
    m_dagitim->setCurrentIndex(-1);
}

void TForm8::Button1Click()
{
    const QString name = m_dagitim->currentText();
    dagitim_sil(store(), name);
    // The entry of the deleted name goes, and the box empties: left showing the
    // next name, a second click would delete that distribution too.
    const int entry = m_dagitim->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        return;
    m_dagitim->removeItem(entry);
    m_dagitim->setCurrentIndex(-1);
    m_dagitim->clearEditText();
}

} // namespace korvel::distribution
