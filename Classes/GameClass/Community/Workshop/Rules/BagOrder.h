/// Which of a hero's items the workshop lists, and in what order.
#pragma once

#include <vector>

struct ItemDB;
struct RoleDB;

/// Weapon, armour, trousers and pet, without the empty slots.
std::vector<ItemDB*> wornItems(const RoleDB& role);

/// The hero's spare pieces and the pets nobody wears: first the best usable one of each kind if it beats
/// what is worn, then weapons, pets, armour and trousers, each strongest first.
std::vector<ItemDB*> workshopBag(const RoleDB& role);
