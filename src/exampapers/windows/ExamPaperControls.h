#pragma once

#include "exampapers/ExamPaperPrint.h"
#include "prints/windows/HeaderControls.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace korvel::ui {
class Dialogs;
}

namespace korvel::exampapers::paperOptionNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString logoPath = QStringLiteral("logo");
inline const QString chooseLogoButton = QStringLiteral("Button2");
inline const QString logoHolder = QStringLiteral("Image1");
inline const QString logoAlignment = QStringLiteral("logo_hizalama");
inline const QString orientation = QStringLiteral("kagit_yonu");
inline const QString headerSide = QStringLiteral("baslik_yonu");

} // namespace korvel::exampapers::paperOptionNames

namespace korvel::exampapers {

// The common header controls of an exam-paper window: every one of them,
// `sinav_no` only when asked.
prints::HeaderControls makeExamPaperHeader(bool withExamNumber);

// The first-sheet header as the exam-paper windows' common controls give it
// now: titles and date rule by `baslik_cek` and `s_tarih`, the year line, the
// school name, the exam line ("… SORULARI ") and the exam date. The lesson
// line is the caller's: it depends on the student's class.
PaperHeader paperHeaderFrom(const prints::HeaderControls &controls, const QImage &logo);

// The paper options of the header and hall prints: `logo` with `Button2`
// "...", the hidden picture holder `Image1`, `logo_hizalama`, `kagit_yonu`
// and `baslik_yonu`.
struct PaperOptionControls
{
    QLineEdit *logoPath = nullptr;
    QPushButton *chooseLogoButton = nullptr;
    QLabel *logoHolder = nullptr;
    QComboBox *logoAlignment = nullptr;
    QComboBox *orientation = nullptr;
    QComboBox *headerSide = nullptr;
    QImage logoPicture;

    // `fixedPaper` shows the alignment, orientation and side without letting them change.
    PaperOptionControls(const QStringList &alignments, const QString &alignment, bool fixedPaper);

    // The option rows, then the `baslik_cek` and `s_tarih` ticks of the header.
    void addRows(QFormLayout *form, const prints::HeaderControls &header) const;
    // The "..." of the logo.
    void chooseLogo(ui::Dialogs &dialogs, QWidget *parent);
    QString firstSheetTemplate() const;
};

} // namespace korvel::exampapers
