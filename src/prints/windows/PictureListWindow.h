#pragma once

#include "prints/PictureList.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace korvel::prints {

// "Resimli Öğrenci Listesi": a poster of a class with the students'
// photographs, built in code and shown in the preview.
class PictureListWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit PictureListWindow(ui::Services &services, QWidget *parent = nullptr);

    void buildPoster();
    void chooseLogo();
    void chooseBackground();
    void choosePhotoFolder();

protected:
    void refreshOnShow() override;

private:
    // One heading text with its colour and size: label, edit, colour, size.
    struct HeadingRow
    {
        QWidget *text;
        QComboBox *colour;
        QComboBox *size;
    };
    void addHeadingRow(
        QGridLayout *grid, int row, const QString &label, const QString &sizeBox, const HeadingRow &controls);
    PosterText headingText(const QString &text, const HeadingRow &controls) const;
    PictureListDesign design() const;

    QLineEdit *m_schoolName;
    QLineEdit *m_schoolYear;
    QComboBox *m_className;
    HeadingRow m_schoolNameRow;
    HeadingRow m_schoolYearRow;
    HeadingRow m_classRow;
    QComboBox *m_order;
    QLineEdit *m_logo;
    QPushButton *m_chooseLogoButton;
    QLineEdit *m_background;
    QPushButton *m_chooseBackgroundButton;
    QLineEdit *m_photoFolder;
    QPushButton *m_choosePhotoFolderButton;
    QPushButton *m_buildButton;
    report::Report m_report;
};

} // namespace korvel::prints
