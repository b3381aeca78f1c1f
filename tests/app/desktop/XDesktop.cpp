/*
 * Runs xprop or xwininfo as a child process for each question and picks the answer out of the
 * printed text, so a result is a snapshot of the moment of the call. A failed run gives empty
 * text, which the parsers turn into zero, an empty list or an empty string instead of an error. As
 * the window manager works asynchronously, a test polls these functions through waitFor, which
 * keeps Qt's events flowing between two looks.
 */
#include "XDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

using namespace Qt::StringLiterals;

namespace korvel::testing {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started ends here too, since waitForFinished then returns false.
    // The exit code is not looked at.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString windowId(const QWidget &window)
{
    return u"0x"_s + QString::number(quint64(window.winId()), 16);
}

int field(const QString &text, const QString &name)
{
    // The sign is matched because a window can begin left of or above the screen. A field that is
    // not found gives 0.
    const QRegularExpression pattern(QRegularExpression::escape(name) + u":\\s*(-?\\d+)"_s);
    return pattern.match(text).captured(1).toInt();
}

QList<quint64> windowIds(const QString &text)
{
    QList<quint64> ids;
    const QRegularExpression id(u"0x[0-9a-fA-F]+"_s);
    // The ids are searched for after the first #, so a reply without one gives an empty list.
    for (auto match = id.globalMatch(text.section(u'#', 1)); match.hasNext();)
        ids.append(match.next().captured().toULongLong(nullptr, 16));
    return ids;
}

} // namespace

namespace xdesktop {

QString missingReason()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return u"no X display; scripts/test.sh runs these tests in scripts/desktop-session.sh (Xvfb + openbox)"_s;
    if (!run(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}).contains(u"window id"_s))
        return u"no window manager on the display (or xprop from x11-utils is missing)"_s;
    return {};
}

bool available()
{
    return missingReason().isEmpty();
}

bool isViewable(const QWidget &window)
{
    return run(u"xwininfo"_s, {u"-id"_s, windowId(window)}).contains(u"Map State: IsViewable"_s);
}

QRect frame(const QWidget &window)
{
    const QString info = run(u"xwininfo"_s, {u"-id"_s, windowId(window)});
    const QRect client(field(info, u"Absolute upper-left X"_s), field(info, u"Absolute upper-left Y"_s),
        field(info, u"Width"_s), field(info, u"Height"_s));
    // left, right, top, bottom
    const QString extents = run(u"xprop"_s, {u"-id"_s, windowId(window), u"_NET_FRAME_EXTENTS"_s});
    // Without a match the four captures are empty and count as 0, leaving the bare client
    // rectangle. A client at 100,80 of 400x300 with extents 1, 1, 20, 5 becomes 99,60 of 402x325.
    const auto m = QRegularExpression(u"=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"_s).match(extents);
    return client.adjusted(
        -m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(), m.captured(4).toInt());
}

quint64 transientFor(const QWidget &window)
{
    const QList<quint64> ids = windowIds(run(u"xprop"_s, {u"-id"_s, windowId(window), u"WM_TRANSIENT_FOR"_s}));
    return ids.isEmpty() ? 0 : ids.first();
}

quint64 activeWindow()
{
    const QList<quint64> ids = windowIds(run(u"xprop"_s, {u"-root"_s, u"_NET_ACTIVE_WINDOW"_s}));
    return ids.isEmpty() ? 0 : ids.first();
}

QList<quint64> stackingOrder()
{
    return windowIds(run(u"xprop"_s, {u"-root"_s, u"_NET_CLIENT_LIST_STACKING"_s}));
}

QString title(const QWidget &window)
{
    const QString line = run(u"xprop"_s, {u"-id"_s, windowId(window), u"_NET_WM_NAME"_s});
    const qsizetype start = line.indexOf(u'"');
    return start < 0 ? QString() : line.mid(start + 1, line.lastIndexOf(u'"') - start - 1);
}

} // namespace xdesktop

bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The condition is asked before the clock, so one that already holds succeeds even with ms
        // = 0.
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

} // namespace korvel::testing
