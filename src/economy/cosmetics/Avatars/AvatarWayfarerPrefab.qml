import Quorin.Economy

AvatarVisual { picture: "avatars/wayfarer" }
