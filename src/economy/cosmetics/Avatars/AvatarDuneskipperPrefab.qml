import Quorin.Economy

AvatarVisual { picture: "avatars/duneskipper" }
