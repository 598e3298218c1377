import Quorin.Economy

WellVisual { picture: "wells/brass" }
