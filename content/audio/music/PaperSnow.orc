; Dub techno: short chords thrown into a long echo, a deep bass, tape hiss and a melodica.

giReverbSize = 0.91
giReverbColour = 5000
giDelayFeedback = 0.68
giDelayColour = 2600
giPumpSeconds = 0.28

instr Kick
  Mix butterlp(KickDrum(33, 0.36, 1.8, 1.3), 2200)
endin

instr Rim
  Mix RimShot(440)
endin

instr Clap
  aL, aR HandClap 1900, 0.12
  Mix aL, aR
endin

instr Hat
  Mix HiHat(0.12, 8500, 0.1)
endin

instr Shaker
  Mix Shake(9000)
endin

instr Bass
  Mix SubBass(1.8)
endin

; The filter drifts with the time of the piece, so that no two stabs are the same.
instr Stab
  aL, aR TwinSaws Pitch(), 7
  iDrift = 1 + 0.3 * sin(p2 * 1.1) + 0.15 * sin(p2 * 2.9)
  aL, aR Lowpass aL, aR, Toned(350, 3200) * iDrift * (0.6 + 1.6 * $VELOCITY * Snap(0.3)), 2.4
  aLevel Held 0.004, 0.2, 0.25, 0.16
  Mix tanh(butterhp(aL, 190) * 2.5) * aLevel, tanh(butterhp(aR, 190) * 2.5) * aLevel
endin

; One stab thrown into an echo of its own, whose feedback climbs until the repeats pile up. It
; is cut where the note ends, so that the next section lands on the echoes.
instr Throw
  aL, aR TwinSaws Pitch(), 7
  aStab = butterhp(butterlp(aL + aR, Toned(900, 3000)), 190) * Struck(0.3) * 0.6
  kFeedback linseg 0.6, p3, 0.93
  aEchoes delayr 1
  aRepeat deltap 3 * giStep
  delayw aStab + butterlp(butterhp(aRepeat, 260), 2400) * kFeedback
  aLevel linsegr 1, p3, 1, 0.03, 0
  Mix tanh((aStab + aRepeat) * 1.5) * aLevel
endin

instr Melodica
  kCps Pitch 0.05
  aReeds = Pulse(kCps * cent(-5), 0.27) + Pulse(kCps * cent(5), 0.42)
  aShake oscili linseg:k(0, 0.5, 0.2), 4.8, giSine
  aBody = butterlp(aReeds, Toned(1100, 4200)) + butterbp(aReeds, 1700, 600) * 0.5
  Mix aBody * (1 + aShake) * Held(0.03, 0.3, 0.7, 0.12)
endin

instr Fog
  aL, aR WarmPad 1.2, 1.5, 5
  Mix aL, aR
endin

; Hiss with the odd crackle in it.
instr Snow
  kCentre = Toned(2500, 9000) * (1 + oscili:k(0.3, 0.27, giSine))
  aCrackle butterbp butterlp(dust2:a(5, 9), 5000), 2500, 2000
  aLevel Held 0.3, 0.1, 1, 0.4
  aL = butterbp(Noise(), kCentre, kCentre) + aCrackle
  aR = butterbp(Noise(), kCentre, kCentre) - aCrackle
  Mix aL * aLevel, aR * aLevel
endin

instr Icicle
  aL, aR Bell 5, 0.35
  Mix aL, aR
endin
