#pragma once

#include "prints/PictureList.h"
#include "report/Report.h"
#include "ui/TaskWindow.h"

#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace korvel::prints::pictureListNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString schoolName = QStringLiteral("okul_adi");
inline const QString className = QStringLiteral("sinif_listesi");
inline const QString schoolNameColour = QStringLiteral("okul_adi_renk");
inline const QString schoolNameSize = QStringLiteral("okul_adi_boyut");
inline const QString schoolYearSize = QStringLiteral("ogretim_yil_boyut");
inline const QString classColour = QStringLiteral("sinif_renk");
inline const QString classSize = QStringLiteral("sinif_boyut");
inline const QString order = QStringLiteral("siralama");
inline const QString logo = QStringLiteral("okul_logo");
inline const QString chooseLogoButton = QStringLiteral("Button1");
inline const QString photoFolder = QStringLiteral("resim_konumlari");
inline const QString choosePhotoFolderButton = QStringLiteral("resim_konumu_sec");

} // namespace korvel::prints::pictureListNames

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
