; Drums. Each track tunes a kit of its own from these.

; A kick that settles on the MIDI note iNote. It also makes the band duck.
opcode KickDrum, a, iiii
  iNote, iSeconds, iPunch, iDrive xin
  Lasts max(iSeconds, giPumpSeconds)
  aThump expon iPunch, 0.13, iPunch * 0.001
  aBeater expon 14, 0.016, 0.014
  aBody oscili 1, cpsmidinn(iNote) * (1 + aThump + aBeater), giSine
  aLevel linseg 1, iSeconds * 0.2, 0.95, iSeconds * 0.8, 0
  aClick = butterbp(Noise(), 3800, 4000) * Struck(0.02)
  kPump linseg 1, giPumpSeconds * 0.2, 1, giPumpSeconds * 0.8, 0
  gkKick max gkKick, kPump * kPump * ampdb(min($VELOCITY - 0.75, 0) * 20)
  xout tanh(aBody * aLevel * aLevel * iDrive) / tanh(iDrive) + aClick * 0.4
endop

; Two modes of a skin on the MIDI note iNote, under wires that rattle for iSeconds.
opcode SnareDrum, aa, iii
  iNote, iSeconds, iWires xin
  Lasts max(iSeconds, 0.2)
  kCps = cpsmidinn(iNote) * (1 + 0.5 * Snap(0.05))
  aSkin = Sine(kCps) * Struck(0.2) + Sine(kCps * 1.78) * Struck(0.11) * 0.5
  aL, aR Lowpass butterhp(Noise(), 900), butterhp(Noise(), 900), Toned(4000, 16000), 0.9
  aWires = Struck(iSeconds) * iWires
  xout tanh(aSkin + (aL + aR * 0.5) * aWires), tanh(aSkin + (aR + aL * 0.5) * aWires)
endop

; Three pairs of hands just apart, and the room after them.
opcode HandClap, aa, ii
  iColour, iSeconds xin
  Lasts iSeconds + 0.03
  aLevel expseg 1, 0.009, 0.15, 0.0005, 0.9, 0.01, 0.15, 0.0005, 1, iSeconds, 0.001
  aShared Noise
  aL = aShared + Noise() * 0.6
  aR = aShared + Noise() * 0.6
  aL = butterbp(aL, iColour, iColour * 0.8) + butterbp(aL, 6000, 5000) * 0.2
  aR = butterbp(aR, iColour * 1.08, iColour * 0.8) + butterbp(aR, 6000, 5000) * 0.2
  xout tanh(aL * aLevel * 3), tanh(aR * aLevel * 3)
endop

; Six square waves that share no overtone: the clang of a cymbal.
opcode Metal, a, i
  iCps xin
  aLow = vco2(1, iCps, 10, 0.5, rnd(1)) + vco2(1, iCps * 1.483, 10) + vco2(1, iCps * 1.801, 10)
  aHigh = vco2(1, iCps * 2.546, 10, 0.5, rnd(1)) + vco2(1, iCps * 2.63, 10) + vco2(1, iCps * 3.897, 10)
  xout (aLow + aHigh) * 0.5
endop

; iMetal runs from all hiss at 0 to all clang at 1. Harder strokes ring longer.
opcode HiHat, a, iii
  iSeconds, iColour, iMetal xin
  iRing = iSeconds * (0.6 + 0.5 * $VELOCITY)
  Lasts iRing
  aSource = Metal(310) * iMetal + Noise() * (1 - iMetal)
  xout butterlp(butterhp(butterhp(aSource, iColour), iColour * 0.7), 13500) * Struck(iRing)
endop

opcode Shake, a, i
  iColour xin
  Lasts 0.11
  aLevel expseg 0.02, 0.014, 1, 0.096, 0.001
  xout butterhp(butterbp(Noise(), iColour, iColour * 0.5), 3000) * aLevel
endop

; A stick on a rim or a block of wood.
opcode RimShot, a, i
  iCps xin
  Lasts 0.09
  aWood = Sine(iCps) * Struck(0.09) + Sine(iCps * 3.6) * Struck(0.04)
  xout tanh((aWood + butterhp(Noise(), 2500) * Struck(0.012)) * 1.5)
endop

; A tom or a conga on the note that the score gives, bending down to it by iBend.
opcode TunedDrum, a, ii
  iSeconds, iBend xin
  Lasts iSeconds
  aSkin = Sine(Pitch() * (1 + iBend * Snap(iSeconds))) * Struck(iSeconds)
  xout tanh(aSkin * 1.6 + butterbp(Noise(), 2200, 2500) * Struck(0.04))
endop
