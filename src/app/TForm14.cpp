/*
 * Lays out a tabbed form in which only the first page has controls: a click on its button writes
 * the typed name to the store and then announces it by signal.
 */
#include "app/TForm14.h"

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

TForm14::TForm14(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Genel Bilgiler"_s, parent)
    , m_okulAdi(ui::textBox(u"okul_adi"_s))
    , m_kaydet(ui::button(u"kaydet"_s, u"Kaydet"_s))
{
    m_okulAdi->setMinimumWidth(360);

    auto *ekle = new QWidget;
    ekle->setObjectName(u"ekle"_s);
    auto *form = new QFormLayout(ekle);
    form->addRow(u"Okul Adı"_s, m_okulAdi);
    form->addRow(QString(), m_kaydet);

    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(ekle, u"Ekle"_s);
    pages->addTab(new QWidget, u"Güncelle"_s);
    pages->addTab(new QWidget, u"Sil"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());

    onClick(m_kaydet, &TForm14::kaydetClick);
}

void TForm14::kaydetClick()
{
    store::okul_adi_kaydet(store(), m_okulAdi->text());
    // Sent after the store call returns, so that listeners which read the name back do so after
    // the save; an exception from that call skips the signal.
    emit schoolNameSaved();
}

} // namespace korvel::app
