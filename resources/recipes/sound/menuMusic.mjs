// The theme and the music of the menus.
import { bass, bell, drum, flute, harp, horn, marimba, strings } from "../lib/instruments.mjs";
import { compose, figure, melody, pad, shake } from "../lib/score.mjs";

const CALL = "D4 A4:1.5 G4:0.5 A4 | F4:1.5 G4:0.5 D4:2 | C4 F4:1.5 G4:0.5 A4 | G4:3 -";

compose("theme", {
  tempo: 80,
  chords: "Dm Bb F C Dm Bb Gm A Bb F Gm Dm Bb C Asus A",
  parts: [
    pad(strings, 0.16),
    figure(bass, 0.34, "0", { octave: -1, hold: 4 }),
    figure(harp, 0.2, "02345432", { pan: -0.4 }),
    figure(drum, 0.3, "0......0", { octave: -1, from: 8 }),
    melody(horn, 0.34, `${CALL} | D4 A4:1.5 C5:0.5 D5 | D5:1.5 C5:0.5 Bb4:2 | Bb4 A4 G4 D4 | E4:3 -`),
    melody(flute, 0.3, `F5:2 D5 F5 | A5:1.5 G5:0.5 F5 C5 | D5 G5:1.5 A5:0.5 Bb5 | A5:3 F5 |
      F5:1.5 G5:0.5 F5 D5 | E5:1.5 F5:0.5 G5:2 | E5:2 D5:2 | C#5:3 -`, { from: 8 }),
    melody(horn, 0.17, "D4:4 | C4:4 | Bb3:4 | A3:2 D4:2 | D4:4 | C4:4 | A3:4 | A3:3 -", { from: 8, pan: -0.2 }),
  ],
});

compose("introTransition", {
  tempo: 66,
  chords: "Dm Bb F C Bb Gm Asus A",
  parts: [
    pad(strings, 0.2),
    figure(bass, 0.3, "0", { octave: -1, hold: 4 }),
    figure(harp, 0.15, "012345678...", { pan: -0.4 }),
    melody(bell, 0.26, `${CALL} | F4:2 Bb4:2 | D5:2 Bb4:2 | A4:2 D5:2 | E5:4`, { octave: 1, pan: 0.3 }),
  ],
});

compose("menuHarbour", {
  tempo: 96,
  beats: 3,
  chords: "G D Em C G C Am D G Bm C G Am Em C D Em C G D C G Dsus D",
  parts: [
    pad(strings, 0.12),
    figure(bass, 0.32, "0", { octave: -1, hold: 3 }),
    figure(harp, 0.22, "023432", { pan: -0.35 }),
    melody(flute, 0.26, `B4 D5 G5 | F#5:2 D5 | E5:1.5 F#5:0.5 G5 | E5:3 | D5 B4 D5 | E5:2 G5 | E5 C5 A4 | A4:2 - |
      B4 D5 G5 | F#5:2 B5 | G5:1.5 A5:0.5 G5 | D5:3 | C5 E5 A5 | G5:2 E5 | E5 D5 C5 | D5:2 -`),
    melody(bell, 0.22, "G5:2 B5 | C6:2 G5 | B5 A5 G5 | A5:3 | G5 E5 G5 | D5:2 B4 | A4 D5 G5 | F#5:3", { from: 16, pan: 0.35 }),
  ],
});

compose("menuTides", {
  tempo: 68,
  chords: "Am F C G Am Em F G F C Dm Am F Dm Esus Em",
  parts: [
    pad(strings, 0.16, 52),
    figure(bass, 0.3, "0", { octave: -1, hold: 4 }),
    figure(harp, 0.17, "0234.3.2", { pan: 0.35 }),
    melody(bell, 0.26, `E5:2 A5 B5 | C6:3 A5 | G5:2 E5 G5 | D5:4 | E5:2 A5 C6 | B5:3 G5 | A5:1.5 G5:0.5 F5 A5 | G5:4`, { pan: -0.25 }),
    melody(flute, 0.22, "A4:2 C5 F5 | E5:3 C5 | D5:1.5 E5:0.5 F5 D5 | C5:2 A4:2 | C5:2 F5 E5 | D5:2 A4:2 | B4:2 A4:2 | B4:3 -", { from: 8 }),
  ],
});

compose("menuLanterns", {
  tempo: 88,
  chords: "F Am Bb C F Dm Gm C Bb C Am Dm Bb F Gm C",
  parts: [
    pad(strings, 0.11),
    figure(bass, 0.3, "0..0..2.", { octave: -1, hold: 1.5 }),
    figure(marimba, 0.18, "3.54.354", { pan: -0.4, hold: 0.6 }),
    shake(0.05, ".0.0.0.0", { from: 4 }),
    melody(harp, 0.36, `A4:0.5 C5:0.5 F5 G5 A5 | E5:1.5 C5:0.5 E5:2 | D5:0.5 F5:0.5 Bb5 A5 F5 | G5:3 - |
      A5:0.5 G5:0.5 F5 C5 F5 | A5:1.5 F5:0.5 D5:2 | Bb4 D5 G5 F5 | E5:3 -`),
    melody(flute, 0.23, `F5:1.5 D5:0.5 F5 Bb5 | G5:3 E5 | E5:1.5 C5:0.5 E5 A5 | F5:3 D5 |
      D5 F5 Bb5 A5 | A5:1.5 G5:0.5 F5 C5 | D5:2 Bb4 D5 | C5:3 -`, { from: 8 }),
  ],
});
