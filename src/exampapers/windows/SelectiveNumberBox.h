#pragma once

#include <QGroupBox>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace korvel::ui {
class Dialogs;
}

namespace korvel::exampapers {

// "Öğrenci Numaraları" of the selective print: the numbers typed or read
// from a sheet whose students the listed runs print (or leave out).
class SelectiveNumberBox final : public QGroupBox
{
    Q_OBJECT

public:
    explicit SelectiveNumberBox(ui::Dialogs &dialogs, QWidget *parent = nullptr);

    QStringList numbers() const;

    void addNumber();
    void addNumbersFromSheet();
    void removeNumber();

private:
    ui::Dialogs &m_dialogs;
    QLineEdit *m_number;
    QPushButton *m_addNumberButton;
    QPushButton *m_sheetNumbersButton;
    QListWidget *m_numbers;
    QPushButton *m_removeNumberButton;
};

} // namespace korvel::exampapers
