/*
 * Tests which seats of a hall get a paper and on which printer. A selection holds the rows of the
 * hall on screen with their ticks, plus the state of five toggle buttons; presses and runs change
 * ticks and toggles together, and tickedSeats or selectForRun reads out the seats. hallsOfRun is
 * separate from that: it works from the kind of run, the number of halls and the settings alone.
 */
#include "exampapers/SelectiveExamPapers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::exampapers;

namespace {

// Seat 1 9/A, 2 10/B, 3 an empty seat of 10/YOK, 4 12/C, 5 a real student
// whose name begins with "BOŞ", 6 11/D (listed below), 7 a class without "/".
SelectiveSelection hall()
{
    SelectiveSelection selection;
    selection.showHall({
        {1, u"9/A"_s, u"101"_s, u"AHMET DOKUZ"_s},
        {2, u"10/B"_s, u"201"_s, u"ZEYNEP ONUNCU"_s},
        {3, u"10/YOK"_s, u"10001"_s, u"BOŞ BOŞ"_s},
        {4, u"12/C"_s, u"301"_s, u"AYŞE ONİKİ"_s},
        {5, u"12/C"_s, u"302"_s, u"BOŞTAN ALİ"_s},
        {6, u"11/D"_s, u"401"_s, u"CAN ONBİR"_s},
        {7, u"9A"_s, u"501"_s, u"EKİN DOKUZA"_s},
    });
    return selection;
}

QList<int> seatsOf(const QList<SeatToPrint> &seats)
{
    QList<int> out;
    for (const SeatToPrint &seat : seats)
        out.append(seat.seat);
    return out;
}

// The captions of "Boşları …" and the four grade buttons, joined by " | ".
QString captions(const SelectiveSelection &selection)
{
    // Index 0 to 3 stands for grades 9 to 12, here and in toggleGrade.
    QStringList out{emptySeatsCaption(selection.emptySeats)};
    for (int g = 0; g < 4; ++g)
        out.append(gradeCaption(g, selection.grades[g]));
    return out.join(u" | "_s);
}

// A caption names what the next press will do, not what is ticked now. Boşları starts at Kaldır
// although nothing is ticked.
const QString atFirst
    = u"Boşları Kaldır | 9. Sınıfları Seç | 10. Sınıfları Seç | 11. Sınıfları Seç | 12. Sınıfları Seç"_s;
const QString afterTickAll
    = u"Boşları Kaldır | 9. Sınıfları Kaldır | 10. Sınıfları Kaldır | 11. Sınıfları Kaldır | 12. Sınıfları Kaldır"_s;

TEST(SelectiveExamPapers, ToggleButtonsTickByTheirStateAndTheirCaptionsFollow)
{
    using Press = std::function<void(SelectiveSelection &)>;
    const Press all = [](SelectiveSelection &s) { tickAll(s); };
    const Press clear = [](SelectiveSelection &s) { clearAll(s); };
    const Press empty = [](SelectiveSelection &s) { toggleEmptySeats(s); };
    // The inner lambda copies g, because the parameter is gone by the time the press is run.
    const auto grade = [](int g) { return Press([g](SelectiveSelection &s) { toggleGrade(s, g); }); };
    // Each press acts by the button's state and then flips it, without looking at the ticks. For
    // Boşları, the first press unticks nothing and turns to Seç, the second ticks seat 3 and turns
    // back to Kaldır. Seat 7, class 9A, has no level before a slash, so only Tümünü Seç ticks it.
    const struct
    {
        const char *what;
        QList<Press> presses;
        QList<int> ticked;
        QString captions;
    } cases[] = {
        {"at first nothing is ticked", {}, {}, atFirst},
        {"the first press of Boşları unticks (nothing ticked yet)", {empty}, {},
            u"Boşları Seç | 9. Sınıfları Seç | 10. Sınıfları Seç | 11. Sınıfları Seç | 12. Sınıfları Seç"_s},
        {"the second ticks only BOŞ BOŞ, not a name beginning with BOŞ", {empty, empty}, {3}, atFirst},
        {"Tümünü Seç ticks every row", {all}, {1, 2, 3, 4, 5, 6, 7}, afterTickAll},
        {"a grade after Tümünü Seç unticks it, its placeholders too", {all, grade(1)}, {1, 4, 5, 6, 7},
            u"Boşları Kaldır | 9. Sınıfları Kaldır | 10. Sınıfları Seç | 11. Sınıfları Kaldır | 12. Sınıfları Kaldır"_s},
        {"pressed again it ticks them", {all, grade(1), grade(1)}, {1, 2, 3, 4, 5, 6, 7}, afterTickAll},
        {"grade 9 is the level 9, not a name beginning with 9", {grade(0)}, {1},
            u"Boşları Kaldır | 9. Sınıfları Kaldır | 10. Sınıfları Seç | 11. Sınıfları Seç | 12. Sınıfları Seç"_s},
        {"Tümünü Temizle resets the grades, Boşları keeps its caption", {empty, grade(3), clear}, {},
            u"Boşları Seç | 9. Sınıfları Seç | 10. Sınıfları Seç | 11. Sınıfları Seç | 12. Sınıfları Seç"_s},
        {"Tümünü Seç sets Boşları back to Kaldır", {empty, all}, {1, 2, 3, 4, 5, 6, 7}, afterTickAll},
    };
    for (const auto &c : cases) {
        // A fresh hall for each case, since presses change the selection.
        SelectiveSelection selection = hall();
        for (const Press &press : c.presses)
            press(selection);
        EXPECT_EQ(seatsOf(tickedSeats(selection)), c.ticked) << c.what;
        EXPECT_EQ(captions(selection), c.captions) << c.what;
    }
}

TEST(SelectiveExamPapers, EachRunTicksAndPrintsItsSeatsOfAHall)
{
    SelectiveRunSettings listed;
    listed.listedNumbers = {u"401"_s, u"999"_s};
    // Each copy keeps what was set before it, so the listed numbers still hold in both leaveOut
    // cases. 999 is nobody's number in this hall.
    SelectiveRunSettings leaveOut12 = listed;
    leaveOut12.leaveOut12 = true;
    SelectiveRunSettings leaveOutBoth = leaveOut12;
    leaveOutBoth.leaveOut11 = true;
    SelectiveRunSettings chosen;
    chosen.chosenClass = u"12/C"_s;
    SelectiveRunSettings noClass;
    noClass.chosenClass = u"12/c"_s; // compared exactly

    // Seats 2 and 6 are ticked by hand beforehand. Bütün Salonlar ticks the hall afresh: seven
    // rows, less the empty seat 3 and seat 6 with the listed number 401, give 1, 2, 4, 5, 7;
    // leaving out grade 12 takes 4 and 5. Leaving out grade 11 too changes only its caption, as
    // seat 6 was already out. Listedeki adds nothing, because 401 is ticked by hand already.
    const struct
    {
        const char *what;
        SelectiveRun run;
        SelectiveRunSettings settings;
        QList<int> printed;
        QString captions;
    } cases[] = {
        {"Seçili Olanları: the ticks as they are", SelectiveRun::Ticked, {}, {2, 6}, atFirst},
        {"Grup: every row, empty seats included", SelectiveRun::Groups, {}, {1, 2, 3, 4, 5, 6, 7}, afterTickAll},
        {"Listedeki: the listed numbers ticked as well", SelectiveRun::Listed, listed, {2, 6}, atFirst},
        {"Bütün Salonlar: no empty seat and no listed number", SelectiveRun::AllHalls, listed, {1, 2, 4, 5, 7},
            u"Boşları Seç | 9. Sınıfları Kaldır | 10. Sınıfları Kaldır | 11. Sınıfları Kaldır | 12. Sınıfları Kaldır"_s},
        {"Bütün Salonlar without grade 12", SelectiveRun::AllHalls, leaveOut12, {1, 2, 7},
            u"Boşları Seç | 9. Sınıfları Kaldır | 10. Sınıfları Kaldır | 11. Sınıfları Kaldır | 12. Sınıfları Seç"_s},
        {"Bütün Salonlar without 11 and 12", SelectiveRun::AllHalls, leaveOutBoth, {1, 2, 7},
            u"Boşları Seç | 9. Sınıfları Kaldır | 10. Sınıfları Kaldır | 11. Sınıfları Seç | 12. Sınıfları Seç"_s},
        {"Seçili Sınıf: that class ticked as well", SelectiveRun::ChosenClass, chosen, {2, 4, 5, 6}, atFirst},
        {"Seçili Sınıf: no class of that exact name", SelectiveRun::ChosenClass, noClass, {2, 6}, atFirst},
    };
    for (const auto &c : cases) {
        SelectiveSelection selection = hall();
        // Rows count from 0, so this is seat 2 and the next one seat 6.
        selection.rows[1].ticked = true; // ticked by hand
        selection.rows[5].ticked = true;
        EXPECT_EQ(seatsOf(selectForRun(selection, c.run, c.settings)), c.printed) << c.what;
        EXPECT_EQ(captions(selection), c.captions) << c.what;
    }
}

TEST(SelectiveExamPapers, GroupsGiveOddSeatsExam1AndEvenSeatsExam2)
{
    SelectiveSelection selection = hall();
    QStringList exams;
    for (const SeatToPrint &seat : selectForRun(selection, SelectiveRun::Groups, {}))
        exams.append(QString::number(seat.seat) + u':' + seat.examNumber);
    EXPECT_EQ(exams, (QStringList{u"1:1"_s, u"2:2"_s, u"3:1"_s, u"4:2"_s, u"5:1"_s, u"6:2"_s, u"7:1"_s}));
    // Runs on the same selection after Groups, so an exam number kept in it would show up here.
    for (const SeatToPrint &seat : selectForRun(selection, SelectiveRun::Ticked, {}))
        EXPECT_TRUE(seat.examNumber.isEmpty()) << "only Grup gives an exam number";
}

TEST(SelectiveExamPapers, HallsOfEachRunAndThePrinterRotation)
{
    const auto settings = [](int first, QList<bool> printers) {
        SelectiveRunSettings s;
        s.firstHall = first;
        s.tickedPrinters = std::move(printers);
        return s;
    };
    // Halls and printers count from 0 in the results. No printer value means that the run uses the
    // highlighted one, while -1 comes from a rotation with nothing ticked. With devam at hall 2
    // and printers 0 and 2 ticked, hall 2 gets printer 0 and hall 3 printer 2: devam skips halls,
    // not printers.
    const struct
    {
        const char *what;
        SelectiveRun run;
        int halls;
        SelectiveRunSettings settings;
        QList<HallOfRun> expected;
    } cases[] = {
        {"Seçili Olanları prints the hall on screen", SelectiveRun::Ticked, 3, settings(0, {true}), {}},
        {"Grup too", SelectiveRun::Groups, 3, settings(1, {true}), {}},
        {"Listedeki from devam on, highlighted printer", SelectiveRun::Listed, 3, settings(1, {true}),
            {{1, std::nullopt}, {2, std::nullopt}}},
        {"Listedeki with devam past the last hall", SelectiveRun::Listed, 3, settings(3, {}), {}},
        {"Seçili Sınıf in every hall whatever devam says", SelectiveRun::ChosenClass, 2, settings(5, {}),
            {{0, std::nullopt}, {1, std::nullopt}}},
        {"Bütün Salonlar over printers 1, 2, 3 and 1 again", SelectiveRun::AllHalls, 4, settings(0, {true, true, true}),
            {{0, 0}, {1, 1}, {2, 2}, {3, 0}}},
        {"only the last printer ticked", SelectiveRun::AllHalls, 3, settings(0, {false, false, true}),
            {{0, 2}, {1, 2}, {2, 2}}},
        {"the rotation starts at the top whatever devam says", SelectiveRun::AllHalls, 4,
            settings(2, {true, false, true}), {{2, 0}, {3, 2}}},
        {"none ticked: the default printer", SelectiveRun::AllHalls, 2, settings(0, {false, false}),
            {{0, -1}, {1, -1}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hallsOfRun(c.run, c.halls, c.settings), c.expected) << c.what;
}

TEST(SelectiveExamPapers, AnotherHallComesUntickedAndKeepsTheToggles)
{
    SelectiveSelection selection = hall();
    selectForRun(selection, SelectiveRun::AllHalls, {});
    // The last field marks the new row as ticked, and showHall has to drop that. The toggles stay
    // as Bütün Salonlar left them: Boşları at Tick, grade 10 at Untick.
    selection.showHall({{1, u"10/A"_s, u"601"_s, u"YENİ SALON"_s, true}});
    EXPECT_TRUE(tickedSeats(selection).isEmpty());
    EXPECT_EQ(selection.emptySeats, Toggle::Tick);
    EXPECT_EQ(selection.grades[1], Toggle::Untick);
}

} // namespace
