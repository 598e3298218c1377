#include "ui/options/Quality.h"

#include "ui/options/OptionsLayout.h"

namespace Kestrom {
namespace {

bool IsQualityHigh() {
    return OptionsLayout::GetGraphicsQuality() == OptionsLayout::GRAPHIC_LEVEL_HIGHEST;
}

} // namespace

Quality::Quality() {
    isHigh = IsQualityHigh();
    connect(&OptionsLayout::Events(), &OptionEvents::onQualityChanged, this, [this] { isHigh = IsQualityHigh(); });
    isBackgroundAnimated = OptionsLayout::GetIsBackgroundAnimationEnabled();
    connect(&OptionsLayout::Events(), &OptionEvents::onBackgroundEnabled, this,
            [this](bool parIsEnabled) { isBackgroundAnimated = parIsEnabled; });
}

} // namespace Kestrom
