#pragma once

#include "engine/scene/Node.h"

Q_MOC_INCLUDE("ui/kit/Dropdown.h")
Q_MOC_INCLUDE("ui/kit/Slider.h")
Q_MOC_INCLUDE("ui/kit/Toggle.h")

namespace Kestrom {

class Clickable;
class Dropdown;
class Slider;
class Toggle;

/// Announces changes of the options to whoever follows them. It outlives every scene.
class OptionEvents : public QObject {
    Q_OBJECT

signals:
    void onQualityChanged(int parLevel);
    /// One frame after the change.
    void onResolutionChanged();
    void onBackgroundEnabled(bool parIsEnabled);
    void onIsDeckHandInfoShownChanged(bool parIsShown);
    void onPowerSavingModeChanged(bool parIsActive);
};

/// The options panel, and the device-wide preferences behind it. Every change is applied and stored at once.
class OptionsLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Slider, mainVolumeSlider);
    LINK(Kestrom::Slider, musicVolumeSlider);
    LINK(Kestrom::Slider, fxVolumeSlider);
    LINK(Kestrom::Slider, ambientVolumeSlider);
    LINK(Kestrom::Toggle, showDeckHandInfoToggle);
    LINK(Kestrom::Toggle, windowedModeToggle);
    LINK(Kestrom::Toggle, muteInBackgroundToggle);
    LINK(Kestrom::Toggle, powerSavingModeToggle);
    LINK(Kestrom::Dropdown, qualityDropdown);
    LINK(Kestrom::Dropdown, resolutionDropdown);
    LINK(QQuickItem, resolutionPanel);
    LINK(QQuickItem, videoPanel);
    LINK(Kestrom::Clickable, closeButton);

public:
    static constexpr auto MAIN_VOLUME_PREFERENCE_ID = "mainVolume";
    static constexpr auto MUSIC_VOLUME_PREFERENCE_ID = "musicVolume";
    static constexpr auto FX_VOLUME_PREFERENCE_ID = "fxVolume";
    static constexpr auto AMBIENT_VOLUME_PREFERENCE_ID = "ambientVolume";
    static constexpr auto DOES_MUTE_IN_BACKGROUND_PREFERENCE_ID = "doesMuteInBackground";
    static constexpr auto GRAPHIC_QUALITY_SETTING_PREFERENCE_ID = "graphicQualitySetting";
    static constexpr auto DOES_ENABLE_POWER_SAVING_PREFERENCE_ID = "doesEnablePowerSaving";
    static constexpr auto BACKGROUND_ANIMATION_PREFERENCE_ID = "backgroundAnim";
    static constexpr auto INGAME_IS_DECK_HAND_INFO_SHOWN_PREFERENCE_ID = "ingameIsDeckHandInfoShown";
    static constexpr double DEFAULT_AUDIO_MAIN_VOLUME = 1;
    static constexpr double DEFAULT_AUDIO_MUSIC_VOLUME = -20;
    static constexpr double DEFAULT_AUDIO_FX_VOLUME = -20;
    static constexpr double DEFAULT_AUDIO_AMBIENT_VOLUME = -20;
    static constexpr int DEFAULT_AUDIO_DOES_MUTE_IN_BACKGROUND = 1;
    static constexpr int GRAPHIC_LEVEL_HIGHEST = 0;
    static constexpr int GRAPHIC_LEVEL_LOWEST = 1;

    static OptionEvents& Events();

    static void SetIsBackgroundAnimationEnabled(bool parIsEnabled);
    static bool GetIsBackgroundAnimationEnabled();
    static bool GetDefaultIsBackgroundAnimated();
    static bool GetIsDeckHandInfoShown();
    static int GetGraphicsQuality();
    /// Mutes the game while another window has the focus, if the player wants that.
    static void ApplyFocus(bool parHasFocus);

    static constexpr double MIN_GROUP_DECIBELS = -80;
    static constexpr double MAX_GROUP_DECIBELS = 0;

    /// Applies what is stored to the sound and the screen, with or without the panel, which is made only once opened.
    static void ApplyStoredSettings();
    /// These two apply what is stored and show it on the panel.
    void InitialiseAudioSettings();
    void InitialiseGraphicSettings();
    void SetGraphicsQuality(int parLevel);
    static void SetPowerSavingModeActive(bool parIsActive);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitialiseGraphicQualityDropdown();
    void InitialiseResolutionsDropdown();
    static void ApplyStoredAudioSettings();
    static void ApplyStoredGraphicSettings();
    static void StoreGraphicsQuality(int parLevel);
    static engine::Routine ChangeResolution(int parIndex);
    static engine::Routine ChangeWindowMode();

    static void OnMainVolumeChange(double parVolume);
    static void OnMusicVolumeChange(double parDecibels);
    static void OnFxVolumeChange(double parDecibels);
    static void OnAmbientVolumeChange(double parDecibels);
    void OnGraphicsQualityChange(int parLevel) { SetGraphicsQuality(parLevel); }
    static void OnScreenResolutionChange(int parIndex);
    static void OnShowDeckHandInfoToggleValueChanged(bool parIsShown);
    static void OnWindowedModeChange(bool parIsWindowed);
    static void OnMuteInBackgroundChange(bool parDoesMute);
    static void OnPowerSavingModeChange(bool parIsActive);
    void OnBackgroundButton() { SetActive(false); }
};

} // namespace Kestrom
