#pragma once

#include <QStringList>

namespace korvel::store {

class Store;

enum class FileKind {
    Empty, // no tables yet: a new database
    Korvel, // carries KORVEL's application id
    OlderKorvel, // made before the id existed: exactly KORVEL's eight tables
    Newer, // KORVEL's, from a later version with a schema this one does not know
    Foreign, // another program's database
};

// The database's tables, as its engine lists them.
QStringList tableNames(Store &store);

// Reads the header and the table list only: nothing is written.
FileKind recogniseFile(Store &store);

} // namespace korvel::store
