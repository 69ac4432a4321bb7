#pragma once

#include "creatures/Figure.h"

namespace assets::creatures {

// Oozes.
Body Droplet(Colour colour);
Body Jelly(Colour colour);
Body Cube(Colour colour);
Body Snail(Colour colour, Colour shell);
Body Brew(Colour colour);
Body Candle(Colour colour);
Body Stack(Colour colour);
Body Volcano(Colour colour);
Body Mound(Colour colour);

// Things that grow.
Body Stalk(Colour colour);
Body Bulb(Colour colour, Colour stripes);
Body Potted(Colour pot);
Body Gourd(Colour colour);
Body Cactus(Colour colour);
Body Stump(Colour colour);

// Things that fly or dangle.
Body Puff(Colour colour);
Body Orb(Colour colour);
Body Bird(Colour colour, Colour breast);
Body Spider(Colour colour);
Body Bug(Colour colour, Colour belly);
Body Book(Colour colour);

// Spirits and what they haunt.
Body Sheet(Colour colour);
Body Spectre(Colour colour);
Body Wisp(Colour colour);
Body Teapot(Colour colour);
Body PaperLantern(Colour colour);
Body Umbrella(Colour colour);
Body Genie(Colour colour);
Body CloudRider(Colour skin);

// On two legs; these need a head.
Body Tot(Colour skin, Colour belly);
Body Robed(Colour skin, Colour robe, Colour trim);
Body Suited(Colour skin, Colour coat, Colour trim);
Body Ribs(Colour bone);
Body Wrapped(Colour linen);
Body Brute(Colour skin, Colour belly);
Body Shambler(Colour skin, Colour shirt, Colour trousers);
Body Hulk(Colour skin, Colour shirt, Colour trousers);
// No body at all, for a head that gets about by itself.
Body Bodiless(Gait gait);

// Animals; all but the toad need a head.
Body FourLegs(Colour colour, Colour belly, double length = 17);
Body FourBones(Colour bone);
Body Seated(Colour colour, Colour belly);
Body Toad(Colour colour);
Body Hatchling(Colour spots);
Body Drake(Colour colour, Colour belly);
Body Serpent(Colour colour, Colour belly);
Body Hydra(Colour colour, Colour belly);
// A dragon sitting on its gold.
Body Hoarder(Colour colour, Colour belly);

// Things that were built.
Body Headstone(Colour colour);
Body Coffin(Colour colour);
Body Chest(Colour colour);
Body Snowman(Colour colour);
Body Clockwork(Colour colour);
Body Stove(Colour colour);
Body Geode(Colour colour);
Body Golem(Colour rock, Colour core);

// From the deep.
Body Fishbone(Colour bone);
Body Puffer(Colour colour);
Body Jellyfish(Colour colour);
Body Clam(Colour colour);
Body Starfish(Colour colour);
Body Angler(Colour colour);
Body Crab(Colour colour);
Body Shark(Colour colour);
Body Seahorse(Colour colour);
Body Octopus(Colour colour);

}  // namespace assets::creatures
