import Quorin.Economy

OrbVisual { picture: "orbs/glass" }
