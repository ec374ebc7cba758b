; Two-step garage: a skipping kit, an electric piano, a warping bass and a chopped voice.

giReverbSize = 0.85
giDelayFeedback = 0.45
giPumpSeconds = 0.17

instr Kick
  Mix KickDrum(31, 0.24, 3.4, 1.9)
endin

instr Snare
  aL, aR SnareDrum 62, 0.17, 1.2
  aRim RimShot 587
  Mix aL + aRim * 0.4, aR + aRim * 0.4
endin

instr Rim
  Mix RimShot(784)
endin

instr Hat
  Mix HiHat(0.13, 8000, 0.3)
endin

instr Shaker
  Mix Shake(7500)
endin

; The overtones swell after the note has begun.
instr Bass
  kCps Pitch 0.07
  kWarp linseg 0.1, 0.11, 1, 0.25, 0.25
  aWarp Fm kCps, 2, Toned(0.6, 4.5) * kWarp
  Mix (Sine(kCps) * 0.6 + aWarp * 0.5) * Held(0.005, 0.2, 0.85, 0.04)
endin

instr Keys
  aL, aR Tines
  Mix aL, aR
endin

instr Voice
  kCps = Vibrato(Pitch(0.07), 30) * cent(-90 * Snap(0.12))
  kOpen linseg 0.1, 0.06, $TONE + 0.2, 0.5, $TONE * 0.6
  aThroat Saw kCps
  ; Driving the vowel evens out the notes that fall between its resonances.
  aSung = tanh(Vowel(aThroat + Noise() * 0.06, kOpen) * 5) + butterbp(aThroat, 3100, 1400) * 1.2
  aSung *= Held(0.01, 0.2, 0.8, 0.06)
  aDouble vdelay3 aSung, 9 + oscili:a(1.5, 0.9, giSine, rnd(1)), 20
  Mix aSung + aDouble * 0.3, aSung - aDouble * 0.3
endin

instr Stars
  aL, aR Bell 7, 0.9
  Mix aL, aR
endin

instr Haze
  aL, aR WarmPad 0.6, 0.9, 6
  Mix aL, aR
endin
