return {
    texture = "Sheet.png",
    frames = {
        {name = "ground_1.png", spriteSourceSize = {width = 4, height = 4},
         uvRect = {u0 = 0, v0 = 0, u1 = 0.5, v1 = 1}},
        {name = "ground_2.png", spriteSourceSize = {width = 4, height = 4}, spriteTrimmed = true,
         spriteColorRect = {x = 1, y = 1, width = 2, height = 3}, textureRotated = true,
         uvRect = {u0 = 0.5, v0 = 0, u1 = 1, v1 = 1}},
    },
}
