-- Letters fill a square of 112 in the middle of what is kept: stems are 28 wide, bars 24 high, and
-- a corner that would be round is folded off by 20. The margin keeps small letters apart.
return {
    texture = "BlockFont.ktx",
    keep = { 4, 4, 124, 124 },
    frames = {
        exclamation = { name = "!", at = { 636, 258 } },
        percent = { name = "(", at = { 510, 258 } },
        left = { name = "-", at = { 384, 258 } },
        blank = { name = ".", at = { 6, 992 }, keep = { 0, 0, 5, 5 } },
        ["0"] = { at = { 258, 888 } },
        ["1"] = { at = { 258, 762 } },
        ["2"] = { at = { 258, 636 } },
        done = { name = ";" },
        right = { name = "^" },
        line = { name = "_" },
    },
}
