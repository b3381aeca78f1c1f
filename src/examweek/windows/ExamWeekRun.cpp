/*
 * Runs the distribution of the week's sittings and makes the two prints of the week. A run reloads
 * the week, puts its clashes to the user, gathers the sittings with their halls into a request and
 * hands it to distributeWeek together with hooks. Through these hooks the run shows its progress,
 * hands events on and learns that a cancel was asked for; the flag they read is set by cancelRun.
 * The prints read the same loaded week, build into the one report member and deliver it as a
 * preview.
 */
#include "distribution/RankDraw.h"
#include "examweek/Clashes.h"
#include "examweek/DeskLabels.h"
#include "examweek/Programmes.h"
#include "examweek/WeekDistribution.h"
#include "examweek/windows/ExamWeekWindow.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassNames.h"
#include "store/Backups.h"
#include "store/SchoolName.h"
#include "ui/ProgressDisplay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

// The run of "Oturumları Dağıt" and the week's prints.

namespace korvel::examweek {

namespace {

const ui::Title weekTitle(u"Sınav Haftası"_s);

// While the sittings are made the window's thread hands events on between
// seats, so that the window repaints and "İptal" can be pressed; every other
// click, key and close is held back, so that no handler of this or another
// window runs in the middle of a sitting's transaction.
class OnlyCancelTakesInput final : public QObject
{
public:
    explicit OnlyCancelTakesInput(QObject *cancel)
        : m_cancel(cancel)
    {
        // A filter on the application object sees an event before its receiver does, in whichever
        // window of this thread that receiver is.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~OnlyCancelTakesInput() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Close:
            return receiver != m_cancel;
        default:
            // Paint, timer and other events not named above go on to their receivers, which keeps
            // the window drawn during the run.
            return false;
        }
    }

private:
    // Not owned; it is compared by address alone.
    QObject *m_cancel;
};

} // namespace

// Sorts the clashes into those that stop a run and those that are merely told. One stopping clash
// ends it with a message and no question; otherwise the user decides, and a week without clashes
// passes without being asked. It judges m_week as it stands, so refreshWeek has to come first.
bool ExamWeekWindow::clashesAllowRun()
{
    const QList<Clash> clashes = findClashes(
        m_week, {registry::classNamesWithoutEmptyName(store()), m_students, seatsBySitting(), m_mostInADay->value()});
    QStringList stopping;
    QStringList told;
    for (const Clash &clash : clashes)
        (stopsDistribution(clash.kind) ? stopping : told) << clash.text;
    if (!stopping.isEmpty()) {
        message(weekTitle,
            u"Oturumlar dağıtılmadı, önce şu çakışmaları giderin:\n"_s + stopping.join(u'\n')
                + u"\nHiçbir kayıt yapılmadı."_s);
        return false;
    }
    return told.isEmpty()
        || ask(weekTitle,
            u"Sınav haftasında şu çakışmalar var:\n"_s + told.join(u'\n') + u"\n\nOturumlar yine de dağıtılsın mı?"_s);
}

// The cancel button goes the opposite way to the locked controls: it can be pressed during a run
// and at no other time.
void ExamWeekWindow::setRunning(bool running)
{
    for (QWidget *widget : m_lockedWhileRunning)
        widget->setEnabled(!running);
    m_cancelButton->setEnabled(running);
}

void ExamWeekWindow::distributeSittings()
{
    // The calendar and the halls may have changed since the window was filled, so the run starts
    // from what the store holds now.
    refreshWeek();
    if (m_week.isEmpty()) {
        message(weekTitle,
            u"Sınav takviminde oturum yok: önce \"Sınav Takvimi Oluştur\" penceresinde sınavları ve "
            "onlara giren düzeyleri ya da sınıfları kaydedin."_s);
        return;
    }
    if (!clashesAllowRun())
        return;
    WeekRequest request;
    // Each sitting travels with its own halls, those the user unticked for it already taken out.
    for (const Sitting &sitting : m_week)
        request.sittings.append({sitting, hallsOf(sitting)});
    request.everyOtherSeat = m_everyOtherSeat->isChecked();
    request.remake = m_remake->isChecked();
    request.nearestAllowed = m_nearestSeat->isChecked();
    // A remake deletes earlier distributions, so it needs a second consent. The backup comes after
    // the answer, so that a refusal makes none, and before the run, so that it holds the old
    // distributions.
    if (request.remake) {
        if (!ask(weekTitle,
                u"Daha önce dağıtılmış oturumların dağıtımları silinip yeniden yapılacak. Önce "
                "veritabanının yedeği alınacak. Devam edilsin mi?"_s)) {
            message(u"İşlem İptal Edildi."_s);
            return;
        }
        services().backups.before(u"Oturumları yeniden dağıtma"_s)->commit();
    }

    // A cancel of the run before would otherwise still stand and stop this one.
    m_cancelRequested = false;
    setRunning(true);
    WeekHooks hooks;
    hooks.starting = [this](int index, int total, const QString &name) {
        // The share of sittings already behind: with 4 sittings the bar shows 0, 25, 50 and 75 as
        // they start, and reaches 100 after the run.
        m_progress->setValue(index * 100 / total);
        // The name goes in last, so that a percent sign in it is not taken for a place marker.
        m_step->setText(u"%1 / %2: %3"_s.arg(index + 1).arg(total).arg(name));
        ui::repaintAtPace(this);
        QCoreApplication::processEvents();
    };
    // Reads the member at each call, so a cancel that arrives while events are handed on is seen
    // by the run under way.
    hooks.cancelled = [this] { return m_cancelRequested; };
    hooks.working = [] { QCoreApplication::processEvents(); };
    distribution::RankDraw ranks(services().seed());
    WeekResult result;
    try {
        // Lives until the try block is left, by return or by exception, so the filter is gone
        // before the closing message needs its click.
        const OnlyCancelTakesInput onlyCancel(m_cancelButton);
        result = distributeWeek(
            store(), request, [&ranks] { return ranks.next(); }, hooks);
    } catch (...) {
        // The exception goes on to the caller, but not before the controls are unlocked and the
        // list is read again; otherwise the window would stay locked.
        setRunning(false);
        refreshWeek();
        throw;
    }
    setRunning(false);
    // After a cancel the bar stays where the run stopped.
    m_progress->setValue(result.cancelled ? m_progress->value() : 100);
    m_step->clear();
    refreshWeek();
    message(weekTitle, result.message(request.sittings.size()));
}

void ExamWeekWindow::cancelRun()
{
    // Raises the flag and returns; the run is still on the stack beneath this call and ends later,
    // when it asks hooks.cancelled.
    m_cancelRequested = true;
    m_step->setText(m_step->text() + u" (bu oturumdan sonra durulacak)"_s);
}

void ExamWeekWindow::printProgrammes()
{
    refreshWeek();
    QStringList classes;
    // The entry for all classes becomes the full list of names, a single class a list of one, and
    // an empty box an empty list, which ends in the message below.
    if (prints::isHepsi(m_programmeClass))
        classes = registry::classNamesWithoutEmptyName(store());
    else if (!m_programmeClass->currentText().isEmpty())
        classes << m_programmeClass->currentText();
    if (classes.isEmpty()) {
        message(weekTitle, u"Programı yazdırılacak sınıfı seçin."_s);
        return;
    }
    QList<StudentProgramme> programmes;
    for (const QString &name : classes) {
        const QList<StudentProgramme> ofClass = classProgrammes(store(), m_week, name);
        for (const StudentProgramme &programme : ofClass) {
            // Students without an exam this week get no slip.
            if (!programme.lines.isEmpty())
                programmes << programme;
        }
    }
    if (programmes.isEmpty()) {
        message(weekTitle, u"Seçilen sınıfların öğrencileri bu haftanın hiçbir sınavına girmiyor."_s);
        return;
    }
    buildProgrammeSlips(m_report, store::schoolName(store()), programmes);
    prints::PrintEntry entry{prints::PrintKind::ExamProgramme, {}, {}, {}, u"Öğrenci Sınav Programı"_s, {}};
    prints::deliver(m_report, services(), prints::Output::Preview, entry);
}

void ExamWeekWindow::printLabels()
{
    // This points into m_week, so the week must not be reloaded before the last use of it below.
    const Sitting *sitting = chosenSitting();
    if (!sitting) {
        message(weekTitle, u"Etiketleri yazdırılacak oturumu seçin."_s);
        return;
    }
    // An empty hall name asks for the labels of all halls.
    const QString hall = prints::isHepsi(m_labelHall) ? QString() : m_labelHall->currentText();
    const QList<DeskLabel> labels = deskLabels(store(), sitting->distributionName(), hall);
    if (labels.isEmpty()) {
        message(weekTitle,
            u"\"%1\" oturumu henüz dağıtılmadı: önce \"Oturumları Dağıt\" ile dağıtın."_s.arg(sitting->when()));
        return;
    }
    // The list's rows have to keep the order of LabelSheet's values, since the row number is cast
    // to it. No choice, row -1, falls back to row 0.
    const auto sheet = LabelSheet(std::max(0, m_labelSheet->currentIndex()));
    const QStringList unreadable = buildDeskLabels(m_report, labels, sheet, m_photoFolder->text());
    QStringList halls;
    // Collects each hall once, in the order the labels bring them: labels in A, A, B give A, B.
    for (const DeskLabel &label : labels) {
        if (!halls.contains(label.hall))
            halls << label.hall;
    }
    prints::PrintEntry entry{
        prints::PrintKind::DeskLabels, sitting->distributionName(), halls, {}, u"Sıra Etiketleri"_s, {}};
    prints::deliver(m_report, services(), prints::Output::Preview, entry);
    // A photo that cannot be read does not hold up the print; the names are told after it has been
    // delivered.
    if (!unreadable.isEmpty()) {
        message(weekTitle,
            u"Şu öğrencilerin fotoğrafı okunamadığı için etiketleri fotoğrafsız hazırlandı:\n"_s
                + unreadable.join(u'\n'));
    }
}

void ExamWeekWindow::choosePhotoFolder()
{
    // An empty answer leaves the folder as it was.
    if (const QString folder = dialogs().chooseFolder(this, u"Bir Klasör Seç"_s); !folder.isEmpty())
        m_photoFolder->setText(folder);
}

} // namespace korvel::examweek
