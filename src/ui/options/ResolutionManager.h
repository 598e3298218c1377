#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

/// The resolutions that the game is drawn at: the native one, a lower one that saves power, and any that a scene
/// adds. Full screen, the picture is drawn at the entry's size and stretched over the screen; in a window, whose size
/// is the player's own, it is drawn at the same share of the window as the entry is of the native size.
class ResolutionManager : public engine::Behaviour {
    Q_OBJECT

public:
    static constexpr auto SCREEN_RESOLUTION_WIDTH_REFERENCE_ID = "screenResolutionWidth";
    static constexpr auto SCREEN_RESOLUTION_HEIGHT_REFERENCE_ID = "screenResolutionHeight";
    static constexpr int NATIVE_INDEX = 0;
    static constexpr int POWER_SAVING_INDEX = 1;

    ResolutionManager();

    /// The size of the screen as the game first saw it.
    static Resolution GetNativeResolution();
    static bool IsFullScreen();

    /// An index beyond the list applies the last entry.
    void SetResolution(int parIndex, bool parIsFullScreen);
    void ToggleFullscreen() { SetResolution(currentResolutionIndex, !IsFullScreen()); }
    /// Full screen, at the reduced or the native resolution.
    void SetPowerSavingModeResolutionActive(bool parIsActive);
    Resolution GetCurrentResolution() const { return availableResolutions[currentResolutionIndex]; }
    const QList<Resolution>& GetAvailableResolutions() const { return availableResolutions; }
    /// Lists the modes of the screen with exactly this size that are not listed yet.
    void AddResolutionIfAvailable(int parWidth, int parHeight);
    /// Lists this size, with no refresh rate, unless it is listed already.
    void ForceAddResolution(int parWidth, int parHeight);

    int currentResolutionIndex = NATIVE_INDEX;

private:
    void FitPictureToWindow();
    /// The size that the picture is drawn at, in the window's units.
    QSizeF DrawnSize() const;

    QList<Resolution> availableResolutions;
};

} // namespace Kestrom
