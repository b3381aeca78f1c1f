/*
 * Turns whatever a handler throws into a box, so that no exception travels on into Qt's event
 * loop. The store's errors are caught before the general ones they derive from, since only they
 * can carry a way to reopen the database.
 */
#include "ui/Guard.h"

#include "store/StoreError.h"
#include "ui/Dialogs.h"

#include <QAbstractButton>
#include <QString>
#include <exception>

using namespace Qt::StringLiterals;

namespace korvel::ui {

void runGuarded(Dialogs &dialogs, QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const store::StoreError &error) {
        if (!error.reopen()) {
            dialogs.error(parent, error.text());
            return;
        }
        if (!dialogs.question(parent, Title(u"KORVEL"_s), error.text() + u"\n\nVeritabanı şimdi yeniden açılsın mı?"_s))
            return;
        // The reopening is guarded too: if it fails, its error is shown or offered again. Holding
        // `error` by reference works because the nested call ends inside this catch block.
        runGuarded(dialogs, parent, [&error, &dialogs, parent] {
            error.reopen()();
            dialogs.message(parent,
                u"Veritabanı yeniden açıldı. Açık pencerelerdeki listeler eski dosyadan "
                "kalmış olabilir; pencereyi kapatıp yeniden açın."_s);
        });
    } catch (const std::exception &error) {
        dialogs.error(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        dialogs.error(parent, u"Beklenmeyen bir hata oluştu."_s);
    }
}

void guardClicks(Dialogs &dialogs, QAbstractButton *button, QWidget *context, std::function<void()> handler)
{
    // With `context` as receiver the connection ends when it is destroyed; `dialogs` is held by
    // reference and must outlive it.
    QObject::connect(button, &QAbstractButton::clicked, context,
        [&dialogs, context, handler = std::move(handler)] { runGuarded(dialogs, context->window(), handler); });
}

} // namespace korvel::ui
