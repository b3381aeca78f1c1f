#pragma once

#include "ui/TaskWindow.h"

#include <QString>

class QPushButton;
class QTextBrowser;

namespace korvel::app::guideNames {

// The objectNames that tests find these controls by.
inline const QString text = QStringLiteral("kilavuz_metni");
inline const QString contentsButton = QStringLiteral("icindekiler");
inline const QString backButton = QStringLiteral("geri");
inline const QString forwardButton = QStringLiteral("ileri");

} // namespace korvel::app::guideNames

namespace korvel::app {

// "Kullanım Kılavuzu": the guide's HTML pages in a viewer, read from a folder
// of this computer; links between pages and their pictures need no network.
class GuideWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    // `folder`: the guide's folder (guideFolder), empty when none was found.
    GuideWindow(ui::Services &services, QString folder, QWidget *parent = nullptr);

    // Shows a page of the guide folder (a file name, "#anchor" allowed).
    void showPage(const QString &page);
    // The file name of the page shown, empty while none is.
    QString currentPage() const;

private:
    QString m_folder;
    QTextBrowser *m_text;
    QPushButton *m_back;
    QPushButton *m_forward;
};

} // namespace korvel::app
