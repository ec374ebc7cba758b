; Piano house: a bright piano, an organ bass and a reedy horn over a swung machine.

giReverbSize = 0.8

instr Kick
  Mix KickDrum(33, 0.3, 2.6, 1.6)
endin

instr Clap
  aL, aR HandClap 1250, 0.26
  Mix aL, aR
endin

instr Hat
  Mix HiHat(0.08, 7500, 0.5)
endin

instr OpenHat
  Mix HiHat(0.36, 6500, 0.55)
endin

instr Conga
  Mix TunedDrum(0.2, 0.15)
endin

; Drawbars at the octave and the twelfth, which die away faster than the fundamental.
instr Bass
  kCps Pitch
  aBars = Sine(kCps * 2) * 0.6 + Sine(kCps * 3) * Struck(0.7) * 0.7 + Sine(kCps * 6) * Struck(0.2) * 0.3
  Mix tanh(Sine(kCps) + aBars * Toned(0.5, 1.5)) * Held(0.004, 0.2, 0.7, 0.04)
endin

; Two strings a little apart, a hammer, and overtones that fade first.
instr Piano
  kCps Pitch
  aHammer = Fm(kCps, 3, 2.2 * Snap(0.5)) * Struck(1.1) * 0.3
  aL = Pulse(kCps * cent(-4), 0.14) + aHammer
  aR = Pulse(kCps * cent(4), 0.22) + aHammer
  aL, aR Lowpass aL, aR, Toned(500, 9000) * (0.35 + $VELOCITY * Snap(1.3)), 0.6
  aLevel Held 0.002, 0.6, 0.25, 0.12
  Mix aL * aLevel, aR * aLevel
endin

instr Horn
  kCps = Vibrato(Pitch(0.06), 22) * cent(-60 * Snap(0.15))
  kBlow linseg 0.4, 0.04, 1, 0.3, 0.65
  aReed = Pulse(kCps, 0.36) + Saw(kCps * cent(6)) * 0.7 + Sine(kCps / 2) * 0.15
  Mix tanh(Ladder(aReed, Toned(900, 7500) * kBlow, 2) * 2.5) * Held(0.012, 0.2, 0.75, 0.1)
endin

instr Strings
  aL, aR WarmPad 0.25, 0.5, 9
  Mix aL, aR
endin

instr Spark
  aL, aR Bell 4, 0.5
  Mix aL, aR
endin
