; The delay, the reverb and the output. It is compiled last, so it runs after every note.

instr Console
  gkPump portk gkKick, 0.0012
  gkKick = 0

  ; Echoes cross from left to right, thinner and duller each time.
  iTime = giDelaySteps * giStep
  aEchoR init 0
  aSend = butterlp(butterhp(gaDelay + aEchoR * giDelayFeedback, 250), giDelayColour)
  aEchoL delay aSend, iTime
  ; What is fed back comes a block late, which this side makes up for.
  aEchoR delay aEchoL * sqrt(giDelayFeedback), iTime - ksmps / sr

  aIntoL delay butterhp(gaReverbL + aEchoL * 0.25, 260), 0.018
  aIntoR delay butterhp(gaReverbR + aEchoR * 0.25, 260), 0.023
  aRoomL, aRoomR reverbsc aIntoL, aIntoR, giReverbSize, giReverbColour, sr, 0.6

  aReturn interp 1 - 0.55 * gkPump, 0, 1
  aL = gaDryL + (aRoomL + aEchoL + aEchoR * 0.25) * aReturn
  aR = gaDryR + (aRoomR + aEchoR * 1.2 + aEchoL * 0.25) * aReturn
  outs butterhp(aL, 26), butterhp(aR, 26)
  clear gaDryL, gaDryR, gaReverbL, gaReverbR, gaDelay
endin
