#pragma once

#include "link/net/CurrentMatch.h"

#include <QObject>

namespace test {

/// Is the current match for as long as it exists.
struct FakeMatch : QObject, Kestrom::CurrentMatch {
    bool Animates() const override { return animate; }
    bool HasGameEnded() const override { return hasGameEnded; }
    bool HasReceivedVictory() const override { return hasReceivedVictory; }
    qint64 WorldGameId() const override { return worldGameId; }

    bool animate = true;
    bool hasGameEnded = false;
    bool hasReceivedVictory = false;
    qint64 worldGameId = 77;
};

} // namespace test
