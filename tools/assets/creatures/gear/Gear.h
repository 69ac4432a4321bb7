/*
 * Declares the factories for what a creature can wear, hold or grow. Each returns a Gear, which
 * pairs a slot with a drawing. Calling a head, hat, prop, wing or tail factory paints nothing yet:
 * the colours are copied into the drawing, which paints once its draw is given a Pen. The headings
 * group pieces by what they are, and the slot is chosen in the definition; SideHeads is listed
 * with the heads but goes in the back slot.
 */
#pragma once

#include "creatures/Figure.h"

namespace assets::creatures {

// Heads.
Gear RoundHead(Colour colour);
Gear FurryHead(Colour colour, Colour muzzle);
Gear ShaggyHead(Colour fur, Colour skin);
Gear WolfHead(Colour colour, Colour muzzle);
Gear DogHead(Colour colour, Colour ears);
// SideHeads draws this head twice at a smaller scale, so a change to its shape shows there too.
Gear DragonHead(Colour colour);
Gear RockHead(Colour colour);
Gear TinHead(Colour colour);
Gear Skull(Colour bone);
Gear BandagedHead(Colour linen);
Gear ZombieHead(Colour skin);
Gear Hood(Colour colour);
Gear Jaws(Colour colour);
// Two more dragon's heads, on necks of their own.
Gear SideHeads(Colour colour);

// Around the head.
Gear PointedEars(Colour colour);
Gear CatEars(Colour colour);
Gear RoundEars(Colour colour);
Gear LongEars(Colour colour);
Gear Horns(Colour colour);
Gear BullHorns(Colour colour);
Gear SweptHorns(Colour colour);
Gear Antlers(Colour colour);
Gear Feelers(Colour colour);
Gear Mane(Colour colour);
Gear Petals(Colour colour);
Gear Blaze(Colour colour);
Gear Locks(Colour colour);
Gear Headcloth(Colour colour, Colour stripes);
Gear Funnel(Colour colour);

// On the face.
Gear Nose(Colour colour);
Gear Whiskers();
Gear Snout(Colour colour);
Gear Beak(Colour colour, double length);
Gear Trumpet(Colour colour);
Gear Moustache(Colour colour);
Gear Beard(Colour colour);
Gear Spectacles(Colour colour);
Gear Monocle();
Gear EyePatch();

// Hats.
Gear Crown(Colour jewels);
// The velvet colour is handed on to Crown as well, so it tints the jewels along with the cushion.
Gear GrandCrown(Colour velvet);
Gear WitchHat(Colour colour, Colour band);
Gear TopHat(Colour colour, Colour band);
Gear PirateHat(Colour colour);
Gear Sombrero(Colour colour, Colour trim);
// Left and right are sides of the picture: left colours the horn at negative x.
Gear JesterCap(Colour left, Colour right);
Gear Helmet(Colour colour, Colour plume);
Gear Turban(Colour colour);
Gear ChefHat();
Gear MinerHat(Colour colour);
Gear Toadstool(Colour colour);
Gear InkCap(Colour colour);
Gear Sprout(Colour colour);
Gear Flower(Colour colour);
Gear Cherry();
Gear Bow(Colour colour);
Gear Halo();
Gear Taperlight();
// Shards borrows this cluster for the back.
Gear Crystals(Colour colour);
Gear Crest(Colour colour);
Gear Curls(Colour colour);
Gear Brain();
Gear EggShell();

// At the neck.
Gear Scarf(Colour colour);
Gear Ruff(Colour colour);
Gear BowTie(Colour colour);
Gear Collar(Colour colour);

// On the back.
Gear BatWings(Colour colour, Colour membrane);
Gear FeatherWings(Colour colour);
Gear MothWings(Colour colour, Colour spots);
Gear Cape(Colour colour);
Gear Shards(Colour colour);

// Tails.
Gear ArrowTail(Colour colour);
Gear ThinTail(Colour colour);
Gear BushyTail(Colour colour, Colour tip);
Gear TuftedTail(Colour colour, Colour tuft);
Gear DragonTail(Colour colour, Colour spikes);

// In the hand.
Gear Sceptre(Colour jewel);
Gear Staff(Colour light);
Gear Trident(Colour colour);
Gear Scythe();
Gear Sword();
Gear Club(Colour colour);
Gear Mallet(Colour colour);
Gear Broom();
Gear Shovel();
Gear HeartWand();
Gear Maraca(Colour colour);
// Has no shaft of its own; the drawing is a flame just above the fist.
Gear Torch(Colour flame);

}  // namespace assets::creatures
