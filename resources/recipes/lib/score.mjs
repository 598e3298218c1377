// Writes a piece of music from a chord for each bar and the parts that play over them.
import { shaker } from "./instruments.mjs";
import { Mix, note, random } from "./synth.mjs";

const CHORDS = { "": [0, 4, 7], m: [0, 3, 7], sus: [0, 5, 7] };

/** The notes of a chord such as "Bb" or "F#m"; its root lies from F2 to E3. */
function chord(name) {
  const [, letter, kind] = /^([A-G][#b]?)(.*)$/.exec(name);
  const root = 41 + ((note(`${letter}4`) - 41) % 12);
  return CHORDS[kind].map((step) => root + step);
}

/** Each part is called with the piece. One that does not loop rings on for `tail` seconds. */
export function compose(name, { tempo, beats = 4, chords, tail, parts }) {
  const bars = chords.split(/\s+/).map(chord);
  const beat = 60 / tempo;
  const mix = new Mix(bars.length * beats * beat + (tail ?? 0), { loops: tail === undefined });
  const touch = random(tempo);
  const place = (bar, at, sound, level, pan) =>
    mix.add((bar * beats + at) * beat + touch() * 0.008, sound, level * (0.88 + touch() * 0.24), pan);
  for (const part of parts) part({ bars, beats, beat, place });
  mix.save(`music/${name}`, { wet: 0.55, hall: 2.8 });
}

/** Holds each chord, voiced within one octave so that the voices move by small steps. */
export const pad = (play, level, lowest = 55) => ({ bars, beats, beat, place }) =>
  bars.forEach((notes, bar) => notes.forEach((pitch, voice) =>
    place(bar, 0, play(lowest + ((pitch - lowest + 120) % 12), beats * beat), level, (voice - 1) * 0.55)));

/** Spreads a figure over each bar. A digit counts chord notes up from the root, and "." rests. */
export const figure = (play, level, steps, { octave = 0, pan = 0, hold = 1, from = 0, to = Infinity } = {}) =>
  ({ bars, beats, beat, place }) => bars.forEach((notes, bar) => [...steps].forEach((step, index) => {
    if (step === "." || bar < from || bar >= to) return;
    const pitch = notes[step % 3] + 12 * (Math.floor(step / 3) + octave);
    place(bar, (index * beats) / steps.length, play(pitch, hold * beat), level * (index ? 0.8 : 1), pan);
  }));

export const shake = (level, steps, options) => figure(shaker, level, steps, { pan: 0.5, ...options });

/** Bars are parted by "|". A note is "A4" (one beat) or "A4:1.5", and "-" rests. */
export const melody = (play, level, text, { from = 0, octave = 0, pan = 0.1 } = {}) => ({ beats, beat, place }) =>
  text.split("|").forEach((line, bar) => {
    let at = 0;
    for (const [name, length = 1] of line.trim().split(/\s+/).map((word) => word.split(":"))) {
      if (name !== "-") place(from + bar, at, play(note(name) + 12 * octave, length * beat), level, pan);
      at += Number(length);
    }
    if (at !== beats) throw new Error(`"${line}" lasts ${at} beats`);
  });
