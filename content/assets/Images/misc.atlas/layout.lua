return {
    texture = "misc.ktx",
    frames = {
        RingGlow = { at = { 6, 72 } },
        ScoreGlow = { at = { 584, 6 } },
        beam = { at = { 528, 426 }, keep = { 0, 0, 128, 128 } },
        chkchkchk = { at = { 266, 226 }, keep = { 3, 21, 248, 212 } },
        clock = { at = { 276, 896 }, keep = { 9, 0, 110, 128 }, rotated = true },
        controls = { at = { 844, 6 }, keep = { 0, 10, 256, 162 }, rotated = true },
        controls2 = { at = { 266, 72 }, keep = { 0, 22, 256, 150 } },
    },
}
