import Quorin.Economy

WellVisual { picture: "wells/stone" }
