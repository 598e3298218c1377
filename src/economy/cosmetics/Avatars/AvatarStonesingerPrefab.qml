import Quorin.Economy

AvatarVisual { picture: "avatars/stonesinger" }
