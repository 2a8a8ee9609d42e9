/*
 * Composes the sample photos as SVG text, one function per picture. Each chains its calls on a
 * temporary Landscape from the farthest layer to the nearest and ends with svg, whose returned
 * string outlives the temporary. The order of the calls is therefore part of the picture, and
 * samplePhotos pairs each result with its name.
 */
#include "tools/artwork/sample_photos.h"

#include "tools/artwork/landscape.h"

namespace drawpulse {
namespace {

// The stars come before the two curtains and so shine through them.
std::string aurora() {
    return Landscape(1200, 800)
        .sky(85, {"#050a24", "#0b2545", "#15566a"})
        .stars(70)
        .aurora({{30, 22, 36, 28, 16}}, "#9a5cf0")
        .aurora({{58, 44, 54, 38, 46, 30}}, "#3dfca8")
        .ridge({{76, 66, 78, 70, 62, 75}, 4}, {"#35607a", "#0c2036"})
        .ridge({{88, 92, 89, 84}, 0, 60, 11}, {"#040d18"})
        .svg();
}

// Equal neighbouring levels make flat tops and a jump between them makes a wall. The nearest ridge
// sinks to 97 and 99 in the middle, which opens the view to those behind it.
std::string canyon() {
    return Landscape(800, 1200)
        .sky(55, {"#3f8fcf", "#a9d3e8", "#ffe3b8"})
        .clouds(8, 30, "#fff")
        .ridge({{42, 42, 49, 49, 44, 44, 44, 50, 41, 41}, 0.7}, {"#dba189", "#f3caa2"})
        .ridge({{38, 38, 39, 56, 58, 66, 56, 47, 46, 46}, 1.2}, {"#cf7448", "#e8a672"})
        .ridge({{48, 49, 62, 64, 84, 80, 62, 60, 36, 35}, 1.5}, {"#a8452a", "#b9623b"})
        .ridge({{24, 26, 70, 76, 97, 99, 88, 72, 70, 58}, 2}, {"#6f2519", "#38120f"})
        .svg();
}

// The far row of houses is taller and paler. Both rows stand at 78 and run on to the bottom edge,
// so the water has to follow them, and the glitter has to follow the water.
std::string cityLights() {
    return Landscape(1200, 675)
        .sky(78, {"#0c0f33", "#3a2468", "#d9587d"})
        .stars(45)
        .skyline(78, 58, "#35285f", "#b79be0")
        .skyline(78, 40, "#14122e", "#ffd977")
        .water(78, {"#54306a", "#0a0b24"})
        .glitter(22, 78, "#ffd977")
        .glitter(55, 78, "#ff8fa8")
        .glitter(82, 78, "#ffd977")
        .svg();
}

// The sand lies 2 to 3 percent below the white ridge painted before it, which leaves a strip of
// surf. The cliff drops to 120 and so leaves the picture just before the middle.
std::string coast() {
    return Landscape(1100, 730)
        .sky(48, {"#2f8be0", "#cdeeff"})
        .clouds(10, 38, "#fff")
        .water(48, {"#1a7fb8", "#1fb9c9", "#9aeedd"})
        .boat(72, 56, 9, "#fff")
        .ridge({{66, 72, 82, 87, 95}}, {"#f2fdfb"})
        .ridge({{68, 75, 84, 90, 97}}, {"#e6cd98", "#f8e7bd"})
        .ridge({{26, 30, 52, 78, 104, 120, 120, 120, 120}, 3}, {"#4f8f45", "#6d6247", "#3d3529"})
        .svg();
}

// The cacti stand on the front dune and share its colour; at x 18 its crest is near 87.5, so a
// foot at 88 is just inside it.
std::string desert() {
    return Landscape(1000, 750)
        .sky(72, {"#4d3a80", "#e57a68", "#ffd38a"})
        .sun(66, 52, 7, "#fff1c2")
        .ridge({{68, 68, 52, 51, 52, 68, 69, 68, 69, 66, 57, 57, 68}, 0.8}, {"#b85a4f", "#e08a5c"})
        .ridge({{76, 73, 77, 74}}, {"#a34a35", "#6b2a26"})
        .ridge({{86, 89, 92, 87}}, {"#3a1820"})
        .cactus(18, 88, 42, "#3a1820")
        .cactus(83, 90, 22, "#3a1820")
        .svg();
}

// Without a roughness the ridges stay smooth, as sand should.
std::string dunes() {
    return Landscape(1200, 500)
        .sky(50, {"#63b2e0", "#fdeccb"})
        .sun(20, 20, 6, "#fffdf0")
        .ridge({{48, 40, 50, 36, 46, 42}}, {"#f6d39b", "#dda45f"})
        .ridge({{52, 62, 46, 58, 64}}, {"#f3bf74", "#bd7434"})
        .ridge({{76, 60, 74, 72, 54}}, {"#eba855", "#a4572a"})
        .ridge({{74, 90, 78, 92}}, {"#e0913f", "#98481f"})
        .svg();
}

// The water covers the lower part of the far mountains. The near slope falls to 108 at x 50, below
// the picture, and so leaves the boat at x 52 in view.
std::string fjord() {
    return Landscape(750, 1100)
        .sky(60, {"#6f93b3", "#e4eef2"})
        .clouds(6, 34, "#fff")
        .ridge({{36, 44, 52, 40, 38}, 3}, {"#93adc2", "#c5d6de"})
        .ridge({{22, 32, 54, 62, 44, 30}, 3}, {"#54788c", "#9ab7bf"})
        .water(60, {"#9cc4d0", "#246178", "#0f3548"})
        .boat(52, 73, 6, "#d9432f")
        .ridge({{14, 42, 86, 108, 98, 64, 34}, 3}, {"#2f5a4f", "#0c2226"})
        .svg();
}

// From back to front the pines become fewer and taller, from 110 of height 7 to 18 of height 30,
// which gives the depth.
std::string forest() {
    return Landscape(900, 900)
        .sky(50, {"#b9dcc6", "#f6f6d5"})
        .sun(32, 22, 6, "#fffff0")
        .ridge({{44, 38, 46, 40}, 0, 110, 7}, {"#a2c7ad", "#e2efd3"})
        .ridge({{52, 58, 50, 56}, 0, 70, 11}, {"#6ba58a", "#c0dcbc"})
        .ridge({{74, 68, 74, 66}, 0, 44, 17}, {"#35765f", "#7db294"})
        .ridge({{90, 95, 92}, 0, 18, 30}, {"#10382f"})
        .svg();
}

// The water cuts off the ice wall at 72; the nearest ice dips below the picture to show it.
std::string glacier() {
    return Landscape(1024, 768)
        .sky(55, {"#1f5ea8", "#d3ecfa"})
        .ridge({{42, 22, 40, 30, 16, 38}, 5}, {"#fff", "#6d8fb8", "#3a5a86"})
        .ridge({{54, 50, 53, 48, 52, 47, 51, 49, 55}, 2.5}, {"#f4fdff", "#58bfe3", "#1c6fa8"})
        .water(72, {"#4fa9cc", "#0b2f55"})
        .ridge({{86, 82, 92, 106, 108, 96, 88, 91}, 3}, {"#fff", "#86cbe8"})
        .svg();
}

// The boats go from far to near, lower and larger each time, so a nearer one may cover another.
std::string harbor() {
    return Landscape(960, 640)
        .sky(60, {"#7fa9d9", "#f7d6cf", "#ffedc9"})
        .clouds(10, 35, "#fff")
        .ridge({{36, 44, 52, 46}}, {"#a3a6c6", "#e3cdcd"})
        .skyline(60, 17, "#77799f", "#fff0c4")
        .water(60, {"#e8cfc4", "#6190b8", "#2b5585"})
        .boat(52, 68, 15, "#fff")
        .boat(78, 77, 26, "#e2573e")
        .boat(26, 88, 44, "#fffaf0")
        .svg();
}

// The level 130 clears the middle of the near shore: a pine there has its foot at 135.2 and is at
// most 31.2 high, so its top stays below the picture.
std::string lake() {
    return Landscape(1080, 720)
        .sky(58, {"#4d9be0", "#e3f4fa"})
        .clouds(6, 28, "#fff")
        .ridge({{46, 30, 42, 22, 40, 36}, 4}, {"#e6eef8", "#6786b3", "#5877a3"})
        .ridge({{52, 57, 58, 51}, 0, 170, 5}, {"#2f6656"})
        .water(60, {"#a5d8e3", "#2a8aa8", "#14536f"})
        .ridge({{84, 92, 130, 130, 96, 88}, 0, 26, 26}, {"#12332b"})
        .svg();
}

// The nearest hill has its levels between 63 and 70, so flowers from 70 downwards all land on it.
std::string meadow() {
    return Landscape(800, 800)
        .sky(55, {"#4fb0f0", "#e6f8ff"})
        .sun(78, 17, 6, "#fffbd6")
        .clouds(14, 40, "#fff")
        .ridge({{52, 45, 52, 48}, 0, 9, 6}, {"#79b58d", "#c5e3a0"})
        .ridge({{54, 60, 56, 52}}, {"#a3d45c", "#5ba33a"})
        .ridge({{68, 63, 66, 70}}, {"#7cc043", "#2c7529"})
        .flowers(70, {"#fff", "#ffd83d", "#f0503c"})
        .svg();
}

// The disc reaches down to 55, and the clouds, painted after it from 50 on, drift across its lower
// edge.
std::string moon() {
    return Landscape(160, 160)
        .sky(90, {"#070b26", "#27407a"})
        .stars(80)
        .sun(58, 38, 17, "#f5f3df")
        .clouds(50, 64, "#3c5490")
        .ridge({{84, 78, 88, 82}, 0, 14, 16}, {"#060a1c"})
        .svg();
}

// Repeating the last colour holds it from two thirds of the way down to the bottom, like mist at
// the foot of the peaks.
std::string peaks() {
    return Landscape(900, 1200)
        .sky(55, {"#40509c", "#d79bc0", "#ffd9bd"})
        .ridge({{52, 42, 22, 46, 36}, 4}, {"#fff3ee", "#9c86bd", "#dcb5d0", "#dcb5d0"})
        .ridge({{48, 60, 56, 47, 60}, 3.5}, {"#7669ab", "#c5a2cb"})
        .ridge({{72, 63, 76, 68}, 3}, {"#484584", "#8a76b0"})
        .ridge({{80, 90, 86, 78}, 2.5}, {"#1e2049"})
        .svg();
}

// The sun reaches down to 67 and the water starts at 62, so painting the water later lets the sun
// sink into it. The glitter shares the sun's x and the water's horizon.
std::string sunset() {
    return Landscape(1200, 800)
        .sky(62, {"#35205f", "#c73e6b", "#ff8a3d", "#ffd166"})
        .sun(50, 57, 10, "#fff0b3")
        .clouds(14, 42, "#ff9f7a")
        .water(62, {"#f08a4b", "#8a2f62", "#241640"})
        .glitter(50, 62, "#ffe9a3")
        .boat(76, 70, 12, "#2a1533")
        .svg();
}

}  // namespace

// Paints all pictures anew on each call. A new picture needs a row here, and its name has to be
// unique because it becomes a file name.
std::vector<SamplePhoto> samplePhotos() {
    return {
        {"aurora", aurora()}, {"canyon", canyon()}, {"city lights", cityLights()},
        {"coast", coast()},   {"desert", desert()}, {"dunes", dunes()},
        {"fjord", fjord()},   {"forest", forest()}, {"glacier", glacier()},
        {"harbor", harbor()}, {"lake", lake()},     {"meadow", meadow()},
        {"moon", moon()},     {"peaks", peaks()},   {"sunset", sunset()},
    };
}

}  // namespace drawpulse
