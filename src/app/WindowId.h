#pragma once

#include <QString>
#include <span>

namespace korvel::app {

// The task windows, in start-up order. The ribbon and the home page name a
// window by its id; its `TFormN` objectName (which tests and assistive tools
// use) comes from `objectName`.
enum class WindowId {
    ClassicDistribution,
    Lists,
    ExamHeader,
    ControlLists,
    ResultList,
    DeleteDistribution,
    HallExamPapers,
    QuestionFiling,
    StudentRecords,
    ClassRecords,
    SelectiveExamPapers,
    SchoolInfo,
    Halls,
    DistributionWizard,
    EokulImport,
    PictureList,
    Status,
    Classrooms,
    ExamCalendar,
    PlainImport,
    PlainImportSample,
    HallEdit,
    Attendance,
    ExamWeek,
    Teachers,
    Invigilation,
    ArrangedStudents,
    Guide,
};

// Every id, in start-up order.
std::span<const WindowId> allWindowIds();

QString objectName(WindowId id);
// The id as written in code, for a programming fault's message.
QString idName(WindowId id);

} // namespace korvel::app
