#pragma once

#include "exampapers/PaperPdfExport.h"
#include "exampapers/SelectivePapers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korvel::store {
class Rows;
}

namespace korvel::exampapers {

// The rules of "Yazılı Kağıdı Seçimli Yazdır" without its window: which
// students of the hall on screen are ticked, what the toggle buttons do
// next, and which halls, students and printers each print run takes.

// One row of the hall's student list.
struct SelectiveRow
{
    int seat = 0; // "Yer No"
    QString className; // "Sınıfı"
    QString studentNumber; // "O.N."
    QString studentName; // "Öğrenci Adı Soyadı"
    bool ticked = false;
    bool operator==(const SelectiveRow &) const = default;
};

// What a toggle button does when pressed next; its caption says so.
enum class Toggle { Tick, Untick };

struct SelectiveSelection
{
    QList<SelectiveRow> rows;
    Toggle emptySeats = Toggle::Untick; // "Boşları Kaldır" at first
    std::array<Toggle, 4> grades{Toggle::Tick, Toggle::Tick, Toggle::Tick, Toggle::Tick}; // 9 to 12

    // The rows of another hall, all unticked; the toggles stay as they are.
    void showHall(QList<SelectiveRow> hallRows);
};

// The rows of a hall from its `tablo` rows (yer_no, sinif, ogr_no, ogr_adi), unticked.
QList<SelectiveRow> selectiveRows(const store::Rows &rows);

QString emptySeatsCaption(Toggle next); // "Boşları Seç" / "Boşları Kaldır"
QString gradeCaption(int gradeIndex, Toggle next); // "9. Sınıfları Seç" … "12. Sınıfları Kaldır"

// "Tümünü Seç": every row, and every toggle to untick.
void tickAll(SelectiveSelection &selection);
// "Tümünü Temizle": no row; the grade toggles to tick, the empty seats' stays.
void clearAll(SelectiveSelection &selection);
// "Boşları …": the placeholder seats (registry::isPlaceholderSeat).
void toggleEmptySeats(SelectiveSelection &selection);
// "N. Sınıfları …": the rows of one grade (registry::gradeOf), 0 for 9 … 3 for 12.
void toggleGrade(SelectiveSelection &selection, int gradeIndex);
// Ticks or unticks the rows whose "O.N." is one of these texts, exactly.
void tickNumbers(SelectiveSelection &selection, const QStringList &numbers, bool ticked);

// The ticked rows, top to bottom.
QList<SeatToPrint> tickedSeats(const SelectiveSelection &selection);

// The window's print runs ("Pdf Çıkart" takes the ticked rows as they are).
enum class SelectiveRun {
    Ticked, // "Seçili Olanları Yazdır": the hall on screen as ticked
    Groups, // "Grup Yazdır": every row of the hall on screen, odd seats exam 1, even seats exam 2
    Listed, // "Sadece Listedeki Öğrencileri Yazdır": the listed numbers, from the first hall on
    AllHalls, // "Bütün Salonlar Bütün Öğrenciler": all but empty seats, left-out grades and listed numbers
    ChosenClass, // "Seçili Sınıfı Yaz": one class, in every hall
};

struct SelectiveRunSettings
{
    QStringList listedNumbers; // `girmeyecekler_listesi`
    bool leaveOut11 = false; // `yazdirma_11`
    bool leaveOut12 = false; // `yazdirma_12`
    QString chosenClass; // `sinifsec_ismi`
    int firstHall = 0; // `devam`
    QList<bool> tickedPrinters; // the ticks of `prt`
};

// Whether the run prints the hall on screen rather than going through the
// hall list.
bool printsTheHallOnScreen(SelectiveRun run);

// One hall of a run through the hall list.
struct HallOfRun
{
    int position = 0; // in the hall list
    // "Bütün Salonlar": the line of `prt` the rotation gives (PrinterRotation),
    // -1 when no line is ticked (the default printer). The other runs: none,
    // the highlighted line.
    std::optional<int> printerLine;
    bool operator==(const HallOfRun &) const = default;
};

// The line of `prt` a job goes to outside the rotation: the highlighted
// line; without one, the first ticked line; -1 for neither (the default printer).
int printerLineOf(int highlighted, const QList<bool> &ticked);

// The halls of a run through the hall list, in order: from `firstHall` for
// Listed and AllHalls (none when it is past the last), every hall for
// ChosenClass; none for the runs on the hall on screen.
QList<HallOfRun> hallsOfRun(SelectiveRun run, int hallCount, const SelectiveRunSettings &settings);

// Ticks the rows of one hall as the run does, pressing the toggles it
// presses (so they stay as the run leaves them), and gives the seats it
// prints: Groups gives each its exam number.
QList<SeatToPrint> selectForRun(SelectiveSelection &selection, SelectiveRun run, const SelectiveRunSettings &settings);

// The ticked rows as the PDF export takes them, each with its position in the list.
QList<PdfStudent> tickedPdfStudents(const SelectiveSelection &selection);

} // namespace korvel::exampapers
