; What every instrument stands on: the fields of a note, envelopes, and the way into the mix.

sr = 48000
; A step is 5625 samples, which this divides: every section starts on a block.
ksmps = 45
nchnls = 2
0dbfs = 1
seed 128

; The fields of a note. An opcode sees p4 and beyond only through pindex. Pitches are MIDI note
; numbers and gains decibels; tone and gain move from their first value to their second.
#define VELOCITY  #pindex(4)#
#define NOTE      #pindex(5)#
#define FROM_NOTE #pindex(6)#
#define TONE      #pindex(7)#
#define END_TONE  #pindex(8)#
#define GAIN      #pindex(9)#
#define END_GAIN  #pindex(10)#
#define PAN       #pindex(11)#
#define REVERB    #pindex(12)#
#define DELAY     #pindex(13)#
#define DUCK      #pindex(14)#

giStep = 0.46875 / 4
giSine ftgen 0, 0, 16384, 10, 1

; The room. An orchestra sets these anew to suit its style.
giReverbSize = 0.82
giReverbColour = 7000
giDelaySteps = 3
giDelayFeedback = 0.4
giDelayColour = 3500
; How long the band takes to come back after a kick.
giPumpSeconds = 0.24

gaDryL init 0
gaDryR init 0
gaReverbL init 0
gaReverbR init 0
gaDelay init 0
gkKick init 0
gkPump init 0

; Makes the note last so long, whatever the score says.
opcode Lasts, 0, i
  iSeconds xin
  p3 = iSeconds
endop

; The note's frequency; a sliding note takes iGlide seconds to reach it.
opcode Pitch, k, o
  iGlide xin
  kNote linseg $FROM_NOTE, max(iGlide, 0.001), $NOTE
  xout cpsmidinn(kNote)
endop

; Vibrato of iCents that sets in as a note is held.
opcode Vibrato, k, ki
  kCps, iCents xin
  kDepth linseg 0, 0.16, 0, 0.25, iCents
  kWave oscili kDepth, 5.6, giSine
  xout kCps * cent(kWave)
endop

; A frequency between iDark and iBright, by the tone that the score asks for.
opcode Toned, k, ii
  iDark, iBright xin
  kTone linseg $TONE, p3, $END_TONE
  xout iDark * (iBright / iDark) ^ kTone
endop

; Falls from 1 by 60 dB in iSeconds, for filters and modulation.
opcode Snap, k, i
  iSeconds xin
  kLevel expon 1, iSeconds, 0.001
  xout kLevel
endop

; The level of something struck: at once there, and 60 dB down after iSeconds.
opcode Struck, a, i
  iSeconds xin
  aFall expon 1, iSeconds, 0.001
  aRise linseg 0, 0.0006, 1
  xout aFall * aRise
endop

; The level of something held: attack, decay, sustain, and a release after the note's end.
opcode Held, a, iiii
  iAttack, iDecay, iSustain, iRelease xin
  aLevel linsegr 0, iAttack, 1, iDecay, sqrt(iSustain), iRelease, 0
  xout aLevel * aLevel
endop

opcode Noise, a, 0
  aNoise rand 1, rnd(0.98) + 0.01, 1
  xout aNoise
endop

opcode Lowpass, aa, aakk
  aL, aR, kCutoff, kQ xin
  kCutoff limit kCutoff, 30, 18000
  xout zdf_2pole(aL, kCutoff, kQ), zdf_2pole(aR, kCutoff, kQ)
endop

; Sends a note to the mix as its part's channel says.
opcode Mix, 0, aa
  aL, aR xin
  kGain linseg $GAIN, p3, $END_GAIN
  kLevel = $VELOCITY * ampdb(kGain) * (1 - $DUCK * gkPump)
  aLevel interp kLevel, 0, 1
  aL *= aLevel * sqrt(1 - $PAN)
  aR *= aLevel * sqrt(1 + $PAN)
  vincr gaDryL, aL
  vincr gaDryR, aR
  if $REVERB > 0 then
    vincr gaReverbL, aL * $REVERB
    vincr gaReverbR, aR * $REVERB
  endif
  if $DELAY > 0 then
    vincr gaDelay, (aL + aR) * ($DELAY / 2)
  endif
endop

opcode Mix, 0, a
  aMono xin
  Mix aMono, aMono
endop
