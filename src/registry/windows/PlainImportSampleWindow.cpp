/*
 * Shows the sample picture in a label above a close button. The picture is drawn or loaded
 * elsewhere and only converted to a pixmap here.
 */
#include "registry/windows/PlainImportSampleWindow.h"

#include "registry/ImportSample.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

PlainImportSampleWindow::PlainImportSampleWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Örnek"_s, parent)
{
    QLabel *picture = ui::label(plainImportSampleNames::picture, {});
    picture->setPixmap(QPixmap::fromImage(plainImportSamplePicture()));
    picture->setAccessibleName(u"Örnek öğrenci listesi"_s);
    QPushButton *close = ui::button(plainImportSampleNames::closeButton, u"Kapat"_s);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(buttons);
    // Ties the window to the layout's size hint, so it fits the picture exactly and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    onClick(close, &PlainImportSampleWindow::closeWindow);
}

void PlainImportSampleWindow::closeWindow()
{
    close();
}

} // namespace korvel::registry
