; Chip: pulse waves, a stepped triangle and sampled noise, with a modern kick underneath.

giReverbSize = 0.7
giDelaySteps = 2
giDelayFeedback = 0.25
giDelayColour = 6000
giPumpSeconds = 0.15

; Noise that changes only kRate times a second.
opcode Grit, a, k
  kRate xin
  aGrit randh 1, kRate, rnd(0.98) + 0.01, 1
  xout butterlp(aGrit, 12000)
endop

; Cuts a level to sixteen steps.
opcode Stepped, a, a
  aIn xin
  xout butterlp(round(aIn * 8) / 8, 7000)
endop

instr Kick
  aDrum KickDrum 31, 0.22, 5, 2.2
  Mix aDrum * 0.7 + Stepped(aDrum) * 0.3
endin

instr Snare
  Lasts 0.26
  aTone = Pulse(196 * (1 + Snap(0.08)), 0.5) * Struck(0.13)
  Mix butterhp(Grit(9000), 400) * Struck(0.26) + aTone
endin

instr Hat
  iSeconds = 0.03 + 0.1 * $VELOCITY ^ 3
  Lasts iSeconds
  Mix butterhp(Grit(22000), 6500) * Struck(iSeconds)
endin

instr Bass
  kCps Pitch 0.04
  aTriangle Stepped vco2(1, kCps, 12)
  Mix (aTriangle + butterlp(Pulse(kCps, 0.25), Toned(300, 2500)) * 0.4) * Held(0.003, 0.1, 0.9, 0.02)
endin

; Each note starts on a thin pulse, which then widens.
instr Lead
  kWidth linseg 0.125, 0.04, 0.125, 0.01, 0.25, 0.5, 0.42
  aPulse Pulse Vibrato(Pitch(0.05), 35), kWidth
  Mix butterlp(aPulse, Toned(2000, 11000)) * Held(0.002, 0.15, 0.65, 0.04)
endin

instr Square
  Mix butterlp(Pulse(Pitch(), 0.5), Toned(1200, 9000)) * Held(0.002, 0.2, 0.45, 0.04)
endin

; A pulse that slides up an octave into its note over the note's length, as a console's sweep
; unit bends a jump.
instr Sweep
  kRise expseg 0.5, p3, 1
  aPulse Pulse cpsmidinn($NOTE) * kRise, 0.25
  Mix butterlp(aPulse, Toned(1500, 9000)) * Held(0.002, 0.06, 0.7, 0.03)
endin

instr Arp
  Mix butterlp(Pulse(Pitch(), 0.18), Toned(900, 10000)) * Held(0.002, 0.05, 0.7, 0.012)
endin
