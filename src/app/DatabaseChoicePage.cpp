/*
 * Puts the choice form on a settings page and adds saving and copying in both directions between a
 * file and the typed server. Two databases are in play and may differ: m_current is the one this
 * run works on, while the form describes the one for the next start. Copying to the server reads
 * m_current; copying to a file reads the typed server, whatever m_current is. Neither copy changes
 * the saved choice, so the messages tell the user what to do next.
 */
#include "app/DatabaseChoicePage.h"

#include "app/DatabaseChoiceForm.h"
#include "store/DatabaseCopy.h"
#include "store/Store.h"
#include "store/StoreLocation.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

// "ogrenciler: 1.250 kayıt" for each table that got rows.
QString copiedRowsText(const store::CopiedRows &copied)
{
    // Tables without rows are left out of the list and of the table count. With 3, 0 and 1250 rows
    // the text has two lines and speaks of 2 tables and 1253 records, the numbers grouped as the
    // user's locale does.
    QStringList lines;
    int total = 0;
    for (const auto &[table, rows] : copied) {
        total += rows;
        if (rows > 0)
            lines.append(u"%1: %2 kayıt"_s.arg(table, QLocale().toString(rows)));
    }
    if (total == 0)
        return u"Veritabanında hiç kayıt yoktu; yalnız tablolar kuruldu."_s;
    // The last two values go in with one arg call, so a percent sign inside them is not taken for
    // another place to fill.
    return u"%1 tabloda toplam %2 kayıt:\n%3"_s.arg(lines.size()).arg(QLocale().toString(total), lines.join(u'\n'));
}

} // namespace

DatabaseChoicePage::DatabaseChoicePage(
    ui::Dialogs &dialogs, Keyring &keyring, store::Store &current, QString settingsFile, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_current(current)
    , m_form(new DatabaseChoiceForm(dialogs, keyring, std::move(settingsFile)))
    , m_saveButton(ui::button(databaseChoicePageNames::saveButton, u"Kaydet"_s))
    , m_copyButton(ui::button(databaseChoicePageNames::copyButton, u"Sunucuya Aktar"_s))
    , m_copyBackButton(ui::button(databaseChoicePageNames::copyBackButton, u"Dosyaya Aktar"_s))
{
    setObjectName(u"veritabani_secimi"_s);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_copyBackButton);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(u"Parola \"Parolanın yeri\" kutusunda seçilen yerde saklanır; parola gerektirmeyen bir "
                            "sunucu için parola kutusunu boş bırakın. Seçim KORVEL'in bir sonraki açılışında geçerli "
                            "olur."_s);
    hint->setWordWrap(true);
    layout->addWidget(m_form);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    layout->addStretch();

    // Turns a member function into a click handler run through ui::runGuarded. The pointer is
    // captured by value because the handler outlives this constructor.
    const auto guarded = [this](void (DatabaseChoicePage::*handler)()) {
        return [this, handler] { ui::runGuarded(m_dialogs, this, [this, handler] { (this->*handler)(); }); };
    };
    connect(m_form->serverButton(), &QRadioButton::toggled, this, [this] { followChoice(); });
    connect(m_saveButton, &QPushButton::clicked, this, guarded(&DatabaseChoicePage::saveChoice));
    connect(m_copyButton, &QPushButton::clicked, this, guarded(&DatabaseChoicePage::copyToServer));
    connect(m_copyBackButton, &QPushButton::clicked, this, guarded(&DatabaseChoicePage::copyToFile));
    // The form loaded the saved choice in its own constructor, before the connection above
    // existed, so the copy buttons have to be set once by hand.
    followChoice();
}

void DatabaseChoicePage::closeForTheSampleSchool()
{
    // Disabling the form also disables the radio buttons inside it, so no click can toggle them
    // and make followChoice enable the copy buttons again.
    for (QWidget *control : std::initializer_list<QWidget *>{m_form, m_saveButton, m_copyButton, m_copyBackButton})
        control->setEnabled(false);
    auto *note = ui::label(databaseChoicePageNames::sampleNote,
        u"Örnek Okul açık: bu bilgisayarın veritabanı seçimi burada değiştirilmez, örnek okul sunucuya ya da "
        "bir dosyaya aktarılmaz. Okulun kendi veritabanına \"Okulun Veritabanına Dön\" düğmesiyle dönün."_s);
    note->setWordWrap(true);
    // The cast relies on the constructor having set a QVBoxLayout. Each call inserts another note
    // at the top, so this is meant to be called once.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, note);
}

void DatabaseChoicePage::followChoice()
{
    // Both copies need the typed server, one as target and the other as source.
    m_copyButton->setEnabled(m_form->serverChosen());
    m_copyBackButton->setEnabled(m_form->serverChosen());
}

void DatabaseChoicePage::copyToServer()
{
    // Looks at the engine in use and not at the form: after a new choice is saved the two differ
    // until the next start. Checking first also avoids a needless connection.
    if (m_current.engine() != store::Engine::Sqlite) {
        m_dialogs.error(this, u"KORVEL şu anda zaten sunucudaki veritabanını kullanıyor; aktarılacak bir dosya yok."_s);
        return;
    }
    const auto target = m_form->openTypedServer();
    if (!target)
        return;
    const store::ServerAddress server = target->server();
    store::copyDatabase(m_current, *target);
    m_dialogs.message(this,
        u"\"%1\" veritabanındaki bütün kayıtlar \"%2\" veritabanına aktarıldı. Sunucuyu "
        "kullanmak için \"Okul sunucusunda (PostgreSQL)\" seçimini kaydedin."_s.arg(
            m_current.location(), server.describe()));
}

void DatabaseChoicePage::copyToFile()
{
    // The path is asked for before connecting, so cancelling costs no connection.
    const QString path = m_dialogs.saveFile(this, u"Sunucudaki veritabanını dosyaya aktar"_s,
        u"KORVEL veritabanı (*.mdb)"_s, QString::fromLatin1(store::databaseFileName));
    if (path.isEmpty())
        return;
    const auto source = m_form->openTypedServer();
    if (!source)
        return;
    const store::ServerAddress server = source->server();
    const store::CopiedRows copied = store::copyDatabaseToNewFile(*source, path);
    m_dialogs.message(this,
        u"\"%1\" veritabanı \"%2\" dosyasına aktarıldı. %3\n\nKORVEL'in bu dosyayla açılması için onu "
        "veritabanının klasörüne %4 adıyla koyun ve \"Bu bilgisayarda\" seçimini kaydedin."_s.arg(
            server.describe(), path, copiedRowsText(copied), QString::fromLatin1(store::databaseFileName)));
}

void DatabaseChoicePage::saveChoice()
{
    // On false the form has already told the user why, or the user declined, so nothing is added
    // here.
    if (!m_form->saveChoice())
        return;
    // Reading the form again after saving gives the same choice, since saving clears only the
    // password box, which typedChoice leaves out.
    const store::DatabaseChoice choice = m_form->typedChoice();
    m_dialogs.message(this,
        choice.engine == store::Engine::PostgreSql
            ? u"Seçim kaydedildi: KORVEL bir sonraki açılışında \"%1\" veritabanını kullanacak."_s.arg(
                choice.server.describe())
            : u"Seçim kaydedildi: KORVEL bir sonraki açılışında bu bilgisayardaki veritabanını "
              "kullanacak."_s);
}

} // namespace korvel::app
