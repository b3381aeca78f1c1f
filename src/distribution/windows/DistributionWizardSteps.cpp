/*
 * Builds the three pages of the wizard: choosing classes, choosing halls, and settings with the
 * run controls. Each builder creates its controls, stores those needed later in members, arranges
 * them in nested layouts and returns the page. Widgets are created without a parent and get one
 * when their layout belongs to a widget, so each control has to end up in a layout. The pages set
 * the starting state by hand, because the click handlers are connected after they are built.
 */
#include "distribution/WizardCaptions.h"
#include "distribution/windows/DistributionWizard.h"
#include "distribution/windows/WizardUpDown.h"
#include "distribution/windows/WizardWidgets.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

const QString red = u"color: #c00000;"_s;

// Hands back both labels of a row so that the caller can keep the ones it will update. It owns
// neither; the widget that gets the grid does.
struct Pair
{
    QLabel *caption;
    QLabel *value;
};

// Tells which labels of a pair stand out: none, the number alone, or the number with its caption.
enum class Bold { None, Value, Both };

void makeBold(QLabel *label)
{
    // A changed copy is set back, since the label gives read access to its font. Size and family
    // stay as they were.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// Appends a caption and its value label as one row of the grid.
Pair addPair(QGridLayout *grid, const QString &captionName, const QString &caption, const QString &valueName,
    const QString &value, Bold bold = Bold::None)
{
    const Pair pair{ui::label(captionName, caption), ui::label(valueName, value)};
    if (bold != Bold::None)
        makeBold(pair.value);
    if (bold == Bold::Both)
        makeBold(pair.caption);
    // Read once, before either label is added: adding the caption makes the grid grow, and a
    // second call would put the value one row lower. An empty QGridLayout already reports one row,
    // so the first pair lands in row 1, the next in row 2, and row 0 stays empty.
    const int row = grid->rowCount();
    grid->addWidget(pair.caption, row, 0);
    grid->addWidget(pair.value, row, 1);
    return pair;
}

// Puts the widgets in a titled box, one below the other. Radio buttons exclude each other within
// the same parent, so a box of their own also keeps one choice from switching off another.
QGroupBox *group(const QString &title, const QList<QWidget *> &widgets)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    return box;
}

} // namespace

QWidget *DistributionWizard::levelButtons()
{
    m_wholeClass = ui::radio(u"butun_ogrenciler"_s, u"Sınıftaki Bütün Öğrenciler"_s);
    m_pickStudents = ui::radio(distributionWizardNames::pickStudents, u"Öğrenci Seçmek istiyorum"_s);
    // Adding whole classes is the starting choice, so the picker opens just when the user asks for
    // it.
    m_wholeClass->setChecked(true);
    m_addButton = ui::button(distributionWizardNames::addButton, u"Seçili Olanı Ekle >"_s);
    m_addAllButton = ui::button(distributionWizardNames::addAllButton, u"Hepsini Ekle >>>"_s);
    m_removeButton = ui::button(distributionWizardNames::removeButton, u"< Seçili Olanı Çıkart"_s);
    m_removeAllButton = ui::button(distributionWizardNames::removeAllButton, u"<<< Hepsini Çıkart"_s);

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group(u"Dağıtıma Girecekler"_s, {m_wholeClass, m_pickStudents}));
    layout->addWidget(m_addButton);
    layout->addWidget(m_addAllButton);
    // The index runs from 0 and the names from 1, so the first button is "seviye1_ekle". Captions
    // stay empty here, because the levels are not known until the class list is filled.
    for (int i = 0; i < levelButtonCount; ++i) {
        m_addLevelButtons[i] = ui::button(distributionWizardNames::addLevelButton(i + 1), {});
        // Hidden explicitly, so that showing the page does not bring up blank buttons;
        // showLevelButtons reveals those that have a level.
        m_addLevelButtons[i]->hide();
        layout->addWidget(m_addLevelButtons[i]);
    }
    layout->addSpacing(16);
    layout->addWidget(m_removeButton);
    layout->addWidget(m_removeAllButton);
    // The removing buttons mirror the adding ones, but follow the levels in the chosen list. They
    // first appear once a class has been added.
    for (int i = 0; i < levelButtonCount; ++i) {
        m_removeLevelButtons[i] = ui::button(distributionWizardNames::removeLevelButton(i + 1), {});
        m_removeLevelButtons[i]->hide();
        layout->addWidget(m_removeLevelButtons[i]);
    }
    // Takes up the spare height, so the buttons stay together at the top however many levels are
    // shown.
    layout->addStretch();
    return column;
}

QWidget *DistributionWizard::classStep()
{
    // Column 0 is the level and column 1 the branch. The wizard reads rows by these indexes, so
    // the headings cannot be reordered without changing it too.
    m_classList = listView(distributionWizardNames::classList, u"Sınıflar"_s, {u"Sınıf"_s, u"Şube"_s});
    QLabel *hint = ui::label(u"Label1"_s, u"CTRL veya Shift İle Çoklu Seçim Yapabilirsiniz"_s);
    hint->setStyleSheet(red);
    // Unwrapped, the hint would force the left column to be at least as wide as its full sentence.
    hint->setWordWrap(true);
    auto *left = new QVBoxLayout;
    left->addWidget(m_classList);
    left->addWidget(hint);

    QWidget *middle = levelButtons();

    // The first two columns match those of m_classList, which lets rows go back by copying texts 0
    // and 1. The last two are the class size and how many of its students take part.
    m_chosenClasses = listView(distributionWizardNames::chosenClasses, u"Dağıtılacak Sınıflar"_s,
        {u"Sınıf"_s, u"Şube"_s, u"Mevcut"_s, u"Girecek Öğrenci Sayısı"_s});
    auto *counts = new QGridLayout;
    // The dots stand until showClassTotals first runs. Just the value label is kept, as the
    // caption never changes.
    m_exemptCount
        = addPair(counts, u"sLabel2"_s, u"Muaf Öğrenci Sayısı"_s, distributionWizardNames::exemptCount, u"..."_s).value;
    m_takingPartCount
        = addPair(counts, u"sLabel3"_s, u"Girecek Öğrenci Sayısı"_s, distributionWizardNames::takingPartCount, u"..."_s)
              .value;
    m_classCount
        = addPair(counts, u"sLabel1"_s, u"Toplam Sınıf Sayısı"_s, distributionWizardNames::classCount, u"..."_s).value;
    m_studentCount
        = addPair(counts, u"sLabel4"_s, u"Toplam Öğrenci Sayısı"_s, distributionWizardNames::studentCount, u"..."_s)
              .value;
    counts->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_chosenClasses);
    right->addLayout(counts);

    auto *page = new QWidget;
    page->setObjectName(u"adim1"_s);
    auto *row = new QHBoxLayout(page);
    // Stretch 2 against 3 gives the chosen list more room for its two extra columns: of 1000
    // pixels left beside the buttons, about 400 go to the left and 600 to the right. The middle
    // column has no stretch and keeps its natural width.
    row->addLayout(left, 2);
    row->addWidget(middle);
    row->addLayout(right, 3);
    return page;
}

QWidget *DistributionWizard::hallStep()
{
    // Columns are number, place and capacity. The capacity is read back from column 2 as the open
    // seats when halls are added by capacity.
    m_hallList
        = listView(distributionWizardNames::hallList, u"Salonlar"_s, {u"No"_s, u"Salon Yeri"_s, u"Kapasitesi"_s});
    m_addHallButton = ui::button(distributionWizardNames::addHallButton, u"Seçili Olanı Ekle >"_s);
    m_addAllHallsButton = ui::button(distributionWizardNames::addAllHallsButton, u"Hepsini Ekle >>>"_s);
    m_removeHallButton = ui::button(distributionWizardNames::removeHallButton, u"< Seçili Olanı Çıkart"_s);
    m_removeAllHallsButton = ui::button(u"salon_hepsini_cikart"_s, u"<<< Hepsini Çıkart"_s);

    QLabel *heading = ui::label(u"sLabelFX1"_s, u"Salonda Kullanılacak Yer Sayısı"_s);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    m_byCapacity = ui::radio(u"kapasite_kadar"_s, u"Kapasite kadar"_s);
    // The starting choice. The seat box and its arrows are disabled below to agree with it, since
    // useHallCapacity runs on a click and not for this call.
    m_byCapacity->setChecked(true);
    m_byTypedCount = ui::radio(distributionWizardNames::byTypedCount, u"Ben Ayarlayacağım"_s);
    m_seatCount = ui::numberBox(distributionWizardNames::seatCount);
    // A starting number, so switching to a typed count works at once. The user can still empty the
    // box, which addChosenHalls checks for.
    m_seatCount->setText(u"20"_s);
    // The heading is not tied to the box as its label, so a screen reader gets the name from here.
    m_seatCount->setAccessibleName(heading->text());
    m_seatCount->setMaximumWidth(60);
    m_seatCount->setEnabled(false);
    m_seatCountUpDown = new WizardUpDown(u"sdos_updown"_s, m_seatCount, 1, 72);
    m_seatCountUpDown->setEnabled(false);
    // The box gives the two radio buttons a parent of their own, apart from the other controls of
    // the page.
    auto *seats = new QGroupBox;
    auto *seatsLayout = new QGridLayout(seats);
    seatsLayout->addWidget(heading, 0, 0, 1, 3);
    seatsLayout->addWidget(m_byCapacity, 1, 0, 1, 3);
    seatsLayout->addWidget(m_byTypedCount, 2, 0, 1, 3);
    seatsLayout->addWidget(m_seatCount, 3, 0);
    seatsLayout->addWidget(m_seatCountUpDown, 3, 1);
    // The empty third column takes the spare width, so the number and its arrows stay side by side
    // at the left.
    seatsLayout->setColumnStretch(2, 1);

    auto *middle = new QVBoxLayout;
    middle->addWidget(m_addHallButton);
    middle->addWidget(m_addAllHallsButton);
    middle->addWidget(m_removeHallButton);
    middle->addWidget(m_removeAllHallsButton);
    middle->addWidget(seats);
    middle->addStretch();

    // The first three columns repeat those of m_hallList, so a hall can return by copying them.
    // The fourth, the open seats, exists just here and is what the hall contributes to the total
    // of usable seats.
    m_chosenHalls = listView(distributionWizardNames::chosenHalls, u"Dağıtılacak Salonlar"_s,
        {u"No"_s, u"Salon Yeri"_s, u"Kapasitesi"_s, u"Açık Yer Sayısı"_s});
    auto *counts = new QGridLayout;
    // These begin at 0, which is already right for an empty list of chosen halls.
    m_hallCount
        = addPair(counts, u"sLabel6"_s, u"Toplam Salon Sayısı"_s, distributionWizardNames::hallCount, u"0"_s).value;
    m_hallCapacity
        = addPair(counts, u"sLabel7"_s, u"Toplam Kapasite"_s, distributionWizardNames::hallCapacity, u"0"_s).value;
    m_openSeats = addPair(
        counts, u"sLabel5"_s, u"Toplam Kullanıma Açık Yer Sayısı"_s, distributionWizardNames::openSeats, u"0"_s)
                      .value;
    counts->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_chosenHalls);
    right->addLayout(counts);

    auto *page = new QWidget;
    page->setObjectName(u"adim2"_s);
    auto *row = new QHBoxLayout(page);
    row->addWidget(m_hallList, 2);
    row->addLayout(middle);
    row->addLayout(right, 3);
    return page;
}

QWidget *DistributionWizard::settingsStep()
{
    auto *totals = new QGridLayout;
    // The summary labels are filled by the same calls that update the first two steps, so they are
    // current before this page is first opened.
    m_summaryHallCount = addPair(totals, u"sLabel9"_s, u"Toplam Salon Sayısı"_s, u"tss"_s, u"0"_s).value;
    m_summaryCapacity = addPair(totals, u"sLabel10"_s, u"Toplam Kapasite"_s, u"tkps"_s, u"0"_s).value;
    m_summaryOpenSeats = addPair(totals, u"sLabel8"_s, u"Toplam Kullanıma Açık Yer Sayısı"_s,
        distributionWizardNames::summaryOpenSeats, u"0"_s, Bold::Value)
                             .value;
    m_summaryExempt = addPair(totals, u"sLabel15"_s, u"Muaf Öğrenci Sayısı"_s, u"mos"_s, u"0"_s).value;
    m_summaryTakingPart = addPair(
        totals, u"sLabel16"_s, u"Girecek Öğrenci Sayısı"_s, distributionWizardNames::summaryTakingPart, u"0"_s)
                              .value;
    m_summaryClassCount = addPair(totals, u"sLabel14"_s, u"Toplam Sınıf Sayısı"_s, u"toss"_s, u"0"_s).value;
    m_summaryStudents = addPair(totals, u"sLabel20"_s, u"Toplam Öğrenci Sayısı"_s, u"toos"_s, u"0"_s, Bold::Both).value;
    totals->setColumnStretch(1, 1);
    auto *totalsBox = new QGroupBox(u"Salonlar ve Öğrenciler"_s);
    totalsBox->setLayout(totals);

    auto *levels = new QGridLayout;
    // Creates the pairs "sev1" with "sev1_say", then "sev2" with "sev2_say", and so on. Here the
    // caption is kept as well as the value, because showLevelCounts writes the level into it.
    for (int i = 0; i < levelButtonCount; ++i) {
        const Pair pair = addPair(levels, u"sev%1"_s.arg(i + 1), u"..."_s, u"sev%1_say"_s.arg(i + 1), u"0"_s);
        m_levelCaptionLabels[i] = pair.caption;
        m_levelCountLabels[i] = pair.value;
    }
    levels->setColumnStretch(1, 1);
    auto *levelsBox = new QGroupBox(u"Seviyeler"_s);
    levelsBox->setLayout(levels);

    auto *left = new QVBoxLayout;
    left->addWidget(totalsBox);
    left->addWidget(levelsBox);
    left->addStretch();

    QLabel *nameLabel = ui::label(u"Label12"_s, u"Dağıtım İsmi Yazınız"_s);
    m_distributionName = ui::textBox(distributionWizardNames::distributionName);
    nameLabel->setBuddy(m_distributionName);
    m_genderGrouped = ui::radio(u"tek_cinsiyet"_s, u"Kız-Kız / Erkek - Erkek"_s);
    m_mixed = ui::radio(u"RadioButton3"_s, u"Karışık"_s);
    // Mixed seating is the default. Both radio buttons go into one group box further down, which
    // is what makes them exclude each other.
    m_mixed->setChecked(true);
    m_newMethod = new QCheckBox(u"Yeni Yönteme Göre Dağıt"_s);
    m_newMethod->setObjectName(distributionWizardNames::newMethod);
    m_neighbourRule = new QCheckBox(u"Komşu Kuralına Göre Yerleştir"_s);
    m_neighbourRule->setObjectName(distributionWizardNames::neighbourRule);
    m_neighbourRule->setToolTip(u"Öğrenciler, aynı seviyeden öğrenciler yan yana, önlü arkalı veya çapraz "
                                "oturmayacak biçimde seçili salonların bütün yerlerine dağıtılır; boş yerler de "
                                "araya girer."_s);
    // Needs the neighbour rule: showEarlierChoice keeps this box disabled until that one is
    // ticked.
    m_earlierRule = new QCheckBox(u"Önceki Sınavdan Farklı Yer"_s);
    m_earlierRule->setObjectName(distributionWizardNames::earlierRule);
    m_earlierRule->setToolTip(u"Komşu kuralından sonra: hiçbir öğrenci önceki dağıtımdaki yerine, olabildiğince "
                              "aynı salona ve eski komşusunun yanına oturmaz."_s);
    // Left empty here; refreshOnShow fills it with the names in the store.
    m_earlierDistribution = ui::fixedList(distributionWizardNames::earlierDistribution, {});
    QLabel *earlierLabel = ui::labelFor(u"Önceki Dağıtım"_s, m_earlierDistribution);
    // Connected to toggled and not clicked, so the dependent controls also follow a change made by
    // code.
    connect(m_neighbourRule, &QCheckBox::toggled, this, &DistributionWizard::showEarlierChoice);
    connect(m_earlierRule, &QCheckBox::toggled, this, &DistributionWizard::showEarlierChoice);
    // Called once by hand, because unticked new boxes send no signal. It must come after the
    // earlier rule box and the list are created, as it sets the state of both.
    showEarlierChoice();
    // Independent of the other rules, so it stays enabled throughout. It reaches the run as
    // nearestAllowed.
    m_nearestSeat = new QCheckBox(u"Yakın Olan En İyi Yer"_s);
    m_nearestSeat->setObjectName(distributionWizardNames::nearestSeat);
    m_nearestSeat->setToolTip(
        u"Özel düzenlemesi karşılanamayan öğrenci dağıtımı durdurmaz: en yakın yere oturtulur ve bitiş "
        "iletisinde adıyla yazılır."_s);
    m_everyOtherSeat = new QCheckBox(u"Bir Boş Bir Dolu"_s);
    m_everyOtherSeat->setObjectName(u"bir_bos_bir_dolu"_s);
    m_everyOtherSeat->setToolTip(
        u"Her öğrencinin yanındaki sıra boş kalır; salonlar en çok yarısı kadar öğrenci alır."_s);
    m_startButton = ui::button(distributionWizardNames::startButton, u"Dağıtım İşlemini Başlat"_s);
    m_startButton->setStyleSheet(red);
    // The upper bar follows the classes and the lower one the students; the progress hook of
    // startDistribution moves both together.
    m_classProgress = ui::progressBar(distributionWizardNames::classProgress);
    m_classProgress->setAccessibleName(u"Sınıflar"_s);
    m_studentProgress = ui::progressBar(distributionWizardNames::studentProgress);
    m_studentProgress->setAccessibleName(u"Sınıfın öğrencileri"_s);
    // Shows the text of the current stage, while m_seatedCount at the other end of the line shows
    // the running number. Both keep their last text after a run.
    m_stepState = ui::label(distributionWizardNames::stepState, u"..."_s);
    m_seatedCount = ui::label(distributionWizardNames::seatedCount, u"..."_s);

    auto *right = new QVBoxLayout;
    right->addWidget(nameLabel);
    right->addWidget(m_distributionName);
    right->addWidget(group(u"Sıralama"_s, {m_genderGrouped, m_mixed}));
    right->addWidget(m_newMethod);
    right->addWidget(m_neighbourRule);
    right->addWidget(m_earlierRule);
    // The caption and the list stand directly below the check box that enables the list, so the
    // dependence can be seen.
    right->addWidget(earlierLabel);
    right->addWidget(m_earlierDistribution);
    right->addWidget(m_everyOtherSeat);
    right->addWidget(m_nearestSeat);
    right->addWidget(m_startButton);
    right->addWidget(m_classProgress);
    right->addWidget(m_studentProgress);
    auto *state = new QHBoxLayout;
    state->addWidget(m_stepState);
    state->addStretch();
    state->addWidget(m_seatedCount);
    right->addLayout(state);
    right->addStretch();

    auto *page = new QWidget;
    page->setObjectName(distributionWizardNames::runStep);
    auto *row = new QHBoxLayout(page);
    // Equal stretch gives the summary and the settings half of the page each.
    row->addLayout(left, 1);
    row->addLayout(right, 1);
    return page;
}

} // namespace korvel::distribution
