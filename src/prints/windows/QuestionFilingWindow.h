#pragma once

#include "prints/windows/HeaderControls.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace korvel::prints {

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

    HeaderControls m_header;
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

} // namespace korvel::prints
