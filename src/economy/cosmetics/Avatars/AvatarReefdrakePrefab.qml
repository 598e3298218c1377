import Quorin.Economy

AvatarVisual { picture: "avatars/reefdrake" }
