import Quorin.Economy

OrbVisual { picture: "orbs/moonstone" }
