; Sound sources and whole voices, from which each track builds its own instruments.

; Seven saws spread over iCents to either side, and across the stereo field.
opcode Supersaw, aa, ki
  kCps, iCents xin
  aCentre vco2 0.3, kCps, 0, 0.5, rnd(1)
  aL1 vco2 0.22, kCps * cent(-iCents), 0, 0.5, rnd(1)
  aL2 vco2 0.22, kCps * cent(iCents * 0.57), 0, 0.5, rnd(1)
  aL3 vco2 0.22, kCps * cent(-iCents * 0.21), 0, 0.5, rnd(1)
  aR1 vco2 0.22, kCps * cent(iCents * 0.96), 0, 0.5, rnd(1)
  aR2 vco2 0.22, kCps * cent(-iCents * 0.62), 0, 0.5, rnd(1)
  aR3 vco2 0.22, kCps * cent(iCents * 0.25), 0, 0.5, rnd(1)
  aL = aL1 + aL2 + aL3
  aR = aR1 + aR2 + aR3
  xout aCentre + aL + aR * 0.25, aCentre + aR + aL * 0.25
endop

; Two saws, one flat and to the left, one sharp and to the right.
opcode TwinSaws, aa, ki
  kCps, iCents xin
  aFlat vco2 0.5, kCps * cent(-iCents), 0, 0.5, rnd(1)
  aSharp vco2 0.5, kCps * cent(iCents), 0, 0.5, rnd(1)
  xout aFlat + aSharp * 0.35, aSharp + aFlat * 0.35
endop

opcode Saw, a, k
  kCps xin
  xout vco2(0.5, kCps)
endop

; Centred on zero, or a narrow one would thump at each end of the note.
opcode Pulse, a, kk
  kCps, kWidth xin
  xout vco2(0.5, kCps, 2, kWidth) + (0.5 - kWidth)
endop

opcode Sine, a, k
  kCps xin
  xout oscili:a(1, kCps, giSine)
endop

; A sine bent by another at iRatio times its frequency. High notes are bent less, or their
; overtones would fold back from the top of the spectrum.
opcode Fm, a, kik
  kCps, iRatio, kIndex xin
  kRoom limit (sr / 2 / kCps - 1) / iRatio - 1.7, 0.15, 20
  xout foscili(1, kCps, 1, iRatio, min(kIndex, kRoom * 0.7), giSine)
endop

opcode Ladder, a, akk
  aIn, kCutoff, kQ xin
  xout zdf_ladder(aIn, limit(kCutoff, 30, 16000), kQ)
endop

; A mouth around aIn: kOpen runs from "oo" at 0 to "ah" at 1.
opcode Vowel, a, ak
  aIn, kOpen xin
  aFirst butterbp aIn, 380 + 440 * kOpen, 220
  aSecond butterbp aIn, 850 + 450 * kOpen, 260
  aThird butterbp aIn, 2850, 500
  xout aFirst + aSecond * 0.9 + aThird * (0.3 + 0.6 * kOpen)
endop

; A slowly breathing bed of saws.
opcode WarmPad, aa, iii
  iAttack, iRelease, iCents xin
  aL, aR TwinSaws Pitch(), iCents
  kBreath oscili 0.18, 0.2 + rnd(0.2), giSine, rnd(1)
  aL, aR Lowpass aL, aR, Toned(350, 7000) * (1 + kBreath), 0.8
  aLevel Held iAttack, 0.1, 1, iRelease
  xout aL * aLevel, aR * aLevel
endop

; Saws through a filter that snaps shut in iSeconds.
opcode SawPluck, aa, ii
  iSeconds, iQ xin
  kCps Pitch
  aL, aR TwinSaws kCps, 8
  aL, aR Lowpass aL, aR, kCps + Toned(900, 14000) * (0.06 + $VELOCITY * Snap(iSeconds * 1.5)), iQ
  aLevel Held 0.002, iSeconds, 0.15, 0.09
  xout aL * aLevel, aR * aLevel
endop

; A wall of detuned saws, for chords and big leads.
opcode SawWall, aa, iii
  iCents, iSustain, iRelease xin
  kCps Pitch 0.06
  aL, aR Supersaw kCps, iCents
  aL, aR Lowpass aL, aR, Toned(450, 13000) * (1 + 1.5 * Snap(0.4)), 0.75
  aLevel Held 0.004, 0.25, iSustain, iRelease
  xout butterhp(aL, kCps * 0.7) * aLevel, butterhp(aR, kCps * 0.7) * aLevel
endop

; Struck glass or metal: the higher iRatio, the thinner.
opcode Bell, aa, ii
  iRatio, iSeconds xin
  Lasts iSeconds
  kCps Pitch
  kIndex = Toned(0.5, 3) * (0.12 + Snap(iSeconds * 0.6))
  aFlat Fm kCps * cent(-3), iRatio, kIndex
  aSharp Fm kCps * cent(3), iRatio, kIndex
  aLevel = Struck(iSeconds) * 0.4
  xout (aFlat + aSharp * 0.4) * aLevel, (aSharp + aFlat * 0.4) * aLevel
endop

; An electric piano: a round body, the ping of the tine, and a slow sway from side to side.
opcode Tines, aa, 0
  kCps Pitch
  aBody Fm kCps, 1, Toned(0.7, 3.2) * $VELOCITY * (0.35 + Snap(1.6))
  aTine Fm kCps, 14, 0.9 * Snap(0.2)
  aKeys = (aBody + aTine * 0.25) * Held(0.003, 1.4, 0.25, 0.2) * 0.35
  aSway oscili 0.35, 3.2, giSine, rnd(1)
  xout aKeys * (1 + aSway), aKeys * (1 - aSway)
endop

; A saw bass over a sine, plucked by a filter that closes in iSeconds.
opcode SawBass, a, ii
  iSeconds, iQ xin
  kCps Pitch 0.05
  aSaw Ladder Saw(kCps), Toned(160, 900) * (1 + 6 * $VELOCITY * Snap(iSeconds)), iQ
  xout (tanh(aSaw * 3) * 0.7 + Sine(kCps) * 0.45) * Held(0.004, 0.2, 0.75, 0.03)
endop

; A sine with just enough overtones to be heard on small speakers.
opcode SubBass, a, i
  iDrive xin
  aSine Sine Pitch(0.08)
  xout (tanh(aSine * iDrive) + aSine * aSine * 0.25 - 0.125) * Held(0.008, 0.3, 0.85, 0.05) * 0.6
endop
