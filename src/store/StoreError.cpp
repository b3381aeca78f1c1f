/*
 * Builds the store's exception with its text held twice: as UTF-8 for what() and as a QString for
 * text().
 */
#include "store/StoreError.h"

namespace korvel::store {

StoreError::StoreError(const QString &text)
    : std::runtime_error(text.toStdString())
    , m_text(text)
{
}

StoreError::StoreError(const QString &text, std::function<void()> reopen)
    : std::runtime_error(text.toStdString())
    , m_text(text)
    , m_reopen(std::move(reopen))
{
}

} // namespace korvel::store
