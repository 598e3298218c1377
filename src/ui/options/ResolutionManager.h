#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

/// The two resolutions that the game is drawn at: the native one, and a lower one that saves power.
/// The size of the window is the player's own, so a lower resolution only coarsens the picture inside it.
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
    Resolution GetCurrentResolution() const { return availableResolutions[currentResolutionIndex]; }
    const QList<Resolution>& GetAvailableResolutions() const { return availableResolutions; }

    int currentResolutionIndex = NATIVE_INDEX;

private:
    void FitPictureToWindow();

    QList<Resolution> availableResolutions;
};

} // namespace Kestrom
