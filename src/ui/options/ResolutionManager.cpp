/*
 * Keeps the list of drawing sizes and scales the picture to the chosen one. The constructor lists
 * the native size and a reduced one, and SetResolution picks an entry and the window mode.
 * FitPictureToWindow then asks DrawnSize for the target and draws the canvas through a layer of
 * that size; it also runs whenever the window's width or height changes.
 */
#include "ui/options/ResolutionManager.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "engine/text/Format.h"

#include <QQmlProperty>
#include <QScreen>
#include <cmath>

using namespace engine;

namespace Kestrom {
namespace {

constexpr double POWER_SAVING_SCALE = 0.75;

/// Halves go to the even neighbour.
int Reduce(int parPixels) {
    // 1920 x 1080 becomes 1440 x 810; a width of 1366 gives 1024.5 and so 1024.
    return int(std::lrint(parPixels * POWER_SAVING_SCALE));
}

} // namespace

ResolutionManager::ResolutionManager() {
    const Resolution locNative = GetNativeResolution();
    // Only the first start stores the size, so later starts keep it as native even if the screen
    // has changed.
    if (!Prefs().HasKey(SCREEN_RESOLUTION_WIDTH_REFERENCE_ID)) {
        Prefs().SetInt(SCREEN_RESOLUTION_WIDTH_REFERENCE_ID, locNative.width);
        Prefs().SetInt(SCREEN_RESOLUTION_HEIGHT_REFERENCE_ID, locNative.height);
        Prefs().Save();
    }
    const Resolution locReduced{Reduce(locNative.width), Reduce(locNative.height)};
    // The order must match NATIVE_INDEX and POWER_SAVING_INDEX. The reduced entry has a refresh
    // rate of 0.
    availableResolutions = {locNative, locReduced};
    Log::Info(FormatInvariant("Native resolution is {0}x{1}", locNative.width, locNative.height));
    Log::Info(FormatInvariant("PowerSaving resolution is {0}x{1}", locReduced.width, locReduced.height));

    connect(&Stage::Get(), &QWindow::widthChanged, this, &ResolutionManager::FitPictureToWindow);
    connect(&Stage::Get(), &QWindow::heightChanged, this, &ResolutionManager::FitPictureToWindow);
}

Resolution ResolutionManager::GetNativeResolution() {
    const QSize locScreen = ThisDevice().facts.screenSize;
    return {Prefs().GetInt(SCREEN_RESOLUTION_WIDTH_REFERENCE_ID, locScreen.width()),
            Prefs().GetInt(SCREEN_RESOLUTION_HEIGHT_REFERENCE_ID, locScreen.height()),
            qRound(Stage::Get().screen()->refreshRate())};
}

bool ResolutionManager::IsFullScreen() {
    return Stage::Get().windowStates().testFlag(Qt::WindowFullScreen);
}

void ResolutionManager::SetResolution(int parIndex, bool parIsFullScreen) {
    // With two entries, 5 becomes 1 and -1 becomes 0. Set before the fit below, which reads it
    // through DrawnSize.
    currentResolutionIndex = std::clamp(parIndex, 0, int(availableResolutions.size()) - 1);
    // Flips the full-screen bit alone, so other window states such as maximised survive.
    if (parIsFullScreen != IsFullScreen())
        Stage::Get().setWindowStates(Stage::Get().windowStates() ^ Qt::WindowFullScreen);
    // Called directly, because a new index need not change the window's size and so may bring no
    // signal.
    FitPictureToWindow();
}

void ResolutionManager::SetPowerSavingModeResolutionActive(bool parIsActive) {
    SetResolution(parIsActive ? POWER_SAVING_INDEX : NATIVE_INDEX, true);
}

void ResolutionManager::AddResolutionIfAvailable(int parWidth, int parHeight) {
    // The screen reports only the mode that it is in.
    const QScreen& locScreen = *Stage::Get().screen();
    // Qt gives the size in device-independent pixels: 1280 x 720 at a ratio of 1.5 is 1920 x 1080
    // real pixels.
    const QSize locPixels = locScreen.size() * locScreen.devicePixelRatio();
    const Resolution locMode{locPixels.width(), locPixels.height(), qRound(locScreen.refreshRate())};
    const bool locIsListed = std::ranges::any_of(availableResolutions, [&](const Resolution& parListed) {
        return parListed.width == locMode.width && parListed.height == locMode.height &&
               parListed.refreshRate == locMode.refreshRate;
    });
    if (locMode.width == parWidth && locMode.height == parHeight && !locIsListed)
        availableResolutions.append(locMode);
}

void ResolutionManager::ForceAddResolution(int parWidth, int parHeight) {
    const bool locIsListed = std::ranges::any_of(availableResolutions, [&](const Resolution& parListed) {
        return parListed.width == parWidth && parListed.height == parHeight;
    });
    if (!locIsListed)
        availableResolutions.append({parWidth, parHeight, 0});
}

QSizeF ResolutionManager::DrawnSize() const {
    const Stage& locStage = Stage::Get();
    const Resolution locEntry = GetCurrentResolution();
    if (IsFullScreen())
        return QSizeF(locEntry.width, locEntry.height) / locStage.devicePixelRatio();
    const Resolution locNative = availableResolutions[NATIVE_INDEX];
    if (locNative.width <= 0 || locNative.height <= 0)
        return locStage.size();
    // With a native 1920 x 1080 and the entry 1440 x 810, a window of 1000 x 600 is drawn at 750 x
    // 450.
    return {locStage.width() * double(locEntry.width) / locNative.width,
            locStage.height() * double(locEntry.height) / locNative.height};
}

void ResolutionManager::FitPictureToWindow() {
    const Stage& locStage = Stage::Get();
    const QSize locDrawn = DrawnSize().toSize();
    // The layer is used only when the sizes differ; at the native entry in a window they are
    // equal, so the canvas is drawn directly.
    const bool locIsScaled = !locDrawn.isEmpty() && locDrawn != locStage.size();
    QQmlProperty::write(locStage.Canvas(), "layer.textureSize", locIsScaled ? locDrawn : QSize());
    QQmlProperty::write(locStage.Canvas(), "layer.smooth", true);
    QQmlProperty::write(locStage.Canvas(), "layer.enabled", locIsScaled);
}

} // namespace Kestrom
