#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class OffscreenPicture;
} // namespace engine

namespace Kestrom {

/// Saves a large picture of what its item shows when "k" is pressed, into the folder "screenshots" of the
/// data folder. The folder is not made: without it, the shot fails with a warning.
class HiResScreenShots : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, resWidth, 3840);
    FIELD(int, resHeight, 2160);
    /// A shot is asked for; it is taken at the end of this frame.
    FIELD(bool, takeHiResShot);

public:
    static QString ScreenShotName(int parWidth, int parHeight);

    void TakeHiResShot() { takeHiResShot = true; }

protected:
    void OnLateFrame() override;

private:
    engine::Routine Save(std::shared_ptr<engine::OffscreenPicture> parPicture, QString parPath);
};

} // namespace Kestrom
