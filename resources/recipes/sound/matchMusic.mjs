// The music of a match. Each piece is faded in over three seconds, so none opens with its climax.
import { bass, bell, drum, flute, harp, horn, marimba, strings } from "../lib/instruments.mjs";
import { compose, figure, melody, pad, shake } from "../lib/score.mjs";

compose("mulligan", {
  tempo: 72,
  chords: "Em C Em D Em C Am Bsus",
  parts: [
    pad(strings, 0.15, 52),
    figure(drum, 0.26, "00......", { octave: -1 }),
    figure(harp, 0.17, "0.23.23.", { pan: -0.4 }),
    melody(bell, 0.2, "B5:3 G5 | E5:4 | -:2 G5 B5 | A5:4 | B5:3 E6 | C6:2 G5:2 | A5:2 E5:2 | F#5:4", { pan: 0.3 }),
  ],
});

compose("mulliganToMatch", {
  tempo: 92,
  chords: "C D Em",
  tail: 0.6,
  parts: [
    pad(strings, 0.17, 52),
    figure(harp, 0.2, "01234567", { pan: -0.4, to: 2 }),
    figure(drum, 0.26, "0.0.0000", { octave: -1, to: 2 }),
    figure(drum, 0.5, "0", { octave: -1, from: 2 }),
    melody(horn, 0.34, "E4:2 G4:2 | F#4 A4 D5:2 | B4:4"),
  ],
});

compose("match", {
  tempo: 92,
  chords: "Em Em C D Em G Am Bm Em C G D Am C Bsus B C G Am Em C D Bsus Bm",
  parts: [
    pad(strings, 0.13, 52),
    figure(bass, 0.3, "0..0..0.", { octave: -1, hold: 1.5 }),
    figure(marimba, 0.17, "32342343", { pan: -0.4, hold: 0.6 }),
    figure(drum, 0.22, "0.....0.", { octave: -1, to: 16 }),
    shake(0.045, "0.00.0.0", { from: 4, to: 20 }),
    melody(harp, 0.26, "-:4 | E5 G5 B5:2 | G5:3 E5 | F#5:2 A5:2 | G5:3 E5 | D5:2 B4:2 | C5 E5 A5 G5 | F#5:4", { pan: 0.3 }),
    melody(horn, 0.28, `E4:1.5 B3:0.5 E4 F#4 | G4:3 E4 | D4:1.5 G4:0.5 B4 G4 | A4:3 - |
      A4:1.5 B4:0.5 C5 A4 | G4:2 E4:2 | F#4:2 E4:2 | D#4:3 -`, { from: 8 }),
    melody(flute, 0.21, "E5:2 G5:2 | D5:3 B4 | C5 E5 A5:2 | G5:3 E5 | E5:1.5 G5:0.5 E5 C5 | D5:2 F#5:2 | E5:4 | D5:2 B4 -", { from: 16 }),
  ],
});

compose("victory", {
  tempo: 104,
  chords: "Bb C D G D",
  tail: 1.6,
  parts: [
    pad(strings, 0.18),
    figure(bass, 0.34, "0", { octave: -1, hold: 4 }),
    figure(harp, 0.2, "012345678765", { pan: -0.4, to: 4 }),
    figure(drum, 0.32, "0.....00", { octave: -1, to: 4 }),
    figure(bell, 0.14, "35678...", { octave: 1, pan: 0.4, from: 4 }),
    melody(horn, 0.42, "F4:1.5 F4:0.5 Bb4:2 | G4:1.5 G4:0.5 C5:2 | D5:2 A4 D5 | B4 D5 G5 E5 | F#5:4"),
  ],
});

compose("defeat", {
  tempo: 72,
  chords: "Gm A Dm",
  tail: 1.6,
  parts: [
    pad(strings, 0.18, 50),
    figure(bass, 0.32, "0", { octave: -1, hold: 4 }),
    figure(harp, 0.19, "5432", { pan: -0.4 }),
    melody(flute, 0.28, "D5:2 Bb4 G4 | A4:1.5 G4:0.5 F4 E4 | D4:4"),
  ],
});

compose("endLoop", {
  tempo: 64,
  chords: "Dsus G C G Dsus F C Asus",
  parts: [
    pad(strings, 0.15),
    figure(bass, 0.26, "0", { octave: -1, hold: 4 }),
    figure(harp, 0.2, "0235.4..", { pan: -0.3 }),
    melody(bell, 0.15, "A5:4 | B5:2 G5:2 | E5:4 | D5:4 | A5:2 D6:2 | C6:4 | G5:4 | E5:4", { pan: 0.35 }),
  ],
});
