import Quorin.Economy

OrbVisual { picture: "orbs/amber" }
