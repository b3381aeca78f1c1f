#pragma once

#include <QString>
#include <array>

namespace korvel::exampapers {

// Filing a question document into the tree.

// Why the source cannot be filed (empty name, no such file, not a file), as
// a Turkish message; empty text when it can.
QString sourceProblem(const QString &source);

// Creates the root and the three levels one at a time where missing; false
// when one cannot be created.
bool makeExamFolders(const QString &root, const std::array<QString, 3> &levels);

// Copies the source byte for byte to the target through a temporary file in
// the target's folder and a rename, so a document already there is replaced
// only by a complete copy. Returns why it failed (Turkish, names the file);
// empty text on success.
QString copyDocument(const QString &source, const QString &target);

} // namespace korvel::exampapers
