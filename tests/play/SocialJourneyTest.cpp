#include "data/localisation/LanguageDictionary.h"
#include "engine/resources/Resources.h"
#include "standin/world/SocialArea.h"
#include "support/DrivenClients.h"
#include "support/JourneyTest.h"

#include <QSettings>

namespace {

using testing::Contains;
using testing::IsEmpty;

using SocialJourney = test::JourneyTest;

TEST_F(SocialJourney, AFriendIsRemovedAndAskedAgainThroughTheList) {
    SignIn();
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    EXPECT_THAT(Texts("friendList"), Contains("Tobin"));
    Shot("journey-friend-list");
    Do("click text:Tobin");
    Do("click text:\"Remove from friends\"");
    Do("click text:Yes");
    Until([this] { return !AccountOf("Maren").friends.contains(AccountOf("Tobin").id); });
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    Do("gone text:Tobin");

    Do("click friendNameField");
    Do("type Tobin");
    Do("click addFriendButton");
    AwaitText("Request sent");
    EXPECT_EQ(Received("requestFriendship").size(), 1);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SocialJourney, ANewPlayerNamesTheirRecruiterInTheList) {
    AccountOf("Maren").fields["canSetRecruiter"] = "true";
    SignIn();
    Do("click TopBarLayout.friendsButton");
    Do("await recruiterField");
    Shot("journey-friend-list-recruiter");
    Do("click recruiterField");
    Do("type Tobin");
    Do("click setRecruiterButton");
    AwaitText("Your recruiter is set.");
    Do("gone friendList");
    EXPECT_EQ(AccountOf("Maren").fields.value("canSetRecruiter"), "false");
    EXPECT_EQ(AccountOf("Maren").extra.value("recruiterId").toDouble(), double(AccountOf("Tobin").id));
    // The list asks no more.
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    EXPECT_FALSE(IsShown("recruiterField"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(SocialJourney, APlayerSignsUpForTheTournamentWithADeck) {
    SignIn();
    Do("click text:Tournament");
    AwaitState("DeckSelectionState");
    Do("click DeckLayout");
    Do("click tournamentSignUp");
    Do("click text:Yes");
    AwaitText("You are signed up for the tournament.");
    AwaitState("HomeState");
    ASSERT_EQ(Received("pickDeck").size(), 1);
    EXPECT_EQ(Received("pickDeck").first().Text("mode"), "tournamentSignUp");
    // The deck clicked, the first of the list.
    const auto& locDecks = AccountOf("Maren").decks;
    const auto locClicked = std::ranges::find(locDecks, QString("Sylvarre"), &standin::Deck::name);
    ASSERT_NE(locClicked, locDecks.end());
    EXPECT_EQ(Received("pickDeck").first().Number("deckId"), locClicked->id);
    EXPECT_NE(AccountOf("Maren").Number("tournamentId"), 0);
}

const QStringList DESKTOP{"--size", "1280x720"};
const QStringList SMALL_SCREEN{"--size", "1920x1080", "--dpi", "440"};

/// Three built clients against the built stand-in, in real time. The sample accounts start as friends.
struct ThreeFriends : testing::Test {
    explicit ThreeFriends(const QStringList& parDisplay, const QString& parLanguage = {}) {
        for (test::Player* locPlayer : {&maren, &tobin, &ilse}) {
            if (!parLanguage.isEmpty()) {
                QSettings locPreferences(folder.filePath(locPlayer->name + "/quorin/preferences.ini"),
                                         QSettings::IniFormat);
                locPreferences.setValue("language", parLanguage);
            }
            locPlayer->Start(folder.filePath("standin/client.ini"), parDisplay);
        }
        for (test::Player* locPlayer : {&maren, &tobin, &ilse})
            locPlayer->SignIn(server.passwords.value(locPlayer->name));
    }
    /// Opens the friend list and the menu of one of its entries.
    static void OpenEntry(test::Player& parPlayer, const QString& parName) {
        OpenList(parPlayer);
        parPlayer.Do("await text:" + parName + " 20");
        parPlayer.Do("click text:" + parName);
    }
    /// The bar's friends button, in whichever mode the bar is.
    static void ClickFriendsButton(test::Player& parPlayer) {
        const bool locIsFull = parPlayer.IsShown("TopBarLayout.friendsButton");
        parPlayer.Do(locIsFull ? "click TopBarLayout.friendsButton" : "click TopBarLayout.reducedFriendsButton");
    }
    /// On a busy machine a screen that is still settling can take the first click, so the button is pressed again
    /// while the list stays closed.
    static void OpenList(test::Player& parPlayer) {
        for (int locTry = 0; locTry < 3 && !parPlayer.IsShown("friendList"); ++locTry) {
            ClickFriendsButton(parPlayer);
            parPlayer.Ask("await friendList 10");
        }
        parPlayer.Do("await friendList");
    }
    /// The texts of the friend list, opened for it when it is closed.
    static QStringList ListTexts(test::Player& parPlayer) {
        OpenList(parPlayer);
        return parPlayer.Texts("friendList");
    }
    static void CloseList(test::Player& parPlayer) {
        if (parPlayer.IsShown("friendList"))
            ClickFriendsButton(parPlayer);
    }
    static void Choose(test::Player& parPlayer, const QString& parName, const QString& parEntry) {
        OpenEntry(parPlayer, parName);
        parPlayer.Do("click \"text:" + parEntry + "\"");
    }
    static void Say(test::Player& parPlayer, const QString& parLine) {
        parPlayer.Do("await chatInput");
        parPlayer.Fill("chatInput", parLine);
        parPlayer.Do("key Return");
    }
    static bool Reads(test::Player& parPlayer, const QString& parText) {
        return parPlayer.Until([&] {
            return parPlayer.IsShown("chatWindow") && parPlayer.Texts("chatWindow").join('\n').contains(parText);
        });
    }
    /// Both players get past the versus splash and the mulligan; the spectator sees the board.
    void PlayAndSurrender(test::Player& parLoser, test::Player& parWinner) {
        for (test::Player* locPlayer : {&maren, &tobin}) {
            locPlayer->Do("await lobbyPlayButton 30");
            locPlayer->Do("wait 1");
            locPlayer->Do("click lobbyPlayButton");
        }
        for (test::Player* locPlayer : {&maren, &tobin, &ilse})
            locPlayer->AwaitState("IngameState");
        // The versus splash opens on the board, seen from Maren's side, with both players' panels and orbs.
        ASSERT_TRUE(ilse.Until([&] { return !ilse.IsShown("GameSplashScreenLayout"); }, 60));
        ASSERT_TRUE(ilse.Until([&] { return ilse.IsShown("rivalOrb") && ilse.IsShown("playerOrb"); }, 30));
        EXPECT_EQ(ilse.Texts("IngameLayout.playerGameInfoPanel").value(0), "Maren");
        EXPECT_EQ(ilse.Texts("IngameLayout.opponentGameInfoPanel").value(0), "Tobin");
        ilse.Shot("journey-spectator");
        for (test::Player* locPlayer : {&maren, &tobin})
            for (int locTry = 0; locTry < 5 && locPlayer->IsShown("text:Confirm"); ++locTry) {
                locPlayer->Do("click text:Confirm");
                locPlayer->Ask("gone text:Confirm 3");
            }
        parLoser.Do("click TopBarLayout.reducedSettingsButton");
        parLoser.Do("click SettingsLayout.surrenderButton");
        parLoser.Do("click text:Yes");
        for (test::Player* locPlayer : {&maren, &tobin})
            locPlayer->Do("await EndGameLayout 30");
        EXPECT_THAT(parWinner.Texts("EndGameLayout"), Contains("Victory"));
        // The winner's coins are shown on the reward screen on the way back.
        parWinner.Do("await rewardNextButton 60");
        parWinner.Do("wait 1.5");
        parWinner.Do("click rewardNextButton");
        for (test::Player* locPlayer : {&maren, &tobin, &ilse})
            locPlayer->AwaitState("GameLobbyState");
    }

    QTemporaryDir folder;
    test::StandInProcess server{folder, {{"Ilse", "heathland"}}};
    test::Player maren{"Maren", folder}, tobin{"Tobin", folder}, ilse{"Ilse", folder};
};

struct ThreeFriendsJourney : ThreeFriends {
    ThreeFriendsJourney() : ThreeFriends(DESKTOP) {}
};

TEST_F(ThreeFriendsJourney, FriendsChatMeetInALobbyAndPlayItsSeriesWhileAThirdWatches) {
    // Ilse leaves Maren and asks her again by name; once Maren accepts, each lists the other as on line.
    Choose(ilse, "Maren", "Remove from friends");
    ilse.Do("click text:Yes");
    ASSERT_TRUE(ilse.Until([&] { return !ilse.IsShown("text:Maren"); }));
    OpenList(ilse);
    ilse.Fill("friendNameField", "Maren");
    ilse.Do("click addFriendButton");
    ilse.Do("await text:\"Request sent\" 20");
    OpenEntry(maren, "Ilse");
    maren.Do("click \"text:Answer the request\"");
    maren.Do("click text:Accept");
    for (auto [locPlayer, locFriend] : {std::pair{&maren, "Ilse"}, std::pair{&ilse, "Maren"}}) {
        EXPECT_TRUE(locPlayer->Until([&] {
            const QStringList locTexts = ListTexts(*locPlayer);
            const qsizetype locAt = locTexts.indexOf(locFriend);
            return locAt >= 0 && locTexts.value(locAt + 1) == "Online";
        })) << qPrintable(locPlayer->name + " sees " + ListTexts(*locPlayer).join(" | "));
        CloseList(*locPlayer);
    }

    // A whisper and its reply.
    Choose(maren, "Tobin", "Send a message");
    Say(maren, "/w Tobin A game tonight?");
    EXPECT_TRUE(Reads(tobin, "A game tonight?"));
    Say(tobin, "/r Gladly");
    EXPECT_TRUE(Reads(maren, "Gladly"));
    maren.Do("click chatClose");
    tobin.Do("click chatClose");
    CloseList(maren);

    // Maren's lobby: Tobin accepts first and sits as player 2, Ilse watches.
    Choose(maren, "Tobin", "Invite to a lobby");
    maren.AwaitState("GameLobbyState");
    Choose(maren, "Ilse", "Invite to a lobby");
    for (test::Player* locGuest : {&tobin, &ilse}) {
        Choose(*locGuest, "Maren", "Answer the invitation");
        locGuest->Do("click text:Accept");
        locGuest->AwaitState("GameLobbyState");
    }
    maren.Do("await text:Spectator 20");
    CloseList(maren);
    maren.Do("click lobbyReadyButton");

    // Two games in a row: Tobin gives up the first and Maren the second; each time all three come back.
    PlayAndSurrender(tobin, maren);
    maren.Do("click lobbyReadyButton");
    PlayAndSurrender(maren, tobin);
    for (test::Player* locPlayer : {&maren, &tobin, &ilse})
        locPlayer->ExpectNoLog();
}

/// A best-of-three series of a tournament lobby, on a desktop and on a small screen.
struct TournamentSeriesJourney : ThreeFriends, testing::WithParamInterface<bool> {
    TournamentSeriesJourney() : ThreeFriends(GetParam() ? SMALL_SCREEN : DESKTOP) {}

    /// From the home screen's banner, with the first deck, and back home.
    static void SignUpForTheTournament(test::Player& parPlayer) {
        parPlayer.Do("click text:Tournament");
        parPlayer.AwaitState("DeckSelectionState");
        parPlayer.Do("await DeckLayout 30");
        parPlayer.Do("click DeckLayout");
        parPlayer.Do("await tournamentSignUp 30");
        parPlayer.Do("click tournamentSignUp");
        parPlayer.Do("click text:Yes");
        parPlayer.Do("await \"text:You are signed up for the tournament.\" 20");
        parPlayer.AwaitState("HomeState");
    }
    /// Both win counts as each of the three reads them.
    void ExpectWins(const QString& parOne, const QString& parTwo) {
        for (test::Player* locPlayer : {&maren, &tobin, &ilse}) {
            EXPECT_TRUE(locPlayer->Until([&] {
                return locPlayer->Texts("lobbySeat1Wins") == QStringList{parOne} &&
                       locPlayer->Texts("lobbySeat2Wins") == QStringList{parTwo};
            })) << qPrintable(locPlayer->name + " reads " + locPlayer->Texts("lobbySeat1Wins").join("") + " to " +
                              locPlayer->Texts("lobbySeat2Wins").join(""));
        }
    }
    QString Suffix() const { return GetParam() ? "-small" : ""; }
};

TEST_P(TournamentSeriesJourney, TwoFriendsPlayABestOfThreeWhileAThirdWatches) {
    for (test::Player* locPlayer : {&maren, &tobin, &ilse})
        SignUpForTheTournament(*locPlayer);

    // Maren opens a tournament lobby for Tobin and asks Ilse to watch.
    Choose(maren, "Tobin", "Invite to a tournament lobby");
    maren.AwaitState("GameLobbyState");
    Choose(maren, "Ilse", "Invite to a tournament lobby");
    for (test::Player* locGuest : {&tobin, &ilse}) {
        Choose(*locGuest, "Maren", "Answer the invitation");
        locGuest->Do("click text:Accept");
        locGuest->AwaitState("GameLobbyState");
    }
    maren.Do("await text:Spectator 20");
    maren.Shot("journey-tournament-lobby-friends" + Suffix());
    CloseList(maren);
    const QStringList locMembers{"Maren", "Player 1", "Tobin", "Player 2", "Ilse", "Spectator"};
    for (test::Player* locPlayer : {&maren, &tobin, &ilse}) {
        // On a busy machine the last guest's screen may still be filling.
        EXPECT_TRUE(locPlayer->Until([&] {
            const QStringList locRows = locPlayer->Texts("lobbyMembers");
            return locPlayer->Texts("lobbyKind") == QStringList{"Tournament lobby"} &&
                   std::ranges::all_of(locMembers, [&](const QString& parText) { return locRows.contains(parText); });
        })) << qPrintable(locPlayer->name + " reads " + locPlayer->Texts("lobbyKind").join("") + ": " +
                          locPlayer->Texts("lobbyMembers").join(" | "));
    }
    ExpectWins("0", "0");
    // No series is chosen yet: the moderator cannot start.
    maren.Do("click lobbyReadyButton");
    maren.Do("wait 1.5");
    EXPECT_EQ(maren.Do("state").toString(), "GameLobbyState");

    maren.Do("click lobbyFormat");
    maren.Do("click \"text:Best of three\"");
    for (test::Player* locMember : {&tobin, &ilse})
        EXPECT_TRUE(locMember->Until([&] { return locMember->Texts("lobbyFormat").contains("Best of three"); }))
            << qPrintable(locMember->name);
    maren.Do("wait 1");
    maren.Shot("journey-tournament-lobby" + Suffix());

    // Tobin gives up the first game, Maren the second; the third decides.
    maren.Do("click lobbyReadyButton");
    PlayAndSurrender(tobin, maren);
    ExpectWins("1", "0");
    EXPECT_FALSE(maren.IsShown("lobbySeat1Winner"));
    maren.Do("click lobbyReadyButton");
    PlayAndSurrender(maren, tobin);
    ExpectWins("1", "1");
    maren.Do("click lobbyReadyButton");
    PlayAndSurrender(tobin, maren);
    ExpectWins("2", "1");

    // The series is Maren's: each of the three sees her seat's laurels, and no fourth game starts.
    for (test::Player* locPlayer : {&maren, &tobin, &ilse}) {
        locPlayer->Do("await lobbySeat1Winner 20");
        EXPECT_FALSE(locPlayer->IsShown("lobbySeat2Winner")) << qPrintable(locPlayer->name);
    }
    ilse.Shot("journey-tournament-won" + Suffix());
    maren.Do("click lobbyReadyButton");
    maren.Do("wait 2");
    EXPECT_EQ(maren.Do("state").toString(), "GameLobbyState");
    EXPECT_EQ(tobin.Do("state").toString(), "GameLobbyState");
    // Leaving a finished series asks nothing.
    tobin.Do("click TopBarLayout.reducedBackButton");
    tobin.AwaitState("HomeState");
    for (test::Player* locPlayer : {&maren, &tobin, &ilse})
        locPlayer->ExpectNoLog();
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TournamentSeriesJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

struct Arrangement {
    const char* name;
    QStringList display;
    const char* language;
};

/// The chat window and a lobby with a player and a spectator, at each window size that the game is laid out for and
/// in both languages. With QUORIN_SHOTS set, each client leaves its pictures, named walk-ARRANGEMENT-STOP.png.
struct LobbyAndChatWalk : ThreeFriends, testing::WithParamInterface<Arrangement> {
    LobbyAndChatWalk() : ThreeFriends(GetParam().display, GetParam().language) {
        dictionary.LoadLanguage(GetParam().language, "Linux");
    }
    /// The text of a key in the clients' language.
    QString Text(const QString& parKey) const { return engine::Require(dictionary.Find(parKey), parKey); }
    void Shot(test::Player& parPlayer, const QString& parStop) {
        parPlayer.Do("wait 1");
        parPlayer.Shot(QString("walk-%1-%2").arg(GetParam().name, parStop));
    }

    engine::Resources files{{engine::Resources::PackagedFolder()}};
    Kestrom::LanguageDictionary dictionary;
};

TEST_P(LobbyAndChatWalk, AWhisperAndALobbyWithASpectator) {
    Choose(maren, "Tobin", Text("FRIENDLIST_SEND_MESSAGE"));
    Say(maren, "/w Tobin Meet me by the lighthouse before the tide turns, and bring your best deck");
    EXPECT_TRUE(Reads(tobin, "Meet me by the lighthouse"));
    // A window that a message opened fades when left alone, which a slow machine may let happen: Tobin opens his.
    Choose(tobin, "Maren", Text("FRIENDLIST_SEND_MESSAGE"));
    CloseList(tobin);
    Say(tobin, "/r Gladly");
    EXPECT_TRUE(Reads(maren, "Gladly"));
    Shot(maren, "chat");
    Shot(tobin, "chat-received");
    maren.Do("click chatClose");
    tobin.Do("click chatClose");
    CloseList(maren);

    Choose(maren, "Tobin", Text("FRIENDLIST_INVITE_TO_LOBBY"));
    maren.AwaitState("GameLobbyState");
    Shot(maren, "lobby-alone");
    Choose(maren, "Ilse", Text("FRIENDLIST_INVITE_TO_LOBBY"));
    for (test::Player* locGuest : {&tobin, &ilse}) {
        Choose(*locGuest, "Maren", Text("FRIENDLIST_GAME_INVITE"));
        locGuest->Do("click \"text:" + Text("ACCEPT") + "\"");
        locGuest->AwaitState("GameLobbyState");
    }
    maren.Do("await \"text:" + Text("LOBBY_SPECTATOR_STATUS") + "\" 20");
    Shot(maren, "lobby-friends");
    CloseList(maren);
    maren.Do("click lobbyReadyButton");
    Shot(maren, "lobby");
    Shot(ilse, "lobby-spectator");
    for (test::Player* locPlayer : {&maren, &tobin, &ilse})
        locPlayer->ExpectNoLog();
}

const QStringList WIDE{"--size", "2560x1080"};
const QStringList FULL_HD{"--size", "1920x1080"};

// Three clients in real time each, so not every arrangement: French, whose texts are the longest, at every size, and
// English on the small screen.
INSTANTIATE_TEST_SUITE_P(, LobbyAndChatWalk,
                         testing::Values(Arrangement{"Desktop720French", DESKTOP, "French"},
                                         Arrangement{"Desktop1080French", FULL_HD, "French"},
                                         Arrangement{"WideFrench", WIDE, "French"},
                                         Arrangement{"SmallScreenEnglish", SMALL_SCREEN, "English"},
                                         Arrangement{"SmallScreenFrench", SMALL_SCREEN, "French"}),
                         [](const auto& parInfo) { return parInfo.param.name; });

} // namespace
