/*
 * Reads the stored preferences, with defaults for missing ones, and applies them to sound, frame
 * rate, resolution and whoever listens to Events. The static part needs no panel:
 * ApplyStoredSettings pushes the stored values out. With a panel, OnCreate connects the controls,
 * and OnEnable applies the stored values again and shows them through the WithoutNotify setters.
 * From then on a control's signal runs the handler for it. Changes of resolution and window mode
 * run as routines on the application root.
 */
#include "ui/options/OptionsLayout.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/Slider.h"
#include "ui/kit/Toggle.h"
#include "ui/options/ResolutionManager.h"
#include "ui/sound/SoundManager.h"

using namespace engine;

namespace Kestrom {
namespace {

constexpr int LOW_MEMORY_MEGABYTES = 1500;
constexpr int FRAME_RATE = 30;
constexpr int POWER_SAVING_FRAME_RATE = 15;
// One row describes one mixer group. The slider is a pointer to a member, so that static code can
// use a row's preference and parameter without a panel.
struct GroupVolume {
    QPointer<Slider> OptionsLayout::*slider;
    const char* preference;
    double defaultDecibels;
    const char* parameter;
};

constexpr GroupVolume GROUP_VOLUMES[] = {
    {&OptionsLayout::musicVolumeSlider, OptionsLayout::MUSIC_VOLUME_PREFERENCE_ID,
     OptionsLayout::DEFAULT_AUDIO_MUSIC_VOLUME, AudioMixer::MUSIC_VOLUME},
    {&OptionsLayout::fxVolumeSlider, OptionsLayout::FX_VOLUME_PREFERENCE_ID, OptionsLayout::DEFAULT_AUDIO_FX_VOLUME,
     AudioMixer::FX_VOLUME},
    {&OptionsLayout::ambientVolumeSlider, OptionsLayout::AMBIENT_VOLUME_PREFERENCE_ID,
     OptionsLayout::DEFAULT_AUDIO_AMBIENT_VOLUME, AudioMixer::AMBIENT_VOLUME},
};

AudioMixer& Mixer() {
    return Require(ApplicationManager::soundManager, "sound manager").audioMixer;
}

bool IsOn(const char* parPreference, bool parDefault = false) {
    return Prefs().GetInt(parPreference, parDefault) > 0;
}

// Strictly below the limit: 1499 megabytes is little, 1500 is not. This decides the default
// quality, the default background animation and whether the video panel shows.
bool HasLittleMemory() {
    return ThisDevice().facts.systemMemoryMegabytes < LOW_MEMORY_MEGABYTES;
}

bool MutesInBackground() {
    return IsOn(OptionsLayout::DOES_MUTE_IN_BACKGROUND_PREFERENCE_ID,
                OptionsLayout::DEFAULT_AUDIO_DOES_MUTE_IN_BACKGROUND > 0);
}

double StoredMainVolume() {
    return std::clamp(
        Prefs().GetFloat(OptionsLayout::MAIN_VOLUME_PREFERENCE_ID, OptionsLayout::DEFAULT_AUDIO_MAIN_VOLUME), 0.0, 1.0);
}

// Keeps a stored value within the sliders' range: 6 becomes 0, and -100 becomes -80.
double StoredDecibels(const GroupVolume& parVolume) {
    return std::clamp(Prefs().GetFloat(parVolume.preference, parVolume.defaultDecibels),
                      OptionsLayout::MIN_GROUP_DECIBELS, OptionsLayout::MAX_GROUP_DECIBELS);
}

ResolutionManager& Resolutions() {
    return Require(ApplicationManager::resolutionManager, "resolution manager");
}

} // namespace

// Made at the first call and shared by all callers, so that others can connect before any panel
// exists.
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
    // The level is read as a flag: 1, the lowest quality, counts as on, and 0, the highest, as
    // off. With nothing stored, little memory makes the lowest the default.
    return IsOn(GRAPHIC_QUALITY_SETTING_PREFERENCE_ID, HasLittleMemory()) ? GRAPHIC_LEVEL_LOWEST
                                                                          : GRAPHIC_LEVEL_HIGHEST;
}

void OptionsLayout::ApplyFocus(bool parHasFocus) {
    // Losing the focus changes the volume only if muting is wanted. Gaining it restores the stored
    // volume in either case, so a mute ends even if the preference was turned off meanwhile.
    if (parHasFocus || MutesInBackground())
        Audio::Get().SetMasterVolume(parHasFocus ? StoredMainVolume() : 0);
}

void OptionsLayout::OnCreate() {
    Subscribe(mainVolumeSlider, &Slider::onValueChanged, this, &OptionsLayout::OnMainVolumeChange);
    Subscribe(musicVolumeSlider, &Slider::onValueChanged, this, &OptionsLayout::OnMusicVolumeChange);
    Subscribe(fxVolumeSlider, &Slider::onValueChanged, this, &OptionsLayout::OnFxVolumeChange);
    Subscribe(ambientVolumeSlider, &Slider::onValueChanged, this, &OptionsLayout::OnAmbientVolumeChange);
    Subscribe(qualityDropdown, &Dropdown::onValueChanged, this, &OptionsLayout::OnGraphicsQualityChange);
    Subscribe(resolutionDropdown, &Dropdown::onValueChanged, this, &OptionsLayout::OnScreenResolutionChange);
    Subscribe(showDeckHandInfoToggle, &Toggle::onValueChanged, this,
              &OptionsLayout::OnShowDeckHandInfoToggleValueChanged);
    Subscribe(windowedModeToggle, &Toggle::onValueChanged, this, &OptionsLayout::OnWindowedModeChange);
    Subscribe(muteInBackgroundToggle, &Toggle::onValueChanged, this, &OptionsLayout::OnMuteInBackgroundChange);
    Subscribe(powerSavingModeToggle, &Toggle::onValueChanged, this, &OptionsLayout::OnPowerSavingModeChange);
    Subscribe(closeButton, &Clickable::onClick, this, &OptionsLayout::OnBackgroundButton);
    // These sliders work in decibels, from -80 to 0, so their values go to the mixer and the
    // preferences unconverted. The main volume is not in the table and is stored from 0 to 1.
    for (const GroupVolume& locVolume : GROUP_VOLUMES) {
        (this->*locVolume.slider)->minValue = MIN_GROUP_DECIBELS;
        (this->*locVolume.slider)->maxValue = MAX_GROUP_DECIBELS;
    }
    engine::SetActive(resolutionPanel, false);
}

void OptionsLayout::OnMainVolumeChange(double parVolume) {
    Audio::Get().SetMasterVolume(parVolume);
    Prefs().SetFloat(MAIN_VOLUME_PREFERENCE_ID, parVolume);
}

void OptionsLayout::OnMusicVolumeChange(double parDecibels) {
    Mixer().SetFloat(AudioMixer::MUSIC_VOLUME, parDecibels);
    Prefs().SetFloat(MUSIC_VOLUME_PREFERENCE_ID, parDecibels);
}

void OptionsLayout::OnFxVolumeChange(double parDecibels) {
    Mixer().SetFloat(AudioMixer::FX_VOLUME, parDecibels);
    Prefs().SetFloat(FX_VOLUME_PREFERENCE_ID, parDecibels);
}

void OptionsLayout::OnAmbientVolumeChange(double parDecibels) {
    Mixer().SetFloat(AudioMixer::AMBIENT_VOLUME, parDecibels);
    Prefs().SetFloat(AMBIENT_VOLUME_PREFERENCE_ID, parDecibels);
}

void OptionsLayout::OnShowDeckHandInfoToggleValueChanged(bool parIsShown) {
    Prefs().SetInt(INGAME_IS_DECK_HAND_INFO_SHOWN_PREFERENCE_ID, parIsShown);
    emit Events().onIsDeckHandInfoShownChanged(parIsShown);
}

void OptionsLayout::OnWindowedModeChange(bool parIsWindowed) {
    // Toggles only when the wanted state differs from the present one: true leaves full screen,
    // false in a window enters it. If both already agree, a toggle would do the opposite of what
    // was asked.
    if (parIsWindowed == ResolutionManager::IsFullScreen())
        Require(ApplicationManager::applicationManager, "application root").StartRoutine(ChangeWindowMode());
}

void OptionsLayout::OnMuteInBackgroundChange(bool parDoesMute) {
    Prefs().SetInt(DOES_MUTE_IN_BACKGROUND_PREFERENCE_ID, parDoesMute);
}

void OptionsLayout::OnPowerSavingModeChange(bool parIsActive) {
    SetPowerSavingModeActive(parIsActive);
    Prefs().SetInt(DOES_ENABLE_POWER_SAVING_PREFERENCE_ID, parIsActive);
}

void OptionsLayout::OnEnable() {
    // OnDisable hides the background with the same pointer that is passed here. The callback
    // closes the panel.
    GuiManager::Get().GetDialogManager()->ShowGenericModalBackground({this, [this] { OnBackgroundButton(); }});
    InitialiseAudioSettings();
    InitialiseGraphicQualityDropdown();
    InitialiseGraphicSettings();
    InitialiseResolutionsDropdown();
    // OnDisable gives this lock back, so the two calls must stay paired.
    GuiManager::Get().TakeChatKeyReactionsLock();
    showDeckHandInfoToggle->SetIsOnWithoutNotify(GetIsDeckHandInfoShown());
}

void OptionsLayout::OnDisable() {
    GuiManager::Get().GetDialogManager()->HideGenericModalBacground(this);
    GuiManager::Get().ReleaseChatKeyReactionsLock();
}

void OptionsLayout::ApplyStoredSettings() {
    ApplyStoredGraphicSettings();
    ApplyStoredAudioSettings();
}

void OptionsLayout::ApplyStoredAudioSettings() {
    Audio::Get().SetMasterVolume(StoredMainVolume());
    for (const GroupVolume& locVolume : GROUP_VOLUMES)
        Mixer().SetFloat(locVolume.parameter, StoredDecibels(locVolume));
}

void OptionsLayout::ApplyStoredGraphicSettings() {
    // Writes the level back even when it came from the default, so the first call turns the
    // memory-based default into a stored choice. It also tells the quality listeners.
    StoreGraphicsQuality(GetGraphicsQuality());
    SetPowerSavingModeActive(IsOn(DOES_ENABLE_POWER_SAVING_PREFERENCE_ID));
}

void OptionsLayout::InitialiseAudioSettings() {
    ApplyStoredAudioSettings();
    // Without notification, since the values have just been applied from storage and the handlers
    // would only apply and store them again.
    mainVolumeSlider->SetValueWithoutNotify(StoredMainVolume());
    for (const GroupVolume& locVolume : GROUP_VOLUMES)
        (this->*locVolume.slider)->SetValueWithoutNotify(StoredDecibels(locVolume));
    muteInBackgroundToggle->SetIsOnWithoutNotify(MutesInBackground());
}

void OptionsLayout::InitialiseGraphicSettings() {
    engine::SetActive(videoPanel, !HasLittleMemory());
    ApplyStoredGraphicSettings();
    qualityDropdown->SetValueWithoutNotify(GetGraphicsQuality());
    powerSavingModeToggle->SetIsOnWithoutNotify(IsOn(DOES_ENABLE_POWER_SAVING_PREFERENCE_ID));
}

void OptionsLayout::InitialiseGraphicQualityDropdown() {
    // The order matters: the dropdown's index is used as the quality level, so entry 0 must be the
    // highest and entry 1 the lowest.
    qualityDropdown->options = {Localise("GRAPHIC_QUALITY_HIGH_IPAD"), Localise("GRAPHIC_QUALITY_LOW_IPAD")};
}

void OptionsLayout::InitialiseResolutionsDropdown() {
    QStringList locTitles;
    // One title per entry, in the same order, because the chosen index goes straight to
    // SetResolution. An entry of 1920 by 1080 at 60 reads 1920 x 1080 @ 60Hz.
    for (const auto& [locWidth, locHeight, locRate] : Resolutions().GetAvailableResolutions())
        locTitles.append(Format("{0} x {1} @ {2}Hz", locWidth, locHeight, locRate));
    resolutionDropdown->options = locTitles;
    resolutionDropdown->SetValueWithoutNotify(Resolutions().currentResolutionIndex);
    windowedModeToggle->SetIsOnWithoutNotify(!ResolutionManager::IsFullScreen());
}

void OptionsLayout::SetGraphicsQuality(int parLevel) {
    // Without notification, or the dropdown would call OnGraphicsQualityChange, which leads back
    // here.
    qualityDropdown->SetValueWithoutNotify(parLevel);
    StoreGraphicsQuality(parLevel);
}

void OptionsLayout::StoreGraphicsQuality(int parLevel) {
    Prefs().SetInt(GRAPHIC_QUALITY_SETTING_PREFERENCE_ID, parLevel);
    Prefs().Save();
    emit Events().onQualityChanged(parLevel);
}

void OptionsLayout::SetPowerSavingModeActive(bool parIsActive) {
    Stage::Get().SetVSyncCount(0);
    FrameLoop::Get().SetTargetFrameRate(parIsActive ? POWER_SAVING_FRAME_RATE : FRAME_RATE);
    // Picks entry 1 when saving power and entry 0 otherwise, in place of any entry chosen before.
    OnScreenResolutionChange(parIsActive ? ResolutionManager::POWER_SAVING_INDEX : ResolutionManager::NATIVE_INDEX);
    emit Events().onPowerSavingModeChanged(parIsActive);
}

void OptionsLayout::OnScreenResolutionChange(int parIndex) {
    // Runs on the application root, because this static method can be called with no panel to
    // carry the routine.
    Require(ApplicationManager::applicationManager, "application root").StartRoutine(ChangeResolution(parIndex));
}

Routine OptionsLayout::ChangeResolution(int parIndex) {
    Resolutions().SetResolution(parIndex, ResolutionManager::IsFullScreen());
    co_await NextFrame{};
    emit Events().onResolutionChanged();
}

Routine OptionsLayout::ChangeWindowMode() {
    Resolutions().ToggleFullscreen();
    co_await NextFrame{};
}

} // namespace Kestrom
