; The music around the game: soft voices in a large, dark hall.

giReverbSize = 0.88
giReverbColour = 7500
giDelayFeedback = 0.5
giPumpSeconds = 0.3

instr Kick
  Mix butterlp(KickDrum(33, 0.3, 2, 1.2), 2500)
endin

instr Snap
  aL, aR HandClap 2200, 0.1
  Mix aL, aR
endin

instr Hat
  Mix HiHat(0.09, 8500, 0.25)
endin

instr Bass
  Mix SubBass(1.6)
endin

instr Glow
  aL, aR WarmPad 0.5, 1.2, 9
  Mix aL, aR
endin

instr Pluck
  aL, aR SawPluck 0.22, 1.3
  Mix aL, aR
endin

instr Bells
  aL, aR Bell 2, 2.2
  Mix aL, aR
endin

instr Keys
  aL, aR Tines
  Mix aL, aR
endin

instr Wall
  aL, aR SawWall 16, 0.8, 1.5
  Mix aL, aR
endin
