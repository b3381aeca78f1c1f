#pragma once

#include "exampapers/QuestionDocuments.h"

#include <QStringList>

namespace korvel::sample {

// The exam the sample school's question documents are filed for.
exampapers::ExamChoice sampleExam();

// Files a one-page question document per class (page 1 of sampleExam()) and
// the blank document into the question tree of `dataFolder`, as the filing
// window names them. The documents are OpenDocument text that LibreOffice
// reads whatever their name's ending. Returns how many were written; throws
// std::runtime_error naming a file that could not be written.
int writeQuestionDocuments(const QString &dataFolder, const QStringList &classNames);

} // namespace korvel::sample
