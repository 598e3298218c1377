#pragma once

#include "standin/StandIn.h"
#include "support/ClientTest.h"

namespace test {

/// Settings for a stand-in on free ports, with its data in `parFolder`. One key pair serves the whole run.
standin::Settings StandInSettings(const QString& parFolder);
/// With QUORIN_RECORD set, where the stand-in writes down what each account of this test is sent: a folder named
/// after the test in that one. Empty otherwise.
QString RecordFolder();

/// The real client against the stand-in, over loopback sockets and on one hand-advanced clock.
/// The sample accounts are Maren and Tobin.
class JourneyTest : public ClientTest {
protected:
    JourneyTest();

    /// Starts or restarts the client, and runs until the sign-in screen can be used.
    void OpenSignInScreen();
    /// From the sign-in screen's first panel: types the two and presses the button.
    void EnterCredentials(const QString& parName, const QString& parPassword);
    /// From start-up to the home screen, by real clicks.
    void SignIn(const QString& parName = "Maren");

    /// From the home screen to deck selection, through the small screen's menu where there is one.
    void GoToDeckSelection();
    /// From the home screen to a match of that mode (`casualMode`, `rankedMode`...), up to its mulligan.
    void StartMatch(const QString& parMode);
    /// The ten picks of a Riridud draft, one of the three offered each time, up to the run's play button.
    void DraftTheDeck();
    /// Replaces a text field's content, by real input.
    void Fill(const QString& parTarget, const QString& parText);
    QString State() { return Do("state").toString(); }
    /// Whether the button can be pressed now.
    static bool IsOffered(const QString& parName);
    /// An action button of the match (`draw`, `endTurn`...), the small screen's where it has its own.
    QString ActionButton(const QString& parAction) const {
        return parAction + "Button" + (options.dpi > 200 ? "Small" : "");
    }
    /// Draws each turn and ends it, then closes the reward panels, until the player is back in that state.
    void PlayOutTheMatch(const QString& parBackTo);
    /// Runs until the state is current and its scene has slid in.
    void AwaitState(const QString& parState);
    /// Runs until a label shows exactly this text.
    void AwaitText(const QString& parText, double parSeconds = 30);
    standin::Account& AccountOf(const QString& parName);
    /// The commands of that name that the world server has received.
    QList<standin::Command> Received(const QString& parName) const;

    standin::StandIn server;

private:
    QList<standin::Command> received;
    QObject clock;
};

} // namespace test
