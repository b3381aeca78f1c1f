#pragma once

#include "store/LockWait.h"

#include <QDialog>

class QLabel;

namespace korvel::app::lockWaitNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString window = QStringLiteral("kilit_bekleniyor");
inline const QString text = QStringLiteral("kilit_sahibi");
inline const QString cancelButton = QStringLiteral("beklemeyi_birak");

} // namespace korvel::app::lockWaitNames

namespace korvel::app {

// Shown while a statement waits for the tables another computer's operation
// holds: who holds them, and "İptal". It takes every input while shown: no
// other handler may run in the middle of a statement.
class LockWaitWindow final : public QDialog, public store::LockWait
{
public:
    explicit LockWaitWindow(QWidget *parent = nullptr);

    bool keepWaiting(const QString &holder) override;
    void ended() override;

private:
    QLabel *m_text;
    bool m_cancelled = false;
};

} // namespace korvel::app
