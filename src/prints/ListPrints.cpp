#include "prints/ListPrints.h"

#include "prints/Logo.h"
#include "report/Report.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

const QString doorList = u"Sınıf Dağıtım Listesi"_s;
const QString examPlaceList = u"Sınav Yerleri Listesi"_s;
const QString seats30 = u"6x5=30"_s;
const QString seats26 = u"6x4+2=26"_s;

void setVariables(report::Report &report, const QList<Variable> &vars)
{
    for (const Variable &v : vars)
        report.setVariable(v.name, v.value);
}

void placeLogo(report::Report &report, const QString &templateFile, const Logo &logo)
{
    for (const QString &name : logoPictures(logo.alignment))
        putPicture(report, templateFile, name, logo.picture);
}

} // namespace

QStringList listKindItems()
{
    return {doorList, examPlaceList};
}

QStringList seatSystemItems()
{
    return {seats30, seats26};
}

bool isExamPlaceList(const QString &listeSekli)
{
    return listeSekli == examPlaceList;
}

QString doorListTemplate(const QString &siraSistemi)
{
    return siraSistemi == seats26 ? u"dagitim_listesi_4x3.fr3"_s : u"dagitim_listesi.fr3"_s;
}

QString doorListWarning(const QString &siraSistemi, int students)
{
    if (siraSistemi == seats26 && students > 26)
        return u"Dağıtılan Öğrenci Sayısı 26 öğrenciden fazla bazı öğrenciler listede görünmeyecektir."_s;
    return {};
}

void buildDoorList(report::Report &report, const QString &templateFolder, const QString &siraSistemi,
                   const store::Rows &seats, const QString &salon, const ListHeader &header, const Logo &logo)
{
    const QString file = doorListTemplate(siraSistemi);
    report.clear();
    report.loadTemplate(templateFolder, file);
    setVariables(report, doorListVariables(seats, salon, header));
    placeLogo(report, file, logo);
}

void buildExamPlaceList(report::Report &report, const QString &templateFolder, const store::Rows &rows,
                        const QString &sinif, const ListHeader &header, const Logo &logo)
{
    const QString file = u"sinif_listesi.fr3"_s;
    report.clear();
    report.loadTemplate(templateFolder, file);
    report.setDataSet(listDataSet, rows);
    setVariables(report, examPlaceListVariables(sinif, header));
    placeLogo(report, file, logo);
}

} // namespace korvel::prints
