#pragma once

#include "report/Prepared.h"
#include "store/Rows.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korvel::report {
class Report;
}

namespace korvel::exampapers {

// What the header of a paper's first sheet prints, as the window's controls give it.
struct PaperHeader
{
    bool setTitles = true; // `baslik_cek`: set baslik, okul_adi, baslik2, baslik3, tarih (and sure)
    bool showDate = false; // `s_tarih`: otherwise tarih is hidden and the score box is 20 units high
    QString yearLine; // baslik
    QString schoolName; // okul_adi
    QString lessonLine; // baslik2
    QString examLine; // baslik3
    QString date; // tarih
    std::optional<QString> duration; // sure: only the selective print sets it
    QImage logo; // Picture1
};

// "MATEMATİK DERSİ I. DÖNEM"
QString lessonLine(const QString &lesson, const QString &term);
// "I.  YAZILI SORULARI ", with its trailing blank.
QString examLine(const QString &exam);

// The lessons of the header print's `ders` and of the hall print's `ders_9`
// to `ders_11`; `ders_12` differs at item 22.
QStringList headerLessonItems();
QStringList hallLessonItems();
QStringList hallLessonItemsOfLevel12();

QStringList orientationItems(); // `kagit_yonu`: "Dikey", "Yatay"
QStringList headerSideItems(); // `baslik_yonu`: "Sol", "Sağ"

// The first-sheet template of an orientation and header side.
QString firstSheetTemplate(const QString &orientation, const QString &headerSide);
inline const QString secondSheetTemplate = QStringLiteral("yazili_kagidi_2.fr3");
inline const QString oneSidedTemplate = QStringLiteral("yazili_kagidi_tek_yuz.fr3");
inline const QString bookletTemplate = QStringLiteral("yazili_kagidi_a3.fr3");

// The report variables a header sets when its titles are asked for, by name.
QList<QPair<QString, QString>> headerVariables(const PaperHeader &header);
// The names of every header variable a template may hold.
QStringList headerVariableNames();

// Sets the header variables (when asked), applies the date rule and puts the
// logo into Picture1 of a template just loaded. A template without tarih,
// sonuc or Picture1 is refused with a message naming the file and the object.
void fillPaperHeader(report::Report &report, const QString &templateFile, const PaperHeader &header);

// One sheet design of a paper and the documents its views show; an empty
// document leaves its view empty.
struct PaperSheet
{
    QString templateFile;
    QList<QPair<QString, QString>> views; // view name, document
};

// How an odd seat of a "Grupla" print got its questions.
enum class GroupPages {
    NotAsked, // not a group-B seat
    Own, // the class's group-B pages
    Ordinary, // no group-B page 1: the ordinary pages instead
};

// Where a paper's question pages come from, for the check before a run.
struct PaperSource
{
    QString className;
    QString examNumber;
    QString hall;
    QString folder; // the level-3 folder
    std::array<QString, 4> pages; // as found; empty where missing
    QStringList pageOneNames; // the names tried for page 1, in order
    GroupPages group = GroupPages::NotAsked;
    QString groupPageOneName; // group B's page 1 as the filing window names it
};

// One student's exam paper: the first sheet carries the header and the
// student's own row of `tablo`; a second sheet, when there is one, only
// question pages.
struct ExamPaper
{
    store::Rows student;
    PaperHeader header;
    PaperSheet firstSheet;
    std::optional<PaperSheet> secondSheet;
    // When set, a paper that cannot be built is left out of the run, and this
    // notice, followed by ": " and the reason, is told after it.
    QString failureNotice;
    PaperSource source;
};

class HeaderLayout;

// The paper's prepared sheets in print order, built in the report (which is
// emptied and used as a workspace). The documents must have been prepared in
// the report's library first, so that nothing is converted per paper. The
// header block is laid out for the run's longest texts when a layout of the
// run is given, else for the paper's own.
QList<report::PreparedPage> buildExamPaper(report::Report &report, const QString &templateFolder,
    const ExamPaper &paper, const HeaderLayout *runLayout = nullptr);

} // namespace korvel::exampapers
