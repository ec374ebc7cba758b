; Trance: a rolling bass, plucked arpeggios and a wide wall of saws in a very large hall.

giReverbSize = 0.9
giReverbColour = 9000
giDelayFeedback = 0.5
giDelayColour = 5000
giPumpSeconds = 0.3

instr Kick
  Mix KickDrum(31, 0.25, 4.2, 1.8)
endin

instr Clap
  aL, aR HandClap 1600, 0.3
  Mix aL, aR
endin

instr Hat
  Mix HiHat(0.06, 9000, 0.2)
endin

instr OpenHat
  Mix HiHat(0.28, 7500, 0.3)
endin

instr Ride
  Mix HiHat(0.9, 6000, 0.7)
endin

instr Bass
  Mix SawBass(0.16, 2)
endin

instr Pluck
  aL, aR SawPluck 0.2, 1.6
  Mix aL, aR
endin

instr Lead
  aL, aR SawWall 24, 0.55, 0.16
  Mix aL, aR
endin

instr Sky
  aL, aR WarmPad 0.3, 0.8, 12
  Mix aL, aR
endin

; The same pad, cut into sixteenths as if through a gate.
instr Gate
  aL, aR WarmPad 0.004, 0.025, 12
  Mix aL, aR
endin

; Breath through a pipe, for the long notes above everything.
instr Air
  kCps Vibrato Pitch(0.12), 14
  aPipe = Sine(kCps) + Sine(kCps * 2) * 0.2 + butterbp(Noise(), kCps * 2, 120) * 1.5
  Mix aPipe * Held(0.12, 0.3, 0.9, 0.5)
endin
