-- Clip geometry for the sheet "Images/misc". The default is a square the size of the first frame;
-- the stopwatch, frame 5, is cut to its shape, with a hole where its face is empty.
return {
    tDefaultGeometry = {
        tRect = {0, 0, 256, 256},
        tPolygons = {
            {tExteriorPoints = {{0, 256}, {256, 256}, {256, 0}, {0, 0}}},
        },
    },
    tFrameGeometry = {
        [5] = {
            tRect = {0, 0, 128, 128},
            tPolygons = {
                {
                    tExteriorPoints = {
                        {44, 128}, {84, 128}, {84, 109}, {104, 111}, {118, 96}, {120, 55},
                        {114, 23}, {87, 0}, {41, 0}, {8, 32}, {8, 78}, {44, 111},
                    },
                    tNegativePolygons = {
                        {{54, 92}, {54, 46}, {84, 26}, {64, 16}, {36, 27}, {25, 55}, {34, 81}},
                    },
                },
            },
        },
    },
}
