; Acid: one squelching bass line, a hard drum machine, and a rave siren on top.

giReverbSize = 0.76
giDelayFeedback = 0.35
giPumpSeconds = 0.2

instr Kick
  Mix KickDrum(33, 0.32, 3.2, 2.8)
endin

instr Clap
  aL, aR HandClap 1050, 0.2
  Mix aL, aR
endin

instr Snare
  aL, aR SnareDrum 57, 0.2, 0.9
  Mix aL, aR
endin

instr Hat
  Mix HiHat(0.07, 7000, 0.75)
endin

instr OpenHat
  Mix HiHat(0.3, 6000, 0.7)
endin

instr Ride
  Mix HiHat(0.8, 4800, 0.9)
endin

; An accent opens the filter further and shuts it sooner; a slide doesn't strike it again. The
; resonance climbs with the tone, so that a line that opens also screams.
instr Acid
  kCps Pitch 0.07
  iStrike = ($NOTE == $FROM_NOTE ? $VELOCITY * $VELOCITY : 0.25)
  kCutoff = Toned(170, 1700) * (1 + 5 * iStrike * Snap($VELOCITY > 0.9 ? 0.45 : 0.8))
  aSquelch Ladder Saw(kCps), kCutoff, Toned(11, 21)
  aDriven = butterlp(tanh(butterhp(aSquelch, 110) * 7), 7500)
  Mix aDriven * Held(0.003, 0.1, 0.85, 0.02)
endin

instr Sub
  Mix SubBass(1.4)
endin

; Swoops up to every note from a third below.
instr Siren
  kCps = Pitch(0.12) * cent(-350 * Snap(0.25))
  aL, aR Supersaw kCps, 30
  kWidth oscili 0.3, 5, giSine
  aLow = Pulse(kCps / 2, 0.5 + kWidth) * 0.5
  aL, aR Lowpass aL + aLow, aR + aLow, Toned(700, 8000), 1.2
  aLevel Held 0.008, 0.2, 0.8, 0.12
  Mix butterhp(aL, 240) * aLevel, butterhp(aR, 240) * aLevel
endin

instr Bleep
  kCps Pitch
  Mix (Sine(kCps) + Pulse(kCps, 0.5) * 0.15) * Held(0.002, 0.12, 0.2, 0.04)
endin

instr Drone
  aL, aR WarmPad 0.8, 0.8, 14
  Mix aL, aR
endin
