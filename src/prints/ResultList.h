#pragma once

#include <QString>

namespace korvel::report {
class Report;
}
namespace korvel::store {
class Rows;
class Store;
} // namespace korvel::store

namespace korvel::prints {

// The file every class's result list is laid out by, whatever its level.
inline const QString resultListTemplate = QStringLiteral("9sinif_sonuc_listesi.fr3");

// Every column of the class's students by school number, with their running
// number in the list as `sira`.
store::Rows resultListStudents(store::Store &store, const QString &className);

struct ResultListHeader
{
    QString schoolYear; // sene
    QString schoolName; // okul_adi
    QString term; // donem
    QString className;
};

// Loads the template into the report (emptied first), binds the students to
// frxDBDataset1 and sets baslik (the year line), okul_adi, donem and
// sinif_adi.
void buildResultList(
    report::Report &report, const QString &templateFolder, const store::Rows &students, const ResultListHeader &header);

} // namespace korvel::prints
