#include "core/app/ApplicationManager.h"
#include "engine/scene/Stage.h"
#include "support/ClientTest.h"
#include "ui/GuiManager.h"
#include "ui/options/OptionsLayout.h"
#include "ui/sound/SoundManager.h"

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
    static constexpr double FULL = 0.05;

    SoundTest() {
        for (const int locHertz : {2000, 3000, 4000, 5000})
            WriteTone(locHertz);
        configuration.Set("resources", folder.path());
        audio = Audio::Output::RECORDING;
        StartGame();
        // The first screen starts music of its own.
        Wait(3);
    }

    void WriteTone(int parHertz) {
        constexpr int RATE = Audio::RECORDING_RATE, SAMPLES = RATE * 8;
        QByteArray locFile;
        QDataStream locOut(&locFile, QIODevice::WriteOnly);
        locOut.setByteOrder(QDataStream::LittleEndian);
        locOut.writeRawData("RIFF\xff\xff\xff\x7fWAVEfmt ", 16);
        locOut << 16 << qint16(1) << qint16(1) << RATE << RATE * 2 << qint16(2) << qint16(16);
        locOut.writeRawData("data", 4);
        locOut << SAMPLES * 2;
        for (int locIndex = 0; locIndex < SAMPLES; ++locIndex)
            locOut << qint16(32000 * std::sin(2 * std::numbers::pi * parHertz * locIndex / RATE));
        test::WriteFile(folder.filePath(QString("%1.wav").arg(parHertz)), locFile);
    }

    /// Waits, and then records a moment.
    void Listen(double parWait) {
        Wait(parWait);
        Audio::Get().TakeRecording();
        Wait(0.2);
        heard = Audio::Get().TakeRecording();
    }

    double Level(int parHertz) const {
        std::complex<double> locSum;
        for (size_t locIndex = 0; locIndex < heard.size(); ++locIndex)
            locSum += double(heard[locIndex]) *
                      std::polar(1.0, 2 * std::numbers::pi * parHertz * double(locIndex) / Audio::RECORDING_RATE);
        return 2 * std::abs(locSum) / double(heard.size());
    }

    /// The tones that can be heard after the wait.
    QList<int> TonesAfter(double parWait) {
        Listen(parWait);
        QList<int> locTones{2000, 3000, 4000, 5000};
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
    Do("click OptionsLayout.mainVolumeSlider");
    Do("click OptionsLayout.ambientVolumeSlider");
    Listen(0.5);
    EXPECT_NEAR(Level(2000) / locBefore, 0.5, 0.03);
    EXPECT_NEAR(Level(3000) / locBefore, 0.05, 0.01);

    emit engine::Stage::Get().onFocusChanged(false);
    Listen(0.2);
    EXPECT_THAT(heard, Each(FloatNear(0, 1e-6f)));
    emit engine::Stage::Get().onFocusChanged(true);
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
    Sounds().PlayEndOfGameLoop("4000", "5000");
    EXPECT_THAT(TonesAfter(4), ElementsAre(4000));
    EXPECT_THAT(TonesAfter(6), ElementsAre(5000));
    EXPECT_THAT(TonesAfter(12), ElementsAre(5000));
}

TEST_F(SoundTest, ThePlaylistMovesOnUntilOtherMusicStopsIt) {
    Sounds().outgameAudioClips = {"2000", "3000", "4000"};
    Sounds().PlayOutgameClip();
    Sounds().PlayOutgameClip();
    EXPECT_THAT(TonesAfter(4), ElementsAre(2000));
    EXPECT_THAT(TonesAfter(8), ElementsAre(3000));
    Sounds().PlayMulliganClip("5000");
    EXPECT_THAT(TonesAfter(9), ElementsAre(5000));
    Sounds().PlayOutgameClip();
    EXPECT_THAT(TonesAfter(4), ElementsAre(2000));
}

TEST_F(SoundTest, TriggersSoundWithoutCode) {
    QQuickItem* locHidden = Create(R"(Item { SoundFxTrigger { sound: "2000"; delayBeforeStart: 1; pitch: 2 } })");
    locHidden->setVisible(false);
    Create(R"(Item {
        AudioSource { id: source; clip: "3000" }
        SoundLoopController { mySound: source; loopCount: 2 }
        SoundAmbientTrigger { sound: "5000" } })");
    EXPECT_THAT(TonesAfter(0.5), ElementsAre(3000, 5000));
    EXPECT_THAT(TonesAfter(1), ElementsAre(3000, 4000, 5000));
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
    locParticles->setProperty("live", 12);
    EXPECT_THAT(TonesAfter(0.3), ElementsAre(3000));
    locParticles->setProperty("live", 3);
    EXPECT_THAT(TonesAfter(0.3), ElementsAre(3000, 4000));
}

TEST_F(SoundTest, EveryClipThatTheSourcesNameIsPackaged) {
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

} // namespace
