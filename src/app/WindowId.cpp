/*
 * Ties each window id to two fixed texts, the id as written in code and the objectName, and holds
 * the list of ids in start-up order. objectName() and idName() both read the one switch in
 * namesOf(), so a window's two names stand side by side. The list is kept apart from the switch,
 * and a new id has to be entered in both.
 */
#include "app/WindowId.h"

#include <array>
#include <stdexcept>
#include <string>

namespace korvel::app {

namespace {

struct Names
{
    // Both point at string literals, which live for the whole run, so a Names can be copied and
    // returned freely.
    const char16_t *code;
    const char16_t *objectName;
};

// A switch, so that an id added without its names does not compile (-Wswitch).
Names namesOf(WindowId id)
{
    // The TForm numbers do not follow the order of the ids (StudentRecords is TForm12, the next
    // one, ClassRecords, is TForm11), so a name cannot be worked out from the enum's value.
    switch (id) {
    case WindowId::ClassicDistribution:
        return {u"ClassicDistribution", u"TForm2"};
    case WindowId::Lists:
        return {u"Lists", u"TForm4"};
    case WindowId::ExamHeader:
        return {u"ExamHeader", u"TForm5"};
    case WindowId::ControlLists:
        return {u"ControlLists", u"TForm6"};
    case WindowId::ResultList:
        return {u"ResultList", u"TForm7"};
    case WindowId::DeleteDistribution:
        return {u"DeleteDistribution", u"TForm8"};
    case WindowId::HallExamPapers:
        return {u"HallExamPapers", u"TForm9"};
    case WindowId::QuestionFiling:
        return {u"QuestionFiling", u"TForm10"};
    case WindowId::StudentRecords:
        return {u"StudentRecords", u"TForm12"};
    case WindowId::ClassRecords:
        return {u"ClassRecords", u"TForm11"};
    case WindowId::SelectiveExamPapers:
        return {u"SelectiveExamPapers", u"TForm13"};
    case WindowId::SchoolInfo:
        return {u"SchoolInfo", u"TForm14"};
    case WindowId::Halls:
        return {u"Halls", u"TForm16"};
    case WindowId::DistributionWizard:
        return {u"DistributionWizard", u"TForm17"};
    case WindowId::EokulImport:
        return {u"EokulImport", u"TForm18"};
    case WindowId::PictureList:
        return {u"PictureList", u"TForm20"};
    case WindowId::Status:
        return {u"Status", u"TForm21"};
    case WindowId::Classrooms:
        return {u"Classrooms", u"TForm22"};
    case WindowId::ExamCalendar:
        return {u"ExamCalendar", u"TForm23"};
    case WindowId::PlainImport:
        return {u"PlainImport", u"TForm24"};
    case WindowId::PlainImportSample:
        return {u"PlainImportSample", u"TForm26"};
    case WindowId::HallEdit:
        return {u"HallEdit", u"TForm33"};
    case WindowId::Attendance:
        return {u"Attendance", u"TForm31"};
    case WindowId::ExamWeek:
        return {u"ExamWeek", u"TForm42"};
    case WindowId::Teachers:
        return {u"Teachers", u"TForm43"};
    case WindowId::Invigilation:
        return {u"Invigilation", u"TForm44"};
    case WindowId::ArrangedStudents:
        return {u"ArrangedStudents", u"TForm35"};
    case WindowId::Guide:
        return {u"Guide", u"TForm45"};
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer; the message
    // gives the number because there is no name to give.
    throw std::logic_error("WindowId " + std::to_string(int(id)) + " has no names");
}

// WindowSet::createAll() walks this list to check that no id lacks its window, so an id left out
// here would escape that check. The array's size is deduced from the entries.
constexpr std::array ids{
    WindowId::ClassicDistribution,
    WindowId::Lists,
    WindowId::ExamHeader,
    WindowId::ControlLists,
    WindowId::ResultList,
    WindowId::DeleteDistribution,
    WindowId::HallExamPapers,
    WindowId::QuestionFiling,
    WindowId::StudentRecords,
    WindowId::ClassRecords,
    WindowId::SelectiveExamPapers,
    WindowId::SchoolInfo,
    WindowId::Halls,
    WindowId::DistributionWizard,
    WindowId::EokulImport,
    WindowId::PictureList,
    WindowId::Status,
    WindowId::Classrooms,
    WindowId::ExamCalendar,
    WindowId::PlainImport,
    WindowId::PlainImportSample,
    WindowId::HallEdit,
    WindowId::Attendance,
    WindowId::ExamWeek,
    WindowId::Teachers,
    WindowId::Invigilation,
    WindowId::ArrangedStudents,
    WindowId::Guide,
};

} // namespace

// The span looks into a constant array with static lifetime, so callers may keep it without
// copying.
std::span<const WindowId> allWindowIds()
{
    return ids;
}

QString objectName(WindowId id)
{
    return QString::fromUtf16(namesOf(id).objectName);
}

QString idName(WindowId id)
{
    return QString::fromUtf16(namesOf(id).code);
}

} // namespace korvel::app
