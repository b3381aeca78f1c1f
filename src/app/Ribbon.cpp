/*
 * Holds the ribbon's contents as one table: tabs, their buttons, and the window and picture that
 * belong to each button. Nothing is drawn or opened here; the table only ties a stored control
 * name to a WindowId and a Pictogram. A new button is a new row, with its picture drawn in
 * pictogramIcon's code.
 */
#include "app/Ribbon.h"

using namespace Qt::StringLiterals;

namespace korvel::app {

// Builds a fresh list on each call, so a caller may change its copy without touching another's.
// Each WindowId stands in one row, while pictograms may repeat: Halls serves both "Salonlar" and
// "Salon Düzenle".
QList<RibbonTab> ribbonTabs()
{
    // The braces fill the structs by position. Name and caption are both strings, as are a tab's
    // caption and group, so swapping them still compiles. The numbers in the object names don't
    // follow display order (2, 14, 15, 3 open the first tab): move a row as a whole and don't
    // renumber it. Rows whose name comes from ribbonNames share that constant with the code that
    // looks them up.
    return {
        {u"KORVEL"_s, u"Ayarlar"_s,
            {
                {u"dxBarLargeButton2"_s, u"Öğrenci Dağıtımı"_s, WindowId::ClassicDistribution, Pictogram::Distribute},
                {u"dxBarLargeButton14"_s, u"Öğrenci Dağıtımı-2"_s, WindowId::DistributionWizard, Pictogram::Wizard},
                {ribbonNames::hallsButton, u"Salonlar"_s, WindowId::Halls, Pictogram::Halls},
                {u"dxBarLargeButton3"_s, u"Listeleri Göster"_s, WindowId::Lists, Pictogram::Lists},
                {u"dxBarLargeButton33"_s, u"Salon Düzenle"_s, WindowId::HallEdit, Pictogram::Halls},
                {u"dxBarLargeButton4"_s, u"Yazılı Kağıdı Başlığı Yazdır"_s, WindowId::ExamHeader, Pictogram::Header},
                {u"dxBarLargeButton5"_s, u"Kontrol Listeleri"_s, WindowId::ControlLists, Pictogram::Control},
                {u"dxBarLargeButton31"_s, u"Yoklama Oku"_s, WindowId::Attendance, Pictogram::Control},
                {u"dxBarLargeButton6"_s, u"Sınav Sonuç Listeleri"_s, WindowId::ResultList, Pictogram::Results},
                {u"dxBarLargeButton7"_s, u"Dağıtım Sil"_s, WindowId::DeleteDistribution, Pictogram::Delete},
                {u"dxBarLargeButton9"_s, u"Yazılı Kağıdı Kaydet"_s, WindowId::QuestionFiling, Pictogram::FilePapers},
                {u"dxBarLargeButton8"_s, u"Yazılı Kağıdı Yazdır"_s, WindowId::HallExamPapers, Pictogram::PrintPapers},
                {u"dxBarLargeButton12"_s, u"Yazılı Kağıdı Seçimli Yazdır"_s, WindowId::SelectiveExamPapers,
                    Pictogram::Selective},
                {u"dxBarLargeButton19"_s, u"Sınav Takvimi Oluştur"_s, WindowId::ExamCalendar, Pictogram::Calendar},
                {u"dxBarLargeButton42"_s, u"Sınav Haftası"_s, WindowId::ExamWeek, Pictogram::Calendar},
            }},
        {u"Öğrenci İşleri"_s, u"ogrenciler"_s,
            {
                {u"dxBarLargeButton11"_s, u"Sınıf İşlemleri"_s, WindowId::ClassRecords, Pictogram::Classes},
                {u"dxBarLargeButton10"_s, u"Öğrenci İşlemleri"_s, WindowId::StudentRecords, Pictogram::Students},
                {ribbonNames::eokulImportButton, u"E-Okuldan Öğrenci Aktar"_s, WindowId::EokulImport,
                    Pictogram::Import},
                {u"dxBarLargeButton17"_s, u"Resimli Öğrenci Listesi"_s, WindowId::PictureList, Pictogram::Pictures},
                {u"dxBarLargeButton18"_s, u"Oturma Planı Oluştur"_s, WindowId::Classrooms, Pictogram::Plan},
                {ribbonNames::plainImportButton, u"Excelden Öğrenci Aktar"_s, WindowId::PlainImport,
                    Pictogram::Spreadsheet},
            }},
        {u"Gözetmenler"_s, u"gozetmenler"_s,
            {
                {u"dxBarLargeButton43"_s, u"Öğretmenler"_s, WindowId::Teachers, Pictogram::Students},
                {u"dxBarLargeButton44"_s, u"Gözetmen Görevleri"_s, WindowId::Invigilation, Pictogram::Control},
            }},
        {u"Genel Bilgiler"_s, u"genel"_s,
            {
                {ribbonNames::schoolInfoButton, u"Genel Bilgiler"_s, WindowId::SchoolInfo, Pictogram::School},
            }},
    };
}

} // namespace korvel::app
