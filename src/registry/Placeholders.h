#pragma once

#include "store/Store.h"

#include <QString>
#include <QStringView>
#include <QVariantList>

namespace korvel::registry {

// A placeholder student stands for an empty desk: name and surname "BOŞ",
// gender "ERKEK". Seated, listed and printed like a student; counted and
// audited as nobody.
inline constexpr QStringView placeholderWord = u"BOŞ";

// Whether a student of `ogrenciler` is a placeholder.
bool isPlaceholder(const QString &name, const QString &surname);

// Whether a seat of `tablo` holds a placeholder: its `ogr_adi` carries the
// name and the surname, "BOŞ BOŞ".
bool isPlaceholderSeat(const QString &seatedName);

// The condition that leaves placeholders out of a query of `ogrenciler`,
// its columns named with `prefix` ("o." or none), and the values it binds,
// in the order of its "?".
struct SqlCondition
{
    QString text;
    QVariantList values;
};
SqlCondition notPlaceholder(const QString &prefix = {});

// Writes placeholder students one by one, within the caller's transaction.
class PlaceholderWriter
{
public:
    explicit PlaceholderWriter(store::Store &store);
    void write(const QString &className, qint64 studentNumber);

private:
    store::Command m_insert;
};

// Adds `count` placeholder students to the class, numbered from `first`
// on, without testing the numbers; all or none. Empty or non-numeric counts
// and numbers, and an empty class, raise an error before anything is
// written. Returns the first number after the run.
qint64 addPlaceholders(store::Store &store, const QString &className, const QString &count, const QString &first);

} // namespace korvel::registry
