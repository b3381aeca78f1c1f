#include "registry/windows/RecordControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace korvel::registry {

QPushButton *pushButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(objectName);
    return button;
}

QLineEdit *textBox(const QString &objectName)
{
    auto *box = new QLineEdit;
    box->setObjectName(objectName);
    return box;
}

QStatusBar *statusBar()
{
    auto *bar = new QStatusBar;
    bar->setObjectName(u"StatusBar1"_s);
    bar->setSizeGripEnabled(false);
    return bar;
}

void refillLists(const QList<QComboBox *> &lists, const QStringList &items)
{
    for (QComboBox *list : lists) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(-1);
    }
}

} // namespace korvel::registry
