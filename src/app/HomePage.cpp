#include "app/HomePage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

struct StepText {
    QString text;
    QString button;
    QString window;
};

// The order in which a school prepares an exam day.
const QList<StepText> &examDaySteps()
{
    static const QList<StepText> steps{
        {u"Öğrencileri E-Okul'dan aktarın ya da tek tek girin."_s, u"E-Okuldan Öğrenci Aktar"_s, u"TForm18"_s},
        {u"Sınav salonlarını sıra düzenleriyle tanımlayın."_s, u"Salonlar"_s, u"TForm16"_s},
        {u"Öğrencileri salonlara dağıtın."_s, u"Öğrenci Dağıtımı-2"_s, u"TForm17"_s},
        {u"Kapı listelerini, oturma planlarını ve kontrol listelerini yazdırın."_s, u"Listeleri Göster"_s, u"TForm4"_s},
        {u"Gerekirse bir salonda yer değiştirin, geç gelen öğrenciyi ekleyin."_s, u"Salon Düzenle"_s, u"TForm33"_s},
        {u"Yazılı kağıtlarını salon salon yazdırın."_s, u"Yazılı Kağıdı Yazdır"_s, u"TForm9"_s},
    };
    return steps;
}

void showTick(QLabel *tick, bool done)
{
    tick->setText(done ? u"✔"_s : u"○"_s);
    tick->setAccessibleName(done ? u"Tamam"_s : u"Yapılmadı"_s);
    tick->setStyleSheet(done ? u"color: #1e7b34; font-size: 18px;"_s : u"color: #9aa0a8; font-size: 18px;"_s);
}

} // namespace

HomePage::HomePage(QWidget *parent)
    : QWidget(parent)
    , m_school(new QLabel)
    , m_counts(new QLabel)
    , m_outOfDate(new QLabel)
{
    setObjectName(u"anaSayfa"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"QWidget#anaSayfa { background: #f4f5f7; }"_s);
    m_school->setObjectName(u"okulAdi"_s);
    m_school->setWordWrap(true);
    m_school->setStyleSheet(u"font-size: 20px; font-weight: bold; color: #1f2d3d;"_s);
    m_counts->setObjectName(u"sayilar"_s);
    m_counts->setStyleSheet(u"font-size: 14px; color: #37414d;"_s);
    m_outOfDate->setObjectName(u"eski_baskilar"_s);
    m_outOfDate->setStyleSheet(u"font-size: 14px; color: #b00020;"_s);
    m_outOfDate->hide();

    auto *steps = new QGroupBox(u"Sınav günü adımları"_s);
    steps->setObjectName(u"adimlar"_s);
    auto *grid = new QGridLayout(steps);
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(12);
    int row = 0;
    for (const StepText &text : examDaySteps()) {
        auto *tick = new QLabel;
        showTick(tick, false);
        auto *button = new QPushButton(text.button);
        button->setObjectName(u"adim"_s + QString::number(row + 1));
        button->setMinimumWidth(200);
        auto *description = new QLabel(u"%1. %2"_s.arg(row + 1).arg(text.text));
        description->setWordWrap(true);
        description->setBuddy(button);
        grid->addWidget(tick, row, 0);
        grid->addWidget(button, row, 1);
        grid->addWidget(description, row, 2);
        const QString window = text.window;
        connect(button, &QPushButton::clicked, this, [this, window] { emit windowRequested(window); });
        m_steps.append({tick, button, window});
        ++row;
    }

    auto *column = new QVBoxLayout;
    column->addWidget(m_school);
    column->addWidget(m_counts);
    column->addWidget(m_outOfDate);
    column->addSpacing(12);
    column->addWidget(steps);
    column->addStretch();
    auto *page = new QHBoxLayout(this);
    page->setContentsMargins(32, 24, 32, 16);
    page->addLayout(column, 3);
    page->addStretch(1);
}

void HomePage::showSchool(const QString &schoolName, const SchoolCounts &counts)
{
    m_school->setText(schoolName.isEmpty() ? u"Okul adı girilmedi (Genel Bilgiler)"_s : schoolName);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    m_counts->setText(u"Öğrenci: %1    Sınıf: %2    Salon: %3    Dağıtım: %4"_s.arg(turkish.toString(counts.students),
        turkish.toString(counts.classes), turkish.toString(counts.halls), turkish.toString(counts.distributions)));
    const bool distributed = counts.distributions > 0;
    const QList<bool> done{counts.students > 0, counts.halls > 0, distributed, distributed, distributed, distributed};
    for (qsizetype i = 0; i < m_steps.size(); ++i)
        showTick(m_steps[i].tick, done[i]);
}

void HomePage::showOutOfDatePrints(const QStringList &lines)
{
    m_outOfDate->setText(lines.join(u'\n'));
    m_outOfDate->setVisible(!lines.isEmpty());
}

void HomePage::enableSteps(const std::function<bool(const QString &)> &windowExists)
{
    for (const Step &step : std::as_const(m_steps))
        step.button->setEnabled(windowExists(step.window));
}

} // namespace korvel::app
