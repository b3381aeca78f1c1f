/*
 * Sets up the Turkish collator and sorts string lists with it.
 */
#include "store/TurkishOrder.h"

#include <QLocale>
#include <algorithm>

namespace korvel::store {

TurkishOrder::TurkishOrder()
    : m_collator(QLocale(QLocale::Turkish, QLocale::Turkey))
{
    // Digit runs compare as numbers, so 9/A comes before 10/A.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
}

void sortTurkish(QStringList &texts)
{
    std::stable_sort(texts.begin(), texts.end(), TurkishOrder());
}

} // namespace korvel::store
