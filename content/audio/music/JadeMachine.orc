; Electro: a booming drum machine, zaps, a rubber bass, a robot choir and a tearing sync lead.

giReverbSize = 0.8
giDelaySteps = 6
giDelayFeedback = 0.35
giPumpSeconds = 0.16

instr Kick
  Mix KickDrum(28, 0.46, 3.6, 2)
endin

instr Snare
  aL, aR SnareDrum 59, 0.19, 1
  aHandsL, aHandsR HandClap 1150, 0.22
  Mix aL + aHandsL * 0.7, aR + aHandsR * 0.7
endin

instr Hat
  Mix HiHat(0.04 + 0.16 * $VELOCITY ^ 6, 8000, 1)
endin

instr Cowbell
  Lasts 0.35
  aPair = Pulse(587, 0.5) + Pulse(880, 0.5)
  Mix butterbp(aPair, 1000, 900) * (Struck(0.35) + Struck(0.05))
endin

instr Zap
  Lasts 0.12
  aSweep expon 5000, 0.12, 70
  Mix oscili:a(1, aSweep, giSine) * Struck(0.12)
endin

instr Bass
  kCps Pitch 0.04
  aRubber Fm kCps, 1, Toned(1.5, 7) * (0.25 + Snap(0.3))
  aEdge Ladder Pulse(kCps, 0.5), Toned(300, 3000) * (0.4 + 2 * Snap(0.15)), 7
  Mix (aRubber * 0.6 + aEdge) * Held(0.003, 0.12, 0.6, 0.025)
endin

; A wave that is restarted at the note's frequency while its own sweeps down from far above.
instr Sync
  kCps Vibrato Pitch(0.07), 18
  aPhase phasor kCps
  aRatio interp 1.1 + Toned(1, 3.6) * (0.15 + Snap(0.9)), 0, 1
  aWave = tablei:a(aPhase * aRatio, giSine, 1, 0, 1) * (1 - aPhase)
  aL, aR TwinSaws kCps, 7
  aL, aR Lowpass aWave + aL * 0.6, aWave + aR * 0.6, 7500, 0.7
  aLevel Held 0.004, 0.25, 0.7, 0.08
  Mix butterhp(aL, 200) * aLevel, butterhp(aR, 200) * aLevel
endin

; Says "wow" on every note.
instr Robot
  aL, aR TwinSaws Pitch(), 6
  kOpen linseg 0, p3 * 0.4, $TONE + 0.2, p3 * 0.6, 0.1
  aLevel Held 0.015, 0.1, 0.9, 0.07
  Mix Vowel(aL, kOpen) * aLevel, Vowel(aR, kOpen) * aLevel
endin

instr Data
  Mix Fm(Pitch(), 2, Toned(0.6, 4) * Snap(0.25)) * Held(0.002, 0.09, 0.1, 0.04)
endin

instr Strings
  aL, aR WarmPad 0.4, 0.5, 16
  Mix aL, aR
endin
