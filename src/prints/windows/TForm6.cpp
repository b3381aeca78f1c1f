/*
 * Prints control lists for the halls of one distribution, either plain or with student counts.
 * Choosing a distribution loads its halls, and each print button then previews the single chosen
 * hall or sends the halls one after another to the printer. The plain list is built in m_rapor
 * from the hall's rows, paper size and logo, while the counted list is built in m_frxReport1
 * straight from the store and takes neither paper size nor logo.
 */
#include "prints/windows/TForm6.h"

#include "prints/DistributionRows.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {
const QString title = u"Kontrol Listeleri"_s;
}

// The controls are created without a parent; installing the layout on this window takes ownership
// of them.
TForm6::TForm6(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_dagitim(ui::fixedList(u"dagitim"_s, {}))
    , m_sinif(ui::fixedList(u"sinif"_s, {}))
    , m_logo(new QLineEdit)
    , m_logoSec(ui::button(u"Button2"_s, u"..."_s))
    , m_kagit(ui::fixedList(u"kagit"_s, paperItems()))
    , m_yazdir(ui::button(u"Button1"_s, u"Yazdır"_s))
    , m_sayiliYazdir(ui::button(u"Button3"_s, u"Öğrenci Sayılı Yazdır"_s))
{
    m_header.sene = HeaderControls::makeSene();
    m_header.okul_adi = HeaderControls::makeOkulAdi();
    m_header.donem = HeaderControls::makeDonem();
    m_header.yazili_no = HeaderControls::makeYaziliNo();
    m_dagitim->setCurrentIndex(-1);
    m_logo->setObjectName(u"logo"_s);
    m_logo->setReadOnly(true);
    m_logoSec->setToolTip(u"Logo resmi seç"_s);

    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo, 1);
    logoRow->addWidget(m_logoSec);

    auto *form = new QFormLayout;
    form->addRow(u"Sene"_s, m_header.sene);
    form->addRow(u"Okul Adı"_s, m_header.okul_adi);
    form->addRow(u"Dönem"_s, m_header.donem);
    form->addRow(u"Yazılı No"_s, m_header.yazili_no);
    form->addRow(u"Dağıtım Adı"_s, m_dagitim);
    form->addRow(u"Salon"_s, m_sinif);
    form->addRow(ui::labelFor(u"Logo"_s, m_logo), logoRow);
    form->addRow(u"Kağıt Boyutu"_s, m_kagit);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_sayiliYazdir);
    buttons->addWidget(m_yazdir);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(480, 0);

    // Reacts to the user's choice alone, so the clear and refill in refreshOnShow do not reload
    // the halls.
    connect(m_dagitim, &QComboBox::activated, this, [this] { guarded([this] { dagitimChange(); }); });
    onClick(m_yazdir, &TForm6::Button1Click);
    onClick(m_logoSec, &TForm6::Button2Click);
    onClick(m_sayiliYazdir, &TForm6::Button3Click);
}

// Rebuilds the distribution names from the store on show, which picks up additions and deletions
// made elsewhere, and leaves none selected.
void TForm6::refreshOnShow()
{
    m_dagitim->clear();
    m_dagitim->addItems(distributionNames(store(), ListOrder::AsStored));
    m_dagitim->setCurrentIndex(-1);
    m_header.fill(services());
}

QString TForm6::chosenDistribution() const
{
    return m_dagitim->currentIndex() < 0 ? QString() : m_dagitim->currentText();
}

// An empty name stands for no selection, as in chosenDistribution.
QString TForm6::chosenHall() const
{
    return m_sinif->currentIndex() < 0 ? QString() : m_sinif->currentText();
}

void TForm6::dagitimChange()
{
    fillWithHepsi(m_sinif, hallsOf(store(), chosenDistribution(), ListOrder::AsStored));
}

// Year, school, term, exam number: both lists share this header, and as the values are all strings
// their order is not checked by the compiler.
ControlHeader TForm6::controlHeader() const
{
    return {m_header.sene->currentText(), m_header.okul_adi->text(), m_header.donem->currentText(),
            m_header.yazili_no->currentText()};
}

void TForm6::Button1Click()
{
    if (!isHepsi(m_sinif)) {
        sirayla_yazdir(chosenHall(), Output::Preview);
        return;
    }
    // Item 0 is the all-halls choice and is skipped. The test above has to come before the loop,
    // because setCurrentIndex moves the selection off that item.
    for (int i = 1; i < m_sinif->count(); ++i) {
        m_sinif->setCurrentIndex(i);
        sirayla_yazdir(m_sinif->itemText(i), Output::Printer);
    }
}

void TForm6::Button3Click()
{
    if (!isHepsi(m_sinif)) {
        sayiliyazdir(chosenHall(), Output::Preview, ScratchTable::Keep);
        return;
    }
    const int last = m_sinif->count() - 1;
    for (int i = 1; i <= last; ++i) {
        m_sinif->setCurrentIndex(i);
        // Every hall but the last passes Skip. With 3 items last is 2, so hall 1 passes Skip and
        // hall 2 passes Keep; a single previewed hall passes Keep as well.
        sayiliyazdir(m_sinif->itemText(i), Output::Printer, i == last ? ScratchTable::Keep : ScratchTable::Skip);
    }
}

// Building and delivering happen as a pair for each hall, since the next call fills the same
// m_rapor again. The hall name ends the job title, so hall 9A gives "Kontrol Listesi - 9A".
void TForm6::sirayla_yazdir(const QString &hall, Output output)
{
    buildControlList(m_rapor, services().programFolder, m_kagit->currentText(),
                     hallRows(store(), chosenDistribution(), hall), hall, controlHeader(), m_logoPicture);
    deliver(m_rapor, services(), output, u"Kontrol Listesi - "_s + hall);
}

void TForm6::sayiliyazdir(const QString &hall, Output output, ScratchTable scratch)
{
    buildCountedList(m_frxReport1, store(), chosenDistribution(), hall, controlHeader(), scratch);
    deliver(m_frxReport1, services(), output, u"Öğrenci Sayılı Kontrol Listesi - "_s + hall);
}

// Sets the path text and the picture together; buildControlList receives the picture, not the
// path.
void TForm6::Button2Click()
{
    pickLogo(dialogs(), this, m_logo, m_logoPicture);
}

} // namespace korvel::prints
