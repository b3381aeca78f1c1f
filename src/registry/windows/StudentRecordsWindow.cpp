#include "registry/windows/StudentRecordsWindow.h"

#include "registry/ClassNames.h"
#include "registry/Placeholders.h"
#include "registry/windows/RecordControls.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QStringList genders = {u"Erkek"_s, u"Kız"_s};

QComboBox *classList(const QString &objectName)
{
    return ui::fixedList(objectName, {});
}

} // namespace

StudentRecordsWindow::StudentRecordsWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Öğrenci İşlemleri"_s, parent)
    , m_sinif(classList(u"sinif"_s))
    , m_ogrNo(ui::numberBox(u"ogr_no"_s))
    , m_ogrAdi(ui::textBox(u"ogr_adi"_s))
    , m_ogrSoyadi(ui::textBox(u"ogr_soyadi"_s))
    , m_cinsiyeti(ui::fixedList(u"cinsiyeti"_s, genders))
    , m_kaydet(ui::button(u"kaydet"_s, u"Kaydet"_s))
    , m_sinif1(classList(u"sinif_1"_s))
    , m_adet(ui::numberBox(u"adet"_s))
    , m_basOkulNo(ui::numberBox(u"bas_okul_no"_s))
    , m_button1(ui::button(u"Button1"_s, u"Kaydet"_s))
    , m_sinifSec(classList(u"sinif_sec"_s))
    , m_ogrNoSec(ui::fixedList(u"ogr_no_sec"_s, {}))
    , m_sinifi(classList(u"sinifi"_s))
    , m_ogrNosu(ui::numberBox(u"ogr_nosu"_s))
    , m_adi(ui::textBox(u"adi"_s))
    , m_soyadi(ui::textBox(u"soyadi"_s))
    , m_cinsiyet(ui::fixedList(u"cinsiyet"_s, genders))
    , m_guncelle(ui::button(u"guncelle"_s, u"Güncelle"_s))
    , m_sil(ui::button(u"sil"_s, u"Sil"_s))
{
    auto *pages = new QTabWidget;
    pages->setObjectName(u"PageControl1"_s);
    pages->addTab(addPage(), u"Ekle"_s);
    pages->addTab(changePage(), u"Güncelle/Taşı/Sil"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(ui::statusBar());

    onClick(m_kaydet, &StudentRecordsWindow::kaydetClick);
    onClick(m_button1, &StudentRecordsWindow::Button1Click);
    onClick(m_guncelle, &StudentRecordsWindow::guncelleClick);
    onClick(m_sil, &StudentRecordsWindow::silClick);
    connect(m_sinifSec, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { sinif_secChange(); }); });
    connect(m_ogrNoSec, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { ogr_no_secChange(); }); });
}

QWidget *StudentRecordsWindow::addPage()
{
    auto *single = new QFormLayout;
    single->addRow(u"Sınıfı:"_s, m_sinif);
    single->addRow(u"Okul NO:"_s, m_ogrNo);
    single->addRow(u"Adı:"_s, m_ogrAdi);
    single->addRow(u"Soyadı:"_s, m_ogrSoyadi);
    single->addRow(u"Cinsiyet:"_s, m_cinsiyeti);
    single->addRow(QString(), m_kaydet);

    auto *group = new QGroupBox(u"Çoklu Boş Öğrenci Ekleme"_s);
    auto *bulk = new QFormLayout(group);
    bulk->addRow(u"Sınıfı:"_s, m_sinif1);
    bulk->addRow(u"Adet"_s, m_adet);
    bulk->addRow(u"Okul NO:"_s, m_basOkulNo);
    bulk->addRow(QString(), m_button1);
    m_basOkulNo->setToolTip(u"Eklenecek ilk öğrencinin okul numarası"_s);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(single, 1);
    row->addSpacing(12);
    row->addWidget(group, 1, Qt::AlignTop);
    return page;
}

QWidget *StudentRecordsWindow::changePage()
{
    auto *choice = new QFormLayout;
    choice->addRow(u"Sınıf Seç:"_s, m_sinifSec);
    choice->addRow(u"Okul NO:"_s, m_ogrNoSec);

    auto *fields = new QFormLayout;
    fields->addRow(u"Sınıfı:"_s, m_sinifi);
    fields->addRow(u"Okul NO:"_s, m_ogrNosu);
    fields->addRow(u"Adı:"_s, m_adi);
    fields->addRow(u"Soyadı:"_s, m_soyadi);
    fields->addRow(u"Cinsiyet:"_s, m_cinsiyet);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_guncelle);
    buttons->addWidget(m_sil);
    fields->addRow(QString(), buttons);

    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->addLayout(choice, 1);
    row->addSpacing(12);
    row->addLayout(fields, 1);
    return page;
}

void StudentRecordsWindow::FormShow()
{
    sinif_listele();
}

void StudentRecordsWindow::sinif_listele()
{
    refillLists({m_sinifSec, m_sinif, m_sinifi, m_sinif1}, classNames(store()));
    m_sinif->setCurrentIndex(m_sinif->count() > 0 ? 0 : -1);
}

void StudentRecordsWindow::refuse(const Refusal &refusal, QLineEdit *numberBox)
{
    message(refusal.text);
    if (refusal.box == Refusal::Box::Number)
        numberBox->setFocus();
}

void StudentRecordsWindow::kaydetClick()
{
    const StudentEntry entry = trimmed(
        {m_sinif->currentText(), m_ogrNo->text(), m_ogrAdi->text(), m_ogrSoyadi->text(), m_cinsiyeti->currentText()});
    m_ogrNo->setText(entry.ogrNo);
    m_ogrAdi->setText(entry.adi);
    m_ogrSoyadi->setText(entry.soyadi);
    if (const auto refusal = addStudent(store(), entry)) {
        refuse(*refusal, m_ogrNo);
        return;
    }
    message(u"Öğrenci Kayıt Edildi"_s);
    m_ogrNo->clear();
    m_ogrAdi->clear();
    m_ogrSoyadi->clear();
}

void StudentRecordsWindow::Button1Click()
{
    const qint64 next = addPlaceholders(store(), m_sinif1->currentText(), m_adet->text(), m_basOkulNo->text());
    m_basOkulNo->setText(QString::number(next));
}

void StudentRecordsWindow::sinif_secChange()
{
    const int chosen = m_sinifSec->currentIndex();
    {
        const QSignalBlocker quiet(m_ogrNoSec);
        m_ogrNoSec->clear();
        if (chosen >= 0)
            m_ogrNoSec->addItems(classNumbers(store(), m_sinifSec->currentText()));
        m_ogrNoSec->setCurrentIndex(m_ogrNoSec->count() > 0 ? 0 : -1);
    }
    m_sinifi->setCurrentIndex(chosen);
    ogrenci_bilgisi_yazdir();
}

void StudentRecordsWindow::ogr_no_secChange()
{
    ogrenci_bilgisi_yazdir();
}

void StudentRecordsWindow::ogrenci_bilgisi_yazdir()
{
    const QString selected = m_ogrNoSec->currentText();
    if (selected.isEmpty())
        return;
    const std::optional<Student> student = findStudent(store(), selected.toLongLong());
    if (!student)
        return;
    m_ogrNosu->setText(selected);
    m_adi->setText(student->adi);
    m_soyadi->setText(student->soyadi);
    m_cinsiyet->setCurrentText(shownGender(student->cinsiyeti));
}

void StudentRecordsWindow::guncelleClick()
{
    const StudentEntry changed{
        m_sinifi->currentText(), m_ogrNosu->text(), m_adi->text(), m_soyadi->text(), m_cinsiyet->currentText()};
    if (const auto refusal = updateStudents(store(), m_ogrNoSec->currentText(), changed)) {
        refuse(*refusal, m_ogrNosu);
        return;
    }
    message(u"Öğrenci Bilgileri Güncellendi."_s);
}

void StudentRecordsWindow::silClick()
{
    if (!deleteStudents(store(), m_ogrNoSec->currentText()))
        return;
    message(u"Öğrenci Kaydı Silindi"_s);
    sinif_secChange();
}

} // namespace korvel::registry
