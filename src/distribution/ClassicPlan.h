#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::distribution {

// A class chosen in the classic window. Its count and its room capacity are
// frozen when it is added: later changes to the box or the database do not
// follow it.
struct ChosenClass {
    QString className;
    int size = 0;
    int capacity = 0;
};

// A checked classroom with the seats of every room up to and including it.
struct ClassicRoom {
    QString name;
    int cumulative = 0;
};

// What the classic window holds when a run starts.
struct ClassicPlan {
    QList<ChosenClass> classes;
    // The checked rooms, in list order; each is the name of a chosen class.
    QStringList rooms;
    QString name;

    int students() const;
    int capacity() const;
    QList<ClassicRoom> roomList() const;
};

} // namespace korvel::distribution
