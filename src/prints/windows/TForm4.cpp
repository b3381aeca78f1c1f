/*
 * Prints the lists and seating sheets of one exam distribution and can delete that distribution.
 * Picking a distribution or a list kind refills the entry list through fillEntries, and both print
 * buttons then read it: a single entry goes to preview, while the all-entries choice walks the
 * list with printer output. buildList fills m_rapor and raporolustur fills m_frxReport1, and each
 * report is delivered before the next entry reuses it. Header texts are read from the controls at
 * click time, so the logo picture is the one input kept outside them.
 */
#include "prints/windows/TForm4.h"

#include "prints/DistributionRows.h"
#include "prints/ListPrints.h"
#include "prints/Logo.h"
#include "prints/SeatingSheet.h"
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
const QString title = u"Listeler"_s;
}

TForm4::TForm4(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_dagitim(ui::fixedList(u"dagitim"_s, {}))
    , m_sil(ui::button(u"Button3"_s, u"Sil"_s))
    , m_salon(ui::fixedList(u"salon"_s, {}))
    , m_logo(new QLineEdit)
    , m_logoSec(ui::button(u"Button2"_s, u"..."_s))
    , m_logoHizalama(ui::fixedList(u"logo_hizalama"_s, logoAlignmentItems()))
    , m_listeSekli(ui::fixedList(u"liste_sekli"_s, listKindItems()))
    , m_siraSistemi(ui::fixedList(u"sira_sistemi"_s, seatSystemItems()))
    , m_sinavAdi(new QLineEdit)
    , m_yazdir(ui::button(u"yazdir"_s, u"Yazdır"_s))
    , m_olustur(ui::button(u"olustur"_s, u"Oturma Planı Yazdır"_s))
{
    m_header.sene = HeaderControls::makeSene();
    m_header.okul_adi = HeaderControls::makeOkulAdi();
    m_header.donem = HeaderControls::makeDonem();
    m_dagitim->setCurrentIndex(-1);
    // Stays disabled until fillEntries has run once, and the term list below until salonChange
    // has.
    m_salon->setEnabled(false);
    m_header.donem->setEnabled(false);
    m_logo->setObjectName(u"logo"_s);
    // Filled through pickLogo together with m_logoPicture; typing here would change the text
    // without changing the picture that gets printed.
    m_logo->setReadOnly(true);
    m_logoSec->setToolTip(u"Logo resmi seç"_s);
    m_sinavAdi->setObjectName(u"sinav_adi"_s);

    auto *distributionRow = new QHBoxLayout;
    distributionRow->addWidget(m_dagitim, 1);
    distributionRow->addWidget(m_sil);
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo, 1);
    logoRow->addWidget(m_logoSec);

    auto *form = new QFormLayout;
    // QFormLayout sets no buddy for a row whose field is a layout, so the label is built for the
    // combo box explicitly.
    form->addRow(ui::labelFor(u"Dağıtım Adı"_s, m_dagitim), distributionRow);
    form->addRow(u"Liste"_s, m_listeSekli);
    form->addRow(u"Sınıf"_s, m_salon);
    form->addRow(u"Sene"_s, m_header.sene);
    form->addRow(u"Dönem"_s, m_header.donem);
    form->addRow(u"Okul Adı"_s, m_header.okul_adi);
    form->addRow(u"Sınav Adı"_s, m_sinavAdi);
    form->addRow(ui::labelFor(u"Logo"_s, m_logo), logoRow);
    form->addRow(u"Logo Hizalama"_s, m_logoHizalama);
    form->addRow(u"Sınıf Sıra Sistemi"_s, m_siraSistemi);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_olustur);
    buttons->addWidget(m_yazdir);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    // The zero height leaves the real height to the layout's minimum.
    resize(520, 0);

    // activated fires for a choice made by the user and not for setCurrentIndex, so refills and
    // the print loops below can move the selection without running these handlers.
    connect(m_dagitim, &QComboBox::activated, this, [this] { guarded([this] { dagitimChange(); }); });
    connect(m_listeSekli, &QComboBox::activated, this, [this] { guarded([this] { liste_sekliChange(); }); });
    connect(m_salon, &QComboBox::activated, this, [this] { guarded([this] { salonChange(); }); });
    onClick(m_sil, &TForm4::Button3Click);
    onClick(m_logoSec, &TForm4::Button2Click);
    onClick(m_yazdir, &TForm4::yazdirClick);
    onClick(m_olustur, &TForm4::olusturClick);
}

void TForm4::refreshOnShow()
{
    m_dagitim->clear();
    m_dagitim->addItems(distributionNames(store(), ListOrder::Ascending));
    // addItems selects the first name of a list that was empty; resetting to -1 makes the user
    // pick a distribution.
    m_dagitim->setCurrentIndex(-1);
    m_header.fill(services(), true);
}

QString TForm4::chosenDistribution() const
{
    return m_dagitim->currentIndex() < 0 ? QString() : m_dagitim->currentText();
}

// Halls by default; the classes only when the exam-place list asks for them.
void TForm4::fillEntries(bool classes)
{
    m_salon->setEnabled(true);
    const QString dagitim = chosenDistribution();
    fillWithHepsi(m_salon, classes ? classesOf(store(), dagitim) : hallsOf(store(), dagitim, ListOrder::Ascending));
}

void TForm4::dagitimChange()
{
    fillEntries(false);
}

// The entries mean classes for one list kind and halls for the other, and buildList passes the
// entry to the matching query, so a change of kind has to refill them.
void TForm4::liste_sekliChange()
{
    fillEntries(isExamPlaceList(m_listeSekli->currentText()));
}

void TForm4::salonChange()
{
    m_header.donem->setEnabled(true);
}

ListHeader TForm4::listHeader() const
{
    return {m_header.sene->currentText(), m_header.donem->currentText(), m_header.okul_adi->text(),
            m_sinavAdi->text()};
}

// Leaves its result in m_rapor for the caller to deliver. The exam-place branch reads rows by
// class, the other reads seats by hall.
void TForm4::buildList(const QString &entry)
{
    const Logo logo{m_logoPicture, m_logoHizalama->currentText()};
    if (isExamPlaceList(m_listeSekli->currentText())) {
        buildExamPlaceList(m_rapor, services().programFolder, classRows(store(), chosenDistribution(), entry), entry,
                           listHeader(), logo);
        return;
    }
    const QString system = m_siraSistemi->currentText();
    const store::Rows seats = hallSeats(store(), chosenDistribution(), entry);
    // A warning does not stop the list: it is shown and the door list is still built from the same
    // seats. A refusal in raporolustur, by contrast, ends that sheet.
    if (const QString warning = doorListWarning(system, seats.recordCount()); !warning.isEmpty())
        message(warning);
    buildDoorList(m_rapor, services().programFolder, system, seats, entry, listHeader(), logo);
}

void TForm4::yazdirClick()
{
    const QString kind = m_listeSekli->currentText();
    if (isHepsi(m_salon)) {
        // Starts at 1 because item 0 is the all-entries choice. With 4 items, entries 1 to 3 are
        // printed, and selecting each one shows the progress on screen.
        for (int i = 1; i < m_salon->count(); ++i) {
            m_salon->setCurrentIndex(i);
            buildList(m_salon->itemText(i));
            deliver(m_rapor, services(), Output::Printer, kind + u" - "_s + m_salon->itemText(i));
        }
        return;
    }
    buildList(m_salon->currentText());
    deliver(m_rapor, services(), Output::Preview, kind + u" - "_s + m_salon->currentText());
}

void TForm4::olusturClick()
{
    if (m_salon->currentIndex() < 0) {
        message(u"Salon seçmeyi unuttun!"_s);
        return;
    }
    if (!isHepsi(m_salon)) {
        raporolustur(m_salon->currentText(), Output::Preview, ScratchTable::Keep);
        return;
    }
    const int last = m_salon->count() - 1;
    for (int i = 1; i <= last; ++i) {
        m_salon->setCurrentIndex(i);
        // ScratchTable::Keep goes to the last hall alone. With 4 items last is 3, so halls 1 and 2
        // pass Skip and hall 3 passes Keep.
        raporolustur(m_salon->itemText(i), Output::Printer, i == last ? ScratchTable::Keep : ScratchTable::Skip);
    }
}

void TForm4::raporolustur(const QString &hall, Output output, ScratchTable scratch)
{
    // Exam name, school, year, term: a different order from listHeader. All four are strings, so a
    // swap would compile and print under the wrong heading.
    const SeatingHeader header{m_sinavAdi->text(), m_header.okul_adi->text(), m_header.sene->currentText(),
                               m_header.donem->currentText()};
    // An empty result means the sheet was built. Otherwise the text is shown and nothing is
    // delivered for this hall, but a loop in olusturClick goes on to the next one.
    if (const QString refused = buildSeatingSheet(m_frxReport1, store(), chosenDistribution(), hall, header, scratch);
        !refused.isEmpty()) {
        message(refused);
        return;
    }
    deliver(m_frxReport1, services(), output, u"Oturma Planı - "_s + hall);
}

void TForm4::Button3Click()
{
    if (!ask(title, u"Dağıtım Listesi Silme İşlemine Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    // With no distribution selected there is nothing to delete, though the question is still asked
    // first.
    if (m_dagitim->currentIndex() >= 0) {
        deleteDistribution(store(), m_dagitim->currentText());
        m_dagitim->removeItem(m_dagitim->currentIndex());
        // Removing the current item makes Qt select a neighbour. Without this reset, fillEntries
        // below would load the halls of a distribution the user never picked.
        m_dagitim->setCurrentIndex(-1);
    }
    fillEntries(false);
}

void TForm4::Button2Click()
{
    pickLogo(dialogs(), this, m_logo, m_logoPicture);
}

} // namespace korvel::prints
