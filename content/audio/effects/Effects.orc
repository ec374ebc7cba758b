; The layers from which the sound effects are stacked. Each peaks at about full scale.

giReverbSize = 0.78
giReverbColour = 9000
giDelaySteps = 1
giDelayFeedback = 0.3
giDelayColour = 7000

; The edge that lets a sound be heard at once, whatever else is playing.
instr Tick
  Lasts 0.04
  Mix butterbp(Noise(), Toned(1500, 9000), 4000) * Struck(0.035) * 2
endin

; Glass that rings for the length of the note. Its overtones are octaves and fifths.
instr Glass
  kCps Pitch
  aRing = Sine(kCps) * Struck(p3) + Sine(kCps * 2) * Struck(p3 * 0.6) * $TONE
  aRing += Sine(kCps * 3) * Struck(p3 * 0.3) * $TONE * 0.7
  Mix aRing * 0.6
endin

; The body of a hit: it stays at full level for a moment, which makes it loud without a high peak.
instr Ping
  kCps Pitch
  aLevel expseg 1, 0.03, 0.8, p3 - 0.03, 0.002
  aRing = Sine(kCps) + Sine(kCps * 2) * Struck(p3) * $TONE
  Mix aRing * aLevel * linseg:a(0, 0.001, 1)
endin

; A short, round knock an octave down from where it starts.
instr Knock
  Mix tanh(Sine(Pitch() * (1 + Snap(0.04))) * Struck(p3) * 1.5)
endin

; A drop of water: a sine that scoops up to its note.
instr Bubble
  Mix Sine(Pitch() * (1 - 0.6 * Snap(0.06))) * transeg:a(0, 0.001, 0, 1, p3 - 0.001, -3.5, 0)
endin

instr Blip
  Mix butterlp(Pulse(Pitch(0.06), 0.5), Toned(1200, 9000)) * Held(0.001, p3, 0.3, 0.03) * 1.5
endin

instr Stab
  kCps Pitch
  aL, aR Supersaw kCps, 14
  aL, aR Lowpass aL, aR, kCps + Toned(1000, 14000) * (0.08 + Snap(p3 * 1.5)), 1
  aLevel transeg 0, 0.003, 0, 1, p3 - 0.003, -4, 0
  Mix aL * aLevel, aR * aLevel
endin

; A chord that opens up as it fades in.
instr Bloom
  aL, aR Supersaw Pitch(), 12
  aL, aR Lowpass aL, aR, Toned(300, 9000), 1.4
  aLevel Held p3 * 0.7, p3 * 0.3, 0.8, 0.9
  Mix aL * aLevel, aR * aLevel
endin

; Air that sweeps from the first tone to the second and crosses from left to right.
instr Whoosh
  kCentre Toned 250, 11000
  aLevel linseg 0, 0.003, 0.6, p3 * 0.25, 1, p3 * 0.75 - 0.003, 0
  aAir = zdf_2pole(Noise(), kCentre, 2.5, 2) * aLevel * aLevel * 1.5
  aSide linseg 0.2, p3, 0.8
  Mix aAir * (1 - aSide), aAir * aSide
endin

; A needle dragged back and forth across a record, over a torn buzz. It has no pitch to be in tune.
instr Scrape
  kSpeed expseg 1.3, 0.035, 2.4, 0.07, 0.3, 0.05, 1.7, p3 - 0.155, 0.12
  aGroove = Saw(263 * kSpeed) + Saw(372 * kSpeed) + Noise() * 0.7
  aNeedle zdf_2pole aGroove, 400 + 1500 * kSpeed, 3, 2
  aBuzz = Pulse(71 * sqrt(kSpeed), 0.3) + Pulse(100 * sqrt(kSpeed), 0.4)
  aLevel linseg 0, 0.001, 1, p3 * 0.6, 0.7, p3 * 0.4 - 0.001, 0
  aL = tanh(aNeedle * 3 + aBuzz * 1.2)
  aR = tanh(delay:a(aNeedle, 0.0007) * 3 + aBuzz * 1.2)
  Mix butterlp(aL, 7000) * aLevel, butterlp(aR, 7000) * aLevel
endin

instr Slam
  aL, aR SnareDrum 45, 0.5, 1
  aKick KickDrum 33, 0.5, 4, 2.5
  Mix aKick + aL * 0.5, aKick + aR * 0.5
endin

; The nearest frequency that fits into the note a whole number of times, so that it loops.
opcode Looping, i, i
  iCps xin
  xout round(iCps * p3) / p3
endop

; A steady, slowly beating hum.
instr Hum
  iCps Looping cpsmidinn($NOTE)
  iBeat Looping 2
  aCentre Fm k(iCps), 1, k($TONE * 3)
  aFlat Fm k(iCps - iBeat), 1, k($TONE * 2)
  aSharp Fm k(iCps + iBeat), 1, k($TONE * 2)
  Mix aCentre * 0.6 + aFlat * 0.25, aCentre * 0.6 + aSharp * 0.25
endin
