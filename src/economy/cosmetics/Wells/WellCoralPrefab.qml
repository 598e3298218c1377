import Quorin.Economy

WellVisual { picture: "wells/coral" }
