#include "registry/windows/ClassRecordsWindow.h"

#include "registry/ClassNames.h"
#include "registry/ClassRecords.h"
#include "registry/windows/RecordControls.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QString chooseClass = u"Sınıf Seç"_s;

// One class list with its button, as the delete, rename and lists tabs hold them.
QWidget *classPage(QComboBox *list, QPushButton *button, QLineEdit *nameBox = nullptr)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->addRow(chooseClass, list);
    if (nameBox)
        form->addRow(u"Sınıf Adı"_s, nameBox);
    form->addRow(QString(), button);
    return page;
}

} // namespace

ClassRecordsWindow::ClassRecordsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınıf İşlemleri"_s, parent)
    , m_seviye(ui::editableList(u"seviye"_s, levelItems()))
    , m_sube(ui::editableList(u"sube"_s, branchItems()))
    , m_ogrNo(ui::numberBox(u"ogr_no"_s))
    , m_ogrAdi(ui::textBox(u"ogr_adi"_s))
    , m_ogrSoyadi(ui::textBox(u"ogr_soyadi"_s))
    , m_cinsiyeti(ui::fixedList(u"cinsiyeti"_s, {u"Erkek"_s, u"Kız"_s}))
    , m_kaydet(ui::button(u"kaydet"_s, u"Kaydet"_s))
    , m_sinifSec(ui::fixedList(u"sinif_sec"_s, {}))
    , m_button2(ui::button(u"Button2"_s, u"Sil"_s))
    , m_sinifGuncelle(ui::fixedList(u"sinif_guncelle"_s, {}))
    , m_sinifGuncelleAdi(ui::textBox(u"sinif_guncelle_adi"_s))
    , m_button3(ui::button(u"Button3"_s, u"Güncelle"_s))
    , m_listeler(ui::fixedList(u"listeler"_s, {}))
    , m_button4(ui::button(u"Button4"_s, u"Listele"_s))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(addPage(), u"Ekle"_s);
    pages->addTab(deletePage(), u"Sil"_s);
    pages->addTab(renamePage(), u"Güncelle"_s);
    pages->addTab(listsPage(), u"Listeler"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());
    setFixedSize(sizeHint());
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());

    onClick(m_kaydet, &ClassRecordsWindow::kaydetClick);
    onClick(m_button2, &ClassRecordsWindow::Button2Click);
    onClick(m_button3, &ClassRecordsWindow::Button3Click);
    for (QComboBox *list : {m_sinifGuncelle, m_listeler})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { sinif_guncelleChange(); }); });
}

QWidget *ClassRecordsWindow::addPage()
{
    auto *slash = new QLabel(u"/"_s);
    QFont big = slash->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    slash->setFont(big);

    auto *name = new QGridLayout;
    name->addWidget(ui::labelFor(u"Seviye"_s, m_seviye), 0, 1);
    name->addWidget(ui::labelFor(u"Şube"_s, m_sube), 0, 3);
    name->addWidget(ui::labelFor(u"Sınıf Adı"_s, m_seviye), 1, 0);
    name->addWidget(m_seviye, 1, 1);
    name->addWidget(slash, 1, 2);
    name->addWidget(m_sube, 1, 3);
    name->setColumnStretch(1, 1);
    name->setColumnStretch(3, 1);

    auto *group = new QGroupBox(u"Öğrenci Bilgileri"_s);
    auto *student = new QFormLayout(group);
    student->addRow(u"Öğrenci No"_s, m_ogrNo);
    student->addRow(u"Adı"_s, m_ogrAdi);
    student->addRow(u"Soyadı"_s, m_ogrSoyadi);
    student->addRow(u"Cinsiyeti"_s, m_cinsiyeti);

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(name);
    layout->addWidget(group);
    layout->addWidget(m_kaydet);
    layout->addWidget(new QLabel(u"Not:  Yeni Sınıfa Bir Öğrenci Kayıt edilmesi Gerekli"_s));
    layout->addStretch();
    return page;
}

QWidget *ClassRecordsWindow::deletePage()
{
    return classPage(m_sinifSec, m_button2);
}

QWidget *ClassRecordsWindow::renamePage()
{
    return classPage(m_sinifGuncelle, m_button3, m_sinifGuncelleAdi);
}

QWidget *ClassRecordsWindow::listsPage()
{
    return classPage(m_listeler, m_button4);
}

void ClassRecordsWindow::FormShow()
{
    sinif_listele();
}

void ClassRecordsWindow::sinif_listele()
{
    refillLists({m_sinifSec, m_sinifGuncelle, m_listeler}, classNames(store()));
    m_sinifSec->setCurrentIndex(m_sinifSec->count() > 0 ? 0 : -1);
}

void ClassRecordsWindow::refuse(const Refusal &refusal)
{
    message(refusal.text);
    if (refusal.box == Refusal::Box::Number)
        m_ogrNo->setFocus();
    else if (refusal.box == Refusal::Box::ClassName)
        m_seviye->setFocus();
}

void ClassRecordsWindow::kaydetClick()
{
    const StudentEntry entry
        = trimmed({{}, m_ogrNo->text(), m_ogrAdi->text(), m_ogrSoyadi->text(), m_cinsiyeti->currentText()});
    m_ogrNo->setText(entry.ogrNo);
    m_ogrAdi->setText(entry.adi);
    m_ogrSoyadi->setText(entry.soyadi);
    if (const auto refusal = addClass(store(), m_seviye->currentText(), m_sube->currentText(), entry)) {
        refuse(*refusal);
        return;
    }
    message(u"Sınıf Kayıt Edildi"_s);
    m_seviye->setCurrentIndex(0);
    m_sube->setCurrentIndex(0);
    m_ogrNo->clear();
    m_ogrAdi->clear();
    m_ogrSoyadi->clear();
    sinif_listele();
}

void ClassRecordsWindow::Button2Click()
{
    // With no class chosen there is nothing to delete; saying "deleted" would be untrue.
    if (m_sinifSec->currentIndex() < 0) {
        message(u"Lütfen Silinecek Sınıfı Seçiniz"_s);
        return;
    }
    if (!ask(u"Sınıf Silme"_s,
            u"Bu İşlem Sonunda Sınıfa Kayıtlı Öğrencilerde silinecektir. İşleme Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi"_s);
        return;
    }
    deleteClass(store(), m_sinifSec->currentText());
    message(u"Sınıf ve Sınıfa Kayıtlı Öğrenciler Silindi"_s);
    sinif_listele();
}

void ClassRecordsWindow::sinif_guncelleChange()
{
    m_sinifGuncelleAdi->setText(m_sinifGuncelle->currentText());
}

void ClassRecordsWindow::Button3Click()
{
    if (m_sinifGuncelle->currentIndex() < 0) {
        message(u"Lütfen Adı Değiştirilecek Sınıfı Seçiniz"_s);
        return;
    }
    if (const auto refusal = renameClass(store(), m_sinifGuncelle->currentText(), m_sinifGuncelleAdi->text())) {
        message(refusal->text);
        m_sinifGuncelleAdi->setFocus();
        return;
    }
    message(u"Sınıf İsmi Güncellendi"_s);
    sinif_listele();
}

} // namespace korvel::registry
