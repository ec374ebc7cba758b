; An anthem: stadium drums, pumping walls of saws, a choir, bells and the biggest lead of the set.

giReverbSize = 0.88
giReverbColour = 8500
giDelaySteps = 4
giDelayFeedback = 0.35
giPumpSeconds = 0.34

instr Kick
  Mix KickDrum(31, 0.34, 3.8, 2.2)
endin

instr Clap
  aSkinL, aSkinR SnareDrum 55, 0.25, 0.7
  aL, aR HandClap 1400, 0.4
  Mix aL + aSkinL * 0.5, aR + aSkinR * 0.5
endin

instr Hat
  Mix HiHat(0.1, 8000, 0.35)
endin

instr Ride
  Mix HiHat(0.7, 5500, 0.5)
endin

instr Drum
  Mix TunedDrum(0.7, 0.45)
endin

instr Bass
  Mix SawBass(0.6, 1)
endin

instr Wall
  aL, aR SawWall 18, 0.8, 0.14
  Mix aL, aR
endin

; The wall of saws with a square wave at its heart and a shine an octave above.
instr Lead
  aL, aR SawWall 15, 0.75, 0.2
  kCps Vibrato Pitch(0.06), 15
  aCore = Pulse(kCps, 0.5) * 0.45 + Saw(kCps * 2) * 0.3
  aCore = butterlp(aCore, Toned(700, 9000)) * Held(0.004, 0.2, 0.7, 0.2)
  Mix aL + aCore, aR + aCore
endin

instr Pluck
  aL, aR SawPluck 0.32, 0.9
  Mix aL, aR
endin

instr Choir
  kWaver oscili 9, 4.5 + rnd(1.2), giSine, rnd(1)
  aL, aR TwinSaws Pitch() * cent(kWaver), 10
  aLevel Held 0.35, 0.1, 1, 0.7
  Mix Vowel(aL, k($TONE)) * aLevel, Vowel(aR, k($TONE)) * aLevel
endin

instr Bells
  aL, aR Bell 2, 1.6
  Mix aL, aR
endin
