; Breaks: a funk drummer, a growling bass, a clavinet and a horn section.

giReverbSize = 0.74
giReverbColour = 6000
giDelayFeedback = 0.3
giPumpSeconds = 0.14

instr Kick
  aDrum KickDrum 33, 0.21, 3, 2.4
  Mix aDrum + butterbp(Noise(), 220, 200) * Struck(0.14) * 2
endin

instr Snare
  aL, aR SnareDrum 55, 0.14 + 0.2 * $VELOCITY, 1.3
  aRing = Sine(523) * Struck(0.2) * 0.15
  Mix tanh((aL + aRing) * 1.6) * $VELOCITY, tanh((aR + aRing) * 1.6) * $VELOCITY
endin

instr Hat
  Mix HiHat(0.06 + 0.2 * $VELOCITY ^ 4, 5500, 0.45)
endin

instr Ride
  Mix HiHat(1, 4200, 0.85)
endin

instr Bongo
  Mix TunedDrum(0.13, 0.25)
endin

; Two saws that beat against each other above a steady sine.
instr Bass
  kCps Pitch 0.08
  aL, aR TwinSaws kCps, 20
  aL, aR Lowpass tanh(aL * 2.5), tanh(aR * 2.5), Toned(220, 1900) * (1 + 1.5 * Snap(0.5)), 1.8
  aSub = Sine(kCps) * 0.75
  aLevel Held 0.005, 0.2, 0.85, 0.04
  Mix (butterhp(aL, 130) * 0.7 + aSub) * aLevel, (butterhp(aR, 130) * 0.7 + aSub) * aLevel
endin

; Played through a wah pedal.
instr Clav
  kWah linseg 0.5, 0.035, 1.5, 0.12, 0.6
  aString Pulse Pitch(), 0.1
  aWah zdf_2pole aString, Toned(700, 2600) * kWah, 3.5
  Mix butterhp(aWah, 280) * Held(0.002, 0.12, 0.3, 0.03)
endin

; Trumpets with trombones an octave below. They lip up to the note and blare as they get there.
instr Brass
  kCps = Vibrato(Pitch(0.08), 16) * cent(-70 * Snap(0.13))
  aL, aR TwinSaws kCps, 9
  aBones = Saw(kCps * cent(-1203)) * 0.6
  kBlare linseg 0.2, 0.035, 1.4, 0.2, 0.8
  aL, aR Lowpass aL + aBones, aR + aBones, Toned(1000, 6500) * kBlare * (0.4 + 0.6 * $VELOCITY), 1.3
  aLevel Held 0.012, 0.15, 0.7, 0.08
  Mix tanh(aL * 1.4) * aLevel, tanh(aR * 1.4) * aLevel
endin

; Three drawbars in a spinning speaker.
instr Organ
  kCps Pitch
  aBars = Sine(kCps) + Sine(kCps * 2) * 0.7 + Sine(kCps * 3) * Toned(0.1, 0.9)
  aSpin oscili 0.35, 6.4, giSine
  aBars *= Held(0.008, 0.1, 0.9, 0.08) * 0.4
  Mix aBars * (1 + aSpin), aBars * (1 - aSpin)
endin

instr Flute
  kCps Vibrato Pitch(0.05), 20
  aChiff = butterbp(Noise(), kCps * 2, 500) * (0.4 + 3 * Struck(0.2))
  Mix (Fm(kCps, 1, 0.5) + aChiff) * Held(0.03, 0.2, 0.8, 0.1)
endin
