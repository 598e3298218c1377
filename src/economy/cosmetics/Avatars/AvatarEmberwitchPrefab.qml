import Quorin.Economy

AvatarVisual { picture: "avatars/emberwitch" }
