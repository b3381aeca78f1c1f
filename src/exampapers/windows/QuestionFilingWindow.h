#pragma once

#include "prints/windows/HeaderControls.h"
#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace korvel::exampapers::questionFilingNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString source = QStringLiteral("dosya");
inline const QString classes = QStringLiteral("sinif");
inline const QString page = QStringLiteral("sayfa_yonu");
inline const QString group = QStringLiteral("grup");
inline const QString fileButton = QStringLiteral("Button3");
inline const QString target = QStringLiteral("kayit");
inline const QString preview = QStringLiteral("onizleme");
inline const QString pageCount = QStringLiteral("sayfa_sayisi");
inline const QString filed = QStringLiteral("liste");
inline const QString note = QStringLiteral("Memo1");

} // namespace korvel::exampapers::questionFilingNames

namespace korvel::exampapers {

// "Yazılı Kağıdı Eşleştir": files a question document under the term, the
// exam, the exam number, each ticked class and the page, in the tree beside
// the database, and lists what was filed during this visit. A document is
// converted before it is filed: one that does not convert is refused, and
// its first page and page count are shown.
class QuestionFilingWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit QuestionFilingWindow(ui::Services &services, QWidget *parent = nullptr);

    void chooseDocument();
    void fileDocument();

protected:
    void refreshOnShow() override;

private:
    void addFiledRow(const QString &className, const QString &fileName);

    prints::HeaderControls m_header;
    QLineEdit *m_source;
    QPushButton *m_chooseButton;
    QListWidget *m_classes;
    QComboBox *m_page;
    QComboBox *m_group;
    QPushButton *m_fileButton;
    QTreeWidget *m_filed;
    QLineEdit *m_target;
    QPlainTextEdit *m_note;
    QLabel *m_preview;
    QLabel *m_pageCount;
};

} // namespace korvel::exampapers
