import QtQuick
import Quorin.Engine
import Quorin.Ui

SoundManager {
    ambientChannel: ambient
    musicChannel: music
    fxChannel: effects
    outgameAudioClips: ["sounds/music/menuHarbour", "sounds/music/menuTides", "sounds/music/menuLanterns"]

    SoundChannel { id: ambient; objectName: "AmbientChannel"; layerCount: 2; audioMixerGroup: AudioGroup.AMBIENT }
    SoundChannel { id: music; objectName: "MusicChannel"; layerCount: 4; audioMixerGroup: AudioGroup.MUSIC }
    SoundChannel { id: effects; objectName: "FxChannel"; layerCount: 11; audioMixerGroup: AudioGroup.FX }
}
