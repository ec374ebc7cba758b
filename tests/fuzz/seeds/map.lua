return {
    orientation = "isometric", tilewidth = 64, tileheight = 32,
    properties = {["music.track"] = 'calm\t\65\n', [3] = -1.5e3, none = nil}, -- a comment
    tilesets = {
        {firstgid = 1, image = "../art/ground.png", tilewidth = 64, tileheight = 32,
         imagewidth = 128, imageheight = 32},
        {firstgid = 65, image = "items.png", tilewidth = 2, tileheight = 2, imagewidth = 4,
         imageheight = 4, tiles = {{id = 2, properties = {solid = true}}}},
    },
    layers = {
        {type = "tilelayer", width = 3, height = 2, data = {0, 1, 2147483650, 65, 67, 68}},
        {type = "tilelayer", width = 2, height = 2, data = {1, 2, 0, 1},
         properties = {creategrid = false}},
        {type = "objectgroup"},
    },
}
