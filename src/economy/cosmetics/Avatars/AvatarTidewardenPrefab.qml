import Quorin.Economy

AvatarVisual { picture: "avatars/tidewarden" }
