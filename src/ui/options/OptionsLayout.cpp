#include "ui/options/OptionsLayout.h"

#include "core/app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/Slider.h"
#include "ui/kit/Toggle.h"
#include "ui/options/ResolutionManager.h"

using namespace engine;

namespace Kestrom {
namespace {

constexpr int LOW_MEMORY_MEGABYTES = 1500;
constexpr int FRAME_RATE = 30;
constexpr int POWER_SAVING_FRAME_RATE = 15;
constexpr double DEFAULT_AUDIO_MAIN_VOLUME = 1;
constexpr double DEFAULT_GROUP_DECIBELS = -20;

struct GroupVolume {
    QPointer<Slider> OptionsLayout::*slider;
    const char* preference;
    Audio::Group group;
};

constexpr GroupVolume GROUP_VOLUMES[] = {
    {&OptionsLayout::musicVolumeSlider, OptionsLayout::MUSIC_VOLUME_PREFERENCE_ID, Audio::MUSIC},
    {&OptionsLayout::fxVolumeSlider, OptionsLayout::FX_VOLUME_PREFERENCE_ID, Audio::FX},
    {&OptionsLayout::ambientVolumeSlider, OptionsLayout::AMBIENT_VOLUME_PREFERENCE_ID, Audio::AMBIENT},
};

bool IsOn(const char* parPreference, bool parDefault = false) {
    return Prefs().GetInt(parPreference, parDefault) > 0;
}

bool HasLittleMemory() {
    return ThisDevice().facts.systemMemoryMegabytes < LOW_MEMORY_MEGABYTES;
}

bool MutesInBackground() {
    return IsOn(OptionsLayout::DOES_MUTE_IN_BACKGROUND_PREFERENCE_ID, true);
}

double StoredMainVolume() {
    return std::clamp(Prefs().GetFloat(OptionsLayout::MAIN_VOLUME_PREFERENCE_ID, DEFAULT_AUDIO_MAIN_VOLUME), 0.0, 1.0);
}

ResolutionManager& Resolutions() {
    return Require(ApplicationManager::resolutionManager, "resolution manager");
}

} // namespace

OptionEvents& OptionsLayout::Events() {
    static OptionEvents locEvents;
    return locEvents;
}

void OptionsLayout::SetIsBackgroundAnimationEnabled(bool parIsEnabled) {
    Prefs().SetInt(BACKGROUND_ANIMATION_PREFERENCE_ID, parIsEnabled);
    Prefs().Save();
    emit Events().onBackgroundEnabled(parIsEnabled);
}

bool OptionsLayout::GetIsBackgroundAnimationEnabled() {
    return IsOn(BACKGROUND_ANIMATION_PREFERENCE_ID, GetDefaultIsBackgroundAnimated());
}

bool OptionsLayout::GetDefaultIsBackgroundAnimated() {
    return !HasLittleMemory();
}

bool OptionsLayout::GetIsDeckHandInfoShown() {
    return IsOn(INGAME_IS_DECK_HAND_INFO_SHOWN_PREFERENCE_ID);
}

int OptionsLayout::GetGraphicsQuality() {
    return IsOn(GRAPHIC_QUALITY_SETTING_PREFERENCE_ID, HasLittleMemory()) ? GRAPHIC_LEVEL_LOWEST
                                                                          : GRAPHIC_LEVEL_HIGHEST;
}

void OptionsLayout::ApplyFocus(bool parHasFocus) {
    if (parHasFocus || MutesInBackground())
        Audio::Get().SetMasterVolume(parHasFocus ? StoredMainVolume() : 0);
}

void OptionsLayout::OnCreate() {
    WireAudioControls();
    Subscribe(closeButton, &Clickable::onClick, this, &OptionsLayout::OnBackgroundButton);
    Subscribe(qualityDropdown, &Dropdown::onValueChanged, this, &OptionsLayout::SetGraphicsQuality);
    Subscribe(resolutionDropdown, &Dropdown::onValueChanged, this, &OptionsLayout::OnScreenResolutionChange);
    Subscribe(showDeckHandInfoToggle, &Toggle::onValueChanged, this, [](bool parIsOn) {
        Prefs().SetInt(INGAME_IS_DECK_HAND_INFO_SHOWN_PREFERENCE_ID, parIsOn);
        emit Events().onIsDeckHandInfoShownChanged(parIsOn);
    });
    Subscribe(windowedModeToggle, &Toggle::onValueChanged, this, [](bool parIsWindowed) {
        if (parIsWindowed == ResolutionManager::IsFullScreen())
            Resolutions().ToggleFullscreen();
    });
    Subscribe(powerSavingModeToggle, &Toggle::onValueChanged, this, [](bool parIsOn) {
        SetPowerSavingModeActive(parIsOn);
        Prefs().SetInt(DOES_ENABLE_POWER_SAVING_PREFERENCE_ID, parIsOn);
    });
    engine::SetActive(resolutionPanel, false);
}

void OptionsLayout::WireAudioControls() {
    Subscribe(mainVolumeSlider, &Slider::onValueChanged, this, [](double parVolume) {
        Audio::Get().SetMasterVolume(parVolume);
        Prefs().SetFloat(MAIN_VOLUME_PREFERENCE_ID, parVolume);
    });
    for (const GroupVolume& locVolume : GROUP_VOLUMES)
        Subscribe(this->*locVolume.slider, &Slider::onValueChanged, this, [&locVolume](double parDecibels) {
            Audio::Get().SetGroupDecibels(locVolume.group, parDecibels);
            Prefs().SetFloat(locVolume.preference, parDecibels);
        });
    Subscribe(muteInBackgroundToggle, &Toggle::onValueChanged, this,
              [](bool parIsOn) { Prefs().SetInt(DOES_MUTE_IN_BACKGROUND_PREFERENCE_ID, parIsOn); });
}

void OptionsLayout::OnEnable() {
    GuiManager::Get().GetDialogManager()->ShowGenericModalBackground({this, [this] { OnBackgroundButton(); }});
    InitialiseAudioSettings();
    qualityDropdown->options = {Localise("GRAPHIC_QUALITY_HIGH_IPAD"), Localise("GRAPHIC_QUALITY_LOW_IPAD")};
    InitialiseGraphicSettings();
    InitialiseResolutionsDropdown();
    showDeckHandInfoToggle->SetIsOnWithoutNotify(GetIsDeckHandInfoShown());
}

void OptionsLayout::OnDisable() {
    GuiManager::Get().GetDialogManager()->HideGenericModalBacground(this);
}

void OptionsLayout::InitialiseAudioSettings() {
    mainVolumeSlider->SetValueWithoutNotify(StoredMainVolume());
    Audio::Get().SetMasterVolume(StoredMainVolume());
    for (const GroupVolume& locVolume : GROUP_VOLUMES) {
        Slider& locSlider = *(this->*locVolume.slider);
        const double locDecibels = std::clamp(Prefs().GetFloat(locVolume.preference, DEFAULT_GROUP_DECIBELS),
                                              *locSlider.minValue, *locSlider.maxValue);
        locSlider.SetValueWithoutNotify(locDecibels);
        Audio::Get().SetGroupDecibels(locVolume.group, locDecibels);
    }
    muteInBackgroundToggle->SetIsOnWithoutNotify(MutesInBackground());
}

void OptionsLayout::InitialiseGraphicSettings() {
    engine::SetActive(videoPanel, !HasLittleMemory());
    SetGraphicsQuality(GetGraphicsQuality());
    const bool locSavesPower = IsOn(DOES_ENABLE_POWER_SAVING_PREFERENCE_ID);
    SetPowerSavingModeActive(locSavesPower);
    powerSavingModeToggle->SetIsOnWithoutNotify(locSavesPower);
}

void OptionsLayout::InitialiseResolutionsDropdown() {
    QStringList locTitles;
    for (const auto& [locWidth, locHeight, locRate] : Resolutions().GetAvailableResolutions())
        locTitles.append(Format("{0} x {1} @ {2}Hz", locWidth, locHeight, locRate));
    resolutionDropdown->options = locTitles;
    resolutionDropdown->SetValueWithoutNotify(Resolutions().currentResolutionIndex);
    windowedModeToggle->SetIsOnWithoutNotify(!ResolutionManager::IsFullScreen());
}

void OptionsLayout::SetGraphicsQuality(int parLevel) {
    qualityDropdown->SetValueWithoutNotify(parLevel);
    Prefs().SetInt(GRAPHIC_QUALITY_SETTING_PREFERENCE_ID, parLevel);
    Prefs().Save();
    emit Events().onQualityChanged(parLevel);
}

void OptionsLayout::SetPowerSavingModeActive(bool parIsActive) {
    FrameLoop::Get().SetTargetFrameRate(parIsActive ? POWER_SAVING_FRAME_RATE : FRAME_RATE);
    OnScreenResolutionChange(parIsActive ? ResolutionManager::POWER_SAVING_INDEX : ResolutionManager::NATIVE_INDEX);
    emit Events().onPowerSavingModeChanged(parIsActive);
}

void OptionsLayout::OnScreenResolutionChange(int parIndex) {
    Require(ApplicationManager::applicationManager, "application root").StartRoutine(ChangeResolution(parIndex));
}

Routine OptionsLayout::ChangeResolution(int parIndex) {
    Resolutions().SetResolution(parIndex, ResolutionManager::IsFullScreen());
    co_await NextFrame{};
    emit Events().onResolutionChanged();
}

} // namespace Kestrom
