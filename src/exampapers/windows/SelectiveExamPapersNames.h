/*
 * Gives the object names of one window's controls as shared constants, with two functions that
 * build the names that depend on a grade. The names are plain strings looked up at run time, so a
 * misspelt one compiles and simply finds no control.
 */
#pragma once

#include <QString>

namespace korvel::exampapers::selectiveExamPapersNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString distribution = QStringLiteral("dagitim");
inline const QString hall = QStringLiteral("salon");
inline const QString students = QStringLiteral("ogrenciler");
// Button names repeat between windows: "Button1" ticks all here but is the print button in
// hallExamPapersNames. A search has to start from the right window.
inline const QString tickAllButton = QStringLiteral("Button1");
inline const QString clearAllButton = QStringLiteral("Button2");
inline const QString emptySeatsButton = QStringLiteral("Button5");
inline const QString leaveOut12 = QStringLiteral("yazdirma_12");
inline const QString firstHall = QStringLiteral("devam");
inline const QString chosenClass = QStringLiteral("sinifsec_ismi");
// The numbers in the button names follow no order, so a name cannot be worked out from its
// neighbours.
inline const QString printTickedButton = QStringLiteral("Button3");
inline const QString printGroupsButton = QStringLiteral("Button7");
inline const QString printListedButton = QStringLiteral("Button8");
inline const QString printAllHallsButton = QStringLiteral("Button6");
inline const QString printClassButton = QStringLiteral("Button10");
inline const QString exportPdfButton = QStringLiteral("Button11");
inline const QString number = QStringLiteral("ogrenci_no");
inline const QString addNumberButton = QStringLiteral("ekle");
inline const QString sheetNumbersButton = QStringLiteral("Button9");
inline const QString numbers = QStringLiteral("girmeyecekler_listesi");
inline const QString removeNumberButton = QStringLiteral("sil");
// Also the prefix of the levelButton() names, so look it up by the whole name.
inline const QString classes = QStringLiteral("sinif");
inline const QString tickClassesButton = QStringLiteral("hepsini_sec");
inline const QString lesson = QStringLiteral("ders_adi");
inline const QString paper = QStringLiteral("kagit");
inline const QString duration = QStringLiteral("sure");
inline const QString lessonExam = QStringLiteral("yazili_no2");
inline const QString saveLessonButton = QStringLiteral("ders_kaydet");
inline const QString lessonList = QStringLiteral("liste");
inline const QString removeLessonButton = QStringLiteral("secili_olani_sil");
inline const QString removeAllLessonsButton = QStringLiteral("hepsini_sil");
inline const QString printers = QStringLiteral("prt");
inline const QString printerNote = QStringLiteral("yazici_notu");

// The button that ticks or unticks the students of `grade` (9 to 12).
inline QString levelButton(int grade)
{
    // Grade 9 gives "sinif9", without the underscore that hallExamPapersNames::levelCaption() puts
    // in "sinif_9".
    return QStringLiteral("sinif") + QString::number(grade);
}

// The paper orientation of the students of `grade` (9 to 12).
inline QString levelOrientation(int grade)
{
    // Grade 12 gives "kagit_yonu_12". The grade is not checked, so one outside 9 to 12 still
    // yields a name.
    return QStringLiteral("kagit_yonu_") + QString::number(grade);
}

} // namespace korvel::exampapers::selectiveExamPapersNames
