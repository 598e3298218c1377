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

void ParticleSystemQualityController::OnCreate() {
    if (!Item()->inherits("QQuickParticleSystem"))
        return engine::Destroy(this);
    connect(&OptionsLayout::Events(), &OptionEvents::onQualityChanged, this,
            &ParticleSystemQualityController::ApplyQuality);
    // The scene may start the system at any time. Its class is private to Qt, so the signal goes by name.
    connect(Item(), SIGNAL(runningChanged(bool)), this, SLOT(ApplyQuality()), Qt::QueuedConnection);
    ApplyQuality();
}

void ParticleSystemQualityController::ApplyQuality() {
    if (IsQualityHigh() || forceOnInLow) {
        if (std::exchange(isHeldBack, false))
            Item()->setProperty("running", true);
    } else if (Item()->property("running").toBool()) {
        isHeldBack = true;
        Item()->setProperty("running", false);
    }
}

} // namespace Kestrom
