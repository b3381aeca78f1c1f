#pragma once

#include <QString>

namespace korvel::store {

class Store;

// The school's name: okul_adi of the first okul_bilgisi row in insertion
// order, empty text when there is none.
QString schoolName(Store &store);

// Replaces the stored school name, so that exactly one row remains.
void saveSchoolName(Store &store, const QString &name);

} // namespace korvel::store
