/*
 * Ties the program's windows to the pages of the guide on disk. guidePage turns a WindowId into a
 * file name, and guideFolder finds the folder in which such names are resolved, starting from the
 * template folder. Neither keeps any state, and guidePage does not check that its page exists.
 */
#include "app/GuidePages.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace korvel::app {

// A switch, so that a window added without its page does not compile (-Wswitch).
QString guidePage(WindowId id)
{
    switch (id) {
    case WindowId::ClassicDistribution:
    case WindowId::Classrooms:
        return u"sinif-dagitimi.html"_s;
    case WindowId::Lists:
    case WindowId::ControlLists:
    case WindowId::ResultList:
    case WindowId::PictureList:
        return u"listeler.html"_s;
    case WindowId::ExamHeader:
    case WindowId::QuestionFiling:
    case WindowId::HallExamPapers:
    case WindowId::SelectiveExamPapers:
    case WindowId::Status:
        return u"yazili-kagitlari.html"_s;
    case WindowId::DeleteDistribution:
    case WindowId::DistributionWizard:
        return u"dagitim.html"_s;
    case WindowId::StudentRecords:
    case WindowId::ClassRecords:
        return u"ogrenciler.html"_s;
    case WindowId::SchoolInfo:
        return u"genel-bilgiler.html"_s;
    case WindowId::Halls:
        return u"salonlar.html"_s;
    case WindowId::EokulImport:
    case WindowId::PlainImport:
    case WindowId::PlainImportSample:
        return u"aktarma.html"_s;
    case WindowId::ExamCalendar:
    case WindowId::ExamWeek:
        return u"sinav-haftasi.html"_s;
    case WindowId::HallEdit:
        return u"elle-degisiklik.html"_s;
    case WindowId::Attendance:
        return u"yoklama.html"_s;
    case WindowId::Teachers:
    case WindowId::Invigilation:
        return u"gozetmenler.html"_s;
    case WindowId::ArrangedStudents:
        return u"ozel-duzenlemeler.html"_s;
    case WindowId::Guide:
        return guidePages::contents;
    }
    // The cases above all return, so this is reached by a value outside them, such as a bad cast
    // from int; it throws rather than name a wrong page.
    throw std::logic_error("WindowId " + std::to_string(int(id)) + " has no guide page");
}

QString guideFolder(const QString &templateFolder)
{
    const QDir templates(templateFolder);
    // The first match wins. From /opt/k/share/korvel/templates the second candidate cleans to
    // /opt/k/share/doc/korvel/kilavuz.
    for (const QString &candidate : {u"kilavuz"_s, u"../../doc/korvel/kilavuz"_s, u"../docs/guide"_s}) {
        const QString folder = QDir::cleanPath(templates.filePath(candidate));
        // A folder without the contents page is passed over, even if it exists.
        if (QFileInfo(QDir(folder).filePath(guidePages::contents)).isFile())
            return folder;
    }
    return {};
}

} // namespace korvel::app
