import Quorin.Economy

CardBackVisual { picture: "card_backs/gilded" }
