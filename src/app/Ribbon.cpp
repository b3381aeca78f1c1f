#include "app/Ribbon.h"

using namespace Qt::StringLiterals;

namespace korvel::app {

QList<RibbonTab> ribbonTabs()
{
    return {
        {u"KORVEL"_s, u"Ayarlar"_s,
            {
                {u"dxBarLargeButton2"_s, u"Öğrenci Dağıtımı"_s, u"TForm2"_s, Pictogram::Distribute},
                {u"dxBarLargeButton14"_s, u"Öğrenci Dağıtımı-2"_s, u"TForm17"_s, Pictogram::Wizard},
                {u"dxBarLargeButton15"_s, u"Salonlar"_s, u"TForm16"_s, Pictogram::Halls},
                {u"dxBarLargeButton3"_s, u"Listeleri Göster"_s, u"TForm4"_s, Pictogram::Lists},
                {u"dxBarLargeButton33"_s, u"Salon Düzenle"_s, u"TForm33"_s, Pictogram::Halls},
                {u"dxBarLargeButton4"_s, u"Yazılı Kağıdı Başlığı Yazdır"_s, u"TForm5"_s, Pictogram::Header},
                {u"dxBarLargeButton5"_s, u"Kontrol Listeleri"_s, u"TForm6"_s, Pictogram::Control},
                {u"dxBarLargeButton31"_s, u"Yoklama Oku"_s, u"TForm31"_s, Pictogram::Control},
                {u"dxBarLargeButton6"_s, u"Sınav Sonuç Listeleri"_s, u"TForm7"_s, Pictogram::Results},
                {u"dxBarLargeButton7"_s, u"Dağıtım Sil"_s, u"TForm8"_s, Pictogram::Delete},
                {u"dxBarLargeButton9"_s, u"Yazılı Kağıdı Kaydet"_s, u"TForm10"_s, Pictogram::FilePapers},
                {u"dxBarLargeButton8"_s, u"Yazılı Kağıdı Yazdır"_s, u"TForm9"_s, Pictogram::PrintPapers},
                {u"dxBarLargeButton12"_s, u"Yazılı Kağıdı Seçimli Yazdır"_s, u"TForm13"_s, Pictogram::Selective},
                {u"dxBarLargeButton19"_s, u"Sınav Takvimi Oluştur"_s, u"TForm23"_s, Pictogram::Calendar},
            }},
        {u"Öğrenci İşleri"_s, u"ogrenciler"_s,
            {
                {u"dxBarLargeButton11"_s, u"Sınıf İşlemleri"_s, u"TForm11"_s, Pictogram::Classes},
                {u"dxBarLargeButton10"_s, u"Öğrenci İşlemleri"_s, u"TForm12"_s, Pictogram::Students},
                {u"dxBarLargeButton16"_s, u"E-Okuldan Öğrenci Aktar"_s, u"TForm18"_s, Pictogram::Import},
                {u"dxBarLargeButton17"_s, u"Resimli Öğrenci Listesi"_s, u"TForm20"_s, Pictogram::Pictures},
                {u"dxBarLargeButton18"_s, u"Oturma Planı Oluştur"_s, u"TForm22"_s, Pictogram::Plan},
                {u"dxBarLargeButton20"_s, u"Excelden Öğrenci Aktar"_s, u"TForm24"_s, Pictogram::Spreadsheet},
            }},
        {u"Genel Bilgiler"_s, u"genel"_s,
            {
                {u"dxBarLargeButton13"_s, u"Genel Bilgiler"_s, u"TForm14"_s, Pictogram::School},
            }},
    };
}

} // namespace korvel::app
