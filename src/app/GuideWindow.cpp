/*
 * Shows the guide's local HTML pages in a QTextBrowser, with buttons for contents, back and
 * forward. Pages asked for by code or by the contents button go through showPage, which checks the
 * file before the browser loads it; links clicked in the text are followed by the browser itself.
 * The browser's history drives the back and forward buttons.
 */
#include "app/GuideWindow.h"

#include "app/GuidePages.h"
#include "ui/Widgets.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

GuideWindow::GuideWindow(ui::Services &services, QString folder, QWidget *parent)
    : TaskWindow(services, u"Kullanım Kılavuzu"_s, parent)
    , m_folder(std::move(folder))
    , m_text(new QTextBrowser)
    , m_back(ui::button(guideNames::backButton, u"Geri"_s))
    , m_forward(ui::button(guideNames::forwardButton, u"İleri"_s))
{
    m_text->setObjectName(guideNames::text);
    m_text->setAccessibleName(u"Kullanım Kılavuzu"_s);
    // Pages of the guide open here; nothing is fetched from the network.
    m_text->setOpenLinks(true);
    m_text->setOpenExternalLinks(false);
    m_text->setSearchPaths({m_folder});

    QPushButton *contents = ui::button(guideNames::contentsButton, u"İçindekiler"_s);
    // Nothing has been visited yet; from here on the browser's two availability signals switch
    // these.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(guidePages::contents); });
    connect(m_back, &QPushButton::clicked, m_text, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_text, &QTextBrowser::forward);
    connect(m_text, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_text, 1);
    resize(860, 640);
    setKeyboardTargets(nullptr, m_text);
    showPage(guidePages::contents);
}

void GuideWindow::showPage(const QString &page)
{
    // "listeler.html#kapi" gives "listeler.html": the test for the file must not see the anchor.
    const QString file = page.section(u'#', 0, 0);
    if (m_folder.isEmpty() || !QFileInfo(QDir(m_folder).filePath(file)).isFile()) {
        // Both names are escaped, so a < or & in a path shows as text. The two-argument arg fills
        // both places in one pass, so a %2 inside the first name stays as it is.
        m_text->setHtml(u"<h2>Kullanım kılavuzu bulunamadı</h2><p>\"%1\" sayfası \"%2\" klasöründe yok. KORVEL "
                        "paketini yeniden kurmak kılavuzu geri getirir.</p>"_s.arg(
                            file.toHtmlEscaped(), (m_folder.isEmpty() ? u"kilavuz"_s : m_folder).toHtmlEscaped()));
        return;
    }
    QUrl url = QUrl::fromLocalFile(QDir(m_folder).filePath(file));
    // The anchor is set as a fragment because fromLocalFile takes a # as part of the file name.
    if (page.contains(u'#'))
        url.setFragment(page.section(u'#', 1));
    m_text->setSource(url);
}

QString GuideWindow::currentPage() const
{
    return QFileInfo(m_text->source().toLocalFile()).fileName();
}

} // namespace korvel::app
