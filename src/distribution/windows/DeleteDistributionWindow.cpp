#include "distribution/windows/DeleteDistributionWindow.h"

#include "distribution/DistributionDelete.h"
#include "store/Backups.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

DeleteDistributionWindow::DeleteDistributionWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Dağıtım Listesi Sil"_s, parent)
    , m_distributions(ui::editableList(deleteDistributionNames::distributions, {}))
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_distributions->setMinimumWidth(240);

    QLabel *caption = ui::label(u"Label1"_s, u"Dağıtım Seç"_s);
    caption->setBuddy(m_distributions);
    QPushButton *deleteButton = ui::button(deleteDistributionNames::deleteButton, u"Sil"_s);

    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(caption);
    layout->addWidget(m_distributions);
    layout->addWidget(deleteButton);

    onClick(deleteButton, &DeleteDistributionWindow::deleteChosenDistribution);
}

void DeleteDistributionWindow::refreshOnShow()
{
    m_distributions->clear();
    m_distributions->addItems(distributionNames(store()));
    m_distributions->setCurrentIndex(-1);
}

// One click used to delete a whole distribution without a word: it asks first
// and says when it is done.
void DeleteDistributionWindow::deleteChosenDistribution()
{
    const QString name = m_distributions->currentText();
    if (name.isEmpty()) {
        message(u"Lütfen silinecek dağıtımı seçiniz."_s);
        return;
    }
    // A name that is no distribution deletes nothing: no backup pushes out an older one for it.
    if (!distributionNames(store()).contains(name)) {
        message(u"\"%1\" adında bir dağıtım yok."_s.arg(name));
        return;
    }
    if (!ask(ui::Title(u"Dağıtım Sil"_s), u"%1 dağıtımı silinsin mi?"_s.arg(name))) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    const auto deletion = services().backups.before(u"Dağıtım silme"_s);
    deleteDistribution(store(), name);
    deletion->commit();
    message(u"%1 dağıtımı silindi."_s.arg(name));
    // The entry of the deleted name goes, and the box empties: left showing the
    // next name, a second click would delete that distribution too.
    const int entry = m_distributions->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        return;
    m_distributions->removeItem(entry);
    m_distributions->setCurrentIndex(-1);
    m_distributions->clearEditText();
}

} // namespace korvel::distribution
