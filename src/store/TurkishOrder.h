#pragma once

#include <QCollator>
#include <QStringList>
#include <algorithm>

namespace korvel::store {

// The order a Turkish reader expects of every list we sort: letters by the
// Turkish alphabet (C, Ç, … I, İ …) and runs of digits by their value, so
// 9/A, 9/B, 10/A, 10/I, 10/İ, 10/YOK. The order does not follow the
// system's locale.
class TurkishOrder
{
public:
    TurkishOrder();

    bool operator()(const QString &a, const QString &b) const { return m_collator.compare(a, b) < 0; }

private:
    QCollator m_collator;
};

// Sorts in place; equal texts keep their order.
void sortTurkish(QStringList &texts);

// Sorts items in place by the text `key` gives; equal texts keep their order.
template <class Item, class Key> void sortTurkishBy(QList<Item> &items, Key key)
{
    const TurkishOrder before;
    std::stable_sort(items.begin(), items.end(), [&](const Item &a, const Item &b) { return before(key(a), key(b)); });
}

} // namespace korvel::store
