/*
 * Carries two option signals to the scene. The quality level sets isHigh and stops or restarts
 * particle systems, while the background switch sets isBackgroundAnimated and pauses ambient
 * loops. Each follower first reads the stored option itself, since the signals report only later
 * changes.
 */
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

engine::Tween AmbientLoop(QObject* parContext, const engine::Tween& parLoop) {
    parLoop.SetAmbient().SetPaused(!OptionsLayout::GetIsBackgroundAnimationEnabled());
    QObject::connect(&OptionsLayout::Events(), &OptionEvents::onBackgroundEnabled, parContext,
                     [parLoop](bool parIsEnabled) { parLoop.SetPaused(!parIsEnabled); });
    return parLoop;
}

void ParticleSystemQualityController::OnCreate() {
    particles = ParticleSystem::Of(Item());
    if (!particles) {
        engine::Destroy(this);
        return;
    }
    // Kept before Apply can overwrite it at the lowest quality, so that a return to a higher one
    // can restore it.
    doesPlayOnCreation = particles->playOnCreation;
    Apply(OptionsLayout::GetGraphicsQuality());
    connect(&OptionsLayout::Events(), &OptionEvents::onQualityChanged, this, &ParticleSystemQualityController::Apply);
}

void ParticleSystemQualityController::Apply(int parLevel) {
    if (!particles)
        return;
    if (parLevel == OptionsLayout::GRAPHIC_LEVEL_LOWEST) {
        if (forceOnInLow)
            return;
        particles->playOnCreation = false;
        particles->Stop();
        return;
    }
    particles->playOnCreation = doesPlayOnCreation;
    // Only looping particles are started again; an effect that plays once is not repeated because
    // the quality changed.
    if (particles->loops && !particles->IsPlaying())
        particles->Play();
}

} // namespace Kestrom
