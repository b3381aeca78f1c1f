#include "prints/windows/HeaderControls.h"

#include "prints/SchoolYear.h"
#include "store/SchoolName.h"
#include "ui/Services.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace korvel::prints {

QComboBox *HeaderControls::makeSene(QWidget *parent)
{
    return ui::editableList(u"sene"_s, {}, parent);
}

QLineEdit *HeaderControls::makeOkulAdi(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(u"okul_adi"_s);
    return box;
}

QComboBox *HeaderControls::makeDonem(QWidget *parent)
{
    return ui::fixedList(u"donem"_s, donemItems(), parent);
}

QComboBox *HeaderControls::makeYaziliNo(QWidget *parent)
{
    return ui::fixedList(u"yazili_no"_s, yaziliNoItems(), parent);
}

QComboBox *HeaderControls::makeSinavNo(QWidget *parent)
{
    return ui::fixedList(u"sinav_no"_s, sinavNoItems(), parent);
}

QDateEdit *HeaderControls::makeSinavTarihi(QWidget *parent)
{
    auto *date = new QDateEdit(parent);
    date->setObjectName(u"sinav_tarihi"_s);
    date->setCalendarPopup(true);
    return date;
}

QCheckBox *HeaderControls::makeSTarih(QWidget *parent)
{
    auto *box = new QCheckBox(u"Sınav Tarihi"_s, parent);
    box->setObjectName(u"s_tarih"_s);
    return box;
}

QCheckBox *HeaderControls::makeBaslikCek(QWidget *parent)
{
    auto *box = new QCheckBox(u"Başlık"_s, parent);
    box->setObjectName(u"baslik_cek"_s);
    box->setChecked(true);
    return box;
}

void HeaderControls::fill(ui::Services &services, bool withStartingYear) const
{
    const QDate today = services.today();
    if (sene) {
        sene->clear();
        sene->addItem(schoolYearLabel(today));
        if (withStartingYear)
            sene->addItem(yearStartingIn(today));
        sene->setCurrentIndex(0);
    }
    if (sinav_tarihi)
        sinav_tarihi->setDate(today);
    if (okul_adi)
        okul_adi->setText(store::schoolName(services.store));
}

} // namespace korvel::prints
