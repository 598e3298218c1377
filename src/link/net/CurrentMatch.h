#pragma once

#include <QtGlobal>

namespace Kestrom {

/// What the layers below the match may ask of it. The match root made last is the current one.
class CurrentMatch {
public:
    /// Null outside a match.
    static CurrentMatch* Get() { return current; }

    CurrentMatch(const CurrentMatch&) = delete;
    CurrentMatch& operator=(const CurrentMatch&) = delete;

    virtual bool Animates() const = 0;
    /// Whether its server's line that starts it has come, played yet or not.
    virtual bool HasStartCome() const { return Animates(); }
    virtual bool HasGameEnded() const = 0;
    /// Whether its server's last line, the one that takes it down, has come. Until then a match that has ended still
    /// has lines to hear.
    virtual bool IsStopped() const { return HasGameEnded(); }
    /// Whether the server has named the winner.
    virtual bool HasReceivedVictory() const { return HasGameEnded(); }
    virtual qint64 WorldGameId() const = 0;
    virtual bool HasVictoryBeenReceived() const { return false; }
    virtual bool IsSpectator() const { return false; }
    virtual bool CanBePaused() const { return false; }
    virtual void DisableAllGameEntities() {}

    /// Stops being the current match, ahead of its destruction at the end of the frame.
    void Withdraw() {
        if (current == this)
            current = nullptr;
    }

protected:
    CurrentMatch() { current = this; }
    ~CurrentMatch() { Withdraw(); }

private:
    static inline CurrentMatch* current = nullptr;
};

} // namespace Kestrom
