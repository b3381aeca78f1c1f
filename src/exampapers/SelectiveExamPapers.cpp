/*
 * Keeps the ticks of one hall's student list and works out from them what a print run prints. The
 * button functions change rows through tickRows, and the toggles remember what their next press
 * does. A run through the hall list takes its halls and printers from hallsOfRun; selectForRun
 * then sets the ticks of one hall's rows and reads the seats back through tickedSeats. Listed and
 * ChosenClass add ticks without clearing any, so the rows should come in unticked, as showHall
 * leaves them.
 */
#include "exampapers/SelectiveExamPapers.h"

#include "exampapers/PrinterRotation.h"
#include "registry/ClassName.h"
#include "registry/Placeholders.h"
#include "store/Rows.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

// Rows that are not wanted keep their tick, so calls in a row build on each other.
void tickRows(SelectiveSelection &selection, const std::function<bool(const SelectiveRow &)> &wanted, bool ticked)
{
    for (SelectiveRow &row : selection.rows) {
        if (wanted(row))
            row.ticked = ticked;
    }
}

// Gives the action of this press and stores the opposite for the next one: a toggle at Untick
// returns Untick and is left at Tick.
Toggle pressed(Toggle &toggle)
{
    const Toggle now = toggle;
    toggle = now == Toggle::Tick ? Toggle::Untick : Toggle::Tick;
    return now;
}

} // namespace

void SelectiveSelection::showHall(QList<SelectiveRow> hallRows)
{
    rows = std::move(hallRows);
    for (SelectiveRow &row : rows)
        row.ticked = false;
}

QList<SelectiveRow> selectiveRows(const store::Rows &rows)
{
    QList<SelectiveRow> out;
    for (int i = 0; i < rows.recordCount(); ++i) {
        // A seat text that is not a number becomes seat 0.
        out.append({rows.textAt(i, u"yer_no"_s).toInt(), rows.textAt(i, u"sinif"_s), rows.textAt(i, u"ogr_no"_s),
            rows.textAt(i, u"ogr_adi"_s), false});
    }
    return out;
}

QString emptySeatsCaption(Toggle next)
{
    return next == Toggle::Tick ? u"Boşları Seç"_s : u"Boşları Kaldır"_s;
}

QString gradeCaption(int gradeIndex, Toggle next)
{
    return QString::number(registry::schoolGrades[gradeIndex])
        + (next == Toggle::Tick ? u". Sınıfları Seç"_s : u". Sınıfları Kaldır"_s);
}

void tickAll(SelectiveSelection &selection)
{
    tickRows(
        selection, [](const SelectiveRow &) { return true; }, true);
    // With the whole list ticked, a further press can only take rows away, so the toggles must
    // offer that.
    selection.grades.fill(Toggle::Untick);
    selection.emptySeats = Toggle::Untick;
}

void clearAll(SelectiveSelection &selection)
{
    tickRows(
        selection, [](const SelectiveRow &) { return true; }, false);
    selection.grades.fill(Toggle::Tick);
}

void toggleEmptySeats(SelectiveSelection &selection)
{
    const bool tick = pressed(selection.emptySeats) == Toggle::Tick;
    tickRows(
        selection, [](const SelectiveRow &row) { return registry::isPlaceholderSeat(row.studentName); }, tick);
}

void toggleGrade(SelectiveSelection &selection, int gradeIndex)
{
    const bool tick = pressed(selection.grades[gradeIndex]) == Toggle::Tick;
    const int grade = registry::schoolGrades[gradeIndex];
    // Rows whose class has no school grade match none of the four toggles and keep their ticks.
    tickRows(
        selection, [grade](const SelectiveRow &row) { return registry::gradeOf(row.className) == grade; }, tick);
}

void tickNumbers(SelectiveSelection &selection, const QStringList &numbers, bool ticked)
{
    tickRows(
        selection, [&numbers](const SelectiveRow &row) { return numbers.contains(row.studentNumber); }, ticked);
}

QList<SeatToPrint> tickedSeats(const SelectiveSelection &selection)
{
    QList<SeatToPrint> seats;
    for (const SelectiveRow &row : selection.rows) {
        if (row.ticked)
            seats.append({row.studentNumber, row.className, row.seat, {}});
    }
    return seats;
}

bool printsTheHallOnScreen(SelectiveRun run)
{
    return run == SelectiveRun::Ticked || run == SelectiveRun::Groups;
}

int printerLineOf(int highlighted, const QList<bool> &ticked)
{
    // With nothing highlighted (-1) and ticks false, true, true the result is 1; indexOf itself
    // gives -1 when none is ticked.
    return highlighted >= 0 ? highlighted : int(ticked.indexOf(true));
}

QList<HallOfRun> hallsOfRun(SelectiveRun run, int hallCount, const SelectiveRunSettings &settings)
{
    if (printsTheHallOnScreen(run))
        return {};
    const int first = run == SelectiveRun::ChosenClass ? 0 : settings.firstHall;
    PrinterRotation rotation(settings.tickedPrinters);
    QList<HallOfRun> halls;
    // With 5 halls and firstHall 3 the run takes positions 3 and 4; with firstHall 5 the loop does
    // not start.
    for (int position = first; position < hallCount; ++position) {
        HallOfRun hall{position, std::nullopt};
        // The rotation advances once per hall, whether or not that hall turns out to have seats to
        // print.
        if (run == SelectiveRun::AllHalls)
            hall.printerLine = rotation.next();
        halls.append(hall);
    }
    return halls;
}

QList<SeatToPrint> selectForRun(SelectiveSelection &selection, SelectiveRun run, const SelectiveRunSettings &settings)
{
    switch (run) {
    case SelectiveRun::Ticked:
        break;
    case SelectiveRun::Groups: {
        // The ticks on screen are overridden here, so rows the user had unticked are printed too.
        tickAll(selection);
        QList<SeatToPrint> seats = tickedSeats(selection);
        // Seat 7 gets exam 1 and seat 8 exam 2.
        for (SeatToPrint &seat : seats)
            seat.examNumber = seat.seat % 2 != 0 ? u"1"_s : u"2"_s;
        return seats;
    }
    case SelectiveRun::Listed:
        tickNumbers(selection, settings.listedNumbers, true);
        break;
    case SelectiveRun::AllHalls:
        // As pressing the buttons would: after "Tümünü Seç" each toggle unticks.
        tickAll(selection);
        // This press leaves the toggle at Tick. The tickAll at the start of the next hall puts it
        // back to Untick; without that, the second hall would have its empty seats ticked.
        toggleEmptySeats(selection);
        // Index 3 is grade 12 and index 2 is grade 11.
        if (settings.leaveOut12)
            toggleGrade(selection, 3);
        if (settings.leaveOut11)
            toggleGrade(selection, 2);
        // The same list that picks the students of a Listed run leaves them out here.
        tickNumbers(selection, settings.listedNumbers, false);
        break;
    case SelectiveRun::ChosenClass:
        tickRows(
            selection, [&settings](const SelectiveRow &row) { return row.className == settings.chosenClass; }, true);
        break;
    }
    return tickedSeats(selection);
}

QList<PdfStudent> tickedPdfStudents(const SelectiveSelection &selection)
{
    QList<PdfStudent> students;
    for (int i = 0; i < selection.rows.size(); ++i) {
        const SelectiveRow &row = selection.rows[i];
        // The position counts unticked rows too: with the middle one of three rows unticked, the
        // positions are 0 and 2.
        if (row.ticked)
            students.append({i, row.studentName, row.className, row.studentNumber, QString::number(row.seat)});
    }
    return students;
}

} // namespace korvel::exampapers
