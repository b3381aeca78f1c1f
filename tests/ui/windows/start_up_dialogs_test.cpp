/*
 * Checks that the start-up wrapper passes each box on as its own kind, and that it drops repeated
 * messages and errors only until endStartUp() is called. A recorder stands behind the wrapper,
 * notes each box that reaches it and returns fixed answers. The tests compare its notes with the
 * calls made, before and after endStartUp().
 */
#include "ui/StartUpDialogs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using korvel::ui::Title;

// Records which of the boxes was asked for, so that a box the wrapper turns
// into another kind (a "Devam Et / İptal" shown as "Evet / Hayır") shows.
class BoxRecorder final : public korvel::ui::Dialogs
{
public:
    using Dialogs::message;
    void message(QWidget *, const Title &, const QString &text) override { boxes << u"message "_s + text; }
    bool question(QWidget *, const Title &, const QString &text) override
    {
        boxes << u"question "_s + text;
        return true;
    }
    bool proceed(QWidget *, const Title &, const QString &text) override
    {
        boxes << u"proceed "_s + text;
        return true;
    }
    int choose(QWidget *, const Title &, const QString &text, const QStringList &) override
    {
        boxes << u"choose "_s + text;
        // The index of the second caption, so the test can tell this answer from a plain 0.
        return 1;
    }
    void error(QWidget *, const QString &text) override { boxes << u"error "_s + text; }
    QString openFile(QWidget *, const QString &, const QString &) override { return {}; }
    QString saveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openPicture(QWidget *, const QString &) override { return {}; }
    QString chooseFolder(QWidget *, const QString &) override { return {}; }
    std::optional<QString> password(QWidget *, const korvel::ui::Title &, const QString &) override
    {
        return std::nullopt;
    }

    // One entry per box in order of arrival, kind first and then text; titles and captions are not
    // kept.
    QStringList boxes;
};

} // namespace

TEST(StartUpDialogs, EveryKindOfBoxReachesTheProgramsDialogsAsItsOwnKind)
{
    BoxRecorder shown;
    korvel::ui::StartUpDialogs dialogs(shown);
    // The false round has to come first, because the same wrapper serves both rounds and
    // endStartUp() comes between them.
    for (bool started : {false, true}) {
        if (started)
            dialogs.endStartUp();
        shown.boxes.clear();
        EXPECT_TRUE(dialogs.proceed(nullptr, Title(u"Yazdır"_s), u"Devam?"_s));
        EXPECT_TRUE(dialogs.question(nullptr, Title(u"Sil"_s), u"Silinsin mi?"_s));
        EXPECT_EQ(dialogs.choose(nullptr, Title(u"Kopya"_s), u"Hangisi?"_s, {u"Bu"_s, u"Şu"_s}), 1);
        EXPECT_EQ(shown.boxes, (QStringList{u"proceed Devam?"_s, u"question Silinsin mi?"_s, u"choose Hangisi?"_s}))
            << (started ? "after start-up" : "during start-up");
    }
}

TEST(StartUpDialogs, AMessageOrErrorRepeatedWhileStartingIsShownOnceAndAfterwardsEachTime)
{
    BoxRecorder shown;
    korvel::ui::StartUpDialogs dialogs(shown);
    // The calls alternate error, message, error, message, so no repeat directly follows its first
    // showing. Four calls must leave two boxes, which remembering only the latest text would not
    // achieve.
    for (int i = 0; i < 2; ++i) {
        dialogs.error(nullptr, u"Veritabanı okunamadı."_s);
        dialogs.message(nullptr, u"Salon yok."_s);
    }
    EXPECT_EQ(shown.boxes, (QStringList{u"error Veritabanı okunamadı."_s, u"message Salon yok."_s}));
    dialogs.endStartUp();
    // Without this the two boxes from start-up would be counted too.
    shown.boxes.clear();
    // The text is one already shown during start-up, so both calls getting through proves that the
    // earlier showing no longer holds it back.
    for (int i = 0; i < 2; ++i)
        dialogs.message(nullptr, u"Salon yok."_s);
    EXPECT_EQ(shown.boxes, (QStringList{u"message Salon yok."_s, u"message Salon yok."_s}));
}
