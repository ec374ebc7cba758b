; The instruments that every track uses to get from one section to the next.

instr Crash
  Lasts 3.4
  aMetal = Metal(423) * 0.35
  aL, aR Lowpass Noise() + aMetal, Noise() - aMetal, 5000 + 9000 * Snap(8), 0.6
  aLevel = Struck(3.4) + Struck(0.3) * 0.6
  Mix butterhp(aL, 3000) * aLevel, butterhp(aR, 3000) * aLevel
endin

; A cymbal backward, at its loudest where the note ends.
instr Swell
  aLevel expsegr 0.01, p3, 1, 0.06, 0.001
  kEdge expseg 6000, p3, 2200
  aL, aR Lowpass butterhp(Noise(), kEdge), butterhp(Noise(), kEdge), 11000, 0.6
  Mix aL * aLevel, aR * aLevel
endin

; Wind that climbs for as long as the note lasts, fluttering ever faster.
instr Riser
  kCentre expseg 400, p3, 8000
  kRate expseg 2, p3, 17
  aFlutter oscili 0.25, kRate, giSine
  aLevel expsegr 0.15, p3, 1, 0.1, 0.001
  aLevel *= linseg:a(0, 0.2, 1)
  aL butterbp Noise(), kCentre, kCentre * 0.5
  aR butterbp Noise(), kCentre * 1.1, kCentre * 0.5
  Mix aL * aLevel * (1 + aFlutter), aR * aLevel * (1 - aFlutter)
endin

; Wind that sinks away.
instr Faller
  kCentre expseg 7000, p3, 300
  aLevel linseg 0, 0.01, 1, p3 - 0.01, 0
  aL butterbp Noise(), kCentre, kCentre * 0.6
  aR butterbp Noise(), kCentre * 0.9, kCentre * 0.6
  Mix aL * aLevel, aR * aLevel
endin

; A distant boom.
instr Impact
  Lasts 2
  aBoom = Sine(41 + 70 * Snap(0.7)) * Struck(2)
  aL, aR Lowpass Noise(), Noise(), 250 + 3000 * Snap(0.8), 0.7
  aAir Struck 1.5
  Mix aBoom + aL * aAir, aBoom + aR * aAir
endin

; The snare of a build, which tightens as the tone rises.
instr Roll
  aL, aR SnareDrum 52 + 12 * $TONE, 0.16, 1.1
  Mix aL, aR
endin

; A chord played backward: it swells out of nothing and opens up until the note ends, where it
; stops dead, so that the next section lands in its place.
instr Backward
  aLevel expsegr 0.002, p3, 1, 0.015, 0.001
  iOpen = 2500 * 3.6 ^ $TONE
  aL, aR TwinSaws Pitch(), 14
  aL, aR Lowpass aL, aR, expseg:k(260, p3, iOpen), 0.9
  Mix aL * aLevel, aR * aLevel
endin

; The sub falling an octave onto its note as the band lands.
instr SubDrop
  Lasts 1.6
  aBody = Sine(cpsmidinn($NOTE) * (1 + Snap(0.9))) * Struck(1.6)
  Mix tanh(aBody * 1.6) * 0.8
endin
