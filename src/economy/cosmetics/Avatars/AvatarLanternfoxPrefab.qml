import Quorin.Economy

AvatarVisual { picture: "avatars/lanternfox" }
