/*
 * Builds the start page once and then only refills it. The constructor makes a row for each
 * exam-day step and keeps the tick labels in step order; showSchool later writes the counts, the
 * ticks and the print progress into those labels, and showNextSitting fills or hides the exam-week
 * row. The page reads no database itself: its caller passes in the figures. Button clicks leave as
 * windowRequested, so opening windows is left to whoever listens.
 */
#include "app/HomePage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

struct StepText
{
    QString text;
    QString button;
    WindowId window;
};

// The order in which a school prepares an exam day.
const QList<StepText> &examDaySteps()
{
    // The position matters: entry 0 becomes step 1 on the page and in the object names, and
    // showSchool lists its states in this same order. Moving or adding an entry means changing
    // that list too.
    static const QList<StepText> steps{
        {u"Öğrencileri E-Okul'dan aktarın ya da tek tek girin."_s, u"E-Okuldan Öğrenci Aktar"_s, WindowId::EokulImport},
        {u"Sınav salonlarını sıra düzenleriyle tanımlayın."_s, u"Salonlar"_s, WindowId::Halls},
        {u"Öğrencileri salonlara dağıtın."_s, u"Öğrenci Dağıtımı-2"_s, WindowId::DistributionWizard},
        {u"Kapı listelerini, oturma planlarını ve kontrol listelerini yazdırın."_s, u"Listeleri Göster"_s,
            WindowId::Lists},
        {u"Gerekirse bir salonda yer değiştirin, geç gelen öğrenciyi ekleyin."_s, u"Salon Düzenle"_s,
            WindowId::HallEdit},
        {u"Yazılı kağıtlarını salon salon yazdırın."_s, u"Yazılı Kağıdı Yazdır"_s, WindowId::HallExamPapers},
    };
    return steps;
}

// The values index the looks table in showTick, so their order and its rows must stay alike: No is
// 0, Partly 1, Yes 2.
enum class Done { No, Partly, Yes };

void showTick(QLabel *tick, Done done)
{
    static const struct
    {
        QString mark, name, colour;
    } looks[] = {{u"○"_s, u"Yapılmadı"_s, u"#9aa0a8"_s}, {u"◐"_s, u"Kısmen yapıldı"_s, u"#b7791f"_s},
        {u"✔"_s, u"Tamam"_s, u"#1e7b34"_s}};
    const auto &look = looks[int(done)];
    tick->setText(look.mark);
    // A screen reader gets the word, since the mark alone says little when read aloud.
    tick->setAccessibleName(look.name);
    tick->setStyleSheet(u"color: %1; font-size: 18px;"_s.arg(look.colour));
}

Done doneIf(bool done)
{
    return done ? Done::Yes : Done::No;
}

// Done when every kind reached every hall, partly once any kind reached one.
Done printedAll(const QList<KindProgress> &kinds)
{
    // If door lists have reached some halls and the other kinds none, `all` is false and `any` is
    // true: Partly. An empty list would give Yes, as all_of holds for nothing; showSchool passes
    // one kind or three.
    const bool all = std::all_of(kinds.begin(), kinds.end(), [](const KindProgress &k) { return k.complete(); });
    const bool any = std::any_of(kinds.begin(), kinds.end(), [](const KindProgress &k) { return k.done > 0; });
    return all ? Done::Yes : any ? Done::Partly : Done::No;
}

} // namespace

HomePage::HomePage(QWidget *parent)
    : QWidget(parent)
    , m_school(new QLabel)
    , m_counts(new QLabel)
    , m_outOfDate(new QLabel)
    , m_distribution(new QLabel)
    , m_printed(new QLabel)
    , m_examWeek(new QWidget)
    , m_nextSitting(new QLabel)
{
    setObjectName(u"anaSayfa"_s);
    // A subclass of QWidget does not paint a style sheet's background without this attribute. The
    // selector names the page by its objectName, so the grey is not applied to the widgets inside
    // it.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"QWidget#anaSayfa { background: #f4f5f7; }"_s);
    m_school->setObjectName(u"okulAdi"_s);
    m_school->setWordWrap(true);
    m_school->setStyleSheet(u"font-size: 20px; font-weight: bold; color: #1f2d3d;"_s);
    m_counts->setObjectName(homePageNames::counts);
    m_counts->setStyleSheet(u"font-size: 14px; color: #37414d;"_s);
    m_outOfDate->setObjectName(u"eski_baskilar"_s);
    m_outOfDate->setStyleSheet(u"font-size: 14px; color: #b00020;"_s);
    // Stays hidden until showSchool brings lines to show.
    m_outOfDate->hide();
    m_distribution->setObjectName(homePageNames::distribution);
    m_distribution->setWordWrap(true);
    m_distribution->setStyleSheet(u"font-size: 14px; color: #37414d;"_s);
    m_printed->setObjectName(homePageNames::printed);
    m_printed->setStyleSheet(u"font-size: 14px; color: #37414d;"_s);

    auto *steps = new QGroupBox(u"Sınav günü adımları"_s);
    steps->setObjectName(u"adimlar"_s);
    auto *grid = new QGridLayout(steps);
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(12);
    int row = 0;
    for (const StepText &text : examDaySteps()) {
        auto *tick = new QLabel;
        // Rows count from 0, steps and their object names from 1.
        tick->setObjectName(homePageNames::stepTick(row + 1));
        showTick(tick, Done::No);
        auto *button = new QPushButton(text.button);
        button->setObjectName(homePageNames::stepButton(row + 1));
        button->setMinimumWidth(200);
        auto *description = new QLabel(u"%1. %2"_s.arg(row + 1).arg(text.text));
        description->setWordWrap(true);
        description->setBuddy(button);
        grid->addWidget(tick, row, 0);
        grid->addWidget(button, row, 1);
        grid->addWidget(description, row, 2);
        // The lambda runs long after this loop, so it holds its own copy of the id.
        const WindowId window = text.window;
        connect(button, &QPushButton::clicked, this, [this, window] { emit windowRequested(window); });
        // Appended in step order, because showSchool finds a tick by its index.
        m_ticks.append(tick);
        ++row;
    }

    m_nextSitting->setObjectName(homePageNames::nextSitting);
    m_nextSitting->setWordWrap(true);
    m_nextSitting->setStyleSheet(u"font-size: 14px; color: #37414d;"_s);
    auto *examWeekButton = new QPushButton(u"Sınav Haftası"_s);
    examWeekButton->setObjectName(homePageNames::examWeekButton);
    m_nextSitting->setBuddy(examWeekButton);
    connect(examWeekButton, &QPushButton::clicked, this, [this] { emit windowRequested(WindowId::ExamWeek); });
    auto *examWeek = new QHBoxLayout(m_examWeek);
    examWeek->setContentsMargins(0, 0, 0, 0);
    examWeek->addWidget(examWeekButton);
    examWeek->addWidget(m_nextSitting, 1);
    // The row, button included, is hidden until showNextSitting gets a text.
    m_examWeek->hide();

    auto *column = new QVBoxLayout;
    column->addWidget(m_school);
    column->addWidget(m_counts);
    column->addWidget(m_outOfDate);
    column->addSpacing(12);
    column->addWidget(steps);
    column->addSpacing(12);
    column->addWidget(m_examWeek);
    column->addWidget(m_distribution);
    column->addWidget(m_printed);
    column->addStretch();
    auto *page = new QHBoxLayout(this);
    page->setContentsMargins(32, 24, 32, 16);
    // With stretches of 3 and 1 the column gets about three quarters of the width, which keeps the
    // wrapped lines short on a wide screen.
    page->addLayout(column, 3);
    page->addStretch(1);
}

void HomePage::showSchool(const QString &schoolName, const SchoolCounts &counts, const PrintProgress &prints,
    const QStringList &outOfDatePrints)
{
    m_school->setText(schoolName.isEmpty() ? u"Okul adı girilmedi (Genel Bilgiler)"_s : schoolName);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The Turkish locale groups thousands with a dot: 1250 students show as 1.250.
    m_counts->setText(u"Öğrenci: %1    Sınıf: %2    Salon: %3    Dağıtım: %4"_s.arg(turkish.toString(counts.students),
        turkish.toString(counts.classes), turkish.toString(counts.halls), turkish.toString(counts.distributions)));
    // One state for each entry of examDaySteps, in its order. Steps 1 to 3 are done once something
    // is stored; step 4 looks at three kinds of print together, so door lists alone leave it at
    // Partly; step 6 looks at the exam papers.
    const QList<Done> done{doneIf(counts.students > 0), doneIf(counts.halls > 0), doneIf(counts.distributions > 0),
        printedAll({prints.of(prints::PrintKind::DoorList), prints.of(prints::PrintKind::SeatingSheet),
            prints.of(prints::PrintKind::ControlList)}),
        // Changing seats by hand is needed only sometimes; what is left is to print them again.
        doneIf(counts.distributions > 0 && outOfDatePrints.isEmpty()),
        printedAll({prints.of(prints::PrintKind::ExamPapers)})};
    // The loop takes its length from the ticks and reads both lists by the same index, so they
    // must be equally long. Q_ASSERT checks this in debug builds.
    Q_ASSERT(done.size() == m_ticks.size());
    for (qsizetype i = 0; i < m_ticks.size(); ++i)
        showTick(m_ticks[i], done[i]);
    m_outOfDate->setText(outOfDatePrints.join(u'\n'));
    m_outOfDate->setVisible(!outOfDatePrints.isEmpty());

    // Without a distribution both lines are hidden; their texts are still filled below, unseen.
    m_distribution->setVisible(!prints.distribution.isEmpty());
    m_printed->setVisible(!prints.distribution.isEmpty());
    // A big school's hundred halls would push the counts off the page.
    constexpr int hallsNamed = 12;
    // With 15 halls the first 12 are named and " ve 3 salon daha" follows; with 12 or fewer the
    // list is whole. The count before the names is the full number either way.
    QString halls = prints.halls.mid(0, hallsNamed).join(u", "_s);
    if (prints.halls.size() > hallsNamed)
        halls += u" ve %1 salon daha"_s.arg(prints.halls.size() - hallsNamed);
    m_distribution->setText(
        u"Son dağıtım: %1 (%2 salon: %3)"_s.arg(prints.distribution).arg(prints.halls.size()).arg(halls));
    QStringList lines;
    for (const KindProgress &kind : prints.kinds)
        lines.append(progressLine(kind));
    m_printed->setText(lines.join(u'\n'));
}

void HomePage::showNextSitting(const QString &line)
{
    m_nextSitting->setText(line);
    // An empty line hides the whole row, so the button to the exam week goes with it.
    m_examWeek->setVisible(!line.isEmpty());
}

} // namespace korvel::app
