#pragma once

#include "prints/ExamPaperPrint.h"

#include <QImage>

namespace korvel::prints {

struct HeaderControls;

// The first-sheet header as the exam-paper windows' common controls give it
// now: titles and date rule by `baslik_cek` and `s_tarih`, the year line, the
// school name, the exam line ("… SORULARI ") and the exam date. The lesson
// line is the caller's: it depends on the student's class.
PaperHeader paperHeaderFrom(const HeaderControls &controls, const QImage &logo);

} // namespace korvel::prints
