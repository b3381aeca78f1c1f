#include "app/SchoolInfoWindow.h"

#include "store/SchoolName.h"
#include "ui/Widgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

SchoolInfoWindow::SchoolInfoWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Genel Bilgiler"_s, parent)
    , m_schoolName(ui::textBox(u"okul_adi"_s))
    , m_saveButton(ui::button(u"kaydet"_s, u"Kaydet"_s))
{
    m_schoolName->setMinimumWidth(360);

    auto *addPage = new QWidget;
    addPage->setObjectName(u"ekle"_s);
    auto *form = new QFormLayout(addPage);
    form->addRow(u"Okul Adı"_s, m_schoolName);
    form->addRow(QString(), m_saveButton);

    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(addPage, u"Ekle"_s);
    pages->addTab(new QWidget, u"Güncelle"_s);
    pages->addTab(new QWidget, u"Sil"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());

    onClick(m_saveButton, &SchoolInfoWindow::saveSchoolName);
}

void SchoolInfoWindow::saveSchoolName()
{
    store::saveSchoolName(store(), m_schoolName->text());
    emit schoolNameSaved();
}

} // namespace korvel::app
