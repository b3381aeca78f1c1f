/*
 * Builds the services from the fixture's own members; the lambdas let a test change date or seed
 * later.
 */
#include "WindowFixture.h"

using namespace Qt::StringLiterals;

namespace korvel::testing {

WindowFixture::WindowFixture()
    : printers({{u"Yazıcı 1"_s, true}, {u"Yazıcı 2"_s, false}})
    , services{db.store(), backups, dialogs, printers, preview, [this] { return today; }, [this] { return seed; },
          QString::fromUtf8(KORVEL_TEMPLATES_DIR), db.folder()}
{
}

} // namespace korvel::testing
