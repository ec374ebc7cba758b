; Synthwave: a gated snare, toms, a bass in octaves, warm polysynths and a singing lead.

giReverbSize = 0.87
giReverbColour = 6000
giDelaySteps = 4
giPumpSeconds = 0.2

instr Kick
  Mix KickDrum(33, 0.22, 2.2, 1.5)
endin

; A burst of room that is cut off dead after an eighth note.
instr Snare
  aL, aR SnareDrum 53, 0.3, 0.9
  aGate linseg 0, 0.012, 0.55, 0.2, 0.3, 0.025, 0
  Mix aL + butterbp(Noise(), 1900, 4200) * aGate, aR + butterbp(Noise(), 2100, 4200) * aGate
endin

instr Hat
  Mix HiHat(0.09, 6500, 0.15)
endin

instr Tambourine
  Mix HiHat(0.2, 8500, 0.85)
endin

instr Tom
  Mix TunedDrum(0.55, 0.7)
endin

instr Bass
  Mix SawBass(0.35, 4)
endin

; The filter swells open as a brass section does.
instr Poly
  aL, aR TwinSaws Pitch(), 11
  kSwell linseg 0.3, 0.07, 1.3, 0.6, 0.7
  aL, aR Lowpass aL, aR, Toned(500, 6500) * kSwell, 1.1
  aLevel Held 0.02, 0.4, 0.75, 0.3
  Mix aL * aLevel, aR * aLevel
endin

instr Lead
  kCps Vibrato Pitch(0.09), 28
  aL, aR TwinSaws kCps, 6
  kWidth oscili 0.2, 0.7, giSine
  aLow = Pulse(kCps / 2, 0.5 + kWidth) * 0.35
  aL, aR Lowpass aL + aLow, aR + aLow, Toned(900, 6500) * (1 + 0.6 * Snap(0.8)), 1.5
  aLevel Held 0.015, 0.3, 0.85, 0.2
  Mix aL * aLevel, aR * aLevel
endin

instr Arp
  aSquare Ladder Pulse(Pitch(), 0.5), Toned(700, 6000) * (0.5 + 2 * Snap(0.25)), 3
  Mix aSquare * Held(0.002, 0.15, 0.2, 0.08)
endin

instr Chime
  aL, aR Bell 3.5, 1.8
  Mix aL, aR
endin
