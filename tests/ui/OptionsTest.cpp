/*
 * Works the settings and options panels as a player would and checks the effect where it lands:
 * sound level, frame rate, drawing size, stored preferences and commands sent to a server.
 * Starting the game again within a test plays the part of a restart, with the preferences carried
 * over. Panels open in a chain, settings first and options from there, and the helpers wait after
 * each step so that the next click finds its target. Leaving, signing out and surrendering go
 * through a question before they take effect.
 */
#include "app/ApplicationManager.h"
#include "data/records/Account.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "link/FakeMatch.h"
#include "modes/chat/ChatLayout.h"
#include "support/JourneyTest.h"
#include "support/ScriptedServer.h"
#include "ui/GuiManager.h"
#include "ui/kit/Slider.h"
#include "ui/options/OptionsLayout.h"
#include "ui/options/ResolutionManager.h"
#include "ui/options/SettingsLayout.h"

#include <QQmlProperty>
#include <QScreen>

using namespace Kestrom;
using namespace testing;
using engine::Audio;
using engine::FrameLoop;

namespace {

class OptionsTest : public test::ScriptedTest {
protected:
    /// Runs until the first screen has reset the shared panels.
    void Start() {
        StartGame();
        Wait(3);
    }

    void OpenSettings() {
        GuiManager::Get().GetSettingGui()->Toggle(true);
        Wait(0.3);
    }

    void OpenOptions() {
        OpenSettings();
        Do("click SettingsLayout.optionsButton");
        Wait(0.4);
    }

    // The prompt needs a moment to open before its button can be pressed.
    void Answer(const QString& parCaption) {
        Wait(0.4);
        Do("click text:" + parCaption);
    }
};

TEST_F(OptionsTest, ChangesApplyAtOnceAndSurviveARestart) {
    // The property is bound to the quality setting, so an item that already exists shows whether a
    // change reaches it without being rebuilt.
    const QString locScenery = "Item { property bool isDecorated: Quality.isHigh }";
    Start();
    // The values before any change, without which the later 15 and -40 would prove nothing.
    EXPECT_EQ(FrameLoop::Get().TargetFrameRate(), 30);
    EXPECT_EQ(Audio::Get().GroupDecibels(Audio::MUSIC), -20);
    const QQuickItem* locDecor = Create(locScenery);
    OpenOptions();
    Shot("options");
    EXPECT_FALSE(IsShown("SettingsLayout"));
    EXPECT_TRUE(locDecor->property("isDecorated").toBool());

    Do("click OptionsLayout.musicVolumeSlider");
    Do("click OptionsLayout.showDeckHandInfoToggle");
    Do("click OptionsLayout.qualityDropdown");
    Do("click text:Low");
    // Switched on by hand, so that the 0 read after the click can only come from power saving.
    engine::Stage::Get().SetVSyncCount(1);
    Do("click OptionsLayout.powerSavingModeToggle");
    EXPECT_EQ(engine::Stage::Get().VSyncCount(), 0);
    Shot("options-power-saving");
    // The same expectations run twice, first right after the clicks and then after a restart. The
    // second round needs new scenery, as the old item belongs to the earlier start.
    for (const bool locIsRestarted : {false, true}) {
        if (locIsRestarted) {
            Start();
            locDecor = Create(locScenery);
            Frames(2);
            EXPECT_EQ(GuiManager::Get().optionsLayout.Made(), nullptr) << "Applied without making the panel";
        }
        // The click on the slider moved the music from -20 to about -40 decibels. A tolerance of 1
        // is allowed because the value depends on where the click lands.
        EXPECT_NEAR(Audio::Get().GroupDecibels(Audio::MUSIC), -40, 1);
        // Half of the 30 frames that the game started with.
        EXPECT_EQ(FrameLoop::Get().TargetFrameRate(), 15);
        EXPECT_EQ(ApplicationManager::resolutionManager->currentResolutionIndex, 1);
        EXPECT_TRUE(OptionsLayout::GetIsDeckHandInfoShown());
        EXPECT_FALSE(locDecor->property("isDecorated").toBool());
    }

    OpenOptions();
    // The panel is made only when opened, so it can be looked up only now, and its slider has to
    // take up the stored level.
    EXPECT_NEAR(*Find<OptionsLayout>().musicVolumeSlider->value, -40, 1);
    Do("click OptionsLayout.qualityDropdown");
    Do("click text:High");
    EXPECT_TRUE(locDecor->property("isDecorated").toBool());
    Do("click OptionsLayout.closeButton");
    EXPECT_FALSE(IsShown("OptionsLayout"));
    EXPECT_FALSE(IsShown("DialogManager.genericModalBackground"));
}

using MenusAndChat = test::JourneyTest;

TEST_F(MenusAndChat, KeysTypedInTheMenusDoNotReachTheChat) {
    SignIn();
    const ChatLayout& locChat = *GuiManager::Get().GetChatGui();
    GuiManager::Get().GetSettingGui()->Toggle(true);
    Wait(0.3);
    // Return is pressed once over the settings and once over the options; the click that follows
    // leads from the first panel to the second, and then closes the second.
    for (const char* locNext : {"SettingsLayout.optionsButton", "OptionsLayout.closeButton"}) {
        Do("key Return");
        Wait(0.3);
        EXPECT_EQ(locChat.GetWindowState(), ChatLayout::WindowState::HIDDEN) << locNext;
        Do(QString("click ") + locNext);
        Wait(0.4);
    }
    Do("key Return");
    Wait(0.3);
    // With both panels gone the same key opens the chat, which shows that the earlier presses were
    // held back and not simply without effect.
    EXPECT_EQ(locChat.GetWindowState(), ChatLayout::WindowState::ACTIVE);
}

TEST_F(OptionsTest, TheWindowKeepsThePlayersSize) {
    options.size = {1366, 768};
    // A stored resolution larger than the window, which must not change the window's size at the
    // start.
    preferences->SetInt("screenResolutionWidth", 2340);
    preferences->SetInt("screenResolutionHeight", 1080);
    Start();
    engine::Stage& locWindow = engine::Stage::Get();
    EXPECT_EQ(locWindow.size(), QSize(1366, 768));
    locWindow.resize(1100, 700);
    OpenOptions();
    Do("click OptionsLayout.powerSavingModeToggle");
    // Power saving takes three quarters: 2340 × 0.75 = 1755. The same share of the resized window,
    // 1100 by 700, gives the 825 by 525 that is drawn, while the window itself keeps its size.
    EXPECT_EQ(ApplicationManager::resolutionManager->GetCurrentResolution().width, 1755);
    EXPECT_EQ(QQmlProperty::read(locWindow.Canvas(), "layer.textureSize").toSize(), QSize(825, 525));
    EXPECT_EQ(locWindow.size(), QSize(1100, 700));
    EXPECT_FALSE(ResolutionManager::IsFullScreen());
}

TEST_F(OptionsTest, AddedResolutionsAreListedOnceAndDrawnAtTheirShareOfTheWindow) {
    options.size = {1600, 900};
    Start();
    ResolutionManager& locResolutions = *ApplicationManager::resolutionManager;
    const auto locListed = [&] {
        QStringList locList;
        for (const auto& [locWidth, locHeight, locRate] : locResolutions.GetAvailableResolutions())
            locList.append(QString("%1x%2@%3").arg(locWidth).arg(locHeight).arg(locRate));
        return locList;
    };
    const QList<Resolution> locStart = locResolutions.GetAvailableResolutions();
    locResolutions.ForceAddResolution(1280, 720);
    locResolutions.ForceAddResolution(1280, 720);
    // Already in the list as the power saving entry, since 1600 × 0.75 = 1200 and 900 × 0.75 =
    // 675. It therefore adds nothing, just like the repeated 1280 by 720.
    locResolutions.ForceAddResolution(1200, 675);
    // The screen's own mode, once, and no size that it does not have.
    const QScreen& locScreen = *engine::Stage::Get().screen();
    // The screen reports its size in logical units; multiplied by the pixel ratio it becomes the
    // size of the mode in real pixels.
    const QSize locMode = locScreen.size() * locScreen.devicePixelRatio();
    for (int locTry = 0; locTry < 2; ++locTry)
        locResolutions.AddResolutionIfAvailable(locMode.width(), locMode.height());
    // One pixel wider than the screen's mode, so it is turned down.
    locResolutions.AddResolutionIfAvailable(locMode.width() + 1, locMode.height());
    // Entries from before the additions are cut off. A forced entry has no known refresh rate and
    // is listed with 0.
    EXPECT_THAT(
        locListed().mid(locStart.size()),
        ElementsAre(
            "1280x720@0",
            QString("%1x%2@%3").arg(locMode.width()).arg(locMode.height()).arg(qRound(locScreen.refreshRate()))));

    const engine::Stage& locWindow = engine::Stage::Get();
    // With the canvas layer off, the scene is drawn straight at the window's size, so that size is
    // the answer then.
    const auto locDrawn = [&] {
        return QQmlProperty::read(locWindow.Canvas(), "layer.enabled").toBool()
                   ? QQmlProperty::read(locWindow.Canvas(), "layer.textureSize").toSize()
                   : locWindow.size();
    };
    // The first index after the original entries, hence the added 1280 by 720.
    locResolutions.SetResolution(locStart.size(), false);
    EXPECT_EQ(locDrawn(), QSize(1280, 720));
    locResolutions.SetResolution(99, false);
    // An index beyond the list ends on its last entry. Two entries were added, so that is the
    // original count plus one.
    EXPECT_EQ(locResolutions.currentResolutionIndex, locStart.size() + 1);
    locResolutions.SetResolution(ResolutionManager::NATIVE_INDEX, false);
    EXPECT_EQ(locDrawn(), QSize(1600, 900));
    EXPECT_EQ(locWindow.size(), QSize(1600, 900));

    // Full screen, the entry's own size is drawn, whatever the window's.
    locResolutions.SetPowerSavingModeResolutionActive(true);
    EXPECT_TRUE(ResolutionManager::IsFullScreen());
    EXPECT_EQ(locResolutions.currentResolutionIndex, ResolutionManager::POWER_SAVING_INDEX);
    EXPECT_EQ(locDrawn(), QSize(1200, 675));
    locResolutions.ToggleFullscreen();
    EXPECT_FALSE(ResolutionManager::IsFullScreen());
}

TEST_F(OptionsTest, ADeviceWithLittleMemoryGetsLowQualityAndNoChoice) {
    UseSmallScreen();
    preferences->SetString("language", "French");
    // The two sides of the limit: 1500 megabytes still get high quality, 1499 do not.
    for (const int locMegabytes : {1500, 1499}) {
        device->facts.systemMemoryMegabytes = locMegabytes;
        // Without this, the second round would find the quality stored by the first and not choose
        // again.
        preferences->DeleteKey("graphicQualitySetting");
        Start();
        const bool locIsLow = locMegabytes < 1500;
        // High is stored as 0 and low as 1. The fallback of -1 makes a setting that was never
        // written fail in both rounds.
        EXPECT_EQ(preferences->GetInt("graphicQualitySetting", -1), locIsLow);
        EXPECT_NE(OptionsLayout::GetIsBackgroundAnimationEnabled(), locIsLow);
        OpenOptions();
        Shot(QString("options-small-%1").arg(locMegabytes));
        // Both sides are truth values, so "not equal" means opposite: the dropdown is shown
        // exactly when quality is not low.
        EXPECT_NE(IsShown("OptionsLayout.qualityDropdown"), locIsLow);
    }
}

TEST_F(OptionsTest, SigningOutAndLeavingAskFirst) {
    credentials->Write("token", "e30=.signature");
    Start();
    GuiManager::Get().ResetUi();
    OpenSettings();
    Shot("settings");
    EXPECT_THAT(Texts("SettingsLayout"), ElementsAre("Options", "Sign out", "Quit"));
    Do("click SettingsLayout.signoutButton");
    Answer("No");
    EXPECT_NE(credentials->Read("token"), "");

    // Signing out replaces the whole application root. The guarded pointer turns null once the old
    // one is destroyed, so the wait further down can tell the new root from the old.
    const QPointer<QObject> locOldRoot = ApplicationManager::applicationManager;
    OpenSettings();
    Do("click SettingsLayout.signoutButton");
    Answer("Yes");
    EXPECT_EQ(credentials->Read("token"), "");
    // Both conditions are needed: the old root must be gone and a new one in place before the
    // interface is used again.
    Until([&] { return !locOldRoot && ApplicationManager::applicationManager; });

    Wait(3);
    OpenSettings();
    Do("click SettingsLayout.exitButton");
    // The button alone only asks; quitting begins with the Yes.
    EXPECT_FALSE(engine::Engine::Get().IsQuitting());
    Answer("Yes");
    EXPECT_TRUE(engine::Engine::Get().IsQuitting());
}

TEST_F(OptionsTest, APlayerConfirmsASurrenderAndASpectatorJustLeaves) {
    // Lets the test switch between player and spectator, and records whether the client has
    // disabled the entities of the match.
    struct Match : test::FakeMatch {
        bool IsSpectator() const override { return isSpectator; }
        void DisableAllGameEntities() override { areRepliesDisabled = true; }

        bool isSpectator = false;
        bool areRepliesDisabled = false;
    } locMatch;
    Start();
    Create("Item { GameNetworkManager {} }");
    OpenSettings();
    // A match exists already, but surrender is not offered before the game connection is up.
    EXPECT_FALSE(IsShown("SettingsLayout.surrenderButton"));
    Do("click DialogManager.genericModalBackground");

    ConnectGame();
    OpenSettings();
    Shot("settings-in-match");
    Do("click text:Surrender");
    // Nothing may be sent while the question is open. Taking the commands also empties the list,
    // so the later checks see only new ones.
    EXPECT_THAT(SentTo(game), IsEmpty());
    Answer("Yes");
    EXPECT_THAT(SentTo(game), ElementsAre("surrender"));
    EXPECT_TRUE(locMatch.areRepliesDisabled);

    locMatch.isSpectator = true;
    OpenSettings();
    Do("click text:\"Stop watching\"");
    // A spectator sends the same command as a player, but at once: no answer is given between the
    // click and this check.
    EXPECT_THAT(SentTo(game), ElementsAre("surrender"));
    EXPECT_FALSE(IsShown("SettingsLayout"));
}

} // namespace
