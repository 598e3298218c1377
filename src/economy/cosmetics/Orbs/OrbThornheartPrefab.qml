import Quorin.Economy

OrbVisual { picture: "orbs/thornheart" }
