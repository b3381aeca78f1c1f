#include "store/StoreError.h"

namespace korvel::store {

StoreError::StoreError(const QString &text)
    : std::runtime_error(text.toStdString())
    , m_text(text)
{
}

} // namespace korvel::store
