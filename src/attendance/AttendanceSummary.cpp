/*
 * Turns a ScanReading into the Turkish messages about it, reading only the struct and never the
 * store. One text describes a fresh scan, one the stored attendance with its hand changes, and one
 * a scan that held only other distributions' lists. The summaries share the counters here and
 * collect finished lines that are joined at the end, so a part with nothing to tell leaves no
 * blank line. Apart from the returned texts, the only output is the offered distribution name.
 */
#include "attendance/AttendanceSummary.h"

#include "attendance/AttendanceStore.h"
#include "attendance/PageNumbers.h"

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

QString quotedNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(u"\"%1\""_s.arg(name));
    return quoted.join(u", "_s);
}

QString foreignNames(const ForeignSheets &foreign)
{
    // Without a name only the code can identify the distribution, so the text falls back to it.
    return foreign.names.isEmpty() ? u"kayıtlı olmayan bir dağıtım, kod %1"_s.arg(foreign.code)
                                   : quotedNames(foreign.names);
}

QString whoAndWhat(const QString &hall, const StudentMark &s)
{
    // The first call fills %1 to %3 together; each later call takes the lowest marker left, so the
    // number must come before changedBy.
    return u"%1 (%2, %3, %4): %5"_s.arg(s.name, hall, s.className).arg(s.number).arg(s.changedBy);
}

} // namespace

int studentCount(const ScanReading &reading)
{
    int students = 0;
    for (const HallReading &hall : reading.halls)
        students += int(hall.students.size());
    return students;
}

int absentCount(const ScanReading &reading)
{
    // Counts by the current state, not by `stored`, so a hand change shows here before it is
    // saved. Unsure students are not counted.
    int absent = 0;
    for (const HallReading &hall : reading.halls) {
        for (const StudentMark &s : hall.students)
            absent += s.state == CellState::Absent;
    }
    return absent;
}

QString scanSummary(const ScanReading &reading)
{
    // Only this line is unconditional; the later ones depend on their lists holding something.
    QStringList lines{u"%1 salonun %2 öğrencisi okundu; %3 imza hücresi belirsiz."_s.arg(reading.halls.size())
                          .arg(studentCount(reading))
                          .arg(unconfirmedCount(reading))};
    for (const HallReading &hall : reading.halls) {
        if (!hall.missingSheets.isEmpty())
            lines.append(u"%1 salonunun taramada olmayan sayfaları: %2 (%3 sayfadan)."_s
                             .arg(hall.hall, pageNumbers(hall.missingSheets))
                             .arg(hall.sheets));
    }
    if (!reading.hallsNotScanned.isEmpty())
        lines.append(u"Hiç sayfası taranmamış salonlar: %1."_s.arg(reading.hallsNotScanned.join(u", "_s)));
    if (!reading.repeatedPages.isEmpty())
        lines.append(u"İki kez taranmış, bir kez sayılan sayfalar: %1."_s.arg(pageNumbers(reading.repeatedPages)));
    for (const ForeignSheets &foreign : reading.otherDistributions)
        lines.append(u"Başka bir dağıtımın (%1) listesi olduğu için atlanan sayfalar: %2."_s.arg(
            foreignNames(foreign), pageNumbers(foreign.pages)));
    if (!reading.unknownSheets.isEmpty()) {
        QStringList named;
        for (const UnknownSheet &u : reading.unknownSheets)
            named.append(u"%1 (salon %2, sayfa %3)"_s.arg(u.page).arg(u.hall).arg(u.sheet));
        lines.append(u"Kodu bu dağıtımda olmayan bir salonu ya da sayfayı gösteren, okunmayan sayfalar: %1."_s.arg(
            named.join(u", "_s)));
    }
    if (!reading.unreadablePages.isEmpty())
        lines.append(
            u"QR kodu ya da köşe işaretleri okunamayan sayfalar: %1."_s.arg(pageNumbers(reading.unreadablePages)));
    return lines.join(u'\n');
}

QString storedSummary(const ScanReading &reading)
{
    // Without halls there is nothing to count, so the text asks for a scan instead.
    if (reading.halls.isEmpty())
        return u"Bu dağıtım için kaydedilmiş yoklama yok; taranmış kontrol listelerini okuyun."_s;
    QStringList lines{
        u"Kayıtlı yoklama: %1 salonun %2 öğrencisi; %3 öğrenci sınava girmedi."_s.arg(reading.halls.size())
            .arg(studentCount(reading))
            .arg(absentCount(reading))};
    QStringList unsaved;
    QStringList saved;
    for (const HallReading &hall : reading.halls) {
        for (const StudentMark &s : hall.students) {
            // An empty changedBy means no hand change to report. Otherwise a state differing from
            // a set `stored` is unsaved: stored Present and now Absent goes to `unsaved`, while
            // equal states, or no stored value, go to `saved`.
            if (s.changedBy.isEmpty())
                continue;
            (s.stored && s.state != *s.stored ? unsaved : saved).append(whoAndWhat(hall.hall, s));
        }
    }
    if (!unsaved.isEmpty())
        lines.append(u"Kaydedilmemiş değişiklikler:\n"_s + unsaved.join(u'\n'));
    if (!saved.isEmpty())
        lines.append(u"Elle değiştirilmiş olarak kayıtlı:\n"_s + saved.join(u'\n'));
    return lines.join(u'\n');
}

QString otherDistributionText(const ScanReading &reading, QString &offer)
{
    // Cleared first, so that a name left from an earlier call is not taken for an offer; it stays
    // empty unless the question is asked.
    offer.clear();
    QStringList names;
    QStringList unknown;
    for (const ForeignSheets &foreign : reading.otherDistributions) {
        names += foreign.names;
        if (foreign.names.isEmpty())
            unknown.append(foreign.code);
    }
    // One foreign entry can carry several names, so names are counted, not entries: a single entry
    // with two names gives no offer, nor does one name beside an unknown code.
    if (names.size() == 1 && unknown.isEmpty()) {
        offer = names.front();
        return u"Bu sayfalar \"%1\" dağıtımının listeleri; seçili dağıtım \"%2\". \"%1\" için okunsun mu?"_s.arg(
            offer, reading.distribution);
    }
    // Known names and unknown codes form at most two parts, separated by a semicolon because each
    // may itself contain commas.
    QStringList parts;
    if (!names.isEmpty())
        parts.append(quotedNames(names));
    if (!unknown.isEmpty())
        parts.append(u"bu veritabanında olmayan bir dağıtım (kod %1)"_s.arg(unknown.join(u", "_s)));
    return u"Bu taramada seçili dağıtımın (\"%1\") hiçbir listesi yok; sayfalar başka dağıtımların listeleri: %2. "
           u"Listeleri yazdırılan dağıtımı seçip taramayı yeniden okuyun."_s.arg(
               reading.distribution, parts.join(u"; "_s));
}

} // namespace korvel::attendance
