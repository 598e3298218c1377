/*
 * Plays the game's sounds into a recording and tells by frequency which clips are in it. The
 * fixture writes tones as sound files, points the game's resources at them and then starts it, so
 * a clip called "3000" sounds at 3000 Hz. A test sets off sounds through SoundManager, QML items
 * or real panels, records 0.2 s with Listen, and measures a frequency in that recording with
 * Level. SceneSounds also puts tones in place of packaged clips, to follow the cues of whole
 * scenes.
 */
#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/intro/IntroOpeningLayout.h"
#include "app/screens/intro/IntroSceneLayout.h"
#include "engine/scene/Stage.h"
#include "support/ClientTest.h"
#include "ui/GuiManager.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/options/OptionsLayout.h"
#include "ui/sound/SoundManager.h"
#include "ui/tooltips/CustomContextMenu.h"

#include <QDataStream>
#include <QDirIterator>
#include <complex>
#include <numbers>

using namespace Kestrom;
using namespace testing;
using engine::Audio;

namespace {

/// Listens to the recorded mix. Its clips are pure tones, named after their frequency, so each can be told apart.
class SoundTest : public test::ClientTest {
protected:
    // The least level expected of music at full volume; the thresholds for hearing a tone are
    // fractions of it.
    static constexpr double FULL = 0.05;

    SoundTest() : SoundTest({}) {}

    /// The packaged clips of the given names are replaced by tones too.
    explicit SoundTest(std::initializer_list<std::pair<const char*, int>> parClips) {
        for (const int locHertz : {2000, 3000, 4000, 5000})
            WriteTone(locHertz, QString::number(locHertz));
        for (const auto& [locClip, locHertz] : parClips)
            WriteTone(locHertz, locClip);
        // The tones, the folder and the recording output must all be set before the game starts.
        configuration.Set("resources", folder.path());
        audio = Audio::Output::RECORDING;
        StartGame();
        // The first screen starts music of its own.
        Wait(3);
    }

    // Writes eight seconds of a sine as a mono WAV file of 16 bits. Several tests count on that
    // length to tell a clip that ended from one that loops or was stopped.
    void WriteTone(int parHertz, const QString& parClip) {
        constexpr int RATE = Audio::RECORDING_RATE, SAMPLES = RATE * 8;
        QByteArray locFile;
        QDataStream locOut(&locFile, QIODevice::WriteOnly);
        // QDataStream writes big-endian by default, while WAV numbers are little-endian.
        locOut.setByteOrder(QDataStream::LittleEndian);
        locOut.writeRawData("RIFF\xff\xff\xff\x7fWAVEfmt ", 16);
        // The width of each field follows from its C++ type: four bytes for an int, two for a
        // qint16. In order they are the chunk's size, PCM, one channel, the rate, bytes per
        // second, bytes per sample and bits per sample.
        locOut << 16 << qint16(1) << qint16(1) << RATE << RATE * 2 << qint16(2) << qint16(16);
        locOut.writeRawData("data", 4);
        locOut << SAMPLES * 2;
        for (int locIndex = 0; locIndex < SAMPLES; ++locIndex)
            locOut << qint16(32000 * std::sin(2 * std::numbers::pi * parHertz * locIndex / RATE));
        // A clip name may hold folders, as "sounds/ui/open" does, and these must exist before the
        // file is written.
        QDir(folder.path()).mkpath(QFileInfo(folder.filePath(parClip)).path());
        test::WriteFile(folder.filePath(parClip + ".wav"), locFile);
    }

    /// Waits, and then records a moment.
    void Listen(double parWait) {
        Wait(parWait);
        // Throws away what was recorded during the wait, so that heard covers the next 0.2 s and
        // nothing earlier.
        Audio::Get().TakeRecording();
        Wait(0.2);
        heard = Audio::Get().TakeRecording();
    }

    // Correlates the recording with a rotating unit vector, as one term of a Fourier transform
    // does. A sine of amplitude 0.1 at this frequency gives about 0.1, while other frequencies
    // nearly cancel out. The recording must not be empty, as its size is the divisor.
    double Level(int parHertz) const {
        std::complex<double> locSum;
        for (size_t locIndex = 0; locIndex < heard.size(); ++locIndex)
            locSum += double(heard[locIndex]) *
                      std::polar(1.0, 2 * std::numbers::pi * parHertz * double(locIndex) / Audio::RECORDING_RATE);
        return 2 * std::abs(locSum) / double(heard.size());
    }

    /// Clearly above the music of the screen below: at its own pitch, or, for a source that varies it, within 10 %.
    bool Hears(int parHertz, bool parVariesPitch = false) const {
        double locLevel = Level(parHertz);
        // For 600 Hz this tries 540 to 660. Steps of 5 Hz suit a recording of 0.2 s, which
        // separates tones about 1 / 0.2 = 5 Hz apart.
        for (int locShifted = parHertz * 9 / 10; parVariesPitch && locShifted <= parHertz * 11 / 10; locShifted += 5)
            locLevel = std::max(locLevel, Level(locShifted));
        return locLevel > FULL / 5;
    }

    /// The tones that can be heard after the wait.
    QList<int> TonesAfter(double parWait) {
        Listen(parWait);
        QList<int> locTones{2000, 3000, 4000, 5000};
        // Keeps the rising order, so expected lists are written from low to high. The threshold is
        // 0.0025. A call takes the wait plus 0.2 s, which counts when timelines are added up.
        locTones.removeIf([this](int parHertz) { return Level(parHertz) < FULL / 20; });
        return locTones;
    }

    static SoundManager& Sounds() { return *ApplicationManager::soundManager; }

    std::vector<float> heard;
};

TEST_F(SoundTest, TheSlidersAndMutingChangeTheMix) {
    Sounds().PlayMulliganClip("2000");
    Sounds().CrossFadeAmbient("3000");
    Listen(3.2);
    const double locBefore = Level(2000);
    EXPECT_GT(locBefore, FULL);

    GuiManager::Get().ShowOptionsGui();
    Do("wait 0.5");
    // The click lands in the middle of the slider and sets it to half. The main slider lowers both
    // tones, the ambient one just the 3000, so the music stays at half after the second click.
    Do("click OptionsLayout.mainVolumeSlider");
    Do("click OptionsLayout.ambientVolumeSlider");
    Listen(0.5);
    EXPECT_NEAR(Level(2000) / locBefore, 0.5, 0.03);
    EXPECT_NEAR(Level(3000) / locBefore, 0.05, 0.01);

    emit engine::Stage::Get().onFocusChanged(false);
    Listen(0.2);
    EXPECT_THAT(heard, Each(FloatNear(0, 1e-6f)));
    emit engine::Stage::Get().onFocusChanged(true);
    // Focus is given back before muting is switched off; losing it again must then leave the music
    // at the level the sliders gave it.
    Do("click OptionsLayout.muteInBackgroundToggle");
    emit engine::Stage::Get().onFocusChanged(false);
    Listen(0.5);
    EXPECT_NEAR(Level(2000) / locBefore, 0.5, 0.03);
}

TEST_F(SoundTest, CrossFadesBlendAndTheLastRequestWins) {
    Sounds().PlayMulliganClip("2000");
    Listen(3.2);
    const double locFull = Level(2000);
    Sounds().PlayIngameClip("3000");
    Listen(0.8);
    EXPECT_THAT(Level(2000) / locFull, DoubleNear(0.5, 0.2));
    EXPECT_THAT(Level(3000) / locFull, DoubleNear(0.5, 0.2));

    // More requests than layers, so the last takes over one that was fading out.
    for (int locTime = 0; locTime < 7; ++locTime)
        Sounds().PlayMulliganClip("2000");
    // The first clip plays once and the second loops. The last recording is made over 22 s after
    // this call, when a single pass of both, 16 s, would long be over.
    Sounds().PlayEndOfGameLoop("4000", "5000");
    EXPECT_THAT(TonesAfter(4), ElementsAre(4000));
    EXPECT_THAT(TonesAfter(6), ElementsAre(5000));
    EXPECT_THAT(TonesAfter(12), ElementsAre(5000));
}

TEST_F(SoundTest, ThePlaylistMovesOnUntilOtherMusicStopsIt) {
    Sounds().outgameAudioClips = {"2000", "3000", "4000"};
    Sounds().PlayOutgameClip();
    // Asking again while the playlist runs neither skips nor restarts a clip.
    Sounds().PlayOutgameClip();
    EXPECT_THAT(TonesAfter(4), ElementsAre(2000));
    EXPECT_THAT(TonesAfter(8), ElementsAre(3000));
    Sounds().PlayMulliganClip("5000");
    // By now the playlist would have reached "4000". Hearing 5000 alone shows that it was stopped,
    // and, after more than 8 s, that the other music loops.
    EXPECT_THAT(TonesAfter(9), ElementsAre(5000));
    Sounds().PlayOutgameClip();
    // The playlist begins again at its first clip instead of going on from where it stopped.
    EXPECT_THAT(TonesAfter(4), ElementsAre(2000));
}

TEST_F(SoundTest, TriggersSoundWithoutCode) {
    // The trigger works although its item is hidden. At pitch 2 its tone is heard at 4000 Hz and
    // lasts 4 s instead of 8.
    QQuickItem* locHidden = Create(R"(Item { SoundFxTrigger { sound: "2000"; delayBeforeStart: 1; pitch: 2 } })");
    locHidden->setVisible(false);
    Create(R"(Item {
        AudioSource { id: source; clip: "3000" }
        SoundLoopController { mySound: source; loopCount: 2 }
        SoundAmbientTrigger { sound: "5000" } })");
    EXPECT_THAT(TonesAfter(0.5), ElementsAre(3000, 5000));
    EXPECT_THAT(TonesAfter(1), ElementsAre(3000, 4000, 5000));
    // At about 12 s the pitched tone has ended and the 3000 is in its second round; that ends at
    // 16 s, before the next recording.
    EXPECT_THAT(TonesAfter(10), ElementsAre(3000, 5000));
    EXPECT_THAT(TonesAfter(5), ElementsAre(5000));
}

TEST_F(SoundTest, SourcesOfTheirOwnPlayLateOrAsParticlesVanish) {
    QQuickItem* locParticles = Create(R"(Item { id: root; property int live: 10
        AudioSource { id: late; clip: "2000" }
        SoundRandomPitch { audioSource: late; soundDelay: 1; originalPitch: 1.5 }
        AudioSource { id: pop; clip: "4000" }
        PlaySoundOnParticleDeath { audioParticle: pop; count: root.live; numberOfParticle: 10 } })");
    EXPECT_THAT(TonesAfter(0.5), IsEmpty());
    EXPECT_THAT(TonesAfter(0.6), ElementsAre(3000));
    // A rising count is silent; the fall from 12 to 3 sets off the sound.
    locParticles->setProperty("live", 12);
    EXPECT_THAT(TonesAfter(0.3), ElementsAre(3000));
    locParticles->setProperty("live", 3);
    EXPECT_THAT(TonesAfter(0.3), ElementsAre(3000, 4000));
}

TEST_F(SoundTest, EveryClipThatTheSourcesNameIsPackaged) {
    // Finds quoted clip names in the sources. A name followed by " +" is skipped, as it is just
    // the beginning of one that the code puts together.
    static const QRegularExpression CLIP(R"re("(sounds/[\w/]*\w)"(?! \+))re");
    for (QDirIterator locNext(test::SourceFolder() + "/src", QDir::Files, QDirIterator::Subdirectories);
         locNext.hasNext();) {
        QFile locFile(locNext.next());
        if (!locFile.open(QIODevice::ReadOnly))
            continue;
        for (const QRegularExpressionMatch& locMatch : CLIP.globalMatch(QString(locFile.readAll())))
            EXPECT_GT(Audio::Get().ClipLength(locMatch.captured(1)), 0) << qPrintable(locMatch.captured(1));
    }
}

/// The triggers where the scenes place them, each clip a tone of its own.
class SceneSounds : public SoundTest {
protected:
    // MENU and TICK are also searched 10 % up and down, and their ranges, 540 to 660 and 720 to
    // 880, touch no other tone here.
    static constexpr int MENU = 600, TICK = 800, HOP = 1000, LAND = 1300, BUBBLE = 1700, BREEZE = 2200, SHINE = 2700,
                         RIPPLE = 3900, COMET = 4400, ORB = 5200, GALE = 6000;

    SceneSounds()
        : SoundTest({{"sounds/ui/open", MENU},
                     {"sounds/ui/tick", TICK},
                     {"sounds/guide/hop", HOP},
                     {"sounds/guide/land", LAND},
                     {"sounds/ui/bubble", BUBBLE},
                     {"sounds/intro/smallWind", BREEZE},
                     {"sounds/ui/shine", SHINE},
                     {"sounds/intro/waterRipple", RIPPLE},
                     {"sounds/intro/comet", COMET},
                     {"sounds/intro/orb", ORB},
                     {"sounds/intro/bigWind", GALE}}) {}
};

TEST_F(SceneSounds, PanelsSoundAsTheyOpenAndAsTheirDotsStartAgain) {
    auto& locMenu = *qobject_cast<CustomContextMenu*>(Create("ContextMenuPanel {}", &GuiManager::Get()));
    for (int locOpening = 0; locOpening < 2; ++locOpening) {
        locMenu.ClearMenuItems();
        locMenu.AddMenuItem("REFUSE", [] {});
        locMenu.ShowAt({400, 400});
        Listen(0.1);
        EXPECT_TRUE(Hears(MENU, true)) << locOpening;
        locMenu.Hide();
        // The tone lasts 8 s, so silence this soon means that hiding the menu cut it off.
        Listen(0.1);
        EXPECT_FALSE(Hears(MENU, true));
    }

    QQuickItem* locReconnection = GuiManager::Get().notificationsLayout->worldReconnectionPanel;
    engine::SetActive(locReconnection, true);
    Listen(0.1);
    EXPECT_TRUE(Hears(TICK));
    engine::SetActive(locReconnection, false);
    Listen(0.1);
    EXPECT_FALSE(Hears(TICK));

    // Twenty dots, one each half second, and then the row starts again.
    GuiManager::Get().ShowLoadingScreen();
    // Records from 9.5 s, before the row of dots is full, and then from 11.2 s, after it has
    // started again at 10 s.
    Listen(9.5);
    EXPECT_FALSE(Hears(TICK, true));
    Listen(1.5);
    EXPECT_TRUE(Hears(TICK, true));
    GuiManager::Get().HideLoadingScreen();
}

TEST_F(SceneSounds, TheGuideHopsLandsAndSpeaks) {
    QQuickItem* locGuide = Create("Item { width: 300; height: 300; GuideCharacter {} }");
    Listen(0.1);
    EXPECT_TRUE(Hears(HOP));
    EXPECT_FALSE(Hears(LAND) || Hears(BUBBLE));
    // The tones outlast the moments between the cues, so hop, landing and speech are heard
    // together.
    Listen(0.5);
    EXPECT_TRUE(Hears(HOP) && Hears(LAND) && Hears(BUBBLE));
    // He hops again each time he comes back.
    engine::SetActive(locGuide, false);
    Listen(0.1);
    engine::SetActive(locGuide, true);
    Listen(0.1);
    EXPECT_TRUE(Hears(HOP));
    // Hiding him also ended the old landing tone; the new one is not due yet.
    EXPECT_FALSE(Hears(LAND));
}

TEST_F(SceneSounds, TheLongIntroSoundsEachCueAtItsMoment) {
    const auto locStart = GameStateManager::Get().StartRoutine(GameStateManager::Get().StartIntro());
    // Seconds after the opening appears. The shine comes three times, and its tone from 5.5 s
    // would still sound at 10 s, so the raised pitches, about 3024 and 3402 Hz, tell the later
    // ones apart.
    const std::pair<double, int> CUES[] = {
        {0.3, BREEZE}, {5.5, SHINE}, {10, int(SHINE * 1.12)}, {14.5, int(SHINE * 1.26)}, {19, RIPPLE}, {23, COMET},
        {26, ORB},     {30, GALE}};
    Until([] { return IntroSceneLayout::Find() && IntroSceneLayout::Find()->introOpeningLayout->isVisible(); });
    double locClock = 0;
    for (const auto& [locTime, locHertz] : CUES) {
        // Records from 0.3 to 0.1 s before the cue, and then from 0.3 to 0.5 s after it. For the
        // cue at 5.5 s the clock stands at 0.8, so the wait is 4.4 s.
        Listen(locTime - 0.3 - locClock);
        EXPECT_FALSE(Hears(locHertz)) << locTime;
        Listen(0.4);
        EXPECT_TRUE(Hears(locHertz)) << locTime;
        locClock = locTime + 0.5;
    }
}

} // namespace
