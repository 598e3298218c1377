/*
 * Takes a picture of its item at the end of a frame and saves it as a PNG some frames later.
 * OnLateFrame merges the two ways to ask for a shot, the flag and the "k" key, and hands the
 * pending picture to Save, which waits for it.
 */
#include "app/dev/HiResScreenShots.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/picture/OffscreenPicture.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "ui/kit/MobileFriendlyTextInput.h"

namespace Kestrom {
namespace {

constexpr int PATIENCE_FRAMES = 120;

} // namespace

QString HiResScreenShots::ScreenShotName(int parWidth, int parHeight) {
    // The time is written with hyphens because a colon is not allowed in a Windows file name.
    return QString("%1/screenshots/screen_%2x%3_%4.png")
        .arg(engine::ThisDevice().dataFolder)
        .arg(parWidth)
        .arg(parHeight)
        .arg(engine::FrameLoop::Get().WallClock().toLocalTime().toString("yyyy-MM-dd_HH-mm-ss"));
}

void HiResScreenShots::OnLateFrame() {
    // A "k" typed into a text field is a letter, not a request.
    const bool locIsKeyForUs = engine::Input::Get().IsKeyDown(Qt::Key_K) && !MobileFriendlyTextInput::Focused();
    // The exchange stands first so that the flag is cleared in any case; flag and key in the same
    // frame give one shot.
    if (!std::exchange(takeHiResShot, false) && !locIsKeyForUs)
        return;
    const QString locPath = ScreenShotName(resWidth, resHeight);
    auto locPicture = engine::OffscreenPicture::Render(*Item(), QSize(resWidth, resHeight));
    if (!locPicture)
        return engine::Log::Warning("Cannot take a screenshot of an item that is not shown");
    StartRoutine(Save(std::move(locPicture), locPath));
}

// The routine holds its own share of the picture, which keeps it alive after OnLateFrame has
// returned.
engine::Routine HiResScreenShots::Save(std::shared_ptr<engine::OffscreenPicture> parPicture, QString parPath) {
    for (int locFrame = 0; !parPicture->IsDone() && locFrame < PATIENCE_FRAMES; ++locFrame)
        co_await engine::NextFrame{};
    if (parPicture->SaveAsPng(parPath))
        engine::Log::Info("Took screenshot to: " + parPath);
}

} // namespace Kestrom
