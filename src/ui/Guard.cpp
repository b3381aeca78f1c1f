#include "ui/Guard.h"

#include "store/StoreError.h"
#include "ui/Dialogs.h"

#include <QString>

#include <exception>

using namespace Qt::StringLiterals;

namespace korvel::ui {

void runGuarded(Dialogs &dialogs, QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const store::StoreError &error) {
        dialogs.error(parent, error.text());
    } catch (const std::exception &error) {
        dialogs.error(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        dialogs.error(parent, u"Beklenmeyen bir hata oluştu."_s);
    }
}

} // namespace korvel::ui
